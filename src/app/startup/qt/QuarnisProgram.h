#pragma once
// The whole run of Quarnis: the program entry's start-up sequence and the
// message loop. The program's main calls it; a caller may adjust the parts
// the start-up uses (modules, pages, dialogs) before they are used.

#include "app/startup/StartUp.h"

#include <functional>

namespace lamivex {

class TMainWindow;
class TProgramSettings;
class TProjectSettingsLogic;

using TStartUpPartsAdjuster = std::function<void(TStartUpParts& aParts)>;
// Puts pages and views into the main window before the start-up runs and
// adjusts the parts to them (the program knows the view libraries, the
// shell does not).
using TMainWindowComposer = std::function<void(TMainWindow& aWindow, TStartUpParts& aParts)>;

// The project commands of Quarnis: the project loader (also the road every
// project load of the shell takes) over aPages (null: no page takes the
// project) and the ask-on-start dialog on the data folder's example list.
IProjectManagementLogicPtr
createQuarnisProjectManagement(std::shared_ptr<IProjectLoadPages> aPages = nullptr);

// What the ask-on-start dialog of Quarnis is given: the data folder, the
// example list and the project open dialog behind its "load" button.
struct TAskOnStartContext;
TAskOnStartContext quarnisAskOnStartContext();

// The settings of Quarnis: the program settings with the "Global Settings"
// dialog and the project settings with the "Project Settings" dialog, made
// when the application builds its singletons. aSaveProject saves the
// current project before the project settings are written into it.
void installQuarnisSettings(std::function<void()> aSaveProject);
// The settings of the running program; null before they were made or with
// other settings installed.
TProgramSettings* quarnisProgramSettings();
TProjectSettingsLogic* quarnisProjectSettings();
// A settings file that could not be read completely: the numbered message,
// in the test log as an error line when no dialog may be shown.
void reportSettingsFallBack(const std::string& aText);

// The parts Quarnis starts with.
TStartUpParts createQuarnisParts(const std::string& aExecutablePath);

// Answers the process's exit status.
int runQuarnis(int argc, char** argv, const TStartUpPartsAdjuster& aAdjust = {},
               const TMainWindowComposer& aCompose = {});

} // namespace lamivex
