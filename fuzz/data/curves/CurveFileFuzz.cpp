// The curve sections of a curve or project file, read into both load-depth
// curve kinds, written again and read back.
#include "data/curves/LoadDepthTimeCurve.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TextList lines;
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // Pushed even when empty, so setData gets at least one line for an empty input.
    lines.push_back(line);
    auto ini = createMemoryIniFile();
    try {
        ini->setData(lines);
    } catch (const std::exception&) {
        // A text the ini layer refuses is no finding. Past this point nothing is caught, so an
        // exception from a curve call ends the run as a failure.
        return 0;
    }
    TQVLoadDepthTimeCurve plain;
    TQVLoadDepthTimeWithLateralCurve lateral;
    for (TQVLoadDepthTimeCurve* c :
         {static_cast<TQVLoadDepthTimeCurve*>(&plain), static_cast<TQVLoadDepthTimeCurve*>(&lateral)}) {
        // The cast to the base pointer gives the braced list one element type, which the loop
        // needs to deduce it.
        c->LoadValuesForFitKurveFromQVF(*ini, true, "setting", "positions", "data");
        // The second loader runs on the curve the first has just filled, not on an empty one.
        c->LoadValuesFromIniFile(*ini, true, "series", "count");
        c->setLateralMode(true);
        c->removeCreep(1);
        c->getLoadIndex(1);
        c->getColumnUnitText(1);
        // Thinning and averaging are called on the copy; the saves below write c.
        auto copy = c->copy();
        copy->thinOutKeep(2, -1, -1);
        copy->averageCurve(3);
        auto out = createMemoryIniFile();
        c->saveCurveToQVFFile(nullptr, *out, false, "setting", "positions", "data", "count");
        c->saveCurveToIniFile(*out, "series", "count");
        TQVLoadDepthTimeCurve back;
        // Must name the same three sections as saveCurveToQVFFile above, or it would look for
        // sections that call was not asked to write.
        back.LoadValuesForFitKurveFromQVF(*out, false, "setting", "positions", "data");
        for (int p = 1; p <= c->getPartCount(); ++p)
            plain.createCurveForPart(p);
        c->getCurveAsTextTable();
    }
    return 0;
}
