#pragma once
// The whole run of Quarnis: the program entry's start-up sequence and the
// message loop. The program's main calls it; a caller may adjust the parts
// the start-up uses (modules, pages, dialogs) before they are used.

#include "app/StartUp.h"

#include <functional>

namespace lamivex {

using TStartUpPartsAdjuster = std::function<void(TStartUpParts& aParts)>;

// The project commands of Quarnis: the project loader (also the road every
// project load of the shell takes) and the ask-on-start dialog on the data
// folder's example list.
IProjectManagementLogicPtr createQuarnisProjectManagement();

// The parts Quarnis starts with.
TStartUpParts createQuarnisParts(const std::string& aExecutablePath);

// Answers the process's exit status.
int runQuarnis(int argc, char** argv, const TStartUpPartsAdjuster& aAdjust = {});

} // namespace lamivex
