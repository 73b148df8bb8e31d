// Measurement file lines cut into blocks and parts, and each block taken as
// a load-depth curve.
#include "data/curves/AsciiColumnImport.h"
#include "data/curves/LoadDepthTimeCurve.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool onlyAtBeginning = (data[0] & 1) != 0;
    TextList lines;
    std::string line;
    // Starts at 1 because byte 0 is the flag. Only '\n' ends a line; a '\r' stays in it.
    for (std::size_t i = 1; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // Keeps a last line without a newline; after a final newline it adds an empty one, so the list
    // is never empty.
    lines.push_back(line);
    bool error = false;
    const auto blocks = splitLinesIntoASCIIBlocks(lines, error, onlyAtBeginning);
    for (const auto& b : blocks) {
        // A fresh curve per block; the steps below then work on what the earlier ones left of it.
        TQVLoadDepthTimeCurve c;
        c.initCurve(b.values.toRows(), TCurveFactors{});
        c.setStartPositions(b.positions, false);
        c.prepareCurve(true);
        c.removeCreep(0);
        c.deleteRegion(1, 2);
        c.averageCurve(2);
    }
    return 0;
}
