// The field plot page's animation mode, popup menu, highlight, interface
// colour and scratch options, and the page operations around them.

#include "app/modules/FlowControl.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "data/calculated/CalculatedField.h"
#include "views/common/GraphUtilities.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/GraphPageMenu.h"
#include "views/fieldplot/GraphPageReceiver.h"
#include "views/fieldplot/PlotPanelLayout.h"
#include "views/fieldplot/ScratchView.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/fieldplot/qt/GraphVideoExport.h"
#include "views/fieldplot/qt/HighlightValuesControl.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>

namespace lamivex {

namespace {
// Adds the animation, highlight, interface colour and scratch controls to the page's columns, and
// holds many of the small operations by which other code steers the page. A user's action goes
// from the control to fLogic; updateAnimationControls copies the resulting options back into the
// controls. The setters called by other code mostly take the same route, so a call and a click
// follow one path. buildAnimationControls must run before the rest, since the other methods use
// its widgets without a null check. layoutPanel refreshes the scratch picture strip and then draws
// the plot.
constexpr int kScratchImageHeight = 64;
constexpr int kColorBarHeight = 60;

// The cast is unchecked: the box must have a QBoxLayout, because the callers insert by position.
QBoxLayout* boxLayout(QWidget* aBox)
{
    return static_cast<QBoxLayout*>(aBox->layout());
}
} // namespace

// Needs fProperties, fMaterialBox, fShowInterface, fShowScratch, fPlot and the page's own layout
// to exist already, as the new widgets are placed relative to them.
void GraphComplete::buildAnimationControls()
{
    // Highlight components: maximum and minimum in "properties", the
    // plastic region in "material options".
    const char* captions[] = {"show max", "show min", "plastic region"};
    for (int k = 0; k < 3; ++k) {
        // The index doubles as the enum value, so captions, fHighlights and THighlightKind must
        // keep the same order; highlightControl and updateAnimationControls rely on it too.
        const auto kind = static_cast<THighlightKind>(k);
        FoldingPanel* box = k < 2 ? fProperties : fMaterialBox;
        auto* control = new HighlightValuesControl(captions[k], box);
        box->layout()->addWidget(control);
        // The handlers capture kind by value because they run long after the loop has ended.
        control->setHandlers({[this, kind](bool a) { fLogic.highlightActiveChanged(kind, a); },
                              [this, kind](int c, int size) { fLogic.highlightColorChanged(kind, c, size); },
                              [this, kind] { fLogic.highlightPointSelected(kind); },
                              [this, kind] { fLogic.highlightCrossSelected(kind); }});
        fHighlights[k] = control;
    }

    // Interface colour, right under "show interfaces".
    fInterfaceColor = new QComboBox(fMaterialBox);
    fillColorBox(fInterfaceColor);
    fInterfaceColor->view()->setMinimumWidth(80);
    boxLayout(fMaterialBox)
        ->insertWidget(boxLayout(fMaterialBox)->indexOf(fShowInterface) + 1, fInterfaceColor);
    // QComboBox::activated, like QCheckBox::clicked below, fires only on user action. Setting the
    // state from updateAnimationControls therefore doesn't come back here as a new click.
    connect(fInterfaceColor, &QComboBox::activated, this, [this](int i) { fLogic.interfaceColorChanged(i); });

    // Scratch options above "show scratch image".
    QWidget* scratchBox = fShowScratch->parentWidget();
    fAddTopo = new QCheckBox("additional topography", scratchBox);
    fKeepCenter = new QCheckBox("keep indenter at center", scratchBox);
    auto* widthRow = new QWidget(scratchBox);
    auto* widthLayout = new QHBoxLayout(widthRow);
    widthLayout->setContentsMargins(0, 0, 0, 0);
    widthLayout->addWidget(new QLabel("show:", widthRow));
    fScratchWidth = new QLineEdit("5", widthRow);
    fScratchWidth->setMaximumWidth(40);
    widthLayout->addWidget(fScratchWidth);
    widthLayout->addWidget(new QLabel("* contact radius", widthRow), 1);
    // Each insertion pushes "show scratch image" one place down, and at++ keeps the three in
    // order: with the box at index 3 they land at 3, 4 and 5 and the box moves to 6.
    int at = boxLayout(scratchBox)->indexOf(fShowScratch);
    for (QWidget* w : {static_cast<QWidget*>(fAddTopo), static_cast<QWidget*>(fKeepCenter), widthRow})
        boxLayout(scratchBox)->insertWidget(at++, w);
    connect(fAddTopo, &QCheckBox::clicked, this, [this](bool c) { fLogic.additionalTopographyClicked(c); });
    connect(fKeepCenter, &QCheckBox::clicked, this,
            [this](bool c) { fLogic.keepIndenterAtCenterClicked(c); });
    connect(fShowScratch, &QCheckBox::clicked, this, [this](bool c) { fLogic.showScratchImageClicked(c); });

    // The scratch picture stands above the plot.
    fScratchLabel = new QLabel(this);
    // The same constant is the height of the scaled strip and of the share added in layoutPanel,
    // so the three stay in step.
    fScratchLabel->setFixedHeight(kScratchImageHeight);
    // Without this the label wouldn't fill its background, and the margins that layoutPanel leaves
    // beside the strip would not be white.
    fScratchLabel->setAutoFillBackground(true);
    QPalette white = fScratchLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    fScratchLabel->setPalette(white);
    fScratchLabel->hide();
    // The second item of the page's row must be the middle column's layout. If it is not a layout,
    // the label stays a plain child of the page outside any column.
    if (auto* row = static_cast<QBoxLayout*>(layout()); row && row->count() > 1)
        if (auto* middle = static_cast<QBoxLayout*>(row->itemAt(1)->layout()))
            middle->insertWidget(middle->indexOf(fPlot), fScratchLabel);

    // "draw indenter" is offered for the indenter the deformed body uses.
    fLogic.setIndenterInView([this] { return fDeformation.getIndenterItem(); });

    // Popup menu of the plot.
    fLogic.setFieldCompareAvailable(!fInitClass.noFieldCompareView());
    fLogic.graph2DLogic().setDefines(fInitClass.getDefineControl(), fInitClass.getVersionDetails());
    fPopupMenu = new QMenu(this);
    TGraphPageMenuContext context;
    context.styleSelectorAvailable = isGraph2DStyleSelectorAvailable();
    for (const TGraphPageMenuEntry& e : graphPageMenu(context)) {
        QAction* action =
            e.separator() ? fPopupMenu->addSeparator() : fPopupMenu->addAction(toQString(e.caption));
        // updateAnimationControls looks the field compare entry up by this object name, so the two
        // strings must match.
        action->setObjectName(toQString(e.name));
        action->setVisible(e.visible);
        action->setEnabled(e.enabled);
        if (e.name == "popUpMenuAdd2FieldCompare")
            connect(action, &QAction::triggered, this, [this] { emit addToFieldCompareRequested(); });
    }
    // The page's legend letter over the plot's top left corner.
    fLegend = new QLabel("A", fPlot);
    QFont legendFont("Tahoma");
    legendFont.setPixelSize(27);
    legendFont.setBold(true);
    fLegend->setFont(legendFont);
    fLegend->move(4, 0);
    fLegend->adjustSize();
    fLegend->hide();

    // With this policy the view emits customContextMenuRequested instead of handling the event
    // itself. The position arrives in view coordinates, but popup needs global ones.
    fPlot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fPlot, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& aPos) { fPopupMenu->popup(fPlot->mapToGlobal(aPos)); });
}

// Copies state one way, from the logic to the controls. Visible or enabled states set on these
// controls elsewhere are overwritten by the next call.
void GraphComplete::updateAnimationControls()
{
    const TGraphPageOptions& o = fLogic.options();
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<THighlightKind>(k);
        // Only the plastic region can be unavailable; maximum and minimum are passed as enabled in
        // every case.
        const bool activeEnabled = kind != THighlightKind::plasticRegion || fLogic.plasticRegionEnabled();
        fHighlights[k]->showState(fLogic.highlight(kind), fLogic.highlightColorIndex(kind), activeEnabled);
    }
    fInterfaceColor->setCurrentIndex(o.interfaceColorIndex);
    fInterfaceColor->setEnabled(fLogic.interfaceColorEnabled());
    fAddTopo->setChecked(o.additionalTopography);
    fAddTopo->setEnabled(fLogic.additionalTopographyEnabled());
    fKeepCenter->setChecked(o.keepIndenterAtCenter);
    fKeepCenter->setEnabled(fLogic.keepIndenterAtCenterEnabled());
    fShowScratch->setChecked(o.showScratchImage);
    fShowScratch->setEnabled(o.scratchImageLoaded);
    fDrawIndenter->setVisible(o.drawIndenterVisible);
    if (QAction* a = fPopupMenu->findChild<QAction*>("popUpMenuAdd2FieldCompare"))
        a->setEnabled(o.fieldCompareEnabled);
}

HighlightValuesControl* GraphComplete::highlightControl(THighlightKind aKind) const
{
    return fHighlights[static_cast<int>(aKind)];
}

void GraphComplete::initDesignForAnimation(std::shared_ptr<IAnimationPanelAccess> aPanel)
{
    fLogic.initDesignForAnimation(std::move(aPanel));
}

void GraphComplete::setAnimationPanel(std::shared_ptr<IAnimationPanelAccess> aPanel)
{
    fLogic.graph2DLogic().setAnimationPanel(std::move(aPanel));
}

// The step indenters are cleared with every change of list, so none set up for the former list is
// used with the new one.
void GraphComplete::setActualAniList(TAnimationList* aList)
{
    fLogic.graph2DLogic().setActualAniList(aList);
    fLogic.graph2DLogic().clearStepIndenters();
}

// Outside scratch and Tembrik or SAC mode the call leaves the stored pointers as they were. The
// page keeps plain pointers and does not own the fields.
void GraphComplete::setTopoFields(IQVField* aLeft, IQVField* aRight)
{
    if (!fLogic.graph2DLogic().scratchMode() && !isTembrikOrSACMode())
        return;
    fLeftTopoField = aLeft;
    fRightTopoField = aRight;
}

// Null drops the calculated field and brings back the field last given to the page's
// setStressField.
void GraphComplete::setCalculatedField(TQVCalculatedField* aField)
{
    TGraph2DLogic& logic = fLogic.graph2DLogic();
    logic.setCalculatedField(aField);
    if (aField && aField->isScratchAnimation() && (logic.scratchMode() || isTembrikOrSACMode())) {
        setAddFieldsCalculated(true);
        setTopoFields(aField->getLeftScratchField(), aField->getRightScratchField());
    }
    // The calculated field's own field is shown; without one the page's own.
    fLogic.setStressField(aField ? aField->getField() : fOwnField);
    initUserZoom();
    fDeformation.updateDeformedBodyOption();
}

double GraphComplete::scratchHalfWidth() const
{
    // The qualifier is needed because the member of the same name hides the free function. The
    // text is passed on as typed, as a multiple of the contact radius.
    return lamivex::scratchHalfWidth(fScratchWidth->text().toStdString(), fLogic.getActualContactRadius());
}

void GraphComplete::enableAnimationSaveButtons()
{
    fVideoExport->enableButtons();
}

// The logic was given its values from the former fInitClass while the controls were built, so they
// have to be handed over again here.
void GraphComplete::setInitClass(const TInitGraph2D& aInit)
{
    fInitClass = aInit;
    fLogic.setFieldCompareAvailable(!fInitClass.noFieldCompareView());
    fLogic.graph2DLogic().setDefines(fInitClass.getDefineControl(), fInitClass.getVersionDetails());
}

// Does nothing until start-up has finished; drawPlot and its other wrappers have no such check.
void GraphComplete::Redraw()
{
    if (fInitClass.isStartUpFinished())
        drawPlot(true);
}

void GraphComplete::resetBeforeLoad()
{
    fLogic.resetBeforeLoad();
    fLogic.showScratchImageClicked(false);
}

// Stores the text and the flag without drawing anything.
void GraphComplete::setAndShowHeadLine(const std::string& aHeadLine)
{
    fHeadLine = aHeadLine;
    fShowHeadLine = true;
}

INativePanelPtr GraphComplete::getPanel()
{
    return std::make_shared<TNativePanelQt>(this);
}

void GraphComplete::hideRightSideComponents()
{
    fRightSide->hide();
}

// A tab without a Qt widget leaves the page where it was. An existing layout of the tab is reused,
// since a widget can hold only one.
void GraphComplete::assign2Tab(INativeTabSheet& aTab)
{
    QWidget* tab = widgetOf(aTab.getComponent());
    if (!tab)
        return;
    setParent(tab);
    if (!tab->layout()) {
        auto* fill = new QVBoxLayout(tab);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    tab->layout()->addWidget(this);
    // Qt hides a widget when its parent changes, so the page must be shown again explicitly.
    show();
}

// Works out the layout from the current options, rebuilds the scratch strip if it is on view and
// ends with a draw without reset. When the layout is not applied, only the label's visibility is
// updated.
void GraphComplete::layoutPanel()
{
    const TGraphPageOptions& o = fLogic.options();
    TPlotPanelInput in;
    in.fieldWasSet = fLogic.fieldWasSet();
    in.animationMode = fLogic.animationMode();
    in.animationAvailable = animationAvailable();
    in.noLeftSide = in.noRightSide = true; // the plot view lies between the columns
    in.panelWidth = fPlot->width();
    // The strip stands above the plot view and is not part of its height, so it is added back: a
    // view 400 high with the strip option on counts as 464.
    in.panelHeight = fPlot->height() + (o.showScratchImage ? kScratchImageHeight : 0);
    in.showScratchImage = o.showScratchImage;
    in.scratchImageHeight = kScratchImageHeight;
    in.colorBarHeight = kColorBarHeight;
    in.deformedView = o.deformedBody;
    const TPlotPanelLayout layout = computePlotPanelLayout(in);
    if (!layout.applied) {
        fScratchLabel->setVisible(o.showScratchImage && !fScratchImage.isNull());
        return;
    }
    fScratchLabel->setVisible(o.showScratchImage && !fScratchImage.isNull());
    // isVisible is also false while a parent is hidden, so a page not on screen skips the scaling.
    if (fScratchLabel->isVisible()) {
        // The strip spans the plot of the picture.
        const QRect plot = fieldPlotGeometry(fPlot->size()).plot;
        // QRect::right is the last column inside, hence the extra 1: in a view 500 wide, a plot
        // from 60 with width 400 has right 459 and leaves a margin of 40.
        fScratchLabel->setContentsMargins(plot.left(), 0, std::max(0, fPlot->width() - plot.right() - 1), 0);
        // The width is kept at 1 or more, because scaling to zero gives a null image that can't be
        // painted on.
        QImage strip = fScratchImage.scaled(std::max(1, plot.width()), kScratchImageHeight,
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A red line where the indenter stands at this step.
        IAniInput& input = getActiveAniInput();
        const double start = input.getScratchStart(), end = input.getScratchEnd();
        const int step = fLogic.graph2DLogic().getAnimationStep();
        // Also keeps the division below from a zero range.
        if (end > start) {
            const PAniListItem item = fLogic.graph2DLogic().getAniItemForStep(step);
            // The position stored for the step comes first; without a list item the one computed
            // from the animation input is used.
            const double x = item ? item->x : input.getXPosForStep(step);
            // Maps the position linearly to a pixel column: with start 10, end 30, x 15 and a
            // strip 400 wide, the line is drawn at column 100.
            const int column = static_cast<int>(std::nearbyint((x - start) / (end - start) * strip.width()));
            QPainter p(&strip);
            p.setPen(QColor(255, 0, 0));
            p.drawLine(column, 0, column, strip.height() - 1);
        }
        fScratchLabel->setPixmap(QPixmap::fromImage(strip));
    }
    drawPlot(false);
}

namespace {

// The page's receiver with the user zoom, which lives in the form.
class GraphCompleteReceiver : public TGraphPageReceiver {
public:
    // Keeps references to the page and its logic, so the page must outlive the receiver even
    // though asReceiver returns a shared pointer.
    GraphCompleteReceiver(GraphComplete& aPage, TGraphPageLogic& aLogic)
        : TGraphPageReceiver(aLogic), fForm(aPage)
    {
    }
    void zoomIn(int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart, int aZEnd) override
    {
        fForm.zoomIn(aXStart, aXEnd, aYStart, aYEnd, aZStart, aZEnd);
    }
    void zoomOut() override { fForm.zoomOut(); }

private:
    GraphComplete& fForm;
};

} // namespace

std::shared_ptr<IMultiAnimation2DConnection> GraphComplete::asReceiver()
{
    return std::make_shared<GraphCompleteReceiver>(*this, fLogic);
}

void GraphComplete::showSaveButtonRow()
{
    fRightSide->ensureWidgetVisible(fVideoExport->saveAniButton(), 0, 0);
}

void GraphComplete::setRealIndenterView()
{
    // The current drawIndenter is passed along so that only the choice of indenter changes; the
    // methods below keep the other option in the same way.
    fLogic.indenterDrawingClicked(fLogic.options().drawIndenter, true);
}

void GraphComplete::deactiveDeformedBodyView()
{
    fDeformed->setEnabled(false);
    fLogic.deformedBodyClicked(false, fLogic.options().crossDef);
}

// The cleared flag keeps activeDeformedBodyIfPossible from switching the view on even if the check
// box is enabled again later.
void GraphComplete::disableDeformedBody()
{
    fAllowDeformedBody = false;
    deactiveDeformedBodyView();
}

void GraphComplete::activeDeformedBodyIfPossible()
{
    // isEnabled is false as well when a parent box is disabled, for example by
    // setInputFieldsEnabled.
    if (fDeformed->isEnabled() && fAllowDeformedBody)
        fLogic.deformedBodyClicked(true, fLogic.options().crossDef);
}

void GraphComplete::activeShowIndenterIfPossible()
{
    if (fDrawIndenter->isEnabled() && fLogic.options().drawIndenterVisible)
        fLogic.indenterDrawingClicked(true, fLogic.options().realIndenter);
}

void GraphComplete::disableShowMaxAndMin()
{
    fLogic.highlightActiveChanged(THighlightKind::maximum, false);
    fLogic.highlightActiveChanged(THighlightKind::minimum, false);
}

void GraphComplete::disableLocalMinMaxSelection()
{
    fLocal->setEnabled(false);
}

void GraphComplete::disablePositionOptions()
{
    // Both options are switched off before their check boxes disappear, as the user could no
    // longer do it. The deformed body itself keeps its state.
    fLogic.showPositionClicked(false);
    fLogic.deformedBodyClicked(fLogic.options().deformedBody, false);
    fShowPos->hide();
    fCrossDef->hide();
}

void GraphComplete::enableAndSetXZOption()
{
    fXZ->setEnabled(true);
    // No click is sent when the plane is already XZ.
    if (!fXZ->isChecked())
        fLogic.planeClicked(false, true, false);
}

// The material and zoom boxes are not in the list and keep their state.
void GraphComplete::setInputFieldsEnabled(bool aEnable)
{
    for (QWidget* w :
         {static_cast<QWidget*>(fProperties), static_cast<QWidget*>(fDeform), static_cast<QWidget*>(fColours),
          static_cast<QWidget*>(fDimension), static_cast<QWidget*>(fValueSelection)})
        w->setEnabled(aEnable);
}

void GraphComplete::disableImage()
{
    // A disabled widget gets no mouse input but still paints, so the picture stays on view.
    fPlot->setEnabled(false);
}

void GraphComplete::hideRightSideGroupBox()
{
    fRightSide->hide();
}

void GraphComplete::hideLeftSideGroupBox()
{
    fLeftSide->hide();
}

void GraphComplete::destroyLeftSide()
{
    fNoLeftSide = true;
    hideLeftSideComponents();
}

void GraphComplete::setPanelPosition(int aLeft, int aTop, int aWidth, int aHeight)
{
    // The move's own resize draws nothing; the page is laid out after it.
    const bool wasSet = fLogic.fieldWasSet();
    fLogic.invalidateField();
    setGeometry(aLeft, aTop, aWidth, aHeight);
    // Restored before layoutPanel, which reads this flag as input for the layout.
    fLogic.setFieldWasSet(wasSet);
    layoutPanel();
}

void GraphComplete::showPageModal()
{
    // Qt applies the modality when the window is shown, so it must be set before show.
    setWindowModality(Qt::ApplicationModal);
    show();
}

void GraphComplete::hideGraph()
{
    hide();
    lower();
}

void GraphComplete::setLegendVisible(bool aVisible)
{
    fLegend->setVisible(aVisible);
    // Keeps the letter above the other children of the plot view.
    fLegend->raise();
}

void GraphComplete::setLegendCaption(const std::string& aCaption)
{
    fLegend->setText(toQString(aCaption));
    fLegend->adjustSize();
}

void GraphComplete::redrawForAnimation()
{
    drawPlot(true);
    // drawPlot alone is not relied on for the strip: layoutPanel moves the red line to the current
    // step, at the cost of a second draw when the layout is applied.
    if (fLogic.graph2DLogic().scratchMode() && !fScratchImage.isNull())
        layoutPanel();
}

} // namespace lamivex
