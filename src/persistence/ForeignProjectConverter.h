#pragma once
// The converter of older project kinds, shared by the units that convert one
// kind each (".qvop", ".qvtembrik", ".qvprof"/".qvopl") and the unit of the
// steps they share.

#include "persistence/ProjectConversion.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "core/terms/TermParser.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/LoadPageOptionsData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

namespace lamivex::projectconversion {

// Exponents beyond this give 0 or infinity anyway; clamping keeps the
// integer arithmetic on them safe.
constexpr int kMaxExponent = 1000;
// Profile curves are sections (or files) of their own; more than this many
// cannot be meant.
constexpr int kMaxProfileCurves = 10000;
// Entries that a count asks for beyond the lines present take defaults; this
// many at most in one conversion, so that a count alone cannot make the work.
constexpr long long kMaxDefaultEntries = 100000;
// A profile curve without section or file converts from defaults, a
// conversion's worth of work; it counts as this many entries.
constexpr long long kDefaultCurveEntries = 1000;

constexpr const char* kSplashText = "converting extern format ...";

// v * 10^n with exact powers of ten: a negative n divides by the exact power,
// so the result is the correctly rounded quotient.
inline double powerScaled(double v, int n)
{
    while (n > 300) {
        v *= powerOfTen(300);
        n -= 300;
    }
    while (n < -300) {
        v /= powerOfTen(300);
        n += 300;
    }
    return n >= 0 ? v * powerOfTen(n) : v / powerOfTen(-n);
}

// A name that stays in the folder it is looked up in.
inline bool isBareFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != ".." &&
           name.find(':') == std::string::npos;
}

inline bool entryExists(const std::string& name)
{
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(name, ec);
    return ec ? false : std::filesystem::exists(status);
}

inline int clampExponent(long long e)
{
    return static_cast<int>(std::clamp<long long>(e, -kMaxExponent, kMaxExponent));
}

inline int clampToInt(long long v)
{
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int roundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // to nearest, ties to even
    if (r >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

struct TAreaTerm {
    const char* key;
    const char* exponent;
};
constexpr std::array<TAreaTerm, 15> kAreaTerms = {{{"area_func_exponent_5", "5"},
                                                   {"area_func_exponent_4", "4"},
                                                   {"area_func_exponent_3", "3"},
                                                   {"area_func_exponent_2", "2"},
                                                   {"area_func_exponent_3/2", "(3/2)"},
                                                   {"area_func_exponent_1", "1"},
                                                   {"area_func_exponent_2/3", "(2/3)"},
                                                   {"area_func_exponent_0", "0"},
                                                   {"area_func_exponent_1/2", "(1/2)"},
                                                   {"area_func_exponent_1/4", "(1/4)"},
                                                   {"area_func_exponent_1/8", "(1/8)"},
                                                   {"area_func_exponent_1/16", "(1/16)"},
                                                   {"area_func_exponent_1/32", "(1/32)"},
                                                   {"area_func_exponent_1/64", "(1/64)"},
                                                   {"area_func_exponent_1/128", "(1/128)"}}};

constexpr std::array<const char*, 3> kProfilePrefixes = {"profile_curve_", "fit_layer_height_curve_",
                                                         "strelvo_lateral_curve_"};

class TForeignProjectConverter {
public:
    TForeignProjectConverter(bool& success, const std::string& aFileName, int aLayerAmount,
                             IMissingValueSetter& aSetter, bool aFitLayerHeightModuleUsed,
                             ICurveLoadErrorHandler& aErrorHandler)
        : fSuccess(success), fFileName(aFileName), fLayerAmount(aLayerAmount), fSetter(aSetter),
          fFitLayerHeightModuleUsed(aFitLayerHeightModuleUsed), fErrorHandler(aErrorHandler)
    {
    }

    IOrvikIniFilePtr run();

private:
    // Each reader starts on the converted project and a fresh read of the old file.
    void begin();
    void openOld(const std::string& name);
    IOrvikIniFile& out() { return *fOut; }
    IOrvikIniFile& old() { return *fOld; }

    void sections(const std::string& oldSection, const std::string& newSection);

    // --- reading (ProjectConversionSteps.cpp) -----------------------------

    double toNumber(const std::string& text, const std::string& key);

    // A number that may be missing: the placeholder comes back for an absent
    // key, which takes the default text and is reported.
    double placeholderNumber(const std::string& key, const std::string& placeholder,
                             const std::string& defaultText, const std::function<void()>& onMissing);
    double plainNumber(const std::string& key, const std::string& defaultText);
    int factor(const std::string& key, int aDefault);

    // A count of entries of the active old section. Entries it asks for
    // beyond the section's lines take their defaults, within one budget for
    // the whole conversion.
    int sectionCount(const std::string& key, int aDefault);
    int boundedCount(const std::string& key, int count);
    void chargeDefaults(long long entries, const std::string& key);
    bool sectionExistsInOld(const std::string& section);

    struct TUnitValue {
        double value;
        int exponent;
        int unitIndex;
    };
    TUnitValue normalised(double v, int e, int maxExp, int minExp, int step);

    // --- ".qvop" (QvopConversion.cpp) ------------------------------------

    void convertQvopFile();
    void convertQvopCurve();
    void writePendingCurveFile();
    static bool writeNewCurveFile(const std::string& curveName, const TextList& lines);
    void convertCalculationSection();
    void convertEmodCalcSection();

    // --- shared sections (ProjectConversionSteps.cpp) ---------------------

    void convertMaterialSection();

    // prefix + "_value" scaled by 10^(prefix + "_factor" + shift).
    double factorValue(const std::string& prefix, const std::string& placeholder,
                       const std::string& defaultText, int defaultFactor, int shift,
                       const std::function<void()>& onMissing);
    void convertIndenterSection(const std::string& oldSection);

    // A step on the setter, the error handler or the success flag.
    void report(std::function<void()> step);
    // One of the trapped number conversions: false after reporting a failure.
    bool trapped(const char* what, bool withIn, const std::function<void()>& step);
    void convertContactValues(const std::string& oldSection, const std::string& newSection, bool profile,
                              int c);
    void convertAreaFunction(const std::string& oldSection);
    std::string readAreaFunction(char separator);

    // --- ".qvtembrik" (TembrikConversion.cpp) ----------------------------

    void convertTembrikFile();
    void writeRadius(const std::string& prefix, const std::string& newKey,
                     const std::function<void()>& onMissing);
    void convertTembrikGeometry();
    void convertPrescanTopography();
    void copyTopographySection();
    void convertScratchSection();
    int toInteger(const std::string& text, const std::string& key);
    void convertAnimationSection();

    // --- ".qvprof" / ".qvopl" (ProfileConversion.cpp) --------------------

    void convertProfileFile();

    // The file of curve i beside the old file: a bare name only.
    std::string extraCurveFileName(int i, int c);
    int convertProfileHeader();
    void convertProfileCurve(const std::string& oldSection, const std::string& newSection, bool first);
    void convertProfileContactValues(const std::string& oldSection, const std::string& newSection, int c,
                                     bool first);

    bool& fSuccess;
    std::string fFileName;
    int fLayerAmount;
    IMissingValueSetter& fSetter;
    bool fFitLayerHeightModuleUsed;
    ICurveLoadErrorHandler& fErrorHandler;
    IOrvikIniFilePtr fOut;
    IOrvikIniFilePtr fOld;
    std::string fOldName;
    long long fDefaultEntriesLeft = kMaxDefaultEntries;
    std::string fPendingCurveName;
    TextList fPendingCurveLines;
    // The last profile curve converted with its contact values, and the
    // reports its reading gave, for the other prefixes of its index.
    IOrvikIniFilePtr fCurve;
    bool fRecording = false;
    std::vector<std::function<void()>> fRecorded;
    // The area function of the old file last asked (kept alive, so that no
    // later file can take its place) and the separator it was read with.
    IOrvikIniFilePtr fAreaSource;
    char fAreaSeparator = 0;
    std::string fAreaFunction;
};

} // namespace lamivex::projectconversion
