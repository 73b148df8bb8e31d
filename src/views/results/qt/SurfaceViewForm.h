#pragma once
// The 3D surface view of one field plane: the plot on the left, the
// settings column (action, dimension, colours, properties, component and
// position, the cube sketch, picture export) on the right.

#include "views/common/ColorChooserLogic.h"
#include "views/graphs/qt/Graph3DContract.h"
#include "views/results/SurfaceView.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace lamivex {

class TChooseColorForm;
class TRightSideFold;
class TTollan3DGraph;

class TSurfaceViewForm : public QWidget, public IColorGroupComponentParent, public IQV3DGraphParent {
public:
    explicit TSurfaceViewForm(QWidget* aParent = nullptr);

    // No drawing until a field is set; null shows the program's field.
    void setField(IQVField* aField);
    IQVField* getActualField() const;
    void resetBeforeLoad();
    // Enables the planes the field has and ticks the first (which fills the configuration).
    void enableXYZButtons();
    // Axis labels and ranges of the ticked plane; resets component and position.
    void fillConfig();
    void draw();
    void setThetaAndPhi(int aTheta, int aPhi);
    void setDrawSolid(bool aSolid);
    void setInitialDirs(const std::string& aPath) { fInitialDir = aPath; }

    void saveDisplaySettings(IOrvikIniFile& aIni) const;
    void loadDisplaySettings(IOrvikIniFile& aIni);
    // Writes the plot on white; answers whether the file was written.
    bool exportPicture(const std::string& aFileName);

    void colorChanged() override { draw(); }
    void colorFoldImageClicked() override {}

    TQV3DGraph& plot() const;
    TTollan3DGraph* plotForm() const { return fGraph; }
    QComboBox* componentBox() const { return fComponent; }
    QComboBox* positionBox() const { return fPosition; }
    QRadioButton* planeButton(TFieldPlane aPlane) const { return fPlane[static_cast<int>(aPlane)]; }
    QCheckBox* shadowBox() const { return fShadow; }
    QToolButton* shadowSettingsButton() const { return fShadowSettings; }
    TRightSideFold& rightSideFold() const { return *fFold; }
    QWidget* plotPanel() const { return fPanel; }
    TFieldPlane checkedPlane() const;
    const std::string& caption() const { return fCaption; }

protected:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override;

private:
    void fillSurface();
    void layoutPlot();
    void zeroLevelClicked();
    void saveClicked();
    void fillPositions();

    IQVField* fField = nullptr;
    bool fFieldWasSet = false;
    QWidget* fPanel;
    TTollan3DGraph* fGraph;
    TChooseColorForm* fColors;
    QRadioButton* fRotate;
    QRadioButton* fZoom;
    QRadioButton* fPlane[3];
    QCheckBox* fGlobal;
    QCheckBox* fSolid;
    QCheckBox* fZeroLevel;
    QCheckBox* fShadow;
    QComboBox* fComponent;
    QComboBox* fPosition;
    QWidget* fSketch;
    QToolButton* fSave;
    QToolButton* fShadowSettings;
    QWidget* fSide;
    TRightSideFold* fFold;
    std::string fCaption;
    std::string fInitialDir;
};

} // namespace lamivex
