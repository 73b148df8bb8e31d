/*
 * Passes splash messages from the message bus to the splash form, and keeps the table of
 * procedures that open modules. TSplashScreenLogic subscribes when constructed but ignores
 * messages until setFormular supplies a form; TSplashScreenUnit does both in that order.
 */
#include "app/startup/SplashLogic.h"

#include "core/base/Messages.h"

#include <algorithm>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr int kBarGap = 8;
constexpr int kBarRightEdge = 400;

// A single & in a caption is commonly taken as a shortcut mark, so "R&D" is passed on as "R&&D".
std::string doubleAmpersands(const std::string& aText)
{
    std::string out;
    out.reserve(aText.size());
    for (char c : aText) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

} // namespace

TSplashScreenLogic::TSplashScreenLogic()
{
    // The handlers capture this, so the object must keep its address while subscribed;
    // TSplashScreenUnit holds it through a unique_ptr.
    MessageBus& bus = messageBus();
    fData = ScopedSubscription(bus.subscribe<TSplashData>([this](TSplashData& m) { onSplashData(m); }));
    fPercent = ScopedSubscription(
        bus.subscribe<TSplashPercentData>([this](TSplashPercentData& m) { showPercentage(m.percentValue); }));
    fText = ScopedSubscription(
        bus.subscribe<TSplashTextData>([this](TSplashTextData& m) { setText(m.msg, false); }));
}

void TSplashScreenLogic::onSplashData(const TSplashData& aData)
{
    if (!formular)
        return;
    // The flags are independent: one message may set several, and they are then carried out in
    // this order.
    if (aData.showSplash)
        formular->showSplashScreen();
    if (aData.hideSplash)
        formular->hideSplashScreen();
    if (aData.updateSplash)
        formular->updateSplashScreen();
    if (aData.closeSplash)
        formular->closeSplashScreen();
}

void TSplashScreenLogic::setFormular(ISplashScreenFormularPtr aPage, const std::string& aVersionName)
{
    formular = std::move(aPage);
    // Also shows the form, as setText ends with showAndUpdate. The caption below gets the name
    // without doubled ampersands.
    setText(aVersionName, true);
    if (formular)
        formular->setCaption(aVersionName);
}

void TSplashScreenLogic::setText(const std::string& aText, bool aSetVersion)
{
    if (!formular)
        return;
    // The bar stays hidden until showPercentage lays it out again.
    formular->hidePercentBar();
    const std::string shown = doubleAmpersands(aText);
    if (aSetVersion)
        formular->setVersionText(shown);
    else
        formular->setPercentText(shown);
    formular->showAndUpdate();
}

void TSplashScreenLogic::showPercentage(int aPercent)
{
    if (!formular)
        return;
    const int left = formular->getPercentBarLeftPlusWidth() + kBarGap;
    // If the form reports 150, the bar starts at 158 and is 242 wide; at 395 the width would be -3
    // and becomes 0.
    formular->initAndShowPercentBar(left, std::max(0, kBarRightEdge - left), aPercent);
}

TSplashScreenUnit::TSplashScreenUnit(ISplashScreenFormularPtr aSplashForm, const std::string& aVersionName)
    : fLogic(std::make_unique<TSplashScreenLogic>()), fFormular(std::move(aSplashForm))
{
    // Uses the member, because the parameter has been moved from.
    fLogic->setFormular(fFormular, aVersionName);
}

void TModuleOpenerList::openModule(int aIndex, TSender aSender, bool aAutoStart)
{
    auto it = fProcs.find(aIndex);
    // An unknown index or an empty procedure is silently ignored.
    if (it != fProcs.end() && it->second)
        it->second(aSender, aAutoStart);
}

void TModuleOpenerList::addOpenProc(int aIndex, TModuleOpenProc aProc)
{
    // emplace does not overwrite: the first procedure stays and the second registration throws.
    if (!fProcs.emplace(aIndex, std::move(aProc)).second)
        throw std::invalid_argument("duplicate open procedure for module " + std::to_string(aIndex));
}

} // namespace lamivex
