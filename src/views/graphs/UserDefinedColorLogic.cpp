/*
 * Keeps a list of gradient formulas with one selected, together with the name of a colour scheme,
 * and turns the selected formula into curve rows for drawing. Loading and scheme changes both end
 * in show, which parses the text, replaces the shared term and then informs the form and the
 * graphs. While a load runs, fDuringLoad holds back the graph notifications and can send parse
 * errors to a separate reporter. The index, the list and the parsed term are separate state: a new
 * index changes the curve only after the next successful show.
 */
#include "views/graphs/UserDefinedColorLogic.h"

#include "core/base/Messages.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "core/terms/TermParser.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

constexpr int kMsgFormulaParseError = 500;
constexpr std::string_view kFormulaKey = "udc_formula_";

// The number n of a key "udc_formula_<n>" (in any ASCII case, n written
// without a leading zero); 0 for any other key.
int formulaNumber(std::string_view aKey)
{
    // At most four digits: no list is longer.
    if (aKey.size() <= kFormulaKey.size() || aKey.size() > kFormulaKey.size() + 4 ||
        !startsWithIgnoringCase(aKey, kFormulaKey) || aKey[kFormulaKey.size()] == '0')
        return 0;
    // At most four digits reach this loop, so n stays at or below 9999 and cannot overflow. For
    // "udc_formula_12" it runs 0, 1, 12.
    int n = 0;
    for (char c : aKey.substr(kFormulaKey.size())) {
        if (c < '0' || c > '9')
            return 0;
        n = 10 * n + (c - '0');
    }
    return n;
}

} // namespace

TUserDefinedColorLogic::TUserDefinedColorLogic()
{
    // Terms are immutable: every page shares the parsed first formula.
    static const ITermPtr first = []() -> ITermPtr {
        try {
            return parseGradientTerm("z", true);
        } catch (const std::exception&) {
            // Without a term curveRows answers nothing until a show succeeds.
            return nullptr;
        }
    }();
    fTerm = first;
}

std::string TUserDefinedColorLogic::knownScheme(const std::string& aText)
{
    if (aText == "color2" || aText == "gray" || aText == "rainbow")
        return aText;
    return "color1";
}

void TUserDefinedColorLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("userdefinedcolor");
    // Removes the numbered keys left by an earlier, longer list.
    f.deleteSection();
    f.setActiveSection("userdefinedcolor");
    f.writeStringValue("udc_colorstring", fColorString);
    f.writeIntegerValue("udc_formula_count", static_cast<int>(fFormulas.size()));
    f.writeIntegerValue("udc_formula_index", fIndex);
    std::string key(kFormulaKey);
    for (std::size_t i = 0; i < fFormulas.size(); ++i) {
        // Cuts the key back to its prefix before the next number is added. Keys count from 1 while
        // the list counts from 0.
        key.resize(kFormulaKey.size());
        key += std::to_string(i + 1);
        f.writeStringValue(key, fFormulas[i]);
    }
}

void TUserDefinedColorLogic::loadfromini(IOrvikIniFile& f)
{
    // Must be set before setScheme below, which reaches show and through it the graph
    // notifications.
    fDuringLoad = true;
    f.setActiveSection("userdefinedcolor");
    const std::string scheme = f.readStringValue("udc_colorString", "color1");
    const int count = std::clamp(f.readIntegerValue("udc_formula_count", 0), 0, kMaxFormulas);
    fFormulas.clear();
    if (count > 0) {
        // One pass over the section's lines; the first line of a key counts,
        // as in a look-up.
        fFormulas.assign(static_cast<std::size_t>(count), "z");
        std::vector<bool> seen(static_cast<std::size_t>(count));
        f.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
            const int i = formulaNumber(aKey);
            // Numbers outside 1 .. count and repeated keys are skipped. With count 3 and only key
            // 2 present, the list becomes "z", the text read, "z".
            if (i < 1 || i > count || seen[static_cast<std::size_t>(i - 1)])
                return;
            seen[static_cast<std::size_t>(i - 1)] = true;
            fFormulas[static_cast<std::size_t>(i - 1)] = aValue;
        });
        fIndex = std::clamp(f.readIntegerValue("udc_formula_index", 0), 0, count - 1);
    } else {
        fFormulas.push_back("z");
        fIndex = 0;
    }
    // Fills the controls here because show returns before its own call when the selected text is
    // empty.
    if (onShowControls)
        onShowControls();
    setScheme(knownScheme(scheme));
    fDuringLoad = false;
}

void TUserDefinedColorLogic::assignPageControl(INativeTabSheet* aTab)
{
    if (onAssign)
        onAssign(aTab);
}

// Takes the name unchecked; only loading passes it through knownScheme. Going through show also
// tells the graphs about the new scheme, although the formula is the same.
void TUserDefinedColorLogic::setScheme(const std::string& aScheme)
{
    fColorString = aScheme;
    if (fIndex >= 0 && fIndex < static_cast<int>(fFormulas.size()))
        show(fFormulas[static_cast<std::size_t>(fIndex)], false);
    else if (onRedraw)
        onRedraw();
}

TColor TUserDefinedColorLogic::colorOf(double aValue) const
{
    return getColorForScheme(static_cast<float>(aValue), fColorString, this);
}

void TUserDefinedColorLogic::selectFormula(int aIndex)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(fFormulas.size()))
        fIndex = aIndex;
}

bool TUserDefinedColorLogic::show(const std::string& aText, bool aTyped)
{
    if (aText.empty())
        return false;
    if (aTyped || fIndex < 0 || fIndex >= static_cast<int>(fFormulas.size())) {
        // Searches from the back. In "z", "z*z", "z" the text "z" is found at once, the distance
        // to rend is 3 and the index becomes 2.
        const auto last = std::find(fFormulas.rbegin(), fFormulas.rend(), aText);
        if (last != fFormulas.rend()) {
            fIndex = static_cast<int>(std::distance(last, fFormulas.rend())) - 1;
        } else {
            fFormulas.push_back(aText);
            fIndex = static_cast<int>(fFormulas.size()) - 1;
        }
    }
    try {
        ITermPtr term = parseGradientTerm(aText, true)->simplify();
        // When called from setScheme, aText refers to this very entry, so it must not be read as
        // the old text after this assignment. fTerm is replaced last, so an exception leaves the
        // previous curve in place.
        fFormulas[static_cast<std::size_t>(fIndex)] = term->getFunctionString();
        fTerm = std::move(term);
    } catch (const std::exception&) {
        if (onShowControls)
            onShowControls();
        if (fDuringLoad && reportLoadProblem)
            reportLoadProblem(kMsgFormulaParseError, aText);
        else
            reportInputError(kMsgFormulaParseError, aText);
        return false;
    }
    if (onShowControls)
        onShowControls();
    if (onRedraw)
        onRedraw();
    setSettingsTo2DGraph();
    if (graph3DShowing && graph3DShowing())
        setSettingsTo3DGraph();
    return true;
}

std::optional<std::vector<int>> TUserDefinedColorLogic::curveRows(int aWidth, int aHeight) const
{
    if (!fTerm || aWidth <= 0 || aHeight <= 0)
        return std::nullopt;
    std::vector<double> values(static_cast<std::size_t>(aWidth) + 1);
    try {
        for (int i = 0; i <= aWidth; ++i)
            values[static_cast<std::size_t>(i)] = fTerm->getValue(static_cast<double>(i) / aWidth);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    double min = *lo;
    double max = *hi;
    // Widens a constant to a range around it: 0.5 gives 0.25 .. 0.75, and at height 101 the scale
    // is 200, the offset 50 and the row 50. For a negative constant the range and the scale both
    // change sign, which gives the same row.
    if (sameValueRelative(max, min)) {
        max = 1.5 * max;
        min = min / 2;
    }
    // A zero formula has no range at all: nothing is drawn.
    if (!std::isfinite(max) || !std::isfinite(min) || max == min)
        return std::nullopt;
    const double s = (aHeight - 1) / (max - min);
    std::vector<int> rows;
    rows.reserve(values.size());
    // The largest value lands on row 0 and the smallest on row aHeight - 1.
    for (double v : values)
        rows.push_back(aHeight - static_cast<int>(std::nearbyint((v - min) * s)) - 1);
    return rows;
}

void TUserDefinedColorLogic::setSettingsTo2DGraph()
{
    // An unset startUpFinished counts as not finished, so the 2D graph is not told.
    if (fDuringLoad || !startUpFinished || !startUpFinished())
        return;
    if (notify2D)
        notify2D();
}

void TUserDefinedColorLogic::setSettingsTo3DGraph()
{
    if (!fDuringLoad && notify3D)
        notify3D();
}

} // namespace lamivex
