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
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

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

// The calculation panel holds every input of a fit run, hidden with the
// panel; "normal indentation" is chosen and shown, "lateral indentation",
// the five ny buttons, the speed controls and the best-result panel hidden.
// The fit-range percentages follow the logic both ways.
TEST(CalcEModTool, CalculationInputsExistHiddenAndTheFitRangeFollowsTheLogic)
{
    twoLayerMaterial();
    test::FakeSources sources;
    TCalcEModTool tool(&sources);
    tool.resize(955, 643);
    tool.show();
    auto ini = fitSection();
    tool.loadfromini(*ini);

    auto* points = tool.calcControl<QSpinBox>("PointsSpinEdit");
    auto* lower = tool.calcControl<QSpinBox>("LowerProcentSpinEdit");
    auto* upper = tool.calcControl<QSpinBox>("UpperProcentSpinEdit");
    auto* accuracy = tool.calcControl<QSpinBox>("ProfAccuSpinEdit");
    auto* steps = tool.calcControl<QSpinBox>("MaxIterSpinEdit");
    ASSERT_TRUE(points && lower && upper && accuracy && steps);
    EXPECT_EQ(points->minimum(), 5);
    EXPECT_EQ(points->maximum(), 50);
    EXPECT_EQ(accuracy->value(), 10);
    EXPECT_EQ(steps->value(), 15);
    EXPECT_EQ(lower->value(), tool.logic().state().lowerPercent);
    EXPECT_EQ(upper->value(), tool.logic().state().upperPercent);
    auto* indE = tool.calcControl<QLineEdit>("IndEEdit");
    auto* indNy = tool.calcControl<QLineEdit>("IndNyEdit");
    ASSERT_TRUE(indE && indNy);
    EXPECT_EQ(indE->text().toStdString(), tool.logic().state().indenterEmod);
    EXPECT_EQ(indNy->text().toStdString(), tool.logic().state().indenterNy);
    auto* fitAccuracy = tool.calcControl<QComboBox>("FitAccuracyComboBox");
    ASSERT_TRUE(fitAccuracy);
    EXPECT_EQ(fitAccuracy->currentIndex(), 1); // "fit-acc=1"
    auto* sections = tool.calcControl<QCheckBox>("SectionsCheckBox");
    auto* newMethod = tool.calcControl<QCheckBox>("NewMethodCheckBox");
    ASSERT_TRUE(sections && newMethod);
    EXPECT_TRUE(sections->isChecked());
    EXPECT_TRUE(sections->isHidden() && newMethod->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{points, lower, upper, accuracy, steps, indE, indNy})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(steps->isEnabled());
    EXPECT_FALSE(fitAccuracy->isEnabled());
    QStringList captions;
    for (QLabel* l : tool.calculationPanel()->findChildren<QLabel*>())
        captions << l->text();
    for (const char* c : {"fit:", "points", "from", "%", "to", "% of curve", "indenter:", "E:", "GPa",
                          "accuracy:", "fit-accuracy:", "max steps:"})
        EXPECT_TRUE(captions.contains(c)) << c;

    auto* normal = tool.calcControl<QRadioButton>("normalLoadRB");
    auto* lateral = tool.calcControl<QRadioButton>("lateralLoadRB");
    ASSERT_TRUE(normal && lateral);
    EXPECT_EQ(normal->text(), "normal indentation");
    EXPECT_TRUE(normal->isVisible() && normal->isChecked());
    EXPECT_EQ(lateral->text(), "lateral indentation");
    EXPECT_TRUE(lateral->isHidden());
    for (int n = 1; n <= 5; ++n) {
        auto* ny = tool.calcControl<QRadioButton>(("ny" + std::to_string(n) + "RB").c_str());
        ASSERT_TRUE(ny) << n;
        EXPECT_FALSE(ny->isVisible()) << n;
    }
    EXPECT_TRUE(tool.calcControl<QWidget>("nyPanel")->isHidden());
    auto* track = tool.calcControl<QSlider>("SpeedTrackBar");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->value(), 10);
    EXPECT_TRUE(tool.calcControl<QWidget>("SpeedPanel")->isHidden());
    auto* best = tool.calcControl<QWidget>("BestResultPanel");
    ASSERT_TRUE(best);
    EXPECT_TRUE(best->isHidden());
    EXPECT_EQ(best->findChild<QLabel*>()->text(), "best result:");

    // Lower 30 forces the upper minimum to 31, upper 90 the lower maximum to 89.
    lower->setValue(30);
    EXPECT_EQ(tool.logic().state().lowerPercent, 30);
    EXPECT_EQ(upper->minimum(), 31);
    upper->setValue(90);
    EXPECT_EQ(tool.logic().state().upperPercent, 90);
    EXPECT_EQ(lower->maximum(), 89);
    ASSERT_EQ(tool.logic().state().lowerRange.size(), 2u);
    EXPECT_DOUBLE_EQ(tool.logic().state().upperRange[0].y / tool.logic().state().lowerRange[0].y, 3);
    tool.logic().setLowerPercent(5);
    EXPECT_EQ(lower->value(), 5);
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
