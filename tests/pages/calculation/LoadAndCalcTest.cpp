#include "pages/calculation/LoadAndCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Pages that record each call by name; the flag is recorded at the press.
class RecordingPages : public ILoadAndCalcPages {
public:
    std::vector<std::string> calls;
    int aniSteps = 1;
    bool loadDotView = false;
    bool loadPageClearsFlag = false;
    bool materialThrows = false;
    bool flag = false;
    bool flagAtPress = false;

    void setApplicationTitle(const std::string& aTitle) override { calls.push_back("title:" + aTitle); }
    void setRunProjectName(const std::string& aFileName) override { calls.push_back("name:" + aFileName); }
    bool openIni(const std::string&) override { return rec("openIni"), true; }
    void hideLoadPageTree() override { rec("hideLoadPageTree"); }
    void materialLoadInputs() override
    {
        rec("material.loadInputs");
        if (materialThrows)
            throw std::runtime_error("bad material");
    }
    void loadPageLoadInputs() override
    {
        rec("load.loadInputs");
        if (loadPageClearsFlag)
            flag = false;
    }
    void openLoadPage() override { rec("module.loadPage"); }
    void materialClickOK() override { rec("material.ok"); }
    void loadPageLoadCs() override { rec("load.loadCs"); }
    bool isStrelvo() override { return false; }
    void loadPageLoadSelectBoxIndexes() override { rec("load.selectBoxes"); }
    void loadPageClickOK() override { rec("load.ok"); }
    void loadPageUpdateStressGraph() override { rec("load.stressGraph"); }
    bool isLoadDotView() override { return loadDotView; }
    void loadDotPageReadDots() override { rec("loadDot.read"); }
    void loadAnimationParameters() override { rec("animation.load"); }
    void loadPageClickCalcButton() override { press("load.calc"); }
    void openCalcPage() override { rec("module.calcPage"); }
    void calcPageLoadInputs() override { rec("calc.loadInputs"); }
    int getAniListSize() override { return aniSteps; }
    void pressAnimate() override { press("calc.animate"); }
    void pressGo() override { press("calc.go"); }
    void freeIni() override { rec("freeIni"); }
    bool getAutomaticRunFlag() override { return flag; }
    void setAutomaticRunFlag(bool aValue) override { flag = aValue; }

private:
    void rec(const char* aName) { calls.emplace_back(aName); }
    void press(const char* aName)
    {
        rec(aName);
        flagAtPress = flag;
    }
};

const std::vector<std::string> kLoading = {"openIni",          "hideLoadPageTree", "material.loadInputs",
                                           "load.loadInputs",  "module.loadPage",  "material.ok",
                                           "load.loadCs",      "load.selectBoxes", "load.ok",
                                           "load.stressGraph", "animation.load"};

struct Case {
    std::string file;
    bool onlyCianda;
    int aniSteps;
    bool batch;
    std::vector<std::string> tail;
};

TEST(LoadAndCalcTest, CallOrderAndFlagPerRun)
{
    const std::vector<Case> cases = {
        {"p.ini", false, 1, true, {"module.calcPage", "calc.loadInputs", "calc.go", "freeIni"}},
        {"P.INI", false, 1, true, {"module.calcPage", "calc.loadInputs", "calc.go", "freeIni"}},
        {"p.qvp", false, 1, false, {"module.calcPage", "calc.loadInputs", "calc.go", "freeIni"}},
        {"p.qvp", false, 0, false, {"module.calcPage", "calc.loadInputs", "calc.go", "freeIni"}},
        {"p.qvp", false, 2, false, {"module.calcPage", "calc.loadInputs", "calc.animate", "freeIni"}},
        {"p.ini", false, 7, true, {"module.calcPage", "calc.loadInputs", "calc.animate", "freeIni"}},
        {"p.qvp", true, 3, true, {"load.calc", "freeIni"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + (c.onlyCianda ? " onlycianda" : ""));
        RecordingPages pages;
        pages.aniSteps = c.aniSteps;
        pages.flag = !c.batch; // whatever it was before, the run decides
        pages.loadPageClearsFlag = true;
        runLoadAndCalc(pages, c.file, c.onlyCianda);
        std::vector<std::string> expected = {"title:Lamivex - loading configuration", "name:" + c.file};
        expected.insert(expected.end(), kLoading.begin(), kLoading.end());
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(pages.calls, expected);
        // A loader that leaves automatic mode does not end the batch.
        EXPECT_EQ(pages.flagAtPress, c.batch);
        EXPECT_EQ(pages.flag, c.batch);
    }
}

TEST(LoadAndCalcTest, LoadDotPageReadOnlyInLoadDotView)
{
    for (const bool view : {false, true}) {
        RecordingPages pages;
        pages.loadDotView = view;
        runLoadAndCalc(pages, "p.qvp", false);
        const auto it = std::find(pages.calls.begin(), pages.calls.end(), "loadDot.read");
        EXPECT_EQ(it != pages.calls.end(), view);
        if (view) {
            EXPECT_EQ(*(it - 1), "load.stressGraph");
        }
    }
}

TEST(LoadAndCalcTest, LoaderErrorReleasesIniAndPropagates)
{
    RecordingPages pages;
    pages.materialThrows = true;
    EXPECT_THROW(runLoadAndCalc(pages, "p.ini", false), std::runtime_error);
    EXPECT_EQ(pages.calls.back(), "freeIni");
    EXPECT_TRUE(pages.flag); // decided before loading: the error goes the batch way
}

TEST(LoadAndCalcTest, BatchDecision)
{
    EXPECT_TRUE(isBatchRun("a/b.ini", false));
    EXPECT_TRUE(isBatchRun("a/b.Ini", false));
    EXPECT_TRUE(isBatchRun("a/b.qvp", true));
    EXPECT_FALSE(isBatchRun("a/b.qvp", false));
    EXPECT_FALSE(isBatchRun("a/b.ini.qvp", false));
    EXPECT_FALSE(isBatchRun("a/ini", false));
}

} // namespace
} // namespace lamivex
