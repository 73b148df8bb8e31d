/*
 * Turns the text of a height map into a 400 x 400 field: readAfmHeights collects the data lines,
 * sets up the grid, then has afmRowHeights read one line per x and writes the heights next to the
 * check components. The overload without a random source seeds its own and passes it on.
 */
#include "viewers/scene3d/AfmHeightFile.h"

#include "core/base/NumberText.h"

#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

namespace lamivex {

std::vector<double> afmRowHeights(std::string_view aRow)
{
    // Copied from a row of zeros: one block copy instead of a loop.
    static constexpr std::array<double, kAfmGridPoints> kZeros{};
    std::vector<double> heights(kZeros.begin(), kZeros.end());
    std::size_t start = 0;
    // The bound is <= so that an empty field after a last separator is read too: in "1;2;" the
    // third round starts at 4, the length, and gives 0.
    for (int y = 0; y < kAfmGridPoints && start <= aRow.size(); ++y) {
        const std::size_t end = std::min(aRow.find_first_of(";\t", start), aRow.size());
        heights[static_cast<std::size_t>(y)] = strToFloatDef(aRow.substr(start, end - start), 0);
        if (end == aRow.size())
            break;
        start = end + 1;
    }
    return heights;
}

bool readAfmHeights(IQVField& aField, const std::string& aText, std::mt19937& aRandom)
{
    std::vector<std::string> lines;
    {
        std::istringstream in(aText);
        bool top = true;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // After the first data line, even an empty one, a line starting with "#" counts as
            // data.
            if (top && !line.empty() && line.front() == '#')
                continue;
            top = false;
            lines.push_back(line);
            if (static_cast<int>(lines.size()) == kAfmGridPoints)
                break;
        }
    }
    if (static_cast<int>(lines.size()) < kAfmGridPoints)
        return false;
    aField.init(makeRegionInputs(0, 100, 0, 100, 0, 0, kAfmGridPoints, kAfmGridPoints, 1));
    if (aField.initField(0) != 0)
        return false;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int x = 1; x <= kAfmGridPoints; ++x) {
        const std::vector<double> heights = afmRowHeights(lines[static_cast<std::size_t>(x - 1)]);
        for (int y = 1; y <= kAfmGridPoints; ++y) {
            const double h = heights[static_cast<std::size_t>(y - 1)];
            // An infinite or NaN height is stored as 0.
            aField.setValue(x, y, 1, 0, 16, std::isfinite(h) ? h * 2e7 : 0.0);
            aField.setValue(x, y, 1, 0, 10, std::hypot(x - 200.0, y - 200.0));
            aField.setValue(x, y, 1, 0, 1, std::hypot(double(x), double(y)));
            aField.setValue(x, y, 1, 0, 2, x + y);
            aField.setValue(x, y, 1, 0, 3, unit(aRandom));
            aField.setValue(x, y, 1, 0, 4, std::sin((x - 200) / 10.8) * std::cos((y - 200) / 30.3));
        }
    }
    // The ranges are taken last, once the grid points hold their values.
    aField.FindMinMaxForRangeArray();
    return true;
}

bool readAfmHeights(IQVField& aField, const std::string& aText)
{
    // A fixed seed: the check component is the same on every load.
    std::mt19937 random(kAfmCheckSeed);
    return readAfmHeights(aField, aText, random);
}

} // namespace lamivex
