/*
 * Checks how the folder for user data and the main settings file are found, how an old settings
 * file beside the program is taken over, and how the system settings are read. Installation
 * prepares a temporary home and program folder and registers the program path through
 * createDirectoryAccess, on which the path functions depend. Tests then place settings files in
 * one folder or the other, call initMainIniFileName and look at what was moved. The environment
 * decides the data folder: XDG_DATA_HOME comes before HOME.
 */
#include "app/services/DirectoryAccess.h"

#include "app/application/OrvikApplication.h"
#include "persistence/ini/OrvikIniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace lamivex {
namespace {

using test::ScopedEnv;

namespace fs = std::filesystem;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// A temporary HOME with a program folder "opt/bin" holding the program file.
struct Installation {
    TempDir dir;
    fs::path home = dir / "home";
    fs::path bin = dir / "opt" / "bin";
    fs::path exe = bin / "quarnis";
    // XDG_DATA_HOME is removed first, so that the temporary HOME alone determines the data folder.
    // A test that needs the variable sets it again in its own scope.
    ScopedEnv xdg{"XDG_DATA_HOME", nullptr};
    ScopedEnv homeEnv{"HOME", home.c_str()};
    Installation()
    {
        fs::create_directories(home);
        fs::create_directories(bin);
        createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", exe.string());
    }
    fs::path dataDir() const { return home / ".local" / "share" / "Orvik"; }
};

TEST(DataFolder, LiesInTheUsersDataFolderWithoutTrailingSlash)
{
    Installation inst;
    EXPECT_EQ(getApplicationDataDir(), inst.dataDir().string());
    EXPECT_EQ(getMainIniFileName(), "lamvxo.ini");
    EXPECT_EQ(getExeDirectory(), inst.bin.string() + "/");
    // The path in the data folder is answered although no such file exists; it is the fallback
    // when the list is not found beside the program.
    EXPECT_EQ(getFieldCompHelpFileName(), inst.dataDir().string() + "/help/fieldcomplist.pdf");
    // The list shipped beside the program is the one opened.
    fs::create_directories(inst.bin / "help");
    writeFileBytes(inst.bin / "help" / "fieldcomplist.pdf", "%PDF-1.4");
    EXPECT_EQ(fs::path(getFieldCompHelpFileName()), inst.bin / "help" / "fieldcomplist.pdf");
    fs::remove(inst.bin / "help" / "fieldcomplist.pdf");

    ScopedEnv xdg("XDG_DATA_HOME", (inst.dir / "xdg").c_str());
    EXPECT_EQ(getApplicationDataDir(), (inst.dir / "xdg" / "Orvik").string());
}

// With HOME set to the root, plain joining would give /.local/share/Orvik, and a relative value
// would depend on the working folder. In these cases, as with an empty or unset HOME, both
// functions answer an empty string.
TEST(DataFolder, NoUsableHomeGivesNoSettingsPathNeverTheRoot)
{
    Installation inst;
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home", "/"}) {
        ScopedEnv h("HOME", home);
        EXPECT_EQ(getApplicationDataDir(), "") << (home ? home : "(unset)");
        EXPECT_EQ(initMainIniFileName(), "");
    }
}

TEST(MainSettingsFile, FirstStartCreatesTheFolderAndMovesTheOldFile)
{
    Installation inst;
    writeFileBytes(inst.bin / "lamvxo.ini", "[sys]\nlastusedini=old.qvp\n");
    const std::string path = initMainIniFileName();
    // The data folder does not exist before this call. initMainIniFileName creates it and moves
    // the file, so the old settings are read from the new place.
    EXPECT_EQ(path, (inst.dataDir() / "lamvxo.ini").string());
    EXPECT_TRUE(fs::is_directory(inst.dataDir()));
    EXPECT_FALSE(fs::exists(inst.bin / "lamvxo.ini"));
    EXPECT_EQ(loadSysSettings(path).lastUsedIni, "old.qvp");
}

TEST(MainSettingsFile, AFileInTheDataFolderWinsAndTheOldOneStays)
{
    Installation inst;
    fs::create_directories(inst.dataDir());
    writeFileBytes(inst.dataDir() / "lamvxo.ini", "[sys]\nlastusedini=new.qvp\n");
    writeFileBytes(inst.bin / "lamvxo.ini", "[sys]\nlastusedini=old.qvp\n");
    // With a file in both places nothing is moved or overwritten, and the settings come from the
    // data folder.
    const std::string path = initMainIniFileName();
    EXPECT_TRUE(fs::exists(inst.bin / "lamvxo.ini"));
    EXPECT_EQ(loadSysSettings(path).lastUsedIni, "new.qvp");
}

TEST(MainSettingsFile, TheOldFileIsMovedAcrossFileSystemsWhole)
{
    Installation inst;
    std::error_code ec;
    // On Linux /dev/shm is normally a file system in memory, apart from the one holding the
    // temporary folder. The folder's own unique name is reused here to keep parallel runs apart.
    const fs::path xdg = fs::path("/dev/shm") / ("lamivex-" + inst.dir.path().filename().string());
    // create_directories also answers false for a folder that already exists. The test is then
    // skipped before the cleanup object is made, so a folder it did not create is never deleted.
    if (!fs::create_directories(xdg, ec))
        GTEST_SKIP() << "no second file system";
    struct Cleanup {
        fs::path p;
        ~Cleanup()
        {
            std::error_code e;
            fs::remove_all(p, e);
        }
    } cleanup{xdg};
    struct stat a = {};
    struct stat b = {};
    // A rename cannot cross file systems, so the file must be copied and the original removed. The
    // device numbers show whether the two folders really force this way; otherwise the test has
    // nothing to check.
    if (::stat(xdg.c_str(), &a) != 0 || ::stat(inst.bin.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "same file system";
    ScopedEnv env("XDG_DATA_HOME", xdg.c_str());
    const std::string text = "[sys]\nlastusedini=old.qvp\n";
    writeFileBytes(inst.bin / "lamvxo.ini", text);
    const std::string path = initMainIniFileName();
    EXPECT_EQ(path, (xdg / "Orvik" / "lamvxo.ini").string());
    EXPECT_EQ(readFileBytes(path), text);
    EXPECT_FALSE(fs::exists(inst.bin / "lamvxo.ini"));
    // No partly written copy may stay behind under the temporary name.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(MainSettingsFile, AFileInTheWorkingFolderIsNeverAdopted)
{
    Installation inst;
    const fs::path work = inst.dir / "work" / "sub";
    fs::create_directories(work);
    writeFileBytes(inst.dir / "work" / "lamvxo.ini", "[sys]\nlastusedini=foreign.qvp\n");
    const fs::path before = fs::current_path();
    // The foreign file lies one level above the working folder, where a search through the parent
    // folder would find it. The working folder belongs to the whole process and is put back before
    // the checks.
    fs::current_path(work);
    const std::string path = initMainIniFileName();
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(inst.dir / "work" / "lamvxo.ini"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(loadSysSettings(path).lastUsedIni, "default.ini");
}

TEST(SysSettings, ReadsTheFourKeysWithTheirDefaultsAndWritesNothing)
{
    // The receiver notes each call as text, so comparing the lists checks the values as well as
    // the fixed order: pictures, data, last project, intro page.
    struct Receiver : ISysSettingsReceiver {
        std::vector<std::string> calls;
        void SetPicturePath(const std::string& p) override { calls.push_back("picture " + p); }
        void SetDataPath(const std::string& p) override { calls.push_back("data " + p); }
        void setLastUsedIni(const std::string& n) override { calls.push_back("last " + n); }
        void setShowIntroPage(bool v) override { calls.push_back(std::string("intro ") + (v ? "1" : "0")); }
    };
    Installation inst;
    const std::string bin = inst.bin.string() + "/";
    Receiver defaults;
    // A missing file gives the defaults, with both folders beside the program, and reading must
    // not create the file.
    loadSysSettings((inst.dir / "missing.ini").string(), &defaults);
    EXPECT_EQ(defaults.calls, (std::vector<std::string>{"picture " + bin + "pictures", "data " + bin + "data",
                                                        "last default.ini", "intro 1"}));
    EXPECT_FALSE(fs::exists(inst.dir / "missing.ini"));

    const std::string text = "[sys]\npicturepath=/p\ndatapath=/d\nlastusedini=a.qvp\nshowintropage=0\n";
    writeFileBytes(inst.dir / "s.ini", text);
    Receiver given;
    const TSysSettings s = loadSysSettings((inst.dir / "s.ini").string(), &given);
    EXPECT_EQ(given.calls, (std::vector<std::string>{"picture /p", "data /d", "last a.qvp", "intro 0"}));
    EXPECT_FALSE(s.showIntroPage);
    // The file is compared byte for byte, because loading must not write defaults or reformat it.
    EXPECT_EQ(readFileBytes(inst.dir / "s.ini"), text);
}

TEST(DataFolder, TheViewerApplicationCreatesItsDirectoryAccess)
{
    TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
    // No createDirectoryAccess is called here; constructing the viewer application with a program
    // path does it. The settings path then follows from XDG_DATA_HOME.
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(nullptr, (dir / "bin" / "quarnis").string()));
    ASSERT_NE(getDirectoryAccess(), nullptr);
    EXPECT_EQ(getDirectoryAccess()->getPackage(), "Lamivex");
    EXPECT_EQ(getDirectoryAccess()->getAppName(), "Viewer");
    EXPECT_EQ(initMainIniFileName(), (dir / "Orvik" / "lamvxo.ini").string());
}

} // namespace
} // namespace lamivex
