#include "modules/modulus/qt/CalcEModTool.h"

#include "../EmodPageFakes.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

namespace lamivex {
namespace {

class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    ScopedSubscription fSub;
};

void twoLayerMaterial()
{
    initPublicValues(15);
    TMaterialParam* m = getPublicMaterialParam();
    m->setUsedLayers(2);
    const double e[] = {300, 250, 200};
    const double ny[] = {0.2, 0.3, 0.25};
    const double h[] = {1.5, 2.5};
    for (int i = 1; i <= 3; ++i) {
        m->setNyValue(i, ny[i - 1]);
        m->setPureEmodValueInGigaPascal(i, e[i - 1]);
        if (i < 3)
            m->setEnteredHeightValue(i, h[i - 1]);
    }
}

IOrvikIniFilePtr fitSection()
{
    TextList lines{
        "[emodcalc]",      "maxsteps=15",           "fit-acc=1",       "fit_made=1",     "emodsets_points=3",
        "emodset_1_m=120", "emodset_1_div2=0.0123", "emodset_1_a=1.2", "emodset_1_c0=1", "checkbox_2=1"};
    const double x[] = {40, 70, 100}, y[] = {0.3, 0.62, 0.98};
    for (int j = 0; j < 3; ++j) {
        lines.push_back("emodset_1_trypoint_" + std::to_string(j) + "_1=" + std::to_string(x[j]));
        lines.push_back("emodset_1_trypoint_" + std::to_string(j) + "_2=" + std::to_string(y[j]));
    }
    auto ini = createMemoryIniFile();
    ini->setData(lines);
    return ini;
}

TEST(CalcEModTool, LoadedFitShowsLayersCurveAndResultWithCalculationControlsOff)
{
    twoLayerMaterial();
    test::FakeSources sources;
    TCalcEModTool tool(&sources);
    tool.resize(955, 643);
    tool.show();
    auto ini = fitSection();
    tool.loadfromini(*ini);

    EXPECT_TRUE(tool.layerBox(2)->isChecked());
    EXPECT_TRUE(tool.layerBox(1)->isVisible());
    EXPECT_FALSE(tool.layerBox(3)->isVisible());
    EXPECT_EQ(tool.logic().cemLayer(), 2);
    EXPECT_TRUE(tool.resultPanel(1)->isVisible());
    EXPECT_FALSE(tool.resultPanel(2)->isVisible());
    EXPECT_EQ(tool.resultValueLabel(1)->text(), QString("120") + QChar(getDecimalSeparator()) + "000000");
    EXPECT_EQ(tool.resultUnitLabel(1)->text(), "GPa");
    EXPECT_TRUE(tool.graphHost()->isVisible());
    EXPECT_EQ(tool.graph().getLinePointCount(2), 4); // the measured curve
    EXPECT_EQ(tool.graph().getLinePointCount(4), 3); // fit 1
    EXPECT_TRUE(tool.indenterRow()->isVisible());
    EXPECT_FALSE(tool.startButton()->isEnabled());
    EXPECT_FALSE(tool.cancelButton()->isEnabled());
    EXPECT_FALSE(tool.insertWIButton()->isEnabled());
    EXPECT_FALSE(tool.editWIButton()->isEnabled());
    EXPECT_FALSE(tool.calculationPanel()->isVisible());

    QCoreApplication::processEvents(); // the graph replots from the event loop
    const QImage shot = test::grabScreenshot(tool, "emod-fit");
    EXPECT_EQ(shot.size(), QSize(955, 643));
    EXPECT_GT(test::distinctColours(shot), 6);

    // The exports: ASCII of fit 1, a JPEG read back at 96 dpi.
    test::TempDir dir;
    const auto ascii = (dir.path() / "fit1.txt").string();
    ASSERT_TRUE(tool.saveAsciiTo(1, ascii));
    const std::string text = test::readFileBytes(ascii);
    EXPECT_EQ(text.rfind("load (N)\ndepth (\u00B5m)\n\nload\t\t\tdepth\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
    const auto jpeg = (dir.path() / "graph.jpg").string();
    ASSERT_TRUE(tool.savePictureTo(jpeg));
    QProcess identify;
    identify.start("identify", {"-units", "PixelsPerInch", "-format", "%x %m", QString::fromStdString(jpeg)});
    ASSERT_TRUE(identify.waitForFinished(20000));
    EXPECT_EQ(identify.readAllStandardOutput().trimmed(), "96 JPEG");

    RecordErrors errors;
    EXPECT_FALSE(tool.saveAsciiTo(1, (dir.path() / "no" / "such" / "fit.txt").string()));
    EXPECT_FALSE(tool.savePictureTo((dir.path() / "graph.pdf").string()));
    EXPECT_EQ(errors.numbers, (std::vector<int>{1409, 1405}));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "graph.pdf"));

    // The section written back is the section read, key by key.
    auto back = createMemoryIniFile();
    tool.save2ini(*back);
    auto again = createMemoryIniFile();
    TCalcEModTool other(&sources);
    other.loadfromini(*back);
    other.save2ini(*again);
    back->setActiveSection(kEmodCalcSection);
    again->setActiveSection(kEmodCalcSection);
    EXPECT_EQ(again->getSectionValues(), back->getSectionValues());
}

TEST(CalcEModTool, NegativeOrNaNModulusNeverHangsAndShowsScaledValues)
{
    twoLayerMaterial();
    test::FakeSources sources;
    TCalcEModTool tool(&sources);
    for (double e : {-5.0, std::numeric_limits<double>::quiet_NaN(), 0.5}) {
        TEmodFitDataList fits;
        fits.createFitClasses();
        fits.getFitData(1)->setEmodValue(e);
        fits.getFitData(1)->setTryPointValues({{1, 1}});
        const auto start = std::chrono::steady_clock::now();
        tool.logic().copyFitData(fits, 15);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << e;
    }
    EXPECT_EQ(tool.resultValueLabel(1)->text(), QString("500") + QChar(getDecimalSeparator()) + "000000");
    EXPECT_EQ(tool.resultUnitLabel(1)->text(), "MPa");
}

// The widgets wait until the page panel is first shown, in the page's window
// or on a sheet of another window, or until a call needs them; built late,
// they show the state the logic reached meanwhile.
TEST(CalcEModTool, WidgetsWaitForTheFirstShowOrUseAndShowTheLogicsState)
{
    struct Case {
        const char* name;
        bool shows;
        std::function<void(TCalcEModTool&, QWidget& aSheet)> firstUse;
    };
    const Case cases[] = {
        {"window shown", true, [](TCalcEModTool& t, QWidget&) { t.show(); }},
        {"sheet shown", true,
         [](TCalcEModTool& t, QWidget& aSheet) {
             TNativeTabSheetFromWidget tab(&aSheet);
             t.assignPageControl(&tab);
             aSheet.show();
         }},
        {"widget asked for", false, [](TCalcEModTool& t, QWidget&) { t.graphHost(); }},
    };
    twoLayerMaterial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSources sources;
        QWidget sheet;
        sheet.resize(955, 643);
        TCalcEModTool tool(&sources);
        auto* panel = tool.findChild<QFrame*>("CalcEmodPanel");
        ASSERT_NE(panel, nullptr);
        auto ini = fitSection();
        tool.loadfromini(*ini);
        tool.refresh();
        EXPECT_EQ(tool.logic().cemLayer(), 2);
        EXPECT_TRUE(panel->findChildren<QWidget*>().isEmpty());

        c.firstUse(tool, sheet);
        EXPECT_FALSE(panel->findChildren<QCheckBox*>().isEmpty());
        EXPECT_TRUE(tool.layerBox(2)->isChecked());
        EXPECT_FALSE(tool.layerBox(1)->isChecked());
        EXPECT_EQ(tool.resultValueLabel(1)->text(), QString("120") + QChar(getDecimalSeparator()) + "000000");
        EXPECT_EQ(tool.graph().getLinePointCount(4), 3);
        EXPECT_EQ(tool.layerBox(1)->isVisible(), c.shows);
        EXPECT_EQ(tool.resultPanel(1)->isVisible(), c.shows);
        EXPECT_FALSE(tool.resultPanel(2)->isVisibleTo(panel));
        EXPECT_TRUE(tool.graphHost()->isVisibleTo(panel));
        const auto widgets = panel->findChildren<QWidget*>().size();
        tool.show();
        EXPECT_EQ(panel->findChildren<QWidget*>().size(), widgets); // built once
    }
}

TEST(CalcEModTool, UnitHandsOutOnePageAndANullPageOnceItIsGone)
{
    auto owner = std::make_unique<QWidget>();
    auto unit = createCalcEmodPageUnit(TInitCalcEmod(nullptr), owner.get());
    ASSERT_NE(calcEmodToolOf(*unit), nullptr);
    EXPECT_EQ(unit->getCalcEmodPage()->getClassName(), "TCalcEModTool");
    EXPECT_EQ(unit->getCalcEmodPage().get(), unit->getCalcEmodPage().get());
    owner.reset();
    EXPECT_EQ(unit->getCalcEmodPage()->getClassName(), "TNullCalcEmodPage");
}

} // namespace
} // namespace lamivex
