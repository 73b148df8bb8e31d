#include "modules/stress/ResidualReferenceModule.h"

#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

struct Module {
    std::vector<std::pair<int, std::string>> guides;
    std::string projectFile;
    int mode = 0;
    TResidualStressReferenceModule module{[this] {
        TResidualModuleEnvironment env;
        env.sendGuide = [this](const std::string& aText, int aId) { guides.emplace_back(aId, aText); };
        env.currentProjectFile = [this] { return projectFile; };
        env.setModuleMode = [this](int aId) { mode = aId; };
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        return env;
    }()};
    Module() { module.createModule(TInitModule(nullptr, nullptr, nullptr)); }
};

TEST(ResidualReferenceModule, PageButtonsGuidesAndFlow)
{
    Module m;
    auto& mod = m.module;
    EXPECT_TRUE(mod.buttons().materialEnabled);
    EXPECT_FALSE(mod.buttons().curvesEnabled);
    EXPECT_FALSE(mod.buttons().loadEnabled);
    mod.openModule(nullptr, false);
    EXPECT_EQ(m.mode, 24);
    EXPECT_EQ(mod.shownTab(), TResidualTab::material);
    ASSERT_EQ(m.guides.size(), 1u);
    EXPECT_EQ(m.guides[0].first, 23);
    EXPECT_EQ(m.guides[0].second, "Look at material structure and proceed by clicking \"curves\".");

    // The material page hands on to the curves page.
    mod.getFlowHandler()->selectPageAfterMaterialPage(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::curves);
    EXPECT_TRUE(mod.buttons().curvesEnabled);
    mod.clickCurvesButton();
    ASSERT_EQ(m.guides.size(), 2u);
    EXPECT_EQ(m.guides[1].first, 28);
    EXPECT_NE(m.guides[1].second.find("\"calotte options\""), std::string::npos);

    // The curves page belongs to this module: with calotte, its options.
    auto& curves = mod.curvesPage();
    EXPECT_TRUE(curves.withCalotte());
    EXPECT_EQ(curves.getCalotteOptions(), &mod.calotteOptions());
    EXPECT_EQ(mod.calotteOptions().getSection(), "ref calotte options");
    mod.clickLoadPageButtonWithSender(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::load);
    EXPECT_TRUE(mod.buttons().loadEnabled);
    mod.resetAfterNewCurveWasLoaded();
    EXPECT_FALSE(mod.buttons().loadEnabled);
}

TEST(ResidualReferenceModule, ReadsTheOpenProjectWhenItOpens)
{
    test::TempDir dir;
    Module m;
    // no project, or one without the module's section: nothing is read
    m.module.openModule(nullptr, false);
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    m.projectFile = (dir / "p.qvp").string();
    test::writeFileBytes(m.projectFile, "[general]\nprojecttype=15\n");
    m.module.openModule(nullptr, false);
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    EXPECT_FALSE(m.module.buttons().curvesEnabled);

    test::writeFileBytes(m.projectFile,
                         "[residreference]\ncurveCount=2\nref_data_idx=1\npos_x_0=-100\n[residrefcurves0]\n"
                         "filename=a\nreduced_e=100\n[residrefcurves1]\nfilename=b\nreduced_e=90\n"
                         "[ref calotte options]\nball=60000\ncrater=600\n");
    m.module.openModule(nullptr, false);
    auto& curves = m.module.curvesPage();
    ASSERT_EQ(curves.getCurveCount(), 2);
    EXPECT_TRUE(m.module.buttons().curvesEnabled);
    EXPECT_EQ(curves.getReferenceIndex(), 1);
    EXPECT_EQ(m.module.calotteOptions().getBallRadiusInMicroMeter(), 15000);
    // the centre stays at (0, 0): x = -100 lies 50 µm inside the rim
    EXPECT_NEAR(curves.getLine(0).distanceEdit->valueInMicroMeter, 50, 1e-9);

    // a save writes the same keys back
    auto ini = createMemoryIniFile();
    m.module.saveInputs(*ini);
    ini->setActiveSection("residreference");
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", 0), 1);
    EXPECT_EQ(ini->readDoubleValue("pos_x_0", 0), -100);
    ini->setActiveSection("ref calotte options");
    EXPECT_EQ(ini->readDoubleValue("crater", 0), 600);
}

} // namespace
