#pragma once
// The fit commands of the load page without a toolkit: the options of the
// four-paraboloid fit, the start sequence of the exponentially shaped
// indenter fit, the caption of "calculate cn + a" and the indentation creep
// range. The fits themselves have no numerical content in this edition.

#include <functional>
#include <string>

namespace lamivex {

// Asked in an automatic run instead of the hardness question: the run does
// not wait for an answer and the fit stops.
inline constexpr int kMsgHardnessAboveDiamondInAutomaticRun = 3360;
inline constexpr double kDiamondHardnessInGigaPascal = 100.0;

struct TXFitOptions {
    bool r2 = false;
    bool r4 = true;
    bool r6 = true;
    bool r8 = true;
    bool multiLevel = false;
    bool elastic = false;
    std::string dCaptions[4]{"d0: inf", "d2: inf", "d4: inf", "d6: inf"};
    std::string fCaptions[4]{"f0: 0%", "f2: 0%", "f4: 0%", "f6: 0%"};
};

// What the start of the exponential shape fit needs from the page, the
// logic and the program.
struct TExpShapedFitRun {
    std::function<void()> clearErrorState;
    std::function<void()> highlightMissingValues;
    std::function<bool()> creepOandP;
    // The first missing or invalid input's message number, 0 when all are there.
    std::function<int()> missingInput;
    std::function<double()> hardnessInGigaPascal;
    bool automatic = false;
    // The yes/no question; never asked in an automatic run.
    std::function<bool(const std::string& aQuestion, const std::string& aTitle)> ask;
    std::function<void(int aNumber)> report;
    std::function<void(const std::string&)> log;
    // The fit itself; false when it failed (always, in this edition).
    std::function<bool()> fit;
};

inline constexpr const char* kHardnessQuestion =
    "The entered hardness value is above the hardness value of diamond. Other measurement effects "
    "might have interfered your results. Would you like to continue?";

// Runs the start sequence; answers whether a fit was made.
bool startExpShapedFit(const TExpShapedFitRun& aRun);

// "calculate cn + a", or "cancel" while the calculation runs.
std::string calculateButtonCaption(bool aRunning);

// The hidden "indentation creep" group: two exponents, two values as text
// and a step count. The values read with "." or ","; an unreadable text
// raises ConvertError to the caller.
struct TCreepRange {
    int startIndex = -3;
    int endIndex = 3;
    std::string startValue = "0,001";
    std::string endValue = "1000";
    int steps = 7;

    int getKOCStartIndex() const { return startIndex; }
    int getKOCEndIndex() const { return endIndex; }
    double getKOCStartValue() const;
    double getKOCEndValue() const;
    int getKOCSteps() const { return steps; }
};

} // namespace lamivex
