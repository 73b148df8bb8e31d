// Damaged projects opened as a user opens them, through the program as it is
// composed: each damage is told by its number, and opening changes no file.

#include "QuarnisExampleSupport.h"
#include "app/application/ErrorHandler.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/services/MessageTable.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The line aKey=... of aSection replaced by aLine (aLine empty: removed).
std::string withKey(std::string aText, const std::string& aSection, const std::string& aKey,
                    const std::string& aLine)
{
    // The key is looked for with the line break before it and the "=" after it, so "xn" matches
    // neither a longer key ending in xn nor one starting with it. The search runs from the section
    // header to the end of the text, so aKey has to be present in aSection.
    const std::size_t section = aText.find("[" + aSection + "]");
    EXPECT_NE(section, std::string::npos) << aSection;
    const std::size_t at = aText.find("\n" + aKey + "=", section);
    EXPECT_NE(at, std::string::npos) << aKey;
    // EXPECT_NE records a failure but does not leave the function, so a missing section or key
    // returns the text unchanged here instead of indexing with npos.
    if (section == std::string::npos || at == std::string::npos)
        return aText;
    // at is the line break before the key, end the one that closes its line. In "\nxn=9\n" at is 0
    // and end is 5: erasing 5 characters from 1 takes "xn=9" and its line break, replacing 4
    // leaves the line break in place.
    const std::size_t end = aText.find('\n', at + 1);
    return aLine.empty() ? aText.erase(at + 1, end - at) : aText.replace(at + 1, end - at - 1, aLine);
}

// aSection kept with its header only.
std::string emptied(std::string aText, const std::string& aSection)
{
    const std::size_t header = aText.find("[" + aSection + "]");
    const std::size_t body = aText.find('\n', header) + 1;
    // The line break before the next header is erased with the body, the "[" stays. Without a
    // following section everything after the header goes.
    const std::size_t next = aText.find("\n[", body);
    return aText.erase(body, next == std::string::npos ? std::string::npos : next + 1 - body);
}

void editProject(const fs::path& aProject, const std::function<std::string(std::string)>& aEdit)
{
    test::writeFileBytes(aProject, aEdit(test::readFileBytes(aProject)));
}

// Contents keyed by path, so comparing two results shows added, removed and rewritten files, those
// in subdirectories included.
std::map<fs::path, std::string> filesIn(const fs::path& aDir)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(aDir))
        if (entry.is_regular_file())
            files[entry.path()] = test::readFileBytes(entry.path());
    return files;
}

// write makes an intact project at the given path, damage then spoils it or its value file, and
// number is the message that opening has to give exactly once.
struct THostileCase {
    const char* name;
    std::function<void(const fs::path&)> write;
    std::function<void(const fs::path&)> damage;
    int number;
};

void writeHertzOfTwoSteps(const fs::path& aProject)
{
    examples::TExampleSetup setup;
    // The first count, 9, is what the "xn=8" case contradicts; change both together.
    setup.grid = {9, 5, 7};
    setup.steps = 2;
    examples::writeHertzProject(aProject, setup);
}

// The errors as a user sees them: number and text, the program going on.
class TToldErrors : public TErrorHandlerLogic {
public:
    TToldErrors() : TErrorHandlerLogic(nullptr) {}
    void showError(int aNumber, const std::string& aText, bool aInputError) override
    {
        // The number is followed by a colon because timesTold looks for it in that form. Texts
        // pile up until the test clears them.
        told += getErrorTitle(aInputError) + " " + std::to_string(aNumber) + ": " + getMessageText(aNumber) +
                " " + aText + "\n";
    }
    std::string told;
};

// How often aText tells aNumber: as an error ("Error N: ", "Input error N: ")
// or as an information ("Information N" on its own line).
std::size_t timesTold(const std::string& aText, int aNumber)
{
    std::size_t times = 0;
    const std::string n = std::to_string(aNumber);
    // "rror " covers both "Error" and "Input error". The space before the number and the colon or
    // line break after it keep 705 from being found in 1705 or 7051.
    for (const std::string& mark : {"rror " + n + ":", "Information " + n + "\n"})
        for (std::size_t at = aText.find(mark); at != std::string::npos; at = aText.find(mark, at + 1))
            ++times;
    return times;
}

fs::path valuesOf(const fs::path& aProject)
{
    return changeFileExt(aProject.string(), ".rdat");
}

TEST(QuarnisHostileProjects, EachDamageIsToldByItsNumberAndOpeningChangesNoFile)
{
    test::QuarnisInTestMode q({}, test::withAllModules);
    auto errors = std::make_shared<TToldErrors>();
    // This handler records and returns, so opening runs on after a message and repeated messages
    // can be counted.
    installErrorHandler(errors);
    // Information goes to the log in test mode.
    std::string logged;
    // The line break added here is the one timesTold expects after an information's number. The
    // subscription is declared after logged and so ends before the string it writes to.
    ScopedSubscription s(messageBus().subscribe<TLogData>([&logged](TLogData& d) {
        if (d.fMessage.rfind("Information ", 0) == 0)
            logged += d.fMessage + "\n";
    }));
    const THostileCase cases[] = {
        {"value file longer by bytes that are no whole steps", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             test::writeFileBytes(valuesOf(p), test::readFileBytes(valuesOf(p)) + std::string(7, '\0'));
         },
         705},
        {"animationsteps=many", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             editProject(p, [](std::string t) {
                 return withKey(t, "animation", "animationsteps", "animationsteps=many");
             });
         },
         609},
        {"xn=8 beside a file of 9 x points", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             // Here the value file stays intact and the project disagrees with it: 8 x 5 x 7 is
             // 280 points against 315 written.
             editProject(p, [](std::string t) { return withKey(t, "calculation", "xn", "xn=8"); });
         },
         705},
        {"x2=NAN", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             editProject(p, [](std::string t) { return withKey(t, "calculation", "x2", "x2=NAN"); });
         },
         609},
        {"value file missing", writeHertzOfTwoSteps, [](const fs::path& p) { fs::remove(valuesOf(p)); }, 701},
        {"NaN and infinities among the values", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             std::string values = test::readFileBytes(valuesOf(p));
             const std::string nan = std::string(7, '\0') + "\xC0\xFF\x7F";
             const std::string inf = std::string(7, '\0') + "\x80\xFF\x7F";
             const std::string minusInf = std::string(7, '\0') + "\x80\xFF\xFF";
             // Each pattern is ten bytes long, so the three replace exactly the first 30 bytes and
             // the file keeps its length; a changed length would be a different damage.
             values.replace(0, 30, nan + inf + minusInf);
             test::writeFileBytes(valuesOf(p), values);
         },
         714},
        {"indenter_e_unit=-3", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             editProject(p, [](std::string t) {
                 return withKey(t, "indenter", "indenter_e_unit", "indenter_e_unit=-3");
             });
         },
         3361},
        {"indenter_r=-10", writeHertzOfTwoSteps,
         [](const fs::path& p) {
             editProject(
                 p, [](std::string t) { return withKey(t, "indenter", "indenter_r", "indenter_r=-10"); });
         },
         3362},
        {"empty [material]", writeHertzOfTwoSteps,
         [](const fs::path& p) { editProject(p, [](std::string t) { return emptied(t, "material"); }); },
         128},
        {"scratch_point_count=1e30", test::writeScratchExample,
         [](const fs::path& p) {
             // 1e30 is well-formed as a number but far above the largest 64-bit integer, about
             // 9.2e18, so this case tests the size and not the spelling.
             editProject(p, [](std::string t) {
                 return withKey(t, "scratch", "scratch_point_count", "scratch_point_count=1e30");
             });
         },
         6430},
        {"istress force=abc", test::writeIStressExample,
         [](const fs::path& p) {
             editProject(p, [](std::string t) { return withKey(t, "istress", "force", "force=abc"); });
         },
         711},
        {"residual per-curve value file missing", examples::writeResidualReferenceProject,
         [](const fs::path& p) { fs::remove(changeFileExt(p.string(), "2.rdat")); }, 1507},
    };
    // Being set is enough, whatever the value; each case then prints its name and messages.
    const bool print = std::getenv("LAMIVEX_PRINT_HOSTILE") != nullptr;
    int i = 0;
    for (const THostileCase& c : cases) {
        // A directory for each case keeps the files of earlier cases out of the comparison.
        const fs::path dir = q.dir / ("case" + std::to_string(++i));
        fs::create_directories(dir);
        const fs::path project = dir / "damaged.qvp";
        c.write(project);
        c.damage(project);
        // Taken after the damage and before opening, so the deliberate changes are not counted as
        // changes made by the program.
        const auto before = filesIn(dir);
        errors->told.clear();
        logged.clear();
        q.openInModule(project);
        // There may be no handler, and id 0 means no module is active. Closing comes before the
        // messages and files are examined, so whatever closing tells or writes counts too.
        if (TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
            handler && handler->getActiveModuleId() != 0)
            q.window->logic().closeModule();
        const std::string told = errors->told + logged;
        // Told once, though several pages read the damaged section.
        EXPECT_EQ(timesTold(told, c.number), 1u) << c.name << ":\n" << told;
        // Compared inside EXPECT_TRUE, a failure prints the case name and not the bytes of the
        // files.
        EXPECT_TRUE(filesIn(dir) == before) << c.name;
        if (print)
            std::cout << "| " << c.name << " | " << told << " |\n";
    }
}

} // namespace
} // namespace lamivex
