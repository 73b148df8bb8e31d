// Height file text of any bytes: read into a field with a seeded random
// source; a refused text must leave the field's grid unset, an accepted one
// gives the 400 x 400 grid.
#include "viewers/scene3d/AfmHeightFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TQVField field;
    const int before = field.getXCount();
    std::mt19937 random(1);
    if (readAfmHeights(field, bytes, random)) {
        if (field.getXCount() != kAfmGridPoints || field.getYCount() != kAfmGridPoints)
            std::abort();
    } else if (field.getXCount() != before) {
        std::abort();
    }
    return 0;
}
