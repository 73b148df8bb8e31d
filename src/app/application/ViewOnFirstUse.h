#pragma once
// A result view that builds its page on the first call that needs it. The
// maker runs once; when it gives nothing, the view's empty page stands in.
// The calls every view shares go on to the page; a subclass adds those of
// its own interface.

#include "app/application/ResultViewInterfaces.h"

#include <functional>
#include <memory>
#include <utility>

namespace lamivex {

template <class TView, std::shared_ptr<TView> (*MakeEmpty)()> class TViewOnFirstUse : public TView {
public:
    explicit TViewOnFirstUse(std::function<std::shared_ptr<TView>()> aMake) : fMake(std::move(aMake)) {}

    bool built() const { return fPage != nullptr; }
    // The page, built when it is not yet.
    const std::shared_ptr<TView>& shared() const
    {
        page();
        return fPage;
    }

    void saveDisplaySettings(IOrvikIniFile& aIni) override { page().saveDisplaySettings(aIni); }
    void loadDisplaySettings(IOrvikIniFile& aIni) override { page().loadDisplaySettings(aIni); }
    std::string getInstanceName() const override { return page().getInstanceName(); }
    void showPage() override { page().showPage(); }
    void resetBeforeLoad() override { page().resetBeforeLoad(); }
    void setInitialDirs(const std::string& aPath) override { page().setInitialDirs(aPath); }
    void assignPageControl(const INativeTabSheetPtr& aTab) override { page().assignPageControl(aTab); }
    void saveData2Project() override { page().saveData2Project(); }
    void loadDataFromProject() override { page().loadDataFromProject(); }

protected:
    TView& page() const
    {
        if (!fPage) {
            fPage = fMake ? std::exchange(fMake, {})() : nullptr;
            if (!fPage)
                fPage = MakeEmpty();
        }
        return *fPage;
    }

private:
    mutable std::function<std::shared_ptr<TView>()> fMake;
    mutable std::shared_ptr<TView> fPage;
};

} // namespace lamivex
