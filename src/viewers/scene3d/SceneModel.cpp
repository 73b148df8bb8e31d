/*
 * Keeps the state of the 3D view: named scene nodes, the animation step and the playback
 * direction. Most setters change a node or a flag and then call changed, which notifies the owner
 * through onChanged. Every step goes through showStep, which wraps the owner's drawing callback in
 * calls to the droplet extension. play merely arms the playback; each playbackTick then advances
 * it by one frame. Ordinary playback counts steps down to 0, and a tomography sweep first counts
 * up.
 */
#include "viewers/scene3d/SceneModel.h"

#include "viewers/scene3d/AniScript3D.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {
constexpr int X = 0, Y = 1, Z = 2;
} // namespace

TSceneModel::TSceneModel()
{
    node(kScene).scale = {0.1, 0.1, 0.1};
}

// Creates the node with default values on first use, whereas the const overload answers an unknown
// name with a shared default node and adds nothing.
TSceneNode& TSceneModel::node(const std::string& aName)
{
    return fNodes[aName];
}

const TSceneNode& TSceneModel::node(const std::string& aName) const
{
    static const TSceneNode kNone;
    const auto it = fNodes.find(aName);
    return it == fNodes.end() ? kNone : it->second;
}

void TSceneModel::setLastStep(int aN)
{
    // The last step is made non-negative first, since the clamp below needs an upper bound of at
    // least 0.
    fLastStep = std::max(0, aN);
    fAniStep = std::clamp(fAniStep, 0, fLastStep);
}

void TSceneModel::changed()
{
    if (onChanged)
        onChanged();
}

// Stores the extension without initialising it; that happens in setAniData. Passing null brings
// back the null object at the next use.
void TSceneModel::setDropletExtension(std::shared_ptr<IDropletExtension3D> aExtension)
{
    fDroplet = std::move(aExtension);
}

void TSceneModel::setRepeatedImpactExtension(std::shared_ptr<IRepeatedImpactExtension> aExtension)
{
    fImpacts = std::move(aExtension);
}

IDropletExtension3D& TSceneModel::dropletExtension()
{
    if (!fDroplet)
        fDroplet = std::make_shared<TNullDropletExtension>();
    return *fDroplet;
}

IRepeatedImpactExtension& TSceneModel::repeatedImpactExtension()
{
    if (!fImpacts)
        fImpacts = std::make_shared<TNullRepeatedImpactExtension>();
    return *fImpacts;
}

void TSceneModel::setAniData(const TAnimationList* aList, const IQVField* aField,
                             const IQVField* aDisplacementField, const TFillDeformationProc& aFillDeformation)
{
    // Replaces a hook left from earlier data before the extensions see the new data.
    aniMiddleProc = [] {};
    dropletExtension().initDroplets(
        this, aList, aField, aDisplacementField, [this](int s) { showStep(s); },
        [this](int n) { setFrame(n); }, aFillDeformation, kGreyTexture, kDropletTexture);
    repeatedImpactExtension().prepareImpacts(aField, aDisplacementField, aList);
}

// Shows a step without storing it in fAniStep; callers keep that member themselves.
void TSceneModel::showStep(int aStep)
{
    TStepOffset offset;
    dropletExtension().getStepOffset(offset, aStep, fLastStep);
    // Must be set before onShowStep runs, so that the handler finds the offset belonging to this
    // step.
    fStepDepthOffset = offset.fX;
    if (onShowStep)
        onShowStep(aStep);
    dropletExtension().stepShown(aStep, fLastStep);
}

// Sets the mesh scale outright. It is held apart from the scene node's scale, which the zoom
// methods change.
void TSceneModel::scaleMeshes(double aX, double aY, double aZ)
{
    fMeshScale = {aX, aY, aZ};
    fMeshScaleSet = true;
    meshesScaled();
    changed();
}

void TSceneModel::meshesScaled()
{
    const std::array<double, 3>& s = node(kScene).scale;
    // A mesh scale of 2 under a node scale of 0.1 reaches the extension as 0.2.
    dropletExtension().meshesScaled(fMeshScale[0] * s[0], fMeshScale[1] * s[1], fMeshScale[2] * s[2]);
}

void TSceneModel::stepDone()
{
    if (afterShowAnimationProc)
        afterShowAnimationProc(fAniStep);
}

// clang-format off
void TSceneModel::moveX(double v) { node(kScene).position[X] -= v; changed(); }
// Scene moves subtract their argument: moveY(2) takes position 5 to 3. The counterpart's moves add
// it.
void TSceneModel::moveY(double v) { node(kScene).position[Y] -= v; changed(); }
void TSceneModel::moveZ(double v) { node(kScene).position[Z] -= v; changed(); }
void TSceneModel::rotateX(double v) { node(kScene).rotation[X] += v; changed(); }
void TSceneModel::rotateY(double v) { node(kScene).rotation[Y] += v; changed(); }
void TSceneModel::rotateZ(double v) { node(kScene).rotation[Z] += v; changed(); }
void TSceneModel::zoomX(double v) { node(kScene).scale[X] *= v; changed(); }
// The scene's second axis is the depth, so zooming in y works on scene Z and zooming in z on scene
// Y.
void TSceneModel::zoomY(double v) { node(kScene).scale[Z] *= v; changed(); }
void TSceneModel::zoomZ(double v) { node(kScene).scale[Y] *= v; changed(); }
// Multiplies the present scale and reports three changes; setZoomAll replaces the scale and
// reports one.
void TSceneModel::zoomAll(double v) { zoomX(v); zoomY(v); zoomZ(v); }
void TSceneModel::setZoomAll(double v) { node(kScene).scale = {v, v, v}; changed(); }
void TSceneModel::setX(double v) { node(kScene).position[X] = v; changed(); }
void TSceneModel::setY(double v) { node(kScene).position[Y] = v; changed(); }
void TSceneModel::setZ(double v) { node(kScene).position[Z] = v; changed(); }
void TSceneModel::setRotateX(double v) { node(kScene).rotation[X] = v; changed(); }
void TSceneModel::setRotateY(double v) { node(kScene).rotation[Y] = v; changed(); }
void TSceneModel::setRotateZ(double v) { node(kScene).rotation[Z] = v; changed(); }
void TSceneModel::moveCounterPartX(double v) { node(kCounterPart).position[X] += v; changed(); }
// Counterpart coordinates are given in field axes, so y and z change places here as well.
void TSceneModel::moveCounterPartY(double v) { node(kCounterPart).position[Z] += v; changed(); }
void TSceneModel::moveCounterPartZ(double v) { node(kCounterPart).position[Y] += v; changed(); }
void TSceneModel::setCounterPartX(double v) { node(kCounterPart).position[X] = v; changed(); }
void TSceneModel::setCounterPartY(double v) { node(kCounterPart).position[Z] = v; changed(); }
void TSceneModel::setCounterPartZ(double v) { node(kCounterPart).position[Y] = v; changed(); }
void TSceneModel::setText(const std::string& v) { fHeadline = v; changed(); }
void TSceneModel::setForceBarText(const std::string& v) { fForceBarText = v; changed(); }
void TSceneModel::showMax(bool v) { fShowMax = v; changed(); }
void TSceneModel::showContour(bool v) { fContour = v; changed(); }
void TSceneModel::showFieldXY(bool v) { node(kFieldXY).visible = v; changed(); }
void TSceneModel::showFieldXZ(bool v) { node(kFieldXZ).visible = v; changed(); }
void TSceneModel::showFieldYZ(bool v) { node(kFieldYZ).visible = v; changed(); }
void TSceneModel::showCounterPartXY(bool v) { node(kCounterPart).visible = v; changed(); }
void TSceneModel::showCounterPartXZ(bool v) { node(kCounterPartXZ).visible = v; changed(); }
void TSceneModel::showSampleXY(bool v) { node(kSample).visible = v; changed(); }
void TSceneModel::movePinX(double v) { node(kPin).position[X] += v; changed(); }
void TSceneModel::movePinY(double v) { node(kPin).position[Z] += v; changed(); }
void TSceneModel::movePinZ(double v) { node(kPin).position[Y] += v; changed(); }
void TSceneModel::setPinX(double v) { node(kPin).position[X] = v; changed(); }
void TSceneModel::setPinY(double v) { node(kPin).position[Y] = v; changed(); }
void TSceneModel::setPinZ(double v) { node(kPin).position[Z] = v; changed(); }
// clang-format on

void TSceneModel::setFieldTransparency(double v)
{
    // The argument is a percentage that becomes the opacity directly: 30 gives 0.3 and 100 is
    // fully opaque.
    for (const char* n : {kFieldXZ, kFieldXY, kFieldYZ})
        node(n).opacity = v / 100;
    changed();
}

// Multiplies the present opacity without limiting it. An opacity of 0 stays 0 whatever the factor.
void TSceneModel::changeFieldTransparency(double v)
{
    for (const char* n : {kFieldXZ, kFieldXY, kFieldYZ})
        node(n).opacity *= v;
    changed();
}

void TSceneModel::setCounterPartTransparency(double v)
{
    for (const char* n : {kCounterPartXZ, kCounterPart})
        node(n).opacity = v / 100;
    changed();
}

void TSceneModel::changeCounterPartTransparency(double v)
{
    for (const char* n : {kCounterPartXZ, kCounterPart})
        node(n).opacity *= v;
    changed();
}

// Forward means towards step 0. Going forward, the step falls once per fMaxAniSubFrames calls:
// with 3 and a full counter, the first two calls show the same step again and the third shows the
// next lower one. Backward, every call raises the step until the last one.
void TSceneModel::advanceStep(bool aForward)
{
    if (aForward) {
        if (--fAniSubframe <= 0) {
            fAniStep = std::max(0, fAniStep - 1);
            fAniSubframe = fMaxAniSubFrames;
        }
    } else {
        fAniStep = std::min(fLastStep, fAniStep + 1);
    }
    showStep(fAniStep);
    stepDone();
    changed();
}

void TSceneModel::frameNext()
{
    if (fAniStep != 0)
        advanceStep(true);
}

void TSceneModel::framePrev()
{
    if (fAniStep != fLastStep)
        advanceStep(false);
}

void TSceneModel::setFrame(int n)
{
    // Frame n is field step N - n: frame 0 is the first animation step N,
    // frame N the last step 0, and every frame in between is reachable.
    fAniSubframe = fMaxAniSubFrames;
    // With a last step of 10, frame 3 shows step 7, and frame 12 is held at step 0.
    fAniStep = std::clamp(fLastStep - n, 0, fLastStep);
    showStep(fAniStep);
    changed();
}

void TSceneModel::selectFieldValue(int n)
{
    // Callers count values from 1 and the index starts at 0, so 1 and 0 both select the first
    // value.
    fValueIndex = std::max(0, n - 1);
    showStep(fAniStep);
    changed();
}

void TSceneModel::showFullSampleXY(bool v)
{
    // The surface is requested before it becomes visible. The full and the half surface share one
    // node, so hiding either hides whichever was built last.
    if (v && onRebuild)
        onRebuild("full");
    showSampleXY(v);
}

void TSceneModel::showHalfSampleXY(bool v)
{
    if (v && onRebuild)
        onRebuild("half");
    showSampleXY(v);
}

void TSceneModel::showPin(bool v)
{
    if (onRebuild)
        onRebuild("pin");
    node(kPin).visible = v;
    changed();
}

void TSceneModel::play(bool aTomography)
{
    dropletExtension().playbackStarted([this](const std::string& aText) { setText(aText); });
    // A sweep starts at 0 and counts up, ordinary playback starts at the last step and counts
    // down. Nothing is drawn until the next tick.
    if (aTomography) {
        fAniStep = 0;
        fForward = false;
    } else {
        fAniStep = fLastStep;
        fAniSubframe = fMaxAniSubFrames;
        fForward = true;
    }
    fPlaying = true;
}

void TSceneModel::playbackTick()
{
    if (!fPlaying)
        return;
    playbackStep();
    // Tested after the step has moved, so the hook runs once step 8 has been shown.
    if (fAniStep == 8 && aniMiddleProc)
        aniMiddleProc();
}

// A plane is swept along the axis it does not contain, so the XY plane is done when the step
// equals the number of z points.
bool TSceneModel::isTomographySweepDone() const
{
    switch (tomoPlane) {
    case TTomoPlane::XY:
        return gridCounts[2] == fAniStep;
    case TTomoPlane::XZ:
        return gridCounts[1] == fAniStep;
    case TTomoPlane::YZ:
        return gridCounts[0] == fAniStep;
    case TTomoPlane::None:
        break;
    }
    return false;
}

// One frame of playback. With a last step of 10 and one subframe, the first tick shows step 9 and
// the tenth shows 0. A sweep over 20 planes shows 1 to 20, turns round, and runs down from there
// to 0, where it stops unless endless is set.
void TSceneModel::playbackStep()
{
    if (fForward) {
        if (--fAniSubframe <= 0) {
            fAniStep = std::max(0, fAniStep - 1);
            fAniSubframe = fMaxAniSubFrames;
        }
        showStep(fAniStep);
        if (fAniStep == 0) {
            if (endless) {
                // The step jumps back without being shown, so stepDone reports the last step here
                // rather than 0.
                fAniStep = fLastStep;
            } else {
                if (cubeField) {
                    // Chooses the plane for the next run, in the cycle XZ, XY, YZ and back to XZ.
                    switch (tomoPlane) {
                    case TTomoPlane::XZ:
                        tomoPlane = TTomoPlane::XY;
                        break;
                    case TTomoPlane::XY:
                        tomoPlane = TTomoPlane::YZ;
                        break;
                    case TTomoPlane::YZ:
                        tomoPlane = TTomoPlane::XZ;
                        break;
                    case TTomoPlane::None:
                        break;
                    }
                    fForward = false;
                }
                fPlaying = false;
            }
        }
    } else {
        ++fAniStep;
        showStep(fAniStep);
        // During a sweep fAniStep is a grid index, so the grid counts limit it and not fLastStep.
        const bool sweeping = cubeField && tomoPlane != TTomoPlane::None;
        if (sweeping && isTomographySweepDone())
            fForward = true;
        else if (!sweeping && fAniStep >= fLastStep)
            fPlaying = false;
        else if (sweeping && fAniStep >= std::max(gridCounts[0], std::max(gridCounts[1], gridCounts[2])))
            fPlaying = false; // a plane count the sweep never meets
    }
    stepDone();
    changed();
}

void TSceneModel::resetPlayback()
{
    fAniStep = fLastStep;
    showStep(fAniStep);
    changed();
}

// For zoom this is the mesh scale, not the scene node's, which matches what applyViewVector
// writes.
std::array<double, 3> TSceneModel::viewVector(TViewMode aMode) const
{
    const TSceneNode& n = node(kScene);
    switch (aMode) {
    case TViewMode::Rotate:
        return n.rotation;
    case TViewMode::Zoom:
        return fMeshScale;
    case TViewMode::Move:
        break;
    }
    return n.position;
}

void TSceneModel::applyViewVector(TViewMode aMode, const std::array<double, 3>& aV)
{
    if (aMode == TViewMode::Zoom) {
        scaleMeshes(aV[0], aV[1], aV[2]);
        // scaleMeshes has already reported the change, so returning here avoids a second report.
        return;
    }
    TSceneNode& n = node(kScene);
    (aMode == TViewMode::Rotate ? n.rotation : n.position) = aV;
    changed();
}

void TSceneModel::scaleView(double aFactor)
{
    // Relative to the present scale, so calls accumulate: 1.1 turns (1, 2, 4) into (1.1, 2.2,
    // 4.4).
    scaleMeshes(fMeshScale[0] * aFactor, fMeshScale[1] * aFactor, fMeshScale[2] * aFactor);
}

std::optional<std::array<double, 3>> readViewEdits(const std::string& aX, const std::string& aYAsZ,
                                                   const std::string& aZAsY)
{
    std::array<double, 3> v{};
    // The result is in scene order, so the last two texts swap: "1", "2", "3" give (1, 3, 2). One
    // unreadable text rejects all three.
    if (!readScriptNumber(aX, v[0]) || !readScriptNumber(aZAsY, v[1]) || !readScriptNumber(aYAsZ, v[2]))
        return std::nullopt;
    return v;
}

// Computes the new vector from aV and changes no model state; the caller applies it. A middle drag
// returns aV as it is.
std::array<double, 3> dragViewVector(TViewMode aMode, TDragButton aButton, const std::array<double, 3>& aV,
                                     double aDx, double aDy)
{
    if (aButton == TDragButton::Middle)
        return aV;
    const bool left = aButton == TDragButton::Left;
    std::array<double, 3> v = aV;
    switch (aMode) {
    case TViewMode::Move:
        // A drag of 25 moves by 2.5. Horizontal movement goes to X, vertical movement to Y with
        // the left button and to Z otherwise.
        v[0] = aV[0] + aDx / 10;
        (left ? v[1] : v[2]) = (left ? aV[1] : aV[2]) + aDy / 10;
        break;
    case TViewMode::Rotate:
        // Vertical dragging turns about X; horizontal dragging turns about Z with the left button
        // and about Y otherwise.
        v[0] = aV[0] - aDy;
        (left ? v[2] : v[1]) = (left ? aV[2] : aV[1]) - aDx;
        break;
    case TViewMode::Zoom: {
        auto factor = [](double d) { return d > 0 ? 1.1 : 0.9; };
        // Only the direction of the drag counts, not its length. Without the rounding test a drag
        // of 0 would shrink the axis by the factor 0.9. The floor of 0.1 keeps the scale positive:
        // 0.105 would shrink to 0.0945 and becomes 0.1.
        if (std::lround(aDx) != 0)
            v[0] = std::max(aV[0] * factor(aDx), 0.1);
        if (std::lround(aDy) != 0) {
            const int axis = left ? 1 : 2;
            v[axis] = std::max(aV[axis] * factor(aDy), 0.1);
        }
        break;
    }
    }
    return v;
}

} // namespace lamivex
