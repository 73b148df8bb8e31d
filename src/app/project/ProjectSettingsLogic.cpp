/*
 * Moves the settings pages of a project between memory and an ini file and drives the dialog that
 * edits them. Opening and cancelling both go through formShow, which fills the pages from the file
 * named by shownFileName; pressOk goes the other way with save. The contour plot and colour pages
 * exist from construction on, while the animation pages stay null in a build without animation
 * view, so code here tests them before use. The form and the project save are reached through
 * hooks such as onShow and saveProject, and an unset one is skipped.
 */
#include "app/project/ProjectSettingsLogic.h"

#include "app/application/DefineControl.h"
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "app/services/DirectoryAccess.h"
#include "core/base/Messages.h"
#include "persistence/NullSettings.h"

namespace lamivex {

namespace {

constexpr int kMsgCouldNotSaveSettings = 149;

bool isDefaultProject(const std::string& aName)
{
    return aName == "default.ini";
}

// The holder is built on first use, so a caller running during static initialisation of another
// source file still finds it ready.
TSettingsPagesSource& pagesSource()
{
    static TSettingsPagesSource source;
    return source;
}

TProjectSettingsPages& programAnimationPages()
{
    static TProjectSettingsPages pages;
    return pages;
}

} // namespace

void setSettingsPagesSource(TSettingsPagesSource aSource)
{
    pagesSource() = std::move(aSource);
}

const TSettingsPagesSource& settingsPagesSource()
{
    return pagesSource();
}

void setProgramAnimationSettingsPages(std::shared_ptr<IAnimationSettings> aAnimation,
                                      std::shared_ptr<IAnimationPanelSettings> aPanel)
{
    programAnimationPages().animation = std::move(aAnimation);
    programAnimationPages().animationPanel = std::move(aPanel);
}

TProjectSettingsLogic::TProjectSettingsLogic(TProjectSettingsPages aPages)
    : fContourPlot(std::move(aPages.contourPlot)), fColors(std::move(aPages.colors))
{
    if (!fContourPlot)
        fContourPlot = std::make_shared<TNullContourPlotSettings>();
    if (!fColors)
        fColors = createNullUserDefinedColorSettings();
    // An animation page is chosen in this order: the one passed in, the program's, a null page.
    // Without animation view a passed page is dropped.
    if (withAnimationPages()) {
        if (!aPages.animation)
            aPages.animation = programAnimationPages().animation;
        if (!aPages.animationPanel)
            aPages.animationPanel = programAnimationPages().animationPanel;
        fAnimation =
            aPages.animation ? std::move(aPages.animation) : std::make_shared<TNullAnimationSettings>();
        fAnimationPanel = aPages.animationPanel ? std::move(aPages.animationPanel)
                                                : std::make_shared<TNullAnimationPanelSettings>();
    }
}

bool TProjectSettingsLogic::withAnimationPages() const
{
    return !noAnimationView();
}

void TProjectSettingsLogic::setAnimationPages(std::shared_ptr<IAnimationSettings> aAnimation,
                                              std::shared_ptr<IAnimationPanelSettings> aPanel)
{
    if (!withAnimationPages())
        return;
    // A null argument leaves that page as it was, so one page can be replaced without the other.
    if (aAnimation)
        fAnimation = std::move(aAnimation);
    if (aPanel)
        fAnimationPanel = std::move(aPanel);
}

std::shared_ptr<IAnimationSettings> TProjectSettingsLogic::getAnimationSettings()
{
    // Callers get an object even without animation pages; it is made for the call and not kept, so
    // save never sees it.
    if (!fAnimation)
        return std::make_shared<TNullAnimationSettings>();
    return fAnimation;
}

std::shared_ptr<IAnimationPanelSettings> TProjectSettingsLogic::getAnimationPanelSettings()
{
    if (!fAnimationPanel)
        return std::make_shared<TNullAnimationPanelSettings>();
    return fAnimationPanel;
}

void TProjectSettingsLogic::load(IOrvikIniFile& aLoadFile)
{
    fContourPlot->loadfromini(aLoadFile);
    fColors->loadfromini(aLoadFile);
    if (fAnimation)
        fAnimation->loadfromini(aLoadFile);
    if (fAnimationPanel)
        fAnimationPanel->loadfromini(aLoadFile);
}

void TProjectSettingsLogic::save(IOrvikIniFile& aSaveFile)
{
    fContourPlot->save2ini(aSaveFile);
    fColors->save2ini(aSaveFile);
    if (fAnimation)
        fAnimation->save2ini(aSaveFile);
    if (fAnimationPanel)
        fAnimationPanel->save2ini(aSaveFile);
}

void TProjectSettingsLogic::select(int aTab)
{
    if (!withAnimationPages() && (aTab == kAnimateTab || aTab == kAnimatePanelTab))
        return;
    if (onSelect)
        onSelect(aTab);
}

void TProjectSettingsLogic::showFormular()
{
    // The pages are filled before onShow, because a modal form may not return until it is closed.
    formShow();
    if (onShow)
        onShow(false);
}

void TProjectSettingsLogic::showFormularModal()
{
    formShow();
    if (onShow)
        onShow(true);
}

std::string TProjectSettingsLogic::shownFileName() const
{
    const std::string name = getFlowControl()->projectinifilename;
    if (!isDefaultProject(name))
        return name;
    return getApplicationDataDir() + "/default.ini";
}

void TProjectSettingsLogic::formShow()
{
    const std::string name = shownFileName();
    try {
        IOrvikIniFilePtr file = createDataIniFile(name);
        load(*file);
        file->freeFile();
    } catch (const std::exception& e) {
        reportInputError(kMsgCantReadProject, name + ": " + e.what());
    }
}

bool TProjectSettingsLogic::pressOk()
{
    const std::string name = getFlowControl()->projectinifilename;
    // The name "default.ini" counts as no project only where projects are managed; otherwise OK
    // writes the copy in the data folder.
    if (!noProjectManagement() && isDefaultProject(name))
        return false;
    if (saveProject)
        saveProject();
    // The name is worked out after saveProject, so a file name changed by that call is the one
    // written.
    const std::string fileName = shownFileName();
    try {
        IOrvikIniFilePtr file = createDataIniFile(fileName);
        save(*file);
        file->write2Disk();
        file->freeFile();
    } catch (const std::exception& e) {
        reportInputError(kMsgCouldNotSaveSettings, fileName + ": " + e.what());
        return false;
    }
    if (onSaved)
        onSaved();
    return true;
}

void TProjectSettingsLogic::pressCancel()
{
    formShow();
}

} // namespace lamivex
