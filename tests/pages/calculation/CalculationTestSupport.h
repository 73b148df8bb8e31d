#pragma once
// Helpers of the calculation page tests: the numbered errors sent while a
// test runs, and ini sections built from lines.

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"

#include <string>
#include <vector>

namespace lamivex::test {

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

inline IOrvikIniFilePtr sectionIni(const std::vector<std::string>& aLines,
                                   const std::string& aSection = "calculation")
{
    auto ini = createMemoryIniFile();
    TextList data{"[" + aSection + "]"};
    data.insert(data.end(), aLines.begin(), aLines.end());
    ini->setData(data);
    return ini;
}

} // namespace lamivex::test
