/*
 * Holds a grid of surface heights and a track sampled over it, answers height lookups by
 * interpolation, and stores both in ini sections. createTopoGraphy keeps the grid as axis
 * positions plus heights in fCompact; pointArray turns that into full points in fTopoArray when
 * they are needed, so the grid lives in one of the two and readers must handle both. The display
 * grid is only requested at creation and is built when asked for. Lookups end in findIn, which
 * limits the point to the grid, finds its cell and remembers that cell as the start for the next
 * search.
 */
#include "data/fields/Topography.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"
#include "data/fields/TrigonometricInterpolation.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

namespace lamivex {

namespace {

// Kept in the program context rather than in a global, so the mode query belongs to the context
// that is current when it is set or asked.
struct TopographyModeState {
    std::function<bool()> query;
};

// The i-th of n equidistant values from a to b (0-based); a for one value.
double gridPosition(double a, double b, int n, int i)
{
    // Multiplies before dividing: for a = 10, b = 20, n = 5, the value at i = 2 is 2 * 10 / 4 + 10
    // = 15. The test on n keeps a single value from dividing by zero.
    return n > 1 ? i * (b - a) / (n - 1) + a : a;
}

// Two plain comparisons instead of std::clamp, which requires ordered bounds: a NaN bound compares
// false and leaves v as it is, and a NaN v is passed through unchanged.
double clampInto(double v, double lo, double hi)
{
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

// 10^(aFactor + 6): the scale from the stored unit to micrometres.
double unitScale(int aFactor)
{
    // The factor comes from a file and may be any int; limiting it first keeps the addition of 6
    // from overflowing. A factor of -6 gives 10^0 = 1, a factor of -3 gives 1000.
    return powerOfTen(std::clamp(aFactor, -1000, 1000) + 6);
}

// Accepts the text only if all of it is one decimal number: "12" succeeds, while "12a", " 12",
// "+12" and an empty text fail, as does a number too large for long long. A minus sign is
// accepted, so callers check the range themselves. After a failure out may still have been
// written.
bool parseIndex(std::string_view text, long long& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// "value_<i>" in a buffer reused from key to key.
template <class Index> const std::string& valueKey(std::string& buffer, Index i)
{
    // Has to equal the length of "value_", since assign copies exactly this many characters.
    constexpr std::size_t kPrefix = 6;
    // Room for any 64-bit index, which needs at most 20 characters, so the result of to_chars is
    // used without an error check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    buffer.assign("value_", kPrefix);
    buffer.append(digits, end);
    // The result refers to the caller's buffer and holds only until the next call with that
    // buffer.
    return buffer;
}

// i of a key that names "value_<i>" as valueKey writes it (the word in any
// ASCII case, i without sign or leading zero); -1 for any other key.
long long lineValueIndex(std::string_view aKey)
{
    constexpr std::string_view kWord = "value_";
    // 18 digits stay below 10^18, which fits long long, so the sum in the loop cannot overflow.
    // Longer keys are turned down before any digit is read.
    constexpr std::size_t kMaxDigits = 18;
    if (aKey.size() <= kWord.size() || aKey.size() > kWord.size() + kMaxDigits ||
        !sameTextIgnoringCase(aKey.substr(0, kWord.size()), kWord))
        return -1;
    const std::string_view digits = aKey.substr(kWord.size());
    // Keeps one spelling per index: "value_0" gives 0 and "VALUE_12" gives 12, but "value_07"
    // gives -1 and so cannot stand in for "value_7".
    if (digits.size() > 1 && digits[0] == '0')
        return -1;
    long long i = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        i = i * 10 + (c - '0');
    }
    return i;
}

// Turns a signed count into a container size; a negative count becomes 0 instead of wrapping to a
// huge unsigned number.
std::size_t checkedSize(int n)
{
    return static_cast<std::size_t>(std::max(n, 0));
}

// The search of a lookup: the first cell from (startxpos, startypos) on, row
// by row, that holds (x, y) - its first point, its edge on a line of points,
// or its square. I, J are the grid's last indices, start positions valid.
// On a regular grid (see TTopography::fRegular) the square test of a cell
// is the test of its x and y ranges, and a row whose x range and first x
// both miss x is passed over whole.
// The cell found (i < 0: none), returned rather than written through
// references so that a lookup keeps its indices in registers.
struct CellHit {
    int i = -1, j = -1;
};

// Read access to a grid's points for the search: its point array ...
struct PointArrayGrid {
    // Refers to the caller's array without copying it, so the view must not outlive the array.
    // rowX reads the first point of a row and columnY the first row, which speaks for the whole
    // grid only if rows and columns are straight.
    const T2DPointWithValueArray& points;
    double rowX(int i) const { return points[static_cast<std::size_t>(i)].front().xpos; }
    double columnY(int j) const { return points.front()[static_cast<std::size_t>(j)].ypos; }
    const TPointWithValue& at(int i, int j) const
    {
        return points[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
};

// ... or a regular grid's positions and heights (+0 where none is given).
struct CompactGridView {
    const std::vector<double>& xs;
    const std::vector<double>& ys;
    const ExtNNArray& heights;
    double rowX(int i) const { return xs[static_cast<std::size_t>(i)]; }
    double columnY(int j) const { return ys[static_cast<std::size_t>(j)]; }
    TPointWithValue at(int i, int j) const
    {
        // Rows and columns beyond the stored heights read as 0, which lets createTopoGraphy keep
        // only the heights it was given and change2FlatTopography simply drop them all.
        const auto si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
        const double h = si < heights.size() && sj < heights[si].size() ? heights[si][sj] : 0.0;
        return {xs[si], ys[sj], h};
    }
};

// Cells are named by their lower corner, so with five rows (I = 4) the rows searched are 0 to 3,
// and a single row still gives row 0. startypos applies to each row, not only to the first one:
// columns before it are not looked at in later rows either. The caller must therefore start at a
// column that cannot lie past the cell sought. Where cells share an edge, the first one visited
// wins.
template <class Grid>
CellHit firstCellHolding(const Grid& grid, int I, int J, bool is1D, bool regular, double x, double y,
                         int startxpos, int startypos)
{
    const int iEnd = I == 0 ? 0 : I - 1;
    const int jEnd = J == 0 ? 0 : J - 1;
    if (regular && !is1D) {
        for (int i = startxpos; i <= iEnd; ++i) {
            const double xa = grid.rowX(i);
            const double xb = grid.rowX(i + 1);
            // Written so that NaN gives false. On a grid whose x positions fall from row to row, a
            // row can then pass only through the comparison with its first x.
            const bool inside = xa <= x && x <= xb;
            if (!inside && !sameValueRelative(xa, x))
                continue;
            // Whether x is at the row's x, asked only once a cell's ranges
            // miss (x is at it when it is not inside).
            bool atFirstKnown = !inside, atFirst = !inside;
            for (int j = startypos; j <= jEnd; ++j) {
                const double ya = grid.columnY(j), yb = grid.columnY(j + 1);
                // The range test comes first because it is cheap and settles the usual case; both
                // bounds are inclusive, as in isInSquare.
                if (inside && ya <= y && y <= yb)
                    return {i, j};
                if (!atFirstKnown) {
                    atFirst = sameValueRelative(xa, x);
                    atFirstKnown = true;
                }
                if (atFirst && sameValueRelative(ya, y))
                    return {i, j};
            }
        }
        return {};
    }
    // Only the point array is irregular or a line.
    if constexpr (std::is_same_v<Grid, PointArrayGrid>) {
        const T2DPointWithValueArray& source = grid.points;
        for (int i = startxpos; i <= iEnd; ++i) {
            const TPointWithValue* row = source[static_cast<std::size_t>(i)].data();
            // The last row has no successor; pointing at the row itself avoids reading past the
            // array when the grid has a single row.
            const TPointWithValue* next = i < I ? source[static_cast<std::size_t>(i) + 1].data() : row;
            for (int j = startypos; j <= jEnd; ++j) {
                const TPointWithValue& p1 = row[j];
                bool hit = false;
                if (sameValueRelative(p1.xpos, x) && sameValueRelative(p1.ypos, y)) {
                    hit = true;
                } else if (is1D) {
                    // J == 0 is a line along x, one point per row, so the neighbour is in the next
                    // row; I == 0 is a line along y with the neighbour in the same row. A grid of
                    // one point has neither and can only match by its position.
                    if (J == 0 && I > 0) {
                        const TPointWithValue& p2 = next[0];
                        hit = p1.xpos <= x && x <= p2.xpos;
                    } else if (I == 0 && J > 0) {
                        const TPointWithValue& p2 = row[j + 1];
                        hit = p1.ypos <= y && y <= p2.ypos;
                    }
                } else {
                    const TPointWithValue& p2 = next[j];
                    const TPointWithValue& p3 = row[j + 1];
                    const TPointWithValue& p4 = next[j + 1];
                    hit = TTopography::isInSquare(x, y, p1.xpos, p1.ypos, p2.xpos, p2.ypos, p3.xpos, p3.ypos,
                                                  p4.xpos, p4.ypos, false);
                }
                if (hit)
                    return {i, j};
            }
        }
    }
    return {};
}

} // namespace

bool isTopographyScratchMode()
{
    // Without an installed query the mode counts as off, and getValueAtXY then answers 0.
    auto& q = programContext().state<TopographyModeState>().query;
    return q ? q() : false;
}

// Replaces the previous query; an empty function switches the mode off again.
void setTopographyScratchModeQuery(std::function<bool()> aQuery)
{
    programContext().state<TopographyModeState>().query = std::move(aQuery);
}

// ---------------------------------------------------------------- building

void TTopography::createTopoGraphy(double x1, double x2, double y1, double y2, int xn, int yn,
                                   int xnForDisplay, int ynForDisplay, const ExtNNArray& values,
                                   bool aIsBrevanEdition)
{
    // Counts of zero or less become 1, so the code below can rely on at least one row and one
    // column.
    xn = std::max(xn, 1);
    yn = std::max(yn, 1);
    xnForDisplay = std::max(xnForDisplay, 1);
    ynForDisplay = std::max(ynForDisplay, 1);
    // The product is formed in 64 bits, since 70000 x 70000 = 4.9e9 no longer fits an int. The
    // test precedes every allocation and every change to a member, so a refused grid leaves the
    // object as it was.
    if (static_cast<std::int64_t>(xn) * yn > kMaxGridPoints ||
        static_cast<std::int64_t>(xnForDisplay) * ynForDisplay > kMaxGridPoints)
        throw TopographyError("topography grid too large");

    // Rows along x, columns along y; a single row or column has the other
    // position 0 (x wins for one point). Heights missing from aValues are 0.
    const std::size_t rows = checkedSize(xn), columns = checkedSize(yn);
    std::vector<double> ys(columns, 0.0);
    if (yn > 1)
        for (int j = 0; j < yn; ++j)
            ys[static_cast<std::size_t>(j)] = gridPosition(y1, y2, yn, j);
    // With xn = 1 and yn = 5 the points lie at x = 0 and run from y1 to y2; with one point in all,
    // it lies at x1 and y = 0.
    const bool xAxis = xn > 1 || yn == 1;
    std::vector<double> xs(rows);
    for (std::size_t i = 0; i < rows; ++i)
        xs[i] = xAxis ? gridPosition(x1, x2, xn, static_cast<int>(i)) : 0.0;
    // The heights given, each row cut to the grid's columns.
    CompactGrid compact;
    // Surplus rows and columns are cut off here, so no stored row is longer than ys; pointArray
    // relies on this when it copies.
    compact.heights.resize(std::min(values.size(), rows));
    bool zeroHeights = true;
    for (std::size_t i = 0; i < compact.heights.size(); ++i) {
        const std::size_t known = std::min(values[i].size(), columns);
        compact.heights[i].assign(values[i].begin(), values[i].begin() + static_cast<std::ptrdiff_t>(known));
        // A negative zero does not count as zero, because the shortcut in findIn returns +0 and
        // would lose the sign. Heights that were not given count as +0.
        for (const double h : compact.heights[i])
            zeroHeights = zeroHeights && h == 0 && !std::signbit(h);
    }

    // Each row lies at one x and shares the y positions of the others.
    fRegular = true;
    // An infinite or NaN position makes the grid irregular, since the separate range tests on x
    // and y would no longer agree with isInSquare.
    for (std::size_t i = 0; i < rows && fRegular; ++i)
        fRegular = std::isfinite(xs[i]);
    for (std::size_t j = 0; j < columns && fRegular; ++j)
        fRegular = std::isfinite(ys[j]);
    // Tied to fRegular because lookups skip the heights only on grids that the fast search
    // handles.
    fZeroHeights = fRegular && zeroHeights;
    compact.xs = std::move(xs);
    compact.ys = std::move(ys);
    // Emptied together with setting fCompact, so that the points of an earlier grid cannot be
    // taken for the present one.
    fTopoArray.clear();
    fCompact = std::move(compact);
    // A regular 2-D grid builds its point array when it is asked for; a
    // line or an irregular grid builds it now.
    if (!(fRegular && xn > 1 && yn > 1))
        (void)pointArray();

    // Only the parameters of the display are recorded here; buildDisplay does the work when
    // getTopoArrayForDisplay is first called.
    DisplayRequest r;
    r.x1 = x1;
    r.x2 = x2;
    r.y1 = y1;
    r.y2 = y2;
    r.xn = xnForDisplay;
    r.yn = ynForDisplay;
    r.brevan = aIsBrevanEdition;
    // A resampled grid asks the mode once: outside the scratch modes every
    // height is 0.
    const bool resampled = (xnForDisplay != xn || ynForDisplay != yn) && xn > 1 && yn > 1;
    // Asked now and kept in the request, so a mode that changes before the display is built has no
    // effect on it.
    r.scratchMode = resampled && isTopographyScratchMode();
    if (r.scratchMode)
        heightAt(x1, y1, false); // restarts the search at the first cell
    // A snapshot of the search position: lookups made before the display is built move the
    // members, but the build still starts from the state at creation.
    r.lastX = fLastX;
    r.lastY = fLastY;
    r.lastXPos = fLastXPos;
    r.lastYPos = fLastYpos;
    fTopoArrayForDisplay.clear();
    fPendingDisplay = r;
}

// Const to callers, yet it changes members: the first call expands fCompact into fTopoArray and
// then drops it, later calls just return the array. References to the compact vectors, such as
// those in a CompactGridView, must not be used across a call.
const T2DPointWithValueArray& TTopography::pointArray() const
{
    if (fCompact) {
        const CompactGrid& c = *fCompact;
        fTopoArray.assign(c.xs.size(), {});
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            const double* given = i < c.heights.size() ? c.heights[i].data() : nullptr;
            // Rows with no stored heights get known = 0, so the second loop fills them entirely
            // with 0.
            const std::size_t known = i < c.heights.size() ? c.heights[i].size() : 0;
            auto& row = fTopoArray[i];
            row.resize(c.ys.size());
            TPointWithValue* p = row.data();
            for (std::size_t j = 0; j < known; ++j)
                p[j] = {c.xs[i], c.ys[j], given[j]};
            for (std::size_t j = known; j < c.ys.size(); ++j)
                p[j] = {c.xs[i], c.ys[j], 0.0};
        }
        fCompact.reset();
    }
    return fTopoArray;
}

const T2DPointWithValueArray& TTopography::getTopoArray() const
{
    return pointArray();
}

int TTopography::getTopoXSize() const
{
    return static_cast<int>(fCompact ? fCompact->xs.size() : fTopoArray.size());
}

// Gives the counts and the first and last positions without expanding a compact grid. An empty
// grid gives the default extent.
TDisplayGridExtent TTopography::getGridExtent() const
{
    TDisplayGridExtent e;
    if (fCompact) {
        const CompactGrid& c = *fCompact;
        if (c.xs.empty() || c.ys.empty())
            return e;
        e.rows = c.xs.size();
        e.columns = c.ys.size();
        e.xFirst = c.xs.front();
        e.yFirst = c.ys.front();
        e.xLast = c.xs.back();
        e.yLast = c.ys.back();
        return e;
    }
    const T2DPointWithValueArray& grid = fTopoArray;
    if (grid.empty() || grid.front().empty() || grid.back().empty())
        return e;
    e.rows = grid.size();
    e.columns = grid.front().size();
    e.xFirst = grid.front().front().xpos;
    e.yFirst = grid.front().front().ypos;
    e.xLast = grid.back().back().xpos;
    e.yLast = grid.back().back().ypos;
    return e;
}

const T2DPointWithValueArray& TTopography::getTopoArrayForDisplay() const
{
    if (fPendingDisplay) {
        // The request is taken out before the build, so it is served once and later calls return
        // the finished array.
        const DisplayRequest r = *fPendingDisplay;
        fPendingDisplay.reset();
        buildDisplay(r);
    }
    return fTopoArrayForDisplay;
}

// Works out what the display will span without building it. The cases must match those of
// buildDisplay, or the extent reported before the build would differ from the array seen after it.
TDisplayGridExtent TTopography::getDisplayGridExtent() const
{
    TDisplayGridExtent e;
    const T2DPointWithValueArray* grid = &fTopoArrayForDisplay;
    if (fPendingDisplay) {
        const DisplayRequest& r = *fPendingDisplay;
        const int xn = getTopoXSize();
        const int yn =
            xn > 0 ? static_cast<int>(fCompact ? fCompact->ys.size() : fTopoArray.front().size()) : 0;
        if (r.xn == xn && r.yn == yn) {
            if (fCompact)
                return getGridExtent(); // the display is a copy of the grid
            grid = &fTopoArray;
        } else {
            // The positions buildDisplay gives the first and the last point.
            const bool line = yn == 1 || xn == 1;
            // A line spreads its own range over both directions. A line along x from 0 to 100
            // shown as 50 x 50 points gives 0 to 100 in x and also in y, whatever y1 and y2 are.
            const double a = line ? (yn == 1 ? r.x1 : r.y1) : r.x1;
            const double b = line ? (yn == 1 ? r.x2 : r.y2) : r.x2;
            const double c = line ? a : r.y1;
            const double d = line ? b : r.y2;
            e.rows = checkedSize(r.xn);
            e.columns = checkedSize(r.yn);
            e.xFirst = gridPosition(a, b, r.xn, 0);
            e.xLast = gridPosition(a, b, r.xn, r.xn - 1);
            e.yFirst = gridPosition(c, d, r.yn, 0);
            e.yLast = gridPosition(c, d, r.yn, r.yn - 1);
            return e;
        }
    }
    if (grid->empty() || grid->front().empty() || grid->back().empty())
        return e;
    e.rows = grid->size();
    e.columns = grid->front().size();
    e.xFirst = grid->front().front().xpos;
    e.yFirst = grid->front().front().ypos;
    e.xLast = grid->back().back().xpos;
    e.yLast = grid->back().back().ypos;
    return e;
}

// Chooses among three ways: equal counts copy the grid, a line goes through the Fourier series,
// and any other grid is resampled by lookups. The checks run in this order, so a line whose
// display has the same counts is copied and not smoothed.
void TTopography::buildDisplay(const DisplayRequest& r) const
{
    const int xn = getTopoXSize();
    const int yn = xn > 0 ? static_cast<int>(fCompact ? fCompact->ys.size() : fTopoArray.front().size()) : 0;
    if (r.xn == xn && r.yn == yn) {
        fTopoArrayForDisplay = pointArray();
        return;
    }
    if (yn == 1 || xn == 1) {
        const bool alongY = yn != 1;
        const T2DPointWithValueArray& points = pointArray();
        ExtNArray series(checkedSize(alongY ? yn : xn));
        for (std::size_t k = 0; k < series.size(); ++k)
            series[k] = alongY ? points[0][k].value : points[k][0].value;
        fillDisplayFromFourier(r.x1, r.x2, r.y1, r.y2, r.xn, r.yn, series, alongY, r.brevan);
        return;
    }
    fTopoArrayForDisplay.assign(checkedSize(r.xn), std::vector<TPointWithValue>(checkedSize(r.yn)));
    // The cells are visited in order, each search starting at the cell the
    // previous one ended in, as heightAt does; the grid's extent is taken
    // once instead of per cell. The search position of the lookups is not
    // moved.
    GridFrame frame;
    // Outside the scratch mode the frame stays unset, because no lookup is made and each height
    // remains 0.
    if (r.scratchMode)
        ownGridFrame(frame);
    double lastX = r.lastX, lastY = r.lastY;
    std::int32_t lastXPos = r.lastXPos, lastYPos = r.lastYPos;
    for (int i = 0; i < r.xn; ++i) {
        auto& row = fTopoArrayForDisplay[static_cast<std::size_t>(i)];
        const double x = gridPosition(r.x1, r.x2, r.xn, i);
        for (int j = 0; j < r.yn; ++j) {
            const double y = gridPosition(r.y1, r.y2, r.yn, j);
            double h = 0;
            if (r.scratchMode) {
                // A coordinate that has not decreased can go on from the cell found last. When i
                // moves on, y falls back to r.y1 and the column search restarts at 0, while the
                // row search continues.
                const int startX = x >= lastX ? lastXPos : 0;
                const int startY = y >= lastY ? lastYPos : 0;
                lastX = x;
                lastY = y;
                if (frame.I < 0)
                    h = 0;
                else if (fCompact)
                    h = findIn(CompactGridView{fCompact->xs, fCompact->ys, fCompact->heights}, fRegular,
                               fRegular && fZeroHeights, frame, x, y, startX, startY, lastXPos, lastYPos);
                else
                    h = findInGrid(fTopoArray, fRegular, fRegular && fZeroHeights, frame, x, y, startX,
                                   startY, lastXPos, lastYPos);
            }
            row[static_cast<std::size_t>(j)] = {x, y, h};
        }
    }
}

void TTopography::fillDisplayFromFourier(double x1, double x2, double y1, double y2, int xnForDisplay,
                                         int ynForDisplay, const ExtNArray& series, bool alongY,
                                         bool aIsBrevanEdition) const
{
    // The series is evaluated along the line only; across it the midpoint is passed as a constant,
    // matching the equal lower and upper boundaries set below.
    TTrigonometricInterpolation trigo;
    trigo.calcFourierValues(series, true, 0);
    // The measured line fills the first half of the period, its return the other.
    const double a = alongY ? y1 : x1;
    const double b = alongY ? y2 : x2;
    // The line from a to b is followed by its mirror image, so the period is twice as long: for 0
    // to 100 it ends at 2 * 100 - 0 = 200. The periodic series then has no jump where it closes.
    const double periodEnd = 2.0 * b - a;
    const double xMid = (x1 + x2) / 2;
    const double yMid = (y1 + y2) / 2;
    if (alongY)
        trigo.setXYBoundaries(xMid, xMid, a, periodEnd);
    else
        trigo.setXYBoundaries(a, periodEnd, yMid, yMid);
    trigo.setUsedFactors(20, aIsBrevanEdition);

    fTopoArrayForDisplay.assign(checkedSize(xnForDisplay),
                                std::vector<TPointWithValue>(checkedSize(ynForDisplay)));
    // A measured line has no extent across it (its points lie at 0 there):
    // the display spans the line's range in both directions. The height
    // varies along the line only, so the series is evaluated once per
    // position along it and repeated across.
    const int along = alongY ? ynForDisplay : xnForDisplay;
    std::vector<double> heights(checkedSize(along));
    for (int n = 0; n < along; ++n) {
        const double t = gridPosition(a, b, along, n);
        heights[static_cast<std::size_t>(n)] =
            alongY ? trigo.getFourierValue(xMid, t) : trigo.getFourierValue(t, yMid);
    }
    for (int i = 0; i < xnForDisplay; ++i)
        for (int j = 0; j < ynForDisplay; ++j) {
            const double x = gridPosition(a, b, xnForDisplay, i);
            const double y = gridPosition(a, b, ynForDisplay, j);
            // The index along the line picks the height: j for a line along y, i for one along x.
            // The other index only repeats it.
            const double h = heights[static_cast<std::size_t>(alongY ? j : i)];
            fTopoArrayForDisplay[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {x, y, h};
        }
}

void TTopography::createTopoLine(double xfrom, double yfrom, double xto, double yto, int steps)
{
    // The sampling below divides by steps - 1, so kMinLinePoints has to be at least 2.
    steps = std::clamp(steps, kMinLinePoints, kMaxLinePoints);
    // Four zeros mean that no track is set; the previous line, boundaries and extremes stay as
    // they are.
    if (xfrom == 0 && xto == 0 && yfrom == 0 && yto == 0)
        return; // no track
    // The track is kept within the grid's x range (not within the range of
    // the previous track, which the boundaries hold after a sampling).
    if (fCompact && !fCompact->xs.empty() && !fCompact->ys.empty()) {
        // Only x is limited here. y is kept as given, and findIn limits it for each lookup, so a
        // point beyond the y range takes the height at the edge.
        xto = std::min(xto, fCompact->xs.back());
        xfrom = std::max(xfrom, fCompact->xs.front());
    } else if (!fTopoArray.empty() && !fTopoArray.front().empty() && !fTopoArray.back().empty()) {
        if (xto > fTopoArray.back().front().xpos)
            xto = fTopoArray.back().front().xpos;
        if (xfrom < fTopoArray.front().front().xpos)
            xfrom = fTopoArray.front().front().xpos;
    }
    const bool sameTrack = xfrom == fBoundaries.xstart && yfrom == fBoundaries.ystart &&
                           xto == fBoundaries.xend && yto == fBoundaries.yend && steps == fBoundaries.count;
    // The comparison knows the track but not the heights below it. After the grid has changed, the
    // same track is sampled again only if resetBoundaries was called in between.
    if (sameTrack)
        return;
    fBoundaries.xstart = xfrom;
    fBoundaries.ystart = yfrom;
    fBoundaries.xend = xto;
    fBoundaries.yend = yto;
    fBoundaries.count = steps;

    // Zeroed in one block write, not point by point.
    fTopoLine.clear();
    fTopoLine.resize(checkedSize(steps));
    // The line's heights replace the grid's extremes below; these are only
    // taken when the mode query fails before.
    bool scratchMode = false;
    try {
        // With useLastPos false, the search starts at the first cell and leaves a search position
        // that belongs to this track's start. The height itself is not needed.
        getValueAtXY(xfrom, yfrom, false);
        scratchMode = isTopographyScratchMode();
    } catch (...) {
        // The extremes then describe the grid instead of the line, and the exception goes on to
        // the caller.
        scanGridHeights();
        throw;
    }
    // getValueAtXY per point, with the mode asked and the grid's extent
    // taken once for the line.
    GridFrame frame;
    if (scratchMode)
        ownGridFrame(frame);
    for (int k = 0; k < steps; ++k) {
        // Both ends are included: from 0 to 100 with 5 steps the points lie at 0, 25, 50, 75 and
        // 100.
        const double x = (xto - xfrom) / (steps - 1) * k + xfrom;
        const double y = (yto - yfrom) / (steps - 1) * k + yfrom;
        double h = 0;
        if (scratchMode) {
            // The same start rule as in heightAt, applied to each axis alone: a track that runs
            // towards smaller y searches its columns from 0 at each point while still advancing
            // through the rows.
            const int startX = x >= fLastX ? fLastXPos : 0;
            const int startY = y >= fLastY ? fLastYpos : 0;
            fLastX = x;
            fLastY = y;
            h = frame.I < 0 ? 0 : lookupInOwnGrid(frame, x, y, startX, startY);
        }
        fTopoLine[static_cast<std::size_t>(k)] = {x, y, h};
    }
    scanLineHeights();
}

// Stores the lowest height and the height range. For a flat surface the range would be 0 and is
// set to 1 instead, so that fTopoDiff can serve as a divisor: heights all at 3 give a minimum of 3
// and a difference of 1.
void TTopography::setMinAndDiff(double aMin, double aMax)
{
    fTopoMin = aMin;
    fTopoDiff = aMax - aMin;
    if (fTopoDiff == 0)
        fTopoDiff = 1;
}

// Takes the extremes from all grid points, which expands a compact grid. NaN heights fail both
// comparisons and are passed over.
void TTopography::scanGridHeights()
{
    double mn = std::numeric_limits<double>::infinity();
    double mx = -std::numeric_limits<double>::infinity();
    for (const auto& row : pointArray())
        for (const auto& p : row) {
            mn = std::min(mn, p.value);
            mx = std::max(mx, p.value);
        }
    // The minimum stays above the maximum only if no height was counted, as in an empty grid; both
    // then become 0.
    if (mn > mx)
        mn = mx = 0;
    setMinAndDiff(mn, mx);
}

// Works as scanGridHeights does but on the sampled track, and overwrites the same two members, so
// they describe whichever was scanned last.
void TTopography::scanLineHeights()
{
    double mn = std::numeric_limits<double>::infinity();
    double mx = -std::numeric_limits<double>::infinity();
    for (const auto& p : fTopoLine) {
        mn = std::min(mn, p.value);
        mx = std::max(mx, p.value);
    }
    if (mn > mx)
        mn = mx = 0;
    setMinAndDiff(mn, mx);
}

// ---------------------------------------------------------------- lookups

double TTopography::getValueAtXY(double x, double y, bool useLastPos)
{
    // Leaves before the search position is touched, so calls outside the scratch mode do not
    // influence later lookups.
    if (!isTopographyScratchMode())
        return 0;
    return heightAt(x, y, useLastPos);
}

// The lookup without the mode check, also used by createTopoGraphy to reset the search. With
// useLastPos, each axis resumes at the last cell if its coordinate has not decreased, which makes
// a sweep in rising order cheap; otherwise it starts at 0.
double TTopography::heightAt(double x, double y, bool useLastPos)
{
    int startX = 0;
    int startY = 0;
    if (useLastPos) {
        startX = x >= fLastX ? fLastXPos : 0;
        startY = y >= fLastY ? fLastYpos : 0;
    }
    // Stored as asked, before findIn limits them to the grid. After a query at x = 500 on a grid
    // ending at 100, a query at x = 50 is smaller and so restarts at row 0.
    fLastX = x;
    fLastY = y;
    GridFrame frame;
    if (!ownGridFrame(frame))
        return 0;
    return lookupInOwnGrid(frame, x, y, startX, startY);
}

// Takes the start cell from the caller and does not ask for the scratch mode. The message flag is
// neither read nor set.
double TTopography::getValueAtXYWithMessage(double x, double y, bool& /*messageshown*/, int startxpos,
                                            int startypos)
{
    GridFrame frame;
    if (!ownGridFrame(frame))
        return 0;
    return lookupInOwnGrid(frame, x, y, startxpos, startypos);
}

// For a cell parallel to the axes all four slopes are 0 and the test becomes x1 <= x <= x2 and y1
// <= y <= y3, with the borders included. For corners (0,0), (10,0), (0,5), (10,5) the point (10,
// 5) is inside and (10, 5.1) is not. The fast branch of firstCellHolding rests on this equality.
bool TTopography::isInSquare(double x, double y, double x1, double y1, double x2, double y2, double x3,
                             double y3, double x4, double y4, bool _is1D)
{
    // A vertical extent of zero or less gives slope 0, which also avoids the division by zero.
    const double s1 = y3 > y1 ? (x1 - x3) / (y3 - y1) : 0;
    const double s2 = y4 > y2 ? (x2 - x4) / (y4 - y2) : 0;
    if (!(x >= s1 * y + x1 && x <= s2 * y + x2))
        return false;
    if (_is1D)
        return true;
    const double s3 = x2 > x1 ? (y1 - y2) / (x2 - x1) : 0;
    const double s4 = x4 > x3 ? (y3 - y4) / (x4 - x3) : 0;
    return y >= s3 * x + y1 && y <= s4 * x + y3;
}

bool TTopography::gridFrame(const T2DPointWithValueArray& source, GridFrame& frame)
{
    frame = GridFrame{};
    if (source.empty())
        return false;
    // Rows may differ in length in an array passed by a caller; taking the shortest keeps each
    // index up to J valid in every row.
    std::size_t rowLength = source.front().size();
    for (const auto& row : source)
        rowLength = std::min(rowLength, row.size());
    if (rowLength == 0)
        return false;
    frame.I = static_cast<int>(source.size()) - 1;
    frame.J = static_cast<int>(rowLength) - 1;
    const TPointWithValue& first = source.front().front();
    const double xLast = source[static_cast<std::size_t>(frame.I)].front().xpos;
    const double yLast = source.front()[static_cast<std::size_t>(frame.J)].ypos;
    // Ordered by value and not by index, so that the limits are right for positions that fall
    // along an axis too.
    frame.xLo = std::min(first.xpos, xLast);
    frame.xHi = std::max(first.xpos, xLast);
    frame.yLo = std::min(first.ypos, yLast);
    frame.yHi = std::max(first.ypos, yLast);
    return true;
}

// The counterpart of gridFrame for the object's own grid, reading a compact grid directly so that
// a lookup does not have to expand it.
bool TTopography::ownGridFrame(GridFrame& frame) const
{
    if (!fCompact)
        return gridFrame(fTopoArray, frame);
    frame = GridFrame{};
    const CompactGrid& c = *fCompact;
    if (c.xs.empty() || c.ys.empty())
        return false;
    frame.I = static_cast<int>(c.xs.size()) - 1;
    frame.J = static_cast<int>(c.ys.size()) - 1;
    frame.xLo = std::min(c.xs.front(), c.xs.back());
    frame.xHi = std::max(c.xs.front(), c.xs.back());
    frame.yLo = std::min(c.ys.front(), c.ys.back());
    frame.yHi = std::max(c.ys.front(), c.ys.back());
    return true;
}

// Picks the view that matches the present storage. The cell found goes into fLastXPos and
// fLastYpos, from which the next search may continue.
double TTopography::lookupInOwnGrid(const GridFrame& frame, double x, double y, int startxpos, int startypos)
{
    if (!fCompact)
        return lookupInGrid(fTopoArray, frame, x, y, startxpos, startypos);
    return findIn(CompactGridView{fCompact->xs, fCompact->ys, fCompact->heights}, fRegular,
                  fRegular && fZeroHeights, frame, x, y, startxpos, startypos, fLastXPos, fLastYpos);
}

double TTopography::getValueAtXYWithMessageFromArray(const T2DPointWithValueArray& source, double x, double y,
                                                     bool& messageshown, int startxpos, int startypos)
{
    // Recognised by address. The own array is empty while the grid is compact, so it must go
    // through the method that looks at both forms of storage.
    if (&source == &fTopoArray)
        return getValueAtXYWithMessage(x, y, messageshown, startxpos, startypos);
    GridFrame frame;
    if (!gridFrame(source, frame))
        return 0;
    return lookupInGrid(source, frame, x, y, startxpos, startypos);
}

double TTopography::lookupInGrid(const T2DPointWithValueArray& source, const GridFrame& frame, double x,
                                 double y, int startxpos, int startypos)
{
    // The shortcuts for regular and all-zero grids are known only for the own array; any other
    // array is searched with the general square test.
    const bool own = fRegular && &source == &fTopoArray;
    return findInGrid(source, own, own && fZeroHeights, frame, x, y, startxpos, startypos, fLastXPos,
                      fLastYpos);
}

double TTopography::findInGrid(const T2DPointWithValueArray& source, bool regular, bool zeroHeights,
                               const GridFrame& frame, double x, double y, int startxpos, int startypos,
                               std::int32_t& hitI, std::int32_t& hitJ)
{
    return findIn(PointArrayGrid{source}, regular, zeroHeights, frame, x, y, startxpos, startypos, hitI,
                  hitJ);
}

// The core of all lookups: limits the point to the grid, finds its cell and interpolates. hitI and
// hitJ are written only when a cell was found, so a miss returns 0 and keeps the previous search
// position.
template <class Grid>
double TTopography::findIn(const Grid& grid, bool regular, bool zeroHeights, const GridFrame& frame, double x,
                           double y, int startxpos, int startypos, std::int32_t& hitI, std::int32_t& hitJ)
{
    const int I = frame.I, J = frame.J;
    // A point outside takes the height at the nearest edge: on a grid from 0 to 100, x = 130 is
    // looked up as x = 100.
    x = clampInto(x, frame.xLo, frame.xHi);
    y = clampInto(y, frame.yLo, frame.yHi);
    const int iEnd = I == 0 ? 0 : I - 1;
    const int jEnd = J == 0 ? 0 : J - 1;
    // A start cell may stem from an earlier, larger grid or from the caller; one out of range
    // falls back to 0 instead of indexing past the end.
    if (startxpos < 0 || startxpos > iEnd)
        startxpos = 0;
    if (startypos < 0 || startypos > jEnd)
        startypos = 0;
    const bool is1D = I == 0 || J == 0;
    const CellHit hit = firstCellHolding(grid, I, J, is1D, regular, x, y, startxpos, startypos);
    if (hit.i < 0)
        return 0;
    const int i = hit.i, j = hit.j;
    // All four corners are 0, so the weighting is skipped, but the cell is still recorded for the
    // next search.
    if (zeroHeights && !is1D) {
        hitI = i;
        hitJ = j;
        return 0;
    }
    const int next = i < I ? i + 1 : i;
    // The compact view returns points by value; binding them to const references keeps those
    // temporaries alive to the end of the block, while the point array is read without a copy.
    const auto& p1 = grid.at(i, j);
    double result = 0;
    if (sameValueRelative(p1.xpos, x) && sameValueRelative(p1.ypos, y)) {
        result = p1.value;
    } else if (is1D) {
        const auto& p2 = J == 0 ? grid.at(next, 0) : grid.at(i, j + 1);
        // On a line only the coordinate along it counts: x for a single column, y for a single
        // row.
        result = J == 0 ? interpolateLinear(p1.xpos, p2.xpos, x, p1.value, p2.value)
                        : interpolateLinear(p1.ypos, p2.ypos, y, p1.value, p2.value);
    } else {
        const auto& p2 = grid.at(next, j);
        const auto& p3 = grid.at(i, j + 1);
        const auto& p4 = grid.at(next, j + 1);
        const double d1 = std::hypot(x - p1.xpos, y - p1.ypos);
        const double d2 = std::hypot(x - p2.xpos, y - p2.ypos);
        const double d3 = std::hypot(x - p3.xpos, y - p3.ypos);
        const double d4 = std::hypot(x - p4.xpos, y - p4.ypos);
        // Each corner is weighted by the inverse of its distance, so a distance of 0 must be
        // handled apart: the point then lies on that corner and takes its height directly.
        if (d2 != 0 && d3 != 0 && d4 != 0) {
            if (d1 == 0) {
                result = p1.value;
            } else {
                const double e = 1 / d1 + 1 / d2 + 1 / d3 + 1 / d4;
                // In the centre of a square all distances are equal and the result is the mean:
                // corner heights 1, 2, 3 and 6 give 12 / 4 = 3.
                result = (p1.value / d1 + p2.value / d2 + p3.value / d3 + p4.value / d4) / e;
            }
        } else if (d4 == 0) {
            result = p4.value;
        } else if (d3 == 0) {
            result = p3.value;
        } else {
            result = p2.value;
        }
    }
    hitI = i;
    hitJ = j;
    return result;
}

// Returns the height of the track with its sign reversed, looked up by x alone. It expects points
// with rising x: between (0, 2) and (10, 4) the answer at x = 5 is -3. Beyond either end the end
// point's height holds, and an empty track gives 0.
double TTopography::getTopolineValueAtXY(double x, double /*y*/) const
{
    if (fTopoLine.empty())
        return 0;
    if (x <= fTopoLine.front().xpos)
        return -fTopoLine.front().value;
    if (x >= fTopoLine.back().xpos)
        return -fTopoLine.back().value;
    for (std::size_t k = 1; k < fTopoLine.size(); ++k)
        if (x <= fTopoLine[k].xpos) {
            const TPointWithValue& a = fTopoLine[k - 1];
            const TPointWithValue& b = fTopoLine[k];
            return -interpolateLinear(a.xpos, b.xpos, x, a.value, b.value);
        }
    // Reached when x is NaN, because every comparison above is then false.
    return -fTopoLine.back().value;
}

// The straight distance between the first and last point, without the rise and fall of the
// heights: from (0, 0) to (3, 4) it is 5.
double TTopography::getTopoTrackLength() const
{
    if (fTopoLine.empty())
        return 0;
    return std::hypot(fTopoLine.back().xpos - fTopoLine.front().xpos,
                      fTopoLine.back().ypos - fTopoLine.front().ypos);
}

// Heights as [row along x][column along y], the layout createTopoGraphy takes. A compact grid is
// expanded on the way.
ExtNNArray TTopography::getValues() const
{
    const T2DPointWithValueArray& points = pointArray();
    ExtNNArray result(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        result[i].reserve(points[i].size());
        for (const auto& p : points[i])
            result[i].push_back(p.value);
    }
    return result;
}

void TTopography::ClearTopo()
{
    (void)getTopoArrayForDisplay(); // the display outlives the grid
    // The track's boundaries and the extremes are kept; only the grid and the sampled line go.
    fTopoLine.clear();
    fTopoArray.clear();
    fCompact.reset();
    // An empty grid must not keep these flags, since they select the shortcuts in findIn.
    fRegular = false;
    fZeroHeights = false;
}

// Sets grid and display to height 0 and keeps their positions. A pending display is built first,
// so that the loop below reaches it as well. The sampled line, its boundaries and the extremes are
// not changed.
void TTopography::change2FlatTopography()
{
    (void)getTopoArrayForDisplay();
    if (fCompact)
        fCompact->heights.clear(); // +0 everywhere
    for (auto* grid : {&fTopoArray, &fTopoArrayForDisplay})
        for (auto& row : *grid)
            for (auto& p : row)
                p.value = 0;
    // Not simply true: an irregular grid has to stay out of the zero shortcut even when it is
    // flat.
    fZeroHeights = fRegular;
}

// Forgets the last track. With a count of 0 no clamped step count can match, so the next
// createTopoLine with a track samples it even if its ends are unchanged.
void TTopography::resetBoundaries()
{
    fBoundaries.xstart = 0;
    fBoundaries.xend = 0;
    fBoundaries.ystart = 0;
    fBoundaries.yend = 0;
    fBoundaries.count = 0;
}

// Copies member by member, so a member added to the class has to be added here too. A pending
// display request goes along with the grid it needs, and the copy can build its display on its
// own.
ITopographyPtr TTopography::copy() const
{
    auto result = std::make_shared<TTopography>();
    result->fLastXPos = fLastXPos;
    result->fLastYpos = fLastYpos;
    result->fLastX = fLastX;
    result->fLastY = fLastY;
    result->fBoundaries = fBoundaries;
    result->fTopoDiff = fTopoDiff;
    result->fTopoMin = fTopoMin;
    result->fCompact = fCompact;
    result->fTopoArray = fTopoArray;
    result->fRegular = fRegular;
    result->fZeroHeights = fZeroHeights;
    result->fTopoArrayForDisplay = fTopoArrayForDisplay;
    result->fPendingDisplay = fPendingDisplay;
    result->fTopoLine = fTopoLine;
    return result;
}

// ---------------------------------------------------------------- persistence

bool TTopography::loadTopoGraphyFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                        bool aIsBrevanEdition)
{
    // Reads the description, collects the heights, and only then builds the grid. Returns false
    // with the object unchanged for a 1 x 1 grid, which is also what a section without point
    // counts gives.
    aIniLoad.setActiveSection(aSection);
    const int X = aIniLoad.readIntegerValue("x_point_count", 1);
    const int Y = aIniLoad.readIntegerValue("y_point_count", 1);
    // Each axis has its own factor. With an x_factor of -3 an x_end of 2 becomes 2 * 1000 = 2000;
    // a missing factor leaves the numbers as they are.
    const double xScale = unitScale(aIniLoad.readIntegerValue("x_factor", -6));
    const double yScale = unitScale(aIniLoad.readIntegerValue("y_factor", -6));
    const double depthScale = unitScale(aIniLoad.readIntegerValue("depth_factor", -6));
    if (X == 1 && Y == 1)
        return false;
    if (X < 1 || Y < 1 || static_cast<std::int64_t>(X) * Y > kMaxGridPoints)
        throw TopographyError("Topography point counts out of range: " + std::to_string(X) + " x " +
                              std::to_string(Y));
    const double xs = aIniLoad.readDoubleValue("x_start", 0) * xScale;
    const double xe = aIniLoad.readDoubleValue("x_end", 0) * xScale;
    const double ys = aIniLoad.readDoubleValue("y_start", 0) * yScale;
    const double ye = aIniLoad.readDoubleValue("y_end", 0) * yScale;

    struct Height {
        std::size_t i, j;
        double value;
    };
    // Collected in a list first, so that the number of heights is known before memory for X times
    // Y values is taken.
    std::vector<Height> heights;
    // Keys as "x_<i>_y_<j>": four parts split at "_", the second and the
    // fourth the decimal indices i and j from 1; each other key is passed
    // over.
    aIniLoad.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        const std::string_view key = trimView(aKey);
        if (key.size() < 3 || toLowerAscii(key[0]) != 'x')
            return;
        // The third letter sorts out keys such as x_end, x_factor, x_point_count and x_start
        // without splitting them.
        const int third = toLowerAscii(key[2]);
        if (third == 'e' || third == 'f' || third == 'p' || third == 's')
            return;
        std::array<std::string_view, 4> parts;
        std::size_t count = 0, from = 0;
        for (;;) {
            const auto us = key.find('_', from);
            if (count == parts.size())
                return; // more than four parts
            parts[count++] =
                key.substr(from, us == std::string_view::npos ? std::string_view::npos : us - from);
            if (us == std::string_view::npos)
                break;
            from = us + 1;
        }
        long long i = 0, j = 0;
        // "x_3_y_7" splits into x, 3, y and 7 and gives i = 3, j = 7, stored at [2][6]. The third
        // part is not compared with "y".
        if (count != 4 || !parseIndex(parts[1], i) || !parseIndex(parts[3], j))
            return;
        if (i < 1 || i > X || j < 1 || j > Y)
            return;
        try {
            heights.push_back({static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - 1),
                               strToFloatAnySeparator(trimView(aValue)) * depthScale});
        } catch (const ConvertError&) {
            // a height that cannot be read is skipped
        }
    });
    // The grid's work grows with its point count: a grid far larger than
    // the heights the section holds is refused, not filled with zeros.
    const std::int64_t points = static_cast<std::int64_t>(X) * Y;
    // Counts the height entries as read, so a key that occurs twice counts twice.
    if (points > kGridPointsPerHeight * static_cast<std::int64_t>(heights.size()) + kGridPointsWithoutHeights)
        throw TopographyError("Topography of " + std::to_string(X) + " x " + std::to_string(Y) +
                              " points holds only " + std::to_string(heights.size()) + " heights");
    ExtNNArray values(checkedSize(X), ExtNArray(checkedSize(Y), 0.0));
    // Entries are applied in the order they were read, so the last one of a repeated key stays.
    // Points without an entry remain 0.
    for (const Height& h : heights)
        values[h.i][h.j] = h.value;
    createTopoGraphy(xs, xe, ys, ye, X, Y, kDisplayGridSize, kDisplayGridSize, values, aIsBrevanEdition);
    // The ends of the grid are stored but the count stays 0, so the first track drawn afterwards
    // is sampled even if it has the same ends.
    resetBoundaries();
    fBoundaries.xstart = xs;
    fBoundaries.xend = xe;
    fBoundaries.ystart = ys;
    fBoundaries.yend = ye;
    return true;
}

// Writes the grid in the form loadTopoGraphyFromIni reads. Only the first and last positions are
// stored, since the loader spaces the points evenly between them.
void TTopography::saveTopoGraphy2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const
{
    aIniSave.setActiveSection(aSection);
    // Done before the check for an empty grid, so that saving an empty grid removes the old one,
    // and a smaller grid leaves no heights of a larger one behind.
    aIniSave.deleteSection();
    const T2DPointWithValueArray& points = pointArray();
    if (points.empty() || points.front().empty())
        return;
    const std::size_t X = points.size();
    const std::size_t Y = points.front().size();
    const TPointWithValue& first = points.front().front();
    const TPointWithValue& last = points.back()[std::min(Y, points.back().size()) - 1];
    // Written key by key into the section just emptied, which is appended
    // at the end as before, instead of reparsing the whole file with it.
    aIniSave.writeStringValue("x_point_count", std::to_string(X));
    aIniSave.writeStringValue("y_point_count", std::to_string(Y));
    // -6 makes unitScale return 1 on loading, so the numbers go out and come back without
    // conversion.
    aIniSave.writeStringValue("x_factor", "-6");
    aIniSave.writeStringValue("y_factor", "-6");
    aIniSave.writeStringValue("depth_factor", "-6");
    aIniSave.writeStringValue("x_start", formatFloatGeneral(first.xpos));
    aIniSave.writeStringValue("y_start", formatFloatGeneral(first.ypos));
    aIniSave.writeStringValue("x_end", formatFloatGeneral(last.xpos));
    aIniSave.writeStringValue("y_end", formatFloatGeneral(last.ypos));
    std::string key;
    for (std::size_t i = 0; i < X; ++i) {
        // The indices in the keys count from 1, as the loader expects.
        const std::string row = "x_" + std::to_string(i + 1) + "_y_";
        for (std::size_t j = 0; j < Y && j < points[i].size(); ++j) {
            key.assign(row);
            key.append(std::to_string(j + 1));
            aIniSave.writeStringValue(key, formatFloatGeneral(points[i][j].value));
        }
    }
}

// Restores the sampled points without looking anything up in the grid. fBoundaries and the
// extremes are not set here.
void TTopography::loadTopoLineFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection)
{
    aIniLoad.setActiveSection(aSection);
    const int steps = aIniLoad.readIntegerValue("steps", 0);
    // Checked before the vector is allocated. The exception leaves the present line in place, as
    // fTopoLine is replaced only at the end.
    if (steps < 0 || steps > kMaxLinePoints)
        throw TopographyError("Topography line step count out of range: " + std::to_string(steps));
    const double xEnd = aIniLoad.readDoubleValue("x_end", 0);
    const double xStart = aIniLoad.readDoubleValue("x_start", 0);
    const double yEnd = aIniLoad.readDoubleValue("y_end", 0);
    const double yStart = aIniLoad.readDoubleValue("y_start", 0);
    std::vector<TPointWithValue> line(checkedSize(steps));
    for (int i = 0; i < steps; ++i) {
        // Positions are recomputed from the two ends: three steps from 0 to 10 give 0, 5 and 10.
        // One step alone lies at the start and avoids dividing by zero.
        const double x = steps > 1 ? (xEnd - xStart) / (steps - 1) * i + xStart : xStart;
        const double y = steps > 1 ? (yEnd - yStart) / (steps - 1) * i + yStart : yStart;
        line[static_cast<std::size_t>(i)] = {x, y, 0.0};
    }
    // One pass over the section's lines instead of a lookup per point: the
    // first line of a key gives its height, as readDoubleValue answers.
    std::vector<bool> seen(line.size(), false);
    aIniLoad.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        const long long i = lineValueIndex(aKey);
        // The index test also drops values beyond steps, which a longer line saved earlier may
        // have left in the section.
        if (i < 0 || i >= steps || seen[static_cast<std::size_t>(i)])
            return;
        // Marked before the text is converted, so an unreadable first entry gives 0 and a later
        // duplicate does not replace it.
        seen[static_cast<std::size_t>(i)] = true;
        line[static_cast<std::size_t>(i)].value = iniTextToDouble(aValue, 0);
    });
    fTopoLine = std::move(line);
}

void TTopography::saveTopoLine2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const
{
    aIniSave.setActiveSection(aSection);
    // Written for an empty line too, so that loading yields an empty line rather than the earlier
    // one. The section is not deleted first; steps tells the loader which values count.
    aIniSave.writeIntegerValue("steps", static_cast<int>(fTopoLine.size()));
    if (fTopoLine.empty())
        return;
    aIniSave.writeDoubleValue("x_start", fTopoLine.front().xpos);
    aIniSave.writeDoubleValue("y_start", fTopoLine.front().ypos);
    aIniSave.writeDoubleValue("x_end", fTopoLine.back().xpos);
    aIniSave.writeDoubleValue("y_end", fTopoLine.back().ypos);
    std::string key;
    for (std::size_t i = 0; i < fTopoLine.size(); ++i)
        aIniSave.writeDoubleValue(valueKey(key, i), fTopoLine[i].value);
}

} // namespace lamivex
