#pragma once
// The first rows of a text measurement file as the import reads them, for
// the column dialog: the numbers of the first block, or the first lines and
// the reason when they do not read as numbers.

#include "core/base/LamivexTypes.h"

#include <string>
#include <vector>

namespace lamivex {

struct TAsciiPreview {
    int columnCount = 0;               // columns of the first data line (at most 26)
    TCurveValues rows;                 // the first data rows
    std::vector<std::string> rawLines; // the first lines of the file
    std::string problem;               // why the rows are missing; empty when they read
};

// Never raises; a file that cannot be read gives a problem text.
TAsciiPreview readAsciiPreview(const std::string& aFileName, int aMaxRows);

} // namespace lamivex
