#pragma once
// The pages Quarnis puts into its main window: the field plot page on the
// 2D graph tab, handed out by the standard module and given the field and
// display settings of every loaded project; the load page (its values
// without widgets), loaded with every project and written with it; the
// project settings read from every loaded project file.

#include "app/startup/StartUp.h"

namespace lamivex {

class GraphComplete;
class TMainWindow;

// Places the pages before the start-up runs and points the project loading
// of aParts at them.
void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts);

// The field plot page composeQuarnisPages placed into aWindow; null without one.
GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow);

} // namespace lamivex
