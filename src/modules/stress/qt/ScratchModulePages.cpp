/*
 * Adapts two general pages, the load page and the animation input, to the scratch module. The load
 * page is built with a changed environment, and each show event reapplies its hidden panels and
 * captions. The animation input redraws on logic changes, but puts this off while it is hidden.
 */
#include "modules/stress/qt/ScratchModulePages.h"

#include "modules/stress/ScratchPages.h"
#include "pages/load/LoadPageEnvironment.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace lamivex {

namespace {

TLoadPageEnvironment tembrikLoadPageEnvironment()
{
    TLoadPageEnvironment env = currentLoadPageEnvironment();
    // Both flags change together, on this copy alone, so the program's own load page environment
    // stays as it is.
    env.modes.noModule = false;
    env.modes.tembrik = true;
    return env;
}

template <class TWidget> TWidget* childWithText(QWidget& aParent, const QString& aText)
{
    // Widgets are found by their exact caption, and the first match wins. If the base page changes
    // a caption, the lookup answers null and the adjustment is silently left out.
    for (TWidget* w : aParent.findChildren<TWidget*>())
        if (w->text() == aText)
            return w;
    return nullptr;
}

} // namespace

TLoadPageTembrik::TLoadPageTembrik(QWidget* aParent)
    : TIndenter(createDesignControl(), tembrikLoadPageEnvironment(), aParent)
{
    setObjectName("TLoadPageTembrik");
}

std::string TLoadPageTembrik::getStep2Message() const
{
    return TLoadPageTembrikTexts::step2Message;
}

std::shared_ptr<ILoadPageModuleLogic> TLoadPageTembrik::createModuleLogic()
{
    return std::make_shared<TLoadPageModuleLogicTembrik>();
}

void TLoadPageTembrik::showEvent(QShowEvent* aEvent)
{
    // The base class goes first, since its handling may show the very panels that are hidden next.
    TIndenter::showEvent(aEvent);
    applyTembrikGUI();
}

void TLoadPageTembrik::applyTembrikGUI()
{
    // The base page shows its panels by the load method; this runs after
    // every show so that they stay hidden.
    ensureGUI();
    fApplied = true;
    // The contact conditions are the result here, not an input: the
    // coefficients, the rigid-indenter box and the contact conditions
    // button (which the design control of this build does not permit).
    for (QGroupBox* panel : findChildren<QGroupBox*>())
        if (panel->title() == "contact pressure")
            panel->hide();
    // Each caption is tried as a check box and as a button, so either kind of control is hidden.
    for (const char* caption : {"use friction", "set friction"}) {
        if (auto* b = childWithText<QCheckBox>(*this, caption))
            b->hide();
        if (auto* b = childWithText<QPushButton>(*this, caption))
            b->hide();
    }
    if (auto* l = childWithText<QLabel>(*this, "kind of indenter:"))
        l->setText(TLoadPageTembrikTexts::indenterKindCaption);
    if (auto* b = childWithText<QCheckBox>(*this, "use effective half space"))
        b->setText(TLoadPageTembrikTexts::effectiveHalfSpaceCaption);
    if (auto* b = childWithText<QPushButton>(*this, "calculate cn + a"))
        b->setText(TLoadPageTembrikTexts::calcCnAndAButton);
    if (messageLabel())
        messageLabel()->setText(QString::fromStdString(getStep2Message()));
    if (TQCPLineGraph* graph = inputGraph())
        graph->enableTopAxis(false, false, TLoadPageTembrikTexts::stressGraphTopAxis, 20);
}

TAniInputTembrik::TAniInputTembrik(std::shared_ptr<TAnimateParamLogic> aLogic, QWidget* aParent)
    : TAnimateParam2(std::move(aLogic), aParent)
{
    setObjectName("TAniInputTembrik");
    logic().setChangeListener([this] { logicChanged(); });
}

void TAniInputTembrik::logicChanged()
{
    // While hidden, any number of changes leaves just one mark, and the next show event redraws
    // once.
    if (!isVisible()) {
        fValuesDue = true;
        return;
    }
    // Showing the values can itself report a change; returning here keeps that from starting
    // another round.
    if (isShowingValues())
        return;
    fValuesDue = false;
    showValues();
}

void TAniInputTembrik::showEvent(QShowEvent* aEvent)
{
    // Qt already counts a widget as visible during its show event, so logicChanged gets past its
    // visibility check.
    TAnimateParam2::showEvent(aEvent);
    if (fValuesDue)
        logicChanged();
}

} // namespace lamivex
