/*
 * Nine stored formula terms become the bounds and counts of a calculation region.
 * createInputValues asks getValue for each name; getValue finds the term through formulaOf and
 * evaluates it for a and h, and toCount makes the three counts integers. The terms are built once,
 * at construction, and only evaluated afterwards.
 */
#include "persistence/CalculationSetting.h"

#include "core/terms/TermParser.h"

#include <cmath>
#include <limits>

namespace lamivex {

namespace {

ITermPtr settingTerm(const std::string& text)
{
    return parseSettingTerm(text, true)->simplify();
}

std::int32_t toCount(double v)
{
    // NaN has to be caught here: it passes both range comparisons below, and casting it to an
    // integer is undefined.
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // halves to even in the default rounding mode
    // A count outside the 32-bit range becomes 0 and is not clamped, so 3e9 gives 0.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(r);
}

} // namespace

TCalculationSetting::TCalculationSetting(ITermPtr aX1, ITermPtr aX2, ITermPtr aXn, ITermPtr aY1, ITermPtr aY2,
                                         ITermPtr aYn, ITermPtr aZ1, ITermPtr aZ2, ITermPtr aZn,
                                         std::int32_t aAcc, std::string aName, bool aDefault)
    : fAccuracy(aAcc), fname(std::move(aName)), fdefaultSetting(aDefault), fx1(std::move(aX1)),
      fx2(std::move(aX2)), fxn(std::move(aXn)), fy1(std::move(aY1)), fy2(std::move(aY2)), fyn(std::move(aYn)),
      fz1(std::move(aZ1)), fz2(std::move(aZ2)), fzn(std::move(aZn))
{
}

const ITermPtr* TCalculationSetting::formulaOf(const std::string& name) const
{
    if (name == "x1")
        return &fx1;
    if (name == "x2")
        return &fx2;
    if (name == "xn")
        return &fxn;
    if (name == "y1")
        return &fy1;
    if (name == "y2")
        return &fy2;
    if (name == "yn")
        return &fyn;
    if (name == "z1")
        return &fz1;
    if (name == "z2")
        return &fz2;
    if (name == "zn")
        return &fzn;
    return nullptr;
}

std::string TCalculationSetting::getAsText(const std::string& name) const
{
    const ITermPtr* f = formulaOf(name);
    return (f && *f) ? (*f)->getFunctionString() : std::string();
}

double TCalculationSetting::getValue(const std::string& name, double a, double h) const
{
    if (h == 0)
        h = a;
    // Answered before the lookup, because formulaOf does not know this name and the result would
    // be 0.
    if (name == "accuracy")
        return fAccuracy;
    const ITermPtr* f = formulaOf(name);
    if (!f || !*f)
        return 0;
    const double v = (*f)->getValueSettings(a, h);
    // 2.5 gives 2 and 3.5 gives 4. An infinite or NaN count leaves here unchanged; only toCount
    // turns it into 0.
    if (name == "xn" || name == "yn" || name == "zn")
        return std::isfinite(v) ? std::nearbyint(v) : v;
    return v;
}

TRegionInputs TCalculationSetting::createInputValues(double a, double h) const
{
    TRegionInputs r;
    r.x1 = getValue("x1", a, h);
    r.x2 = getValue("x2", a, h);
    r.y1 = getValue("y1", a, h);
    r.y2 = getValue("y2", a, h);
    r.z1 = getValue("z1", a, h);
    r.z2 = getValue("z2", a, h);
    r.xn = toCount(getValue("xn", a, h));
    r.yn = toCount(getValue("yn", a, h));
    r.zn = toCount(getValue("zn", a, h));
    return r;
}

// The header's getX1Formula to getZNFormula repeat these texts as literals, so both places must
// change together. For a = 2 and h = 5.7, x runs from -4 to 4 and z2 is 2*max(3;2) = 6.
TCalculationSettingDefault::TCalculationSettingDefault()
    : TCalculationSetting(settingTerm("-2a"), settingTerm("2a"), settingTerm("51"), settingTerm("0"),
                          settingTerm("0"), settingTerm("1"), settingTerm("0"), settingTerm("2*max(h/1.9;a)"),
                          settingTerm("50"), 2, "default", true)
{
}

} // namespace lamivex
