/*
 * Starts Quarnis: it checks the command line, then hands over to runQuarnis, whose result becomes
 * the exit status. The program's own share goes in as data and callbacks: the usage text, a test
 * for dashed arguments, a function that sets the module factories, and the one that composes the
 * pages.
 */
#include "app/application/OrvikApplication.h"
#include "app/startup/StartUp.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/scratch/ScratchContactConditions.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "programs/common/ProgramStart.h"
#include "programs/quarnis/pages/QuarnisPages.h"

#include "core/base/TextHelpers.h"

#include <string_view>

namespace {

// Test mode takes a leading dash too ("-testmode", "-testmode=...").
bool takesDashArgument(std::string_view aArg)
{
    // aArg must not be empty, or substr(1) throws. "-testmode=x" becomes "testmode=x" here and
    // "testmode" on the next line; without an equals sign the word stays whole.
    std::string_view word = aArg.substr(1);
    word = word.substr(0, word.find('='));
    return lamivex::sameTextIgnoringCase(word, "testmode");
}

} // namespace

int main(int argc, char** argv)
{
    const lamivex::TProgramArguments arguments{
        "quarnis", "Quarnis", "[project] [testmode] [absolutepath] [onlycianda]",
        "  project      the project file to open (.qvp; an .ini project runs as a batch)\n"
        "  testmode     run the whole start and exit with status 0; errors go to the test log\n"
        "  absolutepath take the project's data file name as it stands\n"
        "  onlycianda   a batch run of the load page's contact calculation\n",
        takesDashArgument};
    // Asks whether a status is present, not whether it is zero, so the check can also end the
    // program with success.
    if (const auto status = lamivex::checkProgramStart(argc, argv, arguments))
        return *status;
    // The modules of this build replace their absent stand-ins.
    auto modules = [](lamivex::TStartUpParts& aParts) {
        aParts.iStressModule = lamivex::createIStressModuleWithForm;
        aParts.tembrikModule = lamivex::createTembrikModuleWithForm;
        lamivex::setModuleBuildAnswers(
            {lamivex::isScratchModuleImplemented, lamivex::isExpShapedFitImplemented});
        aParts.referenceStressModule = lamivex::createResidualStressReferenceModuleWithForm;
    };
    return lamivex::runQuarnis(argc, argv, modules, lamivex::composeQuarnisPages);
}
