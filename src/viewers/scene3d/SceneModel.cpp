#include "viewers/scene3d/SceneModel.h"

#include <algorithm>

namespace lamivex {

namespace {
constexpr int X = 0, Y = 1, Z = 2;
} // namespace

TSceneModel::TSceneModel()
{
    node(kScene).scale = {0.1, 0.1, 0.1};
}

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
    fLastStep = std::max(0, aN);
    fAniStep = std::clamp(fAniStep, 0, fLastStep);
}

void TSceneModel::changed()
{
    if (onChanged)
        onChanged();
}

// clang-format off
void TSceneModel::moveX(double v) { node(kScene).position[X] -= v; changed(); }
void TSceneModel::moveY(double v) { node(kScene).position[Y] -= v; changed(); }
void TSceneModel::moveZ(double v) { node(kScene).position[Z] -= v; changed(); }
void TSceneModel::rotateX(double v) { node(kScene).rotation[X] += v; changed(); }
void TSceneModel::rotateY(double v) { node(kScene).rotation[Y] += v; changed(); }
void TSceneModel::rotateZ(double v) { node(kScene).rotation[Z] += v; changed(); }
void TSceneModel::zoomX(double v) { node(kScene).scale[X] *= v; changed(); }
void TSceneModel::zoomY(double v) { node(kScene).scale[Z] *= v; changed(); }
void TSceneModel::zoomZ(double v) { node(kScene).scale[Y] *= v; changed(); }
void TSceneModel::zoomAll(double v) { zoomX(v); zoomY(v); zoomZ(v); }
void TSceneModel::setZoomAll(double v) { node(kScene).scale = {v, v, v}; changed(); }
void TSceneModel::setX(double v) { node(kScene).position[X] = v; changed(); }
void TSceneModel::setY(double v) { node(kScene).position[Y] = v; changed(); }
void TSceneModel::setZ(double v) { node(kScene).position[Z] = v; changed(); }
void TSceneModel::setRotateX(double v) { node(kScene).rotation[X] = v; changed(); }
void TSceneModel::setRotateY(double v) { node(kScene).rotation[Y] = v; changed(); }
void TSceneModel::setRotateZ(double v) { node(kScene).rotation[Z] = v; changed(); }
void TSceneModel::moveCounterPartX(double v) { node(kCounterPart).position[X] += v; changed(); }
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
    for (const char* n : {kFieldXZ, kFieldXY, kFieldYZ})
        node(n).opacity = v / 100;
    changed();
}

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
    if (onShowStep)
        onShowStep(fAniStep);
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
    fAniSubframe = fMaxAniSubFrames;
    if (n != 0) {
        fAniStep = std::clamp(fLastStep - n, 0, fLastStep);
        frameNext();
    } else {
        fAniStep = std::max(0, fLastStep - 1);
        framePrev();
    }
}

void TSceneModel::selectFieldValue(int n)
{
    fValueIndex = std::max(0, n - 1);
    if (onShowStep)
        onShowStep(fAniStep);
    changed();
}

void TSceneModel::showFullSampleXY(bool v)
{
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

} // namespace lamivex
