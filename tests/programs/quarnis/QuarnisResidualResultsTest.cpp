// The residual stress reference module's results in Quarnis: a fitted and
// saved example reopened through the program's own load route.

#include "QuarnisResidualSupport.h"
#include "QuarnisTestSupport.h"

#include "app/modules/ModuleRegistration.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "modules/residual/qt/ResidualResultUnitForm.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// The results are handed to the module by hand, so the expected numbers are known without running
// a fit. They are saved with the project, the form is closed, and the project is loaded again.
// What the result pages then show is compared with the numbers and curve names used at the start.
TEST(QuarnisResidualResults, AFittedAndSavedExampleReopensWithItsFourResults)
{
    test::QuarnisInTestMode q({}, test::withStressModules);
    const std::filesystem::path project = test::loadResidualExample(q);
    TResidualReferenceModuleForm* form = test::shownResidualModuleForm();
    ASSERT_NE(form, nullptr);
    TResidualStressReferenceModule& module = form->module();
    // the series, then one fit result per used curve as the stress
    // determination hands them over
    form->curvesButton()->click();
    ASSERT_TRUE(module.curvesPage().startCalculation());
    form->loadButton()->click();
    form->loadPage()->seriesButton()->click();
    ASSERT_EQ(module.fitPage().fieldCount(), 4);
    // This reference is used again after the reload for the expected names, so the module and its
    // curves page have to outlive the closing of the form.
    TCurvesPageResidualStressReferenceLogic& curves = module.curvesPage();
    ASSERT_EQ(curves.getUsedCurveCount(), 4);
    // Four different values, so a result that is lost, repeated or swapped shows up at its index.
    const double biaxial[] = {-1.2, -0.95, -0.8, -0.65};
    // these results in place of the example's stored ones
    module.resultUnit().initResults(&curves);
    // Result k belongs to used curve k: name, x, y and position are all read with the same k. For
    // k = 2 the third used curve gets -0.8. The checks after the reload rely on this order.
    for (int k = 0; k < 4; ++k) {
        // A new object in each pass, so nothing carries over from the result before.
        TResidualStressValues stress;
        stress.setBiaxialStressValue(biaxial[k]);
        module.addFitResult({curves.getUsedCurveName(k), curves.getUsedCurveXPosValueInMircoMeter(k),
                             curves.getUsedCurveYPosValueInMircoMeter(k), 1, 1, 0.2,
                             curves.getUsedPositionValueInMicroMeter(k), stress});
    }
    // Called once, after the last result is added and before the save, as the end of the
    // determination that initResults began.
    module.stressCalcFinished();
    {
        IOrvikIniFilePtr ini = createIniFile(project.string());
        module.saveInputs(*ini);
        ini->write2Disk();
    }
    // Closed first, so that the visible form found after the load is one the load has shown.
    form->close();

    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());
    form = test::shownResidualModuleForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
    for (QPushButton* b : {form->materialButton(), form->curvesButton(), form->loadButton(),
                           form->fitButton(), form->resultButton()})
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
    ASSERT_EQ(form->module().resultUnit().getResultCount(), 4);
    // The order has to survive the file as well as the numbers: result 1 must read -0.95 again,
    // within the few units in the last place that EXPECT_DOUBLE_EQ allows.
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(form->module().resultUnit().getFitValue(k), biaxial[k]) << k;

    form->resultButton()->click();
    ASSERT_EQ(form->shownPage(), form->resultUnitPage());
    TResidualStressReferenceResultUnitForm& results = *form->resultUnitPage();
    // "values": the four results, then the average and deviation rows
    EXPECT_EQ(results.pages()->pages()->currentIndex(), int(TResultPage::values));
    const QAbstractItemModel* table = form->resultsPage()->model();
    // 4 results and 2 summary rows make 6, so the loop below stops at row 3 and leaves the summary
    // rows out.
    ASSERT_EQ(table->rowCount(), 6);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(table->index(k, 0).data().toString().toStdString(), curves.getUsedCurveName(k)) << k;
    form->resize(1100, 720);
    test::grabScreenshot(*form, "residual_quarnis_reopened_values");

    // "biaxial": the four results over their positions
    ASSERT_TRUE(results.pageButton(TResultPage::biaxial)->isEnabled());
    // Qt ignores a click on a disabled button, hence the assertion before it.
    results.pageButton(TResultPage::biaxial)->click();
    TMultiDataView* view = results.componentView(0);
    ASSERT_EQ(view->checkList()->count(), 4);
    // rfind with position 0 matches only at the start of the text, so an entry has to begin with
    // the curve name but may carry more after it.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(view->checkList()->item(k)->text().toStdString().rfind(curves.getUsedCurveName(k), 0), 0u)
            << k;
    test::grabScreenshot(*form, "residual_quarnis_reopened_biaxial");
    form->close();
}

} // namespace
} // namespace lamivex
