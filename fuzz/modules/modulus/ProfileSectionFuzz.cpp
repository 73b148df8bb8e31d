// The profile curve list's sections from arbitrary ini text: read, written
// back and read again; a list that loads must come back the same.
#include "modules/modulus/EmodProfileCurveLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

constexpr int kFedCurveCount = 32;

class TFuzzPage : public TEmodProfileCurveLogic {
public:
    explicit TFuzzPage(bool aExtended) : fExtended(aExtended)
    {
        setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        setReport([](int, const std::string&) {});
        resetCurves();
    }
    bool canChangeCurveUsage() override { return fExtended; }
    TLinePanel getLinePanelTemplate() override { return TLinePanel{0, 0xFFFFFF, {0, 0, 900, 44}, false}; }
    TLineLabel getNameLabelTemplate() override
    {
        return TLineLabel{"n", {40, 0, 300, 16}, true, true, false};
    }
    TLineLabel getMLabelTemplate() override { return getNameLabelTemplate(); }
    TLineLabel getCLabelTemplate() override { return getNameLabelTemplate(); }
    void setUseArea(bool v) override { area = v; }
    void setUseHardness(bool) override {}
    void setUseCSMData(bool v) override { csm = v; }
    bool useExtendedLines() override { return fExtended; }
    void updateCurveOptionsView() override {}
    void setHighFieldResolution(bool v) override { highRes = v; }
    bool useHighFieldResolution() override { return highRes; }
    bool useArea() override { return area; }
    bool useCSMMode() override { return csm; }
    bool usePositionEdits() override { return fExtended; }
    bool area = true, csm = false, highRes = true;

private:
    bool fExtended;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool extended = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    TextList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);
    // Each curve a file asks for costs the reader its defaults even without
    // its section: counts above the limit are fed (the reader must refuse
    // them at once), counts between a few curves and the limit are not.
    ini->setActiveSection("profile");
    const double count = ini->readDoubleValue("curveCount", 0);
    if (count > kFedCurveCount && count <= kMaxProfileCurves)
        return 0;

    TFuzzPage page(extended);
    if (!page.loadInputs(*ini, "profile", "pc"))
        return 0;
    auto saved = createMemoryIniFile();
    try {
        page.saveInputs(*saved, "profile", "pc");
    } catch (const IniFileError&) {
        return 0; // a name the writer refuses (blanks at its ends)
    }
    TFuzzPage again(extended);
    if (!again.loadInputs(*saved, "profile", "pc") || again.getCurveCount() != page.getCurveCount())
        std::abort();
    for (int i = 0; i < page.getCurveCount(); ++i)
        if (again.useCurve(i) != page.useCurve(i) ||
            again.getCurve(i)->getPointCount() != page.getCurve(i)->getPointCount())
            std::abort();
    return 0;
}
