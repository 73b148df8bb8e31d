/*
 * Collects module creators in a list kept with the program context and later turns each one into a
 * module stored in the handler under its id. The add functions fill that list and the used-module
 * ids; initModuleList reads it, so a creator registered after that run gets no module from it. The
 * standard module is not created here: it must already be set on the control, and it is entered
 * first.
 */
#include "app/modules/ModuleRegistration.h"

#include "app/application/ApplicationServices.h"
#include "app/modules/NullPages.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace lamivex {

namespace {

struct TRegistrationState {
    std::vector<IModuleCreatePtr> creators;
};

TRegistrationState& registrations()
{
    return programContext().state<TRegistrationState>();
}

void registerModule(const std::string& aName, int aId, bool aAltStatus, TModuleCreateFunc aFactory)
{
    // The id counts as used from here on, before any module object exists and even if its creation
    // fails later, so a used id can still have no module.
    addUsedModule(aId);
    registerModuleCreator(std::make_shared<TModuleCreator>(aName, aId, aAltStatus, std::move(aFactory)));
}

} // namespace

// A null status display is replaced here, so modules can call it without a test. The opener and
// presenter are passed on as they come, null included.
TInitModule::TInitModule(ICalcPercentAndTimePtr aCalcStatusDialog, IModuleOpenerPtr aOpener,
                         IModulePresenterPtr aPresenter)
    : fCalcStatus(aCalcStatusDialog ? std::move(aCalcStatusDialog) : createNullCalcPercentAndTime()),
      fOpener(std::move(aOpener)), fPresenter(std::move(aPresenter))
{
}

IQVModulePtr TModuleCreator::createModule(const TInitModule& aInit)
{
    if (!fCreateFunc)
        throw std::runtime_error("no factory for module " + fname);
    return fCreateFunc(aInit);
}

void registerModuleCreator(IModuleCreatePtr aCreator)
{
    registrations().creators.push_back(std::move(aCreator));
}

int getModuleCreatorCount()
{
    return static_cast<int>(registrations().creators.size());
}

IModuleCreatePtr getModuleCreator(int aIndex)
{
    // A negative index becomes a huge unsigned value in the cast, so at() rejects it just like one
    // past the end.
    return registrations().creators.at(static_cast<std::size_t>(aIndex));
}

void addStrelvoModule(TModuleCreateFunc aFactory)
{
    registerModule("Strelvo", kStrelvoModuleId, true, std::move(aFactory));
}

void addTembrikModule(TModuleCreateFunc aFactory)
{
    registerModule("Tembrik", kTembrikModuleId, false, std::move(aFactory));
}

void addIStressModule(TModuleCreateFunc aFactory)
{
    registerModule("IStress", kIStressModuleId, false, std::move(aFactory));
}

void addReferenceStressCalotteModule(TModuleCreateFunc aFactory)
{
    registerModule("Residual Stress Reference", kResidualStressReferenceModuleId, true, std::move(aFactory));
}

void TModuleControlList::initModuleList(const TInitModuleControl& aInit)
{
    setSplashText("Initializing modules  ...");
    fActModuleIndex = 0;
    TActiveModuleHandler* handler = getModuleHandler();
    // addModule raises on a duplicate id and this call stands outside the try below, so the
    // presence test is what lets the list be initialized again.
    if (handler && getStandardModule() && !handler->hasModule(kStandardModuleId))
        handler->addModule(kStandardModuleId, getStandardModule());
    reportModuleProgress(fActModuleIndex);

    const TInitModule withAlternative(aInit.getCalcWindowAlternative(), aInit.getModuleOpener(),
                                      aInit.getModulePresenter());
    const TInitModule withInfoWindow(aInit.getCalcInfoWindow(), aInit.getModuleOpener(),
                                     aInit.getModulePresenter());
    // The count is fixed before the loop, so a creator registered while modules are being built is
    // not visited.
    const int count = getModuleCreatorCount();
    for (int i = 0; i < count; ++i) {
        IModuleCreatePtr creator = getModuleCreator(i);
        const std::string name = creator->getName();
        try {
            const bool alternative = creator->useAlternativeCalcStatus();
            const int id = creator->getIndex();
            IQVModulePtr module = creator->createModule(alternative ? withAlternative : withInfoWindow);
            if (!module)
                throw std::runtime_error("no module");
            if (!handler)
                throw std::runtime_error("no module handler");
            // An id that is already present raises here and is reported like a failed creation;
            // the module just built is dropped.
            handler->addModule(id, std::move(module));
        } catch (const std::exception&) {
            reportInputError(178, name);
        }
        // Failed modules are counted too, so the bar still ends at 100: four creators give five
        // steps of 20 percent, the first one for the standard module.
        reportModuleProgress(fActModuleIndex);
    }
}

void installModuleControlList()
{
    setModuleControlCreator(
        [](std::shared_ptr<TActiveModuleHandler> aHandler) -> std::shared_ptr<IModuleControl> {
            return std::make_shared<TModuleControlList>(std::move(aHandler));
        });
}

} // namespace lamivex
