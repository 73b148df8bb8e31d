/*
 * Builds the texts and credit rows of the about window, carries a bug report from its form back to
 * the caller and composes paths below the application data directory. For a report, the logic
 * registers itself with the form, takes the user's choices through its setters, and the window
 * reads them back from the logic after the modal call. The credit rows follow the view switches of
 * the running build, which are looked up on each call.
 */
#include "app/application/AboutAndBugReport.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/services/DirectoryAccess.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"

#include <stdexcept>

namespace lamivex {

namespace {
// A view switch of the running build; false without application.
bool viewSwitch(bool (TDefineControl::*aSwitch)() const)
{
    TDefineControl* defines = getDefineControl();
    return defines ? (defines->*aSwitch)() : false;
}

struct TReportBugDialogState {
    std::function<IReportBugFormular*()> dialog;
};
} // namespace

void setReportBugDialog(std::function<IReportBugFormular*()> aDialog)
{
    programContext().state<TReportBugDialogState>().dialog = std::move(aDialog);
}

IReportBugFormular* getReportBugDialog()
{
    const auto& dialog = programContext().state<TReportBugDialogState>().dialog;
    return dialog ? dialog() : nullptr;
}

TAboutPageLogic::TAboutPageLogic(std::string aProgName, std::string aVersionName, int aCurrentYear)
    : fVerName(std::move(aVersionName)), fProgName(std::move(aProgName))
{
    // Without an application object, a temporary version detail supplies the start year, so the
    // page can be built before or without one. Start year 2005 and current year 2024 give "(c)
    // 2005-2024 " plus the maker's name.
    const int startYear = getApplication() ? getStartYear() : TVersionDetailLamivex().getStartYear();
    fCopyRight = "(c) " + std::to_string(startYear) + "-" + std::to_string(aCurrentYear) + " " + kMakerName;
    // Uses the member because aProgName was already moved from in the initializer list.
    freeware = "freeware-components used by " + fProgName + ":";
    fTradeMark = "Lamivex, Quarnis, Varnel and Doralin are trademarks of their owner. All other names are "
                 "trademarks of their respective owners.";
}

std::string TAboutPageLogic::getURL() const
{
    // The application's link already starts with the maker's address.
    return getLink();
}
bool TAboutPageLogic::no2DGraphView() const
{
    return viewSwitch(&TDefineControl::noGraph2DView);
}
bool TAboutPageLogic::no3DGraphView() const
{
    return viewSwitch(&TDefineControl::noGraph3DView);
}
bool TAboutPageLogic::noAniView() const
{
    return viewSwitch(&TDefineControl::noAnimationView);
}

std::vector<TCreditRow> TAboutPageLogic::getCreditRows() const
{
    std::vector<TCreditRow> rows;
    // A build lacking all three views gets an empty list, not even the rows that depend on no
    // view.
    if (!showCreditPanel())
        return rows;
    rows.push_back({"Qt", "user interface", "https://www.qt.io"});
    if (!no2DGraphView())
        rows.push_back({"QCustomPlot", "line graphs", "https://www.qcustomplot.com"});
    if (!noAniView())
        rows.push_back({"FFmpeg", "video export", "https://ffmpeg.org"});
    rows.push_back({"pugixml", "XML test reports", "https://pugixml.org"});
    rows.push_back({"libEMF", "EMF pictures", "https://libemf.sourceforge.net"});
    return rows;
}

TReportBugLogic::TReportBugLogic(IReportBugFormular* aPage, const std::string& aIniName, bool aIsKarvish,
                                 bool aIsVoskel)
    : fFormular(aPage), fIsVoskel(aIsVoskel), fIsKarvish(aIsKarvish)
{
    fInfoText =
        "If you think your problem could be caused by your settings please close the software after your "
        "email program is started an attach the file " +
        aIniName + " from your installation directory.";
    // Comes last, so the form can read the info text at once. The form receives the address of
    // this object, which must therefore stay in place for as long as the form uses it.
    if (fFormular)
        fFormular->setLogicClass(this);
}

std::string TReportBugLogic::getPageName(int aIndex) const
{
    // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it too.
    return fPages.at(static_cast<std::size_t>(aIndex));
}

TReportBugWindow::TReportBugWindow(IReportBugFormular* aPage, const std::string& aIniName, bool aIsKarvish,
                                   bool aIsVoskel)
    : fFormular(aPage), fLogic(aPage, aIniName, aIsKarvish, aIsVoskel)
{
}

bool TReportBugWindow::sendReportAfterWindowWasShown()
{
    // Clears the answer of an earlier showing. The result of showPageModal is not used: a report
    // counts as confirmed when reportBug(true) reached the logic while the form was open, so
    // without a form the answer is false.
    fLogic.reportBug(false);
    if (fFormular)
        fFormular->showPageModal();
    return fLogic.doSendReport();
}

int TReportBugModules::getModuleIndex(const std::string& aModuleName)
{
    // The first spelling is kept: after "Mesh" was added as 0, asking for "MESH" returns 0 and the
    // name stays "Mesh".
    for (std::size_t i = 0; i < fModules.size(); ++i)
        if (sameTextIgnoringCase(fModules[i], aModuleName))
            return static_cast<int>(i);
    fModules.push_back(aModuleName);
    // Both lists grow together, because one index addresses a module's name and its components.
    fComponents.emplace_back();
    return static_cast<int>(fModules.size() - 1);
}

void TReportBugModules::addComponent(int aModuleIndex, const std::string& aCompName)
{
    // Checked before the cast to unsigned, so the exception names the index as the caller passed
    // it.
    if (aModuleIndex < 0 || aModuleIndex >= moduleCount())
        throw std::out_of_range("module index " + std::to_string(aModuleIndex) + " outside the module list");
    fComponents[static_cast<std::size_t>(aModuleIndex)].push_back(aCompName);
}

bool isBlankDescription(const std::string& aText)
{
    // Empty text counts as blank, and so does "\r\n \t"; one other character is enough to make it
    // a description.
    for (char c : aText)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

std::string getExecutableDirectory()
{
    return lamivex::getExeDirectory();
}

std::string getProgramSettingsFile()
{
    const std::string dir = getApplicationDataDir();
    // An unknown data directory gives an empty path; joining regardless would name a file in the
    // root directory.
    return dir.empty() ? std::string() : dir + "/" + getMainIniFileName();
}

bool usesDatabase()
{
    return false;
}
std::string getUsedDatabaseName()
{
    return std::string();
}

std::string getPersonalExamplesDirectory()
{
    const std::string dir = getApplicationDataDir();
    return dir.empty() ? std::string() : dir + "/example";
}

} // namespace lamivex
