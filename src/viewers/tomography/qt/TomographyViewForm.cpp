/*
 * Builds the tomography window and carries numbers between its controls, the loaded field and the
 * volume view. A project is read into a fresh field; one component of one frame is then scaled,
 * cut and handed to the volume as a float buffer, with a note below it. The boxes are shared
 * state: button handlers, settings entries and demos write them, and the next render or refill
 * reads them. The volume holds the render parameters, camera and rotation. A refill sends the x, y
 * and z boxes back to the volume, so they must match it beforehand.
 */
#include "viewers/tomography/qt/TomographyViewForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "viewers/tomography/VolumeData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace lamivex {
namespace {

// The value comes last, so that it is clamped to the range and rounded to the decimals already
// set.
QDoubleSpinBox* makeBox(const char* aName, const NumberRange& aRange, QWidget* aParent)
{
    auto* b = new QDoubleSpinBox(aParent);
    b->setObjectName(aName);
    b->setRange(aRange.min, aRange.max);
    b->setDecimals(aRange.decimals);
    b->setSingleStep(aRange.step);
    b->setValue(aRange.defaultValue);
    // A typed number is reported once the entry is finished, not after each digit.
    b->setKeyboardTracking(false);
    return b;
}

QPushButton* makeButton(const char* aName, const QString& aText, QWidget* aParent)
{
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    return b;
}

// Plain text format keeps a "<" in a message from being read as markup, which a label's automatic
// format could do.
QLabel* plainLabel(const QString& aText, QWidget* aParent)
{
    auto* l = new QLabel(aText, aParent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

const char* const kSettingsFilter = "dadovuru settings (*.vuzovor)";
const char* const kJpegFilter = "jpeg image (*.jpg)";

// The web page the logo opens; only http(s) addresses are ever handed on.
const char* const kRendererWebPage = "https://www.opengl.org/";

void openRendererWebPage()
{
    const QUrl url(kRendererWebPage);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http"))
        QDesktopServices::openUrl(url);
}

// The message table's text with what came with it (a file name, mostly);
// nothing from outside is ever read as rich text. The box does not block.
void showVarnelMessage(QWidget* aParent, int aNumber, const QString& aText)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Varnel",
                                QString::fromStdString(varnelMessageText(aNumber, aText.toStdString())),
                                QMessageBox::Ok, aParent);
    box->setObjectName("varnelMessageBox");
    box->setTextFormat(Qt::PlainText);
    // open() returns at once and the box outlives this call, so it has to delete itself when it is
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Completes a chosen file name: "run" becomes "run.jpg", while "run.png" and "run.v2" stay, since
// they already have a suffix. An empty name stays empty, which is how callers recognise a
// cancelled dialog.
QString withExtension(QString aName, const QString& aExtension)
{
    if (!aName.isEmpty() && QFileInfo(aName).suffix().isEmpty())
        aName += aExtension;
    return aName;
}

} // namespace

// Starts with an empty field, so methods can use fStressField before a project is loaded.
// buildForm must run before the rest of the body, which fills and reads the widgets and the volume
// it creates.
TomographyViewForm::TomographyViewForm(QWidget* aParent)
    : QMainWindow(aParent), fStressField(std::make_unique<TQVFieldWithFileAcces>())
{
    // The code below reaches file dialogs and the error box only through these three functions, so
    // replacing one changes all of its uses here.
    fOpenChooser = [this](const QString& t, const QString& d, const QString& f) {
        return QFileDialog::getOpenFileName(this, t, d, f);
    };
    fSaveChooser = [this](const QString& t, const QString& d, const QString& f) {
        return askSaveFileName(this, t, d, f);
    };
    fErrorReporter = [this](int n, const QString& text) { showVarnelMessage(this, n, text); };
    buildForm();

    // Creation: textures, Rainbow chosen, no gamut mode until a project is
    // shown, lighting on, settings entries.
    {
        // The first addItem on an empty combo box selects entry 0 and would send that texture to
        // the volume. Signals stay blocked until Rainbow is chosen, and the call after the block
        // sends it once.
        const QSignalBlocker block(colorComboBox);
        for (int i = 0; i < fTextures.count(); ++i)
            colorComboBox->addItem(QString::fromStdString(fTextures.name(i)));
        colorComboBox->setCurrentIndex(GamutTextureList::kRainbowIndex);
    }
    colorComboBoxChange();
    VolumeRenderParams p = fVolume->params();
    p.gamutMode = GamutMode::None;
    p.lighting = true;
    fVolume->setParams(p);
    Button8->hide();
    // Made after buildForm, because settingBox and settingValue work on the widgets and the volume
    // created there.
    fSettings = createSettingEntries(*this);

    // A starting value: playClick replaces it with the interval derived from the frame time box.
    // Neither timer runs yet.
    fFrameTimer.setInterval(100);
    connect(&fFrameTimer, &QTimer::timeout, this, &TomographyViewForm::frameTimerTick);
    connect(&fDemoTimer, &QTimer::timeout, this, &TomographyViewForm::demoTick);
    resize(1116, 720);
}

TomographyViewForm::~TomographyViewForm() = default;

// Creates the widgets from top to bottom and connects them at the end, so that filling boxes and
// lists during construction calls no handler. On return fVolume is set whether or not OpenGL is
// available, which is why the other methods use it without a test.
void TomographyViewForm::buildForm()
{
    using namespace tomography_ranges;
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);

    headLineLabel =
        plainLabel("This view makes less interesting regions transparent so we can focus on the more "
                   "interesting regions inside the material.",
                   central);
    headLineLabel->setObjectName("headLineLabel");
    QFont hf = headLineLabel->font();
    hf.setPointSize(22);
    headLineLabel->setFont(hf);
    headLineLabel->setAlignment(Qt::AlignCenter);
    headLineLabel->setWordWrap(true);
    headLineLabel->setMinimumHeight(105);
    outer->addWidget(headLineLabel);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    if (VolumeView::openGlAvailable()) {
        // Here the parent widget owns the volume view.
        fVolume = new VolumeView(central);
        left->addWidget(fVolume, 1);
    } else {
        // The view keeps its state in a volume view that is never shown.
        fVolume = new VolumeView;
        // This volume view has no parent, so fHiddenVolume owns it; fVolume merely points to it.
        fHiddenVolume.reset(fVolume);
        auto* none = plainLabel("OpenGL 3.3 is not available here: the volume cannot be shown.", central);
        none->setObjectName("noOpenGlLabel");
        none->setAlignment(Qt::AlignCenter);
        left->addWidget(none, 1);
    }
    fVolume->setObjectName("volume");
    fNoteLabel = plainLabel("", central);
    fNoteLabel->setObjectName("volumeNote");
    fNoteLabel->hide();
    left->addWidget(fNoteLabel);
    body->addLayout(left, 1);

    auto* scroll = new QScrollArea(central);
    scroll->setObjectName("VertScrollBox1");
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(180);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    auto* col = new QVBoxLayout(column);
    scroll->setWidget(column);
    body->addWidget(scroll);

    // The logo: a drawn cube that opens the renderer's web page.
    auto* image = new QToolButton(column);
    image->setObjectName("Image1");
    image->setCursor(Qt::PointingHandCursor);
    image->setAutoRaise(true);
    QPixmap cube(48, 48);
    cube.fill(Qt::transparent);
    {
        // The painter lives in its own block, because it must be finished with the pixmap before
        // the icon is made from it. The three polygons are the front, the top and the right side,
        // and they meet at (30, 16).
        QPainter p(&cube);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 60, 120), 2));
        p.setBrush(QColor(90, 140, 220));
        p.drawPolygon(QPolygonF({QPointF(8, 16), QPointF(30, 16), QPointF(30, 40), QPointF(8, 40)}));
        p.setBrush(QColor(140, 180, 240));
        p.drawPolygon(QPolygonF({QPointF(8, 16), QPointF(18, 6), QPointF(40, 6), QPointF(30, 16)}));
        p.setBrush(QColor(60, 100, 180));
        p.drawPolygon(QPolygonF({QPointF(30, 16), QPointF(40, 6), QPointF(40, 30), QPointF(30, 40)}));
    }
    image->setIcon(QIcon(cube));
    image->setIconSize(cube.size());
    col->addWidget(image, 0, Qt::AlignHCenter);
    connect(image, &QToolButton::clicked, this, [] { openRendererWebPage(); });
    auto* logo = plainLabel("powered by OpenGL", column);
    logo->setObjectName("Label22");
    logo->setAlignment(Qt::AlignCenter);
    col->addWidget(logo);

    // options
    auto* options = new QGroupBox("options", column);
    options->setObjectName("GroupBox1");
    auto* of = new QFormLayout(options);
    colorComboBox = new QComboBox(options);
    colorComboBox->setObjectName("colorComboBox");
    of->addRow(plainLabel("colour:", options), colorComboBox);
    auto* modes = new QHBoxLayout;
    auto* mode1 = makeButton("Button3", "mode 1", options);
    auto* mode2 = makeButton("Button4", "mode 2", options);
    modes->addWidget(mode1);
    modes->addWidget(mode2);
    of->addRow(plainLabel("grouping method:", options), modes);
    colIntensNumberBox = makeBox("colIntensNumberBox", kIntensity01, options);
    alphaColIntensNumberBox = makeBox("alphaColIntensNumberBox", kIntensity01, options);
    shadowIntensNumberBox = makeBox("shadowIntensNumberBox", kIntensity010, options);
    brightNumberBox = makeBox("brightNumberBox", kIntensity010, options);
    detailsNumberBox = makeBox("detailsNumberBox", kIntensity010, options);
    isoSurfaceNumberBox = makeBox("isoSurfaceNumberBox", kIntensity01, options);
    rayStopNumberBox = makeBox("rayStopNumberBox", kIntensity01, options);
    of->addRow(plainLabel("colour intensity:", options), colIntensNumberBox);
    of->addRow(plainLabel("alpha colour intens.:", options), alphaColIntensNumberBox);
    of->addRow(plainLabel("shading  intensity:", options), shadowIntensNumberBox);
    of->addRow(plainLabel("brightness:", options), brightNumberBox);
    of->addRow(plainLabel("details:", options), detailsNumberBox);
    of->addRow(plainLabel("ISO surface limit:", options), isoSurfaceNumberBox);
    of->addRow(plainLabel("ray stop:", options), rayStopNumberBox);
    auto* render = makeButton("Button7", "render", options);
    of->addRow(render);
    Button8 = makeButton("Button8", "start move", options);
    NumberBox7 = makeBox("NumberBox7", kWobble, options);
    ComboBox1 = new QComboBox(options);
    ComboBox1->setObjectName("ComboBox1");
    for (const std::string& n : wobbleNames())
        ComboBox1->addItem(QString::fromStdString(n));
    of->addRow(Button8);
    of->addRow(NumberBox7, ComboBox1);
    col->addWidget(options);

    // camera and rotation
    auto* camera = new QGroupBox("camera and rotation", column);
    camera->setObjectName("GroupBox2");
    auto* cf = new QFormLayout(camera);
    NumberBox4 = makeBox("NumberBox4", kStdDistance, camera);
    cf->addRow(plainLabel("std. distance:", camera), NumberBox4);
    viewComboBox = new QComboBox(camera);
    viewComboBox->setObjectName("viewComboBox");
    for (const std::string& n : cameraPresetNames())
        viewComboBox->addItem(QString::fromStdString(n));
    // Selects an entry without moving the camera. The camera follows when resetView runs
    // viewComboBoxChange, by which time setLoadedPath has chosen the preset that suits the field.
    viewComboBox->setCurrentIndex(2);
    cf->addRow(viewComboBox);
    auto* set = makeButton("Button1", "set", camera);
    cf->addRow(set);
    NumberBox1 = makeBox("NumberBox1", kPosition, camera);
    NumberBox2 = makeBox("NumberBox2", kPosition, camera);
    NumberBox3 = makeBox("NumberBox3", kPosition, camera);
    cf->addRow(plainLabel("x:", camera), NumberBox1);
    cf->addRow(plainLabel("y:", camera), NumberBox2);
    cf->addRow(plainLabel("z:", camera), NumberBox3);
    cameraRadioButton = new QRadioButton("camera", camera);
    cameraRadioButton->setObjectName("cameraRadioButton");
    rotationRadioButton = new QRadioButton("rotation", camera);
    rotationRadioButton->setObjectName("rotationRadioButton");
    // The group is exclusive: once one button is checked, exactly one of the two is. The x, y and
    // z boxes rely on this, since they stand for either a position or angles.
    auto* radios = new QButtonGroup(camera);
    radios->addButton(cameraRadioButton);
    radios->addButton(rotationRadioButton);
    cameraRadioButton->setChecked(true);
    auto* rl = new QHBoxLayout;
    rl->addWidget(cameraRadioButton);
    rl->addWidget(rotationRadioButton);
    cf->addRow(rl);
    auto* shot = makeButton("Button10", "screenshot", camera);
    shot->hide();
    cf->addRow(shot);
    col->addWidget(camera);

    // calculated data
    auto* data = new QGroupBox("calculated data", column);
    data->setObjectName("GroupBox3");
    auto* df = new QFormLayout(data);
    fieldCompComboBox = new QComboBox(data);
    fieldCompComboBox->setObjectName("fieldCompComboBox");
    df->addRow(fieldCompComboBox);
    CheckBox1 = new QCheckBox("highlight low values", data);
    CheckBox1->setObjectName("CheckBox1");
    df->addRow(CheckBox1);
    df->addRow(plainLabel("make data transparent", data));
    // NumberBox6 is the lower end of the cut and NumberBox5 the upper one, against the order of
    // their numbers.
    NumberBox6 = makeBox("NumberBox6", kPercent, data);
    NumberBox5 = makeBox("NumberBox5", kPercent, data);
    auto* cut = new QHBoxLayout;
    cut->addWidget(plainLabel("from", data));
    cut->addWidget(NumberBox6);
    cut->addWidget(plainLabel("to", data));
    cut->addWidget(NumberBox5);
    cut->addWidget(plainLabel("%", data));
    df->addRow(cut);
    NumberBox12 = makeBox("NumberBox12", kLimitPercent, data);
    auto* limit = new QHBoxLayout;
    limit->addWidget(plainLabel("set limit to:", data));
    limit->addWidget(NumberBox12);
    limit->addWidget(plainLabel("%", data));
    df->addRow(limit);
    auto* apply = makeButton("Button9", "apply", data);
    df->addRow(apply);
    auto* demo1 = makeButton("Button2", "Button2", data);
    auto* demo2 = makeButton("Button5", "Button2", data);
    demo1->hide();
    demo2->hide();
    df->addRow(demo1, demo2);
    col->addWidget(data);

    // clipping (hidden)
    auto* clip = new QGroupBox("clipping", column);
    clip->setObjectName("GroupBox4");
    auto* kf = new QFormLayout(clip);
    NumberBox8 = makeBox("NumberBox8", kPosition, clip);
    NumberBox9 = makeBox("NumberBox9", kPosition, clip);
    NumberBox10 = makeBox("NumberBox10", kPosition, clip);
    NumberBox11 = makeBox("NumberBox11", kClipDistance, clip);
    kf->addRow(plainLabel("x:", clip), NumberBox8);
    kf->addRow(plainLabel("y:", clip), NumberBox9);
    kf->addRow(plainLabel("z:", clip), NumberBox10);
    kf->addRow(plainLabel("distance:", clip), NumberBox11);
    auto* clipSet = makeButton("clipSetButton", "set", clip);
    kf->addRow(clipSet);
    clip->hide();
    col->addWidget(clip);

    // animation (hidden)
    auto* anim = new QGroupBox("animation", column);
    anim->setObjectName("GroupBox5");
    auto* af = new QFormLayout(anim);
    frameNumberBox = makeBox("frameNumberBox", kFrame, anim);
    NumberBox13 = makeBox("NumberBox13", kFrameTime, anim);
    af->addRow(plainLabel("frame:", anim), frameNumberBox);
    auto* showFrame = makeButton("showFrameButton", "show", anim);
    auto* nextFrame = makeButton("nextFrameButton", "next", anim);
    auto* nextText = makeButton("nextTextButton", "n. text", anim);
    auto* play = makeButton("Button6", "play", anim);
    af->addRow(showFrame, nextFrame);
    af->addRow(nextText, play);
    af->addRow(plainLabel("frame time:", anim), NumberBox13);
    // Hidden but still in use: getFrameIndex reads frameNumberBox at each refill, so this box
    // decides which frame is shown.
    anim->hide();
    col->addWidget(anim);
    col->addStretch(1);

    setCentralWidget(central);

    auto* loadSet = menuBar()->addAction("load settings");
    loadSet->setObjectName("loadSetMenuItem");
    auto* saveSet = menuBar()->addAction("save settings");
    saveSet->setObjectName("saveSetMenuItem");
    auto* shotItem = menuBar()->addAction("screenshot");
    shotItem->setObjectName("screenshotMenuItem");
    shotItem->setVisible(false);

    // currentIndexChanged also fires when code changes the index, hence the signal blockers around
    // such changes. The two combo boxes connected to activated, and the radio buttons connected to
    // clicked, react to the user alone; code that sets them must call the handler itself.
    connect(colorComboBox, &QComboBox::currentIndexChanged, this, [this] { colorComboBoxChange(); });
    connect(mode1, &QPushButton::clicked, this, [this] { setGamutBySum(); });
    connect(mode2, &QPushButton::clicked, this, [this] { setGamutByValue(); });
    connect(render, &QPushButton::clicked, this, [this] { renderClick(); });
    connect(Button8, &QPushButton::clicked, this, [this] { moveClick(); });
    connect(viewComboBox, &QComboBox::activated, this, [this] { viewComboBoxChange(); });
    connect(set, &QPushButton::clicked, this, [this] { applyCameraOrRotation(); });
    connect(cameraRadioButton, &QRadioButton::clicked, this, [this] { cameraRadioButtonChange(); });
    connect(rotationRadioButton, &QRadioButton::clicked, this, [this] { cameraRadioButtonChange(); });
    connect(shot, &QPushButton::clicked, this, [this] { askAndSaveScreenshot(); });
    connect(fieldCompComboBox, &QComboBox::activated, this, [this] { fieldCompComboBoxChange(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { fieldCompComboBoxChange(); });
    connect(apply, &QPushButton::clicked, this, [this] { applyClick(); });
    connect(demo1, &QPushButton::clicked, this, [this] { startCutDemo(); });
    connect(demo2, &QPushButton::clicked, this, [this] { startFadeDemo(); });
    connect(clipSet, &QPushButton::clicked, this, [this] { clipSetButtonClick(); });
    connect(showFrame, &QPushButton::clicked, this, [this] { showFrameButtonClick(); });
    connect(nextFrame, &QPushButton::clicked, this, [this] { nextFrameButtonClick(); });
    connect(nextText, &QPushButton::clicked, this, [this] { nextTextButtonClick(); });
    connect(play, &QPushButton::clicked, this, [this] { playClick(); });
    connect(loadSet, &QAction::triggered, this, [this] { askAndLoadSettings(); });
    connect(saveSet, &QAction::triggered, this, [this] { saveSettings(); });
    connect(shotItem, &QAction::triggered, this, [this] { askAndSaveScreenshot(); });
}

QString TomographyViewForm::headline() const
{
    return headLineLabel->text();
}

QString TomographyViewForm::volumeNote() const
{
    return fNoteLabel->text();
}

// Lower bounds keep the timer usable: (-5, 0) becomes a first pause of 0 ms and a step of 1 ms. A
// running demo takes up a new step time at its next tick.
void TomographyViewForm::setDemoTiming(int aFirstPauseMs, int aStepMs)
{
    fDemoFirstPauseMs = std::max(0, aFirstPauseMs);
    fDemoStepMs = std::max(1, aStepMs);
}

// Paths travel as std::string in the file system's encoding. encodeName makes them, and decodeName
// turns the folder back into text for the dialogs.
bool TomographyViewForm::loadProject(const QString& aFileName)
{
    return loadProjectPath(QFile::encodeName(aFileName).toStdString());
}

// Reads into a separate field and replaces the current one only when both steps succeed. On
// failure the old project stays on screen, the problem has gone through the report callback where
// the reader gave one, and the result is false.
bool TomographyViewForm::loadProjectPath(const std::string& aPath)
{
    auto report = [this](int n, const std::string& text) { reportError(n, text); };
    // The store is sized only for a value file that fits the description.
    auto loaded = std::make_unique<TQVFieldWithFileAcces>();
    if (!loaded->initFieldWithValueFile(aPath, kFieldDescriptionSection, kFieldAnimationSection, report) ||
        !loaded->loadFieldFromFile(aPath, true, report))
        return false;
    // Told, and the finite values still show.
    if (const std::string text = nonFiniteValuesText(*loaded); !text.empty())
        reportError(kMsgNonFiniteValues, aPath + ": " + text);
    // The old field is destroyed here. That leaves no dangling access, because TFieldDataAccess,
    // which keeps a reference to the field, exists only inside showFieldComponent. The swap must
    // come before setLoadedPath, which reads step count, sizes and component names from
    // fStressField.
    fStressField = std::move(loaded);
    setLoadedPath(aPath);
    return true;
}

// Without a reporter the message is dropped.
void TomographyViewForm::reportError(int aNumber, const std::string& aText)
{
    if (fErrorReporter)
        fErrorReporter(aNumber, QString::fromStdString(aText));
}

// Sets the view up for the field already held in fStressField. The name serves to find the folder
// and the settings file; the field's values are not read again.
void TomographyViewForm::setLoadedData(const QString& aFileName)
{
    setLoadedPath(QFile::encodeName(aFileName).toStdString());
}

// Brings the whole view in line with a new field: last step, preset, reset with a first fill, and
// then the project's own settings on top if there are any. Settings come last because resetView
// would overwrite their camera, rotation and render values.
void TomographyViewForm::setLoadedPath(const std::string& aPath)
{
    // Made absolute first, so that a bare file name gives the current folder instead of an empty
    // one. The file dialogs start in this folder.
    fProjectFolder = QFile::decodeName(QByteArray::fromStdString(
        std::filesystem::absolute(std::filesystem::path(aPath)).parent_path().string()));
    fPlayer.setLastStep(fStressField->getCalculatedAniLength());
    const int preset = defaultCameraPreset(*fStressField);
    {
        const QSignalBlocker block(viewComboBox);
        // Must precede resetView, which ends by moving the camera to the preset selected here.
        viewComboBox->setCurrentIndex(preset);
    }
    resetView();
    fVolume->setGamutMode(GamutMode::BySum);
    // A single point is reported, but loading goes on and the field stays shown.
    if (fStressField->getXCount() == 1 && fStressField->getYCount() == 1 && fStressField->getZCount() == 1)
        reportError(kMsgSinglePointField, aPath);
    const std::string settings = settingsFileOfProject(aPath);
    std::error_code ec;
    // With the error code overload a failed lookup counts as "no settings" and does not throw.
    if (std::filesystem::exists(settings, ec)) {
        loadSettingsFromPath(settings);
        // The order matters. Loading wrote camera and rotation straight into the volume, so the x,
        // y and z boxes still show the old numbers. applyClick refills the volume and sends those
        // boxes back, which would undo the loaded camera if they were not refreshed first.
        cameraRadioButtonChange();
        renderClick();
        applyClick();
    } else {
        colorComboBoxChange();
    }
}

void TomographyViewForm::resetView()
{
    // The boxes take over the volume's values, so numbers typed but never rendered are lost here.
    readVolumeParameters();
    fVolume->resetRotation();
    // Back to camera mode first, so that the refill below cannot turn the
    // volume by the boxes again.
    cameraRadioButton->setChecked(true);
    // setChecked does not emit clicked, so the boxes are switched to the camera position by hand.
    // The refill then sends the volume its own camera position back.
    cameraRadioButtonChange();
    prepareVolume();
    fVolume->update();
    viewComboBoxChange();
}

void TomographyViewForm::prepareVolume()
{
    fCutLowValues = false;
    {
        const QSignalBlocker block(fieldCompComboBox);
        fieldCompComboBox->clear();
        for (const std::string& n : fStressField->getComponentShortNames())
            fieldCompComboBox->addItem(QString::fromStdString(n));
        // Prefers index 9, the tenth component, and otherwise takes the last one: 4 components
        // give index 3. With no component the index is -1, and showFieldComponent then draws
        // nothing.
        fieldCompComboBox->setCurrentIndex(std::min(9, fieldCompComboBox->count() - 1));
    }
    updateFieldData();
}

// List indexes start at 0 and component numbers at 1. No selection (-1) becomes component 0, which
// showFieldComponent refuses.
void TomographyViewForm::updateFieldData()
{
    showFieldComponent(fieldCompComboBox->currentIndex() + 1, CheckBox1->isChecked());
}

// Rounds to the nearest whole number, so 2.9999999 counts as frame 3. A number beyond the field's
// last step is clamped later by TFieldDataAccess.
int TomographyViewForm::getFrameIndex() const
{
    return static_cast<int>(std::nearbyint(frameNumberBox->value()));
}

// Every refill of the volume passes through here: scale, cut, reduce to the geometry, hand over,
// then note and camera. It reads the frame and cut boxes itself, so callers set those first. A
// component below 1 leaves the volume as it is.
void TomographyViewForm::showFieldComponent(int aComponent, bool aReverse)
{
    if (aComponent < 1)
        return;
    const TFieldDataAccess access(*fStressField, aComponent, getFrameIndex(), false, aReverse);
    // The cut sees the scaled and perhaps reversed value. For a component from 20 to 120, a raw 30
    // scales to 0.1 and reverses to 0.9, so a cut between 0 and 0.8 keeps it; a raw 110 reverses
    // to 0.1 and becomes 0.
    const TransparencyCut cut = TransparencyCut::fromPercent(NumberBox6->value(), NumberBox5->value());
    fCutLowValues = cut.active();
    const VolumeGeometry g = volumeGeometry(*fStressField, fVolume->max3DTextureSize());
    std::vector<float> buffer;
    const std::int64_t skipped = fillVolume(access, g, cut, buffer);
    // The sizes must come from the same geometry that filled the buffer. The buffer is given away
    // and must not be used afterwards.
    fVolume->setVolumeData(std::move(buffer), g.nx, g.ny, g.nz, g.boxX, g.boxY, g.boxZ);
    const QString note = QString::fromStdString(volumeNoteText(*fStressField, g, skipped));
    fNoteLabel->setText(note);
    fNoteLabel->setVisible(!note.isEmpty());
    // Sends the x, y and z boxes to the volume again, including numbers typed without pressing
    // "set". Code that moves the camera or the rotation directly must therefore refresh the boxes
    // before the next refill.
    applyCameraOrRotation();
}

// Fetches the texture from the list anew, so it also serves to pass on a rebuilt scale. With
// nothing selected the volume keeps its texture.
void TomographyViewForm::colorComboBoxChange()
{
    const int i = colorComboBox->currentIndex();
    if (i < 0 || i >= fTextures.count())
        return;
    fVolume->setGamutTexture(fTextures.texture(i));
}

void TomographyViewForm::setGamutBySum()
{
    fVolume->setGamutMode(GamutMode::BySum);
}

void TomographyViewForm::setGamutByValue()
{
    fVolume->setGamutMode(GamutMode::ByValue);
}

// Starts from the volume's current parameters, so that those without a box here, such as gamut
// mode and lighting, keep their values.
void TomographyViewForm::renderClick()
{
    VolumeRenderParams p = fVolume->params();
    p.gamutIntensity = colIntensNumberBox->value();
    p.gamutAlphaIntensity = alphaColIntensNumberBox->value();
    p.shadingIntensity = shadowIntensNumberBox->value();
    p.brightness = brightNumberBox->value();
    p.details = detailsNumberBox->value();
    p.isoSurfaceLimit = isoSurfaceNumberBox->value();
    p.rayStop = rayStopNumberBox->value();
    fVolume->setParams(p);
}

// The reverse of renderClick. The boxes clamp and round what they are given, so a later
// renderClick may send back slightly different numbers.
void TomographyViewForm::readVolumeParameters()
{
    const VolumeRenderParams& p = fVolume->params();
    colIntensNumberBox->setValue(p.gamutIntensity);
    alphaColIntensNumberBox->setValue(p.gamutAlphaIntensity);
    shadowIntensNumberBox->setValue(p.shadingIntensity);
    brightNumberBox->setValue(p.brightness);
    detailsNumberBox->setValue(p.details);
    isoSurfaceNumberBox->setValue(p.isoSurfaceLimit);
    rayStopNumberBox->setValue(p.rayStop);
}

// Sets volume and boxes together; with the volume alone, the next refill would put the old
// position back. The distance comes from NumberBox4 at this moment, so changing that box moves
// nothing until a preset is applied.
void TomographyViewForm::setCameraView(int aIndex)
{
    const Vec3 pos = cameraPresetPosition(aIndex, NumberBox4->value());
    fVolume->setCameraPosition(pos);
    NumberBox1->setValue(pos.x);
    NumberBox2->setValue(pos.y);
    NumberBox3->setValue(pos.z);
}

// The same three boxes give a position or angles, depending on the radio button. The quantity not
// selected stays untouched in the volume.
void TomographyViewForm::applyCameraOrRotation()
{
    const Vec3 p{NumberBox1->value(), NumberBox2->value(), NumberBox3->value()};
    if (cameraRadioButton->isChecked())
        fVolume->setCameraPosition(p);
    if (rotationRadioButton->isChecked())
        fVolume->setRotationAngles(p);
}

// Copies from the volume to the boxes, opposite to applyCameraOrRotation. After a switch from
// camera at (0, 0, -40) to rotation the boxes show the current angles; otherwise the next refill
// would turn the volume by -40.
void TomographyViewForm::cameraRadioButtonChange()
{
    const Vec3 p = cameraRadioButton->isChecked() ? fVolume->cameraPosition() : fVolume->rotationAngles();
    NumberBox1->setValue(p.x);
    NumberBox2->setValue(p.y);
    NumberBox3->setValue(p.z);
    viewComboBox->setEnabled(cameraRadioButton->isChecked());
}

void TomographyViewForm::viewComboBoxChange()
{
    // Presets apply to the camera, so camera mode comes first; in rotation mode the position
    // written to the boxes would be taken for angles.
    cameraRadioButton->setChecked(true);
    cameraRadioButtonChange();
    setCameraView(viewComboBox->currentIndex());
}

void TomographyViewForm::clipSetButtonClick()
{
    fVolume->setClipPlane(float(NumberBox8->value()), float(NumberBox9->value()), float(NumberBox10->value()),
                          float(NumberBox11->value()));
}

void TomographyViewForm::fieldCompComboBoxChange()
{
    updateFieldData();
}

void TomographyViewForm::recreateBlackMaxColorScale()
{
    // The box holds percent and the list takes a fraction: 95 becomes 0.95. The volume keeps its
    // old texture until colorComboBoxChange sends the new one.
    fTextures.recreateBlackMax(NumberBox12->value() / 100.0);
}

void TomographyViewForm::applyClick()
{
    // The scale is rebuilt before the texture is fetched, or the volume would get the previous
    // one.
    recreateBlackMaxColorScale();
    colorComboBoxChange();
    updateFieldData();
}

void TomographyViewForm::showFrameButtonClick()
{
    updateFieldData();
}

void TomographyViewForm::nextFrameButtonClick()
{
    frameNumberBox->setValue(frameNumberBox->value() + 1);
    showFrameButtonClick();
    // At frame 5 the colours go back to Rainbow. The handler is called directly because the signal
    // would stay silent if Rainbow were already selected, and a texture set by the fade demo would
    // then remain.
    if (getFrameIndex() == 5) {
        const QSignalBlocker block(colorComboBox);
        colorComboBox->setCurrentIndex(GamutTextureList::kRainbowIndex);
        colorComboBoxChange();
    }
    nextTextButtonClick();
}

void TomographyViewForm::nextTextButtonClick()
{
    headLineLabel->setText(QString::fromStdString(fVideoTexts.next()));
}

void TomographyViewForm::playClick()
{
    frameNumberBox->setValue(0);
    fFrameTimer.setInterval(frameTimerInterval(NumberBox13->value()));
    fPlayPending = true;
    // Playback starts after a short delay, during which fPlayPending is set. Passing this as
    // context cancels the call if the form is destroyed first.
    QTimer::singleShot(200, this, [this] {
        fPlayPending = false;
        fFrameTimer.start();
    });
}

// Draws first and advances afterwards, so between ticks the box holds the frame due next. If
// nextAfter yields 1, 2 and then a negative number, the ticks draw 0, 1 and 2, and the third one
// stops the timer with frame 2 still shown.
void TomographyViewForm::frameTimerTick()
{
    showFrameButtonClick();
    const int next = fPlayer.nextAfter(getFrameIndex());
    if (next < 0)
        fFrameTimer.stop();
    else
        frameNumberBox->setValue(next);
}

// fMoveActive still holds the state before the click while the text is chosen, and is flipped
// before time measuring is switched. The movement's kind and amount are read at the start, so
// changes to them take effect after a stop and a new start.
void TomographyViewForm::moveClick()
{
    std::string text;
    if (fMoveActive) {
        text = identityVertexFunction();
        Button8->setText("start move");
    } else {
        text = wobbleVertexFunction(ComboBox1->currentIndex(), NumberBox7->value());
        Button8->setText("stop move");
    }
    fVolume->setVertexUserFunction(text);
    fMoveActive = !fMoveActive;
    fVolume->setMeasureTime(fMoveActive);
}

void TomographyViewForm::askAndSaveScreenshot()
{
    // A cancelled dialog gives an empty name and ends here without a message; a failed save is
    // reported with the file name.
    const QString name = withExtension(fSaveChooser("screenshot", fProjectFolder, kJpegFilter), ".jpg");
    if (!name.isEmpty() && !saveScreenshot(name))
        reportError(113, QFile::encodeName(name).toStdString());
}

bool TomographyViewForm::saveScreenshot(const QString& aFileName)
{
    return fVolume->saveScreenshot(aFileName);
}

void TomographyViewForm::loadSettingsFromFile(const QString& aFileName)
{
    loadSettingsFromPath(QFile::encodeName(aFileName).toStdString());
}

// Two kinds of failure are reported apart: a false result with the path, and an exception with its
// own text. Neither leaves this method as an exception, so loading a project continues.
void TomographyViewForm::loadSettingsFromPath(const std::string& aPath)
{
    try {
        // The namespace must be written out, because the member function of the same name hides
        // the free function.
        if (!lamivex::loadSettingsFromFile(fSettings, aPath))
            reportError(kMsgNoVarnelSettings, aPath);
    } catch (const std::exception& e) {
        reportError(113, e.what());
    }
}

void TomographyViewForm::askAndLoadSettings()
{
    const QString name = fOpenChooser("load settings", fProjectFolder, kSettingsFilter);
    if (name.isEmpty())
        return;
    loadSettingsFromFile(name);
    // Shows the loaded camera or angles in the x, y and z boxes. Loaded render and data values
    // stand in their boxes until "render" and "apply" are pressed.
    cameraRadioButtonChange();
}

void TomographyViewForm::saveSettings()
{
    const QString name =
        withExtension(fSaveChooser("save settings", fProjectFolder, kSettingsFilter), ".vuzovor");
    if (name.isEmpty())
        return;
    try {
        saveSettingsToFile(fSettings, QFile::encodeName(name).toStdString());
    } catch (const std::exception& e) {
        reportError(113, e.what());
    }
}

// Maps a setting to its box. Null marks the rotation and camera settings, which settingValue and
// setSettingValue then take from or write to the volume.
QDoubleSpinBox* TomographyViewForm::settingBox(VarnelSetting aSetting) const
{
    switch (aSetting) {
    case VarnelSetting::ColIntens:
        return colIntensNumberBox;
    case VarnelSetting::AlphaColIntens:
        return alphaColIntensNumberBox;
    case VarnelSetting::ShadowIntens:
        return shadowIntensNumberBox;
    case VarnelSetting::Brightness:
        return brightNumberBox;
    case VarnelSetting::Details:
        return detailsNumberBox;
    case VarnelSetting::IsoLimit:
        return isoSurfaceNumberBox;
    case VarnelSetting::RayStop:
        return rayStopNumberBox;
    case VarnelSetting::StdDist:
        return NumberBox4;
    case VarnelSetting::DataLimit:
        return NumberBox12;
    case VarnelSetting::DataFrom:
        return NumberBox6;
    case VarnelSetting::DataTo:
        return NumberBox5;
    default:
        return nullptr;
    }
}

// A box answers with its present content, even if that was not rendered or applied yet. Rotation
// and camera come from the volume, since the x, y and z boxes show just one of them at a time.
double TomographyViewForm::settingValue(VarnelSetting aSetting) const
{
    if (QDoubleSpinBox* b = settingBox(aSetting))
        return b->value();
    const Vec3 r = fVolume->rotationAngles();
    const Vec3 c = fVolume->cameraPosition();
    switch (aSetting) {
    case VarnelSetting::RotateX:
        return r.x;
    case VarnelSetting::RotateY:
        return r.y;
    case VarnelSetting::RotateZ:
        return r.z;
    case VarnelSetting::CameraX:
        return c.x;
    case VarnelSetting::CameraY:
        return c.y;
    // Camera z is the default, so a new setting without a box needs its own case here and in
    // setSettingValue.
    default:
        return c.z;
    }
}

void TomographyViewForm::setSettingValue(VarnelSetting aSetting, double aValue)
{
    // NaN and infinity become 0 before they can reach a box or the volume; a box then clamps the
    // number to its range.
    if (!std::isfinite(aValue))
        aValue = 0;
    if (QDoubleSpinBox* b = settingBox(aSetting)) {
        const QSignalBlocker block(b);
        b->setValue(aValue);
        return;
    }
    Vec3 r = fVolume->rotationAngles();
    Vec3 c = fVolume->cameraPosition();
    switch (aSetting) {
    case VarnelSetting::RotateX:
        r.x = aValue;
        break;
    case VarnelSetting::RotateY:
        r.y = aValue;
        break;
    case VarnelSetting::RotateZ:
        r.z = aValue;
        break;
    case VarnelSetting::CameraX:
        c.x = aValue;
        break;
    case VarnelSetting::CameraY:
        c.y = aValue;
        break;
    default:
        c.z = aValue;
        break;
    }
    // Both vectors were read whole and one coordinate changed, so the others survive. The x, y and
    // z boxes are not updated here; the callers that load settings do it with
    // cameraRadioButtonChange.
    fVolume->setRotationAngles(r);
    fVolume->setCameraPosition(c);
}

// Draws step 0 at once and leaves the rest to the timer. Both demos share the timer, the step
// counter and fDemoFade, so starting one replaces the other.
void TomographyViewForm::startCutDemo()
{
    fDemoFade = false;
    // Clears an earlier cut, because a step writes these boxes only when it sets a cut, while the
    // refill reads them at each step.
    NumberBox6->setValue(0);
    NumberBox5->setValue(0);
    fDemoStep = 0;
    redrawDemoStep(0);
    fDemoTimer.start(fDemoFirstPauseMs);
}

// Leaves the cut boxes alone, so the present cut stays in force unless a step sets its own.
void TomographyViewForm::startFadeDemo()
{
    fDemoFade = true;
    fDemoStep = 0;
    redrawDemoStep(0);
    fDemoTimer.start(fDemoFirstPauseMs);
}

// Step 0 was drawn at the start, so the ticks draw steps 1 to kDemoSteps; 10 steps would give 11
// pictures. After the first pause the timer changes to the step time.
void TomographyViewForm::demoTick()
{
    ++fDemoStep;
    redrawDemoStep(fDemoStep);
    if (fDemoStep >= kDemoSteps)
        fDemoTimer.stop();
    else
        fDemoTimer.setInterval(fDemoStepMs);
}

void TomographyViewForm::redrawDemoStep(int aStep)
{
    const DemoStep s = fDemoFade ? fadeDemoStep(aStep) : cutDemoStep(aStep);
    if (s.setsCut) {
        NumberBox5->setValue(s.cutTo);
        NumberBox6->setValue(s.cutFrom);
    }
    // Details and ray stop go to the volume without touching their boxes, so "render" brings the
    // boxes' values back.
    VolumeRenderParams p = fVolume->params();
    p.details = s.details;
    p.rayStop = s.rayStop;
    fVolume->setParams(p);
    // A negative transparency means that the step brings no texture. Otherwise the texture goes
    // straight to the volume while the colour box keeps its entry, and "apply" restores the listed
    // one.
    if (s.transparency >= 0) {
        TColorScaleRainbowFixTransparentFMX scale;
        scale.setTransparency(s.transparency);
        fVolume->setGamutTexture(gamutTexture(scale));
    }
    // Comes last, so that the refill uses the cut just written to the boxes.
    updateFieldData();
}

} // namespace lamivex
