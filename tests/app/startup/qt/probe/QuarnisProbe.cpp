// Quarnis with one part broken on purpose, for the tests of whole runs:
// QUARNIS_PROBE=failing-module makes the Tembrik module's creation fail,
// QUARNIS_PROBE=failing-load makes the batch run report a load error.

#include "app/modules/NullPages.h"
#include "app/startup/InputPageControl.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/Messages.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class FailingLoadPage : public lamivex::TNullConfig {
public:
    void LoadAndCalc(const std::string& aFileName, bool) override { lamivex::showInputError(153, aFileName); }
};

class FailingLoadUnit : public lamivex::ICalcPageUnit {
public:
    std::shared_ptr<lamivex::IConfig> getCalcPage() override { return std::make_shared<FailingLoadPage>(); }
};

} // namespace

int main(int argc, char** argv)
{
    const char* probe = std::getenv("QUARNIS_PROBE");
    const std::string mode = probe ? probe : "";
    return lamivex::runQuarnis(argc, argv, [mode](lamivex::TStartUpParts& parts) {
        if (mode == "failing-module")
            parts.tembrikModule = [](const lamivex::TInitModule&) -> lamivex::IQVModulePtr {
                throw std::runtime_error("broken");
            };
        if (mode == "failing-load")
            parts.inputPages.calc = [](const lamivex::TInitCalcPage&) {
                return std::make_shared<FailingLoadUnit>();
            };
    });
}
