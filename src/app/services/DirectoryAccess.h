#pragma once
// The application data folder and the main settings file. The data folder is
// the user's data folder for the suite ($XDG_DATA_HOME/Orvik, else
// $HOME/.local/share/Orvik); there is none when neither is an absolute path.

#include <memory>
#include <string>

namespace lamivex {

class TDirectoryAccess {
public:
    // aExePath: the program file; empty takes the running program's file.
    TDirectoryAccess(std::string aPackage, std::string aAppName, std::string aMainIniName,
                     const std::string& aExePath = std::string());
    virtual ~TDirectoryAccess() = default;

    virtual bool useProgramParentAsDataDir() const { return false; }

    // The data folder without a trailing "/"; empty when there is none.
    std::string getApplicationDataDir() const;
    // The bare file name of the main settings file.
    std::string getMainIniFileName() const { return fMainIniName; }
    std::string getFieldCompHelpFileName() const;
    // The folder of the program file with a trailing "/".
    std::string getExeDirectory() const { return fExePath; }
    std::string getPackage() const { return fPackage; }
    std::string getAppName() const { return fAppName; }

private:
    std::string fPackage;
    std::string fAppName;
    std::string fExePath;
    std::string fMainIniName;
};

// The process-wide directory access object, kept for the rest of the run.
void createDirectoryAccess(const std::string& aPackage, const std::string& aAppName,
                           const std::string& aMainIniName, const std::string& aExePath = std::string());
TDirectoryAccess* getDirectoryAccess();

// Free forms; empty texts without a directory access object.
std::string getApplicationDataDir();
std::string getMainIniFileName();
std::string getFieldCompHelpFileName();
std::string getExeDirectory();

// The full path of the main settings file, fixed once at start: the data
// folder is created when missing, and an older settings file beside the
// program is moved into it when the data folder holds none. Empty when there
// is no data folder.
std::string initMainIniFileName();

// The four "sys" keys that belong to no settings dialog.
struct TSysSettings {
    std::string picturePath;
    std::string dataPath;
    std::string lastUsedIni;
    bool showIntroPage = true;
};

class ISysSettingsReceiver {
public:
    virtual ~ISysSettingsReceiver() = default;
    virtual void SetPicturePath(const std::string& aPath) = 0;
    virtual void SetDataPath(const std::string& aPath) = 0;
    virtual void setLastUsedIni(const std::string& aName) = 0;
    virtual void setShowIntroPage(bool aValue) = 0;
};

// Reads section "sys" of the main settings file (defaults for a missing
// file or key) and hands each value to the receiver. Writes nothing.
TSysSettings loadSysSettings(const std::string& aFileName, ISysSettingsReceiver* aReceiver = nullptr);

} // namespace lamivex
