/*
 * Holds a measured curve as a table of rows whose columns each carry a power of ten: the real
 * value is the stored value times 10^factor. The rows are cut into parts by a list of starts that
 * ends with the point count, and finite extremes are kept for each part and column. New data
 * enters through initCurve, which picks the factors, sets the parts, then scales the rows and
 * gathers the extremes in one pass. Deleting and thinning go through removePoints, which carries
 * the starts and extremes along. A small tokenizer for separated text stands at the end.
 */
#include "data/curves/QVCurve.h"

#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace lamivex {

double scaleByPowerOfTen(double value, int exponent)
{
    if (exponent == 0)
        return value;
    // 10^310 does not fit a double, although the product may. With value 1e-200 and exponent 310
    // the two factors are 10^155 each and the result is 1e110; a single factor would already be
    // infinite.
    if (exponent > 300 || exponent < -300) {
        // Division rounds towards zero, so the second factor takes what is left: -301 becomes -150
        // and -151.
        const int half = exponent / 2;
        return value * powerOfTen(half) * powerOfTen(exponent - half);
    }
    return value * powerOfTen(exponent);
}

namespace {

// The finite extremes of a part's rows, all columns at once; a column
// without a finite value ends with lo above hi.
struct PartExtremes {
    PartExtremes()
    {
        // Starting with lo at plus and hi at minus infinity lets the first finite value replace
        // both, and leaves lo above hi when none came.
        lo.fill(std::numeric_limits<double>::infinity());
        hi.fill(-std::numeric_limits<double>::infinity());
    }
    void add(const double* row, int used)
    {
        for (int c = 0; c < used; ++c) {
            const double v = row[c];
            // NaN and the infinities take no part
            const bool finite = v - v == 0;
            lo[c] = finite && v < lo[c] ? v : lo[c];
            hi[c] = finite && v > hi[c] ? v : hi[c];
        }
    }
    TCurveRow lo, hi;
};

// value × 10^exponent per column as scaleByPowerOfTen gives it, its powers
// taken once for the whole column: v * first * second, both 1 for an
// exponent of 0 (v itself, bit for bit).
struct ColumnScales {
    ColumnScales() : first(ones()), second(ones()) {}
    // Meant for one call per column on a fresh object: an exponent within 300 writes only first,
    // so a second factor from an earlier call would stay in force.
    void set(int c, int exponent)
    {
        if (exponent > 300 || exponent < -300) {
            first[c] = powerOfTen(exponent / 2);
            second[c] = powerOfTen(exponent - exponent / 2);
        } else if (exponent != 0) {
            first[c] = powerOfTen(exponent);
        }
    }
    static TCurveRow ones()
    {
        TCurveRow r;
        r.fill(1.0);
        return r;
    }
    TCurveRow first, second;
};

// Rows k0 ... k1 - 1 of a table `width` values a row: their first `used`
// columns (W of them where W > 0) scaled in place when Scale, and taken into
// the finite extremes e, or into the largest values m (NaN skipped, NaN
// where there are none) when Largest. A row width known at compile time
// lets the compiler keep a row's columns in registers.
template <int W, bool Scale, bool Extremes, bool Largest>
void passRows(const double* in, double* out, std::size_t width, std::size_t k0, std::size_t k1, int used,
              const ColumnScales& s, PartExtremes* e, TCurveRow* m)
{
    const int u = W > 0 ? W : used;
    for (std::size_t k = k0; k < k1; ++k) {
        const double* row = in + k * width;
        if constexpr (Scale) {
            double* const to = out + k * width;
            for (int c = 0; c < u; ++c)
                to[c] = row[c] * s.first[c] * s.second[c];
            // From here on the row is the scaled one, so extremes and largest values are taken in
            // the new unit.
            row = to;
        }
        if constexpr (Extremes)
            e->add(row, u);
        // A NaN in m is replaced by whatever comes next, while a NaN in the row loses the
        // comparison against a number. Infinity does get through; scaleToLargestValues sorts it
        // out afterwards.
        if constexpr (Largest)
            for (int c = 0; c < u; ++c)
                (*m)[c] = std::isnan((*m)[c]) || row[c] > (*m)[c] ? row[c] : (*m)[c];
    }
}

// Turns the column count known at run time into a template argument for 2, 3 and 4 columns. Other
// counts use W = 0 and loop over `used`; the results are the same, only the speed may differ.
template <bool Scale, bool Extremes, bool Largest>
void passRowsOfAnyWidth(const double* in, double* out, std::size_t width, std::size_t k0, std::size_t k1,
                        int used, const ColumnScales& s, PartExtremes* e, TCurveRow* m)
{
    switch (used) {
    case 2:
        passRows<2, Scale, Extremes, Largest>(in, out, width, k0, k1, used, s, e, m);
        break;
    case 3:
        passRows<3, Scale, Extremes, Largest>(in, out, width, k0, k1, used, s, e, m);
        break;
    case 4:
        passRows<4, Scale, Extremes, Largest>(in, out, width, k0, k1, used, s, e, m);
        break;
    default:
        passRows<0, Scale, Extremes, Largest>(in, out, width, k0, k1, used, s, e, m);
    }
}

} // namespace

TQVCurve::TQVCurve()
{
    clear();
}

void TQVCurve::clear()
{
    fCurveValues.clear();
    fMinCurveValues.clear();
    fMaxCurveValues.clear();
    fStartPos.clear();
    fCurveFactors.fill(0);
    fPartCount = 0;
    fActPart = 0;
}

void TQVCurve::clearPointsOnly()
{
    fCurveValues.clear();
    fMaxCurveValues.clear();
}

// Parts count from 1. The entry after the last part is the end of the table: starts 0 and 5 on 12
// points are stored as 0, 5, 12, so index 3 answers 12. Other indexes answer 0.
int TQVCurve::getPartStartPos(int aIndex) const
{
    if (aIndex < 1 || aIndex > static_cast<int>(fStartPos.size()))
        return 0;
    return fStartPos[aIndex - 1];
}

// The index is stored unchecked; getMinValue and getMaxValue answer 0 for a part that does not
// exist.
void TQVCurve::setActualPart(int aIndex)
{
    fActPart = aIndex;
}

// Changes the exponent only and leaves the stored values alone, so the real values change with it.
// Use rescaleColumn to change the unit and keep the real values.
void TQVCurve::setFactor(int aColumn, int aExponent)
{
    if (aColumn >= 1 && aColumn <= kCurveColumnCount)
        fCurveFactors[aColumn - 1] = aExponent;
}

int TQVCurve::getFactor(int aColumn) const
{
    return (aColumn >= 1 && aColumn <= kCurveColumnCount) ? fCurveFactors[aColumn - 1] : 0;
}

void TQVCurve::initCurve(const TCurveValues& values, const TCurveFactors& factors)
{
    // Only the used columns are taken.
    TCurvePointRows rows;
    rows.assign(values, fUsedColumns);
    initCurve(std::move(rows), factors, {0});
}

// Takes over the rows and replaces the parts. The order matters: scaleToLargestValues already
// lowers the factors but leaves its exponents to be applied, and the last pass needs the new
// starts to gather extremes per part. Leaving that pass out would make values and factors
// disagree.
void TQVCurve::initCurve(TCurvePointRows&& values, const TCurveFactors& factors,
                         const std::vector<int>& starts)
{
    TCurveFactors newFactors = fCurveFactors;
    // Factors of columns beyond the used ones keep their former value.
    for (int c = 0; c < fUsedColumns; ++c)
        newFactors[c] = factors[c];
    fCurveValues = std::move(values);
    fCurveFactors = newFactors;
    // The second scaling pass takes the extremes of the parts along.
    const TCurveFactors then = scaleToLargestValues();
    assignStartPositions(starts, false);
    scaleRowsAndUpdatePartExtremes(then);
}

void TQVCurve::initCurveWith2Columns(const GraphPointArray& points, const TCurveFactors& factors)
{
    TCurveValues table(points.size(), TCurveRow{});
    for (std::size_t k = 0; k < points.size(); ++k) {
        table[k][0] = points[k].x;
        table[k][1] = points[k].y;
    }
    initCurve(table, factors);
}

// Missing columns are filled with 0 and surplus ones dropped. Neither the scaling nor the part
// extremes follow until initAfterPointsWereAdded or, for the extremes alone, setStartPositions is
// called.
void TQVCurve::addPoint(const ExtNArray& aData)
{
    TCurveRow row{};
    const std::size_t n = std::min<std::size_t>(aData.size(), kCurveColumnCount);
    std::copy_n(aData.begin(), n, row.begin());
    fCurveValues.append(row, fUsedColumns);
}

// Runs the whole table through initCurve again, which also joins all parts into one starting at
// row 0.
void TQVCurve::initAfterPointsWereAdded()
{
    const TCurveValues values = fCurveValues.toRows();
    const TCurveFactors factors = fCurveFactors;
    initCurve(values, factors);
}

// With fromCopy the list comes from another curve and still carries the closing point count;
// otherwise it holds starts only. An empty copied list has no such entry to drop, so it changes
// nothing.
void TQVCurve::setStartPositions(const std::vector<int>& pos, bool fromCopy)
{
    if (fromCopy && pos.empty())
        return;
    assignStartPositions(pos, fromCopy);
    updatePartExtremes();
}

void TQVCurve::assignStartPositions(const std::vector<int>& pos, bool fromCopy)
{
    const int n = getPointCount();
    fPartCount = static_cast<int>(fromCopy ? pos.size() - 1 : pos.size());
    fStartPos.assign(pos.begin(), pos.begin() + fPartCount);
    int prev = 0;
    // Each start is held between its predecessor and the point count. Starts 0, 8, 5 on 10 points
    // become 0, 8, 8, which makes the second part empty; the loops over parts rely on this rising
    // order.
    for (int& s : fStartPos) {
        s = std::clamp(s, prev, n);
        prev = s;
    }
    // The closing entry lets part p end at fStartPos[p + 1] without a special case for the last
    // part.
    fStartPos.push_back(n);
    // The last part becomes the actual one, so a caller wanting another must call setActualPart
    // afterwards.
    fActPart = fPartCount;
}

void TQVCurve::mergeAllPartToOneCurve()
{
    if (fPartCount != 1)
        setStartPositions({0}, false);
}

// Part and column count from 0 here, with the columns of one part side by side: with 3 used
// columns, part 1 and column 2 lie at 1 * 3 + 2 = 5.
int TQVCurve::extremeIndex(int aPart, int aColumn) const
{
    return aPart * std::clamp(fUsedColumns, 0, kCurveColumnCount) + aColumn;
}

// Sizes both arrays from fPartCount, so the parts have to be set first. An empty curve gets empty
// arrays, for which the getters answer 0.
void TQVCurve::resetPartExtremes()
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = isEmpty() ? 0 : static_cast<std::size_t>(extremeIndex(fPartCount, 0));
    fMinCurveValues.assign(n, none);
    fMaxCurveValues.assign(n, none);
}

void TQVCurve::storePartExtremes(int aPart, const TCurveRow& lo, const TCurveRow& hi, bool anyRow)
{
    // A part (or a column of a part) without finite values keeps NaN: it has
    // no extremes and takes no part in those of the whole curve.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Used columns can outnumber stored ones. Such a column counts as 0 throughout: its extremes
    // are 0 and 0 when the part has rows, and NaN when it has none.
    const int wanted = std::clamp(fUsedColumns, 0, kCurveColumnCount);
    const int used = std::min(wanted, fCurveValues.width());
    for (int c = 0; c < wanted; ++c) {
        // Columns beyond the stored ones are 0.
        const double l = c < used ? lo[c] : (anyRow ? 0.0 : lo[c]);
        const double h = c < used ? hi[c] : (anyRow ? 0.0 : hi[c]);
        fMinCurveValues[extremeIndex(aPart, c)] = l <= h ? l : none;
        fMaxCurveValues[extremeIndex(aPart, c)] = l <= h ? h : none;
    }
}

void TQVCurve::updatePartExtremes()
{
    resetPartExtremes();
    if (isEmpty())
        return;
    // Points added since the parts were set may leave starts beyond the table.
    const int n = getPointCount();
    const int used = std::min(std::clamp(fUsedColumns, 0, kCurveColumnCount), fCurveValues.width());
    // Rows behind the closing entry, such as points appended since, belong to no part and are left
    // out until the starts are set anew.
    for (int p = 0; p < fPartCount; ++p) {
        const int first = std::clamp(fStartPos[p], 0, n);
        const int end = std::clamp(fStartPos[p + 1], first, n);
        PartExtremes e;
        for (int k = first; k < end; ++k)
            e.add(std::as_const(fCurveValues).row(k), used);
        storePartExtremes(p, e.lo, e.hi, first < end);
    }
}

namespace {
// The extreme of column aColumn (1-based) in part aPart (1-based) of a
// table of `used` columns a part; 0 where there is none.
double partExtreme(const ExtNArray& a, int used, int aPart, int aColumn)
{
    // The guards on column and part also keep the subtractions below from wrapping around in
    // unsigned arithmetic.
    if (aColumn < 1 || aColumn > used || aPart < 1)
        return 0;
    const std::size_t i = static_cast<std::size_t>(aPart - 1) * static_cast<std::size_t>(used) +
                          static_cast<std::size_t>(aColumn - 1);
    const double v = i < a.size() ? a[i] : 0.0;
    return std::isnan(v) ? 0.0 : v;
}
} // namespace

// Answers for the actual part in stored units, without the factor. A result of 0 can also mean
// that the part has no finite value in this column.
double TQVCurve::getMinValue(int aColumn) const
{
    return partExtreme(fMinCurveValues, std::clamp(fUsedColumns, 0, kCurveColumnCount), fActPart, aColumn);
}

double TQVCurve::getMaxValue(int aColumn) const
{
    return partExtreme(fMaxCurveValues, std::clamp(fUsedColumns, 0, kCurveColumnCount), fActPart, aColumn);
}

double TQVCurve::getMaxValueOfAllParts(int aColumn) const
{
    const int used = std::clamp(fUsedColumns, 0, kCurveColumnCount);
    if (aColumn < 1 || aColumn > used)
        return 0;
    double m = std::numeric_limits<double>::quiet_NaN();
    // Steps through one column from part to part. The check above ensures that `used` is at least
    // 1, so the step cannot be 0 and the loop ends.
    for (std::size_t i = static_cast<std::size_t>(aColumn - 1); i < fMaxCurveValues.size();
         i += static_cast<std::size_t>(used)) {
        const double v = fMaxCurveValues[i];
        if (!std::isnan(v) && (std::isnan(m) || v > m))
            m = v;
    }
    return std::isnan(m) ? 0.0 : m;
}

// Rescales rows and factors alone; the part starts and the stored extremes stay as they are.
void TQVCurve::scaleCurve()
{
    const TCurveFactors then = scaleToLargestValues();
    ColumnScales scales;
    bool any = false;
    for (int c = 0; c < kCurveColumnCount; ++c) {
        scales.set(c, then[c]);
        any = any || then[c] != 0;
    }
    // Leaving here avoids asking for writable rows, which would end the sharing with copies for no
    // change.
    if (!any)
        return;
    const int stored = std::min(std::clamp(fUsedColumns, 0, kCurveColumnCount), fCurveValues.width());
    double* const rows = fCurveValues.row(0);
    passRowsOfAnyWidth<true, false, false>(rows, rows, static_cast<std::size_t>(fCurveValues.width()), 0,
                                           fCurveValues.size(), stored, scales, nullptr, nullptr);
}

// Answers the exponents still to be applied to the rows, while the factors are already lowered by
// them. A largest value of 0.02 with factor -3 gives exponent 3 and factor -6, limits permitting:
// 0.02 * 10^-3 equals 20 * 10^-6. A caller that drops the answer leaves the curve wrong by these
// powers.
TCurveFactors TQVCurve::scaleToLargestValues()
{
    TCurveFactors then{};
    if (isEmpty())
        return then;
    const int used = std::clamp(fUsedColumns, 0, kCurveColumnCount);
    // A column's unit that is no power of 1000 is applied to its values
    // first; then each column is brought to the power of 1000 that leaves
    // its largest value between 1 and 1000. This pass takes the first step
    // and the largest values; the caller's pass applies the exponents
    // answered.
    ColumnScales first;
    bool anyFirst = false;
    // With factor 4 and largest value 5 the values are first multiplied by 10^4 and the factor
    // becomes 0. The loops below then find 50000 and answer -3, which ends at 50 with factor 3.
    for (int c = 0; c < used; ++c)
        if (fCurveFactors[c] % 3 != 0) {
            first.set(c, fCurveFactors[c]);
            fCurveFactors[c] = 0;
            anyFirst = true;
        }
    // Columns beyond the stored ones are 0 and keep their factor.
    const int stored = std::min(used, fCurveValues.width());
    const std::size_t n = fCurveValues.size();
    const auto width = static_cast<std::size_t>(fCurveValues.width());
    TCurveRow m;
    // NaN marks a column without any value yet. Starting from 0 instead would hide the largest
    // value of a column that is negative throughout.
    m.fill(std::numeric_limits<double>::quiet_NaN());
    // Rows that are not rescaled are only read (copies keep sharing them).
    if (anyFirst) {
        double* const rows = fCurveValues.row(0);
        passRowsOfAnyWidth<true, false, true>(rows, rows, width, 0, n, stored, first, nullptr, &m);
    } else {
        passRowsOfAnyWidth<false, false, true>(std::as_const(fCurveValues).row(0), nullptr, width, 0, n,
                                               stored, first, nullptr, &m);
    }
    for (int c = 0; c < used; ++c) {
        double top = m[c];
        // NaN (no values) and infinity offer nothing to scale by, so the column keeps its unit.
        if (!std::isfinite(top))
            continue;
        // The factor stays within what a saved curve reads back with: tiny
        // or huge values keep more digits instead.
        int k = 0;
        // The test for top above 0 matters: a column of zeros would otherwise drive its factor
        // down to the lower limit. Negative largest values are not scaled either, and exactly 1000
        // stays.
        while (0 < top && top < 1 && fCurveFactors[c] - (k + 3) >= -kMaxCurveFactor) {
            top *= 1000;
            k += 3;
        }
        while (top > 1000 && fCurveFactors[c] - (k - 3) <= kMaxCurveFactor) {
            top /= 1000;
            k -= 3;
        }
        then[c] = k;
        fCurveFactors[c] -= k;
    }
    return then;
}

// Expects the factors to be lowered by `then` already and the starts to be assigned. Each row must
// be scaled exactly once, so the table is walked in order: rows ahead of the first part, the
// parts, then any remainder.
void TQVCurve::scaleRowsAndUpdatePartExtremes(const TCurveFactors& then)
{
    resetPartExtremes();
    if (isEmpty())
        return;
    const int n = getPointCount();
    const int used = std::min(std::clamp(fUsedColumns, 0, kCurveColumnCount), fCurveValues.width());
    ColumnScales scales;
    bool any = false;
    for (int c = 0; c < used; ++c) {
        scales.set(c, then[c]);
        any = any || then[c] != 0;
    }
    // The rows are rescaled where needed, otherwise only read (copies keep
    // sharing them).
    double* const rows = any ? fCurveValues.row(0) : nullptr;
    const double* const in = any ? rows : std::as_const(fCurveValues).row(0);
    const auto width = static_cast<std::size_t>(fCurveValues.width());
    const auto scaleRows = [&](int k0, int k1) {
        if (any && k0 < k1)
            passRowsOfAnyWidth<true, false, false>(in, rows, width, static_cast<std::size_t>(k0),
                                                   static_cast<std::size_t>(k1), used, scales, nullptr,
                                                   nullptr);
    };
    // The starts rise from the first to the point count (assignStartPositions).
    int k = fPartCount > 0 ? fStartPos[0] : n;
    // Rows ahead of the first start belong to no part but still need scaling, because a factor
    // holds for its whole column.
    scaleRows(0, k);
    for (int p = 0; p < fPartCount; ++p) {
        PartExtremes e;
        const int first = k, end = std::max(k, fStartPos[p + 1]);
        if (first < end) {
            if (any)
                passRowsOfAnyWidth<true, true, false>(in, rows, width, static_cast<std::size_t>(first),
                                                      static_cast<std::size_t>(end), used, scales, &e,
                                                      nullptr);
            else
                passRowsOfAnyWidth<false, true, false>(in, nullptr, width, static_cast<std::size_t>(first),
                                                       static_cast<std::size_t>(end), used, scales, &e,
                                                       nullptr);
        }
        k = end;
        storePartExtremes(p, e.lo, e.hi, first < k);
    }
    scaleRows(k, n);
}

// Multiplies the column by 10^aExponent and lowers its factor by the same exponent, so the real
// values stay: 2.5 with factor 0 and exponent 3 becomes 2500 with factor -3. The stored part
// extremes are not touched.
void TQVCurve::rescaleColumn(int aColumn, int aExponent)
{
    if (aColumn < 1 || aColumn > kCurveColumnCount)
        return;
    fCurveFactors[aColumn - 1] -= aExponent;
    if (aColumn > fCurveValues.width())
        return; // all 0
    for (std::size_t k = 0; k < fCurveValues.size(); ++k) {
        double& v = fCurveValues.row(k)[aColumn - 1];
        v = scaleByPowerOfTen(v, aExponent);
    }
}

// Needs one flag per point. Factors stay as they are and no rescaling follows, even if the largest
// value of a column is removed.
void TQVCurve::removePoints(const std::vector<bool>& remove)
{
    const int n = getPointCount();
    const int used = std::min(std::clamp(fUsedColumns, 0, kCurveColumnCount), fCurveValues.width());
    // The kept rows move up in place, in one pass with the part starts and,
    // when the starts rise (as they always do after setStartPositions), the
    // extremes of the parts.
    bool rising = true;
    for (std::size_t i = 1; i < fStartPos.size() && rising; ++i)
        rising = fStartPos[i - 1] <= fStartPos[i];
    std::vector<PartExtremes> extremes(rising ? static_cast<std::size_t>(fPartCount) : 0);
    const int width = fCurveValues.width();
    int kept = 0, k = 0;
    // The number of kept rows never exceeds k, so a row moving up only overwrites rows that have
    // already been read. k and kept live outside the lambda, and each call goes on where the last
    // one stopped.
    const auto keepUpTo = [&](int end, PartExtremes* e) {
        for (; k < end; ++k)
            if (!remove[k]) {
                double* to = fCurveValues.row(static_cast<std::size_t>(kept));
                if (kept != k) {
                    const double* from = fCurveValues.row(static_cast<std::size_t>(k));
                    for (int c = 0; c < width; ++c)
                        to[c] = from[c];
                }
                if (e)
                    e->add(to, used);
                ++kept;
            }
    };
    if (rising) {
        // Rows from start i - 1 up to start i belong to part i - 1.
        const auto part = [&extremes](std::size_t i) { return i < extremes.size() ? &extremes[i] : nullptr; };
        // The new start is the number of rows kept ahead of the old one. With starts 0, 5, 12 and
        // rows 0 to 2 removed, the starts become 0, 2, 9.
        for (std::size_t i = 0; i < fStartPos.size(); ++i) {
            keepUpTo(std::clamp(fStartPos[i], 0, n), i >= 1 ? part(i - 1) : nullptr);
            fStartPos[i] = kept;
        }
        // Rows behind the closing entry are kept too, but part() answers null for them and they
        // enter no extremes.
        keepUpTo(n, fStartPos.empty() ? nullptr : part(fStartPos.size() - 1));
    } else {
        // Without rising starts one pass cannot serve them in turn, so the kept count ahead of
        // every row is noted and each start looked up in it. The extra entry at n serves starts at
        // the end of the table.
        std::vector<int> keptBefore(static_cast<std::size_t>(n) + 1, 0);
        for (; k < n;) {
            keptBefore[static_cast<std::size_t>(k)] = kept;
            keepUpTo(k + 1, nullptr);
        }
        keptBefore[static_cast<std::size_t>(n)] = kept;
        for (int& s : fStartPos)
            s = keptBefore[static_cast<std::size_t>(std::clamp(s, 0, n))];
    }
    fCurveValues.truncate(static_cast<std::size_t>(kept));
    if (!rising) {
        updatePartExtremes();
        return;
    }
    // Has to follow the truncation, since an empty curve gets no extremes at all.
    resetPartExtremes();
    if (isEmpty())
        return;
    for (int p = 0; p < fPartCount; ++p)
        storePartExtremes(p, extremes[p].lo, extremes[p].hi, fStartPos[p] < fStartPos[p + 1]);
}

// Both ends are counted from 0 and included, and are cut to the table: -2 to 3 removes rows 0 to
// 3. A region that is empty after cutting changes nothing.
void TQVCurve::deleteRegion(int aStartPos, int aEndPos)
{
    const int n = getPointCount();
    const int s = std::max(aStartPos, 0);
    const int e = std::min(aEndPos, n - 1);
    if (s > e)
        return;
    std::vector<bool> remove(n, false);
    std::fill(remove.begin() + s, remove.begin() + e + 1, true);
    removePoints(remove);
}

void TQVCurve::keepRegion(int aStartPos, int aEndPos)
{
    // The tail goes first because removing the front would shift aEndPos. Keeping 3 to 6 of 10
    // points removes 7 to 9, then 0 to 2.
    if (aEndPos < getPointCount() - 1)
        deleteRegion(aEndPos + 1, getPointCount() - 1);
    if (aStartPos > 0)
        deleteRegion(0, aStartPos - 1);
}

namespace {
// Marks rows s up to but not including e, where -1 stands for the table's own start or end. The
// count starts at s and must be at least 1, as it is a divisor. Rows outside the range keep their
// flag, which both callers preset to false.
void thinRange(int count, int s, int e, int n, bool removeChosen, std::vector<bool>& remove)
{
    if (s == -1)
        s = 0;
    if (e == -1)
        e = n;
    s = std::clamp(s, 0, n);
    e = std::clamp(e, 0, n);
    for (int k = s; k < e; ++k) {
        const bool chosen = (k - s) % count == 0;
        remove[k] = removeChosen ? chosen : !chosen;
    }
}
} // namespace

// Removes every aCount-th point beginning with the first of the range: 3 on seven points drops
// rows 0, 3 and 6. A count of 1 removes the whole range.
void TQVCurve::thinOutDelete(int aCount, int aStartPos, int aEndPos)
{
    if (aCount <= 0)
        return;
    std::vector<bool> remove(getPointCount(), false);
    thinRange(aCount, aStartPos, aEndPos, getPointCount(), true, remove);
    removePoints(remove);
}

// The reverse of thinOutDelete within the range: 3 on seven points leaves only rows 0, 3 and 6,
// and a count of 1 keeps everything.
void TQVCurve::thinOutKeep(int aCount, int aStartPos, int aEndPos)
{
    if (aCount <= 0)
        return;
    std::vector<bool> remove(getPointCount(), false);
    thinRange(aCount, aStartPos, aEndPos, getPointCount(), false, remove);
    removePoints(remove);
}

void TQVCurve::averageCurve(int usedPoints)
{
    if (usedPoints < 1 || isEmpty())
        return;
    const std::size_t n = fCurveValues.size();
    const std::size_t group = static_cast<std::size_t>(usedPoints);
    // Rounds up so that a shorter last group gets a row too: 10 points in groups of 4 give 3 rows,
    // the last one the mean of 2 points.
    TCurveValues table((n + group - 1) / group, TCurveRow{});
    for (std::size_t g = 0; g < table.size(); ++g) {
        const std::size_t first = g * group;
        const std::size_t last = std::min(first + group, n);
        for (int c = 0; c < fUsedColumns; ++c) {
            double sum = 0;
            for (std::size_t k = first; k < last; ++k)
                sum += fCurveValues.get(k, c);
            table[g][c] = sum / static_cast<double>(last - first);
        }
    }
    const TCurveFactors factors = fCurveFactors;
    // The averaged table starts afresh as a single part, with its factors chosen anew.
    initCurve(table, factors);
}

// Columns count from 1, and a bad column gives an empty curve. The pairs hold stored values
// without their factors.
GraphPointArray TQVCurve::getColumnPairCurve(int a, int b) const
{
    GraphPointArray out;
    if (a < 1 || a > kCurveColumnCount || b < 1 || b > kCurveColumnCount)
        return out;
    out.reserve(fCurveValues.size());
    for (std::size_t k = 0; k < fCurveValues.size(); ++k)
        out.push_back({fCurveValues.get(k, a - 1), fCurveValues.get(k, b - 1)});
    return out;
}

TASCIIColumns TQVCurve::getAsASCIIData() const
{
    TASCIIColumns data;
    data.values = fCurveValues.toRows();
    data.positions = {0};
    return data;
}

// A column outside the table counts as zero, while a NaN counts as a value because it differs from
// 0.
bool TQVCurve::isColumnZero(int aColumn) const
{
    if (aColumn < 1 || aColumn > kCurveColumnCount)
        return true;
    for (std::size_t k = 0; k < fCurveValues.size(); ++k)
        if (fCurveValues.get(k, aColumn - 1) != 0.0)
            return false;
    return true;
}

// Follows the run from the first row and stops at the first value above x, even if later ones are
// lower: 1, 3, 2, 5 with x = 2 answers 0. It answers -1 for an empty curve or a first value above
// x.
int TQVCurve::getLastIndexNotAbove(int aColumn, double x) const
{
    const int n = getPointCount();
    int i = 0;
    while (i < n && x >= fCurveValues.get(i, aColumn - 1))
        ++i;
    return i - 1;
}

// Walks back from the last row while values are at least x: 5, 1, 4, 6 with x = 4 answers 2. If
// the last value is already below x, the answer is the point count, which is no valid row.
int TQVCurve::getFirstIndexOfEndRunNotBelow(int aColumn, double x) const
{
    int i = getPointCount() - 1;
    while (i >= 0 && x <= fCurveValues.get(i, aColumn - 1))
        --i;
    return i + 1;
}

int TQVCurve::getFirstIndexOfEndRunNotAbove(int aColumn, double x) const
{
    const int last = getPointCount() - 1;
    if (last < 0)
        return -1;
    // Without this case the loop would stop at once and answer an index behind the table.
    // Otherwise 1, 9, 6, 3 with x = 6 walks back over 3 and 6 and answers 2.
    if (x < fCurveValues.get(last, aColumn - 1))
        return last;
    int i = last;
    while (i >= 0 && x >= fCurveValues.get(i, aColumn - 1))
        --i;
    return i + 1;
}

// On cancel the indexes stay untouched. The flag is only ever set to true here, so the caller has
// to start it at false. Without showDialog the dialog is read as it stands.
void TQVCurve::getColumnIndexesFromColumnDialog(TCurveFactors& indexes, const std::string& /*fileName*/,
                                                bool showDialog, bool& cancelled, ICurveColumns& dialog)
{
    if (showDialog) {
        initColumnDialog(dialog);
        if (dialog.dialogShownAndCancelled()) {
            cancelled = true;
            return;
        }
    }
    readColumnDialog(indexes, dialog);
}

// Follows the same pattern as getColumnIndexesFromColumnDialog, with the same duty to preset the
// flag.
void TQVCurve::getFactorsFromDimensionDialog(TCurveFactors& factors, bool showDialog, bool& cancelled,
                                             ICurveDimensions& dialog)
{
    if (showDialog) {
        initDimensionDialog(dialog);
        if (dialog.dialogShownModalAndCancelled()) {
            cancelled = true;
            return;
        }
    }
    readDimensionDialog(factors, dialog);
}

std::string TQVCurve::getColumnUnitText(int) const
{
    return std::string();
}

// An empty source leaves the target as it was, rather than clearing it. Otherwise the target's
// contents are replaced and scaled again by its own initCurve.
void TQVCurve::copyInto(TQVCurve& target, bool withParts) const
{
    if (isEmpty())
        return;
    if (target.fUsedColumns == fCurveValues.width()) {
        // The rows as they are stored, without all 26 columns between; the
        // parts are taken with the scaling pass, not by a pass of their own.
        TCurvePointRows rows = fCurveValues;
        const bool parts = withParts && !fStartPos.empty();
        // The closing entry is left off because assignStartPositions appends it again; passed
        // along, it would count as one more part.
        target.initCurve(std::move(rows), fCurveFactors,
                         parts ? std::vector<int>(fStartPos.begin(), fStartPos.end() - 1)
                               : std::vector<int>{0});
        // Must follow initCurve, which makes the last part the actual one.
        if (withParts)
            target.setActualPart(fActPart);
        return;
    }
    target.initCurve(fCurveValues.toRows(), fCurveFactors);
    if (withParts) {
        // Here the list goes over with its closing entry, which fromCopy = true tells
        // setStartPositions to drop.
        target.setStartPositions(fStartPos, true);
        target.setActualPart(fActPart);
    }
}

// --- tokenizer ----------------------------------------------------------------

namespace {
// Token before the first separator and the remainder after it, both
// trimmed; without separator an empty token and the trimmed text. Views
// into the text: splitting a long text costs one pass over it.
void splitAtSeparator(std::string_view text, std::string_view sep, std::string_view& token,
                      std::string_view& rest)
{
    const auto pos = text.find(sep);
    if (pos == std::string_view::npos) {
        token = {};
        rest = trimView(text);
        return;
    }
    token = trimView(text.substr(0, pos));
    rest = trimView(text.substr(pos + sep.size()));
}
} // namespace

// Splits the text into trimmed tokens and sets reading back to the first. "a;;b" gives a, blank,
// b, or just a and b with ignoreBlankToken.
void TStringTokenizer::tokenize(const std::string& text, const std::string& separator, bool ignoreBlankToken)
{
    fActToken = 0;
    if (text.empty())
        return;
    fTokenArray.clear();
    const bool ignore = ignoreBlankToken && !separator.empty() && text.find(separator) != std::string::npos;
    if (separator.empty()) {
        fTokenArray.push_back(text);
        return;
    }
    std::string_view token, rest;
    splitAtSeparator(text, separator, token, rest);
    // Skips leading blanks while another separator follows: ";;a;b" arrives at token a with rest
    // "b".
    while (ignore && token.empty() && rest.find(separator) != std::string_view::npos)
        splitAtSeparator(rest, separator, token, rest);
    if (rest == text) {
        fTokenArray.push_back(text);
        return;
    }
    if (!(ignore && token.empty()))
        fTokenArray.emplace_back(token);
    while (rest.find(separator) != std::string_view::npos) {
        // The text parameter is a view passed by value, so rest can be read and receive the new
        // remainder in the same call.
        splitAtSeparator(rest, separator, token, rest);
        if (!(ignore && token.empty()))
            fTokenArray.emplace_back(token);
    }
    // A remainder is added only if it has content, so "a;" gives one token even when blanks are
    // kept.
    if (!rest.empty())
        fTokenArray.emplace_back(rest);
}

// Past the last token it answers an empty string, which a caller cannot tell from a blank token.
std::string TStringTokenizer::getNextToken()
{
    if (fActToken < 0 || fActToken >= static_cast<int>(fTokenArray.size())) {
        ++fActToken;
        return std::string();
    }
    return fTokenArray[fActToken++];
}

} // namespace lamivex
