/*
 * Creates the animation panel hidden and later feeds it the program's animation list and field.
 * Whether the animation uses extra windows is read at creation to place the views, and handed on
 * as a callback for later reads. Showing starts again at frame 1 and ends with the panel either
 * shown or closed.
 */
#include "modules/scratch/qt/ScratchModuleAnimation.h"

#include "app/modules/FlowControl.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

namespace lamivex {

TAnimationPanelForm* createModuleAnimationPanel(QWidget* aOwner, QWidget* aTab2D, QWidget* aTab3D,
                                                std::function<void()> aReopen)
{
    TAnimationPanelContext context;
    context.extraWindows = [] { return showAnimationInExtraWindow(); };
    context.reopen = std::move(aReopen);
    auto* panel = new TAnimationPanelForm(context, false, aOwner);
    panel->setObjectName("TembrikAnimationPanel");
    panel->setWindowFlag(Qt::Tool);
    panel->createPage();
    if (!showAnimationInExtraWindow())
        panel->assignPageControls(aTab2D, aTab3D);
    panel->hide();
    return panel;
}

void showModuleAnimation(TAnimationPanelForm& aPanel, const std::string& aProjectFile)
{
    if (GraphComplete* plot = aPanel.graph2D())
        plot->setProjectFileName(aProjectFile);
    aPanel.initPanel(getPublicAniList().get());
    aPanel.setFrame(1);
    aPanel.EnableXYZButtons2DView();
    // Without a field both configuration steps are skipped, but the panel is still shown or closed
    // below.
    if (IQVField* field = getPublicField()) {
        aPanel.setAniPanelConfig(field->getDimension(), field);
        aPanel.fillConfig2DView();
    }
    // Both tests must hold: a step count of 1 closes the panel, 2 is the lowest that shows it.
    if (animationHasSeveralSteps() && aPanel.getAniStepCount() > 1)
        aPanel.showPanel();
    else
        aPanel.closePanel();
}

void stopModuleAnimation(TAnimationPanelForm& aPanel)
{
    aPanel.disableTimerAndHide();
}

void setModuleAnimationAddFieldsCalculated(TAnimationPanelForm& aPanel, bool aCalculated)
{
    aPanel.setAddFieldsCalculated(aCalculated);
}

} // namespace lamivex
