#pragma once
// Helpers of the load page tests: a form holder that records its layout
// calls, the numbered errors sent while a test runs, and ini sections built
// from lines.

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex::test {

struct RecordingForm : TLoadPageFormValues {
    std::vector<std::string> calls;
    RecordingForm()
    {
        setCallObserver([this](const std::string& aCall) { calls.push_back(aCall); });
    }
};

class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    ScopedSubscription fSub;
};

// An ini held in memory under aFileName with the lines of one section.
inline IOrvikIniFilePtr sectionIni(const std::vector<std::string>& aLines,
                                   const std::string& aSection = "indenter",
                                   const std::string& aFileName = "/data/projects/p.qvp")
{
    auto ini = createMemoryIniFile();
    TextList data{"[" + aSection + "]"};
    data.insert(data.end(), aLines.begin(), aLines.end());
    ini->setData(data);
    ini->renameFile(aFileName);
    return ini;
}

// Every load method and kind of the suite switched on, no module active.
inline TLoadPageEnvironment everythingOn()
{
    TLoadPageEnvironment env;
    TLoadPageSwitches& s = env.switches;
    s.noCalcFitCurve = s.noLoadDots = s.noIndenterDots = s.noImpact = s.noDropletImpact = false;
    s.noSingleRoughness = s.noMultiRoughness = s.noTimeDependingForce = s.noPlasticity = false;
    s.noDefineSpeed = s.noConforming = s.noTipToTip = false;
    return env;
}

} // namespace lamivex::test
