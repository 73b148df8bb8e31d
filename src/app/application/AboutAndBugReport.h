#pragma once
// The windows through which the program points outside itself: the about
// window's texts and credit rows, the bug-report logic, and the values of
// the directory-information window. The forms implement IAboutWindow and
// IReportBugFormular; shell links (documents, web and mail addresses) are
// opened by the Qt layer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The maker as the copyright line names it, and the address that takes
// questions about the program.
inline constexpr const char* kMakerName = "Orvik";
inline constexpr const char* kMakerInfoMailAddress = "info@lamivex.example";

// One credited component of the about window.
struct TCreditRow {
    std::string fName;
    std::string fUse;
    std::string fWebAddress;
};

class TAboutPageLogic {
public:
    // aVersionName: the standard module's version name; aCurrentYear: the
    // year the copyright runs to.
    TAboutPageLogic(std::string aProgName, std::string aVersionName, int aCurrentYear);

    std::string getVersionName() const { return fVerName; }
    std::string getCopyRightText() const { return fCopyRight; }
    std::string getFreeWareText() const { return freeware; }
    std::string getTradeMarkText() const { return fTradeMark; }
    std::string getURL() const;
    bool no2DGraphView() const;
    bool no3DGraphView() const;
    bool noAniView() const;

    // The credit panel is left out when the build has none of the three
    // views; otherwise the rows of absent views are left out.
    bool showCreditPanel() const { return !(no2DGraphView() && no3DGraphView() && noAniView()); }
    std::vector<TCreditRow> getCreditRows() const;

private:
    std::string fVerName;
    std::string fCopyRight;
    std::string fTradeMark;
    std::string freeware;
    std::string fProgName;
};

class IAboutWindow {
public:
    virtual ~IAboutWindow() = default;
    virtual void showPageModal() = 0;
    virtual void updateTranslation() = 0;
};

class IReportBugLogic;

// The bug-report dialog as its logic sees it.
class IReportBugFormular {
public:
    virtual ~IReportBugFormular() = default;
    // Answers true when the user confirmed with a description.
    virtual bool showPageModal() = 0;
    virtual void setLogicClass(IReportBugLogic* aLogic) = 0;
    virtual void updateTranslation() = 0;
    virtual int getModuleIndex(const std::string& aModuleName) = 0;
    virtual void addComponent(int aModuleIndex, const std::string& aCompName) = 0;
};

// The report-a-bug dialog the modules name their parts to: the one the
// program installs, or none.
void setReportBugDialog(std::function<IReportBugFormular*()> aDialog);
IReportBugFormular* getReportBugDialog();

class IReportBugLogic {
public:
    virtual ~IReportBugLogic() = default;
    virtual int getComponentCount() const = 0;
    virtual int getModuleCount() const = 0;
    virtual std::string getPageName(int aIndex) const = 0;
    virtual void setSelectedComponent(const std::string& aComp) = 0;
    virtual void setSelectedModule(const std::string& aModule) = 0;
    virtual void setDescription(const std::string& aDesc) = 0;
    virtual void reportBug(bool aDoReport) = 0;
    virtual std::string getInfoText() const = 0;
};

class TReportBugLogic : public IReportBugLogic {
public:
    // Hands itself to aPage (setLogicClass).
    TReportBugLogic(IReportBugFormular* aPage, const std::string& aIniName, bool aIsKarvish, bool aIsVoskel);

    int getComponentCount() const override { return static_cast<int>(fPages.size()); }
    int getModuleCount() const override { return 0; }
    std::string getPageName(int aIndex) const override;
    void setSelectedComponent(const std::string& aComp) override { fSelectedComponent = aComp; }
    void setSelectedModule(const std::string& aModule) override { fSelectedModule = aModule; }
    void setDescription(const std::string& aDesc) override { fDescription = aDesc; }
    void reportBug(bool aDoReport) override { fDoSendReport = aDoReport; }
    std::string getInfoText() const override { return fInfoText; }

    bool doSendReport() const { return fDoSendReport; }
    std::string getSelectedComponent() const { return fSelectedComponent; }
    std::string getSelectedModule() const { return fSelectedModule; }
    std::string getDescription() const { return fDescription; }

private:
    std::vector<std::string> fPages;
    std::string fSelectedComponent;
    std::string fSelectedModule;
    std::string fDescription;
    std::string fInfoText;
    bool fDoSendReport = false;
    IReportBugFormular* fFormular = nullptr;
    bool fIsVoskel = false;
    bool fIsKarvish = false;
};

class TReportBugWindow {
public:
    // aPage is not owned and must outlive the window.
    TReportBugWindow(IReportBugFormular* aPage, const std::string& aIniName, bool aIsKarvish = false,
                     bool aIsVoskel = false);
    // Shows the dialog; true when the user confirmed a report.
    bool sendReportAfterWindowWasShown();
    std::string getSelectedComponent() const { return fLogic.getSelectedComponent(); }
    std::string getSelectedModule() const { return fLogic.getSelectedModule(); }
    std::string getDescription() const { return fLogic.getDescription(); }
    int getModuleIndex(const std::string& aModuleName) { return fFormular->getModuleIndex(aModuleName); }
    void addComponent(int aModuleIdx, const std::string& aCompName)
    {
        fFormular->addComponent(aModuleIdx, aCompName);
    }

private:
    IReportBugFormular* fFormular;
    TReportBugLogic fLogic;
};

// The bug-report dialog's model: modules with their components, matched
// without regard to letter case. The Qt dialog shows it.
class TReportBugModules {
public:
    // The index of the module; an unknown one is appended with no components.
    int getModuleIndex(const std::string& aModuleName);
    // Throws std::out_of_range for an index outside the list.
    void addComponent(int aModuleIndex, const std::string& aCompName);
    int moduleCount() const { return static_cast<int>(fModules.size()); }
    const std::string& moduleName(int aIndex) const { return fModules.at(aIndex); }
    const std::vector<std::string>& components(int aModuleIndex) const
    {
        return fComponents.at(aModuleIndex);
    }

private:
    std::vector<std::string> fModules;
    std::vector<std::vector<std::string>> fComponents;
};

// True when every line of a description is blank.
bool isBlankDescription(const std::string& aText);

// The values of the directory-information window (paths with "/"); the
// QST folder is getQstDirectory of the standard module logic.
std::string getExecutableDirectory();
std::string getProgramSettingsFile();
bool usesDatabase();
std::string getUsedDatabaseName();
std::string getPersonalExamplesDirectory();

} // namespace lamivex
