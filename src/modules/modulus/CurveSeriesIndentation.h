#pragma once
// The load-depth-time curves of a series of indentations, written as a list
// section with "curvecount" and one section per curve (the list's curve
// section name followed by the index from 0): in binary mode only each
// curve's "pointcount", in text mode the whole curve.

#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/ini/OrvikIniFile.h"

#include <string>
#include <vector>

namespace lamivex {

class TCurveSeriesIndentation {
public:
    // The series refers to the curve; it must outlive the series.
    void addCurve(TQVLoadDepthTimeCurve* aCurve) { fData.push_back(aCurve); }
    void setSaveMode(bool aBinary) { fBinarySave = aBinary; }
    bool isBinarySave() const { return fBinarySave; }
    int getCurveCount() const { return static_cast<int>(fData.size()); }

    void saveCurves(const std::string& aListSection, const std::string& aCurveSection,
                    IOrvikIniFile& aIni) const;

private:
    std::vector<TQVLoadDepthTimeCurve*> fData;
    bool fBinarySave = true;
};

} // namespace lamivex
