#pragma once
// The field plot page: the two cross-section boxes on the left, the plot
// (project caption, density or contour picture, axes and colour scale) in
// the middle and the folding option boxes on the right. The option rules
// are TGraphPageLogic's; the page shows its state in the controls and
// draws the plot with renderFieldPlot at the plot's size.

#include "app/modules/PageInterfaces.h"
#include "views/fieldplot/FieldValueSelection.h"
#include "views/fieldplot/Graph2DContracts.h"
#include "views/fieldplot/Graph2DInit.h"
#include "views/fieldplot/GraphPageDeformation.h"
#include "views/fieldplot/GraphPageLogic.h"
#include "views/fieldplot/VideoExport.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace lamivex {

class CrossSectionPanel;
class FieldValueSelectionForm;
class FoldingPanel;
class TFieldPlotPictureExport;
class TGraphCompleteExportSource;
class HighlightValuesControl;
class GraphVideoExport;
class TCalculationSetting;
class TComboBoxItems;
class TDepthZoomRect;
class TUserZoomLogic;
struct TZoomIndexes;

// The plot: shows the last drawn picture; a size change draws it anew.
class FieldPlotView : public QWidget {
    Q_OBJECT

public:
    explicit FieldPlotView(QWidget* aParent = nullptr);
    void setPicture(QImage aPicture);
    const QImage& picture() const { return fPicture; }
    // The picture shown, handed over to be drawn anew (the view shows none
    // until the next setPicture).
    QImage takePicture() { return std::exchange(fPicture, QImage()); }
    void setResizeHandler(std::function<void()> aHandler) { fOnResize = std::move(aHandler); }
    // Cross sections: mouse presses go to the handler, the painter draws
    // the position marks over the picture.
    void setMouseHandler(std::function<void(QMouseEvent*)> aHandler) { fOnMouse = std::move(aHandler); }
    void setOverlayPainter(std::function<void(QPainter&)> aPainter) { fOverlay = std::move(aPainter); }
    // Pointer moves (mouse tracking on): the handler answers the hint.
    void setMoveHandler(std::function<std::string(QPoint)> aHandler);

protected:
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    QImage fPicture;
    std::function<void()> fOnResize;
    std::function<void(QMouseEvent*)> fOnMouse;
    std::function<void(QPainter&)> fOverlay;
    std::function<std::string(QPoint)> fOnMove;
};

class GraphComplete : public QWidget,
                      public IGraph2D,
                      public IGraphPageView,
                      public IFieldValueAndPosSelectionParent,
                      public IMultiAnimationGraph,
                      public IMultiPagePart {
    Q_OBJECT

public:
    explicit GraphComplete(QWidget* aParent = nullptr);
    ~GraphComplete() override;

    TGraphPageLogic& logic() { return fLogic; }
    FieldPlotView* plotView() const { return fPlot; }
    FieldValueSelectionForm* valueSelection() const { return fValueSelection; }
    QCheckBox* localCheckBox() const { return fLocal; }
    QCheckBox* contourCheckBox() const { return fContour; }
    // "open settings" beside "contour plot": checks it and opens the
    // contour tab of the project settings.
    QToolButton* contourSetupButton() const { return fContourSetup; }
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
    int getSelectedPosXIndex() override;
    int getSelectedPosYIndex() override;
    int getSelectedPosZIndex() override;
    std::string getSaveDialogInitialDir() override { return fInitialDir; }
    TAnimationList* getAniList() override { return fLogic.graph2DLogic().getAniList(); }
    TShapeParam* getIndenter() override { return fLogic.getIndenter(); }
    IQVField* getStressField() override { return fLogic.getStressField(); }
    bool useGlobalColor() override { return fLogic.options().globalScaling; }
    bool wasZoomed() override;
    bool positionSelectionPossible() override;
    bool isVMisesSelected() override { return fLogic.options().componentIndex == 9; }
    int getPanelTop() override { return fPlot->y(); }
    void setStressField(IQVField* aField) override
    {
        fOwnField = aField; // shown again when a calculated field is dropped
        fLogic.setStressField(aField);
        initUserZoom();
        fDeformation.updateDeformedBodyOption(); // deformed body
    }
    void enableXYZButtons() override;
    void fillConfig() override;
    void hideLeftSideComponents() override;
    void showLeftSideComponents() override;
    void projectWasSaved() override;

    void setInitialDirs(const std::string& aPath) { fInitialDir = aPath; }
    void setProjectFileName(const std::string& aName);
    void drawWithReset() { drawPlot(true); }
    void selectVMisesStress(bool aUpdateGraph);
    void selectPressureDependingEmod();
    void changeFieldValue(int aIndex) override { fLogic.componentSelected(aIndex); }
    int imageLeftDiff() const { return fImgshowleftDiff; }
    // Loads the picture shown above the plot of a scratch animation; the
    // format comes from the content. Without a readable picture "show
    // scratch image" stays disabled.
    void setScratchImage(const std::string& aFileName) override;
    const QImage& scratchImage() const { return fScratchImage; }
    QCheckBox* showScratchImageCheckBox() const { return fShowScratch; }
    // Cross sections of the left column.
    CrossSectionPanel* crossSections() const { return fSections; }
    // The pointer read-out (the plot's hint): the coordinates under a point
    // of the plot view, empty outside the picture or without a field.
    std::string pointerReadOutAt(QPoint aPos) const;

    // User zoom: the six lists of "zoom options" (x start, x end, y start,
    // y end, z start, z end) and the two buttons; while zoomed the page
    // shows the sub-range field.
    QComboBox* userZoomBox(int aIndex) const { return fZoomBoxes[static_cast<std::size_t>(aIndex)]; }
    QPushButton* takeZoomButton() const { return fTakeZoom; }
    QPushButton* endZoomButton() const { return fEndZoom; }
    QPushButton* endUserZoomButton() const { return fEndZoom; }
    FoldingPanel* zoomBox() const { return fZoomBox; }
    bool userZoomMode() const;
    void takeZoomButtonClick();
    void endUserZoomButtonClick();
    void zoomIn(int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart, int aZEnd);
    void zoomOut();
    // The depth range picked with the mouse on the overlay over the plot.
    void enableZoomMode(bool aEnabled);
    QWidget* zoomOverlay() const { return fZoomOverlay; }
    QLabel* zoomCaptionLabel() const { return fZoomCaption; }
    double zoomStart() const;
    double zoomEnd() const;
    std::unique_ptr<TCalculationSetting> getZoomedRegion();

    // Deformed body and indenter outline.
    TGraphPageDeformation& deformation() { return fDeformation; }
    QToolButton* deformedInfoImage() const { return fDeformedInfo; }
    QRadioButton* realIndenterButton() const { return fRealIndenter; }
    QRadioButton* effectiveIndenterButton() const { return fEffectiveIndenter; }
    bool deformedPictureShown() const { return fDeformedShown; }
    // Video export of animations: the two video buttons and their export;
    // the page's sizes that fix the page-mode frame size.
    GraphVideoExport& videoExport() { return *fVideoExport; }
    TVideoPageGeometry videoPageGeometry() const;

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

    // Animation mode, popup menu and the remaining page operations.
    void initDesignForAnimation(std::shared_ptr<IAnimationPanelAccess> aPanel);
    void setAnimationPanel(std::shared_ptr<IAnimationPanelAccess> aPanel);
    IAnimationPanelAccess* getAnimationPanel() const { return fLogic.graph2DLogic().getAnimationPanel(); }
    void setActualAniList(TAnimationList* aList);
    void setAniMode(bool aMode) { fLogic.graph2DLogic().setAniMode(aMode); }
    void setAniStepValue(int aStep) { fLogic.graph2DLogic().setAniStepValue(aStep); }
    int getActualAniListSize() const { return fLogic.graph2DLogic().getActualAniListSize(); }
    PAniListItem getAniItemForStep(int aStep) const { return fLogic.graph2DLogic().getAniItemForStep(aStep); }
    void setAddFieldsCalculated(bool aCalculated) { fLogic.setAddFieldsCalculated(aCalculated); }
    // Kept only where scratch animations are shown; ignored otherwise.
    void setTopoFields(IQVField* aLeft, IQVField* aRight);
    void setInitClass(const TInitGraph2D& aInit);
    const TInitGraph2D& initClass() const { return fInitClass; }
    // Shows and enables both video buttons in the right column.
    void enableAnimationSaveButtons();
    QMenu* popupMenu() const { return fPopupMenu; }
    HighlightValuesControl* highlightControl(THighlightKind aKind) const;
    QComboBox* interfaceColorBox() const { return fInterfaceColor; }
    QCheckBox* additionalTopographyCheckBox() const { return fAddTopo; }
    QCheckBox* keepIndenterAtCenterCheckBox() const { return fKeepCenter; }
    QLineEdit* scratchWidthEdit() const { return fScratchWidth; }
    QLabel* scratchImageLabel() const { return fScratchLabel; }
    // The view window half width of a scratch animation (micrometres).
    double scratchHalfWidth() const;
    void DrawNoReset() { drawPlot(false); }
    void DrawWithReset() { drawPlot(true); }
    void Redraw();
    void drawAfterLoad() override { drawPlot(true); }
    void reclickOnGraph() {}
    void invalidateField() { fLogic.invalidateField(); }
    void resetBeforeLoad();
    void resizePanel() override { layoutPanel(); }
    // Setters used by a multi-animation view; each runs as the user's click.
    void showMaximum(bool aShow) { fLogic.highlightActiveChanged(THighlightKind::maximum, aShow); }
    void showMinimum(bool aShow) { fLogic.highlightActiveChanged(THighlightKind::minimum, aShow); }
    void showPlasticRegion(bool aShow)
    {
        fLogic.highlightActiveChanged(THighlightKind::plasticRegion, aShow);
    }
    void changeInterfaceColor(int aIndex) { fLogic.interfaceColorChanged(aIndex); }
    void showAdditionalTopography(bool aShow) { fLogic.additionalTopographyClicked(aShow); }
    void showScratchImage(bool aShow) { fLogic.showScratchImageClicked(aShow); }
    // The page as the receiver of another page's option changes.
    std::shared_ptr<IMultiAnimation2DConnection> asReceiver();
    // Brings the video buttons into view in the right column.
    void showSaveButtonRow();
    void setMultiAnimationParent(std::shared_ptr<IMultiAnimation2DConnection> aParent)
    {
        fLogic.setMultiAnimationParent(std::move(aParent));
    }
    void selectNormalStressXXView() { changeFieldValue(0); }
    void selectShearStressXZView() { changeFieldValue(4); }
    void setRealIndenterView();
    void deactiveDeformedBodyView();
    void disableDeformedBody();
    void activeDeformedBodyIfPossible();
    void activeShowIndenterIfPossible();
    void disableShowMaxAndMin();
    void disableLocalMinMaxSelection();
    void disablePositionOptions();
    void enableAndSetXZOption();
    void setInputFieldsEnabled(bool aEnable);
    void userDefinedColorChanged() { drawPlot(false); }
    void contourPlotChanged() { drawPlot(false); }
    void DrawCoordinateSystem() { drawPlot(false); }
    void disableImage();
    void deactivateMouseActions() { disableImage(); }
    void hideRightSideGroupBox();
    void hideLeftSideGroupBox();
    // The left column is hidden, not freed; the cross sections then do
    // nothing.
    void destroyLeftSide();
    void destroyRightSide() { fNoRightSide = true; }
    bool hasLeftSide() const { return !fNoLeftSide; }
    void setPanelPosition(int aLeft, int aTop, int aWidth, int aHeight);
    void setPanelWidth(int aWidth) { resize(aWidth, height()); }
    void setPanelTopAndHeight(int aTop, int aHeight) { setGeometry(x(), aTop, width(), aHeight); }
    void showPage() { show(); }
    void hidePage() { hide(); }
    // Modal to the rest of the program, without waiting for it.
    void showPageModal();
    void showGraph() { show(); }
    void hideGraph();
    void setLegendVisible(bool aVisible);
    void setLegendCaption(const std::string& aCaption);
    QLabel* legendLabel() const { return fLegend; }
    void hideColorBar() { fColorBarHidden = true; }
    void showColorBar() { fColorBarHidden = false; }
    bool colorBarHidden() const { return fColorBarHidden; }
    void deactivateLayerDetails() { fNoLayerDetails = true; }
    void setYieldStrengthFactor(double aValue) { fYieldStrengthFactor = aValue; }
    double yieldStrengthFactor() const { return fYieldStrengthFactor; }
    void setExternalColors(IQVField* aField) { fExternalColors = aField; }
    void setDebugName(const std::string& aName) { fDebugName = aName; }
    void setPageSkin2All() {}
    QCheckBox* deformedBodyCheckBox() const { return fDeformed; }
    QCheckBox* drawIndenterCheckBox() const { return fDrawIndenter; }
    QCheckBox* showPositionCheckBox() const { return fShowPos; }
    // IMultiAnimationGraph
    void setCalculatedField(TQVCalculatedField* aField) override;
    void EnableXYZButtons() override { enableXYZButtons(); }
    void setAndShowHeadLine(const std::string& aHeadLine) override;
    INativePanelPtr getPanel() override;
    void hideRightSideComponents() override;
    void redrawForAnimation() override;
    // IMultiPagePart
    void assign2Tab(INativeTabSheet& aTab) override;
    // IGraphPageView
    void layoutPanel() override;

signals:
    // "add to field compare view" of the popup menu.
    void addToFieldCompareRequested();

private:
    void buildAnimationControls();
    void updateAnimationControls();
    TInitGraph2D fInitClass = TInitGraph2D::fromApplication();
    QMenu* fPopupMenu = nullptr;
    HighlightValuesControl* fHighlights[3] = {};
    QComboBox* fInterfaceColor = nullptr;
    QCheckBox* fAddTopo = nullptr;
    QCheckBox* fKeepCenter = nullptr;
    QLineEdit* fScratchWidth = nullptr;
    QLabel* fScratchLabel = nullptr;
    IQVField* fLeftTopoField = nullptr;
    IQVField* fRightTopoField = nullptr;
    std::string fHeadLine;
    bool fShowHeadLine = false;
    IQVField* fOwnField = nullptr;
    QLabel* fLegend = nullptr;
    bool fNoLeftSide = false, fNoRightSide = false;
    bool fAllowDeformedBody = true;
    bool fColorBarHidden = false;
    bool fNoLayerDetails = false;
    double fYieldStrengthFactor = 1.0;
    IQVField* fExternalColors = nullptr;
    std::string fDebugName;

private:
    void buildLeftSide();
    void buildRightSide();
    void contourSetupClicked();
    void planeToggled();
    // Deformed body: draws the plot with the deformed picture; false when
    // the plain plot is to be drawn.
    bool drawDeformedPlot(TFieldPlotState& aState, const TPlotValues& aValues);
    void updateDeformationControls();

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
    QToolButton* fContourSetup = nullptr;
    QCheckBox *fDeformed, *fCrossDef, *fDrawIndenter;
    QCheckBox* fShowInterface;
    QCheckBox* fShowScratch;
    QImage fScratchImage;
    QRadioButton *fXY, *fXZ, *fYZ;
    QComboBox* fScheme;
    bool fUpdating = false;
    int fDrawCount = 0;
    // Cross sections.
    CrossSectionPanel* fSections = nullptr;
    int fImgshowleftDiff = 0;
    std::string fInitialDir;
    // Picture export.
    std::unique_ptr<TGraphCompleteExportSource> fPictureSource;
    std::unique_ptr<TFieldPlotPictureExport> fPictureExport;
    QToolButton* fSaveGraphButton = nullptr;
    // Deformed body and indenter outline.
    TGraphPageDeformation fDeformation{fLogic};
    QToolButton* fDeformedInfo = nullptr;
    QRadioButton *fRealIndenter = nullptr, *fEffectiveIndenter = nullptr;
    bool fDeformedShown = false;
    // Video export of animations.
    std::unique_ptr<GraphVideoExport> fVideoExport;
    // User zoom and the depth-zoom rectangle.
    void buildZoomBox(QWidget& aContent, QLayout& aColumn);
    void buildZoomOverlay();
    void initUserZoom();
    void zoomOverlayMouse(QMouseEvent* aEvent);
    void paintZoomOverlay(QPainter& aPainter) const;
    FoldingPanel* fZoomBox = nullptr;
    std::array<QComboBox*, 6> fZoomBoxes{};
    std::array<std::unique_ptr<TComboBoxItems>, 6> fZoomItems;
    QPushButton *fTakeZoom = nullptr, *fEndZoom = nullptr;
    std::unique_ptr<TUserZoomLogic> fUserZoom;
    std::unique_ptr<TDepthZoomRect> fDepthZoom;
    QWidget* fZoomOverlay = nullptr;
    QLabel* fZoomCaption = nullptr;
    bool fZoomDragging = false;
    int fZoomDragRow = 0;
};

} // namespace lamivex
