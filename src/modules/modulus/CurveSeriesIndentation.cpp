/*
 * Writes a list section with the curve count, then one section per curve in the order the curves
 * were added.
 */
#include "modules/modulus/CurveSeriesIndentation.h"

namespace lamivex {

void TCurveSeriesIndentation::saveCurves(const std::string& aListSection, const std::string& aCurveSection,
                                         IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(aListSection);
    aIni.writeIntegerValue("curvecount", getCurveCount());
    for (std::size_t i = 0; i < fData.size(); ++i) {
        const std::string section = aCurveSection + std::to_string(i);
        if (fBinarySave) {
            // Binary mode must select the curve's section itself, or the first point count would
            // land in the list section.
            aIni.setActiveSection(section);
            aIni.writeIntegerValue("pointcount", fData[i]->getPointCount());
        } else {
            fData[i]->saveCurveToIniFile(aIni, section, "pointcount");
        }
    }
}

} // namespace lamivex
