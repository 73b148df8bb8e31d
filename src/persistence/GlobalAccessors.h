#pragma once
// Free accessors through which every page reaches the program-wide
// singleton set and the settings. Each answers no object when the
// application has not installed its singleton set, or when there are no
// settings to ask.

#include "persistence/QVSingleton.h"

#include <memory>

namespace lamivex {

// Installed by the application object when it creates its singleton set;
// an empty pointer removes it.
void setApplicationSingletons(std::shared_ptr<TAbstractQVSingleton> aSingletons);

TAbstractQVSingleton* getApplicationSingletons();
std::shared_ptr<IMessageDialog> getMessageDialog();
TRecentProjects* getRecentProjects();
std::shared_ptr<IGraph3DAccess> getNew3DPage();

std::shared_ptr<IProgramSettings> getProgramSettings();
std::shared_ptr<IProjectSettings> getProjectSettings();
std::shared_ptr<IGeneralSettings> getGeneralSettings();
std::shared_ptr<IMessageSettingsUnit> getMessageSettings();
std::shared_ptr<ICalculationSettings> getCalculationSettings();
std::shared_ptr<IGraph3DSettings> getGraph3DSettings();
std::shared_ptr<IGraph2DSettings> getGraph2DSettings();
std::shared_ptr<IEmodFitSettings> getEmodFitSettings();
std::shared_ptr<IErrorEstimateSettings> getErrorEstimateSettings();
std::shared_ptr<IConvolutionAndWeightingSettings> getConvolutionAndWeightingSettings();
std::shared_ptr<IUserDefinedColorSettings> getUserDefinedColorSettings();
std::shared_ptr<IContourPlotSettings> getContourPlotSettings();
std::shared_ptr<IAnimationSettings> getAnimationSettings();
std::shared_ptr<IAnimationPanelSettings> getAnimationPanelSettings();

} // namespace lamivex
