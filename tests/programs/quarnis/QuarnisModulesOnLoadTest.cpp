// What Quarnis gives its modules beside the pages: the load route tells
// them of every loaded project, and the modules without a panel of their
// own report to the program-wide progress dialog.

#include "QuarnisTestSupport.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/ModuleUsage.h"
#include "app/widgets/ProgressLogic.h"
#include "app/widgets/qt/ProgressDialogQt.h"
#include "modules/istress/IStressModule.h"
#include "modules/istress/TwoFieldViewLogic.h"
#include "modules/istress/qt/IStressModuleWindow.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TIStressModule* iStressModule()
{
    return dynamic_cast<TIStressModule*>(getModuleById(kIStressModuleId).get());
}

TEST(QuarnisModulesOnLoad, TheNextProjectTakesTheIntrinsicStressFieldsOfTheLastOneAway)
{
    test::QuarnisInTestMode q({}, [](TStartUpParts& p) { p.iStressModule = createIStressModuleWithForm; });
    const fs::path film = q.dir / "istress.qvp";
    examples::writeHertzProject(film, examples::iStressExampleSetup());
    q.openInModule(film);
    TIStressModule* module = iStressModule();
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(module->fields());
    ASSERT_EQ(module->twoFieldView().names().size(), 2u);

    // A project without a film: the module no longer holds the film's
    // fields, though it is not opened again.
    q.open(q.writeHertz("hertz.qvp"));
    EXPECT_FALSE(module->fields());
    EXPECT_TRUE(module->twoFieldView().names().empty());

    // The film again: the module opens with its fields.
    q.openInModule(film);
    EXPECT_TRUE(module->fields());
    EXPECT_EQ(module->twoFieldView().names().size(), 2u);
}

TEST(QuarnisModulesOnLoad, TheProgramWideProgressDialogIsHandedToTheModulesAndNeverShowsInTestMode)
{
    ICalcPercentAndTimePtr handed;
    test::QuarnisInTestMode q({}, [&handed](TStartUpParts& p) {
        p.iStressModule = [&handed](const TInitModule& aInit) {
            handed = aInit.getCalcStatusDialog();
            return createIStressModuleWithForm(aInit);
        };
    });
    auto* dialog = dynamic_cast<TcalcPercentAndTimeForm*>(&getCalcStatusDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    ASSERT_NE(handed, nullptr);

    // The module's dialog is the program's.
    handed->setDialogCaption("reading the measurements");
    EXPECT_EQ(dialog->windowTitle().toStdString(), "reading the measurements");
    handed->initSteps(4, 0);
    handed->showDialog(false);
    handed->nextStepCalculated(0);
    EXPECT_EQ(dialog->Gauge1->value(), 1);
    // Test mode shows no window that could wait for a user.
    EXPECT_FALSE(dialog->isVisible());
    handed->closeDialog();
}

} // namespace
} // namespace lamivex
