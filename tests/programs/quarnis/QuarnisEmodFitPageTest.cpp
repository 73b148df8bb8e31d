// The Young's modulus fit page in Quarnis, reached through the real load
// route: a project with a fit of set 1 on its second coating layer, the
// section written into a copy of the project and read again, and a section
// with a count too large to allocate.

#include "QuarnisTestSupport.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "modules/modulus/qt/CalcEModTool.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The Hertz example with two coating layers and the fixture's fit section.
fs::path coatedProjectWithFit(test::QuarnisInTestMode& q, const std::string& aName,
                              const TextList& aOverride = {})
{
    const fs::path project = q.writeHertz(aName, {21, 1, 11});
    auto ini = createIniFile(project.string());
    ini->setActiveSection("material");
    for (const char* k : {"layer1_s=1", "layer1_h=0.4", "layer1_E=400", "layer1_ny=0.25", "layer2_s=1",
                          "layer2_h=0.6", "layer2_E=300", "layer2_ny=0.2"}) {
        const std::string key(k);
        ini->writeStringValue(key.substr(0, key.find('=')), key.substr(key.find('=') + 1));
    }
    auto fixture =
        createIniFile((fs::path(LAMIVEX_FIXTURES_DIR) / "modules/modulus/emodcalc-set1.ini").string());
    fixture->setActiveSection(kEmodCalcSection);
    ini->setActiveSection(kEmodCalcSection);
    TextList keys = fixture->getSectionValues();
    keys.insert(keys.end(), aOverride.begin(), aOverride.end());
    for (const auto& k : keys)
        ini->writeStringValue(k.substr(0, k.find('=')), k.substr(k.find('=') + 1));
    ini->write2Disk();
    return project;
}

TEST(QuarnisEmodFitPage, AProjectFitLoadsIntoThePageAndWritesBackKeyByKey)
{
    test::QuarnisInTestMode q;
    const fs::path project = coatedProjectWithFit(q, "fit.qvp");
    q.open(project);
    TCalcEModTool* page = quarnisCalcEmodPage(*q.window);
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(getPublicMaterialParam()->getUsedLayers(), 2);
    EXPECT_TRUE(page->layerBox(2)->isChecked());
    EXPECT_FALSE(page->layerBox(1)->isChecked());
    EXPECT_EQ(page->logic().cemLayer(), 2);
    EXPECT_EQ(page->logic().state().maxSteps, 20);
    EXPECT_EQ(page->resultValueLabel(1)->text(), QString("120") + QChar(getDecimalSeparator()) + "000000");
    EXPECT_EQ(page->graph().getLinePointCount(4), 3);

    // Written into a copy of the project and opened again: the same section.
    auto ini = createIniFile(project.string());
    ini->setActiveSection(kEmodCalcSection);
    ini->deleteSection();
    page->save2ini(*ini);
    const fs::path copy = q.dir / "fit-copy.qvp";
    ini->renameFile(copy.string());
    ini->write2Disk();
    ini->setActiveSection(kEmodCalcSection);
    const TextList written = ini->getSectionValues();
    q.open(copy);
    auto again = createMemoryIniFile();
    page->save2ini(*again);
    again->setActiveSection(kEmodCalcSection);
    EXPECT_EQ(again->getSectionValues(), written);
    EXPECT_EQ(page->resultValueLabel(1)->text(), QString("120") + QChar(getDecimalSeparator()) + "000000");
}

TEST(QuarnisEmodFitPage, AHugeCountIsReportedOnceAndLoadsNothing)
{
    test::QuarnisInTestMode q;
    q.open(coatedProjectWithFit(q, "fit.qvp"));
    TCalcEModTool* page = quarnisCalcEmodPage(*q.window);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->logic().fits().getFitData(1)->getTryPointValuess().size(), 3u);
    // Test mode ends on the first error, after one log line.
    EXPECT_THROW(q.open(coatedProjectWithFit(q, "huge.qvp", {"emodsets_points=2000000000"})),
                 ProgramTerminated);
    const std::string log = q.testLog();
    const std::string line = "Error while loading emod fit inputs from project.";
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    EXPECT_NE(log.find("emodsets_points"), std::string::npos) << log;
}

} // namespace
} // namespace lamivex
