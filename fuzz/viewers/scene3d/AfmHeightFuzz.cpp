// Height file text of any bytes. A text the reader refuses must leave the
// field's grid unset; the data lines of a longer text are parsed row by row
// (each row gives 400 heights). Filling the 400 x 400 field itself is the
// unit tests' part: it is the same fixed work for every accepted text.
#include "viewers/scene3d/AfmHeightFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    int rows = 0;
    for (std::string line; rows < kAfmGridPoints && std::getline(in, line); ++rows)
        if (afmRowHeights(line).size() != static_cast<std::size_t>(kAfmGridPoints))
            std::abort();
    if (rows >= kAfmGridPoints)
        return 0;
    TQVField field;
    const int before = field.getXCount();
    std::mt19937 random(1);
    if (readAfmHeights(field, bytes, random) || field.getXCount() != before)
        std::abort();
    return 0;
}
