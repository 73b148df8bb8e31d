#pragma once
// The scratch module's own pages: the load page for the scratch probe and
// the scratch page on the animation parameter form.

#include "pages/load/qt/Indenter.h"
#include "views/animation/qt/AnimateParam2.h"

namespace lamivex {

// The load page of the scratch probe: one load method, no contact
// condition inputs, its own captions.
class TLoadPageTembrik : public TIndenter {
    Q_OBJECT
public:
    explicit TLoadPageTembrik(QWidget* aParent = nullptr);
    std::string getStep2Message() const override;
    std::string getIndenterKindLabel() const override;
    std::string getHomogenCheckBoxCaption() const override;
    // Whether the captions and hidden inputs were applied (after the first show).
    bool tembrikGUIApplied() const { return fApplied; }
    // Builds the page's controls; the hooks give them the module's captions.
    void applyTembrikGUI();

protected:
    std::shared_ptr<ILoadPageModuleLogic> createModuleLogic() override;
    void afterGraphCreated() override;
    void showEvent(QShowEvent* aEvent) override;

private:
    bool fApplied = false;
};

// The scratch page: the animation parameter form over the module's own
// page logic; it has no load-dot pages.
class TAniInputTembrik : public TAnimateParam2 {
    Q_OBJECT
public:
    explicit TAniInputTembrik(std::shared_ptr<TAnimateParamLogic> aLogic, QWidget* aParent = nullptr);
    // Whether a change of the logic waits for the page to be shown.
    bool valuesDue() const { return fValuesDue; }

protected:
    void showEvent(QShowEvent* aEvent) override;
    bool editsShowLogic() const override { return !fValuesDue; }

private:
    // The module walks the page's logic while the page is hidden: a hidden
    // page shows the logic's values when it is next shown.
    void logicChanged();
    bool fValuesDue = false;
};

} // namespace lamivex
