/*
 * Turns the inputs and choices around a measured curve's evaluation into plain values, texts and
 * sets of flags that a page can apply. Many functions depend on their arguments alone; TFitRange
 * keeps the percentages, and a few functions reach into the load page logic, the curve's lateral
 * mode, the message output or the file system. The corrected exponent runs from the depth text
 * through nValueFromCurve to m = 1/n + 1, and shapeBAndNFromFit inverts that relation. Unusable
 * input typically yields an empty result, a fallback or a message code.
 */
#include "pages/load/CurveEvaluation.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/CoreCalculation.h"
#include "pages/load/LoadPageLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace lamivex {

std::optional<int> TFitRange::lowerChanged(int aValue, bool aLateral)
{
    // A change arriving during the swap must not be stored, as it could put a normal percentage
    // into the lateral field or the reverse.
    if (fChangeNormalAndLateral)
        return std::nullopt;
    setLower(aLateral, aValue);
    // Keeps the two edits at least one percent apart: a lower value of 70 makes 71 the upper
    // minimum, and the lower limit of 99 still leaves 100.
    return aValue + 1;
}

std::optional<int> TFitRange::upperChanged(int aValue, bool aLateral)
{
    if (fChangeNormalAndLateral)
        return std::nullopt;
    setUpper(aLateral, aValue);
    // Mirrors lowerChanged: an upper value of 90 caps the lower edit at 89.
    return aValue - 1;
}

GraphPointArray fitRangeLine(int aPercent, double aMaxLoad, double aMaxX, bool aInputHasPoints)
{
    const double y = aPercent * aMaxLoad / 100.0;
    // The line runs 10 % past the largest x. With 70 %, a maximum load of 50 and a largest x of 2
    // it goes from (0, 35) to (2.2, 35).
    const double x = 1.1 * aMaxX;
    if (!aInputHasPoints || !std::isfinite(y) || !std::isfinite(x))
        return {};
    return {{0.0, y}, {x, y}};
}

TFitRangeScale fitRangeScaleOf(const ILoadDepthTimeCurve& aCurve)
{
    TFitRangeScale scale;
    scale.empty = aCurve.getPointCount() == 0;
    // Leaves before asking a curve without points for its maxima; they stay 0 and the flag marks
    // them as no measurement.
    if (scale.empty)
        return scale;
    scale.maxLoad = aCurve.getMaxLoad();
    scale.maxDepth = aCurve.getMaxH0();
    scale.maxTime = aCurve.getMaxTime();
    return scale;
}

bool dontChangePercentsAfterCurveLoad(bool aStrelvoMode, bool aAreaFunctionMode)
{
    return aStrelvoMode || aAreaFunctionMode;
}

const std::array<const char*, kCreepLawCount>& creepLawItems()
{
    // The position is the law index, so the order has to match the formulas in creepLawText, which
    // has none for the last entry.
    static const std::array<const char*, kCreepLawCount> items{
        "classic method",
        "time depending c",
        "time depending m (linear)",
        "time depending c and m",
        "time dep. m (exponential)",
        "time depending m (tanh)",
        "time depending m (quadratic)",
        "time dep. c and m (quadratic)",
        "time dep. c, h0 and m (quadratic)",
        "time dep. polyom for c, h0 and m",
    };
    return items;
}

std::string creepLawText(int aIndex, const std::string& aPrevious)
{
    // Indices 2, 4, 5 and 6 share one formula, since they differ in how m depends on time and the
    // text does not show that.
    static const std::array<const char*, 9> texts{
        "F=c*(h-hp)^m",       "F=c(t)*(h-hp)^m",    "F=c*(h-hp)^m(t)",
        "F=c(t)*(h-hp)^m(t)", "F=c*(h-hp)^m(t)",    "F=c*(h-hp)^m(t)",
        "F=c*(h-hp)^m(t)",    "F=c(t)*(h-hp)^m(t)", "F=c(t)*(h-hp(t))^m(t)",
    };
    if (aIndex < 0 || aIndex >= static_cast<int>(texts.size()))
        return aPrevious;
    return texts[static_cast<std::size_t>(aIndex)];
}

const std::array<const char*, 5>& creepHoldTimeItems()
{
    static const std::array<const char*, 5> items{
        "unloading part",
        "hold time creep",
        "hold time retardation",
        "hold time retardation + relaxation",
        "hold time mix with parameter",
    };
    return items;
}

int timeModeSelection(int aLawIndex, int aHoldTimeIndex)
{
    // 10 is one past the last law index, 9, so it cannot be mistaken for a law.
    return aHoldTimeIndex == 0 ? 10 : aLawIndex;
}

std::vector<std::string> creepVariantItems()
{
    std::vector<std::string> items;
    for (int i = 1; i <= 14; ++i)
        items.push_back("V" + std::to_string(i));
    return items;
}

std::optional<double> nValueFromCurve(double aH, double aHMax)
{
    // The negated comparison refuses NaN as well; the division below needs a positive maximum.
    if (!(aHMax > 0.0) || !std::isfinite(aHMax))
        return std::nullopt;
    // A NaN depth fails the comparisons too and takes the half depth.
    const double h = aH >= 0.0 && aH <= aHMax ? aH : aHMax / 2.0;
    // n rises from 2 at h = 0 to about 9.59 at h = hmax; half the depth gives 12 (0.6065 - 0.3679)
    // + 2 = 4.86. It is therefore never 0 when correctedExponent divides by it.
    return 12.0 * (std::exp(-(aHMax - h) / aHMax) - std::exp(-1.0)) + 2.0;
}

std::optional<double> correctedExponent(const std::string& aHpText, double aCurveMaxDepth, int aDepthFactor)
{
    const double scale = powerOfTen(aDepthFactor);
    // hp and the maximum get the same scale because n depends on their ratio: hp 1 with a maximum
    // of 2 gives n = 4.86 and m = 1.21.
    const double hp = strToFloatDef(trimText(aHpText), 1.0) * scale;
    const std::optional<double> n = nValueFromCurve(hp, aCurveMaxDepth * scale);
    if (!n)
        return std::nullopt;
    return 1.0 / *n + 1.0;
}

TShapeBAndN shapeBAndNFromFit(double aM, double aC, double aReducedModulusInGigaPascal)
{
    TShapeBAndN r;
    // NaN fails the first test and infinity the second; b and n stay 0 beside the message.
    if (!(aM > 1.0) || !std::isfinite(aM)) {
        r.message = kMsgExponentNotAboveOne;
        return r;
    }
    const double n = 1.0 / (aM - 1.0);
    // k equals 1/m: m = 1.5 gives n = 2 and k = 2/3.
    const double k = n / (n + 1.0);
    // The modulus goes from GPa to TPa because 1 TPa is 1 N/µm², which fits a c fitted in newtons
    // and micrometres.
    const double b = std::pow(2.0 * (aReducedModulusInGigaPascal / 1000.0) * k / aC, n) *
                     (1.0 - epsilonFromExponent(aM) * k);
    // Catches c = 0, a negative base under a fractional n, and an overflow for m close to 1, where
    // n grows without bound.
    if (!std::isfinite(b) || !std::isfinite(n)) {
        r.message = kMsgShapeFactorNotFinite;
        return r;
    }
    r.b = b;
    r.n = n;
    return r;
}

bool useEvaluatedValues(TLoadPageLogic& aLogic)
{
    ILoadPageFormular& form = aLogic.form();
    if (!form.isReducedEmodSelected())
        return false;
    // The index is set before each call of the change handler, and the sequence ends on the
    // selection that was required at entry.
    form.setreducedComboBoxItemIndex(0);
    aLogic.changeReducedComboBox(&form);
    form.setreducedComboBoxItemIndex(1);
    aLogic.changeReducedComboBox(&form);
    return true;
}

double h0ValueInMicroMeter(const std::string& aText, int aDepthFactor)
{
    const std::string t = trimText(aText);
    if (t.empty())
        return 0.0;
    return strToFloatDef(t, 0.0) * powerOfTen(aDepthFactor);
}

TCSMVisibility csmVisibility(bool aCsm, bool aOneCSMIndenter, bool aBrevanEdition)
{
    TCSMVisibility v;
    v.forceEdit = !aCsm;
    v.h0TrackControls = !aCsm;
    v.seriesEdits = aCsm;
    // Depends on the edition and the indenter setting, not on whether the stiffness mode is on.
    v.findMAndCalcBN = aBrevanEdition && !aOneCSMIndenter;
    return v;
}

std::vector<std::string> lateralLoadMethodItems(bool aNoLateralPatentMethod)
{
    std::vector<std::string> items{"ML 1 - lateral load during unloading pause",
                                   "ML 2 - lateral load during holding time"};
    if (!aNoLateralPatentMethod)
        items.emplace_back("ML 3 - lateral load during holding time with additional load cycle");
    return items;
}

int lateralMethodIndexForType(int aType)
{
    // Types count from 1 and list rows from 0, so type 2 selects row 1, the "ML 2" entry.
    return aType - 1;
}

double measuredLateralDisplacementInMicroMeter(ILoadDepthTimeCurve& aCurve, bool aLateralShown)
{
    // The maximum and its depth factor are both read before the mode is set back, so they belong
    // to the same quantity. The curve is not asked for its former mode; the caller has to pass it.
    aCurve.setLateralMode(true);
    const double value = aCurve.getMaxH0() * powerOfTen(aCurve.getDepthFactor());
    aCurve.setLateralMode(aLateralShown);
    return value;
}

TTimeDependingForceLines timeDependingForceLines(const std::vector<TTimeDependingForceResults>& aValues,
                                                 int aHigh, int aRadiusFac, int aHeightFac, int aTimeFac,
                                                 int aForceFac)
{
    TTimeDependingForceLines lines;
    // The signed cast turns an empty array into -1; like a negative aHigh, that skips the loop and
    // leaves the lines empty.
    const int last = std::min(aHigh, static_cast<int>(aValues.size()) - 1);
    // The negated exponents convert into the displayed units: a factor of -3 turns 0.005 into 5.
    const double rs = powerOfTen(-aRadiusFac);
    const double hs = powerOfTen(-aHeightFac);
    const double ts = powerOfTen(-aTimeFac);
    const double fs = powerOfTen(-aForceFac);
    for (int i = 0; i <= last; ++i) {
        const TTimeDependingForceResults& v = aValues[static_cast<std::size_t>(i)];
        lines.radiusTime.push_back({v.t * ts, v.a * rs});
        lines.depthTime.push_back({v.t * ts, v.h * hs});
        lines.loadDepth.push_back({v.h * hs, v.f * fs});
    }
    return lines;
}

TForceTimeLineActivity forceTimeLinesActivity(bool aForceTime, bool aRadius, bool aDepth, bool aLoadDepth,
                                              bool aRightAxis, const TForceTimeLineCounts& aCounts,
                                              bool aUseLoadedValues)
{
    TForceTimeLineActivity a;
    // Loaded values suppress this line alone. A line without points stays inactive even when
    // chosen, while the right axis follows its own flag regardless of the counts.
    a.forceTime = aForceTime && aCounts.forceTime > 0 && !aUseLoadedValues;
    a.radiusTime = aRadius && aCounts.radiusTime > 0;
    a.depthTime = aDepth && aCounts.depthTime > 0;
    a.loadDepth = aLoadDepth && aCounts.loadDepth > 0;
    a.rightAxisShown = aRightAxis;
    a.rightAxisMargin = aRightAxis ? 30 : 10;
    return a;
}

TLoadedValuesLayout loadedValuesLayout(bool aChecked, bool aTimeDependingForce)
{
    TLoadedValuesLayout l;
    l.defineForceEnabled = !aChecked;
    l.evaluationSpinsVisible = aChecked;
    // False in one case: loaded values chosen without a time-depending force.
    l.setEvaluationLines = !(aChecked && !aTimeDependingForce);
    l.evaluationLinesActive = aChecked;
    return l;
}

std::string mixedLoadHelpDocument(const std::string& aApplicationDataDir)
{
    // Composes the path without looking whether the document exists; that check is left to the
    // caller.
    return (std::filesystem::path(aApplicationDataDir) / "docs" / "mixed load indentation types.pdf")
        .string();
}

std::string tryGraphAsciiText(const GraphPointArray& aPoints, char aSeparator)
{
    std::string text;
    text.reserve(aPoints.size() * 32);
    for (const TGraphPoint& p : aPoints) {
        text += formatFloatGeneral(p.x, 15, aSeparator);
        // A space parts the columns so that a decimal comma stays unambiguous: the point (1.5, 2)
        // becomes "1,5 2".
        text += ' ';
        text += formatFloatGeneral(p.y, 15, aSeparator);
        text += '\n';
    }
    return text;
}

bool writeTryGraphAscii(const GraphPointArray& aPoints, const std::string& aFileName)
{
    try {
        // The text is built inside the try block too, so a failure there is reported in the same
        // way as a failed write.
        writeWholeFileAtomically(aFileName, tryGraphAsciiText(aPoints, getDecimalSeparator()));
        return true;
    } catch (const std::exception& e) {
        showInputError(kMsgTryGraphNotWritten, aFileName + ": " + e.what());
        return false;
    }
}

std::string fixedTwoDecimals(double aValue, char aSeparator)
{
    if (!std::isfinite(aValue))
        return "0";
    char buffer[64];
    // to_chars ignores the locale and writes a point, which is then replaced: 3.14159 with a comma
    // as separator gives "3,14".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::fixed, 2);
    std::string s(buffer, r.ptr);
    std::replace(s.begin(), s.end(), '.', aSeparator);
    return s;
}

} // namespace lamivex
