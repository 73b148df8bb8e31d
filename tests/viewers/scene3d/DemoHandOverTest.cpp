/*
 * Drives the hand-over between the demo scenes and the playback of a scene model without a window,
 * a real timer or real waiting. The fake clock queues the pauses a scene asks for and the fake
 * host stands for the view, so time moves on when a test ticks the hand-over, ticks the playback
 * or runs a queued callback. Results are read from the shared model, from the hand-over's stage
 * and from the call lists of the fakes. Model, clock and host are declared before the hand-over
 * that is built on them, so they outlive it. The DoralinDemoScenes tests drive animations and
 * scenes directly, with no hand-over.
 */
#include "viewers/scene3d/DemoHandOver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace lamivex {
namespace {

// Runs delayed callbacks one at a time in the order they were asked for, whatever their delays. A
// callback with a shorter delay that was queued later still comes second.
class FakeClock : public ISceneClock {
public:
    std::deque<std::pair<int, std::function<void()>>> pending;
    // Delays in ms of the callbacks taken from the queue to run; those still pending are not in
    // it.
    std::vector<int> waited;
    void after(int aMs, std::function<void()> aThen) override { pending.emplace_back(aMs, std::move(aThen)); }
    // Returns false on an empty queue, so a while loop over it drains the queue together with the
    // callbacks that the executed ones add.
    bool runNext()
    {
        if (pending.empty())
            return false;
        // The entry is moved out and popped before f is called, because f may queue the next
        // pause; while f runs, pending holds just the work still to come.
        auto [ms, f] = std::move(pending.front());
        pending.pop_front();
        waited.push_back(ms);
        f();
        return true;
    }
};

// The view's playback timer as a flag that ticks the model while it runs.
class FakeHost : public IDemoViewHost {
public:
    explicit FakeHost(TSceneModel& aModel) : model(aModel) {}
    TSceneModel& model;
    // Besides the three timer calls below, tickWhileActive clears it when the model's playback has
    // ended.
    bool active = false;
    std::vector<std::string> calls;
    void setSamplePlaneBoxes(bool a) override { calls.push_back(a ? "planes on" : "planes off"); }
    void setImagePlaneBoxes(bool a) override { calls.push_back(a ? "images on" : "images off"); }
    // Starts the model and marks the timer as running, but shows no step: the steps come when a
    // test calls tickWhileActive.
    void play() override
    {
        calls.push_back("play");
        model.play(false);
        active = true;
    }
    bool playbackTimerActive() const override { return active; }
    void stopPlaybackTimer() override
    {
        calls.push_back("stop");
        active = false;
    }
    void startPlaybackTimer() override
    {
        calls.push_back("start");
        active = true;
    }
    void repaintScene() override {}
    // Can be changed in the middle of a scene, to find out at which moment the width is read.
    double width = 1344;
    double viewportWidth() const override { return width; }
    // Runs timer ticks while the timer is on; the steps shown.
    std::vector<int> tickWhileActive()
    {
        std::vector<int> steps;
        // Ends in two ways: the model has shown its last step, or a hook inside playbackTick has
        // called stopPlaybackTimer. In the second case the model is still playing, and a later
        // call goes on with the next step.
        while (active) {
            model.playbackTick();
            // Read after the tick, so the list holds the steps shown; the step at which a pause
            // stopped the timer is its last entry.
            steps.push_back(model.aniStep());
            if (!model.playing())
                active = false;
        }
        return steps;
    }
};

// Records which extension points are reached and in what order, and checks their arguments on the
// way.
class SpyDroplets : public IDropletExtension3D {
public:
    std::vector<std::string> calls;
    float offset = 0;
    // Drops a name equal to the one before it, so a run of the same hook counts once: a, a, b, a
    // is kept as a, b, a.
    void note(const std::string& c)
    {
        if (calls.empty() || calls.back() != c)
            calls.push_back(c);
    }
    void initDroplets(const TSceneModel* aLayout, const TAnimationList*, const IQVField*, const IQVField*,
                      const TShowFieldStepProc& aShowStep, const TSetFrameProc&, const TFillDeformationProc&,
                      int, int) override
    {
        note("initDroplets");
        EXPECT_NE(aLayout, nullptr);
        EXPECT_TRUE(aShowStep);
    }
    void playbackStarted(const THeadlineProc& aSetText) override
    {
        note("playbackStarted");
        // The text has to arrive in the model's headline, which the test reads after the playback.
        aSetText("drops");
    }
    void setDrop() override { note("setDrop"); }
    void stepShown(int, int aN) override
    {
        note("stepShown");
        // The test sets the last step to 4, and that number is expected with each step shown.
        EXPECT_EQ(aN, 4);
    }
    void meshesScaled(double aX, double, double) override
    {
        note("meshesScaled");
        // The 0.9 given to scaleMeshes arrives multiplied by 0.1, as 0.09.
        EXPECT_NEAR(aX, 0.9 * 0.1, 1e-12);
    }
    void getStepOffset(TStepOffset& aOffset, int, int) override
    {
        note("getStepOffset");
        // The offset has to come in as zero at each call. Were it kept from the step before, the
        // 0.75 written below would turn up here.
        EXPECT_EQ(aOffset.fX, 0);
        EXPECT_EQ(aOffset.fY, 0);
        aOffset.fX = offset;
    }
    void moveDrop(IAni3DScriptPlayer&, const TProcessMessagesProc&,
                  const TProcessMessagesProc& aRepaint) override
    {
        note("moveDrop");
        aRepaint();
    }
};

TEST(DoralinExtensionSites, DropletExtensionIsCalledAtItsPlacesOfAPlayback)
{
    TSceneModel model;
    model.setLastStep(4);
    auto spy = std::make_shared<SpyDroplets>();
    // 0.75 is exact in binary, so the offsets can be compared for equality although they go from
    // float to double.
    spy->offset = 0.75F;
    model.setDropletExtension(spy);
    std::vector<double> offsets;
    // Read inside the callback, so the offset must already be in place when a step is reported as
    // shown.
    model.onShowStep = [&](int) { offsets.push_back(model.stepDepthOffset()); };

    // This call leads to initDroplets, even with null fields, so the extension has to be set
    // before it.
    model.setAniData(nullptr, nullptr, nullptr, [] {});
    model.showStep(0);
    model.scaleMeshes(0.9, 1.2, 1.2);
    model.play(false);
    while (model.playing())
        model.playbackTick();
    // Five entries come before the first tick. The four ticks then show steps 3, 2, 1 and 0 with
    // two entries each, which makes 13.
    ASSERT_EQ(spy->calls.size(), 5U + 2 * 4);
    EXPECT_EQ(std::vector<std::string>(spy->calls.begin(), spy->calls.begin() + 5),
              (std::vector<std::string>{"initDroplets", "getStepOffset", "stepShown", "meshesScaled",
                                        "playbackStarted"}));
    for (std::size_t i = 5; i < spy->calls.size(); i += 2)
        EXPECT_EQ(spy->calls[i] + "," + spy->calls[i + 1], "getStepOffset,stepShown");
    EXPECT_EQ(model.headline(), "drops");
    ASSERT_EQ(offsets.size(), 5U); // the first show and steps 3 ... 0
    for (double o : offsets)
        EXPECT_EQ(o, 0.75);

    // The null extension: offset 0, the buttons change nothing.
    TSceneModel plain;
    plain.setLastStep(4);
    plain.showStep(2);
    EXPECT_EQ(plain.stepDepthOffset(), 0);
    FakeClock clock;
    FakeHost host(plain);
    TDemoHandOver handOver(plain, host, clock);
    int repaints = 0;
    handOver.setDrop();
    handOver.moveDrop([&] { ++repaints; });
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(plain.node(TSceneModel::kScene).position, (std::array<double, 3>{0, 0, 0}));

    TSceneModel spied;
    spied.setDropletExtension(spy);
    TDemoHandOver spiedHandOver(spied, host, clock);
    // The spy sits on this second model, so the call reaches its moveDrop, and the repaint
    // callback raises the counter from 0 to 1.
    spiedHandOver.moveDrop([&] { ++repaints; });
    EXPECT_EQ(repaints, 1);
}

TEST(DoralinExtensionSites, PlaybackHooksRunAtStepEightAndAfterEveryStep)
{
    TSceneModel model;
    // With a last step of 10 the first tick shows step 9, so 10 itself is missing from the list
    // expected below.
    model.setLastStep(10);
    std::vector<int> after;
    int middle = 0, middleAt = -1;
    model.afterShowAnimationProc = [&](int s) { after.push_back(s); };
    model.aniMiddleProc = [&] {
        ++middle;
        // Taken inside the hook, since the model stands at step 0 once the playback is over.
        middleAt = model.aniStep();
    };
    model.play(false);
    while (model.playing())
        model.playbackTick();
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(middleAt, 8);
    EXPECT_EQ(after, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(DoralinHandOver, MoveEndTurnsToTheNearestFullTurnAndRaisesThePlanes)
{
    TSceneModel model;
    FakeClock clock;
    FakeHost host(model);
    TDemoHandOver handOver(model, host, clock);
    // 190 degrees is 170 short of 360 but 190 away from 0, so X turns on to 360, while Y goes from
    // 10 back to 0.
    model.setRotateX(190);
    model.setRotateY(10);
    // A start off the origin tells a fixed target from a shift: moving by -2 would end at 3, not
    // at -2.
    model.setX(5);
    std::vector<std::array<double, 3>> angles;
    bool done = false;
    handOver.moveEnd([&] { done = true; });
    EXPECT_NE(model.headline().find("pull off force"), std::string::npos);
    // The rotation is sampled after each callback, so index 0 is the picture after the first wait
    // of 200 ms.
    while (clock.runNext())
        if (angles.size() < 21)
            angles.push_back(model.node(TSceneModel::kScene).rotation);
    EXPECT_TRUE(done);
    ASSERT_EQ(clock.waited.size(), 21U);
    EXPECT_EQ(clock.waited.front(), 200);
    EXPECT_EQ(clock.waited.back(), 100);
    EXPECT_EQ(angles[0], (std::array<double, 3>{190, 10, 0})) << "the first frame shows the start";
    EXPECT_NEAR(angles[19][0], 360, 1e-9);
    EXPECT_NEAR(angles[19][1], 0, 1e-9);
    // Twenty frames divide the turn into 19 equal parts; frame 10 stands at 190 + 170 * 10 / 19,
    // about 279.47.
    EXPECT_NEAR(angles[10][0], 190 + 170 * 10 / 19.0, 1e-9);
    const TSceneNode& scene = model.node(TSceneModel::kScene);
    EXPECT_NEAR(scene.position[0], -2, 1e-12);
    EXPECT_NEAR(scene.position[1], 2, 1e-12);
    EXPECT_NEAR(scene.position[2], -8, 1e-12);
    for (const char* plane : {TSceneModel::kFieldXZ, TSceneModel::kFieldXY, TSceneModel::kFieldYZ})
        EXPECT_NEAR(model.node(plane).scale[1], std::pow(1.05, 20), 1e-12);
    EXPECT_EQ(model.node(TSceneModel::kFieldXY).scale[0], 1);
}

TEST(DoralinHandOver, MarketSceneRunsItsPartsAndHandsBackToThePlayback)
{
    TSceneModel model;
    model.setLastStep(9);
    FakeClock clock;
    FakeHost host(model);
    TDemoHandOver handOver(model, host, clock);
    TMarketInputs in;
    in.fast = true;
    handOver.marketCalc(in);

    // The view as the market scene sets it, with numbers, in any locale.
    const TSceneNode& scene = model.node(TSceneModel::kScene);
    // The zoom goes onto the field meshes, the move and the turn onto the scene.
    EXPECT_EQ(model.meshScale(), (std::array<double, 3>{0.275, 0.335, 0.335}));
    EXPECT_EQ(scene.position, (std::array<double, 3>{-2.3, 3.4, -4.4}));
    EXPECT_EQ(scene.rotation, (std::array<double, 3>{0, 29.75, 0}));
    EXPECT_FALSE(model.node(TSceneModel::kFieldXY).visible);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"planes off", "images off"}));

    TMarketScene* market = handOver.market();
    ASSERT_NE(market, nullptr);
    // Part 1 has begun inside marketCalc, before onPart can be set, so the list starts with the
    // current part.
    std::vector<int> parts{market->part()};
    market->onPart = [&](int p) { parts.push_back(p); };
    // The default edits place the spheres.
    const double xs[] = {3.1, 0.5, -1, -4}, zs[] = {0, -2.2, 4.3, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model.node(TMarketScene::kSpheres[i]).position[0], xs[i]);
        EXPECT_EQ(model.node(TMarketScene::kSpheres[i]).position[2], zs[i]);
    }
    EXPECT_EQ(model.node(TMarketScene::kPlates[0]).opacity, 0.5);
    EXPECT_EQ(handOver.stage().labels.size(), 4U);
    EXPECT_EQ(handOver.stage().headline.fontSize, 44);
    // The fall takes 10 s of frame ticks; nothing waits on the clock meanwhile.
    for (int i = 0; i < 99; ++i)
        handOver.tick(0.1);
    EXPECT_TRUE(clock.pending.empty());
    // The 99 ticks before reach 9.9 s, so this one carries the fall past its 10 s. The sphere has
    // to stop at -1.5 and not overshoot.
    handOver.tick(0.2);
    EXPECT_EQ(model.node(TMarketScene::kSpheres[0]).position[1], -1.5);
    EXPECT_FALSE(market->animating()) << "the fall's end stops all 14";

    int finaleSteps = 0;
    // host.active is tested first, so no further callback runs once the view plays; what is queued
    // then waits until the steps are done.
    while (!host.active && clock.runNext()) {
    }
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(clock.waited, (std::vector<int>{2000, 500, 500, 500, 1000, 1000}));
    // A callout consists of two shapes, so ring, three callouts and bracket make 1 + 3 * 2 + 1 =
    // 8.
    EXPECT_EQ(handOver.stage().overlays.size(), 8U) << "ring, yellow, blue and red callouts, bracket";
    EXPECT_FALSE(handOver.stage().labels[TMarketScene::kMarketChannels].visible);
    EXPECT_TRUE(handOver.stage().headline.centred);

    // The finale: the view plays with the spheres moving, then shows its planes.
    ASSERT_EQ(host.calls.back(), "play");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "images on");
    // Taken after the pauses and before the first tick, so the difference below is the work of the
    // finale's steps alone.
    const double y0 = model.node(TMarketScene::kSpheres[2]).position[1];
    finaleSteps = int(host.tickWhileActive().size());
    // The last step is 9, and the ticks show 8 down to 0.
    EXPECT_EQ(finaleSteps, 9);
    // Steps 8 ... 4 up by 0.06, 3 ... 0 down by 0.06 (Y down).
    EXPECT_NEAR(model.node(TMarketScene::kSpheres[2]).position[1], y0 + 5 * 0.06 - 4 * 0.06, 1e-12);
    // The closing headline, the planes and the hiding of the spheres are checked after the
    // remaining callbacks have run.
    while (clock.runNext()) {
    }
    EXPECT_EQ(model.headline(),
              "These imprints lead to a complex stress in the minds of the target audience.");
    EXPECT_EQ(host.calls.back(), "planes on");
    EXPECT_EQ(model.node(TSceneModel::kFieldXY).opacity, 0.5);
    EXPECT_FALSE(model.node(TMarketScene::kSpheres[0]).visible);

    // Every later playback pauses 5 s at step 8 with the marker.
    host.play();
    std::vector<int> steps = host.tickWhileActive();
    // The list ends here because the hook stopped the timer; the model itself has not finished.
    EXPECT_EQ(steps.back(), 8);
    EXPECT_EQ(host.calls.back(), "stop");
    EXPECT_EQ(handOver.stage().marker.size(), 2U);
    EXPECT_EQ(handOver.stage().marker[0].points, (std::vector<TPixel>{{150, 660}, {300, 690}}));
    ASSERT_EQ(clock.pending.size(), 1U);
    EXPECT_EQ(clock.pending.front().first, 5000);
    clock.runNext();
    EXPECT_EQ(host.calls.back(), "start");
    EXPECT_TRUE(handOver.stage().marker.empty());
    steps = host.tickWhileActive();
    // The playback goes on after the pause and does not start over: the next step is 7.
    EXPECT_EQ(steps.front(), 7);
    EXPECT_EQ(steps.back(), 0);
}

TEST(DoralinHandOver, MoveIntroSpheresChangesDirectionAtHalfTheSteps)
{
    TSceneModel model;
    model.setLastStep(9);
    FakeClock clock;
    FakeHost host(model);
    TDemoHandOver handOver(model, host, clock);
    // Nothing ticks the fall in this test, so each change of Y comes from moveIntroSpheres.
    handOver.marketCalc({});
    for (int s = 8; s >= 0; --s) {
        const double before = model.node(TMarketScene::kSpheres[3]).position[1];
        handOver.moveIntroSpheres(s);
        // With 9 steps the change lies between 4 and 3: step 4 still adds 0.06, step 3 takes 0.06
        // away.
        EXPECT_NEAR(model.node(TMarketScene::kSpheres[3]).position[1] - before, s >= 4 ? 0.06 : -0.06, 1e-12)
            << s;
    }
}

TEST(DoralinHandOver, SceneSlotKeepsOneSceneAndReusesOnlyAnExternalObject)
{
    TSceneModel model;
    FakeClock clock;
    FakeHost host(model);
    TDemoHandOver handOver(model, host, clock);
    int changes = 0;
    handOver.onSceneChanged = [&] { ++changes; };

    handOver.marketCalc({});
    EXPECT_TRUE(model.hasNode(TMarketScene::kSpheres[0]));
    handOver.riots();
    ASSERT_NE(handOver.riotsScene(), nullptr);
    EXPECT_FALSE(model.hasNode(TMarketScene::kSpheres[0])) << "the market's objects went with it";
    EXPECT_TRUE(handOver.stage().overlays.empty());
    EXPECT_EQ(handOver.stage().meshes.size(), 2U);
    EXPECT_EQ(model.node("fieldMeshYZRight").opacity, 0.5);
    TDemoScene* riots = handOver.intro();
    handOver.riots();
    EXPECT_NE(handOver.intro(), nullptr);
    // One change for the market and one for each riots call: asking for the riots again counts as
    // a new scene.
    EXPECT_EQ(changes, 3);

    handOver.externalObject();
    TDemoScene* object = handOver.intro();
    ASSERT_NE(handOver.singleObject(), nullptr);
    EXPECT_FALSE(model.hasNode(TRiotsScene::kCones[0]));
    handOver.singleObject()->movement.size = 30;
    handOver.externalObject();
    EXPECT_EQ(handOver.intro(), object) << "reused with its settings";
    EXPECT_EQ(handOver.singleObject()->movement.size, 30);
    // The first externalObject call raised the count to 4; the second keeps the scene and reports
    // no change.
    EXPECT_EQ(changes, 4);
    (void)riots;

    // A pause of a replaced market scene runs into nothing.
    handOver.marketCalc({});
    // A single tick beyond 10 s ends the fall and leaves its pause queued, so the callback
    // outlasts the scene that asked for it.
    handOver.tick(10.1);
    ASSERT_EQ(clock.pending.size(), 1U);
    handOver.riots();
    // The fake clock cannot cancel, so the old callback does run here, and it must put no market
    // labels on the new scene's stage.
    clock.runNext();
    EXPECT_EQ(handOver.stage().labels.size(), 0U);
}

TEST(DoralinDemoScenes, FloatAnimationsLoopReverseInvertAndFinish)
{
    TSceneModel model;
    int finished = 0;
    TFloatAnimation a;
    a.node = "n";
    a.property = TAnimProperty::RotationZ;
    a.start = 0;
    a.stop = 360;
    a.duration = 2;
    a.loop = true;
    a.startAnimation(model);
    // 2.5 s of a 2 s run wrap to 0.5 s, a quarter of the way to 360, hence 90.
    a.tick(model, 2.5);
    EXPECT_NEAR(model.node("n").rotation[2], 90, 1e-9) << "looping";

    a.autoReverse = true;
    // Starting again sets the time back to zero. The 2.5 s below are then 0.5 s into the way back:
    // 360 - 90 = 270.
    a.startAnimation(model);
    a.tick(model, 2.5);
    EXPECT_NEAR(model.node("n").rotation[2], 270, 1e-9) << "on its way back";
    // 4.5 s in all: one way there and one back take 4 s, and 0.5 s of the next way there give 90
    // again.
    a.tick(model, 2);
    EXPECT_NEAR(model.node("n").rotation[2], 90, 1e-9);

    // Copied while a is running; startAnimation below puts the copy at its own beginning.
    TFloatAnimation once = a;
    once.loop = once.autoReverse = false;
    // Swaps the ends, so the value starts at 360 and runs down to 0.
    once.inverse = true;
    once.property = TAnimProperty::PositionX;
    once.onFinish = [&] { ++finished; };
    once.startAnimation(model);
    EXPECT_EQ(model.node("n").position[0], 360);
    once.tick(model, 1);
    EXPECT_NEAR(model.node("n").position[0], 180, 1e-9);
    // Goes 4 s past the end: the value stays at 0, and onFinish is called this once and not on the
    // tick that follows.
    once.tick(model, 5);
    EXPECT_EQ(model.node("n").position[0], 0);
    EXPECT_FALSE(once.running());
    EXPECT_EQ(finished, 1);
    once.tick(model, 1);
    EXPECT_EQ(finished, 1);
}

TEST(DoralinDemoScenes, ExternalObjectRunsThereAndBackOnceOrEndlessly)
{
    TSceneModel model;
    TDemoStage stage;
    TSingleObjectScene scene(model, stage);
    scene.playIntro();
    EXPECT_FALSE(model.node(TSingleObjectScene::kSphere).visible);
    TSingleObjectScene::TMovement m;
    m.from = {-10, 0, 20};
    m.to = {10, 30, 20};
    // A duration of 0 is a case of its own: the sphere is placed at the start point and no
    // animation runs.
    m.seconds = 0;
    scene.start(m);
    EXPECT_TRUE(model.node(TSingleObjectScene::kSphere).visible);
    EXPECT_FALSE(scene.animating()) << "in 0 s: shown at the start, nothing moves";
    // The scene uses a tenth of the movement's coordinates: -10 becomes -1 and 20 becomes 2.
    EXPECT_EQ(model.node(TSingleObjectScene::kSphere).position, (std::array<double, 3>{-1, 0, 2}));
    EXPECT_EQ(model.node(TSingleObjectScene::kSphere).scale[0], 1);

    m.seconds = 2;
    // There and back take 4 s of the 10 s ticked below, so the remaining ticks must leave the
    // finished object where it is.
    m.reverse = true;
    scene.start(m);
    for (int i = 0; i < 100; ++i)
        scene.tick(0.1);
    EXPECT_EQ(scene.runs(), 2) << "one run there and one back";
    EXPECT_FALSE(scene.animating());
    EXPECT_NEAR(model.node(TSingleObjectScene::kSphere).position[0], -1, 1e-9);

    // The 10 s of ticks cover about five runs of 2 s, and the animation has to be still going
    // afterwards.
    m.endless = true;
    scene.start(m);
    for (int i = 0; i < 100; ++i)
        scene.tick(0.1);
    EXPECT_GE(scene.runs(), 5);
    EXPECT_TRUE(scene.animating());
}

TEST(DoralinDemoScenes, RiotsConesBobAndChangeTheirPictures)
{
    TSceneModel model;
    TDemoStage stage;
    TRiotsScene riots(model, stage);
    riots.playIntro();
    EXPECT_EQ(model.headline(), TRiotsScene::kHeadline);
    EXPECT_EQ(stage.headline.height, 120);
    const double y0 = model.node(TRiotsScene::kCones[0]).position[1];
    // The cone moves from y0 to -0.4 in 2 s and back in another 2 s. After 1 s it is under way, so
    // just a change is asked for.
    riots.tick(1);
    EXPECT_NE(model.node(TRiotsScene::kCones[0]).position[1], y0);
    riots.tick(1);
    EXPECT_NEAR(model.node(TRiotsScene::kCones[0]).position[1], -0.4, 1e-9);
    riots.tick(2);
    EXPECT_NEAR(model.node(TRiotsScene::kCones[0]).position[1], y0, 1e-9) << "back again";
    riots.toggleMovement();
    EXPECT_FALSE(riots.animating());
    riots.toggleMovement();
    EXPECT_TRUE(riots.animating());
    riots.setConesHidden(true);
    EXPECT_FALSE(model.node(TRiotsScene::kCones[1]).visible);
    // Choices for the people set the picture of cone 0, those for the government the picture of
    // cone 1. The number of the picture is not the index of the choice: 0 gives 1, 3 gives 6.
    riots.choosePeople(0);
    EXPECT_EQ(riots.coneTexture(0), 1);
    riots.chooseGovernment(3);
    EXPECT_EQ(riots.coneTexture(1), 6);
    riots.chooseGovernment(5);
    EXPECT_EQ(riots.coneTexture(1), 7);
}

// The riots form keeps the texts of its edit and memo; "set text" and "set
// memo" show them.
TEST(DoralinDemoScenes, RiotsTextsGoToTheHeadline)
{
    TSceneModel model;
    TDemoStage stage;
    TRiotsScene riots(model, stage);
    riots.playIntro();
    EXPECT_EQ(riots.text, TRiotsScene::kHeadline);
    EXPECT_EQ(riots.memo, "");
    // The field is filled first and setMemo then carries it to the headline, with the line break
    // kept.
    riots.memo = "line 1\nline 2";
    riots.setMemo();
    EXPECT_EQ(model.headline(), "line 1\nline 2");
    // Tags go into the headline as they are typed, neither stripped nor escaped.
    riots.text = "<b>riots</b>";
    riots.setText();
    EXPECT_EQ(model.headline(), "<b>riots</b>");
}

// When the fall has ended, the scene form's layout takes the viewport's width
// of that moment and each of its text layers half of it less 16.
TEST(DoralinHandOver, MarketWidensItsLayoutToTheViewportWhenTheFallEnds)
{
    TSceneModel model;
    FakeClock clock;
    FakeHost host(model);
    TDemoHandOver handOver(model, host, clock);
    handOver.marketCalc({});
    TMarketScene* market = handOver.market();
    ASSERT_NE(market, nullptr);
    host.width = 1000; // resized during the fall
    for (int i = 0; i < 101; ++i)
        handOver.tick(0.1);
    EXPECT_EQ(market->layoutWidth(), 0) << "not before the 2000 ms pause";
    ASSERT_FALSE(clock.pending.empty());
    // Changed once more between the end of the fall and the end of the pause, so the result tells
    // when the width is read.
    host.width = 1200;
    clock.runNext();
    EXPECT_EQ(market->layoutWidth(), 1200);
    // 1200 / 2 - 16 = 584; the width of 1000 set during the fall would have given 484.
    EXPECT_EQ(market->textLayerWidth(0), 584);
    EXPECT_EQ(market->textLayerWidth(1), 584);
    EXPECT_EQ(model.headline(), market->textLayer(0)) << "the headline takes the first text layer";
}

TEST(DoralinDemoScenes, OverlayShapesFollowTheirBoxes)
{
    const auto c = calloutShapes(940, 326, 1050, 347, 0xFFFFFF00);
    ASSERT_EQ(c.size(), 2U);
    // The pointer sits on the box's left edge. Its tip is 10 to the left at half height, (326 +
    // 347) / 2 = 336.5, and its corners lie 10 above the top and 10 below the bottom.
    EXPECT_EQ(c[1].points,
              (std::vector<TPixel>{{940, 326}, {940, 316}, {930, 336.5}, {940, 357}, {940, 347}}));
    const TOverlayShape b = bracketShape(170, 506, 196, 739, 0xFF32CD32);
    ASSERT_EQ(b.points.size(), 11U);
    // The bracket's tip lies on the left edge of its box at half height, (506 + 739) / 2 = 622.5.
    EXPECT_EQ(b.points[3], (TPixel{170, 622.5}));
    EXPECT_EQ(b.points[8], (TPixel{186, 736}));
    const auto ring = TMarketScene::overlay(TMarketScene::TOverlay::Plain).front();
    EXPECT_EQ(ring.kind, TOverlayShape::Kind::Ring);
    EXPECT_EQ(ring.points.size(), 4U);
}

} // namespace
} // namespace lamivex
