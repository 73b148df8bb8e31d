/*
 * Reads the top of a measurement file with the import's own helpers, so the numbers are split and
 * converted as parseASCIIBlock does it. The raw lines are kept first; then the first run of data
 * lines is collected, its separator is taken from its first line, and the run is parsed as one
 * block. A failure ends the work early with a problem text and leaves what was gathered until
 * then.
 */
#include "data/curves/AsciiPreview.h"

#include "data/curves/AsciiColumnImport.h"
#include "data/curves/QVCurve.h"

#include <algorithm>
#include <cctype>

namespace lamivex {

namespace {

// A run of blanks counts as one break, while other separators also count empty fields: "1;;3"
// gives 3, and "1;2;" gives 3 - 1 = 2.
int countFields(const std::string& line, char separator)
{
    int n = 0;
    if (separator == ' ') {
        bool inToken = false;
        for (char c : line) {
            const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
            if (!blank && !inToken)
                ++n;
            inToken = !blank;
        }
        return n;
    }
    std::string t = trimText(line);
    n = 1 + static_cast<int>(std::count(t.begin(), t.end(), separator));
    if (!t.empty() && t.back() == separator)
        --n; // a closing separator opens no column of its own
    return n;
}

} // namespace

TAsciiPreview readAsciiPreview(const std::string& aFileName, int aMaxRows)
{
    TAsciiPreview out;
    TextList lines;
    try {
        lines = readTextFileLines(aFileName);
    } catch (const std::exception&) {
        out.problem = "The file cannot be read.";
        return out;
    }
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < aMaxRows; ++i)
        out.rawLines.push_back(lines[i]);

    TextList data;
    std::vector<int> fileLine;
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(data.size()) < aMaxRows; ++i) {
        if (isAsciiDataLine(lines[i])) {
            data.push_back(lines[i]);
            fileLine.push_back(static_cast<int>(i + 1));
        } else if (!data.empty()) {
            break; // the first block or part ends
        }
    }
    if (data.empty()) {
        out.problem = "No lines which contain measurement data found.";
        return out;
    }
    const char separator = detectAsciiSeparator(data.front());
    try {
        out.rows = parseASCIIBlock(data, separator).values.toRows();
    } catch (const AsciiTokenError& ex) {
        const int line = ex.line() >= 1 && ex.line() <= static_cast<int>(fileLine.size())
                             ? fileLine[static_cast<std::size_t>(ex.line() - 1)]
                             : ex.line();
        std::string what = ex.what();
        // The text from the first ": " on is kept; what stands before it gives way to the line
        // number in the file.
        const auto colon = what.find(": ");
        out.problem = "Line " + std::to_string(line) +
                      (colon == std::string::npos ? std::string(": no number.") : what.substr(colon));
        return out;
    }
    out.columnCount = std::clamp(countFields(data.front(), separator), 0, kCurveColumnCount);
    return out;
}

} // namespace lamivex
