#include "modules/istress/qt/IStressInputPages.h"

#include "core/base/NumberText.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressMaterial.h"
#include "modules/istress/IStressModule.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "pages/material/MaterialTestSupport.h"
#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace lamivex {

TEST(IStressMaterialPage, StressEditsAndSelectBoxesFollowTheLines)
{
    test::TestMaterialPage base;
    TMaterialIStressLogic logic(base.environment());
    logic.createGUI();
    logic.setUpIStressPage();
    logic.setUseLayerValue(1, true);
    logic.setUseLayerValue(2, true);
    int accepted = 0;
    IStressMaterialPage page(logic, [&] { ++accepted; });
    page.resize(640, 640);
    page.show();

    // Leaving a stress edit sets xx and yy of the line.
    page.stressEdit(2)->setText("-2.5");
    emit page.stressEdit(2)->editingFinished();
    EXPECT_EQ(logic.getIntrinsicXLayerValueInGigaPascal(2), -2.5);
    EXPECT_EQ(logic.getIntrinsicYLayerValueInGigaPascal(2), -2.5);
    EXPECT_FALSE(page.stressEdit(3)->isEnabled());

    // An unreadable entry is refused with its number and keeps the value.
    {
        test::RecordErrors errors;
        page.stressEdit(2)->setText("abc");
        emit page.stressEdit(2)->editingFinished();
        EXPECT_EQ(errors.numbers, std::vector<int>{419});
        EXPECT_EQ(page.stressEdit(2)->text().toStdString(), formatFloatGeneral(-2.5, 6));
    }

    // Without a selected layer the take-over stops at 423.
    {
        test::RecordErrors errors;
        QTest::mouseClick(page.goButton(), Qt::LeftButton);
        EXPECT_EQ(errors.numbers, std::vector<int>{423});
        EXPECT_EQ(accepted, 0);
    }
    page.selectBox(1)->click();
    EXPECT_TRUE(logic.isLayerSelected(1));
    EXPECT_FALSE(page.stressEdit(1)->isEnabled());
    EXPECT_EQ(page.stressEdit(1)->text(), "0");
    test::grabScreenshot(page, "istress_material_page");
    QTest::mouseClick(page.goButton(), Qt::LeftButton);
    EXPECT_EQ(accepted, 1);
}

TEST(IStressLoadPage, TwoMethodsTheForceKeysAndTheFormula)
{
    TIStressLoadInputs inputs;
    int accepted = 0;
    IStressLoadPage page(inputs, [&] { ++accepted; });
    page.resize(560, 300);
    page.show();
    EXPECT_EQ(page.methodBox()->count(), 2);
    EXPECT_EQ(page.forceEdit()->value(), 0.1);
    EXPECT_FALSE(page.lateralEdit()->isEnabled());
    page.methodBox()->setCurrentIndex(1);
    EXPECT_TRUE(page.lateralEdit()->isEnabled());
    page.forceEdit()->setValue(2);
    page.lateralEdit()->setValue(0.5);
    QTest::mouseClick(page.goButton(), Qt::LeftButton);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(inputs.forceInNewton, 2);
    EXPECT_EQ(inputs.lateralXInNewton, 0.5);

    // The formula opens without blocking.
    QTest::mouseClick(page.infoButton(), Qt::LeftButton);
    ASSERT_TRUE(page.formulaDialog()->isVisible());
    EXPECT_FALSE(page.formulaDialog()->isModal());
    EXPECT_EQ(page.formulaDialog()->windowTitle(), "stress information");
    test::grabScreenshot(page, "istress_load_page");
    test::grabScreenshot(*page.formulaDialog(), "istress_formula_dialog");
}

namespace {

class Opener : public IModuleOpener {
public:
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override
    {
        procs.at(aIndex)(aSender, aAutoStart);
    }
    void addOpenProc(int aIndex, TModuleOpenProc aProc) override { procs[aIndex] = std::move(aProc); }
    std::map<int, TModuleOpenProc> procs;
};

} // namespace

TEST(IStressModuleWindow, TheRegistrationsFactoryOpensTheModuleWindow)
{
    auto opener = std::make_shared<Opener>();
    IQVModulePtr module = createIStressModuleWithForm(TInitModule(nullptr, opener, nullptr));
    ASSERT_EQ(opener->procs.count(kIStressModuleIdentifier), 1u);
    opener->openModule(kIStressModuleIdentifier, nullptr, false);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "IStressModuleForm" && w->isVisible())
            window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "istress module");
    auto* result = window->findChild<QPushButton*>();
    ASSERT_NE(result, nullptr);
    test::grabScreenshot(*window, "istress_module_window");
    module->closeModule();
    EXPECT_FALSE(window->isVisible());
}

} // namespace lamivex
