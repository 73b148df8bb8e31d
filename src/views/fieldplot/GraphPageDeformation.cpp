/*
 * Turns the page's state into the inputs for drawing the deformed body and the indenter contact.
 * Simple questions are passed on to fLogic and its animation logic; shownStep(), stepItem() and
 * getIndenterItem() settle which step, step item and indenter count, and bodyInput() and
 * contactInput() build on them. updateIndenterDrawingOption() keeps its result in a member that
 * indenterDrawingOn() reads, so the update has to come first.
 */
#include "views/fieldplot/GraphPageDeformation.h"

#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "data/fields/Topography.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/Graph2DInit.h"
#include "views/fieldplot/Graph2DLogic.h"
#include "views/fieldplot/GraphPageLogic.h"

namespace lamivex {

TGraphPageDeformation::TGraphPageDeformation(TGraphPageLogic& aLogic) : fLogic(aLogic) {}

TGraphPageDeformation::~TGraphPageDeformation() = default;

bool TGraphPageDeformation::isAniMode()
{
    return fLogic.graph2DLogic().animode;
}

bool TGraphPageDeformation::showAdditionalFields()
{
    return fLogic.showAdditionalFields();
}

bool TGraphPageDeformation::isTembrikScratch()
{
    return fLogic.graph2DLogic().isTembrikScratch();
}

double TGraphPageDeformation::getSurfaceValue(double x, double y, int step)
{
    return fLogic.getSurfaceValue(x, y, step);
}

double TGraphPageDeformation::getanimationScaleXFactor()
{
    return fLogic.getanimationScaleXFactor();
}

double TGraphPageDeformation::getanimationScaleYFactor()
{
    return fLogic.getanimationScaleYFactor();
}

double TGraphPageDeformation::getanimationScaleZFactor()
{
    return fLogic.getanimationScaleZFactor();
}

const TMaterialParam* TGraphPageDeformation::getMaterialParams()
{
    const TMaterialParam* m = fLogic.plotState().material;
    return m ? m : getPublicMaterialParam();
}

void TGraphPageDeformation::setIndenterItem(const TIndenterListItem* aItem)
{
    // Keeps a copy here and hands fLogic a raw pointer to its shape. The next line has to follow
    // at once, since the pointer fLogic held may belong to the copy just replaced.
    fIndenter = copyIndenterListItem(aItem);
    fLogic.setIndenter(fIndenter ? fIndenter->shapeClass.get() : nullptr);
}

const TIndenterListItem* TGraphPageDeformation::getIndenterItem() const
{
    TGraph2DLogic& g = fLogic.graph2DLogic();
    // Order of choice: the shown step's own indenter in animation mode, then the one set on this
    // page, then the calculated one. getStepIndenter() gives null for a step without its own,
    // which leads on to the others.
    if (g.animode)
        if (const TIndenterListItem* step =
                g.getStepIndenter(g.getAnimationStep(), TInitGraph2D::fromApplication().getMaxLayers()))
            return step;
    return fIndenter ? fIndenter.get() : getCalculatedIndenterList();
}

int TGraphPageDeformation::shownStep() const
{
    return fLogic.graph2DLogic().getAnimationStep();
}

const TAniListItem* TGraphPageDeformation::stepItem() const
{
    const TGraph2DLogic& g = fLogic.graph2DLogic();
    // Null outside animation mode, so the inputs built below then carry nothing that belongs to a
    // single step.
    return g.animode ? g.getAniItemForStep(g.getAnimationStep()) : nullptr;
}

void TGraphPageDeformation::updateDeformedBodyOption()
{
    const IQVField* f = fLogic.getStressField();
    if (!f)
        return;
    // A ratio of exactly 0.5 already counts. The option is only switched off here: a ratio below
    // 0.5 clears the flag but does not check the option again.
    fDeformedInfo = deformedBendingRatio(*f, shownStep()) >= 0.5;
    if (fDeformedInfo)
        fLogic.setDeformedBodyChecked(false);
}

TIndenterOptionState TGraphPageDeformation::updateIndenterDrawingOption()
{
    const IQVField* f = fLogic.getStressField();
    const TGraphPageOptions& o = fLogic.options();
    // xy wins over xz, and yz is also the answer when none of them is set.
    const TPlaneKind plane = o.xy ? TPlaneKind::xy : o.xz ? TPlaneKind::xz : TPlaneKind::yz;
    double position = 0;
    if (f)
        position = plane == TPlaneKind::xz   ? f->getXZPlaneValue(o.positionIndex)
                   : plane == TPlaneKind::yz ? f->getYZPlaneValue(o.positionIndex)
                                             : 0.0;
    // Kept in the member because indenterDrawingOn() reads it later; run this again after the
    // plane, position or indenter changes.
    fIndenterOption =
        indenterDrawingAvailability(o.deformedBody, plane, position, getPublicA(), f ? f->getZStart() : 0.0,
                                    getIndenterItem(), publicLoadValues(), o.drawIndenter);
    return fIndenterOption;
}

bool TGraphPageDeformation::indenterDrawingOn() const
{
    return fIndenterOption.boxEnabled && fLogic.options().drawIndenter &&
           fLogic.options().drawIndenterVisible && getIndenterItem();
}

TDeformedBodyInput TGraphPageDeformation::bodyInput() const
{
    const TFieldPlotState s = fLogic.plotState();
    TDeformedBodyInput in;
    in.field = s.field;
    in.plane = s.plane;
    in.planePosition = s.planePosition;
    in.component = s.component;
    in.step = shownStep();
    in.realIndenter = fLogic.options().realIndenter;
    in.indenter = getIndenterItem();
    // The lambda holds a bare pointer to the step's topography, so the returned input must be used
    // while the animation item still keeps it.
    if (const TAniListItem* item = stepItem(); item && item->useDifferentTopography && item->topo) {
        ITopography* topo = item->topo.get();
        in.stepTopography = [topo](double x, double y) { return topo->getValueAtXY(x, y, false); };
    }
    return in;
}

TIndenterContactInput TGraphPageDeformation::contactInput() const
{
    const TFieldPlotState s = fLogic.plotState();
    TIndenterContactInput in;
    in.field = s.field;
    in.plane = s.plane;
    // planePosition is an index into the plane list; here it becomes a coordinate, while
    // bodyInput() passes the index on. An xy plane gets 0.0.
    if (s.field)
        in.planePositionValue = s.plane == TPlaneKind::xz   ? s.field->getXZPlaneValue(s.planePosition)
                                : s.plane == TPlaneKind::yz ? s.field->getYZPlaneValue(s.planePosition)
                                                            : 0.0;
    in.step = shownStep();
    in.indenter = getIndenterItem();
    in.stepItem = stepItem();
    in.realIndenter = fLogic.options().realIndenter;
    in.tembrikScratch = getActiveAniInput().aniWithTopoGraphy();
    in.aniInput = &getActiveAniInput();
    in.stepXPosition = in.tembrikScratch ? getActiveAniInput().getXPosForStep(in.step) : 0.0;
    in.material = s.material ? s.material : getPublicMaterialParam();
    in.impact = loadPageIsImpact();
    return in;
}

} // namespace lamivex
