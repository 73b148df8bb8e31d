#include "app/services/DirectoryAccess.h"

#include "app/services/DataLocations.h"
#include "app/services/HelpPages.h"

#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/ini/OrvikIniFile.h"

#include <filesystem>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

struct TDirectoryAccessState {
    std::unique_ptr<TDirectoryAccess> access;
};

std::string withTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string runningProgramFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return std::string();
    return withTrailingSlash(exe.parent_path().string());
}

// Moves a file. Across file systems it is copied to a temporary name beside
// the target and renamed over it, so a failed copy never leaves a partial
// settings file. A failure leaves both places as they were.
void moveFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return;
    fs::path temp = to;
    temp += ".tmp";
    if (fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::rename(temp, to, ec);
        if (!ec) {
            fs::remove(from, ec);
            return;
        }
    }
    fs::remove(temp, ec);
}

} // namespace

TDirectoryAccess::TDirectoryAccess(std::string aPackage, std::string aAppName, std::string aMainIniName,
                                   const std::string& aExePath)
    : fPackage(std::move(aPackage)), fAppName(std::move(aAppName)), fMainIniName(std::move(aMainIniName))
{
    fExePath = aExePath.empty() ? runningProgramFolder()
                                : withTrailingSlash(fs::path(aExePath).parent_path().string());
}

std::string TDirectoryAccess::getApplicationDataDir() const
{
    std::string dir = TSystemDirAccess().getPureApplicationDataDir();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir.size() > 1 ? dir : std::string();
}

std::string TDirectoryAccess::getFieldCompHelpFileName() const
{
    // Shipped with the program, as the other help pages; else where the
    // user's data folder would hold it.
    if (std::string shipped = findHelpPage(fExePath, kFieldCompHelpPage); !shipped.empty())
        return shipped;
    const std::string dir = getApplicationDataDir();
    return dir.empty() ? std::string() : dir + "/" + kFieldCompHelpPage;
}

void createDirectoryAccess(const std::string& aPackage, const std::string& aAppName,
                           const std::string& aMainIniName, const std::string& aExePath)
{
    programContext().state<TDirectoryAccessState>().access =
        std::make_unique<TDirectoryAccess>(aPackage, aAppName, aMainIniName, aExePath);
}

TDirectoryAccess* getDirectoryAccess()
{
    return programContext().state<TDirectoryAccessState>().access.get();
}

std::string getApplicationDataDir()
{
    const TDirectoryAccess* d = getDirectoryAccess();
    return d ? d->getApplicationDataDir() : std::string();
}

std::string getMainIniFileName()
{
    const TDirectoryAccess* d = getDirectoryAccess();
    return d ? d->getMainIniFileName() : std::string();
}

std::string getFieldCompHelpFileName()
{
    const TDirectoryAccess* d = getDirectoryAccess();
    return d ? d->getFieldCompHelpFileName() : std::string();
}

std::string getExeDirectory()
{
    const TDirectoryAccess* d = getDirectoryAccess();
    return d ? d->getExeDirectory() : std::string();
}

std::string initMainIniFileName()
{
    const std::string name = getMainIniFileName();
    const std::string dataDir = getApplicationDataDir();
    if (name.empty() || dataDir.empty())
        return std::string();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const fs::path target = fs::path(dataDir) / name;
    if (!fs::exists(fs::symlink_status(target, ec))) {
        // Only the program's own folder is searched; a file in the working
        // folder is never adopted as the settings, and nothing is moved out
        // of an installed tree.
        const std::string exeDir = getExeDirectory();
        if (!exeDir.empty() && !isInstalledProgramFolder(exeDir)) {
            const fs::path old = fs::path(exeDir) / name;
            if (fs::is_regular_file(old, ec))
                moveFile(old, target);
        }
    }
    return target.string();
}

TSysSettings loadSysSettings(const std::string& aFileName, ISysSettingsReceiver* aReceiver)
{
    TSysSettings s;
    IOrvikIniFilePtr ini;
    try {
        ini = createIniFile(aFileName);
    } catch (const IniFileError&) {
        ini = createMemoryIniFile(); // an unreadable file reads as all defaults
    }
    ini->setActiveSection("sys");
    // An installed program's default folders lie in the user's data folder,
    // never below the installation.
    std::string exeDir = getExeDirectory();
    if (isInstalledProgramFolder(exeDir)) {
        const std::string dataDir = getApplicationDataDir();
        exeDir = dataDir.empty() ? std::string() : dataDir + "/";
    }
    s.picturePath = ini->readStringValue("picturepath", exeDir + "pictures");
    if (aReceiver)
        aReceiver->SetPicturePath(s.picturePath);
    s.dataPath = ini->readStringValue("datapath", exeDir + "data");
    if (aReceiver)
        aReceiver->SetDataPath(s.dataPath);
    logDebug("loading lastusedini from " + aFileName);
    s.lastUsedIni = ini->readStringValue("lastusedini", "default.ini");
    if (aReceiver)
        aReceiver->setLastUsedIni(s.lastUsedIni);
    s.showIntroPage = ini->readBooleanValue("showintropage", true);
    if (aReceiver)
        aReceiver->setShowIntroPage(s.showIntroPage);
    ini->freeFile();
    return s;
}

} // namespace lamivex
