#pragma once
// The stacked-plane 3D view: the ticked xy planes of a field, deformed and
// coloured, with the active indenters above them, in one surface plot; its
// picture, main-window cut and video export.

#include "views/common/ColorChooserLogic.h"
#include "views/graphs/qt/Graph3DContract.h"
#include "views/results/StackedPlaneView.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace lamivex {

class IAnimationPanelAccess;
class TAnimationList;
class TChooseColorForm;
class TRightSideFold;
class TTollan3DGraph;

class TStackedPlaneForm : public QWidget, public IColorGroupComponentParent, public IQV3DGraphParent {
public:
    explicit TStackedPlaneForm(QWidget* aParent = nullptr);

    void setField(IQVField* aField);
    IQVField* getUsedField() const { return fField; }
    // Fills the plane list with its default ticks.
    void enableXYZButtons();
    void fillConfig();
    void draw();
    void redrawForAnimation() { draw(); }
    void setAniMode(bool aMode) { fAniMode = aMode; }
    // The access that tells the shown step and the scale factors; the null
    // access when none is set.
    void setAnimationPanel(std::shared_ptr<IAnimationPanelAccess> aPanel);
    void setSolidDraw(bool aSolid);
    void hideSaveImages();
    void setInitialDirs(const std::string& aPath) { fInitialDir = aPath; }

    int getCheckedPlaneCount() const;
    bool isPlaneChecked(int aPlane) const;
    std::vector<bool> planeTicks() const;

    // The plot (the caption left out when the first write fails, then as
    // ".jpg"); message 2100 when neither could be written.
    bool exportImage(const std::string& aFileName);
    // The plot cut out of the main window's picture, as JPEG.
    bool exportImageForWebService(const std::string& aFileName);
    // One frame per animation step of the plot (or the whole window).
    bool exportAnimation(bool aWholeWindow, const std::string& aFileName, IVideoWriter* aWriter = nullptr);

    void colorChanged() override { draw(); }
    void colorFoldImageClicked() override {}

    TQV3DGraph& plot() const;
    TTollan3DGraph* plotForm() const { return fGraph; }
    QListWidget* planeList() const { return fPlanes; }
    QComboBox* componentBox() const { return fComponent; }
    QCheckBox* indenterBox() const { return fDrawIndenter; }
    QRadioButton* realIndenterButton() const { return fRealIndenter; }
    QRadioButton* effectiveIndenterButton() const { return fEffectiveIndenter; }
    QCheckBox* coloredBox() const { return fColored; }
    const TStackedPlot& lastPlot() const { return fLast; }
    // The indenters drawn above the planes; the program's calculated list when unset.
    void setIndenterList(const TIndenterListItem* aList) { fIndenters = aList; }
    // The animation whose step times decide which indenters are active; time
    // 0 without one. The topography line takes the program's list when unset.
    void setAniList(const TAnimationList* aList) { fAniList = aList; }
    // Writes the field's values, binary when the general settings say so.
    void writeFieldValues(const std::string& aFileName);
    TRightSideFold& rightSideFold() const { return *fFold; }
    QLabel* topoImage() const { return fTopoImage; }
    QWidget* plotPanel() const { return fPanelWidget; }
    // The number of animation steps a video shows; 1 when unset.
    void setAniStepCount(std::function<int()> aCount) { fStepCount = std::move(aCount); }

protected:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override;

private:
    void fillPlot();
    void layoutPlot();
    int shownStep() const;
    IAnimationPanelAccess& panel() const;
    TVideoFrame plotFrame(bool aWholeWindow, int aWidth, int aHeight);
    void saveClicked(int aKind);
    // The animation input page's topography line at the shown step, while
    // the settings column is open and the page has a topography.
    void drawTopoLine();
    const TAnimationList* aniList() const;

    IQVField* fField = nullptr;
    bool fAniMode = true;
    std::shared_ptr<IAnimationPanelAccess> fPanel;
    const TIndenterListItem* fIndenters = nullptr;
    const TAnimationList* fAniList = nullptr;
    QWidget* fPanelWidget;
    TTollan3DGraph* fGraph;
    TChooseColorForm* fColors;
    QRadioButton* fRotate;
    QRadioButton* fZoom;
    QCheckBox* fDrawIndenter;
    QRadioButton* fRealIndenter;
    QRadioButton* fEffectiveIndenter;
    QCheckBox* fColored;
    QLineEdit* fMoveBy;
    QLineEdit* fCutAt;
    QListWidget* fPlanes;
    QCheckBox* fGlobal;
    QCheckBox* fSolid;
    QCheckBox* fExportMode;
    QComboBox* fComponent;
    QToolButton* fSaveFrame;
    QToolButton* fSaveWindow;
    QToolButton* fSaveVideo;
    QWidget* fSide;
    TRightSideFold* fFold;
    QLabel* fTopoImage;
    TStackedPlot fLast;
    std::function<int()> fStepCount;
    std::string fInitialDir;
};

} // namespace lamivex
