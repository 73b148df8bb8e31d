#pragma once
// The field plot page: the two cross-section boxes on the left, the plot
// (project caption, density or contour picture, axes and colour scale) in
// the middle and the folding option boxes on the right. The option rules
// are TGraphPageLogic's; the page shows its state in the controls and
// draws the plot with renderFieldPlot at the plot's size.

#include "app/PageInterfaces.h"
#include "views/fieldplot/FieldValueSelection.h"
#include "views/fieldplot/GraphPageLogic.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace lamivex {

class FieldValueSelectionForm;
class FoldingPanel;
class TFieldPlotPictureExport;
class TGraphCompleteExportSource;

// The plot: shows the last drawn picture; a size change draws it anew.
class FieldPlotView : public QWidget {
    Q_OBJECT

public:
    explicit FieldPlotView(QWidget* aParent = nullptr);
    void setPicture(QImage aPicture);
    const QImage& picture() const { return fPicture; }
    void setResizeHandler(std::function<void()> aHandler) { fOnResize = std::move(aHandler); }

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    QImage fPicture;
    std::function<void()> fOnResize;
};

class GraphComplete : public QWidget,
                      public IGraph2D,
                      public IGraphPageView,
                      public IFieldValueAndPosSelectionParent {
    Q_OBJECT

public:
    explicit GraphComplete(QWidget* aParent = nullptr);
    ~GraphComplete() override;

    TGraphPageLogic& logic() { return fLogic; }
    FieldPlotView* plotView() const { return fPlot; }
    FieldValueSelectionForm* valueSelection() const { return fValueSelection; }
    QCheckBox* localCheckBox() const { return fLocal; }
    QCheckBox* contourCheckBox() const { return fContour; }
    QCheckBox* showInterfaceCheckBox() const { return fShowInterface; }
    QRadioButton* planeButton(TPlaneKind aPlane) const;
    QComboBox* schemeBox() const { return fScheme; }
    FoldingPanel* propertiesBox() const { return fProperties; }
    QWidget* leftSide() const { return fLeftSide; }
    int drawCount() const { return fDrawCount; }

    // IGraph2D
    std::string getInstanceName() const override { return "TGraphComplete"; }
    int getClientWidth() override { return width(); }
    int getClientHeight() override { return height(); }
    int getrightSideGBWidth() override;
    double getLayerThicknes(int aIndex) override { return fLogic.getLayerThicknes(aIndex); }
    double getActualContactRadius() override { return fLogic.getActualContactRadius(); }
    int getSelectedPosXIndex() override { return fSelIndexX; }
    int getSelectedPosYIndex() override { return fSelIndexY; }
    int getSelectedPosZIndex() override { return fSelIndexZ; }
    std::string getSaveDialogInitialDir() override { return fInitialDir; }
    TAnimationList* getAniList() override { return nullptr; }
    TShapeParam* getIndenter() override { return fLogic.getIndenter(); }
    IQVField* getStressField() override { return fLogic.getStressField(); }
    bool useGlobalColor() override { return fLogic.options().globalScaling; }
    bool wasZoomed() override { return false; }
    bool positionSelectionPossible() override;
    bool isVMisesSelected() override { return fLogic.options().componentIndex == 9; }
    int getPanelTop() override { return fPlot->y(); }
    void setStressField(IQVField* aField) override { fLogic.setStressField(aField); }
    void enableXYZButtons() override;
    void fillConfig() override { fLogic.fillConfig(); }
    void hideLeftSideComponents() override;
    void showLeftSideComponents() override;
    void projectWasSaved() override;

    void setInitialDirs(const std::string& aPath) { fInitialDir = aPath; }
    void setProjectFileName(const std::string& aName);
    void drawWithReset() { drawPlot(true); }
    void selectVMisesStress(bool aUpdateGraph);
    void selectPressureDependingEmod();
    void changeFieldValue(int aIndex) { fLogic.componentSelected(aIndex); }
    int imageLeftDiff() const { return fImgshowleftDiff; }
    // Loads the picture shown above the plot of a scratch animation; the
    // format comes from the content. Without a readable picture "show
    // scratch image" stays disabled.
    void setScratchImage(const std::string& aFileName);
    const QImage& scratchImage() const { return fScratchImage; }
    QCheckBox* showScratchImageCheckBox() const { return fShowScratch; }

    // Picture export: the save button and the composed pictures.
    void saveImage(bool aWithoutUser, const std::string& aFileName) override;
    QImage createDensityPlotPicture(int aWidth, int aHeight, double aScale);
    TFieldPlotPictureExport& pictureExport() { return *fPictureExport; }
    TGraphCompleteExportSource& pictureSource() { return *fPictureSource; }
    QToolButton* saveGraphButton() const { return fSaveGraphButton; }

    // IGraphPageView
    void drawPlot(bool aReset) override;
    void updateControls() override;
    void fillLists() override;

    // IFieldValueAndPosSelectionParent
    void fieldValueChanged() override;
    void positionValueChanged() override;

private:
    void buildLeftSide();
    void buildRightSide();
    void planeToggled();

    TGraphPageLogic fLogic;
    QWidget* fLeftSide = nullptr;
    QLabel* fProjectCaption = nullptr;
    FieldPlotView* fPlot = nullptr;
    QScrollArea* fRightSide = nullptr;
    FoldingPanel* fProperties = nullptr;
    FoldingPanel* fDeform = nullptr;
    FoldingPanel* fDimension = nullptr;
    FoldingPanel* fColours = nullptr;
    FoldingPanel* fMaterialBox = nullptr;
    FieldValueSelectionForm* fValueSelection = nullptr;
    QCheckBox *fLocal, *fContour, *fShowPos, *fGlobal;
    QCheckBox *fDeformed, *fCrossDef, *fDrawIndenter;
    QCheckBox* fShowInterface;
    QCheckBox* fShowScratch;
    QImage fScratchImage;
    QRadioButton *fXY, *fXZ, *fYZ;
    QComboBox* fScheme;
    bool fUpdating = false;
    int fDrawCount = 0;
    int fSelIndexX = 1, fSelIndexY = 1, fSelIndexZ = 1;
    int fImgshowleftDiff = 0;
    std::string fInitialDir;
    // Picture export.
    std::unique_ptr<TGraphCompleteExportSource> fPictureSource;
    std::unique_ptr<TFieldPlotPictureExport> fPictureExport;
    QToolButton* fSaveGraphButton = nullptr;
};

} // namespace lamivex
