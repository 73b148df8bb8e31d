/*
 * Shows one plane of a three-dimensional field as a surface plot beside a scrolling column of
 * settings. A field first comes in through setField, then enableXYZButtons ticks a plane the field
 * has, and fillConfig fills the boxes and axes for that plane and draws. Later changes to a
 * setting mostly end in draw, which clears the plot and lets fillSurface read the state straight
 * from the buttons and boxes, so the widgets themselves hold the current choice. The flag
 * fFieldWasSet holds back drawing and centring until a field has been set.
 */
#include "views/results/qt/SurfaceViewForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/PictureButtons.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/common/qt/ColorChooserForm.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/FieldValueSelection.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/results/qt/CubeSketchBox.h"
#include "views/results/qt/MouseActionBox.h"
#include "views/results/qt/Plot3DViewHelpers.h"
#include "views/results/qt/RightSideFold.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace lamivex {

namespace {

} // namespace

namespace {

// May give null, so callers test the result before they use it and go on without the settings.
std::shared_ptr<IGraph3DSettings> settings3D()
{
    return getGraph3DSettings();
}

// Joins caption and unit, so "x" and "nm" become "x (nm)".
std::string axisLabel(const std::string& aCaption, const std::string& aUnit)
{
    return aCaption + " (" + aUnit + ")";
}

} // namespace

// Builds the whole form at once, but with the plane buttons disabled and nothing drawn. The
// buttons are enabled by enableXYZButtons once there is a field to ask.
TSurfaceViewForm::TSurfaceViewForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("TGraph3");
    // As wide as designed; as high as a tab of the main window on a 768
    // pixel screen: the settings column scrolls where it is taller.
    setMinimumSize(850, 400);
    auto* row = new QHBoxLayout(this);
    fPanel = new QWidget(this);
    fPanel->setObjectName("Panel");
    fPanel->setAutoFillBackground(true);
    QPalette pal = fPanel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fPanel->setPalette(pal);
    // Lets eventFilter see the panel's own resizes, which are what the plot has to follow.
    fPanel->installEventFilter(this);
    row->addWidget(fPanel, 1);

    fGraph = createTollanGraphForm(this);
    fGraph->setPlotParent(fPanel, this);
    // A starting size only; layoutPlot replaces it with one taken from the panel.
    fGraph->setPlotPosition(8, 8, 313, 313);
    fGraph->setMouseMode(TQVMouseMode::QVMM_ROTATE);
    // Two groups of lines: fillSurface puts the surface into group 0 and its shadow into group 1.
    fGraph->initPlanes(2);
    if (auto s = settings3D())
        fGraph->setViewAngles(s->getThetaValue(), s->getPhiValue());
    fGraph->centerPlot();

    auto* side = new QWidget(this);
    side->setObjectName("rightSideGB");
    side->setFixedWidth(210);
    auto* sl = new QVBoxLayout(side);
    sl->setContentsMargins(0, 0, 0, 0);

    const TMouseActionButtons actions = addMouseActionBox(side, sl);
    fRotate = actions.rotate;
    fZoom = actions.zoom;

    auto* dim = new FoldingPanel("dimension", side);
    dim->setObjectName("xyzGroupBox");
    auto* dl = new QHBoxLayout(dim);
    const char* names[3] = {"xyRadioButton", "xzRadioButton", "yzRadioButton"};
    const char* texts[3] = {"xy", "xz", "yz"};
    // The order xy, xz, yz is fixed: checkedPlane, planeButton and loadDisplaySettings use the
    // index and the TFieldPlane value interchangeably.
    for (int i = 0; i < 3; ++i) {
        fPlane[i] = new QRadioButton(texts[i], dim);
        fPlane[i]->setObjectName(names[i]);
        fPlane[i]->setEnabled(false);
        dl->addWidget(fPlane[i]);
        // Qt emits clicked for the user's clicks but not for setChecked, so code that ticks a
        // plane has to call fillConfig itself.
        connect(fPlane[i], &QRadioButton::clicked, this, [this] { fillConfig(); });
    }
    fPlane[0]->setChecked(true);
    sl->addWidget(dim);

    fColors = new TChooseColorForm(this);
    fColors->createPage(true, true);
    fColors->setComponentParent(this);
    // Only the group box of the colour form is wanted here. Adding it to the column's layout gives
    // it a new parent, so it stays visible while the form around it is hidden.
    fColors->hide();
    sl->addWidget(fColors->getGroupBox());

    auto* props = new FoldingPanel("properties", side);
    props->setObjectName("GroupBox2");
    auto* pl = new QVBoxLayout(props);
    fGlobal = new QCheckBox("global min/max", props);
    fGlobal->setObjectName("GlobalCheckBox");
    fSolid = new QCheckBox("draw solid", props);
    fSolid->setObjectName("DrawSolid");
    fSolid->setChecked(true);
    // setChecked does not emit clicked, so the ticked state is passed to the plot by hand.
    applyDrawSolid(*fGraph, true);
    fZeroLevel = new QCheckBox("zero level", props);
    fZeroLevel->setObjectName("zeroLevelCB");
    fShadow = new QCheckBox("shadowed plot", props);
    fShadow->setObjectName("shadowCheckBox");
    for (QCheckBox* b : {fGlobal, fSolid, fZeroLevel})
        pl->addWidget(b);
    auto* shadowRow = new QHBoxLayout;
    shadowRow->addWidget(fShadow);
    fShadowSettings = new QToolButton(props);
    fShadowSettings->setObjectName("shadowplotImage");
    fShadowSettings->setToolTip("open settings");
    fShadowSettings->setAutoRaise(true);
    fShadowSettings->setCursor(Qt::PointingHandCursor);
    const QPixmap settingsPicture = buttonPicture(TButtonPicture::Settings, false);
    fShadowSettings->setIcon(settingsPicture);
    fShadowSettings->setIconSize(settingsPicture.size());
    shadowRow->addWidget(fShadowSettings);
    shadowRow->addStretch(1);
    pl->addLayout(shadowRow);
    sl->addWidget(props);

    auto* value = new FoldingPanel("field value", side);
    value->setObjectName("fieldValuePanel");
    auto* vl = new QVBoxLayout(value);
    fComponent = new QComboBox(value);
    fComponent->setObjectName("fieldValueComboBox");
    fPosition = new QComboBox(value);
    fPosition->setObjectName("positionComboBox");
    vl->addWidget(fComponent);
    vl->addWidget(fPosition);
    sl->addWidget(value);

    fSave = new QToolButton(side);
    fSave->setObjectName("SaveGraphButton");
    fSave->setText("save");
    fSave->setToolTip("save graphs to images");
    sl->addWidget(fSave);
    // The sketch asks for its lines through this function, so it follows the ticked plane and the
    // chosen position without being told them. Without a field it gets an empty sketch.
    fSketch = new TCubeSketchBox(
        [this]() -> TCubeSketch {
            IQVField* f = getActualField();
            if (!f)
                return {};
            const TFieldPlane p = checkedPlane();
            return sectionCubeLines(*f, getPublicMaterialParam(), p == TFieldPlane::xy, p == TFieldPlane::xz,
                                    p == TFieldPlane::yz, fPosition->currentText().toStdString(), "");
        },
        side);
    sl->addWidget(fSketch);
    sl->addStretch(1);
    auto* sideScroll = new QScrollArea(this);
    sideScroll->setObjectName("rightSideScroll");
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setWidgetResizable(true);
    sideScroll->setWidget(side);
    sideScroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the background filling of the widget on; set
    // earlier, it would be undone.
    side->setAutoFillBackground(false);
    row->addWidget(sideScroll);
    fSide = side;
    fFold = new TRightSideFold(side);
    // The column keeps its width, with room for the scroll bar.
    const auto fitScroll = [sideScroll, side] {
        // Reads the column's minimum width afresh at each call, so the scroll area follows a
        // changed column. At the initial 210 and a scroll bar of 16 pixels it becomes 226 wide.
        sideScroll->setFixedWidth(side->minimumWidth() +
                                  sideScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    };
    fitScroll();
    // The scroll area is fitted first, then the plot is laid out again, since the panel shares the
    // row with the column.
    connect(fFold->button(), &QToolButton::clicked, this, [this, fitScroll] {
        fitScroll();
        layoutPlot();
    });
    roundPanelCorners(fPanel, this);

    connect(fRotate, &QRadioButton::clicked, this,
            [this] { fGraph->setMouseMode(TQVMouseMode::QVMM_ROTATE); });
    connect(fZoom, &QRadioButton::clicked, this, [this] { fGraph->setMouseMode(TQVMouseMode::QVMM_ZOOM); });
    connect(fSolid, &QCheckBox::clicked, this, [this] { applyDrawSolid(*fGraph, fSolid->isChecked()); });
    // One handler serves all three boxes. It passes on the zero plane and then draws, and the
    // drawing reads the global and shadow boxes anew.
    for (QCheckBox* b : {fZeroLevel, fGlobal, fShadow})
        connect(b, &QCheckBox::clicked, this, [this] { zeroLevelClicked(); });
    connect(fComponent, &QComboBox::activated, this, [this] { draw(); });
    connect(fPosition, &QComboBox::activated, this, [this] { draw(); });
    connect(fSave, &QToolButton::clicked, this, [this] { saveClicked(); });
    // Picks the page for 3D graphs before the settings window is shown. Without program settings
    // the click does nothing.
    connect(fShadowSettings, &QToolButton::clicked, this, [] {
        if (auto settings = getProgramSettings()) {
            settings->selectGraph3DSettings();
            settings->showFormular();
        }
    });
    fGraph->setColor(fColors->getColorConst());
}

TQV3DGraph& TSurfaceViewForm::plot() const
{
    return *fGraph;
}

// The field given by setField wins; otherwise the program's public field is used. Both can be
// null, so callers check.
IQVField* TSurfaceViewForm::getActualField() const
{
    return fField ? fField : getPublicField();
}

// Only keeps the pointer and fits the plot; the boxes and axes are filled by enableXYZButtons or
// fillConfig. As the flag is raised last, the first call sizes the plot without centring it. The
// field is not owned and must outlive its use here.
void TSurfaceViewForm::setField(IQVField* aField)
{
    fField = aField;
    layoutPlot();
    fFieldWasSet = true;
}

// Forgets the pointer before the field behind it may change, and stops drawing until setField is
// called again.
void TSurfaceViewForm::resetBeforeLoad()
{
    fFieldWasSet = false;
    fField = nullptr;
}

// Answers yz whenever neither xy nor xz is ticked.
TFieldPlane TSurfaceViewForm::checkedPlane() const
{
    return fPlane[0]->isChecked()   ? TFieldPlane::xy
           : fPlane[1]->isChecked() ? TFieldPlane::xz
                                    : TFieldPlane::yz;
}

void TSurfaceViewForm::enableXYZButtons()
{
    IQVField* f = getActualField();
    if (!f)
        return;
    const bool possible[3] = {f->xyPossible(), f->xzPossible(), f->yzPossible()};
    for (int i = 0; i < 3; ++i)
        fPlane[i]->setEnabled(possible[i]);
    // Ticks the first plane the field has: with xy impossible but xz and yz possible, xz is
    // chosen. If none is possible, the earlier tick stays.
    for (int i = 0; i < 3; ++i)
        if (possible[i]) {
            fPlane[i]->setChecked(true);
            break;
        }
    fillConfig();
    fGraph->setColor(fColors->getColorConst());
}

// Lists the places of the plane along the axis that stands upright on it: z values for xy, y
// values for xz, x values for yz. Without a field the box is left empty.
void TSurfaceViewForm::fillPositions()
{
    IQVField* f = getActualField();
    const QSignalBlocker block(fPosition);
    fPosition->clear();
    if (!f)
        return;
    const TFieldPlane plane = checkedPlane();
    const int n = surfacePositionCount(*f, plane);
    for (int i = 0; i < n; ++i) {
        const double v = plane == TFieldPlane::xy   ? f->getZValue(i)
                         : plane == TFieldPlane::xz ? f->getYValue(i)
                                                    : f->getXValue(i);
        fPosition->addItem(QString::fromStdString(formatFloatGeneral(v)));
    }
}

// Sets everything that depends on the ticked plane. The positions must be listed before one is
// selected, and both boxes must be set before draw reads them.
void TSurfaceViewForm::fillConfig()
{
    IQVField* f = getActualField();
    if (!f)
        return;
    {
        const QSignalBlocker block(fComponent);
        fComponent->clear();
        for (const std::string& n : f->getComponentNames())
            fComponent->addItem(QString::fromStdString(n));
    }
    fillPositions();
    const std::string x = axisLabel(f->getXAxisCaption(), f->getXAxisUnit());
    const std::string y = axisLabel(f->getYAxisCaption(), f->getYAxisUnit());
    const std::string z = axisLabel(f->getZAxisCaption(), f->getZAxisUnit());
    // The plot's two base axes take the plane's own axes in order, so for yz the field's y runs
    // along the plot's x and its z along the plot's y.
    switch (checkedPlane()) {
    case TFieldPlane::xy:
        fGraph->setXLabel(x);
        fGraph->setYLabel(y);
        fGraph->setXRange(f->getXStart(), f->getXEnd());
        fGraph->setYRange(f->getYStart(), f->getYEnd());
        break;
    case TFieldPlane::xz:
        fGraph->setXLabel(x);
        fGraph->setYLabel(z);
        fGraph->setXRange(f->getXStart(), f->getXEnd());
        fGraph->setYRange(f->getZStart(), f->getZEnd());
        break;
    case TFieldPlane::yz:
        fGraph->setXLabel(y);
        fGraph->setYLabel(z);
        fGraph->setXRange(f->getYStart(), f->getYEnd());
        fGraph->setYRange(f->getZStart(), f->getZEnd());
        break;
    }
    fGraph->centerPlot();
    // Every orientation change starts at the von Mises stress and position 0.
    fComponent->setCurrentIndex(std::min(9, fComponent->count() - 1));
    // With no positions the index is -1, which makes fillSurface stop before it adds anything. The
    // box reports only the user's choices through activated, so draw is called explicitly.
    fPosition->setCurrentIndex(fPosition->count() > 0 ? 0 : -1);
    draw();
    if (fFieldWasSet)
        centreAllGroupsInView(*fGraph);
}

// Clears before filling, so when fillSurface finds nothing to show, the plot is redrawn without
// the old lines.
void TSurfaceViewForm::draw()
{
    if (!fFieldWasSet)
        return;
    fGraph->clearPlot();
    fSketch->update();
    fillSurface();
    fGraph->redrawPlot();
}

void TSurfaceViewForm::fillSurface()
{
    IQVField* f = getActualField();
    const int pos = fPosition->currentIndex();
    // The box counts from 0, the field's components from 1: the tenth entry has index 9 and gives
    // c = 10. An empty box has index -1 and gives 0, which the next test rejects.
    const int c = fComponent->currentIndex() + 1;
    if (!f || pos < 0 || c < 1)
        return;
    const TFieldPlane plane = checkedPlane();
    const TSurfaceCaption cap =
        surfacePlaneCaption(*f, plane, pos + 1, c, fComponent->currentText().toStdString());
    fCaption = cap.caption;
    fGraph->setZLabel("");
    fGraph->setCaption(cap.caption);
    // One factor scales both the limits and the lines, so they stay comparable. With a factor of
    // 0.001 a global maximum of 2500 becomes the limit 2.5.
    const double factor = powerOfTen(cap.exponent);
    const auto s = settings3D();
    // The global extremes are needed even with "global min/max" unticked, because the shadow's
    // level is derived from them.
    const double gmin = f->getGlobalMinValue(c);
    const double gmax = f->getGlobalMaxValue(c);
    const double b = surfaceShadowLevel(gmin, gmax, s && s->showShadowPlotOnTop());
    const bool global = fGlobal->isChecked();
    fGraph->setExternMinMaxValues(global, gmin * factor, gmax * factor);
    fGraph->setExternColorMinMaxValues(global, gmin * factor, gmax * factor, gmin * factor, gmax * factor);
    const TSurfaceLines lines = surfaceLines(*f, plane, pos + 1, c, factor, b, fShadow->isChecked());
    for (const TQV3DGraphLine& l : lines.surface)
        fGraph->addLine(l, 0);
    for (const TQV3DGraphLine& l : lines.shadow)
        fGraph->addLine(l, 1);
}

void TSurfaceViewForm::zeroLevelClicked()
{
    fGraph->setPlaneAtZeroZVisibility(fZeroLevel->isChecked());
    if (IQVField* f = getActualField())
        fGraph->setPlaneAtZeroZDimension(f->getXCount(), f->getZCount());
    draw();
}

// Lays the plot out again before drawing, so the picture is made with the new angles.
void TSurfaceViewForm::setThetaAndPhi(int aTheta, int aPhi)
{
    fGraph->setTheta(aTheta);
    fGraph->setPhi(aPhi);
    layoutPlot();
    draw();
}

// For callers in code: setChecked does not emit clicked, so the plot is told directly.
void TSurfaceViewForm::setDrawSolid(bool aSolid)
{
    fSolid->setChecked(aSolid);
    applyDrawSolid(*fGraph, aSolid);
}

// Lays out the plot when the panel is resized, then hands the event on to the base class so that
// the panel still gets it.
bool TSurfaceViewForm::eventFilter(QObject* aObject, QEvent* aEvent)
{
    if (aObject == fPanel && aEvent->type() == QEvent::Resize)
        layoutPlot();
    return QWidget::eventFilter(aObject, aEvent);
}

// Fits the plot into the panel with a margin of 8 pixels on each side. A panel of 600 by 400 gives
// 584 by 384, or 384 by 384 when a square plot is set; neither side falls below 50.
void TSurfaceViewForm::layoutPlot()
{
    int w = fPanel->width() - 16;
    int h = fPanel->height() - 16;
    if (auto s = settings3D(); s && s->useQuadraticPlot())
        w = h = std::min(w, h);
    fGraph->setPlotPosition(8, 8, std::max(50, w), std::max(50, h));
    if (fFieldWasSet)
        centreAllGroupsInView(*fGraph);
}

void TSurfaceViewForm::saveDisplaySettings(IOrvikIniFile& aIni) const
{
    TGraph3Choice c;
    c.rotateScroll = fRotate->isChecked();
    c.zoom = fZoom->isChecked();
    c.xy = fPlane[0]->isChecked();
    c.xz = fPlane[1]->isChecked();
    c.yz = fPlane[2]->isChecked();
    // An empty box has index -1, which is stored as 0.
    c.valueIndex = std::max(0, fComponent->currentIndex());
    c.depthIndex = std::max(0, fPosition->currentIndex());
    saveGraph3Section(aIni, c);
    fColors->saveInputs(aIni, "graph3d");
}

// Restores a stored choice in a fixed order: first the plane, then fillConfig, then component and
// position. fillConfig resets the last two, so setting them earlier would lose them. Without the
// section everything stays as it is.
void TSurfaceViewForm::loadDisplaySettings(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("graph3d");
    if (!aIni.sectionExists())
        return;
    IQVField* f = getActualField();
    const int components = f ? static_cast<int>(f->getComponentNames().size()) : 0;
    const TGraph3Choice c = loadGraph3Section(aIni, f, components);
    fRotate->setChecked(c.rotateScroll);
    // Rotating wins if both were stored as ticked. The mouse mode is then read back from the
    // button, so plot and button agree.
    fZoom->setChecked(c.zoom && !c.rotateScroll);
    fGraph->setMouseMode(fZoom->isChecked() ? TQVMouseMode::QVMM_ZOOM : TQVMouseMode::QVMM_ROTATE);
    const int plane = static_cast<int>(c.plane());
    // A plane the current field lacks is passed over. Without a field the buttons may all be
    // disabled, so the stored plane is taken as it is.
    if (fPlane[plane]->isEnabled() || !f)
        fPlane[plane]->setChecked(true);
    fillConfig();
    fColors->loadInputs(aIni, "graph3d");
    // An index beyond the list is ignored and fillConfig's default stays: a stored 12 has no
    // effect with 10 components.
    if (c.valueIndex < fComponent->count())
        fComponent->setCurrentIndex(c.valueIndex);
    if (c.depthIndex < fPosition->count())
        fPosition->setCurrentIndex(c.depthIndex);
    fGraph->setColor(fColors->getColorConst());
    // fillConfig has already drawn with the defaults; this draws the restored component, position
    // and colours.
    draw();
}

bool TSurfaceViewForm::exportPicture(const std::string& aFileName)
{
    const QImage picture = fGraph->getPlotAsBitmap(true);
    return saveBitmapToImageFile(nullptr, aFileName, picture, 96, nullptr);
}

void TSurfaceViewForm::saveClicked()
{
    // Not modal: the dialog answers through its signal.
    auto* dialog = createSaveFileDialog(
        this, "save as", QString::fromStdString(fInitialDir),
        "JPEG (.jpg) (*.jpg);;Windows Bitmap (.bmp) (*.bmp);;Portable Network Graphic (.png) (*.png)");
    // Runs only when a file is chosen, so cancelling changes nothing. The folder of the chosen
    // file becomes the start of the next dialog: "/a/b/plot.png" leaves "/a/b".
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& aFile) {
        const std::string file = aFile.toStdString();
        fInitialDir = std::filesystem::path(file).parent_path().string();
        exportPicture(file);
    });
    dialog->open();
}

} // namespace lamivex
