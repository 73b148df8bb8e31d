/*
 * Builds the demonstration scenes from generated meshes, named scene nodes and small float
 * animations. A scene puts its meshes, labels and overlays on the shared stage and its node poses
 * into the scene model; tick then advances the animations, which write straight into those nodes.
 * Finish callbacks and clock steps carry a scene from one phase to the next. Constructing or
 * destroying a scene clears the stage, so one scene at a time can use it, and playIntro has to run
 * before methods that look up nodes or animations by name.
 */
#include "viewers/scene3d/DemoScenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kCornflowerBlue = 0xFF6495ED;
constexpr std::uint32_t kLimeGreen = 0xFF32CD32;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// Appends four corners of its own for each quad, so neighbouring quads can carry different picture
// coordinates. The corners must go round the edge, since the triangles are 0-1-2 and 2-3-0; the
// first two get aV0 and the last two aV1.
void addQuad(TMesh& m, const std::array<std::array<float, 3>, 4>& aCorners, float aV0, float aV1)
{
    // Read before the corners are appended: the second quad of a mesh starts at 4 and gets the
    // indices 4, 5, 6, 6, 7, 4.
    const auto base = static_cast<std::uint32_t>(m.vertexCount());
    const float uv[4][2] = {{0, aV0}, {1, aV0}, {1, aV1}, {0, aV1}};
    for (int k = 0; k < 4; ++k) {
        m.positions.insert(m.positions.end(), aCorners[std::size_t(k)].begin(),
                           aCorners[std::size_t(k)].end());
        m.uv.insert(m.uv.end(), {uv[k][0], uv[k][1]});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

} // namespace

// The version counts on instead of being reset, so a reader that compares versions sees the
// clearing as a change too.
void TDemoStage::clear()
{
    meshes.clear();
    pictures.clear();
    labels.clear();
    overlays.clear();
    marker.clear();
    headline = THeadlineStyle{};
    styled = false;
    ++version;
}

// A box with an arrowhead on its left side. For (1040, 452, 1100, 472) the tip is at (1030, 462)
// and the head reaches from y 442 to 482, 10 pixels beyond the box each way.
std::vector<TOverlayShape> calloutShapes(double aL, double aT, double aR, double aB, std::uint32_t aArgb)
{
    const double m = (aT + aB) / 2;
    return {{TOverlayShape::Kind::Rect, aArgb, {{aL, aT}, {aR, aB}}},
            {TOverlayShape::Kind::Polygon,
             aArgb,
             {{aL, aT}, {aL, aT - 10}, {aL - 10, m}, {aL, aB + 10}, {aL, aB}}}};
}

// One outline drawn round a bracket 3 pixels thick, open to the right and with its tip at the
// left. For (170, 506, 196, 739) the upright runs from x 183 to 186 and the tip is at (170,
// 622.5).
TOverlayShape bracketShape(double aL, double aT, double aR, double aB, std::uint32_t aArgb)
{
    const double m = (aL + aR) / 2, c = (aT + aB) / 2;
    return {TOverlayShape::Kind::Polygon,
            aArgb,
            {{aR, aT},
             {m, aT},
             {m, c - 3},
             {aL, c},
             {m, c + 3},
             {m, aB},
             {aR, aB},
             {aR, aB - 3},
             {m + 3, aB - 3},
             {m + 3, aT + 3},
             {aR, aT + 3}}};
}

// Float animations

void TFloatAnimation::startAnimation(TSceneModel& aModel)
{
    // A restart discards the time already run and any reversal. The node jumps to the first value
    // at once, which is stop instead of start when inverse is set.
    fRunning = true;
    fTime = 0;
    fBackwards = inverse;
    fReversed = false;
    apply(aModel, 0);
    // Without a duration there is nothing to wait for, so a plain animation finishes here and its
    // onFinish runs before this call returns.
    if (duration <= 0)
        tick(aModel, 0);
}

// Maps progress 0 ... 1 to the value and writes it to the node; running backwards mirrors the
// progress, so 0.25 is applied as 0.75.
void TFloatAnimation::apply(TSceneModel& aModel, double aT) const
{
    const double t = fBackwards ? 1 - aT : aT;
    const double v = start + (stop - start) * t;
    TSceneNode& n = aModel.node(node);
    // Relies on the enumeration listing the three position axes first and the three rotation axes
    // after them, each as x, y, z.
    const int p = static_cast<int>(property);
    (p < 3 ? n.position : n.rotation)[std::size_t(p % 3)] = v;
}

void TFloatAnimation::tick(TSceneModel& aModel, double aSeconds)
{
    if (!fRunning)
        return;
    fTime += aSeconds;
    // A long tick may span several passes. Looping with a duration of 2 s and 5 s on the clock,
    // two passes are taken off and the remaining 1 s is applied as 0.5.
    while (fRunning && fTime >= duration) {
        // Each reversal flips the direction. Without loop, fReversed allows a single way back,
        // after which the animation ends where it began.
        if (autoReverse && (loop || !fReversed)) {
            fBackwards = !fBackwards;
            fReversed = !fReversed;
        } else if (!loop) {
            // The exact end value is set first, since the tick usually overshoots it. The running
            // flag is cleared before the callback, so the callback may start the animation again.
            apply(aModel, 1);
            fRunning = false;
            if (onFinish)
                onFinish();
            // Leaving here keeps the rest of this tick from being applied to an animation that the
            // callback has just restarted.
            return;
        }
        // Taking off a zero duration would not lower the time, and a looping animation would stay
        // in this loop for ever.
        if (duration <= 0) {
            fTime = 0;
            break;
        }
        fTime -= duration;
    }
    if (fRunning)
        apply(aModel, duration > 0 ? fTime / duration : 0);
}

// Meshes

TMesh sphereMesh(const std::string& aName, double aV0, double aV1)
{
    // The radius is 0.5, so a node's scale is the sphere's diameter. Rows run from y -0.5 to 0.5
    // and columns round the y axis.
    TMesh m;
    m.name = aName;
    m.inLayout = false;
    constexpr int kLat = 16, kLon = 24;
    const auto at = [](int i, int j) {
        const double th = std::numbers::pi * i / kLat, ph = 2 * std::numbers::pi * j / kLon;
        return std::array<float, 3>{float(0.5 * std::sin(th) * std::cos(ph)), float(-0.5 * std::cos(th)),
                                    float(0.5 * std::sin(th) * std::sin(ph))};
    };
    for (int i = 0; i < kLat; ++i)
        for (int j = 0; j < kLon; ++j) {
            // Bands of the picture alternate around the sphere, so its turning shows.
            const double v =
                aV0 + (aV1 - aV0) * (((i / 2 + j / 3) % 2) ? 0.25 + 0.5 * i / kLat : 0.5 * i / kLat);
            // Both v values are equal, so a quad has one v throughout. Blocks are two rows by
            // three columns: for a band of 0 ... 1, row 8 gives 0.25 in column 0 and 0.5 in column
            // 3.
            addQuad(m, {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)}, float(v), float(v));
        }
    return m;
}

// Unlike sphereMesh, neighbouring quads share vertices, so the picture runs on smoothly over the
// surface. The mesh refers to its picture by name, and the pixels are kept in the stage's
// pictures.
TMesh pictureSphereMesh(const std::string& aName, const std::string& aPicture)
{
    TMesh m;
    m.name = aName;
    m.inLayout = false;
    m.coloured = false;
    m.picture = aPicture;
    constexpr int kLat = 16, kLon = 24;
    // Both bounds are inclusive, giving 17 by 25 vertices. The last column repeats the first one's
    // place with u = 1; without it the last strip would squeeze the whole picture backwards into
    // its width.
    for (int i = 0; i <= kLat; ++i)
        for (int j = 0; j <= kLon; ++j) {
            const double th = std::numbers::pi * i / kLat, ph = 2 * std::numbers::pi * j / kLon;
            m.positions.insert(m.positions.end(),
                               {float(0.5 * std::sin(th) * std::cos(ph)), float(-0.5 * std::cos(th)),
                                float(0.5 * std::sin(th) * std::sin(ph))});
            m.uv.insert(m.uv.end(), {float(j) / kLon, float(i) / kLat});
        }
    for (int i = 0; i < kLat; ++i)
        for (int j = 0; j < kLon; ++j) {
            // Here b is the vertex below a, one row of 25 further on: for i = 1 and j = 0 they are
            // 25 and 50.
            const auto a = std::uint32_t(i * (kLon + 1) + j), b = a + kLon + 1;
            m.indices.insert(m.indices.end(), {a, a + 1, b + 1, b + 1, b, a});
        }
    return m;
}

// A cube of edge length 1 round the origin, so a node's scale gives the box's edges. Each of the
// six faces spans the full band from aV0 to aV1.
TMesh boxMesh(const std::string& aName, double aV0, double aV1)
{
    TMesh m;
    m.name = aName;
    m.inLayout = false;
    const float h = 0.5F, v0 = float(aV0), v1 = float(aV1);
    addQuad(m, {{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}}, v0, v1); // top
    addQuad(m, {{{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}}, v0, v1);
    addQuad(m, {{{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}}, v0, v1);
    addQuad(m, {{{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}}, v0, v1);
    addQuad(m, {{{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}}, v0, v1);
    addQuad(m, {{{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}}}, v0, v1);
    return m;
}

// The flat end lies at y -0.5 and the point at 0.5. As y grows downwards, the point hangs down
// unless the node is turned.
TMesh coneMesh(const std::string& aName, double aV0, double aV1)
{
    TMesh m;
    m.name = aName;
    m.inLayout = false;
    constexpr int kSides = 32;
    for (int j = 0; j < kSides; ++j) {
        const double a0 = 2 * std::numbers::pi * j / kSides, a1 = 2 * std::numbers::pi * (j + 1) / kSides;
        const std::array<float, 3> p0{float(0.5 * std::cos(a0)), -0.5F, float(0.5 * std::sin(a0))};
        const std::array<float, 3> p1{float(0.5 * std::cos(a1)), -0.5F, float(0.5 * std::sin(a1))};
        const std::array<float, 3> tip{0, 0.5F, 0}, centre{0, -0.5F, 0};
        // Four neighbouring sides share a value, making eight stripes round the cone. A band of
        // 0.16 ... 0.26 alternates between 0.18 and 0.24.
        const float v = float(aV0 + (aV1 - aV0) * ((j / 4) % 2 ? 0.8 : 0.2));
        // The doubled tip lets addQuad serve for a triangle: one of its two halves has no area.
        // The base disc below does the same with its centre.
        addQuad(m, {tip, tip, p1, p0}, float(aV0), v);
        addQuad(m, {centre, centre, p1, p0}, v, v);
    }
    return m;
}

// Scenes

TDemoScene::TDemoScene(TSceneModel& aModel, TDemoStage& aStage) : fModel(aModel), fStage(aStage)
{
    // A scene starts from an empty stage, whatever was drawn before it.
    fStage.clear();
}

// The nodes live in the model, not in the scene, so they are removed here by the names that
// addNode recorded.
TDemoScene::~TDemoScene()
{
    for (const std::string& n : fNodes)
        fModel.removeNode(n);
    fStage.clear();
}

// Animations advance in the order they were added, and onFinish callbacks run inside this loop. A
// callback on an early one therefore acts before the later ones have had this tick.
void TDemoScene::tick(double aSeconds)
{
    for (auto& [name, a] : fAnimations)
        a.tick(fModel, aSeconds);
}

bool TDemoScene::animating() const
{
    return std::any_of(fAnimations.begin(), fAnimations.end(),
                       [](const auto& a) { return a.second.running(); });
}

// The first animation with the name wins, so names must be unique within a scene; an unknown name
// throws instead of returning nothing.
TFloatAnimation& TDemoScene::animation(const std::string& aName)
{
    for (auto& [name, a] : fAnimations)
        if (name == aName)
            return a;
    throw std::out_of_range("no animation " + aName);
}

TSceneNode& TDemoScene::addNode(TMesh aMesh, const std::array<double, 3>& aSize)
{
    fNodes.push_back(aMesh.name);
    TSceneNode& n = fModel.node(aMesh.name);
    // Back to the defaults first, so that no pose, opacity or visibility left under this name
    // shows up in the new scene.
    n = TSceneNode{};
    n.scale = aSize;
    // The mesh is moved away here, so its name has to be used before this step.
    fStage.meshes.push_back(std::move(aMesh));
    ++fStage.version;
    return n;
}

TFloatAnimation& TDemoScene::addAnimation(const std::string& aName, const std::string& aNode,
                                          TAnimProperty aProperty, double aStart, double aStop,
                                          double aSeconds, bool aLoop)
{
    TFloatAnimation a;
    a.node = aNode;
    a.property = aProperty;
    a.start = aStart;
    a.stop = aStop;
    a.duration = aSeconds;
    a.loop = aLoop;
    fAnimations.emplace_back(aName, std::move(a));
    // TRiotsScene::playIntro still uses the first reference after adding a second animation, so
    // the container must leave its elements in place when it grows.
    return fAnimations.back().second;
}

// Market

TMarketScene::TMarketScene(TSceneModel& aModel, TDemoStage& aStage, ISceneClock& aClock)
    : TDemoScene(aModel, aStage), fClock(aClock)
{
}

std::vector<TOverlayShape> TMarketScene::overlay(TOverlay aKind)
{
    std::vector<TOverlayShape> s;
    // The ring is given by its outer and its inner corners, 10 pixels apart. It and the yellow
    // callout belong to each kind of overlay; the switch adds the rest.
    s.push_back({TOverlayShape::Kind::Ring, kYellow, {{290, 270}, {980, 600}, {300, 280}, {970, 590}}});
    const auto add = [&s](std::vector<TOverlayShape> aMore) {
        s.insert(s.end(), aMore.begin(), aMore.end());
    };
    add(calloutShapes(940, 326, 1050, 347, kYellow));
    const TOverlayShape bracket = bracketShape(170, 506, 196, 739, kLimeGreen);
    switch (aKind) {
    case TOverlay::Plain:
        break;
    case TOverlay::Bracket:
        s.push_back(bracket);
        break;
    case TOverlay::PlainBracketRed:
        s.push_back(bracket);
        add(calloutShapes(1040, 452, 1100, 472, kRed));
        break;
    case TOverlay::Full:
        add(calloutShapes(990, 608, 1045, 628, kCornflowerBlue));
        add(calloutShapes(1040, 452, 1100, 472, kRed));
        s.push_back(bracket);
        break;
    }
    return s;
}

// The clock can outlive the scene. Once fAlive goes with the scene, the weak pointer no longer
// locks and a pending step does nothing, so steps may capture this.
void TMarketScene::after(int aMs, std::function<void()> aThen)
{
    const std::weak_ptr<int> alive = fAlive;
    fClock.after(aMs, [alive, aThen = std::move(aThen)] {
        if (alive.lock())
            aThen();
    });
}

void TMarketScene::setPart(int aPart)
{
    fPart = aPart;
    if (onPart)
        onPart(aPart);
}

void TMarketScene::playIntro(double aTextSpeed, bool aFast, const std::array<double, 8>& aPositions,
                             std::function<void()> aAfterPlayed)
{
    fAfterPlayed = std::move(aAfterPlayed);
    fTextSpeed = aTextSpeed;
    fFast = aFast;
    fText1 = "In this example, 4 different market channels try to influence the minds of the target audience "
             "(your potential customers)";
    fText2 =
        "Those channels put \"pressure\" on the audience and must overcome the resistance layer to reach "
        "the core of the customers' mindsets";
    // Each sphere shows a picture band of its own.
    for (int i = 0; i < 4; ++i) {
        // The bands are 0.15 high and start 0.22 apart, so they do not overlap: the third sphere
        // uses 0.49 ... 0.64.
        TSceneNode& n = addNode(sphereMesh(kSpheres[i], 0.05 + 0.22 * i, 0.2 + 0.22 * i), {2, 2, 2});
        // The positions come as x, z pairs, so the second sphere takes elements 2 and 3. The
        // height of -10 is where the fall starts.
        n.position = {aPositions[std::size_t(2 * i)], -10, aPositions[std::size_t(2 * i + 1)]};
    }
    // This sphere has a spin about y alone, so the tilt about x and z set here lasts.
    fModel.node(kSpheres[1]).rotation = {145, 0, 180};
    TSceneNode& c1 = addNode(boxMesh(kPlates[0], 0.55, 0.7), {10, 3, 10});
    c1.position = {0, 2, 0};
    c1.rotation = {0, 30, 0};
    c1.opacity = 0.5;
    TSceneNode& c2 = addNode(boxMesh(kPlates[1], 0.3, 0.45), {10, 1, 10});
    c2.rotation = {0, 30, 0};
    c2.opacity = 0.5;

    using P = TAnimProperty;
    // A looping full turn has no visible jump, as 360 and 0 look alike. The names are collected in
    // fRunning so that the spins and falls can be started and stopped together.
    const auto spin = [this](const char* aName, const char* aNode, P aP, double aSeconds) {
        addAnimation(aName, aNode, aP, 0, 360, aSeconds, true);
        fRunning.emplace_back(aName);
    };
    const auto fall = [this](const char* aName, const char* aNode) {
        // The spheres come to rest on the upper plate.
        addAnimation(aName, aNode, P::PositionY, -10, -1.5, 10, false);
        fRunning.emplace_back(aName);
    };
    spin("FloatAnimation1", kSpheres[0], P::RotationZ, 2);
    spin("FloatAnimation2", kSpheres[0], P::RotationX, 3);
    fall("FloatAnimation3", kSpheres[0]);
    spin("FloatAnimation4", kSpheres[0], P::RotationY, 1);
    spin("FloatAnimation7", kSpheres[1], P::RotationY, 3);
    spin("FloatAnimation8", kSpheres[2], P::RotationZ, 11);
    spin("FloatAnimation9", kSpheres[2], P::RotationX, 3);
    fall("FloatAnimation10", kSpheres[2]);
    spin("FloatAnimation11", kSpheres[2], P::RotationY, 4);
    fall("FloatAnimation12", kSpheres[1]);
    spin("FloatAnimation13", kSpheres[3], P::RotationZ, 11);
    spin("FloatAnimation14", kSpheres[3], P::RotationX, 3);
    fall("FloatAnimation15", kSpheres[3]);
    spin("FloatAnimation16", kSpheres[3], P::RotationY, 4);
    // The four falls start together and last 10 s each, so the end of the first sphere's fall
    // stands for all of them.
    animation("FloatAnimation3").onFinish = [this] { fallEnded(); };

    // The order must match the index constants, such as kMarketChannels, with which later steps
    // pick a label. All labels start hidden.
    fStage.labels = {
        {"Market channels", 544, 336, 168, 44, kYellow, kBlack, 20, false},
        {"Resistance layers", 574, 436, 168, 44, kRed, kWhite, 20, false},
        {"Mind core", 564, 536, 168, 44, kCornflowerBlue, kBlack, 20, false},
        {"Target audience", 64, 536, 168, 44, kLimeGreen, kBlack, 20, false},
    };
    fStage.styled = true;
    fStage.headline = THeadlineStyle{44, 120, 8, 0, 8, true};
    fModel.setText("Different channels try to convince the customers.");
    setPart(1);
    // Starting comes last because it writes the first values into the nodes at once and may call
    // handlers, so both must already be in place.
    for (const std::string& a : fRunning)
        animation(a).startAnimation(fModel);
}

void TMarketScene::fallEnded()
{
    // The later parts wait for multiples of this time: half of it three times, then the whole
    // twice. From part 2 to the end that makes 35 s, or 3.5 s when fast.
    fWaitTime = fFast ? 1000 : 10000;
    for (const std::string& a : fRunning)
        animation(a).stopAnimation();
    fStage.headline.fontSize = 40;
    fStage.headline.marginLeft = 8;
    fStage.headline.marginTop = 20;
    fStage.headline.marginRight = 8;
    // The offsets are added to the places set by playIntro, so this step may run once per intro:
    // "Market channels" moves from x 544 to 1144.
    after(2000, [this] {
        auto& l = fStage.labels;
        l[kMarketChannels].visible = true;
        // The callback is optional. A viewport of 1200 pixels gives two text columns of 584 each,
        // half the width less 16.
        if (viewportWidth) {
            fLayoutWidth = viewportWidth();
            fTextLayerWidths = {fLayoutWidth / 2 - 16, fLayoutWidth / 2 - 16};
        }
        l[kMarketChannels].x += 600;
        l[kResistanceLayers].x += 616;
        l[kResistanceLayers].y += 30;
        l[kMindCore].x += 580;
        l[kMindCore].y += 80;
        l[kTargetAudience].x += 20;
        l[kTargetAudience].y += 90;
        fStage.headline.height = 120;
        fStage.headline.centred = false;
        fModel.setText(fText1);
        part2();
    });
}

// The next part begins within the same call, so the new text stays up during that part's first
// wait; the part may replace the overlay straight away.
void TMarketScene::showText(const std::string& aText, TOverlay aOverlay, void (TMarketScene::*aNext)())
{
    fModel.setText(aText);
    fStage.overlays = overlay(aOverlay);
    (this->*aNext)();
}

// The "Market channels" label is left out on purpose of the parts: fallEnded shows it and part5
// hides it.
void TMarketScene::showControls(bool aVisible)
{
    for (int i : {kResistanceLayers, kMindCore, kTargetAudience})
        fStage.labels[std::size_t(i)].visible = aVisible;
    for (const char* n : kSpheres)
        fModel.node(n).visible = aVisible;
    for (const char* n : kPlates)
        fModel.node(n).visible = aVisible;
}

void TMarketScene::part2()
{
    setPart(2);
    fStage.labels[kTargetAudience].visible = true;
    fStage.overlays = overlay(TOverlay::Bracket);
    after(fWaitTime / 2, [this] { showText(fText2, TOverlay::Bracket, &TMarketScene::part3); });
}

void TMarketScene::part3()
{
    setPart(3);
    fStage.labels[kResistanceLayers].visible = true;
    fStage.overlays = overlay(TOverlay::PlainBracketRed);
    // Two waits in a row: the first reveals spheres, plates and all callouts, the second brings
    // the next text. The nested step goes through after() too, so it also lapses with the scene.
    after(fWaitTime / 2, [this] {
        showControls(true);
        fStage.overlays = overlay(TOverlay::Full);
        after(fWaitTime / 2, [this] {
            fText1 =
                "If enough \"pressure\" reaches the mind core underneath, the customers will be convinced. "
                "The impacts from market channels reached the goal";
            showText(fText1, TOverlay::Full, &TMarketScene::part4);
        });
    });
}

void TMarketScene::part4()
{
    setPart(4);
    fText2 = "The bigger the imprint on the mind core, the more people are convinced";
    fStage.overlays = overlay(TOverlay::Full);
    after(fWaitTime, [this] { showText(fText2, TOverlay::Full, &TMarketScene::part5); });
}

void TMarketScene::part5()
{
    setPart(5);
    showControls(true);
    fStage.overlays = overlay(TOverlay::Full);
    after(fWaitTime, [this] {
        // Hiding everything and then showing the spheres again leaves just them, since the
        // playback that follows moves them along with its steps.
        showControls(false);
        for (const char* n : kSpheres)
            fModel.node(n).visible = true;
        fStage.labels[kMarketChannels].visible = false;
        fStage.headline.centred = true;
        // Called last, when the scene has reached its final state, because the callback starts the
        // view's own playback.
        if (fAfterPlayed)
            fAfterPlayed();
    });
}

void TMarketScene::hideSpheres()
{
    for (const char* n : kSpheres)
        fModel.node(n).visible = false;
}

// The shift is relative and adds up over the calls: ten steps of -0.06 raise the spheres by 0.6.
void TMarketScene::moveSpheres(double aDy)
{
    for (const char* n : kSpheres)
        fModel.node(n).position[1] += aDy;
}

// Riots: the cones in scene units of a fiftieth of their box sizes, around
// the middle of the scene.

TRiotsScene::TRiotsScene(TSceneModel& aModel, TDemoStage& aStage) : TDemoScene(aModel, aStage) {}

namespace {
// The picture band of each of the eight textures.
double textureBand(int aTexture)
{
    // Texture 1 starts at 0.04 and texture 8 at 0.88. With the height of 0.1 used by the callers,
    // bands stay 0.02 apart and end at 0.98.
    return 0.04 + 0.12 * (aTexture - 1);
}
} // namespace

void TRiotsScene::playIntro()
{
    fStage.styled = true;
    fStage.headline.height = 120;
    TSceneNode& c1 = addNode(coneMesh(kCones[0], textureBand(2), textureBand(2) + 0.1), {7, 3, 7});
    c1.position = {-4.2, -0.08, 0};
    c1.rotation = {0, 250, 0};
    TSceneNode& c2 = addNode(coneMesh(kCones[1], textureBand(8), textureBand(8) + 0.1), {7, 4, 7});
    c2.position = {4.2, 0.3, 0};
    c2.rotation = {0, 20, 180};
    // Both movements begin at the positions set above, so nothing jumps at the start. The first
    // cone rises by 0.32 while the second sinks by 0.32, which moves them apart.
    TFloatAnimation& a1 =
        addAnimation("FloatAnimation1", kCones[0], TAnimProperty::PositionY, -0.08, -0.4, 2, true);
    TFloatAnimation& a2 =
        addAnimation("FloatAnimation2", kCones[1], TAnimProperty::PositionY, 0.3, 0.62, 2, true);
    // With the way back, a full cycle takes 4 s; a loop alone would snap the cones back to their
    // start every 2 s.
    a1.autoReverse = a2.autoReverse = true;
    a1.startAnimation(fModel);
    a2.startAnimation(fModel);
    fModel.setText(kHeadline);
}

void TRiotsScene::toggleMovement()
{
    TFloatAnimation& a1 = animation("FloatAnimation1");
    TFloatAnimation& a2 = animation("FloatAnimation2");
    // The first animation's flag decides for both, which keeps the cones in step. Starting again
    // begins at the initial positions, not where the cones were stopped.
    const bool stop = a1.enabled;
    for (TFloatAnimation* a : {&a1, &a2}) {
        if (stop)
            a->stopAnimation();
        else
            a->startAnimation(fModel);
        a->enabled = !stop;
    }
}

void TRiotsScene::setText()
{
    fModel.setText(text);
}

void TRiotsScene::setMemo()
{
    fModel.setText(memo);
}

void TRiotsScene::setConesHidden(bool aHidden)
{
    for (const char* n : kCones)
        fModel.node(n).visible = !aHidden;
}

void TRiotsScene::retexture(int aCone, int aTexture)
{
    fTextures[std::size_t(aCone)] = aTexture;
    for (TMesh& m : fStage.meshes)
        if (m.name == kCones[aCone]) {
            // The fresh cone has the same vertices in the same order, so its picture coordinates
            // can replace the old ones while positions and indices stay. The version then
            // announces the change.
            TMesh fresh = coneMesh(m.name, textureBand(aTexture), textureBand(aTexture) + 0.1);
            m.uv = std::move(fresh.uv);
        }
    ++fStage.version;
}

void TRiotsScene::choosePeople(int aIndex)
{
    retexture(0, aIndex == 0 ? 1 : 2);
}

void TRiotsScene::chooseGovernment(int aIndex)
{
    // Entries 0 ... 3 map to textures 3 ... 6; other indices, including -1 for no selection, give
    // 7.
    retexture(1, aIndex >= 0 && aIndex < 4 ? aIndex + 3 : 7);
}

// External object: positions and size in scene units of a tenth of the
// boxes' values.

namespace {
constexpr double kObjectUnit = 0.1;
}

TSingleObjectScene::TSingleObjectScene(TSceneModel& aModel, TDemoStage& aStage) : TDemoScene(aModel, aStage)
{
}

// Prepares a hidden sphere and three idle animations whose values are placeholders until start
// fills them in. The x animation alone reports its end, on behalf of all three axes.
void TSingleObjectScene::playIntro()
{
    TSceneNode& n = addNode(sphereMesh(kSphere, 0.6, 0.95), {1, 1, 1});
    n.visible = false;
    const TAnimProperty p[3] = {TAnimProperty::PositionX, TAnimProperty::PositionY, TAnimProperty::PositionZ};
    const char* names[3] = {"xFloatAnimation", "yFloatAnimation", "zFloatAnimation"};
    for (int i = 0; i < 3; ++i)
        addAnimation(names[i], kSphere, p[i], 0, 0, 1, false);
    animation("xFloatAnimation").onFinish = [this] { xFinished(); };
}

void TSingleObjectScene::setPicture(TStagePicture aPicture)
{
    // The pixel count must match the size, so a 4 by 3 picture needs 12 values. The signs are
    // tested first because a negative size would turn into a huge unsigned number.
    if (aPicture.width <= 0 || aPicture.height <= 0 ||
        aPicture.argb.size() != std::size_t(aPicture.width) * std::size_t(aPicture.height))
        return;
    fStage.pictures[kPicture] = std::move(aPicture);
    // The mesh is replaced under the same name, so the node keeps its place, size and visibility,
    // and a movement under way goes on.
    for (TMesh& m : fStage.meshes)
        if (m.name == kSphere)
            m = pictureSphereMesh(kSphere, kPicture);
    ++fStage.version;
}

void TSingleObjectScene::start(const TMovement& aMovement)
{
    movement = aMovement;
    TSceneNode& n = fModel.node(kSphere);
    // A size of 20 in the box becomes a diameter of 2 in the scene.
    const double size = movement.size * kObjectUnit;
    n.scale = {size, size, size};
    const char* names[3] = {"xFloatAnimation", "yFloatAnimation", "zFloatAnimation"};
    for (int i = 0; i < 3; ++i) {
        TFloatAnimation& a = animation(names[i]);
        a.start = movement.from[std::size_t(i)] * kObjectUnit;
        a.stop = movement.to[std::size_t(i)] * kObjectUnit;
        a.duration = movement.seconds;
        // A previous movement may have ended on its way back with inverse set, so each start
        // resets the direction as well as the range.
        a.inverse = false;
        a.stopAnimation();
        n.position[std::size_t(i)] = a.start;
    }
    n.visible = true;
    fForward = true;
    fRuns = 0;
    // Without a duration the sphere just appears at its start. Started anyway, an endless movement
    // would finish at once and restart itself without end.
    if (movement.seconds > 0)
        restart();
}

// Counts one run for each leg, so a movement there and back counts two.
void TSingleObjectScene::restart()
{
    ++fRuns;
    for (const char* name : {"xFloatAnimation", "yFloatAnimation", "zFloatAnimation"})
        animation(name).startAnimation(fModel);
}

// Ends a leg and decides on the next. Ticking y and z by their whole duration completes them
// however far they are, and leaves them alone if they have already stopped.
void TSingleObjectScene::xFinished()
{
    // The other two end in the same tick; they are finished before restarting.
    for (const char* name : {"yFloatAnimation", "zFloatAnimation"})
        animation(name).tick(fModel, animation(name).duration);
    // After the way out, inverse is set and the way back always follows. After the way back it is
    // cleared, and a new round starts if the movement is endless; otherwise it ends after two
    // runs.
    if (movement.reverse) {
        const bool wasForward = fForward;
        for (const char* name : {"xFloatAnimation", "yFloatAnimation", "zFloatAnimation"})
            animation(name).inverse = fForward;
        fForward = !fForward;
        if (wasForward || movement.endless)
            restart();
    } else if (movement.endless) {
        // Without the way back, an endless movement jumps to its start and repeats the same
        // direction.
        restart();
    }
}

} // namespace lamivex
