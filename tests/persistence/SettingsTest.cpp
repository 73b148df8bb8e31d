// Null settings, the singleton set, the accessors and the calculation settings.
#include "PersistenceTestSupport.h"

#include "persistence/CalculationSetting.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/NullSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

// These answers are what the program works with when no real settings are present, so changing one
// changes the behaviour of every caller in that state.
TEST(NullSettings, FixedAnswers)
{
    TNullProgramSettings p;
    auto general = p.getGeneralSettings();
    EXPECT_TRUE(general->saveAsBinary());
    EXPECT_TRUE(general->runAutomatic());
    EXPECT_TRUE(general->startWithDefault());
    EXPECT_TRUE(general->askTutorial());
    EXPECT_FALSE(general->askOnstart());
    EXPECT_EQ(8, general->getMaximumProjects());
    EXPECT_EQ("", general->getTabName());

    auto g3 = p.getGraph3DSettings();
    auto g2 = p.getGraph2DSettings();
    auto fit = p.getFitSettings();
    auto acc = p.getAccuracySettings();
    auto est = p.getErrorEstimateSettings();
    // The getters return different number types. Converting them to double puts them into one
    // table; inside braces C++ does not turn an integer variable into a double without the cast.
    // Exact comparison works because small whole numbers are exact in a double and 0.1 is the same
    // constant on both sides.
    const struct {
        double got, want;
    } numbers[] = {{double(g3->getThetaValue()), 160},
                   {double(g3->getPhiValue()), 30},
                   {double(fit->getMinValue()), 40},
                   {double(fit->getMaxValue()), 98},
                   {double(fit->getPointValue()), 10},
                   {p.getEmodFitSettings()->getCorrectionFactor(), 0.1},
                   {acc->getAc1(), 333},
                   {acc->getAc2(), 3},
                   {acc->getLowerLimit(), 2},
                   {acc->getUpperLimit(), 300},
                   {double(est->getAreaFuncStandardError()), 5},
                   {double(est->getThicknessStandardError()), 5},
                   {double(est->getPileUpStandardError()), 5},
                   {double(est->getRoughnessStandardError()), 5},
                   {double(est->getCreepStandardError()), 5},
                   {double(est->getDriftStandardError()), 1},
                   {double(est->getCriticalValue()), 50},
                   {double(createNullUpdateSettings()->getUpdatePeriod()), 4},
                   {double(p.getCustomerDefinedSettings()->getUsedSettingsCount()), 0}};
    for (const auto& n : numbers)
        EXPECT_EQ(n.want, n.got);
    EXPECT_FALSE(g3->useQuadraticPlot());
    EXPECT_FALSE(g3->showShadowPlotOnTop());
    EXPECT_TRUE(g2->saveAll());
    EXPECT_TRUE(g2->hideSaveOptions());
    EXPECT_FALSE(g2->hideLineGraphs());
    EXPECT_FALSE(g2->useQuadraticDensityPlot());
    EXPECT_FALSE(p.getEmodFitSettings()->showCorrectionDialog());
    // No setting is selected, so a caller has to be ready for a null pointer here.
    EXPECT_EQ(nullptr, p.getExcelSettings()->getSelectedSetting());

    // Built with true, the settings allow message 257 but still refuse 3. Those handed out by the
    // program settings refuse 257 too.
    EXPECT_TRUE(createNullMessageSettings(true)->showMessage(257));
    EXPECT_FALSE(createNullMessageSettings(true)->showMessage(3));
    EXPECT_FALSE(p.getMessageSettings()->showMessage(257));

    TNullProjectSettings project;
    // The contour settings give the value back as its own colour value.
    EXPECT_EQ(0.75f, project.getContourPlotSettings()->getColorvalueForValue(0.75f));
    EXPECT_TRUE(project.getAnimationSettings()->showRadius());
    EXPECT_EQ(10, project.getAnimationSettings()->getSteps());
    EXPECT_EQ(TShowValuesRecord{}, project.getAnimationPanelSettings()->getOptions());

    auto calc = p.getCalculationSettings()->getCalculationSetting();
    EXPECT_EQ("default", calc->getName());
    EXPECT_TRUE(calc->isDefault());
}

// The directory is new and empty, so a file found in it afterwards could only come from
// loadSettings.
TEST(NullSettings, LoadSettingsLeavesNoFileBehind)
{
    test::TempDir dir;
    TNullProgramSettings p;
    p.loadSettings((dir / "lamvxo.ini").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "lamvxo.ini"));
}

// The registered set is global to the process. The first checks therefore need a state in which
// nothing has been registered, and each accessor must then answer with null and not fail.
TEST(Singletons, BasicSettingsAndAccessors)
{
    EXPECT_EQ(nullptr, getApplicationSingletons());
    EXPECT_EQ(nullptr, getRecentProjects());
    EXPECT_EQ(nullptr, getMessageDialog());
    EXPECT_EQ(nullptr, getNew3DPage());
    EXPECT_EQ(nullptr, getGeneralSettings());
    EXPECT_EQ(nullptr, getAnimationPanelSettings());

    auto settings = std::make_shared<TSettingsSingleTonBasic>();
    // Two calls give two different objects, so program settings must not be recognised by their
    // address.
    EXPECT_NE(settings->getProgramSettings(), settings->getProgramSettings());
    EXPECT_TRUE(settings->noSettings());
    setApplicationSingletons(std::make_shared<TAbstractQVSingleton>(TInitSingleTon(nullptr), settings, "v"));
    // An ASSERT, because the next line uses the pointer. The project is added through the accessor
    // and counted through the singleton set, which shows that both reach the same list.
    ASSERT_NE(nullptr, getRecentProjects());
    getRecentProjects()->addProject("a.qvp", 8);
    EXPECT_EQ(1u, getApplicationSingletons()->getRecentProjects().getProjects().size());
    EXPECT_TRUE(getApplicationSingletons()->noMaterialProperties());
    EXPECT_FALSE(getNew3DPage()->withNew3DPage());
    // The accessors now pass on the fixed answers of the null settings: 8 projects, an angle of
    // 160 and 10 steps.
    EXPECT_EQ(8, getGeneralSettings()->getMaximumProjects());
    EXPECT_EQ(160, getGraph3DSettings()->getThetaValue());
    EXPECT_EQ(10, getAnimationSettings()->getSteps());
    EXPECT_NE(nullptr, getUserDefinedColorSettings());
    getApplicationSingletons()->unloadDLLs();

    // Registering again replaces the former set. This is a different null case from the one at the
    // start: the set exists but has no settings in it.
    setApplicationSingletons(std::make_shared<TAbstractQVSingleton>(TInitSingleTon(nullptr), nullptr, "v"));
    EXPECT_EQ(nullptr, getCalculationSettings()); // no settings to ask
}

TEST(CalculationSetting, DefaultSetValues)
{
    TCalculationSettingDefault s;
    struct Case {
        const char* name;
        double a, h, want;
    };
    // x1 is minus twice a, so 1.5 gives -3. z2 depends on h as well: it is 2 for a height of 0 and
    // 4 for 3.8. A name that is unknown or empty gives 0 and raises nothing.
    const Case cases[] = {{"xn", 1, 0, 51},      {"z2", 1, 0, 2},  {"z2", 1, 3.8, 4}, {"x1", 1.5, 0, -3},
                          {"accuracy", 1, 1, 2}, {"zn", 1, 1, 50}, {"q", 1, 1, 0},    {"", 1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.want, s.getValue(c.name, c.a, c.h)) << c.name;
    // The combined record has to agree with the single values above: z2 is 4, xn is 51 and zn is
    // 50 for the same kind of input.
    EXPECT_EQ((TRegionInputs{-2, 2, 0, 0, 0, 4, 51, 1, 50}), s.createInputValues(1, 3.8));
    EXPECT_DOUBLE_EQ(4, s.getZ2Value(1, 3.8));
    EXPECT_EQ("", s.getAsText("accuracy"));
    EXPECT_FALSE(s.getAsText("z2").empty());
    // This rounding leaves its argument as it is: 2.7 stays 2.7.
    EXPECT_EQ(2.7, TCalcPageRounding().roundValue(2.7));
}

} // namespace
} // namespace lamivex
