/*
 * Answers the fit page's questions by looking up the module's current material, load or
 * calculation page on every call and passing the request on. No page is kept between calls, so a
 * change of module takes effect with the next call. Queries have a fallback for a missing page,
 * while setters and flow steps then do nothing.
 */
#include "modules/modulus/CalcEmodPageSources.h"

#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "core/params/PublicValues.h"
#include "pages/load/LoadPage.h"
#include "pages/material/MaterialLogic.h"

namespace lamivex {

namespace {

// The cast gives null both when there is no current page and when the page is of another type, so
// callers must test the result. The returned shared pointer keeps the page alive while the caller
// works with it.
std::shared_ptr<TMaterialLogic> materialPage()
{
    return std::dynamic_pointer_cast<TMaterialLogic>(getActualMaterialPage());
}

std::shared_ptr<TLoadPage> loadPage()
{
    return std::dynamic_pointer_cast<TLoadPage>(getActualLoadPage());
}

} // namespace

bool TFlowCalcEmodPageSources::isLayerUsed(int aLine)
{
    auto m = materialPage();
    return m && m->getUseLayerValue(aLine);
}

bool TFlowCalcEmodPageSources::isLayerSelected(int aLine)
{
    auto m = materialPage();
    return m && m->isLayerSelected(aLine);
}

double TFlowCalcEmodPageSources::getMaterialEmodInGPa(int aLine)
{
    auto m = materialPage();
    return m ? m->getELayerValueInGigaPascal(aLine) : 0.0;
}

void TFlowCalcEmodPageSources::setMaterialEmodInGPa(int aLine, double aValue)
{
    if (auto m = materialPage())
        m->setELayerValueInGigaPascal(aLine, aValue, false);
}

double TFlowCalcEmodPageSources::getMaterialNy(int aLine)
{
    auto m = materialPage();
    return m ? m->getNyLayerValue(aLine) : 0.0;
}

void TFlowCalcEmodPageSources::setMaterialLayer(int aLine, double aNy, double aEmodGPa,
                                                double aThicknessMicroMeter)
{
    // The values go in before the line is switched to used, so the line is not turned on while it
    // still holds its former ratio, modulus and thickness.
    if (auto m = materialPage()) {
        m->setNyLayerValue(aLine, aNy);
        m->setELayerValueInGigaPascal(aLine, aEmodGPa, false);
        m->setHeightLayerValueInMicroMeter(aLine, aThicknessMicroMeter);
        m->setUseLayerValue(aLine, true);
    }
}

void TFlowCalcEmodPageSources::materialPageOK()
{
    if (auto m = materialPage())
        m->clickOKButton(nullptr);
}

bool TFlowCalcEmodPageSources::isStrelvoModuleUsed()
{
    // The namespace qualifier is required: the bare name would find this method itself and recurse
    // without end.
    return lamivex::isStrelvoModuleUsed();
}

bool TFlowCalcEmodPageSources::isLoadInputGraphEmpty()
{
    auto l = loadPage();
    // A missing page counts as an empty graph, so callers need no separate test for it.
    return !l || l->logic().isEmptyInputGraph();
}

ILoadDepthTimeCurvePtr TFlowCalcEmodPageSources::getCurveForFit()
{
    auto l = loadPage();
    if (!l || l->logic().isEmptyInputGraph())
        return nullptr;
    return l->logic().measuredCurve().curve().copy();
}

std::string TFlowCalcEmodPageSources::getCurveFileName()
{
    auto l = loadPage();
    return l ? l->logic().getCurveFileName() : std::string();
}

int TFlowCalcEmodPageSources::getForceSpinsave()
{
    auto l = loadPage();
    return l ? l->logic().getfspinsave() : 0;
}

int TFlowCalcEmodPageSources::getHeightSpinsave()
{
    auto l = loadPage();
    return l ? l->logic().gethspinsave() : 0;
}

int TFlowCalcEmodPageSources::getFitPoints()
{
    auto l = loadPage();
    // The fallback of 10 points, like the range 1 to 100 in the next two methods, equals the
    // starting values in TCalcEmodPageState.
    return l ? l->form().getFitPointsValue() : 10;
}

double TFlowCalcEmodPageSources::getLowerFitRange()
{
    auto l = loadPage();
    return l ? l->getNormalLoadLowerFitRangeValue() : 1.0;
}

double TFlowCalcEmodPageSources::getUpperFitRange()
{
    auto l = loadPage();
    return l ? l->getNormalLoadUpperFitRangeValue() : 100.0;
}

double TFlowCalcEmodPageSources::getIndenterEmodInGPa()
{
    auto l = loadPage();
    return l ? l->form().getIndenterEmodInGigaPascal() : 0.0;
}

double TFlowCalcEmodPageSources::getIndenterNy()
{
    auto l = loadPage();
    return l ? l->form().getIndenterNy() : 0.0;
}

double TFlowCalcEmodPageSources::getEffectiveEmodInGPa()
{
    auto l = loadPage();
    if (!l)
        return 0.0;
    // This query can change the load page: with the reduced modulus selected, the effective one is
    // calculated and stored first. Reading the form before that step would return the value from
    // before the calculation.
    if (l->form().isReducedEmodSelected())
        l->logic().calcAndSetEffectiveEModulus();
    return l->form().getEffectiveEmodInGigaPascal();
}

TIndenterItemArray TFlowCalcEmodPageSources::getCListForLastFit()
{
    TIndenterItemArray list;
    auto l = loadPage();
    if (!l)
        return list;
    const auto& s = l->form().state();
    // Only the load differs between entries; the public value and the four contact values repeat.
    // Three trial points give three entries with the same c0 to c6. A page without trial points
    // gives an empty list, just as a missing page does.
    for (const auto& p : s.tryGraph)
        list.push_back({p.load, getPublicA(), s.c0, s.c2, s.c4, s.c6});
    return list;
}

const TLoadPageFormState* TFlowCalcEmodPageSources::getLoadPageValues()
{
    auto l = loadPage();
    // The pointer refers to state owned by the form and does not keep the page alive, so use it at
    // once and do not store it.
    return l ? &l->form().state() : nullptr;
}

int TFlowCalcEmodPageSources::getLoadPageIndenterKind()
{
    auto l = loadPage();
    return l ? l->logic().getActualIndenterKindControl().getUniqueIndex() : 0;
}

void TFlowCalcEmodPageSources::fillLoadTrialGraph(const GraphPointArray& aPoints)
{
    auto l = loadPage();
    if (!l)
        return;
    // Clearing comes first because the loop only adds points; an empty array therefore leaves the
    // trial graph empty.
    l->form().clearTryGraph();
    for (const auto& p : aPoints)
        l->form().addXY2TryGraph(p.x, p.y, 0.0);
}

void TFlowCalcEmodPageSources::enableCalcGoButton()
{
    if (auto calc = getActualCalcPage())
        calc->enableCalculationButtons();
}

void TFlowCalcEmodPageSources::selectPageAfterEModFitPage(TSender aSender)
{
    if (auto* flow = getFlowControl())
        flow->selectNextPageAfterEModFitPage(aSender);
}

} // namespace lamivex
