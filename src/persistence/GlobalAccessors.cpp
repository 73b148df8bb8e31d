/*
 * One shared pointer, kept in the program context, is the root of all lookups here. The accessors
 * go from the installed singleton set to the program or project settings and from there to a
 * single settings part. A null at any step ends the chain and is passed on as null, so callers
 * have to test the result. Nothing is cached, so a newly installed set takes effect with the next
 * call.
 */
#include "persistence/GlobalAccessors.h"

#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {

struct SingletonState {
    std::shared_ptr<TAbstractQVSingleton> singletons;
};

SingletonState& singletonState()
{
    return programContext().state<SingletonState>();
}

// Getter is a pointer to a member function of the settings interface. Result appears only in the
// return type and cannot be deduced, so each caller names it. The local shared pointer keeps the
// settings alive while the getter runs.
template <class Result, class Getter> std::shared_ptr<Result> fromProgramSettings(Getter getter)
{
    auto settings = getProgramSettings();
    return settings ? ((*settings).*getter)() : nullptr;
}

template <class Result, class Getter> std::shared_ptr<Result> fromProjectSettings(Getter getter)
{
    auto settings = getProjectSettings();
    return settings ? ((*settings).*getter)() : nullptr;
}

} // namespace

void setApplicationSingletons(std::shared_ptr<TAbstractQVSingleton> aSingletons)
{
    // The previous set loses this owner and is destroyed if no one else holds it.
    singletonState().singletons = std::move(aSingletons);
}

// The pointer carries no ownership: it is valid only while the set stays alive, so fetch it again
// rather than store it.
TAbstractQVSingleton* getApplicationSingletons()
{
    return singletonState().singletons.get();
}

std::shared_ptr<IMessageDialog> getMessageDialog()
{
    auto* s = getApplicationSingletons();
    return s ? s->getMessageDialog() : nullptr;
}

TRecentProjects* getRecentProjects()
{
    auto* s = getApplicationSingletons();
    // This is the address of an object the set hands out by reference, so it gives no ownership
    // either, unlike the shared pointers of the other accessors.
    return s ? &s->getRecentProjects() : nullptr;
}

std::shared_ptr<IGraph3DAccess> getNew3DPage()
{
    auto* s = getApplicationSingletons();
    return s ? s->getNew3DPage() : nullptr;
}

std::shared_ptr<IProgramSettings> getProgramSettings()
{
    auto* s = getApplicationSingletons();
    return s ? s->getProgramSettings() : nullptr;
}

std::shared_ptr<IProjectSettings> getProjectSettings()
{
    auto* s = getApplicationSingletons();
    return s ? s->getProjectSettings() : nullptr;
}

std::shared_ptr<IGeneralSettings> getGeneralSettings()
{
    // This part and the seven after it come from the program settings; asking for them does not
    // touch the project settings.
    return fromProgramSettings<IGeneralSettings>(&IProgramSettings::getGeneralSettings);
}
std::shared_ptr<IMessageSettingsUnit> getMessageSettings()
{
    return fromProgramSettings<IMessageSettingsUnit>(&IProgramSettings::getMessageSettings);
}
std::shared_ptr<ICalculationSettings> getCalculationSettings()
{
    return fromProgramSettings<ICalculationSettings>(&IProgramSettings::getCalculationSettings);
}
std::shared_ptr<IGraph3DSettings> getGraph3DSettings()
{
    return fromProgramSettings<IGraph3DSettings>(&IProgramSettings::getGraph3DSettings);
}
std::shared_ptr<IGraph2DSettings> getGraph2DSettings()
{
    return fromProgramSettings<IGraph2DSettings>(&IProgramSettings::getGraph2DSettings);
}
std::shared_ptr<IEmodFitSettings> getEmodFitSettings()
{
    return fromProgramSettings<IEmodFitSettings>(&IProgramSettings::getEmodFitSettings);
}
std::shared_ptr<IErrorEstimateSettings> getErrorEstimateSettings()
{
    return fromProgramSettings<IErrorEstimateSettings>(&IProgramSettings::getErrorEstimateSettings);
}
std::shared_ptr<IConvolutionAndWeightingSettings> getConvolutionAndWeightingSettings()
{
    return fromProgramSettings<IConvolutionAndWeightingSettings>(
        &IProgramSettings::getConvolutionAndWeightingSettings);
}
std::shared_ptr<IUserDefinedColorSettings> getUserDefinedColorSettings()
{
    // From here on the parts come from the project settings, so they are null when the set has no
    // project settings, even if program settings exist.
    return fromProjectSettings<IUserDefinedColorSettings>(&IProjectSettings::getUserDefinedColorSettings);
}
std::shared_ptr<IContourPlotSettings> getContourPlotSettings()
{
    return fromProjectSettings<IContourPlotSettings>(&IProjectSettings::getContourPlotSettings);
}
std::shared_ptr<IAnimationSettings> getAnimationSettings()
{
    return fromProjectSettings<IAnimationSettings>(&IProjectSettings::getAnimationSettings);
}
std::shared_ptr<IAnimationPanelSettings> getAnimationPanelSettings()
{
    return fromProjectSettings<IAnimationPanelSettings>(&IProjectSettings::getAnimationPanelSettings);
}

} // namespace lamivex
