/*
 * Carries out the project commands of the main window: new, load, save, save as and the recent
 * list. The flow control's projectinifilename is the state they share; loading or saving as sets
 * it, and a later plain save writes to it. Commands that replace the project first go through
 * confirmLeaveProject, and the save paths end in afterProjectSaved once the write has succeeded.
 * setFormular has to come before the load and save commands, which otherwise return without
 * effect; the recent list works without it.
 */
#include "app/project/ProjectManagement.h"

#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ProjectLoading.h"
#include "app/project/ProjectSaveHooks.h"
#include "core/base/Messages.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/RecentProjects.h"

namespace lamivex {

namespace {
// Marks a project that has no file name of its own yet: createNewProject sets it, and saveToFile
// asks for a name only when the current name equals it exactly.
const std::string kDefaultProject = "default.ini";
constexpr int kMsgProjectNotSaved = 135;
} // namespace

TProjectManagementLogic::TProjectManagementLogic(IChooseProjectDlgPtr aChooseProjectDialog,
                                                 std::shared_ptr<TProjectLoader> aLoader)
    : fChooseProjectDialog(std::move(aChooseProjectDialog)), fLoader(std::move(aLoader))
{
}

void TProjectManagementLogic::createNewProject(TSender aSender)
{
    // The window is tested first, so without one confirmLeaveProject is not called at all.
    if (!fFormular || !confirmLeaveProject(aSender))
        return;
    auto* flow = getFlowControl();
    flow->projectinifilename = kDefaultProject;
    fFormular->setServerIniName(kDefaultProject);
    fFormular->loadProjectWithName(flow->projectinifilename, true, false, "");
    fFormular->updateCaption();
    // Set before afterProjectWasLoaded, so that call already finds the flag on.
    flow->showLoadPageTree = true;
    flow->afterProjectWasLoaded();
}

bool TProjectManagementLogic::loadSelectedProject(TSender aSender, const IModuleOpenerPtr& aModuleOpener)
{
    if (!fFormular || !fLoader || !confirmLeaveProject(aSender))
        return false;
    fFormular->setActualProjectFilterToLoadDialog();
    INativeFileDialog& dialog = fFormular->getLoadProjectDialog();
    if (!loadSelectedProjectFromDialog(*fLoader, fLoader->pages(), dialog, aModuleOpener))
        return false;
    // Reached only after a successful load, so a cancelled or failed one keeps the old name. The
    // load took the first selected file, which is why front() names the same project. The loader's
    // own flow control is used, as its context may supply one.
    auto& flow = fLoader->flowControl();
    flow.projectinifilename = dialog.getSelectedFileNames().front();
    fFormular->setServerIniName(flow.projectinifilename);
    flow.afterProjectWasLoaded();
    return true;
}

bool TProjectManagementLogic::loadPersonalProject(bool aFullView)
{
    if (!fFormular || !fChooseProjectDialog || !confirmLeaveProject(nullptr))
        return false;
    if (aFullView)
        fChooseProjectDialog->showCancelDesign();
    else
        fChooseProjectDialog->showOnlyPersonalProjects();
    // Only 1 means OK; cancel (2) and a failed showing (3) both end here.
    if (fChooseProjectDialog->showDialogModal() != 1)
        return false;
    const std::string name = fChooseProjectDialog->getProjectName();
    if (name.empty())
        return false;
    // The name is handed to the window's load; projectinifilename is not set here, unlike in
    // loadSelectedProject.
    return fFormular->loadProjectWithName(name, true, fChooseProjectDialog->shouldOpenQST(),
                                          fChooseProjectDialog->getQSTName());
}

// Returns false so that a save path can report and leave in one statement.
bool TProjectManagementLogic::reportNotSaved()
{
    showInputError(kMsgProjectNotSaved, "This edition does not write project files.");
    return false;
}

bool TProjectManagementLogic::saveToFile(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener)
{
    if (!fFormular)
        return false;
    auto* flow = getFlowControl();
    if (flow->projectinifilename != kDefaultProject) {
        if (!saveProjectUnderName(flow->projectinifilename, false))
            return reportNotSaved();
    } else {
        // A name is taken only from a dialog that ran and was confirmed. No
        // dialog runs in this edition: the user who asked for the save (on
        // exit, say) is told that nothing was written.
        INativeFileDialog& dialog = fFormular->getSaveProjectDialog();
        if (!executeProjectSaveDialog(dialog))
            return reportNotSaved();
        // A confirmed dialog without a selection ends silently; it also guards the front() below.
        if (dialog.getSelectedFileNames().empty())
            return false;
        const std::string name = dialog.getSelectedFileNames().front();
        if (name.empty() || !saveProjectUnderName(name, false))
            return reportNotSaved();
        // Taken over only after the write succeeded, so a failed save leaves "default.ini" in
        // place and the next save asks for a name again.
        flow->projectinifilename = name;
    }
    fFormular->updateCaption();
    afterProjectSaved(aMaxProjectsInList, aModuleOpener);
    return true;
}

bool TProjectManagementLogic::saveToNewFile(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener)
{
    if (!fFormular)
        return false;
    INativeFileDialog& dialog = fFormular->getSaveProjectDialog();
    // Cancelling ends without a message here, whereas saveToFile reports it.
    if (!executeProjectSaveDialog(dialog) || dialog.getSelectedFileNames().empty())
        return false;
    const std::string name = dialog.getSelectedFileNames().front();
    if (name.empty() || !saveProjectUnderName(name, false))
        return reportNotSaved();
    auto* flow = getFlowControl();
    flow->projectinifilename = name;
    afterProjectSaved(aMaxProjectsInList, aModuleOpener);
    fFormular->setServerIniName(name);
    fFormular->updateCaption();
    return true;
}

// Call only after a successful write, with projectinifilename already holding the saved name.
void TProjectManagementLogic::afterProjectSaved(int aMaxProjectsInList, const IModuleOpenerPtr& aModuleOpener)
{
    auto* flow = getFlowControl();
    flow->updateMenus(aMaxProjectsInList, aModuleOpener);
    auto standard = getStandardModule();
    if (standard) {
        if (auto graph = standard->getGraph2DPage())
            graph->projectWasSaved();
    }
    if (flow->isPostImpactMode()) {
        // The cast of a null pointer gives null, so an absent module is skipped just like one
        // without 2D graphs.
        if (auto* m = dynamic_cast<IQVModuleWithGraph2D*>(getPostImpactModule().get()))
            m->projectWasSaved();
    }
    if (projectLoadState().animationHasSeveralSteps) {
        if (auto* m = dynamic_cast<IQVModuleWithGraph2D*>(getTembrikModule().get()))
            m->projectWasSaved();
    }
}

void TProjectManagementLogic::loadRecentProjectsFromFile(const std::string& aFileName, int aMaxProjects)
{
    // Without a recent list, nothing is read.
    if (auto* recent = getRecentProjects())
        recent->loadFromIni(aFileName, aMaxProjects);
}

void TProjectManagementLogic::saveRecentProjectsToFile(IOrvikIniFile& aIniSave)
{
    if (auto* recent = getRecentProjects())
        recent->save2ini(aIniSave);
}

} // namespace lamivex
