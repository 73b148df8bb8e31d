#pragma once
// Quarnis's animation panel: a tool window whose views sit on the animation
// tabs, prepared by the load route; and the two animation pages of the
// project settings.

#include <string>

namespace lamivex {

class IOrvikIniFile;
class IQVField;
class TAnimationPanelForm;
class TMainWindow;
class TCalculationConditionsView;

void composeQuarnisAnimation(TMainWindow& aWindow);
// The panel composeQuarnisAnimation prepared, built now if it was not yet;
// null without one.
TAnimationPanelForm* quarnisAnimationPanel(TMainWindow& aWindow);
// Heads the animation tab's 2D plot with the project aFileName.
void setQuarnisAnimationProjectName(TMainWindow& aWindow, const std::string& aFileName);
// A loaded field whose animation has several steps.
void initQuarnisAnimationPanel(TMainWindow& aWindow, IQVField& aField);
void loadQuarnisAnimationPanelSettings(TMainWindow& aWindow, IOrvikIniFile& aIni);
// Puts the values-only panel into the calculation conditions view and hands
// it to the dialog unit.
TAnimationPanelForm* embedValuesOnlyPanel(TCalculationConditionsView& aView);

} // namespace lamivex
