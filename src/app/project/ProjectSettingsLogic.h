#pragma once
// The project settings: the contour plot, the user-defined colours, the
// animation definition and the animation view of the current project. They
// are read from and written to the project file; with no project loaded they
// are shown from "default.ini" in the data folder and never written.

#include "persistence/SettingsInterfaces.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The four pages; a missing one is the null page. The animation pages are
// left out when the build has no animation view.
struct TProjectSettingsPages {
    std::shared_ptr<IContourPlotSettings> contourPlot;
    std::shared_ptr<IUserDefinedColorSettings> colors;
    std::shared_ptr<IAnimationSettings> animation;
    std::shared_ptr<IAnimationPanelSettings> animationPanel;
};

// The pages a program adds to its settings: run-time pages of the program
// settings and the pages of the project settings, asked for when the
// settings are created. Without a source there are none.
struct TSettingsPagesSource {
    std::function<std::vector<IQVSettingsFormPtr>()> programPages;
    std::function<TProjectSettingsPages()> projectPages;
    // Runs after OK has written the project pages (the graphs redraw).
    std::function<void()> projectSaved;
};
void setSettingsPagesSource(TSettingsPagesSource aSource);
const TSettingsPagesSource& settingsPagesSource();
// The program's animation pages for project settings made from now on
// (those made without their own).
void setProgramAnimationSettingsPages(std::shared_ptr<IAnimationSettings> aAnimation,
                                      std::shared_ptr<IAnimationPanelSettings> aPanel);

class TProjectSettingsLogic : public IProjectSettings {
public:
    // The tabs of the dialog, in order.
    enum TTab { kContourPlotTab = 0, kUserDefinedColorTab = 1, kAnimateTab = 2, kAnimatePanelTab = 3 };

    explicit TProjectSettingsLogic(TProjectSettingsPages aPages = {});

    void save(IOrvikIniFile& aSaveFile) override;
    void load(IOrvikIniFile& aLoadFile) override;
    void showFormular() override;
    void selectAnimationSettings() override { select(kAnimatePanelTab); }
    void selectUserDefinedColorSettings() override { select(kUserDefinedColorTab); }
    void selectContourPlotSettings() override { select(kContourPlotTab); }
    void showFormularModal() override;
    void setCaller(std::shared_ptr<IProjectSettingsCaller> aCaller) override { fCaller = std::move(aCaller); }
    std::shared_ptr<IUserDefinedColorSettings> getUserDefinedColorSettings() override { return fColors; }
    std::shared_ptr<IContourPlotSettings> getContourPlotSettings() override { return fContourPlot; }
    std::shared_ptr<IAnimationSettings> getAnimationSettings() override;
    std::shared_ptr<IAnimationPanelSettings> getAnimationPanelSettings() override;

    // Whether the animation tabs are shown.
    bool withAnimationPages() const;
    // The program's animation pages, once they exist (ignored without the tabs).
    void setAnimationPages(std::shared_ptr<IAnimationSettings> aAnimation,
                           std::shared_ptr<IAnimationPanelSettings> aPanel);
    // The file the dialog shows: the project file, or "default.ini" in the
    // data folder while no project is loaded.
    std::string shownFileName() const;
    // Reloads the pages from the shown file (every opening of the dialog).
    void formShow();
    // OK: saves the project first, then writes the pages into the project
    // file; with no project loaded nothing is written. Answers whether the
    // file was written.
    bool pressOk();
    // cancel: the pages go back to what the file holds.
    void pressCancel();

    std::shared_ptr<IProjectSettingsCaller> getCaller() const { return fCaller; }

    // The form's side: show (modal or not) and make a tab the current one.
    std::function<void(bool aModal)> onShow;
    std::function<void(int aTab)> onSelect;
    // Saves the current project (the standard module's project save).
    std::function<void()> saveProject;
    // Runs after OK has written the pages.
    std::function<void()> onSaved;

private:
    void select(int aTab);

    std::shared_ptr<IContourPlotSettings> fContourPlot;
    std::shared_ptr<IUserDefinedColorSettings> fColors;
    std::shared_ptr<IAnimationSettings> fAnimation;
    std::shared_ptr<IAnimationPanelSettings> fAnimationPanel;
    std::shared_ptr<IProjectSettingsCaller> fCaller;
};

} // namespace lamivex
