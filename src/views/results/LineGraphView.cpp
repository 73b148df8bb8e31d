/*
 * Computes what a line graph through a field shows: positions, axis exponents, curve points, table
 * text and the stored choice. A caller gets the position axis exponent from lineBottomExponent and
 * hands it to lineCurve, whose extremes then feed lineValueScale. The y values of the curve stay
 * unscaled, so the exponent from lineValueScale still has to be applied to them. Directions are
 * numbered 1 to 3, and cutAxes names the two others in rising order, which fixes which of the two
 * indexes belongs to which direction.
 */
#include "views/results/LineGraphView.h"

#include "app/services/MessageTable.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

namespace {

constexpr int kLowestPrefix = -24;
constexpr int kHighestPrefix = 24;

int countAlong(const IQVField& f, int aAxis)
{
    return aAxis == kLineAlongZ ? f.getZCount() : aAxis == kLineAlongY ? f.getYCount() : f.getXCount();
}

double valueAlong(const IQVField& f, int aAxis, int i)
{
    return aAxis == kLineAlongZ ? f.getZValue(i) : aAxis == kLineAlongY ? f.getYValue(i) : f.getXValue(i);
}

double endAlong(const IQVField& f, int aAxis)
{
    return aAxis == kLineAlongZ ? f.getZEnd() : aAxis == kLineAlongY ? f.getYEnd() : f.getXEnd();
}

// The two cut directions of a line direction.
std::array<int, 2> cutAxes(int aAxis)
{
    if (aAxis == kLineAlongY)
        return {kLineAlongX, kLineAlongZ};
    if (aAxis == kLineAlongZ)
        return {kLineAlongX, kLineAlongY};
    return {kLineAlongY, kLineAlongZ};
}

// Down to the next multiple of 3 (-3 gives -6, as the prefixes go).
int toPrefixStep(int e)
{
    // Gives 3 for 4, 0 for 2, -3 for -1 and -6 for -4. As -24 itself goes to -27,
    // lineBottomExponent clamps afterwards.
    return e >= 0 ? 3 * (e / 3) : 3 * (e / 3 - 1);
}

bool hasPrefix(int e)
{
    // The range is tested first so that the cast to 8 bits cannot change the exponent.
    return e >= kLowestPrefix && e <= kHighestPrefix &&
           getUnitPrefixChar(static_cast<std::int8_t>(e)) != u'?';
}

} // namespace

std::vector<double> linePositionList(const IQVField& aField, int aAxis)
{
    const int n = countAlong(aField, aAxis);
    std::vector<double> list;
    for (int i = 0; i + 1 < n; ++i)
        list.push_back(valueAlong(aField, aAxis, i));
    list.push_back(endAlong(aField, aAxis));
    return list;
}

std::array<bool, 3> lineDirectionsOffered(const IQVField& aField)
{
    return {aField.getXCount() > 1, aField.getYCount() > 1, aField.getZCount() > 1};
}

int lineBottomExponent(double aStart, double aEnd)
{
    const double m = std::max(std::fabs(aStart), std::fabs(aEnd));
    // Zero has no finite logarithm, and converting a non-finite number to int would be undefined.
    if (!std::isfinite(m) || m == 0.0)
        return 0;
    double u = std::log10(m);
    // Makes truncation go downwards below 1. An end of 0.5 has logarithm -0.3, which becomes -1.3
    // and then -1 - 5 = -6, stepped to -9; the axis then runs to 500. Without this line it would
    // stop at -6.
    if (u < 0)
        u -= 1;
    const int e = static_cast<int>(std::trunc(u)) - 5;
    return std::clamp(toPrefixStep(e), kLowestPrefix, kHighestPrefix);
}

TLineValueScale lineValueScale(double aMin, double aMax, const std::string& aComponentText,
                               const std::string& aUnitCaption, int aUnitExp)
{
    TLineValueScale s;
    s.caption = aComponentText;
    int e = 0;
    if (std::isfinite(aMin) && std::isfinite(aMax)) {
        // Both extremes are scaled together. Without a unit, 0 to 2500 takes three divisions, so e
        // is 3 and the exponent -3, showing 2.5; 0 to 0.5 gives e = -1, stepped to -3, and shows
        // 500.
        while ((std::fabs(aMax) > 10 || std::fabs(aMin) > 10) && e < 2 * kHighestPrefix) {
            aMax /= 10;
            aMin /= 10;
            ++e;
        }
        // Two zeros are excluded because multiplying never brings them to 1.
        while (std::fabs(aMax) < 1 && std::fabs(aMin) < 1 && !(aMax == 0 && aMin == 0) &&
               e > 2 * kLowestPrefix) {
            aMax *= 10;
            aMin *= 10;
            --e;
        }
    }
    if (!aUnitCaption.empty()) {
        // Keeps e + aUnitExp within the prefix range. The search below only lowers e, so the shown
        // numbers grow rather than shrink when a power has no prefix.
        e = std::clamp(e, kLowestPrefix - aUnitExp, kHighestPrefix - aUnitExp);
        while (!hasPrefix(e + aUnitExp) && e + aUnitExp > kLowestPrefix)
            --e;
        if (!hasPrefix(e + aUnitExp))
            e = -aUnitExp;
        s.unitSign = getUnitPrefixUtf8(static_cast<std::int8_t>(e + aUnitExp)) + aUnitCaption;
        s.caption = aComponentText + " (" + s.unitSign + ")";
    } else {
        e = toPrefixStep(e);
    }
    // e counts the powers taken out of the values, whereas the caller multiplies by 10^exponent,
    // hence the sign.
    s.exponent = -e;
    return s;
}

int lineAnimationStep(int aAniLength, int aFrame)
{
    // A length of 10 gives step 10 for frame 1 and step 0 for frame 11 and later. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(aAniLength - aFrame + 1, 0, std::max(0, aAniLength));
}

TLineCurve lineCurve(const IQVField& aField, int aAxis, int aK1, int aK2, int aStep, int aComponent,
                     int aBottomExp)
{
    TLineCurve c;
    if (aAxis < kLineAlongX || aAxis > kLineAlongZ || aComponent < 1)
        return c;
    const auto [a1, a2] = cutAxes(aAxis);
    const int k1 = std::clamp(aK1, 1, std::max(1, countAlong(aField, a1)));
    const int k2 = std::clamp(aK2, 1, std::max(1, countAlong(aField, a2)));
    const int n = countAlong(aField, aAxis);
    // Positions are in micrometres and the exponent is relative to metres: with -9 the factor is
    // 10^3, so 0.5 becomes 500.
    const double xScale = powerOfTen(-6 - aBottomExp);
    c.min = std::numeric_limits<double>::max();
    c.max = -std::numeric_limits<double>::max();
    for (int i = 1; i <= n; ++i) {
        // Places each index by its direction number. For a line along y, g is {k1, i, k2}, as
        // cutAxes answers x and z.
        int g[3] = {0, 0, 0};
        g[aAxis - 1] = i;
        g[a1 - 1] = k1;
        g[a2 - 1] = k2;
        const double v = aField.getValueFromRangeArray(g[0], g[1], g[2], aStep, aComponent);
        c.x.push_back(valueAlong(aField, aAxis, i - 1) * xScale);
        c.y.push_back(v);
        // A non-finite value stays in the curve as a point but takes no part in the extremes; if
        // no value is finite, both become 0 below.
        if (std::isfinite(v)) {
            c.min = std::min(c.min, v);
            c.max = std::max(c.max, v);
        }
    }
    if (c.min > c.max)
        c.min = c.max = 0.0;
    return c;
}

std::string lineCurveTable(const std::string& aBottomCaption, const std::string& aLeftCaption,
                           const std::vector<double>& aX, const std::vector<double>& aY)
{
    std::string t = aBottomCaption + "\t" + aLeftCaption + "\n";
    // The shorter list decides, so no point lacks a partner.
    const std::size_t n = std::min(aX.size(), aY.size());
    for (std::size_t i = 0; i < n; ++i)
        t += formatFloatGeneral(aX[i]) + "\t" + formatFloatGeneral(aY[i]) + "\n";
    return t;
}

std::string saveLineCurveTable(const std::string& aFileName, const std::string& aTable)
{
    try {
        writeWholeFileAtomically(aFileName, aTable);
        return std::string();
    } catch (const std::exception& e) {
        return getMessageText(117) + " " + e.what();
    }
}

void saveLineGraphSection(IOrvikIniFile& aIni, const TLineGraphChoice& c)
{
    aIni.setActiveSection("linegraph");
    aIni.writeBooleanValue("local_max", c.localMax);
    aIni.writeBooleanValue("x", c.x);
    aIni.writeBooleanValue("y", c.y);
    aIni.writeBooleanValue("z", c.z);
    aIni.writeIntegerValue("value_index", c.valueIndex);
    aIni.writeIntegerValue("y_index", c.yIndex);
    aIni.writeIntegerValue("depth_index", c.depthIndex);
}

TLineGraphChoice loadLineGraphSection(IOrvikIniFile& aIni, const IQVField* aField, int aComponentCount)
{
    TLineGraphChoice c;
    aIni.setActiveSection("linegraph");
    c.localMax = aIni.readBooleanValue("local_max", true);
    c.x = aIni.readBooleanValue("x", true);
    c.y = aIni.readBooleanValue("y", false);
    c.z = aIni.readBooleanValue("z", false);
    c.valueIndex = std::clamp(aIni.readIntegerValue("value_index", 0), 0, std::max(0, aComponentCount - 1));
    c.yIndex = aIni.readIntegerValue("y_index", 0);
    c.depthIndex = aIni.readIntegerValue("depth_index", 0);
    // With no direction checked the cut directions of x are used. For a line along y, yIndex is
    // therefore limited by the x positions and depthIndex by the z positions.
    const auto [a1, a2] = cutAxes(c.axis() == 0 ? kLineAlongX : c.axis());
    const int n1 = aField ? static_cast<int>(linePositionList(*aField, a1).size()) : 1;
    const int n2 = aField ? static_cast<int>(linePositionList(*aField, a2).size()) : 1;
    // A position list holds at least one entry, so n1 - 1 is not negative. Without a field only a
    // negative index is corrected, to 0.
    c.yIndex = std::clamp(c.yIndex, 0, aField ? n1 - 1 : std::max(0, c.yIndex));
    c.depthIndex = std::clamp(c.depthIndex, 0, aField ? n2 - 1 : std::max(0, c.depthIndex));
    return c;
}

} // namespace lamivex
