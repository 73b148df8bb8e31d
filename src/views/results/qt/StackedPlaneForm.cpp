/*
 * Draws the ticked z planes of a field, with indenters if asked, as groups of one 3D plot, and
 * saves it as picture or video. setField() fills the component list and enableXYZButtons() the
 * plane list; draw() then reads the controls, has buildStackedPlot() make the groups and adds them
 * to the plot. fillConfig() also centres the view. Animation step and scale come from the panel
 * when animation mode is on. The exports work on the same plot and controls as the screen, so they
 * end with draw() to bring the display back.
 */
#include "views/results/qt/StackedPlaneForm.h"

#include "app/application/NullResultViews.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/qt/ColorChooserForm.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/CrossSections.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphVideoExport.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/results/DebugTimeHandler.h"
#include "views/results/qt/MouseActionBox.h"
#include "views/results/qt/Plot3DViewHelpers.h"
#include "views/results/qt/RightSideFold.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

// A picture handed to the animation input page as its canvas.
class TImageCanvas : public INativeCanvas {
public:
    // Keeps a reference to the picture and hands out its address, so the QImage must outlive the
    // canvas; drawTopoLine() declares it first.
    explicit TImageCanvas(QImage& aImage) : fImage(aImage) {}
    TNativeComponent getComponent() override { return &fImage; }

private:
    QImage& fImage;
};

} // namespace

TStackedPlaneForm::TStackedPlaneForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("TGraph4");
    setMinimumSize(800, 648);
    auto* row = new QHBoxLayout(this);
    fPanelWidget = new QWidget(this);
    fPanelWidget->setObjectName("Panel");
    fPanelWidget->setAutoFillBackground(true);
    QPalette pal = fPanelWidget->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fPanelWidget->setPalette(pal);
    // Lets eventFilter() see the panel's resize events, by which the plot follows the panel's
    // size.
    fPanelWidget->installEventFilter(this);
    row->addWidget(fPanelWidget, 1);

    fGraph = createTollanGraphForm(this);
    fGraph->setPlotParent(fPanelWidget, this);
    fGraph->setPlotPosition(8, 8, 585, 505);
    fGraph->setMouseMode(TQVMouseMode::QVMM_ROTATE);
    fGraph->centerPlot();
    fGraph->setSwitchZAxes(true);

    auto* side = new QWidget(this);
    side->setObjectName("rightSideGB");
    side->setFixedWidth(220);
    auto* sl = new QVBoxLayout(side);
    sl->setContentsMargins(0, 0, 0, 0);

    const TMouseActionButtons actions = addMouseActionBox(side, sl);
    fRotate = actions.rotate;
    fZoom = actions.zoom;

    auto* ind = new FoldingPanel("indenter", side);
    ind->setObjectName("indenterGroupBox");
    auto* il = new QFormLayout(ind);
    fDrawIndenter = new QCheckBox("draw Indenter", ind);
    fDrawIndenter->setObjectName("drawIndenterCB");
    il->addRow(fDrawIndenter);
    // Which indenter a group of synchronised views draws; this view draws
    // the real one and belongs to no such group, so both stay disabled.
    fRealIndenter = new QRadioButton("real", ind);
    fRealIndenter->setObjectName("realIndRB");
    fRealIndenter->setChecked(true);
    fEffectiveIndenter = new QRadioButton("effective", ind);
    fEffectiveIndenter->setObjectName("effectiveIndRB");
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(fRealIndenter);
    kinds->addWidget(fEffectiveIndenter);
    kinds->addStretch(1);
    il->addRow(kinds);
    for (QRadioButton* b : {fRealIndenter, fEffectiveIndenter})
        b->setEnabled(false);
    fMoveBy = new QLineEdit("0", ind);
    fMoveBy->setObjectName("Edit5");
    fCutAt = new QLineEdit("200", ind);
    fCutAt->setObjectName("Edit1");
    il->addRow("move indenter by", fMoveBy);
    il->addRow("cut indenter at", fCutAt);
    sl->addWidget(ind);

    auto* planes = new FoldingPanel("planes", side);
    planes->setObjectName("planesGroupBox");
    auto* pl = new QVBoxLayout(planes);
    pl->addWidget(new QLabel("shown planes at z in \u00b5m", planes));
    fPlanes = new QListWidget(planes);
    fPlanes->setObjectName("PlaneCheckListBox");
    fPlanes->setMinimumHeight(90);
    pl->addWidget(fPlanes);
    sl->addWidget(planes);

    auto* props = new FoldingPanel("properties", side);
    props->setObjectName("GroupBox3");
    auto* prl = new QVBoxLayout(props);
    fGlobal = new QCheckBox("global min/max", props);
    fGlobal->setObjectName("GlobalCheckBox");
    fSolid = new QCheckBox("draw solid", props);
    fSolid->setObjectName("DrawSolidCB");
    // The colour scheme chooser stands in for it: hidden.
    fColored = new QCheckBox("colored", props);
    fColored->setObjectName("ColoredCB");
    fColored->hide();
    prl->addWidget(fGlobal);
    prl->addWidget(fSolid);
    prl->addWidget(fColored);
    sl->addWidget(props);

    fColors = new TChooseColorForm(this);
    fColors->createPage(true, true);
    fColors->setComponentParent(this);
    fColors->hide();
    // The chooser itself stays hidden and lives on as a child of this form; its group box is what
    // the column shows.
    sl->addWidget(fColors->getGroupBox());

    auto* color = new FoldingPanel("color", side);
    color->setObjectName("fieldValuePanel");
    auto* cl = new QVBoxLayout(color);
    fComponent = new QComboBox(color);
    fComponent->setObjectName("fieldValueComboBox");
    cl->addWidget(fComponent);
    sl->addWidget(color);
    sl->addStretch(1);

    fTopoImage = new QLabel(side);
    fTopoImage->setObjectName("Image2");
    fTopoImage->setFixedSize(210, 40);
    fTopoImage->hide();
    sl->addWidget(fTopoImage);

    fExportMode = new QCheckBox("export mode", side);
    fExportMode->setObjectName("CheckBox2");
    sl->addWidget(fExportMode);
    auto* saves = new QHBoxLayout;
    auto button = [&](const char* aName, const char* aText, const char* aHint) {
        auto* b = new QToolButton(side);
        b->setObjectName(aName);
        b->setText(aText);
        b->setToolTip(aHint);
        saves->addWidget(b);
        return b;
    };
    fSaveFrame = button("saveFrameImage", "picture", "save frame to file");
    fSaveWindow = button("saveWindowImage", "window video", "save complete window as animation to file");
    fSaveVideo = button("saveImage", "video", "save animation to file");
    sl->addLayout(saves);
    row->addWidget(side);
    fSide = side;
    // The column needs its layout by now, because the fold inserts its button at index 0 of it.
    fFold = new TRightSideFold(side);
    // The fold connected its own toggle() to this signal earlier, and Qt runs slots in order of
    // connection, so isFolded() is already up to date here.
    connect(fFold->button(), &QToolButton::clicked, this, [this] {
        layoutPlot();
        drawTopoLine();
    });
    roundPanelCorners(fPanelWidget, this);

    connect(fRotate, &QRadioButton::clicked, this,
            [this] { fGraph->setMouseMode(TQVMouseMode::QVMM_ROTATE); });
    connect(fZoom, &QRadioButton::clicked, this, [this] { fGraph->setMouseMode(TQVMouseMode::QVMM_ZOOM); });
    // clicked comes from the user and not from setChecked(), so setSolidDraw() can set the box
    // without being called again.
    connect(fSolid, &QCheckBox::clicked, this, [this] { setSolidDraw(fSolid->isChecked()); });
    connect(fColored, &QCheckBox::clicked, this, [this] {
        fGraph->setColor(fColors->getColorConst());
        draw();
    });
    connect(fDrawIndenter, &QCheckBox::clicked, this, [this] { fillConfig(); });
    // itemChanged fires on changes made by code as well, hence the blocker in enableXYZButtons().
    connect(fPlanes, &QListWidget::itemChanged, this, [this] { draw(); });
    connect(fExportMode, &QCheckBox::clicked, this, [this] { draw(); });
    connect(fComponent, &QComboBox::activated, this, [this] { draw(); });
    connect(fSaveFrame, &QToolButton::clicked, this, [this] { saveClicked(0); });
    connect(fSaveVideo, &QToolButton::clicked, this, [this] { saveClicked(1); });
    connect(fSaveWindow, &QToolButton::clicked, this, [this] { saveClicked(2); });
    fGraph->setColor(fColors->getColorConst());
}

TQV3DGraph& TStackedPlaneForm::plot() const
{
    return *fGraph;
}

void TStackedPlaneForm::setAnimationPanel(std::shared_ptr<IAnimationPanelAccess> aPanel)
{
    fPanel = std::move(aPanel);
}

IAnimationPanelAccess& TStackedPlaneForm::panel() const
{
    // Callers need no null test: without a panel they get one shared null object, created on first
    // use.
    static const std::shared_ptr<IAnimationPanelAccess> null = createNullAnimationPanelAccess();
    return fPanel ? *fPanel : *null;
}

int TStackedPlaneForm::shownStep() const
{
    return fAniMode ? panel().getAnimationStep() : 0;
}

void TStackedPlaneForm::setField(IQVField* aField)
{
    // Takes a plain pointer and does not draw. A null field leaves the component list as it was.
    fField = aField;
    if (!fField)
        return;
    const int before = fComponent->currentIndex();
    const QSignalBlocker block(fComponent);
    fComponent->clear();
    for (const std::string& n : fField->getComponentNames())
        fComponent->addItem(QString::fromStdString(n));
    // Keeps the user's choice when the new field has that index too. Otherwise the tenth component
    // is taken, or the last of a shorter list: 12 names give index 9, 6 names give 5, and none
    // gives -1, no selection.
    fComponent->setCurrentIndex(
        before >= 0 && before < fComponent->count() ? before : std::min(9, fComponent->count() - 1));
}

void TStackedPlaneForm::enableXYZButtons()
{
    // Filling the list would otherwise trigger draw() for item changes while the list is half
    // built.
    const QSignalBlocker block(fPlanes);
    fPlanes->clear();
    if (!fField)
        return;
    const int n = fField->getZCount();
    // Ticks the user has set are lost: each call with a field starts from the defaults for n
    // planes.
    const std::vector<bool> ticks = defaultPlaneTicks(n);
    for (int i = 0; i < n; ++i) {
        // Given the list as parent, the item is appended to it and owned by it, so row i holds
        // plane i + 1.
        auto* item = new QListWidgetItem(QString::number(fField->getZValue(i), 'f', 2), fPlanes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    fGraph->setColor(fColors->getColorConst());
}

int TStackedPlaneForm::getCheckedPlaneCount() const
{
    int n = 0;
    for (int i = 0; i < fPlanes->count(); ++i)
        n += fPlanes->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return n;
}

bool TStackedPlaneForm::isPlaneChecked(int aPlane) const
{
    // Planes count from 1 and rows from 0; plane 3 is row 2. A number outside the list is simply
    // not checked.
    return aPlane >= 1 && aPlane <= fPlanes->count() &&
           fPlanes->item(aPlane - 1)->checkState() == Qt::Checked;
}

std::vector<bool> TStackedPlaneForm::planeTicks() const
{
    std::vector<bool> t;
    for (int i = 1; i <= fPlanes->count(); ++i)
        t.push_back(isPlaneChecked(i));
    return t;
}

void TStackedPlaneForm::fillConfig()
{
    fGraph->setXLabel("X ( m)");
    fGraph->setYLabel("Y ( m)");
    // Centring measures the projected patches, so the plot has to be filled before.
    draw();
    if (fField)
        centreAllGroupsInView(*fGraph);
}

void TStackedPlaneForm::setSolidDraw(bool aSolid)
{
    fSolid->setChecked(aSolid);
    applyDrawSolid(*fGraph, aSolid);
}

void TStackedPlaneForm::hideSaveImages()
{
    fSaveVideo->hide();
    fSaveWindow->hide();
}

void TStackedPlaneForm::draw()
{
    if (!fField)
        return;
    TDebugTimeHandler times;
    const int clear = times.addTime("ClearTime", true);
    fGraph->clearPlot();
    times.stopTime(clear);
    const int fill = times.addTime("FillTime", true);
    fillPlot();
    times.stopTime(fill);
    const int refresh = times.addTime("RefreshTime", true);
    fGraph->redrawPlot();
    times.stopTime(refresh);
    drawTopoLine();
}

const TAnimationList* TStackedPlaneForm::aniList() const
{
    return fAniList ? fAniList : getPublicAniList().get();
}

void TStackedPlaneForm::drawTopoLine()
{
    IAniInput& input = getActiveAniInput();
    const TAnimationList* list = aniList();
    const int step = shownStep();
    double stepX = 0.0;
    if (fAniMode && list) {
        // Steps count backwards through the list: with 10 items step 0 reads index 9 and step 9
        // reads index 0. Without an item stepX stays 0.
        if (const TAniListItem* item = list->getAniItem(list->getAniListSize() - step - 1))
            stepX = item->x;
    }
    // In a folded column the image must stay hidden, as showing it would bring it back beside the
    // fold button. isHidden() is used since isVisible() is also false while the window itself is
    // not shown.
    const bool columnShown = !fSide->isHidden() && !fFold->isFolded();
    const TTopoLineChoice c = columnShown ? chooseTopoLine(input, list, step, stepX) : TTopoLineChoice{};
    fTopoImage->setVisible(c.shown);
    if (!c.shown)
        return;
    QImage picture(fTopoImage->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    TImageCanvas canvas(picture);
    input.paintTopoLine(canvas, c.topography, 0, picture.width(), 0, picture.height(), c.pos, c.steps,
                        c.drawTopo, c.drawFlatted, false, c.stepPos);
    fTopoImage->setPixmap(QPixmap::fromImage(picture));
}

void TStackedPlaneForm::writeFieldValues(const std::string& aFileName)
{
    if (!fField)
        return;
    const auto general = getGeneralSettings();
    fField->WriteValues(aFileName, general && general->saveAsBinary());
}

// Turns the state of the controls into plot input and loads the result into fGraph. It neither
// clears nor repaints, which draw() and plotFrame() do around it, and it dereferences fField at
// once, so a field must be set.
void TStackedPlaneForm::fillPlot()
{
    const IQVField& f = *fField;
    fGraph->setExportMode(fExportMode->isChecked());
    fGraph->setXRange(f.getXStart(), f.getXEnd());
    fGraph->setYRange(f.getYStart(), f.getYEnd());
    fGraph->setXLabel("X ( m)");
    fGraph->setYLabel("Y ( m)");
    TStackedPlotInput in;
    in.step = shownStep();
    // Components count from 1 while the box counts from 0: index 9 becomes 10. No selection is -1,
    // which gives 0 and is raised to 1.
    in.component = std::max(1, fComponent->currentIndex() + 1);
    in.componentText = fComponent->currentText().toStdString();
    in.planeTicks = planeTicks();
    in.globalValues = fGlobal->isChecked();
    if (fAniMode) {
        in.scaleX = panel().getScaleXFactor();
        in.scaleY = panel().getScaleYFactor();
        in.scaleZ = panel().getScaleZFactor();
    }
    // The box is greyed out for fields not calculated at the surface. It keeps its tick then, so
    // the next test asks for enabled as well as checked.
    fDrawIndenter->setEnabled(f.wasCalculatedAtSurface());
    if (fDrawIndenter->isEnabled() && fDrawIndenter->isChecked()) {
        const TIndenterListItem* list = fIndenters ? fIndenters : getCalculatedIndenterList();
        // Step s is the animation item at (size - s - 1).
        double time = 0.0;
        // With 5 items, step 1 gives index 3. Without a list of its own the view takes -1 and time
        // stays 0; the public list from aniList() is not asked here.
        const int index = fAniList ? fAniList->getAniListSize() - in.step - 1 : -1;
        if (index >= 0) {
            if (const TAniListItem* item = fAniList->getAniItem(index))
                time = item->t;
        }
        in.indenters = activeIndenters(list, time);
    }
    // Read afresh at each fill, so an edited text takes effect with the next draw.
    in.moveIndenterBy = strToFloatAnySeparator(fMoveBy->text().toStdString());
    in.cutIndenterAt = strToFloatAnySeparator(fCutAt->text().toStdString());
    in.contactRadius = getPublicA();
    fLast = buildStackedPlot(f, in);
    const bool withIndenter = fLast.indenterCount > 0;
    fGraph->initPlanes(static_cast<int>(fLast.groups.size()));
    // With two indenters the colour bar index is 2, with none it is 0.
    fGraph->setColorIndexForColorBar(fLast.indenterCount);
    fGraph->setExternColorMinMaxValues(in.globalValues, fLast.colorMin, fLast.colorMax, fLast.localColorMin,
                                       fLast.localColorMax);
    fGraph->setCaption(fLast.caption);
    fGraph->setZLabel(fLast.zLabel);
    fGraph->setUseDifferentColors(withIndenter);
    fGraph->setGroupColors(withIndenter);
    fGraph->setGroupColorCount(std::max(1, fLast.indenterCount));
    fGraph->setDrawDeformedXAxis(false);
    fGraph->setDrawDeformedYAxis(false);
    fGraph->setSwitchXAxes(true);
    for (std::size_t g = 0; g < fLast.groups.size(); ++g)
        for (const TQV3DGraphLine& l : fLast.groups[g])
            fGraph->addLine(l, static_cast<int>(g));
}

bool TStackedPlaneForm::eventFilter(QObject* aObject, QEvent* aEvent)
{
    if (aObject == fPanelWidget && aEvent->type() == QEvent::Resize)
        layoutPlot();
    return QWidget::eventFilter(aObject, aEvent);
}

void TStackedPlaneForm::layoutPlot()
{
    // Leaves 8 pixels free on each side: a panel 600 wide gives a plot of 584. Below 66 the
    // minimum of 50 takes over.
    fGraph->setPlotPosition(8, 8, std::max(50, fPanelWidget->width() - 16),
                            std::max(50, fPanelWidget->height() - 16));
    if (fField)
        centreAllGroupsInView(*fGraph);
}

// Tries the plot's own bitmap first and, if that cannot be saved, paints the plot into a fresh
// QImage. Exceptions are reported and count as not written, and the return value tells whether
// either way worked.
bool TStackedPlaneForm::exportImage(const std::string& aFileName)
{
    bool written = false;
    try {
        fGraph->setExportMode(true);
        logDebug("erstelle 2D Grafik aus 3D Graph");
        written = saveBitmapToImageFile(nullptr, aFileName, fGraph->getPlotAsBitmap(false), 96, nullptr);
        if (!written) {
            logDebug("erstelle 2D Grafik aus 3D Graph auf Backup Weg");
            const std::string caption = fGraph->getCaption();
            // The second way paints without caption and puts it back afterwards. If an exception
            // skips that, draw() sets the caption again through fillPlot() when a field is set.
            fGraph->setCaption("");
            QImage bitmap(fGraph->getPlotWidth(), fGraph->getPlotHeight(), QImage::Format_RGB32);
            fGraph->setToBitmap(bitmap, false);
            // Written as JPEG whatever was asked for: plot.png becomes plot.jpg.
            written = saveBitmapToImageFile(nullptr, fs::path(aFileName).replace_extension(".jpg").string(),
                                            bitmap, 96, nullptr);
            fGraph->setCaption(caption);
        }
    } catch (const std::exception& e) {
        reportInputError(kStackedVideoError, e.what());
        written = false;
    }
    fGraph->setExportMode(fExportMode->isChecked());
    draw();
    return written;
}

bool TStackedPlaneForm::exportImageForWebService(const std::string& aFileName)
{
    logDebug("speichere 3D Bild: " + aFileName);
    bool written = false;
    fGraph->setExportMode(true);
    draw();
    QWidget* plotWidget = fGraph->Plot;
    QWidget* top = window();
    const QPoint at = plotWidget->mapTo(top, QPoint(0, 0));
    const QImage whole = top->grab().toImage();
    // The grabbed image is in device pixels while widget positions are logical. At ratio 2 a plot
    // at (8, 8) of 585 by 505 is cut at (16, 16) with 1170 by 1010.
    const QImage cut =
        whole.copy(QRect(at * whole.devicePixelRatio(), plotWidget->size() * whole.devicePixelRatio()));
    const std::string jpg = fs::path(aFileName).replace_extension(".jpg").string();
    written = saveBitmapToImageFile(nullptr, jpg, cut, 96, nullptr);
    if (!written)
        reportInputError(kStackedVideoError, aFileName);
    fGraph->setExportMode(fExportMode->isChecked());
    draw();
    return written;
}

// Makes one frame: refills the plot for the current step, then takes the whole window or the plot
// alone and passes the image on with the wished frame size.
TVideoFrame TStackedPlaneForm::plotFrame(bool aWholeWindow, int aWidth, int aHeight)
{
    fGraph->clearPlot();
    fillPlot();
    fGraph->redrawPlot();
    const QImage image = aWholeWindow ? window()->grab().toImage() : fGraph->getPlotAsBitmap(false);
    return videoFrameFromImage(image, aWidth, aHeight);
}

bool TStackedPlaneForm::exportAnimation(bool aWholeWindow, const std::string& aFileName,
                                        IVideoWriter* aWriter)
{
    TAviWriter avi;
    // A writer passed in is used but not owned; otherwise the local AVI writer serves, which lives
    // until the function returns.
    IVideoWriter& writer = aWriter ? *aWriter : avi;
    QWidget* source = aWholeWindow ? window() : static_cast<QWidget*>(fGraph->Plot);
    // Even sides, as the video codecs expect.
    const int w = std::max(2, source->width() & ~1);
    // Clearing the lowest bit turns 505 into 504; a height of 1 would give 0 and is raised to 2.
    const int h = std::max(2, source->height() & ~1);
    const int steps = std::max(1, fStepCount ? fStepCount() : 1);
    // The lambda runs plotFrame() with the sizes fixed above, so all frames ask for the same size
    // even if the window is resized meanwhile.
    const bool ok = writeStackedVideo(panel(), steps, writer, aFileName, w, h,
                                      [&] { return plotFrame(aWholeWindow, w, h); });
    draw();
    return ok;
}

// aKind is 0 for a picture, 1 for a video of the plot and 2 for a video of the whole window.
void TStackedPlaneForm::saveClicked(int aKind)
{
    const char* filter =
        aKind == 0 ? "JPEG (*.jpg);;Windows Bitmap (*.bmp);;Portable Network Graphic (*.png)" : "AVI (*.avi)";
    auto* dialog = createSaveFileDialog(this, "save as", QString::fromStdString(fInitialDir), filter);
    // open() returns at once, so the saving happens here when a file is chosen; a cancelled dialog
    // writes nothing. aKind is copied, since the function has ended by then.
    connect(dialog, &QFileDialog::fileSelected, this, [this, aKind](const QString& aFile) {
        const std::string file = aFile.toStdString();
        if (aKind == 0)
            exportImage(file);
        else
            exportAnimation(aKind == 2, file);
    });
    dialog->open();
}

} // namespace lamivex
