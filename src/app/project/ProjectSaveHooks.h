#pragma once
// The points of the project road where a project would be saved or the user
// asked before leaving it. This edition writes no project files: the save
// hooks answer "not saved", so no caller updates the caption, the recent
// list or the views' saved state for a save that wrote nothing.

#include "app/widgets/NativeControls.h"

#include <string>

namespace lamivex {

class IOrvikIniFile;

// Would run the save dialog; answers false (no name was chosen).
bool executeProjectSaveDialog(INativeFileDialog& aDialog);
// Would write the project under the name; answers false (nothing written).
bool saveProjectUnderName(const std::string& aFileName, bool aSilent);
// Whether the current project may be left; always true.
bool confirmLeaveProject(TSender aSender);
// Extras a full edition adds to a project or the main settings file;
// nothing is written.
void writeProjectExtras(IOrvikIniFile& aIni);
void writeProjectExtrasA(IOrvikIniFile& aIni);
void writeProjectExtrasB(IOrvikIniFile& aIni);
void writeMainIniExtras(IOrvikIniFile& aIni);

} // namespace lamivex
