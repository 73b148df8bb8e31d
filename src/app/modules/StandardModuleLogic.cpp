/*
 * Builds the names of the quick-start documents and opens them and the handbook through one opener
 * kept in the program context. Until setDocumentOpener has run, each open attempt fails and the
 * user gets the no-viewer information. Quick-start names are checked against their folder before
 * opening; the handbook name goes to the opener as it was given to the constructor.
 */
#include "app/modules/StandardModuleLogic.h"

#include "app/modules/FlowControl.h"
#include "app/services/DirectoryAccess.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <filesystem>
#include <system_error>

namespace lamivex {

namespace {

struct TDocumentOpenerState {
    TDocumentOpener opener;
};

// Whether aPath lies inside aFolder once both are normalised.
bool isInside(const std::filesystem::path& aPath, const std::filesystem::path& aFolder)
{
    const auto p = aPath.lexically_normal();
    const auto f = aFolder.lexically_normal();
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty())
            continue; // a trailing separator
        // Whole path components are compared, not characters, so /data/qst2/a.pdf does not count
        // as inside /data/qst.
        if (pi == p.end() || *pi != *fi)
            return false;
    }
    // Something must remain after the folder's components: the folder itself is not inside itself.
    return pi != p.end();
}

// No program opened the document: no input of the user's is wrong, so the
// information names the file, to be opened with a PDF reader of one's own.
void tellNoDocumentViewer(const std::string& aFileName)
{
    showInformationMessage(kMsgNoDocumentViewer, aFileName);
}

} // namespace

void setDocumentOpener(TDocumentOpener aOpener)
{
    programContext().state<TDocumentOpenerState>().opener = std::move(aOpener);
}

bool openDocument(const std::string& aFileName)
{
    const auto& opener = programContext().state<TDocumentOpenerState>().opener;
    // An empty std::function tests false, which keeps the call from throwing
    // std::bad_function_call.
    return opener && opener(aFileName);
}

std::string getQstDirectory()
{
    return getApplicationDataDir() + "/qst";
}

void TStandardModuleLogic::createIni(const std::string& aFileName)
{
    fIni = createSettingsIniFile(aFileName);
}

void TStandardModuleLogic::SetPicturePath(const std::string& aPath)
{
    getFlowControl()->SetPicturePathToAllModules(aPath);
}

std::string TStandardModuleLogic::getQSTFileName(const std::string& aName) const
{
    std::string name;
    for (char c : aName)
        if (c != '&')
            name += c;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::path(getQstDirectory()) / ("QST - " + name + ".pdf");
    const std::filesystem::path absolute = std::filesystem::absolute(full, ec);
    // Normalising resolves ".." in the name: "a/../../b" gives b.pdf beside the qst folder, which
    // openQST then rejects.
    return (ec ? full : absolute).lexically_normal().string();
}

void TStandardModuleLogic::openQST(const std::string& aName) const
{
    const std::string file = getQSTFileName(aName);
    std::error_code ec;
    const auto folder = std::filesystem::absolute(getQstDirectory(), ec);
    // The folder test comes first, so the disk is not queried for a file outside the folder.
    if (ec || !isInside(file, folder) || !std::filesystem::is_regular_file(file, ec)) {
        reportInputError(137, file);
        return;
    }
    if (!openDocument(file))
        tellNoDocumentViewer(file);
}

void TStandardModuleLogic::downLoadOrOpenHelpFile() const
{
    if (!openDocument(fHandBookName))
        tellNoDocumentViewer(fHandBookName);
}

} // namespace lamivex
