#include "data/fields/Topography.h"
#include "data/fields/TrigonometricInterpolation.h"

#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lamivex;

namespace {

IOrvikIniFilePtr iniFrom(const std::string& text)
{
    auto ini = createMemoryIniFile();
    TextList lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto nl = text.find('\n', from);
        lines.push_back(text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos)
            break;
        from = nl + 1;
    }
    ini->setData(lines);
    return ini;
}

// Heights 1, 2, 3 at x = 0, 1, 2.
std::shared_ptr<TTopography> lineAlongX()
{
    auto t = std::make_shared<TTopography>();
    t->createTopoGraphy(0, 2, 0, 0, 3, 1, 3, 1, {{1}, {2}, {3}}, false);
    return t;
}

// A 3 x 3 grid over x -1..1, y 0..2 with height x + 10 y.
std::shared_ptr<TTopography> plane()
{
    auto t = std::make_shared<TTopography>();
    ExtNNArray h(3, ExtNArray(3));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            h[i][j] = (i - 1) + 10.0 * j;
    t->createTopoGraphy(-1, 1, 0, 2, 3, 3, 5, 5, h, false);
    return t;
}

void scratchMode(bool on)
{
    setTopographyScratchModeQuery([on] { return on; });
}

} // namespace

TEST(Topography, GridSectionIsScaledAndParsed)
{
    auto ini = iniFrom("[topography]\nx_point_count=2\ny_point_count=3\nx_factor=-9\ny_factor=-3\n"
                       "x_start=1000\nx_end=3000\ny_start=0\ny_end=0.002\n"
                       "x_1_y_1=1.5\nx_2_y_3=0,5\nx_9_y_1=7\nx_1_y_2=abc\nX_2_Y_1=4\nx_2_y=8\n");
    TTopography t;
    ASSERT_TRUE(t.loadTopoGraphyFromIni(*ini, "topography", false));
    const auto& grid = t.getTopoArray();
    ASSERT_EQ(grid.size(), 2u);
    ASSERT_EQ(grid[0].size(), 3u);
    EXPECT_DOUBLE_EQ(grid[0][0].xpos, 1);
    EXPECT_DOUBLE_EQ(grid[1][0].xpos, 3);
    EXPECT_DOUBLE_EQ(grid[0][2].ypos, 2);
    const ExtNNArray expected = {{1.5, 0, 0}, {4, 0, 0.5}};
    EXPECT_EQ(t.getValues(), expected); // x_end, the key out of range and the bad value are skipped
    EXPECT_EQ(t.getBoundaries().xend, 3);
    EXPECT_EQ(t.getTopoArrayForDisplay().size(), 100u);
}

namespace {

// The heights the grid reader took before it read the section in one pass:
// each key line split at its underscores, the key and the height trimmed.
ExtNNArray heightsReadTheOldWay(IOrvikIniFile& ini, int X, int Y)
{
    ExtNNArray values(static_cast<std::size_t>(X), ExtNArray(static_cast<std::size_t>(Y), 0.0));
    ini.setActiveSection("topography");
    for (const std::string& line : ini.getSectionValues()) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = trimText(line.substr(0, eq));
        if (key.size() < 3 || std::tolower(key[0]) != 'x')
            continue;
        const int third = std::tolower(key[2]);
        if (third == 'e' || third == 'f' || third == 'p' || third == 's')
            continue;
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (;;) {
            const auto us = key.find('_', from);
            parts.push_back(key.substr(from, us == std::string::npos ? std::string::npos : us - from));
            if (us == std::string::npos)
                break;
            from = us + 1;
        }
        auto index = [](const std::string& t, long long& out) {
            const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            return ec == std::errc() && ptr == t.data() + t.size() && !t.empty();
        };
        long long i = 0, j = 0;
        if (parts.size() != 4 || !index(parts[1], i) || !index(parts[3], j) || i < 1 || i > X || j < 1 ||
            j > Y)
            continue;
        try {
            values[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
                strToFloatAnySeparator(trimText(line.substr(eq + 1)));
        } catch (const ConvertError&) {
        }
    }
    return values;
}

} // namespace

TEST(Topography, GridKeysAreTakenAsTheKeyByKeyReaderTookThem)
{
    // Keys of every shape the reader tells apart: case, leading zeros,
    // signs, empty, missing and extra parts, the skipped third letters,
    // blanks, repeated keys, separators and unreadable heights.
    const std::string keys = "x_1_y_1=1\nX_2_Y_2=2\nx_02_y_1=3\nx_+1_y_2=4\nx_-1_y_2=5\nx__y_2=6\n"
                             "x_1_y=7\nx_1_y_2_3=8\nx_1__2=9\nxa_1_b_3=10\nxe_1_y_3=11\nxS_2_y_3=12\n"
                             "xp_1_y_1=13\nxf_2_y_1=14\n  x_2_y_1  =  15  \nx_2_y_1=16\nx_1_y_3=1,25\n"
                             "x_2_y_3=abc\nx_3_y_1=17\nx_1_y_0=18\nx_1_y_4=19\nx_1 _y_2=20\nx_1_y_2 =21\n"
                             "novalue\n_x_1_y_1=22\nx1_1_y_1=23\nx_1_y_1e0=24\nx_2_y_2=2.5e1\n";
    auto ini = iniFrom("[topography]\nx_point_count=2\ny_point_count=3\nx_end=1\ny_end=1\n" + keys);
    const ExtNNArray expected = heightsReadTheOldWay(*ini, 2, 3);
    TTopography t;
    ASSERT_TRUE(t.loadTopoGraphyFromIni(*ini, "topography", false));
    EXPECT_EQ(t.getValues(), expected);
    const ExtNNArray pinned = {{23, 21, 1.25}, {16, 25, 12}};
    EXPECT_EQ(t.getValues(), pinned);
}

TEST(Topography, GridSectionsThatCannotBeUsed)
{
    TTopography t;
    auto ones = iniFrom("[topography]\nx_1_y_1=4\n");
    EXPECT_FALSE(t.loadTopoGraphyFromIni(*ones, "topography", false));
    EXPECT_TRUE(t.getTopoArray().empty());
    for (const char* counts : {"x_point_count=-3\ny_point_count=2", "x_point_count=0\ny_point_count=5",
                               "x_point_count=100000\ny_point_count=100000"}) {
        auto ini = iniFrom(std::string("[topography]\n") + counts + "\n");
        EXPECT_THROW(t.loadTopoGraphyFromIni(*ini, "topography", false), TopographyError) << counts;
        EXPECT_TRUE(t.getTopoArray().empty());
    }
    // A long line or a large grid that holds only a few heights.
    for (const char* counts :
         {"x_point_count=7000\ny_point_count=1", "x_point_count=1024\ny_point_count=1024",
          "x_point_count=105\ny_point_count=1"}) {
        auto ini = iniFrom(std::string("[topography]\n") + counts + "\nx_end=10\nx_1_y_1=1\nx_2_y_1=2\n");
        EXPECT_THROW(t.loadTopoGraphyFromIni(*ini, "topography", false), TopographyError) << counts;
        EXPECT_TRUE(t.getTopoArray().empty());
    }
    auto fewMissing = iniFrom("[topography]\nx_point_count=104\ny_point_count=1\nx_end=10\nx_1_y_1=1\n"
                              "x_2_y_1=2\n");
    ASSERT_TRUE(t.loadTopoGraphyFromIni(*fewMissing, "topography", false));
    EXPECT_EQ(t.getTopoArray().size(), 104u);
    auto absurdFactor = iniFrom("[topography]\nx_point_count=2\ny_point_count=1\nx_factor=2147483647\n"
                                "x_end=1\nx_2_y_1=1\n");
    EXPECT_TRUE(t.loadTopoGraphyFromIni(*absurdFactor, "topography", false));
}

TEST(Topography, LookupsInterpolateOnlyInScratchMode)
{
    auto line = lineAlongX();
    EXPECT_EQ(line->getValueAtXY(1.5, 0, false), 0.0);
    scratchMode(true);
    EXPECT_DOUBLE_EQ(line->getValueAtXY(1.5, 0, false), 2.5);
    EXPECT_DOUBLE_EQ(line->getValueAtXY(5, 0, false), 3); // clamped
    EXPECT_DOUBLE_EQ(line->getValueAtXY(-5, 0, true), 1);
    EXPECT_DOUBLE_EQ(line->getValueAtXY(1, 0, false), 2); // a grid point

    auto grid = plane();
    EXPECT_DOUBLE_EQ(grid->getValueAtXY(0, 1, false), 10);                           // a grid point
    EXPECT_DOUBLE_EQ(grid->getValueAtXY(-0.5, 0.5, false), (-1 + 0 + 9 + 10) / 4.0); // cell centre: mean
    EXPECT_DOUBLE_EQ(grid->getValueAtXY(1, 2, true), 21);                            // far corner
    EXPECT_DOUBLE_EQ(grid->getValueAtXY(0.25, 0.5, false), grid->getValueAtXY(0.25, 0.5, true));
}

// In a cell wider than high with four different corner heights, every corner
// is weighed by the inverse of its own distance.
TEST(Topography, CellWeighsEachCornerByItsOwnDistance)
{
    scratchMode(true);
    TTopography t;
    t.createTopoGraphy(0, 4, 0, 1, 2, 2, 2, 2, {{1, 100}, {10, 1000}}, false);
    struct Corner {
        double x, y, h;
    };
    const Corner corners[] = {{0, 0, 1}, {4, 0, 10}, {0, 1, 100}, {4, 1, 1000}};
    const double points[][2] = {{0.5, 0.25}, {3, 0.1}, {1, 0.9}, {2.5, 0.5}};
    for (const auto& p : points) {
        double sum = 0, weights = 0;
        for (const Corner& c : corners) {
            const double w = 1 / std::hypot(p[0] - c.x, p[1] - c.y);
            sum += w * c.h;
            weights += w;
        }
        EXPECT_NEAR(t.getValueAtXY(p[0], p[1], false), sum / weights, 1e-9) << p[0] << " " << p[1];
    }
}

TEST(Topography, DisplayGridSpansBothRanges)
{
    scratchMode(true);
    auto grid = plane();
    const auto& d = grid->getTopoArrayForDisplay();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_DOUBLE_EQ(d[4][0].xpos, 1);
    EXPECT_DOUBLE_EQ(d[0][4].ypos, 2); // the y range, not the x range
    EXPECT_DOUBLE_EQ(d[4][4].value, 21);

    // A measured line is drawn through its Fourier series; it has no extent
    // across it (the writer stores 0 there), so the display spans the
    // line's range in both directions.
    const ExtNArray ramp = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ExtNNArray alongX;
    for (double h : ramp)
        alongX.push_back({h});
    for (const bool alongY : {false, true}) {
        TTopography line;
        if (alongY)
            line.createTopoGraphy(0, 0, 3, 12, 1, 10, 3, 19, {ramp}, false);
        else
            line.createTopoGraphy(3, 12, 0, 0, 10, 1, 19, 3, alongX, false);
        const auto& l = line.getTopoArrayForDisplay();
        const int nx = alongY ? 3 : 19, ny = alongY ? 19 : 3;
        ASSERT_EQ(l.size(), static_cast<std::size_t>(nx)) << alongY;
        ASSERT_EQ(l[0].size(), static_cast<std::size_t>(ny)) << alongY;
        EXPECT_DOUBLE_EQ(l[0][0].xpos, 3) << alongY;
        EXPECT_DOUBLE_EQ(l[0][0].ypos, 3) << alongY;
        EXPECT_DOUBLE_EQ(l[nx - 1][ny - 1].xpos, 12) << alongY;
        EXPECT_DOUBLE_EQ(l[nx - 1][ny - 1].ypos, 12) << alongY;
        const auto& first = alongY ? l[1][0] : l[0][1];
        const auto& last = alongY ? l[1][ny - 1] : l[nx - 1][1];
        EXPECT_NEAR(first.value, 0, 1e-9) << alongY;
        EXPECT_NEAR(last.value, 9, 1e-9) << alongY;
        // Every second display point lies on a measured one and meets its height.
        for (int i = 0; i < 10; ++i) {
            const auto& p =
                alongY ? l[1][static_cast<std::size_t>(2 * i)] : l[static_cast<std::size_t>(2 * i)][1];
            EXPECT_NEAR(p.value, ramp[static_cast<std::size_t>(i)], 1e-9) << alongY << " at " << i;
        }
        // The height varies along the line only.
        EXPECT_EQ(alongY ? l[0][7].value : l[7][0].value, alongY ? l[2][7].value : l[7][2].value) << alongY;
    }
}

// The display grid of a measured line holds the series value at every
// point, as evaluating the series point by point gives it.
TEST(Topography, LineDisplayGridMeetsTheSeriesAtEveryPoint)
{
    scratchMode(true);
    ExtNArray heights;
    for (int i = 0; i < 37; ++i)
        heights.push_back(std::sin(0.7 * i) + 0.01 * i * i - (i % 5 == 0 ? 0.4 : 0.0));
    ExtNNArray alongX;
    for (double h : heights)
        alongX.push_back({h});
    for (const bool alongY : {false, true}) {
        TTopography line;
        const int nx = alongY ? 7 : 100, ny = alongY ? 100 : 7;
        if (alongY)
            line.createTopoGraphy(0, 0, -2, 5, 1, 37, nx, ny, {heights}, false);
        else
            line.createTopoGraphy(-2, 5, 0, 0, 37, 1, nx, ny, alongX, false);
        TTrigonometricInterpolation series;
        series.calcFourierValues(heights, true, 0);
        if (alongY)
            series.setXYBoundaries(0, 0, -2, 12);
        else
            series.setXYBoundaries(-2, 12, 0, 0);
        series.setUsedFactors(20, false);
        const auto& d = line.getTopoArrayForDisplay();
        ASSERT_EQ(d.size(), static_cast<std::size_t>(nx));
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const auto& p = d[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                const double direct =
                    alongY ? series.getFourierValue(0, p.ypos) : series.getFourierValue(p.xpos, 0);
                ASSERT_EQ(p.value, direct) << alongY << " at " << i << ", " << j;
            }
    }
}

bool sameGrid(const T2DPointWithValueArray& a, const T2DPointWithValueArray& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& ra, const auto& rb) {
        return std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(), [](const auto& p, const auto& q) {
            return p.xpos == q.xpos && p.ypos == q.ypos && p.value == q.value;
        });
    });
}

// The display grid is built when first asked for, and is then what it
// would have been at once: after lookups, a sampled line and a change of
// mode in between, in a copy, and with its corners known beforehand.
TEST(Topography, DisplayGridIsTheSameWhenAskedForLate)
{
    struct Map {
        double x1, x2, y1, y2;
        int xn, yn, dxn, dyn;
    };
    const Map maps[] = {
        {-1, 1, 0, 2, 3, 3, 5, 5},   {0, 7.3, -2, 4.1, 13, 9, 100, 100}, {5, -3, 0, 1, 7, 4, 11, 6},
        {3, 12, 0, 0, 10, 1, 19, 3}, {0, 0, -2, 5, 1, 37, 4, 9},         {0, 2, 0, 1, 3, 2, 3, 2},
    };
    for (const Map& m : maps) {
        ExtNNArray h(static_cast<std::size_t>(m.xn), ExtNArray(static_cast<std::size_t>(m.yn)));
        for (int i = 0; i < m.xn; ++i)
            for (int j = 0; j < m.yn; ++j)
                h[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = std::sin(1.3 * i) + 0.2 * j;
        scratchMode(true);
        TTopography atOnce;
        atOnce.createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.dxn, m.dyn, h, false);
        const T2DPointWithValueArray expected = atOnce.getTopoArrayForDisplay();

        TTopography late;
        late.createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.dxn, m.dyn, h, false);
        const TDisplayGridExtent e = late.getDisplayGridExtent();
        for (double x : {m.x2, m.x1, (m.x1 + m.x2) / 2})
            (void)late.getValueAtXY(x, m.y2, true);
        late.createTopoLine(m.x1, m.y1, m.x2, m.y2, 600);
        const ITopographyPtr copied = late.copy();
        scratchMode(false);
        EXPECT_TRUE(sameGrid(late.getTopoArrayForDisplay(), expected)) << m.xn << "x" << m.yn;
        EXPECT_TRUE(sameGrid(dynamic_cast<TTopography&>(*copied).getTopoArrayForDisplay(), expected));
        ASSERT_EQ(e.rows, expected.size());
        ASSERT_EQ(e.columns, expected.front().size());
        EXPECT_EQ(e.xFirst, expected.front().front().xpos);
        EXPECT_EQ(e.yFirst, expected.front().front().ypos);
        EXPECT_EQ(e.xLast, expected.back().back().xpos);
        EXPECT_EQ(e.yLast, expected.back().back().ypos);
    }
}

// The display grid of a measured map holds, bit for bit, what looking up
// its cells one after another gives (each search starting where the last
// one ended): finer and coarser displays, falling and rising axes, display
// points on and between the measured ones, and the grid's edges.
TEST(Topography, DisplayGridMeetsTheLookupChainAtEveryCell)
{
    scratchMode(true);
    struct Map {
        double x1, x2, y1, y2;
        int xn, yn, dxn, dyn;
    };
    const Map maps[] = {
        {-1, 1, 0, 2, 3, 3, 5, 5},  {0, 7.3, -2, 4.1, 13, 9, 100, 100}, {5, -3, 0, 1, 7, 4, 11, 6},
        {0, 1, 3, -3, 2, 6, 9, 23}, {-2, 2, -1, 1, 40, 25, 17, 9},      {0, 1e-3, 0, 3e-4, 5, 3, 31, 12},
        {1, 1, 0, 2, 4, 4, 6, 6},
    };
    for (const Map& m : maps) {
        ExtNNArray h(static_cast<std::size_t>(m.xn), ExtNArray(static_cast<std::size_t>(m.yn)));
        for (int i = 0; i < m.xn; ++i)
            for (int j = 0; j < m.yn; ++j)
                h[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    std::sin(1.3 * i) * std::cos(0.7 * j) + 0.1 * i - 0.05 * j * j;
        TTopography t;
        t.createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.dxn, m.dyn, h, false);
        const auto& d = t.getTopoArrayForDisplay();
        ASSERT_EQ(d.size(), static_cast<std::size_t>(m.dxn));
        TTopography chain;
        chain.createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.xn, m.yn, h, false);
        (void)chain.getValueAtXY(m.x1, m.y1, false);
        for (int i = 0; i < m.dxn; ++i)
            for (int j = 0; j < m.dyn; ++j) {
                const auto& p = d[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                const double x = m.dxn > 1 ? i * (m.x2 - m.x1) / (m.dxn - 1) + m.x1 : m.x1;
                const double y = m.dyn > 1 ? j * (m.y2 - m.y1) / (m.dyn - 1) + m.y1 : m.y1;
                ASSERT_EQ(p.xpos, x) << m.xn << "x" << m.yn << " at " << i << ", " << j;
                ASSERT_EQ(p.ypos, y) << m.xn << "x" << m.yn << " at " << i << ", " << j;
                ASSERT_EQ(p.value, chain.getValueAtXY(x, y, true))
                    << m.xn << "x" << m.yn << " at " << i << ", " << j;
            }
    }
    scratchMode(false);
    TTopography flat;
    flat.createTopoGraphy(0, 1, 0, 1, 3, 3, 4, 4, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, false);
    EXPECT_EQ(flat.getTopoArrayForDisplay()[3][3].value, 0); // no heights outside the scratch modes
}

TEST(Topography, LineSamplingAlongTheTrack)
{
    scratchMode(true);
    auto line = lineAlongX();
    line->createTopoLine(0, 0, 2, 0, 10);
    ASSERT_EQ(line->getTopoLine().size(), 500u);
    EXPECT_DOUBLE_EQ(line->getTopoLine().front().value, 1);
    EXPECT_DOUBLE_EQ(line->getTopoLine().back().value, 3);
    EXPECT_DOUBLE_EQ(line->getTopoMin(), 1);
    EXPECT_DOUBLE_EQ(line->getTopoDiff(), 2);
    EXPECT_DOUBLE_EQ(line->getTopoTrackLength(), 2);
    EXPECT_DOUBLE_EQ(line->getTopolineValueAtXY(-1, 0), -1);
    EXPECT_DOUBLE_EQ(line->getTopolineValueAtXY(9, 0), -3);
    EXPECT_NEAR(line->getTopolineValueAtXY(0.5, 0), -1.5, 1e-9);
    line->createTopoLine(-5, 0, 9, 0, 500); // kept within the grid's x range
    EXPECT_DOUBLE_EQ(line->getTopoLine().front().xpos, 0);
    EXPECT_DOUBLE_EQ(line->getTopoLine().back().xpos, 2);

    // The same track again is not sampled again; a new one is.
    scratchMode(false);
    line->createTopoLine(0, 0, 2, 0, 10);
    EXPECT_DOUBLE_EQ(line->getTopoLine().back().value, 3);
    line->createTopoLine(0, 0, 1, 0, 10);
    EXPECT_DOUBLE_EQ(line->getTopoLine().back().value, 0);

    // A track of zeros keeps the line; a track along y through x = 0 is sampled.
    scratchMode(true);
    auto grid = plane();
    grid->createTopoLine(0.5, 0, 0.5, 2, 500);
    grid->createTopoLine(0, 0, 0, 0, 500);
    EXPECT_DOUBLE_EQ(grid->getTopoLine().back().xpos, 0.5);
    grid->createTopoLine(0, 0, 0, 2, 500);
    EXPECT_DOUBLE_EQ(grid->getTopoLine().back().xpos, 0);
    EXPECT_DOUBLE_EQ(grid->getTopoLine().back().value, 20);
    EXPECT_DOUBLE_EQ(grid->getTopoLine().front().value, 0);
}

TEST(Topography, GridWriterAppendsItsSection)
{
    TTopography t;
    t.createTopoGraphy(0, 1.5, 0, 2, 2, 2, 2, 2, {{1, 2}, {3, 4.25}}, false);
    auto ini = iniFrom("[topography]\nold=1\n[other]\nk=v\n");
    t.saveTopoGraphy2Ini(*ini, "topography");
    const TextList data = ini->getData();
    const auto at = std::find(data.begin(), data.end(), "[topography]");
    ASSERT_GE(data.end() - at, 14);
    EXPECT_LT(std::find(data.begin(), data.end(), "[other]"), at); // the section moved to the end
    EXPECT_EQ(std::find(data.begin(), data.end(), "old=1"), data.end());
    const TextList expected = {"[topography]",
                               "x_point_count=2",
                               "y_point_count=2",
                               "x_factor=-6",
                               "y_factor=-6",
                               "depth_factor=-6",
                               "x_start=0",
                               "y_start=0",
                               "x_end=" + formatFloatGeneral(1.5),
                               "y_end=2",
                               "x_1_y_1=1",
                               "x_1_y_2=2",
                               "x_2_y_1=3",
                               "x_2_y_2=" + formatFloatGeneral(4.25)};
    EXPECT_EQ(TextList(at, at + 14), expected);

    TTopography back;
    ASSERT_TRUE(back.loadTopoGraphyFromIni(*ini, "topography", false));
    EXPECT_EQ(back.getValues(), t.getValues());

    TTopography empty;
    empty.saveTopoGraphy2Ini(*ini, "topography");
    ini->setActiveSection("topography");
    EXPECT_FALSE(ini->sectionExists());
}

TEST(Topography, LineSectionRoundTripAndCopies)
{
    scratchMode(true);
    auto line = lineAlongX();
    line->createTopoLine(0, 0, 2, 0, 500);
    auto ini = createMemoryIniFile();
    line->saveTopoLine2Ini(*ini, "topoline");

    TTopography back;
    back.loadTopoLineFromIni(*ini, "topoline");
    ASSERT_EQ(back.getTopoLine().size(), 500u);
    EXPECT_DOUBLE_EQ(back.getTopoLine()[250].xpos, line->getTopoLine()[250].xpos);
    EXPECT_DOUBLE_EQ(back.getTopoLine()[250].value, line->getTopoLine()[250].value);

    // A copy keeps its line even without a grid.
    const auto copied = std::static_pointer_cast<TTopography>(back.copy());
    EXPECT_EQ(copied->getTopoLine().size(), 500u);
    const auto emptyCopy = std::static_pointer_cast<TTopography>(TTopography().copy());
    EXPECT_TRUE(emptyCopy->getTopoArray().empty());
    EXPECT_TRUE(emptyCopy->getTopoLine().empty());

    // The written section, byte for byte: keys in this order, doubles with
    // the fewest of 15 to 17 digits that read back, a present key rewritten
    // in place.
    auto three = iniFrom("[topoline]\nsteps=3\nx_start=0.5\ny_start=-2\nx_end=4\ny_end=1\n"
                         "value_0=1e-20\nvalue_1=-2.5e300\nvalue_2=0.33333333333333331\n");
    back.loadTopoLineFromIni(*three, "topoline");
    auto written = iniFrom("[first]\nk=v\n[topoline]\nvalue_1=7");
    back.saveTopoLine2Ini(*written, "topoline");
    const TextList expectedLine = {"[first]",
                                   "k=v",
                                   "",
                                   "[topoline]",
                                   "value_1=" + formatFloatGeneral(-2.5e300, 15),
                                   "steps=3",
                                   "x_start=" + formatFloatGeneral(0.5, 15),
                                   "y_start=-2",
                                   "x_end=4",
                                   "y_end=1",
                                   "value_0=" + formatFloatGeneral(1e-20, 15),
                                   "value_2=" + formatFloatGeneral(1.0 / 3, 16),
                                   ""};
    EXPECT_EQ(written->getData(), expectedLine);

    auto one = iniFrom("[topoline]\nsteps=1\nx_start=4\ny_start=5\nx_end=9\nvalue_0=2\n");
    back.loadTopoLineFromIni(*one, "topoline");
    ASSERT_EQ(back.getTopoLine().size(), 1u);
    EXPECT_EQ(back.getTopoLine()[0].xpos, 4);
    EXPECT_EQ(back.getTopoLine()[0].ypos, 5);
    auto negative = iniFrom("[topoline]\nsteps=-2\n");
    EXPECT_THROW(back.loadTopoLineFromIni(*negative, "topoline"), TopographyError);
    EXPECT_EQ(back.getTopoLine().size(), 1u);
}

// The line's heights read in one pass over the section answer what a lookup
// per point answers: keys in any ASCII case, the first of repeated keys,
// blanks trimmed, and no other spelling of an index (sign, leading zero,
// blanks inside) or an index beyond the line.
TEST(Topography, LineHeightsAreTheLookupsOfTheirKeys)
{
    const std::string head = "[topoline]\nsteps=6\nx_start=1\nx_end=6\ny_start=-1\ny_end=4\n";
    const struct {
        const char* lines;
        std::vector<double> heights;
    } cases[] = {
        {"value_0=1\nVALUE_1=2\nVaLuE_2=3\nvalue_5=6\n", {1, 2, 3, 0, 0, 6}},
        {"value_1=7\nvalue_1=8\nVALUE_1=9\nvalue_2=\nvalue_2=5\n", {0, 7, 0, 0, 0, 0}},
        {"  value_3 =  4.5  \n\tvalue_4\t=2\nvalue_0 = -1e3\n", {-1000, 0, 0, 4.5, 2, 0}},
        {"value_01=1\nvalue_+2=2\nvalue_-3=3\nvalue_ "
         "4=4\nvalue_6=5\nvalue_=9\nvalue_99999999999999999999=9\n",
         {0, 0, 0, 0, 0, 0}},
        {"value_0=NAN\nvalue_1=inf\nvalue_2=abc\nvalue_3=0,25\nvalue_4=1e999\nvalue_5\nvalue_5=3\n", {}},
        {"value\u00e9_1=1\nvalu_1=1\nvalue__1=1\nvalue_1x=1\n", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto ini = iniFrom(head + c.lines);
        TTopography t;
        t.loadTopoLineFromIni(*ini, "topoline");
        const auto& line = t.getTopoLine();
        ASSERT_EQ(line.size(), 6u) << c.lines;
        ini->setActiveSection("topoline");
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double looked = ini->readDoubleValue("value_" + std::to_string(i), 0);
            EXPECT_EQ(line[i].value, looked) << c.lines << " at " << i;
            if (!c.heights.empty()) {
                EXPECT_EQ(line[i].value, c.heights[i]) << c.lines << " at " << i;
            }
            EXPECT_EQ(line[i].xpos, 1.0 + static_cast<double>(i)) << i;
            EXPECT_EQ(line[i].ypos, -1.0 + static_cast<double>(i)) << i;
        }
    }
}

// Every grid point has its positions from the ranges and its height from
// the given rows (0 where a row or a value is missing, extra values left
// out), for grids, single rows and columns, and a single point.
TEST(Topography, GridPointsComeFromTheRangesAndTheGivenHeights)
{
    struct Case {
        int xn, yn;
        ExtNNArray heights;
    };
    const Case cases[] = {{3, 4, {{1, 2, 3, 4}, {5, 6}, {}}},
                          {4, 3, {{1, 2, 3, 9, 9}, {4, 5, 6}}},
                          {1, 5, {{1, 2, 3, 4, 5, 6}}},
                          {5, 1, {{1, 7}, {2}, {}, {4}}},
                          {1, 1, {{8, 9}}},
                          {2, 2, {}}};
    const double x1 = -1.25, x2 = 3.5, y1 = 0.1, y2 = 0.7;
    auto position = [](double a, double b, int n, int i) { return n > 1 ? i * (b - a) / (n - 1) + a : a; };
    // A grid built again over an earlier one keeps none of its points.
    TTopography reused;
    for (const Case& c : cases) {
        TTopography fresh;
        const bool again = &c != cases;
        TTopography& t = again ? reused : fresh;
        t.createTopoGraphy(x1, x2, y1, y2, c.xn, c.yn, c.xn, c.yn, c.heights, false);
        if (!again)
            reused.createTopoGraphy(x1, x2, y1, y2, c.xn, c.yn, c.xn, c.yn, c.heights, false);
        const auto& grid = t.getTopoArray();
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(c.xn));
        for (int i = 0; i < c.xn; ++i) {
            ASSERT_EQ(grid[i].size(), static_cast<std::size_t>(c.yn));
            for (int j = 0; j < c.yn; ++j) {
                const std::size_t si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
                const double h = si < c.heights.size() && sj < c.heights[si].size() ? c.heights[si][sj] : 0.0;
                const double x = c.yn == 1 || c.xn > 1 ? position(x1, x2, c.xn, i) : 0.0;
                const double y = c.yn == 1 ? 0.0 : position(y1, y2, c.yn, j);
                EXPECT_EQ(grid[si][sj].xpos, x) << c.xn << "x" << c.yn << " at " << i << "," << j;
                EXPECT_EQ(grid[si][sj].ypos, y) << c.xn << "x" << c.yn << " at " << i << "," << j;
                EXPECT_EQ(grid[si][sj].value, h) << c.xn << "x" << c.yn << " at " << i << "," << j;
            }
        }
    }
}

// Lookups over grids of every shape, each chained from the cell the one
// before ended in or started afresh: the heights and the cells the chain
// goes on from are pinned bit for bit.
TEST(Topography, LookupChainsKeepTheirHeightsAndCells)
{
    scratchMode(true);
    struct Map {
        double x1, x2, y1, y2;
        int xn, yn;
    };
    const Map maps[] = {
        {0, 2, 0, 0, 3, 1},           {0, 0, -1, 3, 1, 4},        {-1, 1, 0, 2, 3, 3},
        {0, 7.3, -2, 4.1, 13, 9},     {1, 1, 0, 2, 4, 4},         {0, 1e-3, 0, 3e-4, 5, 3},
        {0, 1, 0, 1, 1, 1},           {-2, 2, -1, 1, 40, 25},     {0, 50, 0, 50, 100, 3},
        {0, 1e-300, 0, 1e-300, 4, 4}, {5, 5.0000001, 0, 1, 6, 2},
    };
    std::uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        digest = (digest ^ bits) * 1099511628211ull;
    };
    for (const Map& m : maps) {
        ExtNNArray h(static_cast<std::size_t>(m.xn), ExtNArray(static_cast<std::size_t>(m.yn)));
        for (int i = 0; i < m.xn; ++i)
            for (int j = 0; j < m.yn; ++j)
                h[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    (i + j) % 5 == 0 ? 0.0 : std::sin(1.3 * i) * std::cos(0.7 * j) + 0.1 * i - 0.05 * j * j;
        TTopography t;
        t.createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.xn, m.yn, h, false);
        const double w = m.x2 - m.x1, d = m.y2 - m.y1;
        // Forward and back across the grid, on its points, past its ends.
        for (int k = -3; k <= 40; ++k) {
            const double s = (k % 7 == 3 ? 40 - k : k) / 37.0;
            const double x = m.x1 + s * w, y = m.y1 + (k % 3 == 0 ? s : 1 - s) * d;
            mix(t.getValueAtXY(x, y, k % 4 != 0));
            mix(t.getValueAtXY(m.x1 + std::round(s * (m.xn - 1)) / std::max(m.xn - 1, 1) * w, m.y1, true));
        }
        t.createTopoLine(m.x1, m.y1 + d / 3, m.x2, m.y2, 500);
        for (const TPointWithValue& p : t.getTopoLine())
            mix(p.value);
    }
    scratchMode(false);
    EXPECT_EQ(digest, 13807201666076238260ull);
}

// After a line is sampled the extremes are the line's heights (all 0
// outside the scratch modes), whatever the grid holds; a mode query that
// fails while the line is sampled leaves the grid's extremes.
TEST(Topography, LineExtremesReplaceTheGridsUnlessTheModeQueryFails)
{
    enum class Mode { Scratch, Other, Failing };
    for (const Mode mode : {Mode::Scratch, Mode::Other, Mode::Failing}) {
        // -4 and 5 lie off the track.
        TTopography t;
        t.createTopoGraphy(0, 1, 0, 1, 3, 3, 3, 3, {{0, 1, -4}, {0.5, 1.5, 2.5}, {1, 2, 5}}, false);
        if (mode == Mode::Failing) {
            setTopographyScratchModeQuery([]() -> bool { throw std::runtime_error("query"); });
            EXPECT_THROW(t.createTopoLine(0, 0.125, 1, 0.125, 500), std::runtime_error);
            EXPECT_EQ(t.getTopoMin(), -4);
            EXPECT_EQ(t.getTopoDiff(), 9);
            continue;
        }
        scratchMode(mode == Mode::Scratch);
        t.createTopoLine(0, 0.125, 1, 0.125, 500);
        double lo = t.getTopoLine().front().value, hi = lo;
        for (const TPointWithValue& p : t.getTopoLine()) {
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
        EXPECT_EQ(hi > 1, mode == Mode::Scratch);
        EXPECT_EQ(t.getTopoMin(), lo);
        EXPECT_EQ(t.getTopoDiff(), hi > lo ? hi - lo : 1);
    }
    scratchMode(false);
}

namespace {

std::uint64_t bits(double v)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

bool sameGridBits(const T2DPointWithValueArray& a, const T2DPointWithValueArray& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& ra, const auto& rb) {
        return std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(), [](const auto& p, const auto& q) {
            return bits(p.xpos) == bits(q.xpos) && bits(p.ypos) == bits(q.ypos) &&
                   bits(p.value) == bits(q.value);
        });
    });
}

} // namespace

// A lookup in the grid a topography built answers as the same lookup in a
// copy of that grid, and as in a twin that never built its point array,
// from every start cell: at, near (within the relative tolerance of a
// point) and between the grid's points, past its ends, and at a position
// that is no number. The twin's point array, built at the end, is the
// first one's bit for bit.
TEST(Topography, LookupsInTheOwnGridAnswerAsInACopyOfIt)
{
    struct Map {
        double x1, x2, y1, y2;
        int xn, yn;
    };
    const Map maps[] = {
        {-1, 1, 0, 2, 3, 3},         {0, 10, -5, 5, 6, 5},        {2, -2, 1, -1, 4, 3},
        {1, 1, 0, 2, 3, 4},          {5, 5.0000001, 0, 1, 4, 2},  {0, 1e-300, 0, 1e-300, 3, 3},
        {-1e308, 1e308, 0, 1, 3, 3}, {0, 1, 0, 1e308 * 10, 3, 3}, {0, 2, 0, 0, 3, 1}};
    // Sloped heights, a flat grid (whose lookups skip the weighing), one
    // with a signed zero and one flattened after it was built.
    for (int heights = 0; heights < 4; ++heights)
        for (const Map& m : maps) {
            ExtNNArray h(static_cast<std::size_t>(m.xn), ExtNArray(static_cast<std::size_t>(m.yn)));
            for (int i = 0; i < m.xn; ++i)
                for (int j = 0; j < m.yn; ++j)
                    h[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                        heights == 1 ? 0.0 : 1.5 * i - 0.25 * j * j + 0.125 * i * j;
            if (heights == 2) {
                for (auto& row : h)
                    std::fill(row.begin(), row.end(), 0.0);
                h.back().back() = -0.0;
            }
            // t builds its point array before the lookups; kept answers from
            // the positions and heights it was given (a regular grid keeps
            // no point array until one is asked for).
            TTopography t, kept;
            for (TTopography* g : {&t, &kept}) {
                g->createTopoGraphy(m.x1, m.x2, m.y1, m.y2, m.xn, m.yn, m.xn, m.yn, h, false);
                if (heights == 3)
                    g->change2FlatTopography();
            }
            const TDisplayGridExtent keptExtent = kept.getGridExtent();
            const T2DPointWithValueArray copy = t.getTopoArray();
            std::vector<double> xs, ys;
            for (const double f : {-0.5, 0.0, 0.25, 0.5, 0.75, 1.0, 1.5}) {
                xs.push_back(m.x1 + f * (m.x2 - m.x1));
                ys.push_back(m.y1 + f * (m.y2 - m.y1));
            }
            for (const auto& row : copy) {
                const double x = row.front().xpos;
                xs.insert(xs.end(), {x * (1 + 2e-6), x * (1 - 2e-6), x * (1 + 3e-5)});
            }
            for (const TPointWithValue& p : copy.front())
                ys.insert(ys.end(), {p.ypos * (1 + 2e-6), p.ypos * (1 - 2e-6), p.ypos * (1 + 3e-5)});
            xs.push_back(std::nan(""));
            ys.push_back(std::nan(""));
            for (const double x : xs)
                for (const double y : ys)
                    for (int si = 0; si < m.xn; ++si)
                        for (int sj = 0; sj < m.yn; ++sj) {
                            bool shown = false;
                            const double own = t.getValueAtXYWithMessage(x, y, shown, si, sj);
                            const double other =
                                t.getValueAtXYWithMessageFromArray(copy, x, y, shown, si, sj);
                            const double fromKept = kept.getValueAtXYWithMessage(x, y, shown, si, sj);
                            EXPECT_EQ(bits(own), bits(other)) << m.xn << "x" << m.yn << " at " << x << ","
                                                              << y << " from " << si << "," << sj;
                            EXPECT_EQ(bits(own), bits(fromKept)) << m.xn << "x" << m.yn << " at " << x << ","
                                                                 << y << " from " << si << "," << sj;
                        }
            // A walk that starts each search where the last one ended.
            scratchMode(true);
            for (const double x : xs)
                for (const double y : ys)
                    EXPECT_EQ(bits(t.getValueAtXY(x, y, true)), bits(kept.getValueAtXY(x, y, true)))
                        << m.xn << "x" << m.yn << " walking at " << x << "," << y;
            scratchMode(false);
            const TDisplayGridExtent e = t.getGridExtent();
            EXPECT_TRUE(e.rows == keptExtent.rows && e.columns == keptExtent.columns &&
                        bits(e.xFirst) == bits(keptExtent.xFirst) &&
                        bits(e.xLast) == bits(keptExtent.xLast) &&
                        bits(e.yFirst) == bits(keptExtent.yFirst) && bits(e.yLast) == bits(keptExtent.yLast));
            EXPECT_TRUE(sameGridBits(kept.getTopoArray(), copy)) << m.xn << "x" << m.yn;
        }
}
