#pragma once
// The pages Quarnis puts into its main window: the material page on the
// material tab and the field plot page on the 2D graph tab, both handed out
// by the standard module; the material page reads and hands over the
// material of every loaded project, the field plot gets its field and
// display settings; the load page form on the load tab is loaded
// with every project and written with it; the project settings are read
// from every loaded project file; the animation parameter page, a window of
// its own, reads and writes its keys of the animation section.

#include "app/startup/StartUp.h"

namespace lamivex {

class GraphComplete;
class TAnimateParam2;
class TIndenter;
class TLineGraphForm;
class TValueBrowserForm;
class TMulti3DGraphForm;
class TMaterialPageForm;
class TMainWindow;
class TCalcEModTool;
class TConfigForm;

// Places the pages before the start-up runs and points the project loading
// of aParts at them.
void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts);

// The material page composeQuarnisPages placed into aWindow; null without one.
TMaterialPageForm* quarnisMaterialPage(TMainWindow& aWindow);

// The load page form composeQuarnisPages placed into aWindow; null without one.
TIndenter* quarnisLoadPage(TMainWindow& aWindow);

// The field plot page composeQuarnisPages placed into aWindow; null without one.
GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow);

// The animation parameter page; null without one.
TAnimateParam2* quarnisAnimationPage(TMainWindow& aWindow);

// The line graph page on the line graph tab; null without one.
TLineGraphForm* quarnisLineGraphPage(TMainWindow& aWindow);

// The value browser on the value browser tab; null without one.
TValueBrowserForm* quarnisValueBrowserPage(TMainWindow& aWindow);

// The Young's modulus fit page the modules hand out; null until its first
// use (a module asks for it or a project is loaded).
TCalcEModTool* quarnisCalcEmodPage(TMainWindow& aWindow);

// The multi 3D page on the 3D graph tab; null without one.
TMulti3DGraphForm* quarnisGraph3DPage(TMainWindow& aWindow);
// The calculation form, built now if it was not yet.
TConfigForm* quarnisCalcForm(TMainWindow& aWindow);

} // namespace lamivex
