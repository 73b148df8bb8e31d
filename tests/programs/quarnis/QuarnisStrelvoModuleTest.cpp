// The Strelvo module in Quarnis: the Hertz example opens it with the
// project's inputs on its pages, its buttons lead through the steps, and
// closing it leaves the main window's pages as they were.

#include "QuarnisTestSupport.h"
#include "app/modules/FlowControl.h"
#include "modules/calculation/qt/StrelvoModuleForm.h"
#include "modules/calculation/qt/StrelvoModuleWindow.h"
#include "modules/calculation/qt/StrelvoResultsWindow.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/Indenter.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "support/ScreenshotSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace lamivex {
namespace {

struct QuarnisStrelvo : ::testing::Test, test::QuarnisInTestMode {
    TStrelvoModuleWithForm* strelvo()
    {
        TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
        return handler ? dynamic_cast<TStrelvoModuleWithForm*>(handler->getModule(kStrelvoModuleId).get())
                       : nullptr;
    }
    void click(TStrelvoButtonId aId)
    {
        QPushButton* b = strelvo()->form().button(aId);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
    }
};

// What a page shows, as texts.
struct LoadTexts {
    QString force, radius, indenterE, indenterNy;
    bool operator==(const LoadTexts&) const = default;
};
void PrintTo(const LoadTexts& t, std::ostream* os)
{
    *os << (QStringList{t.force, t.radius, t.indenterE, t.indenterNy}.join(" | ")).toStdString();
}
LoadTexts loadTexts(TIndenter& aForm)
{
    aForm.ensureGUI();
    aForm.showValues();
    return {aForm.forceEdit()->text(), aForm.contactRadiusEdit()->text(), aForm.indenterEEdit()->text(),
            aForm.nEffEdit() ? aForm.nEffEdit()->text() : QString()};
}
struct CalcTexts {
    QString force, xn, zn, x1;
    bool operator==(const CalcTexts&) const = default;
};
void PrintTo(const CalcTexts& t, std::ostream* os)
{
    *os << (QStringList{t.force, t.xn, t.zn, t.x1}.join(" | ")).toStdString();
}
CalcTexts calcTexts(TConfigForm& aForm)
{
    return {aForm.forceEdit(0)->text(), aForm.regionEdit(2)->text(), aForm.regionEdit(8)->text(),
            aForm.regionEdit(0)->text()};
}

TEST_F(QuarnisStrelvo, TheHertzExampleOpensTheModuleAndClosingKeepsTheMainWindowsInputs)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->form().isVisible());
    // Its parts are offered in the bug report, in this order.
    std::vector<std::string> components;
    for (const auto& [name, component] : window->moduleBugReportComponents())
        if (name == "Strelvo")
            components.push_back(component);
    EXPECT_EQ(components, (std::vector<std::string>{"material page", "load page", "Young's modulus fit",
                                                    "calculation page", "result page"}));

    openInModule(writeHertz("hertz.qvp"));
    TIndenter* mainLoad = quarnisLoadPage(*window);
    auto* mainCalc = window->findChild<TConfigForm*>("Config");
    ASSERT_NE(mainLoad, nullptr);
    ASSERT_NE(mainCalc, nullptr);
    const LoadTexts mainLoadBefore = loadTexts(*mainLoad);
    const CalcTexts mainCalcBefore = calcTexts(*mainCalc);
    EXPECT_EQ(mainCalcBefore.xn, "41");

    // The example is a Strelvo project: the module opened on its curve page.
    ASSERT_TRUE(module->form().isVisible());
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoLoadTab);
    EXPECT_EQ(loadTexts(*module->loadForm()), mainLoadBefore);
    EXPECT_EQ(module->loadForm()->messageLabel()->text(), "step 1: define the load parameters");
    // The module uses no friction.
    for (auto* button : module->loadForm()->findChildren<QPushButton*>())
        EXPECT_FALSE(button->text() == "set friction" && button->isVisible());
    test::grabScreenshot(module->form(), "strelvo-module-hertz");

    click(kStrelvoMaterialButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoMaterialTab);
    TMaterialLogic& mainMaterial = quarnisMaterialPage(*window)->logic();
    TMaterialLogic& ownMaterial = module->materialForm()->logic();
    EXPECT_DOUBLE_EQ(ownMaterial.getELayerValueInGigaPascal(0), mainMaterial.getELayerValueInGigaPascal(0));
    EXPECT_DOUBLE_EQ(ownMaterial.getNyLayerValue(0), mainMaterial.getNyLayerValue(0));
    click(kStrelvoEFitButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoEModTab);
    // The fit page of the modulus area puts its panel on the "E-Fit" sheet.
    EXPECT_NE(module->getEmodPage()->getClassName(), "TNullCalcEmodPage");
    const auto onSheet =
        module->form().sheet(kStrelvoEModTab)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(onSheet.isEmpty());
    EXPECT_TRUE(onSheet.front()->isVisible());
    test::grabScreenshot(module->form(), "strelvo-module-efit");
    click(kStrelvoConfigButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoCalcTab);
    EXPECT_EQ(calcTexts(*module->calcForm()), mainCalcBefore);
    click(kStrelvoResultButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoResultTab);
    EXPECT_TRUE(module->resultsWindow()->isVisible());
    test::grabScreenshot(module->form(), "strelvo-module-results");

    const int mainTab = window->logic().getActualPageIndex();
    click(kStrelvoCloseButton);
    EXPECT_FALSE(module->form().isVisible());
    EXPECT_EQ(loadTexts(*mainLoad), mainLoadBefore);
    EXPECT_EQ(calcTexts(*mainCalc), mainCalcBefore);
    EXPECT_EQ(window->logic().getActualPageIndex(), mainTab);
    EXPECT_TRUE(getFlowControl()->isNoAutomaticMode());
}

TEST_F(QuarnisStrelvo, TheMenuEntryOpensTheModuleOnAnEmptyCurvePage)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    window->logic().openModuleFromMenu("openStrelvoModule");
    EXPECT_TRUE(module->form().isVisible());
    EXPECT_TRUE(module->isStartHintArmed());
    EXPECT_FALSE(module->form().button(kStrelvoMaterialButton)->isEnabled());
    EXPECT_TRUE(module->form().button(kStrelvoCloseButton)->isEnabled());
    // No hint dialog waits in test mode.
    EXPECT_EQ(module->startHintsShown(), 0);
    module->form().button(kStrelvoCloseButton)->click();
    EXPECT_FALSE(module->form().isVisible());
}

} // namespace
} // namespace lamivex
