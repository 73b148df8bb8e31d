#pragma once
// The logic behind the project commands of the main window: new project,
// load a chosen project, load a personal example, save, save as and the
// recent projects. It sees the main window only through
// IProjectManagementFormular and the start dialog through IChooseProjectDlg.

#include "app/modules/ModuleInterfaces.h"

#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;
class TProjectLoader;

// The ask-on-start dialog "Project Management Panel".
class IChooseProjectDlg {
public:
    virtual ~IChooseProjectDlg() = default;
    // 1 OK, 2 cancel, 3 when showing failed.
    virtual int showDialogModal() = 0;
    virtual bool useDefaultProject() = 0;
    virtual std::string getProjectName() = 0;
    virtual bool closeApplication() = 0;
    virtual void showOnlyPersonalProjects() = 0;
    virtual void showCancelDesign() = 0;
    virtual bool shouldOpenQST() = 0;
    virtual std::string getQSTName() = 0;
};
using IChooseProjectDlgPtr = std::shared_ptr<IChooseProjectDlg>;

// The main window as the project commands see it.
class IProjectManagementFormular {
public:
    virtual ~IProjectManagementFormular() = default;
    virtual void setServerIniName(const std::string& aName) = 0;
    virtual bool loadProjectWithName(const std::string& aName, bool aAllowModuleOpening, bool aOpenQST,
                                     const std::string& aQSTName) = 0;
    virtual void updateCaption() = 0;
    virtual void setActualProjectFilterToLoadDialog() = 0;
    virtual INativeFileDialog& getLoadProjectDialog() = 0;
    virtual INativeFileDialog& getSaveProjectDialog() = 0;
};

class TProjectManagementLogic {
public:
    TProjectManagementLogic(IChooseProjectDlgPtr aChooseProjectDialog,
                            std::shared_ptr<TProjectLoader> aLoader);

    void setFormular(IProjectManagementFormular* aPage) { fFormular = aPage; }
    IChooseProjectDlgPtr getChooseProjectPage() const { return fChooseProjectDialog; }

    void createNewProject(TSender aSender);
    // False when the dialog was cancelled or the load failed; the project
    // name then stays.
    bool loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aModuleOpener);
    bool loadPersonalProject(bool aFullView);
    // False (with message 135) when nothing was saved, which in this edition
    // is always: the caption, the recent list and the views then stay.
    bool saveToFile(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener);
    bool saveToNewFile(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener);
    void loadRecentProjectsFromFile(const std::string& aFileName, int aMaxProjects);
    void saveRecentProjectsToFile(IOrvikIniFile& aIniSave);

private:
    void afterProjectSaved(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener);
    bool reportNotSaved();

    IProjectManagementFormular* fFormular = nullptr;
    IChooseProjectDlgPtr fChooseProjectDialog;
    std::shared_ptr<TProjectLoader> fLoader;
};

} // namespace lamivex
