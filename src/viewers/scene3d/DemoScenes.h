#pragma once
// Demonstration scenes of the 3D view: their objects are nodes of the scene
// model (outside the scene layout) with meshes of their own, driven by float
// animations on a frame tick; their labels, headline style and overlay
// drawings are kept on a stage the view paints over the scene. Every pause
// is a step on an injected clock, so nothing ever blocks.
//
// - TMarketScene: four spheres fall onto two translucent plates while
//   headlines, labels and overlays appear in a fixed sequence; at the end it
//   calls an end procedure.
// - TRiotsScene: two bobbing cones with their textures, visibility and
//   headline set from a small control window.
// - TSingleObjectScene: one sphere moving from a start to an end position in
//   a given time, optionally back and forth and endlessly.

#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/SceneModel.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Runs aThen once aMs milliseconds have passed (the view gives a QTimer,
// tests a fake clock).
class ISceneClock {
public:
    virtual ~ISceneClock() = default;
    virtual void after(int aMs, std::function<void()> aThen) = 0;
};

using TPixel = std::array<double, 2>;

// One filled drawing in viewport pixels: a polygon, a rectangle (two
// corners) or a ring (the outer and the inner ellipse's boxes, filled
// even-odd).
struct TOverlayShape {
    enum class Kind { Polygon, Rect, Ring };
    Kind kind = Kind::Polygon;
    std::uint32_t argb = 0xFFFFFF00;
    std::vector<TPixel> points;
};

// A callout over (l, t)-(r, b): the rectangle and its pointer to the left.
std::vector<TOverlayShape> calloutShapes(double aL, double aT, double aR, double aB, std::uint32_t aArgb);
// The bracket over (l, t)-(r, b) with its tip to the left.
TOverlayShape bracketShape(double aL, double aT, double aR, double aB, std::uint32_t aArgb);

// A label box of the stage in viewport pixels.
struct TStageLabel {
    std::string text;
    double x = 0, y = 0, w = 168, h = 44;
    std::uint32_t fill = 0xFFFFFF00, textColor = 0xFF000000;
    int fontSize = 20;
    bool visible = true;
};

struct THeadlineStyle {
    int fontSize = 29;
    double height = 40;
    double marginLeft = 0, marginTop = 8, marginRight = 0;
    bool centred = true; // both ways; else at the leading edge both ways
};

// What a scene shows besides its nodes. The view paints the labels and the
// overlays over the scene, and rebuilds its demo meshes when the version
// changes.
// A picture of a scene: ARGB pixels, row by row from the top.
struct TStagePicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

struct TDemoStage {
    std::vector<TMesh> meshes;
    // The pictures the meshes name.
    std::map<std::string, TStagePicture> pictures;
    std::vector<TStageLabel> labels;
    std::vector<TOverlayShape> overlays;
    std::vector<TOverlayShape> marker; // the view's pause marker, over the rest
    THeadlineStyle headline;
    bool styled = false; // a scene has set the headline style
    int version = 0;
    void clear();
};

// The animated property of a node.
enum class TAnimProperty { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ };

// A float animation on one node property: from start to stop in the
// duration, once or looping, optionally reversing at each end, or run
// backwards (inverse). A run that ends (not looping) calls onFinish.
struct TFloatAnimation {
    std::string node;
    TAnimProperty property = TAnimProperty::PositionX;
    double start = 0, stop = 0, duration = 1; // seconds
    bool loop = false, autoReverse = false, inverse = false;
    bool enabled = true;
    std::function<void()> onFinish;

    bool running() const { return fRunning; }
    void startAnimation(TSceneModel& aModel);
    void stopAnimation() { fRunning = false; }
    // Advances by aSeconds and sets the node's property.
    void tick(TSceneModel& aModel, double aSeconds);

private:
    void apply(TSceneModel& aModel, double aT) const;
    bool fRunning = false;
    double fTime = 0;
    bool fBackwards = false;
    bool fReversed = false; // the reversed half of a run
};

// Meshes of unit size centred on 0 (a cone's tip at 0.5 in Y), picture
// surrogates: the texture coordinate v takes the colour of the picture band
// aV0 ... aV1.
TMesh sphereMesh(const std::string& aName, double aV0, double aV1);
TMesh boxMesh(const std::string& aName, double aV0, double aV1);
TMesh coneMesh(const std::string& aName, double aV0, double aV1);
// A unit sphere textured by the picture of aPicture: u round it, v from its
// top (0, the picture's first row) to its bottom (1).
TMesh pictureSphereMesh(const std::string& aName, const std::string& aPicture);

enum class TDemoKind { Market, Riots, SingleObject };

class TDemoScene {
public:
    TDemoScene(TSceneModel& aModel, TDemoStage& aStage);
    virtual ~TDemoScene(); // removes the scene's nodes and clears the stage
    TDemoScene(const TDemoScene&) = delete;
    TDemoScene& operator=(const TDemoScene&) = delete;
    virtual TDemoKind kind() const = 0;
    // The frame tick: advances every running animation.
    void tick(double aSeconds);
    bool animating() const;
    TFloatAnimation& animation(const std::string& aName);

protected:
    TSceneNode& addNode(TMesh aMesh, const std::array<double, 3>& aSize);
    TFloatAnimation& addAnimation(const std::string& aName, const std::string& aNode, TAnimProperty aProperty,
                                  double aStart, double aStop, double aSeconds, bool aLoop);
    TSceneModel& fModel;
    TDemoStage& fStage;

private:
    std::vector<std::string> fNodes;
    std::deque<std::pair<std::string, TFloatAnimation>> fAnimations; // references stay valid
};

class TMarketScene : public TDemoScene {
public:
    static constexpr const char* kSpheres[4] = {"Sphere1", "Sphere2", "Sphere3", "Sphere4"};
    static constexpr const char* kPlates[2] = {"Cube1", "Cube2"};
    // Label indexes on the stage.
    enum { kMarketChannels, kResistanceLayers, kMindCore, kTargetAudience };

    TMarketScene(TSceneModel& aModel, TDemoStage& aStage, ISceneClock& aClock);
    TDemoKind kind() const override { return TDemoKind::Market; }

    // aPositions: x and z of the four spheres. The headline speed is kept
    // and not used.
    void playIntro(double aTextSpeed, bool aFast, const std::array<double, 8>& aPositions,
                   std::function<void()> aAfterPlayed);
    void hideSpheres();
    void moveSpheres(double aDy);
    // The part being run (1 ... 5, 0 before the fall has ended), told to
    // onPart too.
    int part() const { return fPart; }
    std::function<void(int)> onPart;
    int waitTime() const { return fWaitTime; }
    // The scene form's own layout and its two text layers, which keep the
    // texts the headline shows: widened when the fall has ended, the layout
    // to the viewport's width (asked of viewportWidth then), each text layer
    // to half of it less 16; 0 until then (as designed).
    std::function<double()> viewportWidth;
    double layoutWidth() const { return fLayoutWidth; }
    double textLayerWidth(int aLayer) const { return fTextLayerWidths.at(std::size_t(aLayer)); }
    const std::string& textLayer(int aLayer) const { return aLayer == 0 ? fText1 : fText2; }

    // The overlay: the mind core ring and the yellow callout, with the
    // audience bracket, or with everything.
    enum class TOverlay { Plain, Bracket, PlainBracketRed, Full };
    static std::vector<TOverlayShape> overlay(TOverlay aKind);

private:
    void fallEnded();
    void part2();
    void part3();
    void part4();
    void part5();
    void showText(const std::string& aText, TOverlay aOverlay, void (TMarketScene::*aNext)());
    void showControls(bool aVisible);
    void setPart(int aPart);
    // A pause that ends in nothing once the scene is gone.
    void after(int aMs, std::function<void()> aThen);

    ISceneClock& fClock;
    std::shared_ptr<int> fAlive = std::make_shared<int>(0);
    std::function<void()> fAfterPlayed;
    bool fFast = false;
    double fTextSpeed = 0;
    int fWaitTime = 10000;
    int fPart = 0;
    std::string fText1, fText2;
    double fLayoutWidth = 0;
    std::array<double, 2> fTextLayerWidths{0, 0};
    std::vector<std::string> fRunning; // the 14 animations the scene runs
};

class TRiotsScene : public TDemoScene {
public:
    static constexpr const char* kCones[2] = {"Cone1", "Cone2"};
    static constexpr const char* kHeadline =
        "For demonstration purpose we illustrate a calculation of just \u2018one\u2019 aspect of a "
        "socioeconomic stress impacting society";
    TRiotsScene(TSceneModel& aModel, TDemoStage& aStage);
    TDemoKind kind() const override { return TDemoKind::Riots; }
    void playIntro();
    // "movement": stops and disables both bobbing animations, or starts and
    // enables them.
    void toggleMovement();
    // The window's text edit and memo: "set text" and "set memo" show them
    // as the headline.
    std::string text = kHeadline;
    std::string memo;
    void setText();
    void setMemo();
    // The hide box: both cones visible exactly when it is not checked.
    void setConesHidden(bool aHidden);
    // The texture choices: 0-based entries of "People" and "Government".
    void choosePeople(int aIndex);
    void chooseGovernment(int aIndex);
    int coneTexture(int aCone) const { return fTextures.at(std::size_t(aCone)); }

private:
    void retexture(int aCone, int aTexture);
    std::array<int, 2> fTextures{2, 8};
};

class TSingleObjectScene : public TDemoScene {
public:
    static constexpr const char* kSphere = "SingleSphere";
    struct TMovement {
        std::array<double, 3> from{0, 0, 0}, to{0, 0, 0};
        double seconds = 0;
        double size = 10;
        bool reverse = false, endless = false;
    };
    TSingleObjectScene(TSceneModel& aModel, TDemoStage& aStage);
    TDemoKind kind() const override { return TDemoKind::SingleObject; }
    void playIntro();
    // "load image": the picture becomes the sphere's texture, wrapped once
    // round it; an empty picture is ignored.
    void setPicture(TStagePicture aPicture);
    static constexpr const char* kPicture = "TextureMaterialSource1";
    // "start": the sphere at its size and start position, moving unless the
    // time is 0.
    void start(const TMovement& aMovement);
    TMovement movement;
    int runs() const { return fRuns; }

private:
    void xFinished();
    void restart();
    bool fForward = true;
    int fRuns = 0;
};

} // namespace lamivex
