/*
 * Decides which animation step, list and indenter the field plot page works with, and answers its
 * scratch questions. Step and list are worked out anew at each call, the build switch first, and a
 * calculated field's list goes before the one handed in. getAniItemForStep() turns a step into a
 * list item, and getStepIndenter() builds on it and keeps what it makes. The scratch queries ask
 * scratchMode() before they look at the calculated field or the active animation input.
 */
#include "views/fieldplot/Graph2DLogic.h"

#include "app/application/DefineControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/services/VersionDetail.h"
#include "data/calculated/CalculatedField.h"
#include "views/fieldplot/AnimationServices.h"

namespace lamivex {

TGraph2DLogic::TGraph2DLogic(const TDefineControl* aDefines, const TVersionDetail* aVersion)
    : fDefines(aDefines), fVersion(aVersion)
{
}

TGraph2DLogic::~TGraph2DLogic() = default;

int TGraph2DLogic::getAnimationStep() const
{
    if (noAnimationView())
        return 0;
    if (animode)
        return fAnimationPanel ? fAnimationPanel->getAnimationStep() : 0;
    return fFixAniStepValue;
}

void TGraph2DLogic::setCalculatedField(TQVCalculatedField* aField)
{
    fCalculatedField = aField;
    // The items are keyed by step number alone, so those of the previous field would be returned
    // for the new one. setActualAniList() does not do this; its callers use clearStepIndenters().
    fStepIndenters.clear();
}

TAnimationList* TGraph2DLogic::getAniList() const
{
    if (noAnimationView())
        return nullptr;
    if (fCalculatedField)
        return fCalculatedField->getAniList();
    return fAniList;
}

int TGraph2DLogic::getActualAniListSize() const
{
    const TAnimationList* list = getAniList();
    return list ? list->getAniListSize() : 0;
}

PAniListItem TGraph2DLogic::getAniItemForStep(int aStep) const
{
    const TAnimationList* list = getAniList();
    if (!list)
        return nullptr;
    // With 5 items, step 0 is index 4 and step 4 is index 0; step 5 gives -1 and so no item.
    const int index = list->getAniListSize() - aStep - 1;
    if (index < 0)
        return nullptr;
    return list->getAniItem(index);
}

PAniListItem TGraph2DLogic::getStartAniItem() const
{
    const TAnimationList* list = getAniList();
    return list ? list->getStartAni() : nullptr;
}

TIndenterListItem* TGraph2DLogic::getStepIndenter(int aStep, int aLayerCount)
{
    const TAniListItem* step = getAniItemForStep(aStep);
    if (!step || !step->useDifferentIndenter || !step->shape)
        return nullptr;
    // Looked up only after the tests above, so steps without their own indenter leave no empty
    // slot. A built item is returned unchanged, hence aLayerCount counts only at the first call
    // for a step.
    auto& slot = fStepIndenters[aStep];
    if (slot)
        return slot.get();
    auto item = std::make_unique<TIndenterListItem>();
    initIndenterListItem(*item, aLayerCount);
    item->f = step->f;
    item->tx = step->tx;
    item->ty = step->ty;
    item->fr = step->fr;
    item->mt = step->mt;
    item->beta = step->beta;
    item->a = step->a;
    item->c0 = step->c0;
    item->c2 = step->c2;
    item->c4 = step->c4;
    item->c6 = step->c6;
    item->x = step->x;
    item->y = step->y;
    item->my_indent = 0;
    item->inde = step->shape->getEmodValue();
    item->indny = step->shape->getNyValue();
    item->shapeClass = step->shape->copy();
    // Without a real shape a second copy of the plain shape takes its place, so readers of the
    // item need no fallback.
    item->realShape = step->realShape ? step->realShape->copy() : step->shape->copy();
    slot = std::move(item);
    return slot.get();
}

bool TGraph2DLogic::dontDrawIndenter() const
{
    return fDefines && fDefines->noIndenterDrawing();
}

bool TGraph2DLogic::noAnimationView() const
{
    return fDefines && fDefines->noAnimationView();
}

bool TGraph2DLogic::scratchMode() const
{
    if (fScratchMode)
        return fScratchMode();
    return (fVersion ? fVersion->isTembrik() : isTembrik()) || isTembrikModuleUsed();
}

bool TGraph2DLogic::isTembrikScratch() const
{
    if (!scratchMode())
        return false;
    if (fCalculatedField)
        return fCalculatedField->isScratchAnimation();
    return getActiveAniInput().aniWithTopoGraphy();
}

bool TGraph2DLogic::isScratchCurveLoaded() const
{
    if (!scratchMode() || fCalculatedField)
        return false;
    return !getActiveAniInput().noScratchCurveLoaded();
}

bool TGraph2DLogic::noPostScanLoaded() const
{
    // The question is a negative one, so true is the answer for "nothing there".
    if (!scratchMode() || fCalculatedField)
        return true;
    return getActiveAniInput().noPostScanLoaded();
}

double TGraph2DLogic::getPenetrationDepthValueInMicroMeter(double aX, double aY) const
{
    if (!scratchMode() || fCalculatedField)
        return 0.0;
    return getActiveAniInput().getPenetrationDepthValueInMicroMeter(aX, aY);
}

double TGraph2DLogic::getPostScanValueInMicroMeter(double aX, double aY) const
{
    if (!scratchMode())
        return 0.0;
    if (fCalculatedField)
        return 1.0;
    return getActiveAniInput().getCorrectedPostScanValueInMicroMeter(aX, aY);
}

} // namespace lamivex
