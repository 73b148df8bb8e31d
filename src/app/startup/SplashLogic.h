#pragma once
// The splash screen logic, which turns the splash messages of the bus into
// calls on the splash form, and the module opener list, which opens a
// module by its id.

#include "app/modules/ModuleInterfaces.h"
#include "core/base/MessageBus.h"

#include <map>
#include <memory>
#include <string>

namespace lamivex {

struct TSplashData;

// Implemented by the splash form. Positions in pixels.
class ISplashScreenFormular {
public:
    virtual ~ISplashScreenFormular() = default;
    // The right edge of the status text.
    virtual int getPercentBarLeftPlusWidth() = 0;
    virtual void initAndShowPercentBar(int aLeft, int aWidth, int aPercent) = 0;
    virtual void hidePercentBar() = 0;
    virtual void showAndUpdate() = 0;
    virtual void setVersionText(const std::string& aValue) = 0;
    virtual void setPercentText(const std::string& aValue) = 0;
    virtual void setCaption(const std::string& aValue) = 0;
    virtual void hideSplashScreen() = 0;
    virtual void closeSplashScreen() = 0;
    virtual void showSplashScreen() = 0;
    virtual void updateSplashScreen() = 0;
};
using ISplashScreenFormularPtr = std::shared_ptr<ISplashScreenFormular>;

// Listens to the splash messages while it exists.
class TSplashScreenLogic {
public:
    TSplashScreenLogic();
    void setFormular(ISplashScreenFormularPtr aPage, const std::string& aVersionName);
    // Hides the bar and shows the text with every "&" doubled.
    void setText(const std::string& aText, bool aSetVersion);
    // The bar runs from 8 pixels right of the status text to 400 pixels; a
    // status text reaching past that gives a bar of width 0.
    void showPercentage(int aPercent);

private:
    void onSplashData(const TSplashData& aData);

    ISplashScreenFormularPtr formular;
    ScopedSubscription fData;
    ScopedSubscription fPercent;
    ScopedSubscription fText;
};

class TSplashScreenUnit {
public:
    TSplashScreenUnit(ISplashScreenFormularPtr aSplashForm, const std::string& aVersionName);
    TSplashScreenLogic& getLogic() { return *fLogic; }

private:
    std::unique_ptr<TSplashScreenLogic> fLogic;
    ISplashScreenFormularPtr fFormular;
};

class TModuleOpenerList : public IModuleOpener {
public:
    // Does nothing for an id without a procedure.
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override;
    // Raises std::invalid_argument for an id that already has one.
    void addOpenProc(int aIndex, TModuleOpenProc aProc) override;

private:
    std::map<int, TModuleOpenProc> fProcs;
};

} // namespace lamivex
