/*
 * Operates the material and load pages as real widgets: it enters values, clicks buttons and then
 * checks the logic or input object behind the page. Counters in the accept callbacks show whether
 * "go" was let through, and RecordErrors collects the numbers of reported errors. The last test
 * has the factory register the module with an opener, opens it through that registration and looks
 * for the resulting window among the application's top-level widgets.
 */
#include "modules/istress/qt/IStressInputPages.h"

#include "core/base/NumberText.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressMaterial.h"
#include "modules/istress/IStressModule.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "pages/load/qt/ComplexStressForm.h"
#include "pages/material/MaterialTestSupport.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>

namespace lamivex {

TEST(IStressMaterialPage, StressEditsAndSelectBoxesFollowTheLines)
{
    // The logic is built on this object's environment, so base is declared first and destroyed
    // last.
    test::TestMaterialPage base;
    TMaterialIStressLogic logic(base.environment());
    logic.createGUI();
    logic.setUpIStressPage();
    // Only layers 1 and 2 are switched on, which is why the edit of layer 3 is found disabled
    // below.
    logic.setUseLayerValue(1, true);
    logic.setUseLayerValue(2, true);
    int accepted = 0;
    IStressMaterialPage page(logic, [&] { ++accepted; });
    page.resize(640, 640);
    page.show();

    // Leaving a stress edit sets xx and yy of the line.
    page.stressEdit(2)->setText("-2.5");
    // setText does not emit editingFinished, so the test emits it as leaving the edit would.
    emit page.stressEdit(2)->editingFinished();
    EXPECT_EQ(logic.getIntrinsicXLayerValueInGigaPascal(2), -2.5);
    EXPECT_EQ(logic.getIntrinsicYLayerValueInGigaPascal(2), -2.5);
    EXPECT_FALSE(page.stressEdit(3)->isEnabled());

    // An unreadable entry is refused with its number and keeps the value.
    {
        // Recording is limited to this block, so the next check starts from an empty list.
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
    // Selecting a layer locks its edit at 0 and is what lets the next "go" reach the callback.
    page.selectBox(1)->click();
    EXPECT_TRUE(logic.isLayerSelected(1));
    EXPECT_FALSE(page.stressEdit(1)->isEnabled());
    EXPECT_EQ(page.stressEdit(1)->text(), "0");
    test::grabScreenshot(page, "istress_material_page");
    QTest::mouseClick(page.goButton(), Qt::LeftButton);
    EXPECT_EQ(accepted, 1);
}

TEST(IStressMaterialPage, ListsTheLayersFromTheTopDownToTheSubstrate)
{
    test::TestMaterialPage base;
    TMaterialIStressLogic logic(base.environment());
    logic.createGUI();
    logic.setUpIStressPage();
    IStressMaterialPage page(logic, {});
    page.resize(640, 640);
    page.show();
    // The layout has to be done before positions are compared.
    QApplication::processEvents();
    // mapTo gives every box its y in page coordinates, so boxes in different containers can be
    // compared; a larger y is further down.
    const auto top = [&](int aLine) { return page.useBox(aLine)->mapTo(&page, QPoint(0, 0)).y(); };
    for (int i = 1; i < 15; ++i)
        EXPECT_LT(top(i), top(i + 1)) << "layer " << i;
    // Index 0 is the substrate: lowest number, yet the bottom line.
    EXPECT_LT(top(15), top(0));
    // The substrate has no thickness: its line reads modulus and ratio only.
    EXPECT_TRUE(page.valuesLabel(1)->text().endsWith(QString::fromUtf8("\u00B5m")));
    EXPECT_FALSE(page.valuesLabel(0)->text().contains(QString::fromUtf8("\u00B5m")))
        << page.valuesLabel(0)->text().toStdString();
    EXPECT_EQ(page.valuesLabel(0)->text().count(','), 1);
}

TEST(IStressLoadPage, TwoMethodsTheForceKeysAndTheFormula)
{
    // The page works on this object and does not keep a private copy: "go" writes the entries into
    // it. It must outlive the page.
    TIStressLoadInputs inputs;
    int accepted = 0;
    IStressLoadPage page(inputs, [&] { ++accepted; });
    page.resize(560, 300);
    page.show();
    EXPECT_EQ(page.methodBox()->count(), 2);
    EXPECT_EQ(page.forceEdit()->value(), 0.1);
    EXPECT_FALSE(page.lateralEdit()->isEnabled());
    // The second method is the one that takes a lateral force; the first leaves that edit
    // disabled.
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

TEST(IStressLoadPage, ShowsTheContactConditionsAndDrawsAndSavesTheirStresses)
{
    // A Hertz contact: p(0) = 3 F / (2 pi a^2).
    TIStressLoadInputs inputs;
    inputs.forceInNewton = 0.01;
    inputs.contact.contactRadiusInMicrometer = 0.730870125452324;
    inputs.contact.c = {1, 0, 0, 0};
    IStressLoadPage page(inputs, {});
    page.resize(900, 600);
    page.show();
    page.refresh();
    EXPECT_EQ(page.contactEdit(0)->text().toStdString(), formatFloatGeneral(0.730870125452324, 6));
    EXPECT_EQ(page.contactEdit(1)->text(), "1");
    EXPECT_EQ(page.contactEdit(4)->text(), "0");
    const TSurfaceStressGraphLogic& normal = page.stressGraphs()->normalGraph().logic();
    ASSERT_EQ(normal.values().size(), static_cast<std::size_t>(TSurfaceStressGraphLogic::kSamples));
    // Pressure counts as negative stress, so the minimum over the samples is the peak under the
    // centre.
    double lowest = 0;
    for (const TGraphPoint& p : normal.values())
        lowest = std::min(lowest, p.y);
    const double a = inputs.contact.contactRadiusInMicrometer;
    const double p0InGPa = 3 * 0.01 / (2 * std::numbers::pi * a * a) * 1e3; // N/um^2 = 1000 GPa
    // With a = 0.73087 um, p0 is 0.03 / (2 pi * 0.53417) = 0.00894 N/um^2, or 8.94 GPa. As the
    // pressure falls with sqrt(1 - r^2 / a^2), the tolerance needs a sample within about 0.0014 a
    // of the centre.
    EXPECT_NEAR(lowest, -p0InGPa, 1e-6 * p0InGPa);
    EXPECT_EQ(normal.yCaption(), "surface normal stress zz (GPa)");
    test::grabScreenshot(page, "istress_load_page_contact");

    // The two pictures, opened by a reader.
    test::TempDir dir;
    const std::string n = (dir.path() / "normalstress.jpg").string(),
                      s = (dir.path() / "shearstress.jpg").string();
    ASSERT_TRUE(page.saveStressImages(n, s));
    EXPECT_FALSE(QImage(QString::fromStdString(n)).isNull());
    EXPECT_FALSE(QImage(QString::fromStdString(s)).isNull());

    // Without a contact radius nothing is drawn, saved or reported.
    test::RecordErrors errors;
    // The radius is changed behind the page's back; refresh() is what makes the page take it up.
    inputs.contact.contactRadiusInMicrometer = 0;
    page.refresh();
    EXPECT_FALSE(page.stressGraphs()->isEnabled());
    EXPECT_FALSE(page.saveStressImages(n + ".2.jpg", s + ".2.jpg"));
    EXPECT_EQ(errors.numbers, std::vector<int>{});
}

namespace {

// Keeps the registered open procedures by module index and runs one at once when asked. An index
// nobody registered makes at() throw, so a wrong identifier fails the test instead of opening
// nothing.
class Opener : public IModuleOpener {
public:
    void openModule(int aIndex, TSender aSender, bool aAutoStart) override
    {
        procs.at(aIndex)(aSender, aAutoStart);
    }
    // A second registration under the same index replaces the first.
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
    // The factory hands back the module only, so the window is found by object name; the
    // visibility check skips hidden ones.
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "IStressModuleForm" && w->isVisible())
            window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "istress module");
    auto* result = window->findChild<QPushButton*>();
    ASSERT_NE(result, nullptr);
    test::grabScreenshot(*window, "istress_module_window");

    // The load page's two stress pictures under their names.
    auto& istress = dynamic_cast<TIStressModule&>(*module);
    test::TempDir dir;
    // File names are appended to this text directly, so it has to end in a slash.
    const std::string out = dir.path().string() + "/";
    EXPECT_FALSE(istress.saveLoadPageStressImages(out));
    // A radius of 0.5 with the first coefficient at 1 is enough of a contact; with the inputs as
    // created the same call has just returned false.
    istress.loadPageInputs().contact = {0.5, {1, 0, 0, 0}};
    ASSERT_TRUE(istress.saveLoadPageStressImages(out));
    for (const char* name : {"normalstress.jpg", "shearstress.jpg"})
        EXPECT_FALSE(QImage(QString::fromStdString(out + name)).isNull()) << name;
    module->closeModule();
    // Closing hides the window without destroying it, so the pointer can still be read here.
    EXPECT_FALSE(window->isVisible());
}

} // namespace lamivex
