#pragma once
// The standard module's logic: the main settings file it opens at start,
// the data folder of the project dialogs, the last used project, and the
// handbook and quick-start (QST) documents. Documents are opened through an
// installable opener; the toolkit side installs one that opens local files.

#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IChooseProjectDlg;

// Opens a local document with the desktop's viewer; answers false when it
// could not. Without an opener nothing is opened.
using TDocumentOpener = std::function<bool(const std::string& aFileName)>;
void setDocumentOpener(TDocumentOpener aOpener);
bool openDocument(const std::string& aFileName);

// A document that no program could open, shown as information (added
// text: the file).
inline constexpr int kMsgNoDocumentViewer = 3395;

// The data folder followed by "/qst".
std::string getQstDirectory();

class TStandardModuleLogic {
public:
    TStandardModuleLogic(std::shared_ptr<IChooseProjectDlg> aProjectChooseDialog,
                         std::string aHandBookFileName)
        : fHandBookName(std::move(aHandBookFileName)), fChooseProject(std::move(aProjectChooseDialog))
    {
    }

    // Opens the file as a settings file and keeps it. Raises IniFileError.
    void createIni(const std::string& aFileName);
    IOrvikIniFilePtr getIni() const { return fIni; }
    std::string getDataPath() const { return fDatapath; }
    void setDataPath(const std::string& aValue) { fDatapath = aValue; }
    std::string getLastUsedIni() const { return fLastUsedIni; }
    void setLastUsedIni(const std::string& aIni) { fLastUsedIni = aIni; }
    // Hands the folder to every module through the flow control.
    void SetPicturePath(const std::string& aPath);
    // The absolute name "<qst folder>/QST - <name without &>.pdf".
    std::string getQSTFileName(const std::string& aName) const;
    // Opens the QST document; a missing document, or a name that leads out
    // of the QST folder, is reported as 137 with the file name.
    void openQST(const std::string& aName) const;
    std::string getHandbookFileName() const { return fHandBookName; }
    void downLoadOrOpenHelpFile() const;
    std::shared_ptr<IChooseProjectDlg> getChooseProjectDialog() const { return fChooseProject; }

private:
    IOrvikIniFilePtr fIni;
    std::string fDatapath;
    std::string fLastUsedIni;
    std::string fHandBookName;
    std::shared_ptr<IChooseProjectDlg> fChooseProject;
};

} // namespace lamivex
