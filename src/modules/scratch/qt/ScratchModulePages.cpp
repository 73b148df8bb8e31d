/*
 * Adapts the load page and the scratch page to the module. The load page gets the module's modes,
 * texts and logic, and reaches ensureGUI on a show or through an earlier applyTembrikGUI. The
 * scratch page refills itself when its logic changes, but remembers changes made while it is
 * hidden in one flag and settles them at the next show.
 */
#include "modules/scratch/qt/ScratchModulePages.h"

#include "modules/scratch/ScratchPages.h"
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
    env.modes.noModule = false;
    env.modes.tembrik = true;
    return env;
}

} // namespace

TLoadPageTembrik::TLoadPageTembrik(QWidget* aParent)
    : TIndenter(createDesignControl(), tembrikLoadPageEnvironment(), aParent)
{
    setObjectName("TLoadPageTembrik");
    // The contact conditions are the result here, not an input; friction
    // is not used.
    hideContactConditionInputs();
    hideFrictionControls();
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
    TIndenter::showEvent(aEvent);
    applyTembrikGUI();
}

void TLoadPageTembrik::applyTembrikGUI()
{
    // The form calls this before measuring the page and each show event calls it again, so it runs
    // more than once.
    ensureGUI();
    fApplied = true;
}

std::string TLoadPageTembrik::getIndenterKindLabel() const
{
    return TLoadPageTembrikTexts::indenterKindCaption;
}

std::string TLoadPageTembrik::getHomogenCheckBoxCaption() const
{
    return TLoadPageTembrikTexts::effectiveHalfSpaceCaption;
}

void TLoadPageTembrik::afterGraphCreated()
{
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
    // Three changes while hidden, for example, lead to one showValues at the next show, not three.
    if (!isVisible()) {
        fValuesDue = true;
        return;
    }
    // A change reported while the values are being written returns here, so showValues does not
    // start itself again.
    if (isShowingValues())
        return;
    fValuesDue = false;
    showValues();
}

void TAniInputTembrik::showEvent(QShowEvent* aEvent)
{
    TAnimateParam2::showEvent(aEvent);
    // Qt marks a widget visible before it sends the show event, so logicChanged passes its
    // visibility test here.
    if (fValuesDue)
        logicChanged();
}

} // namespace lamivex
