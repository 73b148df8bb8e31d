/*
 * Builds the viewer's window and keeps its controls, the scene model fModel and the OpenGL view in
 * step. Controls write to the model, and the model answers through onShowStep, onRebuild and
 * onChanged. What is drawn comes together in rebuild(), which turns the current field, component,
 * step and colour choice into colour bars and meshes. setFields() has to run before setAniData(),
 * which passes the stored field on to the model. Where a value is written back into a control, a
 * signal blocker or a comparison stops it from going round again. Without OpenGL fView stays null,
 * so uses of the view test it while the bars and controls go on working.
 */
#include "viewers/scene3d/qt/Scene3DViewForm.h"

#include "app/services/MessageTable.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "viewers/scene3d/AniScript3D.h"
#include "viewers/scene3d/ColorBarSetup.h"
#include "viewers/scene3d/qt/DemoSceneControls.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "viewers/scene3d/qt/ScriptEditorWindow.h"
#include "views/common/qt/ColorBarPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lamivex {

// Creation order matters here: handlers call showViewValues() or applySampleColors() directly, so
// the widgets those read must exist before a signal can fire. Several start values are set before
// their connect for the same reason. With no field yet, rebuild() returns at once, so an early
// call draws nothing.
Scene3DViewForm::Scene3DViewForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle(tr("Doralin"));
    auto* layout = new QVBoxLayout(this);
    // Everything after this point has to work with either branch. In the second one fView stays
    // null and the label takes the stretch of the layout, so bars, controls and scripts can still
    // be used.
    if (SceneView::openGlAvailable()) {
        fView = new SceneView(this);
        layout->addWidget(fView, 1);
    } else {
        fNoGl = new QLabel(tr("No OpenGL 3.3 core context: the 3D scene cannot be shown."), this);
        fNoGl->setTextFormat(Qt::PlainText);
        fNoGl->setAlignment(Qt::AlignCenter);
        layout->addWidget(fNoGl, 1);
    }
    fMainLayout = layout;
    // The field's colour bars at the bottom of the scene, one above the other.
    fColorPanel = new QWidget(this);
    fBarLayout = new QVBoxLayout(fColorPanel);
    fBarLayout->setContentsMargins(0, 0, 0, 0);
    fBarLayout->setSpacing(0);
    fBars.push_back(new ColorBarPanel(fColorPanel));
    fBars.front()->setPosition(0, 0, 640);
    fBars.front()->setFixedSize(640, fBars.front()->height());
    fBars.front()->showName(false);
    fBarLayout->addWidget(fBars.front(), 0, Qt::AlignHCenter);
    layout->addWidget(fColorPanel, 0, Qt::AlignHCenter);
    // The force bar of an animation, below the field's bars or at the top.
    fForceBar = new ColorBarPanel(this);
    fForceBar->setPosition(0, 0, 640);
    fForceBar->setFixedSize(640, fForceBar->height());
    fForceBar->showName(false);
    fForceBar->hide();
    layout->addWidget(fForceBar, 0, Qt::AlignHCenter);
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(tr("data"), this));
    fData = new QComboBox(this);
    options->addWidget(fData);
    fContour = new QCheckBox(tr("contour plot"), this);
    options->addWidget(fContour);
    options->addWidget(new QLabel(tr("transparency"), this));
    fTransparency = new QSpinBox(this);
    fTransparency->setRange(0, 100);
    options->addWidget(fTransparency);
    fRange = new QLabel(this);
    fRange->setTextFormat(Qt::PlainText);
    options->addWidget(fRange, 1);
    layout->addLayout(options);

    auto* groups = new QHBoxLayout;
    auto* planes = new QGroupBox(tr("planes"), this);
    auto* planeGrid = new QGridLayout(planes);
    const std::pair<const char*, const char*> planeNodes[] = {
        {"xy", TSceneModel::kFieldXY}, {"xz", TSceneModel::kFieldXZ}, {"yz", TSceneModel::kFieldYZ},
        {"xy2", "fieldMeshXYBottom"},  {"xz2", "fieldMeshXZBack"},    {"yz2", "fieldMeshYZRight"}};
    for (const auto& [label, nodeName] : planeNodes) {
        auto* box = new QCheckBox(QString::fromLatin1(label), planes);
        // The second faces start unticked: a cube then shows its three planes.
        const bool secondFace = std::string_view(label).size() == 3;
        // Ticked before the connect below, so the handler doesn't run for the start state; the
        // node's visibility is therefore set by hand a few lines further on.
        box->setChecked(!secondFace);
        const int i = int(fPlaneBoxes.size());
        planeGrid->addWidget(box, i / 3, i % 3);
        fPlaneBoxes.emplace_back(QString::fromLatin1(label), box);
        const std::string name = nodeName;
        fModel.node(name).visible = box->isChecked();
        // Showing or hiding an existing mesh needs only a repaint. The second faces of a cube
        // differ: rebuild() passes secondFacesTicked() to the mesh builder, so ticking "xy2" has
        // to make new meshes.
        connect(box, &QCheckBox::toggled, this, [this, name, secondFace](bool on) {
            fModel.node(name).visible = on;
            // a cube builds its second faces only while one is ticked
            if (secondFace && fKind == TSceneFieldKind::Cube && fField)
                rebuild();
            else if (fView)
                fView->update();
        });
    }
    groups->addWidget(planes);

    auto* sample = new QGroupBox(tr("sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    fDifferentScales = new QCheckBox(tr("different color scales"), sample);
    fShowBars = new QCheckBox(tr("show color bar(s)"), sample);
    fShowBars->setChecked(true);
    fShowForceBar = new QCheckBox(tr("show force bar"), sample);
    fShowForceBar->setChecked(true);
    fForceBarTop = new QCheckBox(tr("force bar at top"), sample);
    fForceRedMax = new QCheckBox(tr("force bar color red is max"), sample);
    for (QCheckBox* box : {fDifferentScales, fShowBars, fShowForceBar, fForceBarTop, fForceRedMax})
        sampleLayout->addWidget(box);
    auto* colorRow = new QHBoxLayout;
    const std::pair<int, const char*> colorTypes[] = {
        {1, "gray"}, {0, "rainbow"}, {2, "col 1"}, {3, "col 2"}};
    for (const auto& [type, caption] : colorTypes) {
        // The array index is the colour type, not the place on the screen: "gray" stands first in
        // the row but goes to fColorTypes[1], and the button ticked at start, fColorTypes[0], is
        // "rainbow". colorType() and colorScaleOfType() count the same way.
        fColorTypes[std::size_t(type)] = new QRadioButton(tr(caption), sample);
        colorRow->addWidget(fColorTypes[std::size_t(type)]);
    }
    fColorTypes[0]->setChecked(true);
    for (QRadioButton* b : fColorTypes)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, the old one off and the new one on. Acting
            // on the second only gives one rebuild for each change.
            if (on)
                applySampleColors();
        });
    sampleLayout->addLayout(colorRow);
    fShowMax = new QCheckBox(tr("show maximum"), sample);
    sampleLayout->addWidget(fShowMax);
    connect(fShowMax, &QCheckBox::toggled, this, [this](bool on) {
        // The box can also be set from onChanged to follow the model. The model already agrees
        // then, and the comparison keeps the value from being sent back to it.
        if (fModel.maxShown() != on)
            fModel.showMax(on);
        applySampleColors();
    });
    groups->addWidget(sample);

    // The image planes come with projects that name pictures; hidden here.
    fImageGroup = new QGroupBox(tr("image planes"), this);
    auto* imageLayout = new QVBoxLayout(fImageGroup);
    const std::pair<const char*, const char*> imageNodes[] = {
        {"xy image", "imageMeshXYTop"}, {"xz image", "imageMeshXZFront"}, {"yz image", "imageMeshYZLeft"}};
    for (const auto& [label, nodeName] : imageNodes) {
        auto* box = new QCheckBox(tr(label), fImageGroup);
        imageLayout->addWidget(box);
        const std::string name = nodeName;
        fModel.node(name).visible = false;
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            fModel.node(name).visible = on;
            if (fView)
                fView->update();
        });
    }
    fImageGroup->hide();
    groups->addWidget(fImageGroup);

    // Playback of the steps and the scripts.
    auto* animation = new QGroupBox(tr("animation"), this);
    auto* aniGrid = new QGridLayout(animation);
    fStep = new QSpinBox(animation);
    // The only step until setFields() knows the field's length.
    fStep->setRange(0, 0);
    // Stores each button in fButtons, where button() finds it by its translated caption. The
    // connects further down rely on that, so a caption must be unique and must read the same in
    // both places.
    auto addButton = [this](const char* caption, QWidget* parent) {
        auto* b = new QPushButton(tr(caption), parent);
        fButtons.push_back(b);
        return b;
    };
    aniGrid->addWidget(fStep, 0, 0);
    aniGrid->addWidget(addButton("reset", animation), 0, 1);
    aniGrid->addWidget(addButton("play", animation), 0, 2);
    fEndless = new QCheckBox(tr("endless"), animation);
    aniGrid->addWidget(fEndless, 0, 3);
    aniGrid->addWidget(addButton("scripted play", animation), 1, 0, 1, 2);
    aniGrid->addWidget(addButton("play standard script", animation), 1, 2, 1, 2);
    fStdScript = new QComboBox(animation);
    for (const char* caption : kStdScriptCaptions)
        fStdScript->addItem(tr(caption));
    fStdScript->setCurrentIndex(4);
    aniGrid->addWidget(fStdScript, 2, 0, 1, 4);
    groups->addWidget(animation);

    // A cube's tomography sweep: the plane the sweep moves through.
    fTomoGroup = new QGroupBox(this);
    auto* tomoLayout = new QVBoxLayout(fTomoGroup);
    fTomography = new QCheckBox(tr("tomography"), fTomoGroup);
    tomoLayout->addWidget(fTomography);
    auto* tomoRow = new QHBoxLayout;
    const char* tomoCaptions[] = {"xz", "xy", "yz"};
    auto* tomoButtons = new QButtonGroup(fTomoGroup);
    // A non-exclusive group doesn't untick the other buttons, so the handler below does it by
    // hand.
    tomoButtons->setExclusive(false); // none selected at start
    for (int i = 0; i < 3; ++i) {
        fTomoButtons[std::size_t(i)] = new QRadioButton(QString::fromLatin1(tomoCaptions[i]), fTomoGroup);
        tomoRow->addWidget(fTomoButtons[std::size_t(i)]);
        tomoButtons->addButton(fTomoButtons[std::size_t(i)], i);
    }
    connect(tomoButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Unticking ends here and leaves the model's plane as it was. This also stops the loop
        // below, which unticks the other buttons, from having an effect of its own.
        if (!on)
            return;
        for (int i = 0; i < 3; ++i)
            if (i != id) {
                const QSignalBlocker block(fTomoButtons[std::size_t(i)]);
                fTomoButtons[std::size_t(i)]->setChecked(false);
            }
        // The plane's value is the button's id plus one, because zero is TTomoPlane::None. "xy"
        // has id 1 and becomes 2, and the table in rebuild() holds TPlaneKind::XY at index 2.
        // Captions, enum values and that table must keep one order.
        fModel.tomoPlane = static_cast<TTomoPlane>(id + 1);
    });
    tomoLayout->addLayout(tomoRow);
    fTomoGroup->hide();
    groups->addWidget(fTomoGroup);

    // Moving, turning and zooming the scene by numbers.
    auto* viewGroup = new QGroupBox(tr("view"), this);
    auto* viewGrid = new QGridLayout(viewGroup);
    const char* editCaptions[] = {"X:", "Y:", "Z:"};
    for (int i = 0; i < 3; ++i) {
        viewGrid->addWidget(new QLabel(QString::fromLatin1(editCaptions[i]), viewGroup), i, 0);
        fViewEdits[std::size_t(i)] = new QLineEdit(viewGroup);
        // Whole for a value as dragging writes it (ten digits and a sign).
        const QFontMetrics digits(fViewEdits[std::size_t(i)]->font());
        fViewEdits[std::size_t(i)]->setFixedWidth(
            std::max(70, digits.horizontalAdvance(QStringLiteral("-0.000000000")) + 16));
        viewGrid->addWidget(fViewEdits[std::size_t(i)], i, 1);
    }
    const char* modeCaptions[] = {"move", "rotate", "zoom"};
    for (int i = 0; i < 3; ++i) {
        fModeButtons[std::size_t(i)] = new QRadioButton(tr(modeCaptions[i]), viewGroup);
        viewGrid->addWidget(fModeButtons[std::size_t(i)], i, 2);
        connect(fModeButtons[std::size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showViewValues();
        });
    }
    // Ticked only after the loop, because the handler runs at once: showViewValues() looks at all
    // three mode buttons and writes all three edits.
    fModeButtons[0]->setChecked(true);
    viewGrid->addWidget(addButton("set", viewGroup), 3, 2);
    fViewMessage = new QLabel(viewGroup);
    // The message repeats what the user typed, so it is shown as plain text and not read as
    // markup.
    fViewMessage->setTextFormat(Qt::PlainText);
    fViewMessage->setWordWrap(true);
    viewGrid->addWidget(fViewMessage, 3, 0, 1, 2);
    groups->addWidget(viewGroup);

    // The droplet extension's buttons and the demonstration scenes: hidden
    // in this edition.
    fClock = std::make_unique<QtSceneClock>(this);
    IDemoViewHost& host = *this;
    // Must exist before the plugin group and the view's stage pointer are set up below, since both
    // refer into it. It holds on to the clock made just above.
    fHandOver = std::make_unique<TDemoHandOver>(fModel, host, *fClock);
    fHandOver->onSceneChanged = [this] { sceneChanged(); };
    const char* dropCaptions[3] = {"move drop", "set drop", "move end"};
    for (std::size_t i = 0; i < 3; ++i) {
        fDropButtons[i] = new QPushButton(tr(dropCaptions[i]), this);
        fDropButtons[i]->hide();
        options->addWidget(fDropButtons[i]);
    }
    connect(fDropButtons[0], &QPushButton::clicked, this, [this] {
        fHandOver->moveDrop([this] {
            if (fView)
                fView->update();
        });
    });
    connect(fDropButtons[1], &QPushButton::clicked, this, [this] { fHandOver->setDrop(); });
    connect(fDropButtons[2], &QPushButton::clicked, this, [this] { fHandOver->moveEnd(); });
    fPlugins = new DemoPluginsGroup(*fHandOver, fModel, this);
    fPlugins->hide();
    groups->addWidget(fPlugins);
    groups->addStretch(1);
    // The scenes' animations run on a frame tick while a scene is there.
    fFrameTick = new QTimer(this);
    fFrameTick->setInterval(16);
    auto clock = std::make_shared<QElapsedTimer>();
    connect(fFrameTick, &QTimer::timeout, this, [this, clock] {
        // On the first tick the clock isn't running yet, so the time step is 0 and the clock
        // starts. Later ticks get the seconds since the tick before, about 0.016 at this interval.
        const double dt = clock->isValid() ? double(clock->restart()) / 1000 : 0.0;
        if (!clock->isValid())
            clock->start();
        // The clock keeps running while the timer is stopped. After a pause of 5 seconds the next
        // step would be 5.0; the limit cuts it to 0.1, so an animation goes on instead of jumping.
        fHandOver->tick(std::min(dt, 0.1));
        if (fView)
            fView->update();
    });

    fPlayTimer = new QTimer(this);
    fPlayTimer->setInterval(500);
    connect(fPlayTimer, &QTimer::timeout, this, [this] { playbackTick(); });
    fScriptWindow = new ScriptEditorWindow(this);
    fScriptWindow->hide();
    // Scripts run in the script window act on this form's own model, so their effects come back
    // through the callbacks set below.
    fScriptWindow->setScriptPlayer(&fModel);
    connect(button(tr("play")), &QPushButton::clicked, this, [this] { play(); });
    connect(button(tr("reset")), &QPushButton::clicked, this, [this] { resetPlayback(); });
    connect(button(tr("scripted play")), &QPushButton::clicked, this, [this] {
        fScriptWindow->show();
        fScriptWindow->raise();
    });
    connect(button(tr("play standard script")), &QPushButton::clicked, this,
            [this] { playStandardScript(); });
    connect(button(tr("set")), &QPushButton::clicked, this, [this] { applyViewValues(); });
    connect(fEndless, &QCheckBox::toggled, this, [this](bool on) { fModel.endless = on; });
    layout->addLayout(groups);

    // A change of the scales also takes the view back to step 0. rebuild() sets this box itself
    // with its signals blocked, otherwise it would end up here again.
    connect(fDifferentScales, &QCheckBox::toggled, this, [this] { showStep(0); });
    connect(fShowBars, &QCheckBox::toggled, fColorPanel, &QWidget::setVisible);
    connect(fShowForceBar, &QCheckBox::toggled, this, [this] { updateForceBar(); });
    connect(fForceBarTop, &QCheckBox::toggled, this, [this](bool top) { placeForceBar(top); });
    connect(fForceRedMax, &QCheckBox::toggled, this, [this] { updateForceBar(); });
    connect(fData, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
        // The model keeps the form's choice for the next step a script shows.
        fDataFromForm = true;
        // The model counts components from 1, so the tenth entry, index 9, is sent as 10. While
        // fDataFromForm is set, onShowStep returns at once, so a call from the model in between
        // doesn't draw; the rebuild after it does.
        fModel.selectFieldValue(aIndex + 1);
        fDataFromForm = false;
        rebuild();
    });
    // The box gives the step to the model and draws nothing itself. Drawing starts from
    // onShowStep, the path scripts use as well, and showStep() writes the box with signals
    // blocked, so a step doesn't circle between the two.
    connect(fStep, &QSpinBox::valueChanged, this, [this](int s) { fModel.showStep(s); });
    connect(fContour, &QCheckBox::toggled, this, [this](bool on) { setContour(on); });
    connect(fTransparency, &QSpinBox::valueChanged, this, [this](int p) { setTransparency(p); });
    if (fView) {
        // The stage belongs to fHandOver and the view only gets a pointer, which the destructor
        // takes back before it deletes the hand-over.
        fView->setStage(&fHandOver->stage());
        fView->setSceneModel(&fModel);
        fView->installEventFilter(this);
    }
    fModel.onShowStep = [this](int aStep) {
        if (fDataFromForm)
            return;
        // A script's component choice reaches the data choice.
        if (fModel.selectedValueIndex() < fData->count()) {
            // Blocked so that the choice isn't sent back to the model as if the user had made it.
            // The test above matters too: an index past the end would leave the combo box without
            // a choice, and rebuild() draws nothing then.
            const QSignalBlocker block(fData);
            fData->setCurrentIndex(fModel.selectedValueIndex());
        }
        showStep(aStep);
    };
    // The sample surface is shown by scripts only; the pin's field is empty,
    // so it has no cells to show.
    fModel.node(TSceneModel::kSample).visible = false;
    // Only "full" and "half" lead to a rebuild; they choose which of the two prepared sample
    // surfaces is added to the meshes. Other words are ignored.
    fModel.onRebuild = [this](const std::string& aWhat) {
        if (aWhat == "full" || aWhat == "half") {
            fSampleFull = aWhat == "full";
            rebuild();
        }
    };
    // Brings the controls in line after the model has changed, for example from a script. Each
    // control is compared first and set only if it differs, so the calls that setting it makes
    // into the model come to rest.
    fModel.onChanged = [this] {
        if (fModel.contour() != fContour->isChecked())
            setContour(fModel.contour());
        if (fModel.maxShown() != fShowMax->isChecked())
            fShowMax->setChecked(fModel.maxShown());
        // rfind with position 0 tests whether the label begins with the model's text. The bar is
        // worked out again only when it doesn't.
        if (fForceBar->unitLabel()->text().toStdString().rfind(fModel.forceBarText(), 0) != 0)
            updateForceBar();
        if (fView) {
            fView->setHeadline(QString::fromStdString(fModel.headline()));
            fView->update();
        }
    };
    showViewValues();
    // A first size with an estimated window frame; showEvent() fits the window again when it first
    // appears.
    fitToScreen();
}

void Scene3DViewForm::fitToScreen()
{
    // 1500 x 1000 where the screen's free area holds it, title bar included.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        resize(1500, 1000);
        return;
    }
    const QRect free = s->availableGeometry();
    // A hidden window has no frame to measure yet, so 16 x 40 is assumed. With a free area of 1366
    // x 728 the window then asks for 1350 x 688; with 1920 x 1080 it gets the full 1500 x 1000.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
    const QSize fitted(std::min(1500, free.width() - frame.width()),
                       std::min(1000, free.height() - frame.height()));
    // The order of the two limits counts: the layout's minimum may enlarge the size, but the
    // screen's free area is applied last and wins.
    resize(fitted.expandedTo(minimumSizeHint()).boundedTo(free.size() - frame));
    if (isVisible() && !free.contains(frameGeometry()))
        move(free.topLeft());
}

void Scene3DViewForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    // Fits once only, so a size the user has chosen survives hiding and showing again. The window
    // counts as visible here, so fitToScreen() takes the frame from the window itself instead of
    // the estimate.
    if (!fFitted) {
        fFitted = true;
        fitToScreen();
    }
}

Scene3DViewForm::~Scene3DViewForm()
{
    // The scene goes before the stage the view paints.
    if (fView)
        fView->setStage(nullptr);
    // Deleted by hand while the model, the clock and the child widgets it works with still exist,
    // whatever the order of the members. The view is a child widget and goes later, in QWidget's
    // destructor, which is why its stage pointer is cleared first.
    fHandOver.reset();
}

void Scene3DViewForm::sceneChanged()
{
    // The frame tick costs a repaint about every 16 ms, so it runs only while the hand-over has an
    // intro to move.
    if (fHandOver->intro())
        fFrameTick->start();
    else
        fFrameTick->stop();
    if (fView)
        fView->update();
}

void Scene3DViewForm::setSamplePlaneBoxes(bool aChecked)
{
    // Goes through the boxes and not straight to the nodes, so the toggled handlers set the
    // visibility and ticks and scene agree. The second faces keep their state.
    for (const char* name : {"xy", "yz", "xz"})
        if (QCheckBox* box = planeBox(QString::fromLatin1(name)))
            box->setChecked(aChecked);
}

void Scene3DViewForm::setImagePlaneBoxes(bool aChecked)
{
    for (QCheckBox* box : fImageGroup->findChildren<QCheckBox*>())
        box->setChecked(aChecked);
}

bool Scene3DViewForm::playbackTimerActive() const
{
    return fPlayTimer->isActive();
}

void Scene3DViewForm::stopPlaybackTimer()
{
    fPlayTimer->stop();
}

void Scene3DViewForm::startPlaybackTimer()
{
    fPlayTimer->start();
}

void Scene3DViewForm::repaintScene()
{
    if (fView)
        fView->update();
}

double Scene3DViewForm::viewportWidth() const
{
    return fView ? fView->width() : 0;
}

QPushButton* Scene3DViewForm::button(const QString& aCaption) const
{
    // Compares with the translated caption and returns the first match, or null if there is none.
    for (QPushButton* b : fButtons)
        if (b->text() == aCaption)
            return b;
    return nullptr;
}

QRadioButton* Scene3DViewForm::tomoPlaneButton(TTomoPlane aPlane) const
{
    // None has no button. Its value 0 minus one would wrap round to a huge index and at() would
    // throw.
    return aPlane == TTomoPlane::None ? nullptr : fTomoButtons.at(std::size_t(aPlane) - 1);
}

void Scene3DViewForm::play()
{
    // The sweep is asked for only with a cube, whatever the tomography box says. The timer starts
    // after the model, because rebuild() treats a running timer as a sign that a sweep is being
    // shown.
    fModel.play(fTomography->isChecked() && fKind == TSceneFieldKind::Cube);
    fPlayTimer->start();
}

void Scene3DViewForm::playbackTick()
{
    fModel.playbackTick();
    // Looked at only after the model's tick: a rebuild caused by that tick still finds the timer
    // running and draws the last position of a sweep as a cut.
    if (!fModel.playing())
        fPlayTimer->stop();
    // The sweep may have moved the plane on.
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(fTomoButtons[std::size_t(i)]);
        fTomoButtons[std::size_t(i)]->setChecked(int(fModel.tomoPlane) == i + 1);
    }
}

void Scene3DViewForm::resetPlayback()
{
    // The counter and the step box both go to step N, the first step.
    fModel.resetPlayback();
}

void Scene3DViewForm::playStandardScript()
{
    // Each standard script starts from the view's own placement, not from
    // where an earlier script left the scene.
    TSceneNode& scene = fModel.node(TSceneModel::kScene);
    // A newly made model supplies the start placement. Only position, rotation and scale are
    // copied, so the node's visibility stays as it is.
    const TSceneNode home = TSceneModel().node(TSceneModel::kScene);
    scene.position = home.position;
    scene.rotation = home.rotation;
    scene.scale = home.scale;
    // The animation length is the number of the last step, and step 0 counts as well: a length of
    // 20 gives 21 frames. Without a field there is one.
    const int frames = (fField ? fField->getCalculatedAniLength() : 0) + 1;
    // The script is first placed in the script window and then played from there, so it takes the
    // same way as one the user has written.
    fScriptWindow->setStandardScript(
        standardScript(standardScriptOfItem(fStdScript->currentIndex()), layerCount(), frames));
    fScriptWindow->playScript();
}

TViewMode Scene3DViewForm::viewMode() const
{
    // The buttons stand in the order of the TViewMode values, so the index is the mode. Move is
    // the answer if none is ticked.
    for (int i = 0; i < 3; ++i)
        if (fModeButtons[std::size_t(i)]->isChecked())
            return static_cast<TViewMode>(i);
    return TViewMode::Move;
}

void Scene3DViewForm::showViewValues()
{
    const auto v = fModel.viewVector(viewMode());
    // The edits follow the program's decimal separator. The group separator is taken out again, so
    // with a comma 1234.5 shows as "1234,5" and not as "1.234,5".
    const QLocale locale = getDecimalSeparator() == ',' ? QLocale(QLocale::German) : QLocale::c();
    auto text = [&locale](double x) {
        QString t = locale.toString(x, 'g', 6);
        t.remove(locale.groupSeparator());
        return t;
    };
    fViewEdits[0]->setText(text(v[0]));
    fViewEdits[1]->setText(text(v[2])); // the edits' Y is the scene's Z
    fViewEdits[2]->setText(text(v[1]));
}

bool Scene3DViewForm::applyViewValues()
{
    // All three edits must hold numbers; otherwise the model isn't touched and the result is
    // false. dragTo() relies on that result.
    const auto v = readViewEdits(fViewEdits[0]->text().toStdString(), fViewEdits[1]->text().toStdString(),
                                 fViewEdits[2]->text().toStdString());
    if (!v) {
        for (QLineEdit* e : fViewEdits) {
            double d = 0;
            if (!readScriptNumber(e->text().toStdString(), d)) {
                // Names the first edit, in the order X, Y, Z, that can't be read. Its text and the
                // message go in with one arg call, so a "%3" typed by the user isn't taken for a
                // placeholder.
                fViewMessage->setText(
                    QStringLiteral("(%1) %2%3")
                        .arg(kMsgScriptNoNumber)
                        .arg(e->text(), QString::fromStdString(getMessageText(kMsgScriptNoNumber))));
                break;
            }
        }
        return false;
    }
    fViewMessage->clear();
    fModel.applyViewVector(viewMode(), *v);
    return true;
}

void Scene3DViewForm::pressAt(QPointF aPos)
{
    fDown = aPos;
}

void Scene3DViewForm::dragTo(QPointF aPos, Qt::MouseButtons aButtons)
{
    if (!(aButtons & (Qt::LeftButton | Qt::RightButton)))
        return;
    // With both buttons held the left one decides.
    const TDragButton b = aButtons & Qt::LeftButton ? TDragButton::Left : TDragButton::Right;
    const TViewMode mode = viewMode();
    const auto v = fModel.viewVector(mode);
    // The distance is measured from the previous mouse position, since fDown moves along at the
    // end of this method. Each event therefore adds only its own small step to the model's current
    // values.
    const auto r = dragViewVector(mode, b, v, aPos.x() - fDown.x(), aPos.y() - fDown.y());
    // Changed axes go into their edits; the others keep what the edits show.
    const QLocale locale = getDecimalSeparator() == ',' ? QLocale(QLocale::German) : QLocale::c();
    // Maps a scene axis to its edit, with Y and Z exchanged as in showViewValues(): a change of
    // scene axis 1 is written to edit 2, the one labelled "Z:".
    const int editOf[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i)
        if (r[std::size_t(i)] != v[std::size_t(i)]) {
            QString t = locale.toString(r[std::size_t(i)], 'g', 10);
            t.remove(locale.groupSeparator());
            fViewEdits[std::size_t(editOf[i])]->setText(t);
            // Shows the start of a long number; otherwise the sign and leading digits could scroll
            // out of the narrow edit.
            fViewEdits[std::size_t(editOf[i])]->setCursorPosition(0);
        }
    fDown = aPos;
    // The drag reaches the model by way of the edits, so an unreadable text in an edit the drag
    // doesn't change holds the scene still and shows the message. After a successful move the
    // second counter part node is put where the first one is.
    if (applyViewValues())
        fModel.node(TSceneModel::kCounterPartXZ).position = fModel.node(TSceneModel::kCounterPart).position;
}

void Scene3DViewForm::wheel(int aDelta)
{
    // One fixed factor for each event, whatever the size of aDelta. The two factors aren't
    // inverse: one turn up and one down leave the scene at 1.1 * 0.9 = 0.99 of its size.
    fModel.scaleView(aDelta > 0 ? 1.1 : 0.9);
    if (viewMode() == TViewMode::Zoom)
        showViewValues();
}

bool Scene3DViewForm::eventFilter(QObject* aObject, QEvent* aEvent)
{
    // Returning true keeps the event from the view's own handlers, so pressing, moving and turning
    // the wheel over the scene are dealt with here only. Other events pass through.
    if (aObject == fView) {
        switch (aEvent->type()) {
        case QEvent::MouseButtonPress:
            pressAt(static_cast<QMouseEvent*>(aEvent)->position());
            return true;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(aEvent);
            dragTo(e->position(), e->buttons());
            return true;
        }
        case QEvent::Wheel: {
            const int d = static_cast<QWheelEvent*>(aEvent)->angleDelta().y();
            // A purely sideways wheel movement has y = 0. It is swallowed without zooming, because
            // wheel() would take 0 for a turn downwards.
            if (d != 0)
                wheel(d);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(aObject, aEvent);
}

void Scene3DViewForm::resetMaterial()
{
    // Needed before a new material is described, since addLayerValues() only appends.
    fLayers.clear();
    fSubstrate = {};
}

void Scene3DViewForm::setSubstrateValues(double aEmodGPa, double aNy, double aYieldGPa)
{
    // The zero is the thickness, which the substrate doesn't have.
    fSubstrate = {aEmodGPa, aNy, 0, aYieldGPa};
}

void Scene3DViewForm::addLayerValues(double aEmodGPa, double aNy, double aThickness, double aYieldGPa)
{
    // The order of the calls is the order of the layers: the colour scales count from the top, so
    // the top layer has to be added first.
    fLayers.push_back({aEmodGPa, aNy, aThickness, aYieldGPa});
}

void Scene3DViewForm::setFields(IQVField* aField, IQVField* aDefField, IQVField*, IQVField*, bool a3Sided,
                                bool aCube, bool a6Sided)
{
    // Only the pointers are kept, so both fields must live as long as the form draws them. Without
    // a separate displacement field the value field serves for both.
    fField = aField;
    fDefField = aDefField ? aDefField : aField;
    // The flags are ranked: a cube wins over six sides, six over three, and with none set the
    // field has two sides.
    fKind = aCube ? TSceneFieldKind::Cube
                  : (a6Sided ? TSceneFieldKind::SixSided
                             : (a3Sided ? TSceneFieldKind::ThreeSided : TSceneFieldKind::TwoSided));
    // Boxes of faces this kind of field lacks are disabled but keep their ticks. "xy" and "xz" are
    // there for every kind and are left alone.
    for (const auto& [name, box] : fPlaneBoxes) {
        if (name.endsWith('2'))
            box->setEnabled(aCube || a6Sided);
        else if (name == "yz")
            box->setEnabled(aCube || a6Sided || a3Sided);
    }
    for (QCheckBox* box : fImageGroup->findChildren<QCheckBox*>())
        box->setChecked(false);
    fPlugins->hide();
    fTomoGroup->setVisible(aCube);
    fSurfaces = fField ? buildSampleSurfaces(*fField, *fDefField, a3Sided) : TSampleSurfaces{};
    fSampleFull = false;
    fTomography->setChecked(aCube);
    {
        // Filling the controls would otherwise fire their handlers and draw from a half-changed
        // state. A field with fewer than ten components shows its last one, so four give index 3;
        // with none the index is -1 and rebuild() stops early.
        const QSignalBlocker block(fData);
        const QSignalBlocker blockStep(fStep);
        const QSignalBlocker blockScales(fDifferentScales);
        fDifferentScales->setChecked(false);
        fData->clear();
        if (fField)
            for (const std::string& name : fField->getComponentNames())
                fData->addItem(QString::fromStdString(name));
        // The tenth entry, the von Mises stress, is shown first.
        fData->setCurrentIndex(std::min(9, fData->count() - 1));
        fDataFromForm = true;
        fModel.selectFieldValue(fData->currentIndex() + 1);
        fDataFromForm = false;
        fStep->setRange(0, fField ? fField->getCalculatedAniLength() : 0);
        fModel.setLastStep(fStep->maximum());
        fModel.cubeField = aCube;
        if (fField)
            fModel.gridCounts = {fField->getXCount(), fField->getYCount(), fField->getZCount()};
        fStep->setValue(0);
    }
    // Comes after the block, when range, component, last step and grid counts all belong to the
    // new field, so what onShowStep draws is consistent.
    fModel.showStep(0);
    if (fField) {
        applyMeshScale();
        // The planes' coordinates: x and y from the field's start, the depth as it is.
        if (fView)
            fView->setFieldBox(QVector3D(0, float(fField->getZStart()), 0),
                               QVector3D(float(fField->getXEnd() - fField->getXStart()),
                                         float(fField->getZEnd()),
                                         float(fField->getYEnd() - fField->getYStart())));
    }
}

void Scene3DViewForm::applyMeshScale()
{
    // Needs a field; setFields() calls it only with one. The scale depends on the kind of field
    // and on its extent along each axis, not on where it starts.
    const std::array<float, 3> s =
        sceneScale(fKind, fField->getXEnd() - fField->getXStart(), fField->getYEnd() - fField->getYStart(),
                   fField->getZEnd() - fField->getZStart());
    fModel.scaleMeshes(s[0], s[1], s[2]);
}

void Scene3DViewForm::setAniData(const std::shared_ptr<TAnimationList>& aAniList)
{
    // The shared pointer is kept because the model is given only the raw one below.
    fAniList = aAniList;
    // One force for each item that exists. Missing items are skipped, so this list can be shorter
    // than the animation list.
    fStepForces.clear();
    if (fAniList)
        for (int i = 0; i < fAniList->getAniListSize(); ++i)
            if (const PAniListItem item = fAniList->getAniItem(i))
                fStepForces.push_back(item->f);
    // Set before the update, which builds the bar from this text.
    fModel.setForceBarText("animation load");
    updateForceBar();
    // The sample surfaces are made from the field's values, so the model gets a function that
    // makes them anew. It reads fField when called and thus uses the field set at that time.
    fModel.setAniData(fAniList.get(), fField, fDefField, [this] {
        if (fField)
            fSurfaces = buildSampleSurfaces(*fField, *fDefField, fKind == TSceneFieldKind::ThreeSided);
    });
}

void Scene3DViewForm::placeForceBar(bool aTop)
{
    // Removed first so that the colour panel's index is counted without the force bar. With the
    // view at 0 and the panel at 1, the bar goes to 2, or to 0 for the top.
    fMainLayout->removeWidget(fForceBar);
    fMainLayout->insertWidget(aTop ? 0 : fMainLayout->indexOf(fColorPanel) + 1, fForceBar, 0,
                              Qt::AlignHCenter);
}

void Scene3DViewForm::updateForceBar()
{
    updateForceBar(fStep->value());
}

// rebuild() passes the step it has drawn, which is 0 during a cube's sweep; the version without a
// parameter takes the step box.
void Scene3DViewForm::updateForceBar(int aStep)
{
    const TForceBar bar = forceColorBar(fStepForces, fModel.forceBarText());
    // Without forces above zero there is nothing to scale, so the bar is hidden and the rest, with
    // its division by bar.max, is skipped.
    fForceBar->setVisible(bar.max > 0 && fShowForceBar->isChecked());
    if (bar.max <= 0)
        return;
    fForceBar->setGlobalMinMaxValuesAndUnit("0", QString::number(bar.max, 'g', 4).toStdString(), bar.unit);
    // "col 2" (red at the top) or that scale reversed.
    static const TColorScaleCol2FMX redIsMax;
    static const TColorScaleCol4FMX redIsMin;
    const TAlphaColorScale& scale =
        fForceRedMax->isChecked() ? static_cast<const TAlphaColorScale&>(redIsMax) : redIsMin;
    // The function holds only a reference to the scale. The scales are static, so the reference
    // stays valid after this call.
    fForceBar->updateBarColours([&scale](double p) { return scale.getColorValue(p); });
    // The force of the shown step: steps count back from the last.
    const int i = int(fStepForces.size()) - aStep - 1;
    // With five forces, step 0 reads index 4 and step 4 reads index 0; step 5 would give -1 and
    // sets no mark. The force is brought to the bar's unit before the division: 0.05 with exponent
    // 3 becomes 50, which on a bar up to 100 is marked at 0.5.
    if (i >= 0 && i < int(fStepForces.size())) {
        const double f = fStepForces[std::size_t(i)] * std::pow(10.0, bar.exponent);
        fForceBar->drawLocalMax(f / bar.max, QString::number(f, 'g', 3).toStdString());
    }
    fForceBar->update();
}

int Scene3DViewForm::colorBarCount() const
{
    // Asks isHidden() and not isVisible(), so the count is right even while the window or the
    // whole panel isn't shown.
    return int(std::count_if(fBars.begin(), fBars.end(), [](ColorBarPanel* b) { return !b->isHidden(); }));
}

bool Scene3DViewForm::secondFacesTicked() const
{
    for (const char* name : {"xy2", "xz2", "yz2"})
        if (QCheckBox* box = planeBox(QString::fromLatin1(name)); box && box->isChecked())
            return true;
    return false;
}

QCheckBox* Scene3DViewForm::planeBox(const QString& aName) const
{
    for (const auto& [name, box] : fPlaneBoxes)
        if (name == aName)
            return box;
    return nullptr;
}

void Scene3DViewForm::setHeadline(const QString& aText)
{
    fModel.setText(aText.toStdString());
}

void Scene3DViewForm::setTransparency(int aPercent)
{
    {
        const QSignalBlocker block(fTransparency);
        // The limited value is also the one used below: 25 percent gives an opacity of 0.75, and
        // 130 is taken as 100 and gives 0.
        fTransparency->setValue(std::clamp(aPercent, 0, 100));
    }
    if (fView)
        fView->setOpacity(1.0F - static_cast<float>(fTransparency->value()) / 100.0F);
}

void Scene3DViewForm::setContour(bool aOn)
{
    {
        // Called by the box and by onChanged, so it must not start itself again. The box is set
        // before the model is told, so when onChanged compares the two they already agree.
        const QSignalBlocker block(fContour);
        fContour->setChecked(aOn);
    }
    if (fModel.contour() != aOn)
        fModel.showContour(aOn);
    applySampleColors();
}

namespace {

const TAlphaColorScale& colorScaleOfType(int aType)
{
    // Static, because callers keep references to the scale inside the functions they hand to the
    // colour bars.
    static const TColorScaleRainbowFMX rainbow;
    static const TColorScaleGrayFMX gray;
    static const TColorScaleCol1FMX col1;
    static const TColorScaleCol2FMX col2;
    switch (aType) {
    case 1:
        return gray;
    case 2:
        return col1;
    case 3:
        return col2;
    default:
        return rainbow;
    }
}

} // namespace

int Scene3DViewForm::colorType() const
{
    for (int i = 0; i < 4; ++i)
        if (fColorTypes[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

void Scene3DViewForm::applySampleColors()
{
    const int type = colorType();
    const TAlphaColorScale& scale = colorScaleOfType(type);
    if (fView) {
        // Grey has no texture with the maximum marker.
        const bool marker = fShowMax->isChecked() && type != 1 && !fContour->isChecked();
        // Both textures come from the same scale; contour display picks the banded one and never
        // carries the marker. The rebuild afterwards recolours the bars, also when there is no
        // view.
        const PlaneTextures t = createTextures(scale, marker);
        fView->setColorTexture(fContour->isChecked() ? t.contour : t.texture);
    }
    rebuild();
}

void Scene3DViewForm::showStep(int aStep)
{
    {
        const QSignalBlocker block(fStep);
        // The spin box limits the value to its range and rebuild() reads it from there: with a
        // last step of 20, a call with 25 draws step 20.
        fStep->setValue(aStep);
    }
    rebuild();
}

// Draws the whole state anew: first the colour bars, whose result also decides whether the meshes
// use per-layer scales, then the force bar and at last the meshes. It returns without drawing
// while there is no field or no component is chosen.
void Scene3DViewForm::rebuild()
{
    if (!fField)
        return;
    const int c = fData->currentIndex() + 1;
    if (c < 1)
        return;
    // While a cube's sweep plays, its chosen plane moves through the cube with
    // the values of step 0: the bars show the step that is drawn.
    std::optional<TTomographyCut> cut;
    if (fKind == TSceneFieldKind::Cube && fPlayTimer->isActive() && fTomography->isChecked() &&
        fModel.tomoPlane != TTomoPlane::None) {
        // Indexed by the plane's value. Entry 0 only fills the place of None, which the condition
        // above rules out.
        const TPlaneKind kinds[] = {TPlaneKind::XZ, TPlaneKind::XZ, TPlaneKind::XY, TPlaneKind::YZ};
        cut = TTomographyCut{kinds[int(fModel.tomoPlane)], fModel.aniStep()};
    }
    const int drawnStep = cut ? 0 : fStep->value();
    // Per-layer scales: index 0 the substrate, then the layers from the top.
    std::vector<double> thicknesses, yields{fSubstrate.ys};
    // yields starts with the substrate and so is one longer than thicknesses: two layers give
    // three yield values and two thicknesses.
    for (const Layer& l : fLayers) {
        thicknesses.push_back(l.h);
        yields.push_back(l.ys);
    }
    // Only the von Mises stress has per-layer scales; the field is scanned only then.
    const bool wantLayers = fDifferentScales->isChecked() && c - 1 == kVonMisesChoice && !fLayers.empty();
    const TLayerColorScales layerScales =
        wantLayers ? layerColorScales(*fField, c, thicknesses, yields) : TLayerColorScales{};
    // at() throws when the scales haven't been computed, so wantLayers must hold in every case
    // where fieldColorBars() asks for a layer's range.
    const TLayerRange layerRange = [&layerScales](int i) {
        const TColorRange r = layerScales.ranges.at(std::size_t(i));
        return std::pair<double, double>{r.min, r.max};
    };
    const TFieldColorBars bars =
        fieldColorBars(*fField, c - 1, fData->currentText().toStdString(), fDifferentScales->isChecked(),
                       int(fLayers.size()), drawnStep, layerRange);
    {
        // Without the blocker, unticking the box here would call showStep(0) and with it this
        // method again, in the middle of its work.
        const QSignalBlocker block(fDifferentScales);
        fDifferentScales->setEnabled(bars.differentScalesEnabled);
        fDifferentScales->setChecked(bars.differentScalesChecked);
    }
    const bool perLayer = bars.bars.size() > 1;
    const TColorBarValues& bar = bars.bars.front();
    fRange->setText(QStringLiteral("%1: %2 ... %3")
                        .arg(QString::fromStdString(bar.unit))
                        .arg(bar.min, 0, 'g', 4)
                        .arg(bar.max, 0, 'g', 4));
    // Panels are added when needed and never removed. Going from three bars back to one leaves two
    // of them hidden by the loop below, ready for the next time.
    while (fBars.size() < bars.bars.size()) {
        auto* panel = new ColorBarPanel(fColorPanel);
        panel->setPosition(0, 0, 640);
        panel->setFixedSize(640, panel->height());
        panel->showName(false);
        fBarLayout->addWidget(panel, 0, Qt::AlignHCenter);
        fBars.push_back(panel);
    }
    const double gmin = fField->getGlobalMinValue(c), gmax = fField->getGlobalMaxValue(c);
    const bool contour = fContour->isChecked();
    for (std::size_t i = 0; i < fBars.size(); ++i) {
        ColorBarPanel* panel = fBars[i];
        panel->setVisible(i < bars.bars.size());
        if (i >= bars.bars.size())
            continue;
        const TColorBarValues& b = bars.bars[i];
        panel->setGlobalMinMaxValuesAndUnit(QString::number(b.min, 'g', 4).toStdString(),
                                            QString::number(b.max, 'g', 4).toStdString(), b.unit);
        const TAlphaColorScale& scale = colorScaleOfType(colorType());
        // With contours the position is first mapped to its band, so the bar shows the same steps
        // of colour as the planes.
        panel->updateBarColours(
            [contour, &scale](double p) { return scale.getColorValue(contour ? bandMapping(p) : p); });
        // The marks are placed within the range of the whole field: with 0 to 8 overall, a local
        // maximum of 6 sits at 0.75 of the bar. A constant field has no range to divide by, so its
        // marks are hidden. labelScale changes the text only, not the position.
        if (b.localValues && gmax > gmin) {
            const double f = b.labelScale;
            panel->drawLocalMin((b.localMin - gmin) / (gmax - gmin),
                                QString::number(b.localMin * f, 'g', 3).toStdString());
            panel->drawLocalMax((b.localMax - gmin) / (gmax - gmin),
                                QString::number(b.localMax * f, 'g', 3).toStdString());
        } else {
            panel->localMinLabel()->hide();
            panel->localMaxLabel()->hide();
        }
        panel->update();
    }
    // Uses the drawn step, so the marked force belongs to the picture during a sweep too.
    updateForceBar(drawnStep);
    if (fView) {
        std::vector<TMesh> meshes =
            showStepMeshes(*fField, *fDefField, fKind, c, drawnStep, cut, fModel.stepDepthOffset(),
                           perLayer ? &layerScales : nullptr, secondFacesTicked());
        // The sample is added only beside other meshes, because it takes its scale from the first
        // of them.
        if (const TQVField* surface = fSampleFull ? fSurfaces.full.get() : fSurfaces.half.get();
            surface && !meshes.empty()) {
            const TFieldForMeshAccess access(*surface);
            TPlaneMeshInput in;
            in.values = &access;
            in.displacements = &access;
            // The surface may have fewer components and steps than the field, so both are limited
            // to what it holds.
            in.component = std::min(c, surface->getValueCount());
            in.step = std::clamp(fStep->value(), 0, surface->getCalculatedAniLength());
            in.plane = TPlaneKind::XY;
            // Centred on the field planes, which start at x 0.
            in.xOffset = -surface->getXStart() / 2;
            in.range = globalColorRange(access, in.component);
            TMesh sample;
            sample.name = TSceneModel::kSample;
            buildPlaneMesh(sample, in);
            sample.scale = meshes.front().scale;
            meshes.push_back(std::move(sample));
        }
        fView->setMeshes(std::move(meshes));
    }
}

} // namespace lamivex
