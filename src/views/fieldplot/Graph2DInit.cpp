/*
 * Gathers the services a field plot page works with into one value object, taken from the running
 * application when there is one, and answers two questions about them so that callers need no null
 * tests for those.
 */
#include "views/fieldplot/Graph2DInit.h"

#include "app/application/ApplicationServices.h"
#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "persistence/QVProject.h"

namespace lamivex {

TInitGraph2D::TInitGraph2D(TStartUpControl* aStartUpControl, int aMaxLayers, TDefineControl* aDefineCtrl,
                           TVersionDetail* aVersionDetails, TFormularFactoryComponents* aFormFactory,
                           TAbstractFlowControl* aFlowControl, IMessageDialogPtr aMessageDialog)
    : fStartUp(aStartUpControl), fMaxLayers(aMaxLayers), fDefineCtrl(aDefineCtrl), fVersion(aVersionDetails),
      fFormFactory(aFormFactory), fFlowCtrl(aFlowControl), fMessageDialog(std::move(aMessageDialog))
{
}

TInitGraph2D TInitGraph2D::fromApplication(IMessageDialogPtr aMessageDialog)
{
    TOrvikApplication* app = getApplication();
    // Without an application the layer amount comes from the free getLayerAmount(), and flow
    // control and dialog are still passed on.
    if (!app)
        return TInitGraph2D(nullptr, getLayerAmount(), nullptr, nullptr, nullptr, lamivex::getFlowControl(),
                            std::move(aMessageDialog));
    // The factory is tested first because the address of its component factory can only be taken
    // from an existing object.
    TFormularFactoryComponents* components =
        app->getFormularFactory() ? &app->getFormularFactory()->getComponentFactory() : nullptr;
    return TInitGraph2D(&app->getStartUpControl(), app->getLayerAmount(), app->getDefines(),
                        app->getVersionDetails(), components, lamivex::getFlowControl(),
                        std::move(aMessageDialog));
}

bool TInitGraph2D::isStartUpFinished() const
{
    return !fStartUp || fStartUp->isStartUpFinished();
}

} // namespace lamivex

namespace lamivex {

bool TInitGraph2D::noFieldCompareView() const
{
    return fDefineCtrl && fDefineCtrl->noFieldCompareView();
}

} // namespace lamivex
