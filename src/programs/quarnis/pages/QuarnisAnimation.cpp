#include "programs/quarnis/pages/QuarnisAnimation.h"

#include "app/application/CalculationConditions.h"
#include "app/application/OrvikApplication.h"
#include "app/application/qt/CalculationConditionsView.h"
#include "app/modules/FlowControl.h"
#include "app/project/ProjectSettingsLogic.h"
#include "app/project/qt/ProjectSettingsDialog.h"
#include "app/startup/qt/MainWindow.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/params/AnimationList.h"
#include "persistence/GlobalAccessors.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/animation/qt/AnimationSettingsPages.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/results/qt/StackedPlaneForm.h"

#include <QVBoxLayout>

namespace lamivex {

namespace {

constexpr const char* kAnimationPanelName = "AnimationPanel";

} // namespace

void composeQuarnisAnimation(TMainWindow& aWindow)
{
    // The two animation pages of the project settings, one for the program.
    auto formulas = std::make_shared<TAnimationOptionsLogic>();
    auto options = std::make_shared<TAniPanelOptionsLogic>();
    setProgramAnimationSettingsPages(formulas, options);
    if (auto* project = dynamic_cast<TProjectSettingsLogic*>(getProjectSettings().get()))
        project->setAnimationPages(formulas, options);
    TProjectSettingsAnimationWidgets widgets;
    widgets.definition = [formulas] {
        auto* tab = new QWidget;
        TNativeTabSheetFromWidget sheet(tab);
        getFormularFactory()->createAnimationOptionsFormular(formulas)->setComponentParent(sheet);
        return tab;
    };
    widgets.view = [options] { return new TAniPanelOptionsForm(options); };
    setProjectSettingsAnimationWidgets(widgets);

    // The panel and its views come with their first use or an animation
    // tab's first show.
    aWindow.setAnimationPanelFactory([window = &aWindow, formulas, options] {
        TAnimationPanelContext context;
        context.options = [options] { return options->getOptions(); };
        context.showRadius = [formulas] { return formulas->showRadius(); };
        context.extraWindows = [] { return showAnimationInExtraWindow(); };
        context.reopen = [window = QPointer<TMainWindow>(window)] {
            if (window)
                window->logic().selectAnimationView();
        };
        auto* panel = new TAnimationPanelForm(context, false, window);
        panel->setObjectName(kAnimationPanelName);
        panel->setWindowFlag(Qt::Tool);
        panel->createPage();
        // Its plot starts with the indenter drawing off, as it does when
        // built before a project with an indenter exists.
        if (GraphComplete* plot = panel->graph2D()) {
            plot->logic().setDrawIndenterChecked(false);
            plot->updateControls();
            // Headed by the project the field plot page shows.
            if (GraphComplete* main = quarnisFieldPlotPage(*window))
                plot->setProjectFileName(main->logic().plotState().projectIniFileName);
        }
        // The views sit on the animation tabs of the main window.
        window->placeOnTab(animation2dTab, panel->graph2D());
        window->placeOnTab(animation3DTab, panel->graph3D());
        QObject::connect(panel, &QObject::destroyed, window,
                         [window] { window->setAnimationPanelPage(nullptr); });
        return std::shared_ptr<IAnimationPanel>(std::shared_ptr<void>(), panel);
    });
    // The application's result-view control hands out the same panel, built
    // when the control is first asked for it.
    setResultViewAnimationPanelFactory([window = QPointer<TMainWindow>(&aWindow)] {
        TAnimationPanelPage page;
        page.current = [window] {
            return animationPanelPage(window ? quarnisAnimationPanel(*window) : nullptr);
        };
        return page;
    });
    // The values-only panel comes with the calculation conditions view, at
    // the view's first use.
    whenCalculationConditionsViewBuilt(
        aWindow, [](TCalculationConditionsView& aView) { embedValuesOnlyPanel(aView); });
}

TAnimationPanelForm* embedValuesOnlyPanel(TCalculationConditionsView& aView)
{
    auto* place = aView.findChild<QWidget*>("animationPanelPlace");
    if (!place)
        return nullptr;
    TAnimationPanelContext context;
    context.conditionsRedraw = [] { updateCalculationConditionsGraph(); };
    auto* panel = new TAnimationPanelForm(context, true, place);
    panel->setWindowFlag(Qt::Tool, false);
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    panel->createPage();
    setCalculationConditionsViews(aView.lineGraph(),
                                  std::shared_ptr<IConditionsAnimationPanel>(std::shared_ptr<void>(), panel));
    return panel;
}

TAnimationPanelForm* quarnisAnimationPanel(TMainWindow& aWindow)
{
    aWindow.buildAnimationPanel();
    return aWindow.findChild<TAnimationPanelForm*>(kAnimationPanelName);
}

void setQuarnisAnimationProjectName(TMainWindow& aWindow, const std::string& aFileName)
{
    // A panel not built yet takes the name when it is made.
    auto* panel = aWindow.findChild<TAnimationPanelForm*>(kAnimationPanelName);
    if (GraphComplete* plot = panel ? panel->graph2D() : nullptr)
        plot->setProjectFileName(aFileName);
}

void initQuarnisAnimationPanel(TMainWindow& aWindow, IQVField& aField)
{
    TAnimationPanelForm* panel = quarnisAnimationPanel(aWindow);
    if (!panel)
        return;
    panel->initPanel(getPublicAniList().get());
    panel->setFrame(1);
    panel->EnableXYZButtons2DView();
    panel->setAniPanelConfig(aField.getDimension(), &aField);
    panel->fillConfig2DView();
}

void loadQuarnisAnimationPanelSettings(TMainWindow& aWindow, IOrvikIniFile& aIni)
{
    if (TAnimationPanelForm* panel = quarnisAnimationPanel(aWindow))
        panel->loadDisplaySettings(aIni);
}

} // namespace lamivex
