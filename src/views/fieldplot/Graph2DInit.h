#pragma once
// The services a field plot page is built with: start-up control, the
// maximum number of material layers, build switches, product identity,
// component factory, flow control and message dialog. Owns none of them;
// any may be null, and a page without start-up control counts its
// start-up as finished.

#include "app/widgets/MessageDialog.h"

namespace lamivex {

class TAbstractFlowControl;
class TDefineControl;
class TFormularFactoryComponents;
class TStartUpControl;
class TVersionDetail;

class TInitGraph2D {
public:
    TInitGraph2D() = default;
    TInitGraph2D(TStartUpControl* aStartUpControl, int aMaxLayers, TDefineControl* aDefineCtrl,
                 TVersionDetail* aVersionDetails, TFormularFactoryComponents* aFormFactory,
                 TAbstractFlowControl* aFlowControl, IMessageDialogPtr aMessageDialog);
    // Collected from the application (layer amount 1 and no services
    // without one) and the kernel's flow control.
    static TInitGraph2D fromApplication(IMessageDialogPtr aMessageDialog = nullptr);

    TStartUpControl* getStartUpControl() const { return fStartUp; }
    int getMaxLayers() const { return fMaxLayers; }
    TDefineControl* getDefineControl() const { return fDefineCtrl; }
    TVersionDetail* getVersionDetails() const { return fVersion; }
    TFormularFactoryComponents* getFormularFactory() const { return fFormFactory; }
    TAbstractFlowControl* getFlowControl() const { return fFlowCtrl; }
    IMessageDialogPtr getMessageDialog() const { return fMessageDialog; }
    bool isStartUpFinished() const;
    // The build switch; false without build switches.
    bool noFieldCompareView() const;

private:
    TStartUpControl* fStartUp = nullptr;
    int fMaxLayers = 1;
    TDefineControl* fDefineCtrl = nullptr;
    TVersionDetail* fVersion = nullptr;
    TFormularFactoryComponents* fFormFactory = nullptr;
    TAbstractFlowControl* fFlowCtrl = nullptr;
    IMessageDialogPtr fMessageDialog;
};

} // namespace lamivex
