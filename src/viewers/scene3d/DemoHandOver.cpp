/*
 * Drives the demonstrations as chains of timed callbacks: each step changes the scene model or the
 * shared stage, asks the host to repaint and schedules the next step on the clock. The scene slot
 * is emptied before a new scene is built, because a scene's destructor clears the stage and
 * removes its nodes. The market path runs from marketCalc through the scene's own intro to
 * playAfterIntro, then polls the playback timer and finally installs the pause hook for later
 * playbacks.
 */
#include "viewers/scene3d/DemoHandOver.h"

namespace lamivex {

namespace {
constexpr const char* kFrontPlanes[3] = {TSceneModel::kFieldXZ, TSceneModel::kFieldXY, TSceneModel::kFieldYZ};
constexpr const char* kFieldMeshes[6] = {TSceneModel::kFieldXZ, TSceneModel::kFieldXY, TSceneModel::kFieldYZ,
                                         "fieldMeshXZBack",     "fieldMeshXYBottom",   "fieldMeshYZRight"};
constexpr int kMoveEndFrames = 20;
} // namespace

TDemoHandOver::TDemoHandOver(TSceneModel& aModel, IDemoViewHost& aHost, ISceneClock& aClock)
    : fModel(aModel), fHost(aHost), fClock(aClock)
{
}

TDemoHandOver::~TDemoHandOver() = default;

// Null when the slot is empty or holds another kind of scene, so delayed callbacks test the result
// before using it.
TMarketScene* TDemoHandOver::market() const
{
    return dynamic_cast<TMarketScene*>(fIntro.get());
}

TRiotsScene* TDemoHandOver::riotsScene() const
{
    return dynamic_cast<TRiotsScene*>(fIntro.get());
}

TSingleObjectScene* TDemoHandOver::singleObject() const
{
    return dynamic_cast<TSingleObjectScene*>(fIntro.get());
}

// Listeners are told before the callers run playIntro, so they find the new scene still without
// its nodes.
void TDemoHandOver::replaceScene(std::unique_ptr<TDemoScene> aScene)
{
    fIntro = std::move(aScene);
    if (onSceneChanged)
        onSceneChanged();
}

void TDemoHandOver::moveDrop(const std::function<void()>& aRepaint)
{
    fModel.dropletExtension().moveDrop(
        fModel, [] {}, aRepaint);
}

void TDemoHandOver::setDrop()
{
    fModel.dropletExtension().setDrop();
}

void TDemoHandOver::moveEnd(std::function<void()> aDone)
{
    fModel.setText(
        "Droplets burst into smaller droplets which leave the surface and create a pull off force");
    const TSceneNode& scene = fModel.node(TSceneModel::kScene);
    // The pose is copied before the pause, so all frames interpolate from the same start even
    // though each one overwrites the scene's pose.
    const std::array<double, 3> angles = scene.rotation, position = scene.position;
    fClock.after(200, [this, angles, position, aDone = std::move(aDone)]() mutable {
        moveEndFrame(1, angles, position, std::move(aDone));
    });
}

void TDemoHandOver::moveEndFrame(int aFrame, std::array<double, 3> aAngles, std::array<double, 3> aPosition,
                                 std::function<void()> aDone)
{
    // Frame 1 gives 0 and frame 20 gives 1, so the first frame repeats the start pose and the last
    // hits the target exactly; frame 10 gives 9/19.
    const double f = double(aFrame - 1) / (kMoveEndFrames - 1);
    const auto at = [f](double aStart, double aTarget) { return aStart + (aTarget - aStart) * f; };
    // An angle of 170 turns back to 0 while 190 goes on to 360, so the way is at most half a turn
    // for angles from 0 to 360.
    const auto turn = [](double a) { return a <= 180 ? 0.0 : 360.0; };
    fModel.setRotateX(at(aAngles[0], turn(aAngles[0])));
    fModel.setRotateY(at(aAngles[1], turn(aAngles[1])));
    fModel.setRotateZ(at(aAngles[2], turn(aAngles[2])));
    fModel.setX(at(aPosition[0], -2));
    fModel.setY(at(aPosition[1], 2));
    fModel.setZ(at(aPosition[2], -8));
    // The factor compounds: after 20 frames the planes are about 2.65 times as high, and another
    // run continues from there.
    for (const char* n : kFrontPlanes)
        fModel.node(n).scale[1] *= 1.05;
    fHost.repaintScene();
    fClock.after(100, [this, aFrame, aAngles, aPosition, aDone = std::move(aDone)]() mutable {
        if (aFrame < kMoveEndFrames)
            moveEndFrame(aFrame + 1, aAngles, aPosition, std::move(aDone));
        else if (aDone)
            aDone();
    });
}

void TDemoHandOver::marketCalc(const TMarketInputs& aInputs)
{
    // The view's edits as numbers: zoom, move, then rotate.
    fModel.applyViewVector(TViewMode::Zoom, {0.275, 0.335, 0.335});
    fModel.applyViewVector(TViewMode::Move, {-2.3, 3.4, -4.4});
    fModel.applyViewVector(TViewMode::Rotate, {0, 29.75, 0});
    fModel.showFieldXY(false);
    fModel.showFieldXZ(false);
    fModel.showFieldYZ(false);
    fHost.setSamplePlaneBoxes(false);
    fHost.setImagePlaneBoxes(false);
    fIntro.reset(); // the old scene's objects go first
    auto scene = std::make_unique<TMarketScene>(fModel, fStage, fClock);
    TMarketScene* market = scene.get();
    replaceScene(std::move(scene));
    market->viewportWidth = [this] { return fHost.viewportWidth(); };
    market->playIntro(aInputs.speed, aInputs.fast, aInputs.positions, [this] { playAfterIntro(); });
}

void TDemoHandOver::riots()
{
    for (const char* n : kFieldMeshes)
        fModel.node(n).opacity = 0.5;
    fIntro.reset(); // the old scene's objects go first
    auto scene = std::make_unique<TRiotsScene>(fModel, fStage);
    TRiotsScene* riots = scene.get();
    replaceScene(std::move(scene));
    riots->playIntro();
}

void TDemoHandOver::externalObject()
{
    // An external object already in the slot keeps its picture and movement, and no scene change
    // is reported.
    if (!singleObject()) {
        fIntro.reset(); // the old scene's objects go first
        auto scene = std::make_unique<TSingleObjectScene>(fModel, fStage);
        TSingleObjectScene* object = scene.get();
        replaceScene(std::move(scene));
        object->playIntro();
    }
}

void TDemoHandOver::playAfterIntro()
{
    fHost.setImagePlaneBoxes(true);
    // An earlier finale may have left the marker pause in this hook; emptying it lets this
    // playback run through.
    fModel.aniMiddleProc = [] {};
    fModel.afterShowAnimationProc = [this](int s) { moveIntroSpheres(s); };
    fHost.play();
    // The host's play has to have the playback timer active by the first poll, or the playback
    // counts as ended.
    fClock.after(kFinalePollMs, [this] { waitForPlaybackEnd(); });
}

void TDemoHandOver::waitForPlaybackEnd()
{
    if (fHost.playbackTimerActive()) {
        fClock.after(kFinalePollMs, [this] { waitForPlaybackEnd(); });
        return;
    }
    fModel.setText("These imprints lead to a complex stress in the minds of the target audience.");
    fHost.setSamplePlaneBoxes(true);
    fModel.setFieldTransparency(50);
    // The scene may have been replaced during these two seconds, hence the test. The step hook is
    // emptied so that later playbacks leave the spheres alone.
    fClock.after(2000, [this] {
        if (TMarketScene* m = market())
            m->hideSpheres();
        fModel.afterShowAnimationProc = [](int) {};
        fModel.aniMiddleProc = [this] { pauseWithMarker(); };
        fHost.repaintScene();
    });
}

// The y axis points down, so the spheres rise in the first half and sink in the second. With a
// last step of 21, steps below 10 give -0.06 and steps from 10 on give 0.06.
void TDemoHandOver::moveIntroSpheres(int aStep)
{
    if (TMarketScene* m = market())
        m->moveSpheres(aStep < fModel.lastStep() / 2 ? -0.06 : 0.06);
}

std::vector<TOverlayShape> TDemoHandOver::pauseMarker()
{
    // A bar with an arrowhead at its right end, whose tip is at (310, 675), level with the middle
    // of the bar.
    return {{TOverlayShape::Kind::Rect, 0xFFFFFF00, {{150, 660}, {300, 690}}},
            {TOverlayShape::Kind::Polygon,
             0xFFFFFF00,
             {{300, 660}, {300, 650}, {310, 675}, {300, 700}, {300, 690}}}};
}

void TDemoHandOver::pauseWithMarker()
{
    fHost.stopPlaybackTimer();
    fStage.marker = pauseMarker();
    fHost.repaintScene();
    fClock.after(kMarkerPauseMs, [this] {
        // The next step's repaint no longer shows the marker.
        fStage.marker.clear();
        fHost.startPlaybackTimer();
    });
}

void TDemoHandOver::tick(double aSeconds)
{
    if (fIntro)
        fIntro->tick(aSeconds);
}

} // namespace lamivex
