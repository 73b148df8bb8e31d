/*
 * Implements the parts of the line graph that need no plot control. The compare copy and the text
 * export read points through the virtual accessors, so they work for any implementation; saving
 * builds the full text first and then hands it to the file writer. The free functions are pure
 * geometry and number formatting: they turn pixel values into a legend layout or ellipse columns,
 * and a value into a tick label.
 */
#include "views/graphs/LineGraph.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"

#include <charconv>
#include <cmath>

namespace lamivex {

// The points are copied one by one, so later changes to the graph do not reach the result. A line
// without points gives an empty compare line.
std::unique_ptr<TQVCompareLine> TQVLineGraph::getLineForCompareGraph(int lineIndex) const
{
    const int n = getLinePointCount(lineIndex);
    GraphPointArray points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        points[static_cast<std::size_t>(i)].x = getXValue(lineIndex, i);
        points[static_cast<std::size_t>(i)].y = getYValue(lineIndex, i);
    }
    auto line = std::make_unique<TQVCompareLine>();
    line->setValues(points);
    return line;
}

std::string TQVLineGraph::lineFileText(int lineIndex) const
{
    // Fetched once, so a file cannot mix two separators.
    const char sep = getDecimalSeparator();
    std::string text = getBottomAxisCaption() + "\t" + getLeftAxisCaption() + "\r\n";
    const int n = getLinePointCount(lineIndex);
    for (int i = 0; i < n; ++i) {
        text += formatFloatGeneral(getXValue(lineIndex, i), 15, sep);
        text += '\t';
        text += formatFloatGeneral(getYValue(lineIndex, i), 15, sep);
        text += "\r\n";
    }
    return text;
}

void TQVLineGraph::saveLineToFile(int lineIndex, const std::string& filename) const
{
    writeWholeFileAtomically(filename, lineFileText(lineIndex));
}

bool TQVLineGraph::trySaveLineToFile(int lineIndex, const std::string& filename) const noexcept
{
    try {
        saveLineToFile(lineIndex, filename);
        return true;
    } catch (const std::exception& e) {
        // Reporting may throw too, and an exception leaving a noexcept function ends the program;
        // hence the inner try that swallows it.
        try {
            sendErrorNumber(kSaveLineErrorNumber, filename + ": " + e.what(), false);
        } catch (...) {
        }
        return false;
    }
}

// Example: n = 3, textWidth 50, textHeight 12 and a field starting at 0, 0 give dy = 14, m = 14 +
// 7 + 1 = 22, w = 50 + 22 + 7 = 79 and hh = 42. In the upper left corner the table is 6, 6, 85, 48
// and the first marker 7, 7, 29, 19. The table is not clipped to the field.
TLegendTableLayout computeLegendTable(const TGraphRect& f, TQVLineGraphLegendPosition corner, int n,
                                      int textWidth, int textHeight)
{
    TLegendTableLayout l;
    if (n <= 0)
        return l;
    const int h = textHeight;
    const int dy = h + 2;
    const int m = dy + dy / 2 + 1;
    const int w = textWidth + m + 7;
    const int hh = n * dy;
    TGraphRect& t = l.table;
    switch (corner) {
    case TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT:
        t = {f.left + 6, f.top + 6, f.left + 6 + w, f.top + 6 + hh};
        break;
    case TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT:
        t = {f.right - 6 - w, f.top + 6, f.right - 6, f.top + 6 + hh};
        break;
    case TQVLineGraphLegendPosition::LEGEND_LOWER_LEFT:
        t = {f.left + 6, f.bottom - 6 - hh, f.left + 6 + w, f.bottom - 6};
        break;
    case TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT:
        t = {f.right - 6 - w, f.bottom - 6 - hh, f.right - 6, f.bottom - 6};
        break;
    }
    l.firstMarker = {t.left + 1, t.top + 1, t.left + 1 + m, t.top + 1 + h};
    // Row i has its marker i * rowPitch below the first one; the pitch is the text height plus 2.
    l.rowPitch = dy;
    return l;
}

// Builds nested columns from the full width at height 0 to the middle at full height. For x from 0
// to 10 and y from 0 to 6, rx = 5, ry = 3 and yc = 3; n = 1 spans x 1 to 9 with u = 3 / 5 *
// sqrt(25 - 16) = 1.8, and n = 5 is x = 5 with u = 3.
std::vector<TEllipseColumn> errorEllipseColumns(double x1, double x2, double y1, double y2)
{
    std::vector<TEllipseColumn> cols;
    const double yc = std::nearbyint((y1 - y2) / 2 + y2);
    const int rx = static_cast<int>(std::nearbyint(std::fabs(x2 - x1) / 2));
    const double ry = std::fabs(y2 - y1) / 2;
    if (rx <= 0 || ry <= 0)
        return cols;
    const int left = static_cast<int>(std::nearbyint(std::min(x1, x2)));
    const int right = static_cast<int>(std::nearbyint(std::max(x1, x2)));
    cols.reserve(static_cast<std::size_t>(rx) + 1);
    for (int n = 0; n <= rx; ++n) {
        const double d = static_cast<double>(n - rx);
        // The conversion to double before multiplying keeps rx * rx from overflowing int.
        const double u = ry / rx * std::sqrt(std::max(0.0, double(rx) * rx - d * d));
        cols.push_back({left + n, right - n, yc, u});
    }
    return cols;
}

std::string formatAxisNumber(double value, int decimals)
{
    // Infinities and NaN have no fixed-point digits to trim, so they take the general formatter.
    if (!std::isfinite(value))
        return formatFloatGeneral(value, 15);
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // If the digits do not fit the buffer, the result is an empty string instead of a cut number.
    std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    const auto dot = s.find('.');
    // Zeros are stripped only behind a point, so 100 stays 100. 2.500 becomes 2.5, and 3.000 loses
    // its point as well.
    if (dot != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        else
            s[dot] = getDecimalSeparator();
    }
    // A small negative value can round to zero: -0.0004 with 3 decimals gives -0.000, trimmed to
    // -0. This test has to follow the trimming.
    if (s == "-0")
        s = "0";
    return s;
}

} // namespace lamivex
