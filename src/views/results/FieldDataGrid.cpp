/*
 * Turns one plane of a field into a table and into export texts. fillGrid fixes the plane,
 * component and step and stores the headings, but cells are read later through the kept field
 * pointer, so the field must outlive the use of the grid. The first request for a value or the
 * unit runs scanExtremes, which sets the scale factor and unit label shared by the cells and the
 * text builders. exportData picks the builders by file extension and turns an exception into a
 * message.
 */
#include "views/results/FieldDataGrid.h"

#include "app/services/MessageTable.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/NumericHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "views/common/DataContainer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace lamivex {

namespace {

// The last position comes from aEnd and not from aAt: a count of 5 reads indexes 0 to 3 and then
// adds the end. A count of 1 or less still gives one entry.
std::vector<double> positions(int aCount, const std::function<double(int)>& aAt, double aEnd)
{
    std::vector<double> p;
    for (int i = 0; i + 1 < aCount; ++i)
        p.push_back(aAt(i));
    p.push_back(aEnd);
    return p;
}

// The first comma of a number text as a point.
std::string pointed(std::string aText)
{
    if (auto at = aText.find(','); at != std::string::npos)
        aText[at] = '.';
    return aText;
}

} // namespace

// Only a TQVField can supply a mark. For another kind of field the mark stays empty, and fillGrid
// then drops the earlier scan even if nothing else changed.
TFieldDataGrid::TScanKey TFieldDataGrid::scanKey(const IQVField& aField, TFieldPlane aPlane, int aComponent,
                                                 int aFixed, int aStep)
{
    TScanKey key{&aField, aPlane, aComponent, aFixed, aStep, std::nullopt};
    if (const auto* stored = dynamic_cast<const TQVField*>(&aField))
        if (const auto mark = stored->valuesMark())
            key.mark = std::pair{mark->store, mark->factor};
    return key;
}

void TFieldDataGrid::fillGrid(const IQVField& f, TFieldPlane aPlane, int aComponent, int aPlaneIdx,
                              int aAniIdx)
{
    fField = &f;
    fPlane = aPlane;
    fComponent = aComponent;
    fStep = aAniIdx;
    const auto xs = [&f](int i) { return f.getXValue(i); };
    const auto ys = [&f](int i) { return f.getYValue(i); };
    // The stored z positions, so that an uneven z grid is headed right.
    const auto zs = [&f](int i) { return f.getZValue(i); };
    switch (aPlane) {
    case TFieldPlane::xy:
        fFixed = f.getZIndexOfXYPlane(aPlaneIdx);
        fColumns = positions(f.getXCount(), xs, f.getXEnd());
        fRows = positions(f.getYCount(), ys, f.getYEnd());
        fHorizontal = captionWithUnit(f.getXAxisCaption(), f.getXAxisUnit());
        fVertLabel = captionWithUnit(f.getYAxisCaption(), f.getYAxisUnit());
        break;
    case TFieldPlane::xz:
        fFixed = f.getYIndexOfXZPlane(aPlaneIdx);
        fColumns = positions(f.getXCount(), xs, f.getXEnd());
        fRows = positions(f.getZCount(), zs, f.getZEnd());
        fHorizontal = captionWithUnit(f.getXAxisCaption(), f.getXAxisUnit());
        fVertLabel = captionWithUnit(f.getZAxisCaption(), f.getZAxisUnit());
        break;
    case TFieldPlane::yz:
        fFixed = f.getXIndexOfYZPlane(aPlaneIdx);
        fColumns = positions(f.getYCount(), ys, f.getYEnd());
        fRows = positions(f.getZCount(), zs, f.getZEnd());
        fHorizontal = captionWithUnit(f.getYAxisCaption(), f.getYAxisUnit());
        fVertLabel = captionWithUnit(f.getZAxisCaption(), f.getZAxisUnit());
        break;
    }
    // The scan is kept only while the values and the choice are those it read.
    if (fScanned && !(fScanned->mark && *fScanned == scanKey(f, fPlane, fComponent, fFixed, fStep)))
        fScanned.reset();
}

void TFieldDataGrid::scanExtremes() const
{
    // Cheap to call repeatedly: once fScanned is set the kept factor and label stand until
    // fillGrid resets it.
    if (!fField || fScanned)
        return;
    const IQVField& f = *fField;
    const int aComponent = fComponent;
    fFactor = 1.0;
    // The extremes in one pass down the columns, the order the values are
    // stored in. A tie keeps the value met first row by row, so -0 and 0
    // are told apart as a pass along the rows would.
    double lo = std::numeric_limits<double>::max();
    // Both extremes start at the wrong end, so the first ordinary number replaces them. NaN fails
    // both comparisons and is passed over; a plane of nothing but NaN ends with lo > hi.
    double hi = -std::numeric_limits<double>::max();
    const int columns = columnCount(), rows = rowCount();
    std::int64_t loAt = std::numeric_limits<std::int64_t>::max(), hiAt = loAt;
    // The reader passed in must go to the field directly. value() starts by calling scanExtremes,
    // and as fScanned is still unset here that would recurse without end.
    const auto scan = [&](auto read) {
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= rows; ++r) {
                const double v = read(c, r);
                // The row-by-row place, needed only for a new extreme or a tie.
                const auto at = [&] { return std::int64_t{r - 1} * columns + (c - 1); };
                // With 3 columns, cell (1, 2) has place 3 and cell (2, 1) place 1. The column pass
                // meets (1, 2) first, but on a tie (2, 1) takes over because its place is lower.
                if (v < lo || (v == lo && at() < loAt)) {
                    lo = v;
                    loAt = at();
                }
                if (v > hi || (v == hi && at() < hiAt)) {
                    hi = v;
                    hiAt = at();
                }
            }
    };
    // value(c, r) with the plane chosen once, not per cell.
    const int fixed = fFixed, step = fStep, component = fComponent;
    switch (fPlane) {
    case TFieldPlane::xy:
        scan([&](int c, int r) { return f.getValueFromRangeArray(c, r, fixed, step, component); });
        break;
    case TFieldPlane::xz:
        scan([&](int c, int r) { return f.getValueFromRangeArray(c, fixed, r, step, component); });
        break;
    case TFieldPlane::yz:
        scan([&](int c, int r) { return f.getValueFromRangeArray(fixed, c, r, step, component); });
        break;
    }
    const auto& names = f.getComponentNames();
    // Components count from 1 and the names from 0; a component outside the list leaves the label
    // without a name.
    fUnitLabel = aComponent >= 1 && aComponent <= static_cast<int>(names.size()) ? names[aComponent - 1] : "";
    TUnitSignCalculator unit;
    std::string sign = lo <= hi ? unit.calculateUnitSign(lo, hi, aComponent, f) : std::string();
    const auto first = sign.find_first_not_of(' ');
    if (first != std::string::npos)
        fUnitLabel += " (" + sign + ")";
    // Read after calculateUnitSign has been given the extremes, so that the factor belongs to the
    // same scale as the sign in the label.
    fFactor = powerOfTen(unit.getScaleExponent());
    // Set last: if reading the field throws, no scan is recorded and the next request tries again.
    fScanned = scanKey(f, fPlane, fComponent, fFixed, fStep);
}

double TFieldDataGrid::value(int aColumn, int aRow) const
{
    // Must come before the return below, as it sets the fFactor that scales the value.
    scanExtremes();
    if (!fField || aColumn < 1 || aRow < 1 || aColumn > columnCount() || aRow > rowCount())
        return 0.0;
    double v = 0.0;
    switch (fPlane) {
    case TFieldPlane::xy:
        v = fField->getValueFromRangeArray(aColumn, aRow, fFixed, fStep, fComponent);
        break;
    case TFieldPlane::xz:
        v = fField->getValueFromRangeArray(aColumn, fFixed, aRow, fStep, fComponent);
        break;
    case TFieldPlane::yz:
        v = fField->getValueFromRangeArray(fFixed, aColumn, aRow, fStep, fComponent);
        break;
    }
    return v * fFactor;
}

std::string TFieldDataGrid::cellText(int aColumn, int aRow) const
{
    if (aColumn == 0 && aRow == 0)
        return std::string();
    if (aRow == 0)
        return aColumn <= columnCount() ? floatToStrFixed(fColumns[aColumn - 1]) : std::string();
    if (aColumn == 0)
        return aRow <= rowCount() ? floatToStrFixed(fRows[aRow - 1]) : std::string();
    // A data cell outside the table is written as the text of 0, whereas a header outside it is
    // empty.
    return floatToStrFixed(value(aColumn, aRow));
}

std::string TFieldDataGrid::csvText() const
{
    // The first line uses fUnitLabel before a value cell is asked for, so without this call the
    // label could be stale or empty.
    scanExtremes();
    std::string t = fVertLabel + "; " + fHorizontal + ";;" + fUnitLabel + "\n";
    // Row 0 and column 0 are included, which puts the positions around the values. The corner is
    // empty, so the heading row begins with a semicolon.
    for (int r = 0; r <= rowCount(); ++r) {
        for (int c = 0; c <= columnCount(); ++c)
            t += cellText(c, r) + ";";
        t += "\n";
    }
    return t;
}

std::string TFieldDataGrid::xyzText() const
{
    // fillGrid puts at least one position on each axis, so this is the answer of a grid that was
    // not filled yet.
    if (fColumns.empty() || fRows.empty())
        return "List()";
    // Gives first position, last position and count for the columns, then the same for the rows. A
    // decimal comma would read as a separator between list entries, so "1,5" goes in as "1.5".
    return "List(" + pointed(cellText(1, 0)) + "," + pointed(cellText(columnCount(), 0)) + "," +
           std::to_string(columnCount()) + "," + pointed(cellText(0, 1)) + "," +
           pointed(cellText(0, rowCount())) + "," + std::to_string(rowCount()) + ")";
}

std::string TFieldDataGrid::mthText() const
{
    // One inner list per row: two rows of two cells give List(List(a,b),List(c,d)).
    std::string t = "List(";
    for (int r = 1; r <= rowCount(); ++r) {
        t += r > 1 ? ",List(" : "List(";
        for (int c = 1; c <= columnCount(); ++c)
            t += (c > 1 ? "," : "") + pointed(cellText(c, r));
        t += ")";
    }
    return t + ")";
}

std::string TFieldDataGrid::exportData(const std::string& aName) const
{
    std::string ext = std::filesystem::path(aName).extension().string();
    // The unsigned char parameter matters, since std::tolower is undefined for negative char
    // values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    try {
        if (ext == ".csv") {
            writeWholeFileAtomically(aName, csvText());
        } else {
            std::filesystem::path p(aName);
            // replace_extension changes p itself, so the second call swaps ".xyz" for ".mth". The
            // files are written one after the other; if the second fails, the first is already in
            // place.
            writeWholeFileAtomically(p.replace_extension(".xyz").string(), xyzText());
            writeWholeFileAtomically(p.replace_extension(".mth").string(), mthText());
        }
        return std::string();
    } catch (const std::exception& e) {
        return getMessageText(117) + " " + e.what();
    }
}

} // namespace lamivex
