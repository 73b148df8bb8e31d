/*
 * Creates a module's input page units and hands them out, with null units in place of those that
 * are not provided or could not be made. createClasses calls the create operations one after the
 * other; the derived controls pass the initialisation data to the installed creators and keep the
 * results. Their get operations return the kept unit or else fall back to the base, which makes a
 * new null unit.
 */
#include "app/startup/InputPageControl.h"

#include "app/modules/NullPages.h"
#include "app/services/LanguageTexts.h"
#include "core/base/Messages.h"

#include <exception>
#include <functional>

namespace lamivex {

std::shared_ptr<ILoadPage> TNullLoadPageUnit::getLoadPage()
{
    return std::make_shared<TNullLoadPage>();
}
std::shared_ptr<ILoadPageWithCurve> TNullLoadPageUnit::getLoadPageWithCurve()
{
    // The same null class also serves the interface with a curve; this call and getLoadPage return
    // separate objects.
    return std::make_shared<TNullLoadPage>();
}
std::shared_ptr<IMaterial> TNullMaterialPageUnit::getMaterialPage()
{
    return std::make_shared<TNullMaterial>();
}
std::shared_ptr<ICalcEModPage> TNullCalcEmodPageUnit::getCalcEmodPage()
{
    return std::make_shared<TNullCalcEmodPage>();
}
std::shared_ptr<IDefect> TNullDefectPageUnit::getDefectPage()
{
    return createNullDefect();
}
std::shared_ptr<IGradient> TNullGradientPageUnit::getGradientPage()
{
    return createNullGradient();
}
std::shared_ptr<IConfig> TNullCalcPageUnit::getCalcPage()
{
    return std::make_shared<TNullConfig>();
}

namespace {

// "layer" in English.
constexpr int kLayerLanguageText = 151;

// Runs one creation step and turns an exception of any type into error 178 with the page's name,
// so that createClasses goes on with the next page.
void trapped(const std::function<void()>& aStep, const char* aPageName)
{
    try {
        aStep();
    } catch (const std::exception&) {
        reportInputError(178, aPageName);
    } catch (...) {
        reportInputError(178, aPageName);
    }
}

} // namespace

void TInputPageControlBasic::createClasses(ICalcPercentAndTimePtr aCalcStatusDialog)
{
    // Both bundles stay alive for the units, which may keep pointers to them.
    auto matInit = std::make_shared<TInitMaterialPage>();
    // The load page's data receives this object as a raw pointer; the member keeps it alive after
    // the function returns, until another call replaces it.
    fKeptMaterialInit = matInit;
    // The load page is made before the material page, so it can be given the material data but not
    // a finished material unit.
    trapped([&] { createLoadPageUnit(TInitLoadPage(aCalcStatusDialog, matInit.get(), nullptr)); },
            "load page");
    trapped([&] { createMaterialPageUnit(*matInit); }, "material page");
    trapped([&] { createCalcEmodPageUnit(TInitCalcEmod(aCalcStatusDialog)); }, "emod fit page");
    trapped([&] { createDefectPageUnit(); }, "defect page");
    trapped([&] { createGradientPageUnit(); }, "gradient page");
    trapped([&] { createCalcPageUnit(TInitCalcPage()); }, "calculation page");
}

std::shared_ptr<ILoadPageUnit> TInputPageControlBasic::getLoadPageUnit()
{
    return std::make_shared<TNullLoadPageUnit>();
}
std::shared_ptr<IMaterialPageUnit> TInputPageControlBasic::getMaterialPageUnit()
{
    return std::make_shared<TNullMaterialPageUnit>();
}
std::shared_ptr<ICalcEmodPageUnit> TInputPageControlBasic::getCalcEmodPageUnit()
{
    return std::make_shared<TNullCalcEmodPageUnit>();
}
std::shared_ptr<IDefectPageUnit> TInputPageControlBasic::getDefectPageUnit()
{
    return std::make_shared<TNullDefectPageUnit>();
}
std::shared_ptr<IGradientPageUnit> TInputPageControlBasic::getGradientPageUnit()
{
    return std::make_shared<TNullGradientPageUnit>();
}
std::shared_ptr<ICalcPageUnit> TInputPageControlBasic::getCalcPageUnit()
{
    return std::make_shared<TNullCalcPageUnit>();
}

// A unit whose creation failed or was never made: the base's null unit.
void TInputPageControlMaterial::createMaterialPageUnit(const TInitMaterialPage& aInit)
{
    // Without a creator, or when the creator throws, fMaterial keeps its earlier value. On a new
    // control that is null, and getMaterialPageUnit then answers a null unit. The load,
    // calculation and emod units follow the same rule.
    if (fCreators.material)
        fMaterial = fCreators.material(aInit);
}
std::shared_ptr<IMaterialPageUnit> TInputPageControlMaterial::getMaterialPageUnit()
{
    // The qualified name bypasses virtual dispatch; an unqualified call would reach this override
    // again and never end.
    return fMaterial ? fMaterial : TInputPageControlBasic::getMaterialPageUnit();
}
std::string TInputPageControlMaterial::getLayerName() const
{
    return getLanguageText(kLayerLanguageText);
}

void TInputPageControlMaterialAndLoad::createLoadPageUnit(const TInitLoadPage& aInit)
{
    if (fCreators.load)
        fLoad = fCreators.load(aInit);
}
std::shared_ptr<ILoadPageUnit> TInputPageControlMaterialAndLoad::getLoadPageUnit()
{
    return fLoad ? fLoad : TInputPageControlBasic::getLoadPageUnit();
}

void TInputPageControlWithMaterialLoadAndCalc::createCalcPageUnit(const TInitCalcPage& aInit)
{
    if (fCreators.calc)
        fCalc = fCreators.calc(aInit);
}
std::shared_ptr<ICalcPageUnit> TInputPageControlWithMaterialLoadAndCalc::getCalcPageUnit()
{
    return fCalc ? fCalc : TInputPageControlBasic::getCalcPageUnit();
}

void TInputPageControlStandardWithCalcEmod::createCalcEmodPageUnit(const TInitCalcEmod& aInit)
{
    if (fCreators.calcEmod)
        fCalcEmod = fCreators.calcEmod(aInit);
}
std::shared_ptr<ICalcEmodPageUnit> TInputPageControlStandardWithCalcEmod::getCalcEmodPageUnit()
{
    return fCalcEmod ? fCalcEmod : TInputPageControlBasic::getCalcEmodPageUnit();
}

} // namespace lamivex
