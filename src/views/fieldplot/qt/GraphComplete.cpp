/*
 * Assembles the field plot page: cross sections at the left, the plot in the middle, a scrolling
 * column of option boxes at the right. User input goes to fLogic, whose options updateControls()
 * copies back into the controls. drawPlot() takes a state from fLogic, puts a picture into the
 * plot view and then passes the same value range to the cross sections. fUpdating is set while
 * code changes the controls, so that the handlers that test it drop the echo. Construction order
 * matters, because later parts use widgets made earlier, and the destructor takes the cross
 * sections down before the plot.
 */
#include "views/fieldplot/qt/GraphComplete.h"

#include "app/widgets/MessageDialog.h"
#include "core/base/FileKind.h"
#include "data/fields/QVField.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "views/fieldplot/UserZoom.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphCompletePictures.h"
#include "views/fieldplot/qt/GraphVideoExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {
// The left column is exactly this wide. kRightWidth is only a lower bound, which buildRightSide()
// exceeds when the option boxes need more room.
constexpr int kLeftWidth = 233;
constexpr int kRightWidth = 225;

// Scheme names with the captions of the chooser.
const std::pair<const char*, const char*> kSchemes[] = {
    {"rainbow", "rainbow"}, {"gray", "gray"}, {"color1", "color 1"}, {"color2", "color 2"}};
} // namespace

FieldPlotView::FieldPlotView(QWidget* aParent) : QWidget(aParent)
{
    setMinimumSize(200, 200);
    // With this attribute Qt does not clear the background, so paintEvent() has to cover the whole
    // widget itself. That is why it fills with white before drawing a picture that may be null or
    // smaller than the view.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldPlotView::setPicture(QImage aPicture)
{
    fPicture = std::move(aPicture);
    update();
}

void FieldPlotView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!fPicture.isNull())
        p.drawImage(0, 0, fPicture);
    // The overlay comes last and uses the same painter: it lies over the picture without changing
    // the stored fPicture.
    if (fOverlay)
        fOverlay(p);
}

void FieldPlotView::setMoveHandler(std::function<std::string(QPoint)> aHandler)
{
    fOnMove = std::move(aHandler);
    // Without tracking, Qt reports moves only while a mouse button is held. An empty handler
    // switches tracking off again, which the page's destructor makes use of.
    setMouseTracking(static_cast<bool>(fOnMove));
}

void FieldPlotView::mouseMoveEvent(QMouseEvent* aEvent)
{
    QWidget::mouseMoveEvent(aEvent);
    // An empty text removes the tool tip, so a handler returns an empty string where there is
    // nothing to read out.
    if (fOnMove)
        setToolTip(QString::fromStdString(fOnMove(aEvent->position().toPoint())));
}

// The base class is not called, so a press stays with the view instead of passing on to the page,
// unless the handler ignores the event.
void FieldPlotView::mousePressEvent(QMouseEvent* aEvent)
{
    if (fOnMouse)
        fOnMouse(aEvent);
}

void FieldPlotView::resizeEvent(QResizeEvent* aEvent)
{
    QWidget::resizeEvent(aEvent);
    if (fOnResize)
        fOnResize();
}

GraphComplete::GraphComplete(QWidget* aParent) : QWidget(aParent), fLogic(*this)
{
    resize(960, 638);
    // The minimum height works out at 638, the height set above: the page can be made narrower
    // than it opens, down to 812, but not lower.
    setMinimumSize(812, 648 - 10);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    auto* middle = new QVBoxLayout;
    fProjectCaption = new QLabel(QString::fromStdString(projectNameText("default.ini")), this);
    QFont bold = fProjectCaption->font();
    bold.setBold(true);
    fProjectCaption->setFont(bold);
    // Picture export: the save button beside the project caption.
    fPictureSource = std::make_unique<TGraphCompleteExportSource>(*this);
    fPictureExport = std::make_unique<TFieldPlotPictureExport>(*fPictureSource);
    fSaveGraphButton = createSaveGraphButton(this);
    connect(fSaveGraphButton, &QToolButton::clicked, this, [this] { saveImage(false, std::string()); });
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(fProjectCaption, 1);
    captionRow->addStretch(); // keeps the row wide while the caption is hidden
    captionRow->addWidget(fSaveGraphButton);
    middle->addLayout(captionRow);
    fPlot = new FieldPlotView(this);
    fPlot->setResizeHandler([this] {
        // A size change draws the plot anew only when something is shown.
        if (fLogic.fieldWasSet() && !fPlot->picture().isNull())
            drawPlot(false);
    });
    middle->addWidget(fPlot, 1);
    buildLeftSide(); // after the plot: the cross sections listen to it
    row->addWidget(fLeftSide);
    row->addLayout(middle, 1);
    buildRightSide();
    row->addWidget(fRightSide);
    // Animation mode, popup menu and remaining options.
    buildAnimationControls();
    // Writes to the controls of the right side and the animation controls, so it has to follow the
    // calls that build them.
    updateControls();
    // Video export of animations.
    fVideoExport = std::make_unique<GraphVideoExport>(*this);
    // The buttons go onto the widget inside the scroll area, which exists only after
    // buildRightSide().
    fVideoExport->placeButtons(fRightSide->widget());
    // Picture export: page-mode video frames are the composed density plot.
    fVideoExport->setPageFrame([this](int w, int h) { return createDensityPlotPicture(w, h, 1.0); });
}

GraphComplete::~GraphComplete()
{
    // The cross sections let go of the plot while it still exists; as a
    // child freed after the plot they would touch it once it is gone.
    delete fSections;
    // pointerReadOutAt() and videoPageGeometry() test this pointer, so it must not be left
    // dangling.
    fSections = nullptr;
    // The plot is a child widget and is freed by the QWidget base destructor, after the page's own
    // members are gone. The handler captures the page, so it is dropped here.
    if (fPlot)
        fPlot->setMoveHandler({});
}

void GraphComplete::buildLeftSide()
{
    fLeftSide = new QWidget(this);
    fLeftSide->setFixedWidth(kLeftWidth);
    auto* column = new QVBoxLayout(fLeftSide);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Cross sections: the two graph boxes and the topography strip.
    fSections = new CrossSectionPanel(*this, *fPlot, *fLeftSide, *column);
    fPlot->setMoveHandler([this](QPoint aPos) { return pointerReadOutAt(aPos); });
    buildZoomOverlay(); // the depth-zoom rectangle
}

void GraphComplete::buildRightSide()
{
    // Has no parent yet; setWidget() further down hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    fValueSelection = new FieldValueSelectionForm(content);
    fValueSelection->logic().createPage(false);
    fValueSelection->logic().setComponentParent(this);
    column->addWidget(fValueSelection);

    auto box = [&](const char* aTitle) {
        auto* b = new FoldingPanel(aTitle, content);
        new QVBoxLayout(b);
        // The top margin of 16 equals the height of the fold button, which sits at y = 0, so the
        // contents start below it.
        b->layout()->setContentsMargins(6, 16, 6, 4);
        b->layout()->setSpacing(2);
        column->addWidget(b);
        return b;
    };
    auto check = [](FoldingPanel* aBox, const char* aCaption) {
        auto* c = new QCheckBox(aCaption, aBox);
        aBox->layout()->addWidget(c);
        return c;
    };

    fProperties = box("properties");
    fLocal = check(fProperties, "local max/min");
    fContour = check(fProperties, "contour plot");
    {
        // The contour set-up button beside its check box.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        // Takes the check box out of the panel's layout only; it stays a child of the panel. It
        // must leave that layout before it joins the row, since a widget belongs to one layout at
        // a time.
        fProperties->layout()->removeWidget(fContour);
        row->addWidget(fContour, 1);
        fContourSetup = new QToolButton(fProperties);
        fContourSetup->setText(QString::fromUtf8("\u2026"));
        fContourSetup->setToolTip("open settings");
        fContourSetup->setAutoRaise(true);
        row->addWidget(fContourSetup);
        // The cast holds because box() gives each panel a QVBoxLayout. It is needed since QLayout
        // itself has no addLayout().
        static_cast<QVBoxLayout*>(fProperties->layout())->addLayout(row);
        connect(fContourSetup, &QToolButton::clicked, this, [this] { contourSetupClicked(); });
    }
    fShowPos = check(fProperties, "show position");
    fGlobal = check(fProperties, "global scaling");
    // clicked comes from user clicks and not from setChecked(), so updateControls() can set these
    // boxes without running the handlers.
    connect(fLocal, &QCheckBox::clicked, this, [this](bool c) { fLogic.localMinMaxClicked(c); });
    connect(fContour, &QCheckBox::clicked, this, [this](bool c) { fLogic.contourPlotClicked(c); });
    connect(fShowPos, &QCheckBox::clicked, this, [this](bool c) { fLogic.showPositionClicked(c); });
    connect(fGlobal, &QCheckBox::clicked, this, [this](bool c) { fLogic.globalScalingClicked(c); });

    fDeform = box("deformation");
    fDeformed = check(fDeform, "deformed body");
    fCrossDef = check(fDeform, "def. cross sections");
    fCrossDef->setToolTip("cross sections withhin the deformed body");
    fDrawIndenter = check(fDeform, "draw indenter");
    // Deformed body: the info image of a body that would be bent too far.
    fDeformedInfo = new QToolButton(fDeform);
    fDeformedInfo->setText("i");
    fDeformedInfo->setAutoRaise(true);
    fDeformedInfo->hide();
    connect(fDeformedInfo, &QToolButton::clicked, this, [] { showInformationMessage(1403, ""); });
    fDeform->layout()->addWidget(fDeformedInfo);
    // Radio buttons exclude each other among the children of one parent. The holder widget makes
    // these two a group of their own, as the one for the planes does below.
    auto* shapes = new QWidget(fDeform);
    auto* shapeRow = new QHBoxLayout(shapes);
    shapeRow->setContentsMargins(16, 0, 0, 0);
    fRealIndenter = new QRadioButton("real", shapes);
    fEffectiveIndenter = new QRadioButton("effective", shapes);
    for (QRadioButton* b : {fRealIndenter, fEffectiveIndenter}) {
        shapeRow->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] {
            fLogic.indenterDrawingClicked(fDrawIndenter->isChecked(), fRealIndenter->isChecked());
        });
    }
    fDeform->layout()->addWidget(shapes);
    auto deformed = [this] { fLogic.deformedBodyClicked(fDeformed->isChecked(), fCrossDef->isChecked()); };
    connect(fDeformed, &QCheckBox::clicked, this, deformed);
    connect(fCrossDef, &QCheckBox::clicked, this, deformed);
    // Switching the indenter on or off passes on the shape stored in the options, whereas the two
    // radio buttons report the shape from their own state.
    connect(fDrawIndenter, &QCheckBox::clicked, this,
            [this](bool c) { fLogic.indenterDrawingClicked(c, fLogic.options().realIndenter); });

    fDimension = box("dimension");
    auto* planes = new QWidget(fDimension);
    auto* planeRow = new QHBoxLayout(planes);
    planeRow->setContentsMargins(0, 0, 0, 0);
    fXY = new QRadioButton("xy", planes);
    fXZ = new QRadioButton("xz", planes);
    fYZ = new QRadioButton("yz", planes);
    for (QRadioButton* b : {fXY, fXZ, fYZ}) {
        planeRow->addWidget(b);
        // Only the button that becomes checked reports the change.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Unlike clicked, toggled is also emitted by setChecked(). Without the fUpdating test,
            // updateControls() would send its own change back to fLogic as if the user had made
            // it.
            if (on && !fUpdating)
                planeToggled();
        });
    }
    fDimension->layout()->addWidget(planes);

    fColours = box("colours");
    fScheme = new QComboBox(fColours);
    // The caption is what the user sees and the name is kept as item data: choosing "color 1"
    // passes "color1" to fLogic.
    for (const auto& [name, caption] : kSchemes)
        fScheme->addItem(caption, QString(name));
    fColours->layout()->addWidget(fScheme);
    connect(fScheme, &QComboBox::activated, this,
            [this](int i) { fLogic.schemeChosen(fScheme->itemData(i).toString().toStdString()); });

    auto* scratch = box("scratch options");
    fShowScratch = check(scratch, "show scratch image");
    // setScratchImage() enables the box once a picture has been read.
    fShowScratch->setEnabled(false);

    fMaterialBox = box("material options");
    fShowInterface = check(fMaterialBox, "show interfaces");
    connect(fShowInterface, &QCheckBox::clicked, this, [this](bool c) { fLogic.showInterfaceClicked(c); });

    buildZoomBox(*content, *column); // user zoom

    column->addStretch(1);
    fRightSide = new QScrollArea(this);
    fRightSide->setWidget(content);
    fRightSide->setWidgetResizable(true);
    fRightSide->setFrameShape(QFrame::NoFrame);
    // Polishing and activating the layout come first so that the size hints below already reflect
    // the style and the finished boxes.
    content->ensurePolished();
    content->layout()->activate();
    // The widest of the three wins, and the bar and 4 pixels are added. Content asking for 240
    // beats 225, and with a bar of 15 the column becomes 240 + 15 + 4 = 259 wide.
    const int contentWidth =
        std::max({kRightWidth, content->sizeHint().width(), content->minimumSizeHint().width()});
    fRightSide->setFixedWidth(contentWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    // With no horizontal bar, content wider than the column would be cut off, hence the width
    // worked out above. The vertical bar stays on so that folding a box does not change the room
    // beside it.
    fRightSide->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fRightSide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QRadioButton* GraphComplete::planeButton(TPlaneKind aPlane) const
{
    switch (aPlane) {
    case TPlaneKind::xy:
        return fXY;
    case TPlaneKind::xz:
        return fXZ;
    default:
        return fYZ;
    }
}

int GraphComplete::getrightSideGBWidth()
{
    // isVisible() is also false while the page itself is not shown, so the result is 0 then too.
    return fRightSide->isVisible() ? fRightSide->width() : 0;
}

bool GraphComplete::positionSelectionPossible()
{
    return fValueSelection->logic().positionSelectionPossible();
}

void GraphComplete::enableXYZButtons()
{
    fLogic.enableXYZButtons();
}

void GraphComplete::hideLeftSideComponents()
{
    // Measured before hiding, because a hidden left side counts as 0. With the margin of 4 and the
    // width of 233, the right edge lies at 237.
    fImgshowleftDiff = fLeftSide->isVisible() ? fLeftSide->x() + fLeftSide->width() : 0;
    fProjectCaption->hide();
    fLeftSide->hide();
}

void GraphComplete::showLeftSideComponents()
{
    // Animation mode and remaining operations: a removed left side stays away.
    if (fNoLeftSide)
        return;
    fProjectCaption->show();
    fLeftSide->show();
    fImgshowleftDiff = 0;
}

void GraphComplete::setProjectFileName(const std::string& aName)
{
    // Has to come first, since projectWasSaved() reads the name back from fLogic.
    fLogic.setProjectFileName(aName);
    projectWasSaved();
}

void GraphComplete::projectWasSaved()
{
    fProjectCaption->setText(QString::fromStdString(projectNameText(fLogic.plotState().projectIniFileName)));
}

// Gives an empty text when no field is set, when the cross sections are gone or when the pointer
// is outside the image. Otherwise it collects the pointer position and the picture's geometry for
// pointerReadOut().
std::string GraphComplete::pointerReadOutAt(QPoint aPos) const
{
    const TFieldPlotState s = fLogic.plotState();
    if (!fLogic.fieldWasSet() || !s.field || !fSections)
        return {};
    const QRect image = fSections->imageRect();
    if (!image.contains(aPos))
        return {};
    TReadOutInput in;
    in.plane = s.plane;
    // The pointer comes in coordinates of the plot view and is made relative to the image: with
    // the image starting at 40, a pointer at 100 gives 60.
    in.x = aPos.x() - image.left();
    in.y = aPos.y() - image.top();
    in.fieldWidth = image.width();
    in.imageHeight = image.height();
    in.positionText = fValueSelection->positionBox()->currentText().toStdString();
    // The deformed picture spans the extents of the body as last drawn.
    if (fDeformedShown && fSections->deformedView()) {
        const TDeformedSectionView& d = *fSections->deformedView();
        in.deformed = true;
        in.indenterDrawn = d.indenterDrawn;
        in.indenterPartFactor = s.indenterPartFactor;
        in.minDefX = d.minDefX;
        in.maxDefX = d.maxDefX;
        in.minDefY = d.minDefY;
        in.maxDefY = d.maxDefY;
        in.minDeformedPos = d.minDeformedY;
        in.maxDeformedPos = d.maxDeformedY;
    }
    return pointerReadOut(*s.field, in);
}

void GraphComplete::contourSetupClicked()
{
    // Checking the box runs its click.
    if (!fContour->isChecked()) {
        fContour->setChecked(true);
        // setChecked() does not emit clicked, the signal this box is connected to, so fLogic has
        // to be told directly.
        fLogic.contourPlotClicked(true);
    }
    // Without project settings no form opens, but the contour plot stays switched on.
    if (auto settings = getProjectSettings()) {
        settings->selectContourPlotSettings();
        settings->setCaller(nullptr);
        settings->showFormular();
    }
}

void GraphComplete::selectVMisesStress(bool aUpdateGraph)
{
    // Component indices count from 0 here, while the selection form reports them from 1: index 9
    // corresponds to a selected value of 10.
    fLogic.selectComponentIndex(9);
    updateControls();
    // fieldValueChanged() takes the component from the form, not from fLogic, so the form had to
    // be brought into step first. Before a field is set this call has no effect.
    if (aUpdateGraph)
        fieldValueChanged();
}

void GraphComplete::selectPressureDependingEmod()
{
    fLogic.selectComponentIndex(29);
    updateControls();
}

void GraphComplete::drawPlot(bool aReset)
{
    // May change the position, so it runs before the state is taken; the copy would otherwise
    // carry the old one.
    fLogic.fitPositionToField();
    const TFieldPlotState state = fLogic.plotState();
    if (!state.field || fPlot->width() <= 0 || fPlot->height() <= 0)
        return;
    // Counts only draws that get past the checks, for the deformed and the plain picture alike.
    ++fDrawCount;
    // The project caption stands above the plot; the picture holds none.
    TFieldPlotState s = state;
    s.projectIniFileName.clear();
    // The value range of the plane, computed once for the picture and the
    // cross sections.
    const TPlotValues values = computePlotValues(s);
    // True means that the deformed picture has been drawn in place of the plain one, so the
    // rendering below is skipped.
    if (drawDeformedPlot(s, values)) { // deformed body
        // Cross sections follow the deformed grid.
        fSections->setDeformedView(fDeformation.body(), s.indenterDrawn);
        fSections->pageDrawn(aReset, &values);
        return;
    }
    // Rendered at the exact size of the view, because FieldPlotView paints the picture unscaled
    // from its top left corner. This is also why the resize handler draws anew.
    fPlot->setPicture(renderFieldPlot(s, fPlot->size(), nullptr, &values));
    // Cross sections follow the new picture.
    fSections->clearDeformedView();
    // The deformed view is set or cleared before this call in both branches, so the cross sections
    // match the picture just drawn. The range is a local variable, so the pointer is valid only
    // during the call.
    fSections->pageDrawn(aReset, &values);
}

void GraphComplete::updateControls()
{
    // The plane buttons and the selection form can report changes made by code. Their handlers
    // return early while this is set.
    fUpdating = true;
    const TGraphPageOptions& o = fLogic.options();
    fLocal->setChecked(o.localMinMax);
    fContour->setChecked(o.contourPlot);
    fShowPos->setChecked(o.showPosition);
    fGlobal->setChecked(o.globalScaling);
    fGlobal->setEnabled(o.globalScalingEnabled);
    fDeformed->setChecked(o.deformedBody);
    fCrossDef->setChecked(o.crossDef);
    fCrossDef->setEnabled(false);
    fDrawIndenter->setChecked(o.drawIndenter);
    updateDeformationControls(); // deformed body
    fShowInterface->setChecked(o.showInterface);
    fShowInterface->setEnabled(fLogic.showInterfaceEnabled());
    fXY->setEnabled(o.xyEnabled);
    fXZ->setEnabled(o.xzEnabled);
    fYZ->setEnabled(o.yzEnabled);
    // Qt does not let the checked button of an exclusive group be unchecked directly. Going from
    // xy to xz, the first line has no effect and checking fXZ is what clears fXY, so the end state
    // is right in each order.
    fXY->setChecked(o.xy);
    fXZ->setChecked(o.xz);
    fYZ->setChecked(o.yz);
    // A scheme name that is not in the list leaves the current entry as it is.
    for (int i = 0; i < fScheme->count(); ++i)
        if (fScheme->itemData(i).toString().toStdString() == o.scheme)
            fScheme->setCurrentIndex(i);
    auto& selection = fValueSelection->logic();
    // The getter counts from 1 and the setter takes the index from 0: for component 9 the getter
    // is compared as 10 - 1, and 9 itself is passed to the setter. An unchanged value is not set
    // again.
    if (selection.getSelectedFieldValue() - 1 != o.componentIndex)
        selection.setSelectedFieldValue(o.componentIndex);
    if (selection.getSelectedPositionIndex() != o.positionIndex && selection.positionSelectionPossible())
        selection.setSelectedPositionIndex(o.positionIndex);
    // Animation mode and remaining options.
    updateAnimationControls();
    // This is a plain flag, not a counter: calling this method inside another guarded stretch
    // would end that guard early.
    fUpdating = false;
}

void GraphComplete::fillLists()
{
    IQVField* field = fLogic.getStressField();
    if (!field)
        return;
    auto& selection = fValueSelection->logic();
    // The lists are set up for the field and then for the plane before entries are chosen, because
    // an index means something only within the list it belongs to.
    selection.initDesign(*field, false);
    const TGraphPageOptions& o = fLogic.options();
    if (o.xy)
        selection.setXYDimension();
    else if (o.xz)
        selection.setXZDimension();
    else
        selection.setYZDimension();
    fUpdating = true;
    selection.setSelectedFieldValue(o.componentIndex);
    if (selection.positionSelectionPossible())
        selection.setSelectedPositionIndex(o.positionIndex);
    fUpdating = false;
}

void GraphComplete::fieldValueChanged()
{
    // Drops changes made by code as well as picks made before a field is there.
    if (fUpdating || !fLogic.fieldWasSet())
        return;
    fLogic.componentSelected(fValueSelection->logic().getSelectedFieldValue() - 1);
}

void GraphComplete::positionValueChanged()
{
    if (fUpdating)
        return;
    fLogic.positionSelected(fValueSelection->logic().getSelectedPositionIndex());
}

void GraphComplete::planeToggled()
{
    // Qt clears the old button before the new one reports toggled, so just one of the three is
    // true here.
    fLogic.planeClicked(fXY->isChecked(), fXZ->isChecked(), fYZ->isChecked());
}

} // namespace lamivex

namespace lamivex {

void GraphComplete::setScratchImage(const std::string& aFileName)
{
    QImageReader reader(QString::fromStdString(aFileName));
    // The format is recognised from the data, so a wrong file extension does not matter.
    reader.setDecideFormatFromContent(true);
    // This is a static setting: it caps the decoded size at 256 megabytes for image readers
    // throughout the program. A larger picture fails to load and comes back null.
    reader.setAllocationLimit(256);
    // A FIFO would keep the reader waiting: only a regular file is read.
    fScratchImage = specialFileKind(aFileName).empty() ? reader.read() : QImage();
    // A failed read also replaces an earlier picture. The box is then disabled and unchecked, so
    // it cannot claim a picture that is no longer there.
    fShowScratch->setEnabled(!fScratchImage.isNull());
    if (fScratchImage.isNull())
        fShowScratch->setChecked(false);
    // Animation mode: the scratch options follow the picture.
    fLogic.setScratchImageLoaded(!fScratchImage.isNull());
}

} // namespace lamivex

namespace lamivex {

// Video export of animations: the white panel is the page inside its
// margins, the upper cross-section box the first box of the left column,
// the caption the project caption.
TVideoPageGeometry GraphComplete::videoPageGeometry() const
{
    // With margins of 4 on each side, a page of 960 by 638 gives a panel of 952 by 630.
    const QRect panel = contentsRect().marginsRemoved(layout()->contentsMargins());
    TVideoPageGeometry g;
    g.panelWidth = panel.width();
    g.panelHeight = panel.height();
    if (FoldingPanel* upper = fSections ? fSections->upperPanel() : nullptr) {
        g.upperGraphLeft = upper->x();
        g.upperGraphWidth = upper->width();
    }
    // Measured from the top of the panel: a caption at y = 6 with the panel starting at 4 gives 2.
    g.unitLabelTop = fProjectCaption->y() - panel.top();
    g.unitLabelHeight = fProjectCaption->height();
    return g;
}

} // namespace lamivex

namespace lamivex {

// Cross sections.
void GraphComplete::fillConfig()
{
    fSections->clearSelection();
    fLogic.fillConfig();
}

int GraphComplete::getSelectedPosXIndex()
{
    // The chosen point is kept by the cross-section logic, not by the page, so the three getters
    // need fSections, which lives from buildLeftSide() to the destructor.
    return fSections->logic().selIndexX();
}

int GraphComplete::getSelectedPosYIndex()
{
    return fSections->logic().selIndexY();
}

int GraphComplete::getSelectedPosZIndex()
{
    return fSections->logic().selIndexZ();
}

} // namespace lamivex

namespace lamivex {

// Picture export.
void GraphComplete::saveImage(bool aWithoutUser, const std::string& aFileName)
{
    fPictureExport->saveImage(aWithoutUser, aFileName);
}

QImage GraphComplete::createDensityPlotPicture(int aWidth, int aHeight, double aScale)
{
    // Also supplies the page-mode frames of the video export, through the callback set in the
    // constructor.
    return fPictureExport->createDensityPlotPicture(aWidth, aHeight, aScale);
}

} // namespace lamivex
