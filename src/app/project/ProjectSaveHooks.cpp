/*
 * Answers the save and leave questions with constants and ignores every argument, so nothing is
 * written and leaving is never refused.
 */
#include "app/project/ProjectSaveHooks.h"

namespace lamivex {

bool executeProjectSaveDialog(INativeFileDialog&)
{
    return false;
}

bool saveProjectUnderName(const std::string&, bool)
{
    return false;
}

bool confirmLeaveProject(TSender)
{
    return true;
}

void writeProjectExtras(IOrvikIniFile&) {}
void writeProjectExtrasA(IOrvikIniFile&) {}
void writeProjectExtrasB(IOrvikIniFile&) {}
void writeMainIniExtras(IOrvikIniFile&) {}

} // namespace lamivex
