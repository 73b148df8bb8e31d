#include "persistence/ProjectConversion.h"

#include "persistence/ForeignProjectConverter.h"

namespace lamivex {

namespace projectconversion {

IOrvikIniFilePtr TForeignProjectConverter::run()
{
    const std::string ext = extractFileExt(fFileName);
    bool converted = false;
    if (sameTextIgnoringCase(ext, ".qvop")) {
        begin();
        convertQvopFile();
        writePendingCurveFile();
        converted = true;
    } else if (sameTextIgnoringCase(ext, ".qvtembrik")) {
        begin();
        convertTembrikFile();
        converted = true;
    } else if (sameTextIgnoringCase(ext, ".qvprof")) {
        begin();
        convertProfileFile();
        converted = true;
    }
    if (ext == ".qvopl") {
        begin();
        convertProfileFile();
        converted = true;
    }
    return converted ? fOut : nullptr;
}

} // namespace projectconversion

using projectconversion::clampExponent;
using projectconversion::clampToInt;
using projectconversion::powerScaled;
using projectconversion::TForeignProjectConverter;

void exponentToUnitIndex(int maxExp, int minExp, int step, int& e, int& u, double& v)
{
    if (e > maxExp) {
        v = powerScaled(v, clampExponent(static_cast<long long>(e) - maxExp));
        e = maxExp;
    }
    if (e < minExp) {
        v = powerScaled(v, clampExponent(static_cast<long long>(e) - minExp));
        e = minExp;
    }
    if (step <= 0) {
        u = 0;
        return;
    }
    const int r = e % step; // truncated toward zero: the sign of e
    if (r != 0) {
        v = powerScaled(v, r);
        e -= r;
    }
    u = clampToInt((static_cast<long long>(maxExp) - e) / step);
}

IOrvikIniFilePtr convertForeignProjectFile(bool& success, const std::string& aFileName, int aLayerAmount,
                                           IMissingValueSetter& aSetter, bool aFitLayerHeightModuleUsed,
                                           ICurveLoadErrorHandler& aErrorHandler, bool aResetMissingValues)
{
    if (aResetMissingValues)
        aSetter.reset(aLayerAmount, true);
    TForeignProjectConverter converter(success, aFileName, aLayerAmount, aSetter, aFitLayerHeightModuleUsed,
                                       aErrorHandler);
    try {
        return converter.run();
    } catch (const ConvertError& e) {
        throw ProjectConversionError("couldn't convert " + extractFileName(aFileName) + ": " + e.what());
    }
}

} // namespace lamivex
