/*
 * Holds the values and flags of one line and reports changes through virtual hooks that a derived
 * form can override. init comes first: it sets the index and the page link, names the line and
 * decides whether it can be used. Most text setters convert their input and go on through the
 * numeric setter, so both ways end in the same hook.
 */
#include "core/params/MaterialLine.h"

#include "core/base/NumberText.h"
#include "core/params/ParamServices.h"

#include <charconv>

namespace lamivex {

// Kept apart from the constructor because it calls virtual hooks, which reach a derived form only
// once the object is fully built.
void TMaterialLine::init(int aIndex, IMaterialLineParent* aCaller)
{
    fLineIndex = aIndex;
    fCaller = aCaller;
    createLineName(aIndex);
    if (aIndex == 0) {
        hideUsageForSubstrate();
        hideThicknessForSubstrate();
        // The substrate is always part of the stack, so its use flag is set here after its usage
        // control has been hidden.
        setUseLayerValue(true);
    }
    fUsagePossible = fCaller != nullptr && fCaller->getUsableLayerCount() >= aIndex;
    fSelectionPossible = true;
    if (!fUsagePossible)
        disableUsage();
    fCanBeSelected = isLayerSelectionMode();
}

void TMaterialLine::createLineName(int aIndex)
{
    if (aIndex == 0) {
        updateNameView("substrate:");
        return;
    }
    // Built in one string: every page builds the names of all its lines.
    char number[16];
    // to_chars writes no terminating zero, so the digits are taken as the range from number to
    // end. A 32-bit int needs at most 11 characters, sign included.
    const auto end = std::to_chars(number, number + sizeof(number), aIndex).ptr;
    std::string name;
    // The 2 covers the blank and the colon: a layer name of 5 characters with index 12 gives 5 + 2
    // + 2 = 9.
    name.reserve(fLayerName.size() + static_cast<std::size_t>(end - number) + 2);
    name.append(fLayerName).append(1, ' ').append(number, end).append(1, ':');
    updateNameView(name);
}

void TMaterialLine::setThicknessValueInMicroMeter(double aValue)
{
    fThicknessValue = aValue;
    showThicknessValue(fThicknessValue);
}

void TMaterialLine::setUseLayerValue(bool aUse)
{
    // fUsagePossible is not consulted, since init calls this for the substrate before that flag is
    // set.
    fUseLayer = aUse;
    setLayerUsageDesign(fUseLayer);
}

void TMaterialLine::setLayerSelection(bool aSelected)
{
    if (!fSelectionPossible)
        return;
    fIsSelected = aSelected;
    showLayerSelection(fIsSelected);
}

void TMaterialLine::setEmodValueInGigaPascal(double aValue)
{
    fEmodValue = aValue;
    showEmodValue(fEmodValue);
}

void TMaterialLine::setEmodValueAsText(const std::string& aEmod)
{
    // The conversion runs first, so a text that raises an error leaves the stored modulus and the
    // view as they were.
    setEmodValueInGigaPascal(strToFloatAnySeparator(aEmod));
}

void TMaterialLine::setNyValue(double aNy)
{
    fNyValue = aNy;
    showNyValue(fNyValue);
}

void TMaterialLine::setNyValueAsText(const std::string& aNy)
{
    setNyValue(strToFloatAnySeparator(aNy));
}

void TMaterialLine::setIntrinsicStressXXValueInGigaPascal(double aValue)
{
    fIntrinsicXXValue = aValue;
    showIntrinsicXXValue(fIntrinsicXXValue);
}

void TMaterialLine::setIntrinsicStressYYValueInGigaPascal(double aValue)
{
    fIntrinsicYYValue = aValue;
    showIntrinsicYYValue(fIntrinsicYYValue);
}

void TMaterialLine::setIntrinsicStressZZValueInGigaPascal(double aValue)
{
    fIntrinsicZZValue = aValue;
    showIntrinsicZZValue(fIntrinsicZZValue);
}

void TMaterialLine::setIntrinsicStressXZValueInGigaPascal(double aValue)
{
    fIntrinsicXZValue = aValue;
    showIntrinsicXZValue(fIntrinsicXZValue);
}

void TMaterialLine::setIntrinsicStressXYValueInGigaPascal(double aValue)
{
    fIntrinsicXYValue = aValue;
    showIntrinsicXYValue(fIntrinsicXYValue);
}

void TMaterialLine::setIntrinsicStressYZValueInGigaPascal(double aValue)
{
    fIntrinsicYZValue = aValue;
    showIntrinsicYZValue(fIntrinsicYZValue);
}

// While the hook runs, getCaller() returns null, so a hook that reports to the page must test for
// that. The template is defined here because only this file uses it.
template <class F> void TMaterialLine::withoutCallerWhile(bool aDuringLoad, F aHook)
{
    if (!aDuringLoad) {
        aHook();
        return;
    }
    IMaterialLineParent* caller = fCaller;
    fCaller = nullptr;
    try {
        aHook();
    } catch (...) {
        // The link is restored on the error path too; otherwise one failing hook would cut the
        // line off from its page for good.
        fCaller = caller;
        throw;
    }
    fCaller = caller;
}

void TMaterialLine::setmaxvmisesValueinGigaPascal(double aValue, bool aDuringLoad)
{
    // getYieldStrengthInGigaPascal returns this same field, so a change here also changes the
    // yield strength of the line.
    fMaxVMisesValue = aValue;
    withoutCallerWhile(aDuringLoad, [this] { showVMisesValue(fMaxVMisesValue); });
}

void TMaterialLine::setmaxtensilestressValueInGigaPascal(double aValue, bool aDuringLoad)
{
    fMaxTensileValue = aValue;
    // The page link stays in place here; the hook receives the flag and can act on it itself.
    showTensileValue(fMaxTensileValue, aDuringLoad);
}

void TMaterialLine::setmaxhydrostaticpressureValueInGigaPascal(double aValue, bool aDuringLoad)
{
    fMaxHydroStaticValue = aValue;
    showHydrostaticValue(fMaxHydroStaticValue, aDuringLoad);
}

void TMaterialLine::setMaxVMisesValueAsText(const std::string& aValue, bool aDuringLoad)
{
    setmaxvmisesValueinGigaPascal(strToFloatDef(aValue, 0.0), aDuringLoad);
}

void TMaterialLine::setMaxTensileValueAsText(const std::string& aValue, bool)
{
    fMaxTensileValue = strToFloatDef(aValue, 0.0);
}

void TMaterialLine::setMaxHydrostaticValueAsText(const std::string& aValue, bool)
{
    fMaxHydroStaticValue = strToFloatDef(aValue, 0.0);
}

std::string TMaterialLine::getMaxVMisesValueAsText() const
{
    return formatFloatGeneral(fMaxVMisesValue);
}

std::string TMaterialLine::getMaxTensileStressValueAsText() const
{
    return formatFloatGeneral(fMaxTensileValue);
}

std::string TMaterialLine::getMaxHydroStaticPressureValueAsText() const
{
    return formatFloatGeneral(fMaxHydroStaticValue);
}

bool TMaterialLine::checkInputs()
{
    // The base versions of these checks return false, so a line passes only if a derived class
    // overrides all five.
    return checkInputPart1() && checkInputPart2() && checkInputPart3() && checkIntrinsicXXInput() &&
           checkIntrinsicYYInput();
}

} // namespace lamivex
