/*
 * Applies one operation to all modules whose pages exist, and keeps the id lookup and the splash
 * percentage behind it. The all-module operations go through forCreatedModules, except the reset,
 * which needs the ids for its error reports. Without a handler they do nothing.
 */
#include "app/modules/ModuleRegistry.h"

#include "core/base/Messages.h"

#include <exception>
#include <stdexcept>

namespace lamivex {

void TActiveModuleHandler::addModule(int aId, IQVModulePtr aModule)
{
    // emplace leaves an existing entry untouched, so the first module under an id stays in place
    // when the duplicate raises.
    if (!fModules.emplace(aId, std::move(aModule)).second)
        throw std::invalid_argument("duplicate module id " + std::to_string(aId));
}

IQVModulePtr TActiveModuleHandler::getModule(int aId) const
{
    auto it = fModules.find(aId);
    return it == fModules.end() ? nullptr : it->second;
}

TOrvikGenericList<IQVModulePtr> TModuleControlBasic::getModuleList() const
{
    return fModuleHandler ? fModuleHandler->getAllModules() : TOrvikGenericList<IQVModulePtr>();
}

void TModuleControlBasic::forCreatedModules(const std::function<void(IQVModule&)>& aProc) const
{
    // Walks a copied list of shared pointers, so the modules stay alive during the walk. Nothing
    // is caught here: an exception from one module ends the walk and reaches the caller.
    getModuleList().forAll([&](const IQVModulePtr& m) {
        if (m && m->pagesAreCreated())
            aProc(*m);
    });
}

void TModuleControlBasic::disableInputButtons()
{
    forCreatedModules([](IQVModule& m) {
        if (auto h = m.getFlowHandler())
            h->disableInputButtons();
    });
}

void TModuleControlBasic::enableInputButtons()
{
    forCreatedModules([](IQVModule& m) {
        if (auto h = m.getFlowHandler())
            h->enableInputButtons();
    });
}

void TModuleControlBasic::fillAllComboBoxes()
{
    forCreatedModules([](IQVModule& m) { m.fillAllComboBoxes(); });
}

void TModuleControlBasic::setPicturePathToAllModules(const std::string& aPath)
{
    forCreatedModules([&](IQVModule& m) { m.setInitialDirs(aPath); });
}

void TModuleControlBasic::updateMenus(const IModuleOpenerPtr& aModuleOpener)
{
    forCreatedModules([&](IQVModule& m) { m.updateMenu(aModuleOpener); });
}

void TModuleControlBasic::resetAllModulesBeforeLoad()
{
    if (!fModuleHandler)
        return;
    fModuleHandler->getModules().forAllWithKey([](const int& id, const IQVModulePtr& m) {
        if (!m || !m->pagesAreCreated())
            return;
        try {
            m->resetBeforeLoad();
        } catch (const std::exception&) {
            reportInputError(138, "module id: " + std::to_string(id));
        }
    });
}

void TModuleControlBasic::reportModuleProgress(int& aCount) const
{
    ++aCount;
    const int steps = getProgressStepCount();
    // Integer division rounds down: with 29 steps the first gives 3 and the last 100. A count of
    // zero steps answers 100 instead of dividing by it.
    setSplashPercent(steps > 0 ? aCount * 100 / steps : 100);
}

} // namespace lamivex
