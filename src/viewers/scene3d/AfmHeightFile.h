#pragma once
// Atomic force microscope height maps as text: "#" comment lines at the top,
// then one line per grid row x with the heights of y = 1, 2, ... separated
// by ";" or tabs (an empty field is a height too; either decimal separator;
// a text that is no number reads as 0). The field gets a fixed grid, x and y
// 0 ... 100 with 400 points, one z point and one step, with the heights as
// its surface displacement (component 16, height x 2e7) and a few synthetic
// components to check the display (10: distance from (200, 200); 1:
// sqrt(x^2 + y^2); 2: x + y; 3: a random number in [0, 1); 4:
// sin((x - 200) / 10.8) cos((y - 200) / 30.3), with grid indexes x and y).

#include "data/fields/QVField.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

inline constexpr int kAfmGridPoints = 400;
// "The height file holds fewer than 400 data lines: "
inline constexpr int kMsgAfmTooFewLines = 737;

// The seed of the check component when the caller gives no random source.
inline constexpr std::mt19937::result_type kAfmCheckSeed = 20260101;

// The 400 heights of one data line: tabs count as ";", an empty field or a
// text that is no number is 0, heights beyond the line's values are 0.
std::vector<double> afmRowHeights(std::string_view aRow);

// Fills aField from the text, component 3 from aRandom; a text of fewer than
// 400 data lines is refused (false) before anything is written, and the
// caller reports it as message 737. Rows with fewer than 400 heights are 0 in
// the rest.
bool readAfmHeights(IQVField& aField, const std::string& aText, std::mt19937& aRandom);
// As above with a source seeded with kAfmCheckSeed.
bool readAfmHeights(IQVField& aField, const std::string& aText);

} // namespace lamivex
