#pragma once
// The scratch module's animation panel, kept apart from the page headers.

#include <functional>
#include <string>

class QWidget;

namespace lamivex {

class TAnimationPanelForm;

// A tool window below aOwner whose 2D and 3D views sit on aTab2D and aTab3D
// (unless the animation shows in windows of its own).
TAnimationPanelForm* createModuleAnimationPanel(QWidget* aOwner, QWidget* aTab2D, QWidget* aTab3D,
                                                std::function<void()> aReopen);
// The program's animation from its first frame, its plot headed by
// aProjectFile's name; the panel shows when the animation has several steps.
void showModuleAnimation(TAnimationPanelForm& aPanel, const std::string& aProjectFile);
void stopModuleAnimation(TAnimationPanelForm& aPanel);
// Whether the side fields are calculated (only a scratch animation asks).
void setModuleAnimationAddFieldsCalculated(TAnimationPanelForm& aPanel, bool aCalculated);

} // namespace lamivex
