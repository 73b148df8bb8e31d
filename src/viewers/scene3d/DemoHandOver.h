#pragma once
// The 3D view's side of the demonstration scenes and of the droplet
// extension's buttons: the scene slot (one current scene; a market or riots
// scene, or an external object after another kind, destroys the previous
// scene first; an external object already there is reused), "market calc"
// with its finale of the view's own playback, the pause marker that every
// later playback then shows at step 8, and "move end". Waits are steps on
// the injected clock.

#include "viewers/scene3d/DemoScenes.h"

#include <array>
#include <functional>
#include <memory>

namespace lamivex {

// "A position of the market scene is no number: "
inline constexpr int kMsgDemoPositionNoNumber = 738;

// What the hand-over needs of the view besides its scene model.
class IDemoViewHost {
public:
    virtual ~IDemoViewHost() = default;
    // The "xy", "yz" and "xz" boxes of "sample planes", and the three front
    // image-plane boxes; their handlers run.
    virtual void setSamplePlaneBoxes(bool aChecked) = 0;
    virtual void setImagePlaneBoxes(bool aChecked) = 0;
    // "play" and the playback timer.
    virtual void play() = 0;
    virtual bool playbackTimerActive() const = 0;
    virtual void stopPlaybackTimer() = 0;
    virtual void startPlaybackTimer() = 0;
    virtual void repaintScene() = 0;
    // The width of the scene's viewport in pixels.
    virtual double viewportWidth() const = 0;
};

// The "plugins" inputs of the market scene: "speed:", "fast" and x, z of the
// four spheres.
struct TMarketInputs {
    double speed = 400;
    bool fast = false;
    std::array<double, 8> positions{3.1, 0, 0.5, -2.2, -1, 4.3, -4, 0};
};

class TDemoHandOver {
public:
    static constexpr int kMarkerPauseMs = 5000;
    static constexpr int kFinalePollMs = 10;

    TDemoHandOver(TSceneModel& aModel, IDemoViewHost& aHost, ISceneClock& aClock);
    ~TDemoHandOver();
    TDemoHandOver(const TDemoHandOver&) = delete;
    TDemoHandOver& operator=(const TDemoHandOver&) = delete;

    TDemoStage& stage() { return fStage; }
    TDemoScene* intro() const { return fIntro.get(); }
    TMarketScene* market() const;
    TRiotsScene* riotsScene() const;
    TSingleObjectScene* singleObject() const;

    // "move drop" and "set drop" of the droplet extension.
    void moveDrop(const std::function<void()>& aRepaint);
    void setDrop();
    // "move end": 20 frames 100 ms apart, after a 200 ms pause, turn the
    // scene to the nearest full turn, move it to (-2, 2, -8) and raise the
    // three front planes by 5 % a frame. aDone runs after the last frame.
    void moveEnd(std::function<void()> aDone = {});

    // "market calc": sets the view, hides the front planes and plays the
    // market scene, whose end runs playAfterIntro.
    void marketCalc(const TMarketInputs& aInputs);
    // "riots" and "external object".
    void riots();
    void externalObject();

    // The market scene's finale: the view plays its field with the spheres
    // moving, then shows the sample planes and hides the spheres; every later
    // playback pauses with the marker at step 8.
    void playAfterIntro();
    // After-step hook of the finale: the spheres move by +0.06 while the step
    // is at least N div 2, else by -0.06.
    void moveIntroSpheres(int aStep);
    // Middle hook after the finale: stops the playback timer, shows the
    // marker and starts the timer again after 5 s.
    void pauseWithMarker();
    static std::vector<TOverlayShape> pauseMarker();

    // The frame tick of the scene's animations.
    void tick(double aSeconds);
    // Told when the current scene has changed.
    std::function<void()> onSceneChanged;

private:
    void replaceScene(std::unique_ptr<TDemoScene> aScene);
    void moveEndFrame(int aFrame, std::array<double, 3> aAngles, std::array<double, 3> aPosition,
                      std::function<void()> aDone);
    void waitForPlaybackEnd();

    TSceneModel& fModel;
    IDemoViewHost& fHost;
    ISceneClock& fClock;
    TDemoStage fStage; // before the scene, which clears it when destroyed
    std::unique_ptr<TDemoScene> fIntro;
};

} // namespace lamivex
