// The residual stress reference module in Quarnis: its registration and
// its project through the program's own load route.

#include "QuarnisResidualSupport.h"
#include "QuarnisTestSupport.h"

#include "app/application/ApplicationServices.h"
#include "app/modules/ModuleRegistration.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/residual/ResidualProjectData.h"
#include "modules/residual/qt/ReferenceFitPageForm.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Looks the module up by its identifier in the flow control's handler and casts it to its concrete
// type. The result is null when the module found is of another type, so a caller has to check it.
// The handler itself is used without a check, so a running Quarnis must exist first.
TResidualStressReferenceModule* residualModule()
{
    return dynamic_cast<TResidualStressReferenceModule*>(
        getFlowControl()->getModuleHandler()->getModule(kResidualReferenceModuleIdentifier).get());
}

TEST(QuarnisResidualProject, TheModuleIsRegisteredFourthAndTheLoadRouteHandsItItsProject)
{
    test::QuarnisInTestMode q({}, test::withStressModules);
    ASSERT_EQ(getModuleCreatorCount(), 4);
    // Creators count from 0, so the fourth one is at 3. The 24 is the module's own index, and
    // getUsedModules holds that index, not the position.
    const IModuleCreatePtr creator = getModuleCreator(3);
    EXPECT_EQ(creator->getIndex(), 24);
    EXPECT_EQ(creator->getName(), "Residual Stress Reference");
    EXPECT_TRUE(creator->useAlternativeCalcStatus());
    EXPECT_EQ(getUsedModules().back(), 24);
    TResidualStressReferenceModule* module = residualModule();
    ASSERT_NE(module, nullptr);

    test::loadResidualExample(q);
    EXPECT_EQ(module->curvesPage().getCurveCount(), 4);
    ASSERT_NE(test::shownResidualModuleForm(), nullptr);
    // Closed before the next load: the lookup at the end finds visible forms only, so a form left
    // open here would be found there although the Hertz project had not opened it.
    test::shownResidualModuleForm()->close();
    // Another project through the same route clears the module: it is
    // handed every project, not only the one it opens for.
    q.window->logic().loadProjectWithName(q.writeHertz("hertz.qvp").string(), true, false, std::string());
    EXPECT_EQ(module->curvesPage().getCurveCount(), 0);
    EXPECT_FALSE(module->buttons().loadEnabled);
    EXPECT_EQ(test::shownResidualModuleForm(), nullptr);
}

TEST(QuarnisResidualProject, AFittedAndSavedExampleOpensAgainWithItsFields)
{
    test::QuarnisInTestMode q({}, test::withStressModules);
    // The path is kept because the save, the curve file names and the second load all start from
    // it.
    const std::filesystem::path project = test::loadResidualExample(q);
    TResidualReferenceModuleForm* form = test::shownResidualModuleForm();
    ASSERT_NE(form, nullptr);
    // the series evaluation fills the fit page; the module saves the project
    form->curvesButton()->click();
    ASSERT_TRUE(form->module().curvesPage().startCalculation());
    form->loadButton()->click();
    form->loadPage()->seriesButton()->click();
    // The series button fills one field per curve, so the example's 4 curves give 4 fields.
    // Without the calculation before it there would be no evaluated series to hand over.
    ASSERT_EQ(form->module().fitPage().fieldCount(), 4);
    {
        // saveInputs fills the ini object and write2Disk then writes the file. The block drops
        // this handle before the same file is loaded again.
        IOrvikIniFilePtr ini = createIniFile(project.string());
        form->module().saveInputs(*ini);
        ini->write2Disk();
    }
    form->close();
    // Curve files are numbered from 1, unlike the indexes counted from 0 elsewhere.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(std::filesystem::exists(residualCurveFileName(project.string(), n))) << n;

    std::vector<int> errors;
    // Subscribed only now, so the list holds the errors of the second load alone. The handler
    // keeps a reference to the list, which is declared first and therefore outlives the
    // subscription.
    ScopedSubscription sub(messageBus().subscribe<TErrorNumberMsg>(
        [&errors](TErrorNumberMsg& m) { errors.push_back(m.fNumber); }));
    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());
    form = test::shownResidualModuleForm();
    ASSERT_NE(form, nullptr);
    // no file missing, and fields without results are no inconsistency
    EXPECT_TRUE(errors.empty());
    for (QPushButton* b : {form->materialButton(), form->curvesButton(), form->loadButton(),
                           form->fitButton(), form->resultButton()})
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
    // Direct children only, which leaves out the buttons inside the pages: the five step buttons
    // above and one more make 6.
    EXPECT_EQ(form->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
    EXPECT_EQ(form->module().fitPage().fieldCount(), 4);
    EXPECT_EQ(form->module().yieldNames().size(), 4u);
    form->fitButton()->click();
    EXPECT_EQ(form->shownPage(), form->fitPage());
    form->resize(1100, 720);
    test::grabScreenshot(*form, "residual_module_reopened_fit");
    form->close();
}

} // namespace
} // namespace lamivex
