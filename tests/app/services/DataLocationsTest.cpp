/*
 * Checks where the program looks for its read-only files and where it writes, for an installed
 * program and for one run from a build tree. Trees lays out both kinds of folder below one
 * temporary folder and points the environment at a home inside it. The lookups take the program's
 * folder as an argument, while the settings functions use the global directory access and need
 * createDirectoryAccess first.
 */
#include "app/services/DataLocations.h"

#include "app/services/DirectoryAccess.h"
#include "app/services/HelpPages.h"
#include "app/services/QVLogger.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;
using test::writeFileBytes;

// An installed tree <prefix>/{bin,share/lamivex} beside a build tree's
// program folder, and a user home.
struct Trees {
    // The paths are built from dir and homeEnv points to home, so the order of these members
    // matters: they are initialised from top to bottom and destroyed in reverse.
    TempDir dir;
    fs::path prefix = dir / "prefix";
    fs::path installedBin = prefix / "bin";
    fs::path installedData = prefix / "share" / "lamivex";
    fs::path buildBin = dir / "build" / "bin";
    fs::path home = dir / "home";
    // A null value removes the variable for the lifetime of the object, so settings of the machine
    // running the tests have no influence.
    ScopedEnv noOverride{kDataDirEnvironment, nullptr};
    ScopedEnv homeEnv{"HOME", home.c_str()};
    ScopedEnv noXdgData{"XDG_DATA_HOME", nullptr};
    ScopedEnv noXdgState{"XDG_STATE_HOME", nullptr};
    Trees()
    {
        for (const fs::path& p : {installedBin, installedData / "help", buildBin / "help", home})
            fs::create_directories(p);
        // The two pages differ in their text, so a test can tell from the content which copy was
        // found.
        writeFileBytes(installedData / kCustDefValuesHelpPage, "installed");
        writeFileBytes(buildBin / kCustDefValuesHelpPage, "built");
    }
};

TEST(ReadOnlyData, OverrideThenInstalledTreeThenTheProgramFolder)
{
    Trees t;
    const fs::path override = t.dir / "override";
    fs::create_directories(override);
    // A slash at the end of the program folder makes no difference. An empty program folder gives
    // an empty answer, unless an override names a folder.
    const struct {
        const char* env;
        fs::path exeDir;
        fs::path expected;
    } cases[] = {
        {nullptr, t.installedBin, t.installedData},
        {nullptr, t.installedBin.string() + "/", t.installedData},
        {nullptr, t.buildBin, t.buildBin},
        {nullptr, t.buildBin.string() + "/", t.buildBin},
        {nullptr, "", ""},
        {override.c_str(), t.installedBin, override},
        {override.c_str(), "", override},
        // An override that is relative or names no folder is not taken.
        {"relative/data", t.installedBin, t.installedData},
        {(t.dir / "missing").c_str(), t.buildBin, t.buildBin},
    };
    for (const auto& c : cases) {
        // The variable is set anew for each case and released at the end of the iteration, so no
        // override reaches the next case.
        ScopedEnv env(kDataDirEnvironment, c.env);
        EXPECT_EQ(fs::path(findReadOnlyDataDir(c.exeDir.string())), c.expected)
            << (c.env ? c.env : "(no override)") << " " << c.exeDir;
    }
    // Only the first folder has share/lamivex beside its bin folder.
    EXPECT_TRUE(isInstalledProgramFolder(t.installedBin.string()));
    EXPECT_FALSE(isInstalledProgramFolder(t.buildBin.string()));
    EXPECT_FALSE(isInstalledProgramFolder(""));
}

TEST(ReadOnlyData, TheHelpPageOfAnInstalledProgramComesFromItsDataFolder)
{
    Trees t;
    EXPECT_EQ(test::readFileBytes(findHelpPage(t.installedBin.string())), "installed");
    EXPECT_EQ(test::readFileBytes(findHelpPage(t.buildBin.string())), "built");
    // An override without the page leaves the program's own copy in reach.
    ScopedEnv env(kDataDirEnvironment, t.home.c_str());
    EXPECT_EQ(test::readFileBytes(findHelpPage(t.buildBin.string())), "built");
}

// The test log, the settings file's move and the default folders of an
// installed program stay out of the installation.
TEST(ReadOnlyData, AnInstalledProgramWritesOnlyBelowTheUsersFolders)
{
    Trees t;
    const fs::path exe = t.installedBin / "quarnis";
    {
        // The block ends the logger's life before the installation is searched for a log. The
        // entry written makes sure that there was something to put into a file.
        auto logger = createTestLog(exe.string(), nullptr);
        EXPECT_EQ(fs::path(logger->getLogFileName()),
                  t.home / ".local" / "state" / "Orvik" / "quarnis.testlog");
        logger->logError("x");
    }
    EXPECT_FALSE(fs::exists(t.installedBin / "quarnis.testlog"));

    writeFileBytes(t.installedBin / "lamvxo.ini", "[sys]\n");
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", exe.string());
    const fs::path dataDir = t.home / ".local" / "share" / "Orvik";
    // For an installed program only the path in the user's folder is answered: the file beside the
    // program stays where it is, and nothing is created at the new path yet.
    EXPECT_EQ(fs::path(initMainIniFileName()), dataDir / "lamvxo.ini");
    EXPECT_TRUE(fs::exists(t.installedBin / "lamvxo.ini"));
    EXPECT_FALSE(fs::exists(dataDir / "lamvxo.ini"));
    // The file does not exist, so both folders are defaults. They lie in the user's data folder
    // because the program is an installed one.
    const TSysSettings s = loadSysSettings((dataDir / "lamvxo.ini").string(), nullptr);
    EXPECT_EQ(fs::path(s.picturePath), dataDir / "pictures");
    EXPECT_EQ(fs::path(s.dataPath), dataDir / "data");

    // The build tree keeps its folders beside the program.
    createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", (t.buildBin / "quarnis").string());
    // The same missing settings file is read again, so the changed program path alone moves the
    // default folder.
    EXPECT_EQ(fs::path(loadSysSettings((dataDir / "lamvxo.ini").string(), nullptr).picturePath),
              t.buildBin / "pictures");
}

} // namespace
} // namespace lamivex
