/*
 * Tests how the animation page reads its settings from ini sections and writes them back. Most
 * cases build a fixture, load a text or file into its logic, and inspect either the values or a
 * second ini produced by saving. The fixture's flag selects scratch mode, which decides whether
 * the scratch keys take part. The image tests also need real files, since the image name is
 * resolved against the folder of the project file.
 */
#include "AnimationTestSupport.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace lamivex;
using namespace lamivex::test;

namespace {

std::string fixture(const std::string& aName)
{
    return std::string(LAMIVEX_FIXTURES_DIR) + "/animation/" + aName;
}

// Selecting a section changes the ini object's state, so later reads on the same object use this
// section until another is chosen.
TextList sectionLines(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    return aIni.getSectionValues();
}

} // namespace

TEST(AnimateParamSection, KeysDefaultsAndModes)
{
    struct Case {
        std::string text;
        bool useStandard;
        TAnimationInputModes mode;
        int steps;
        std::string fFrom;
    };
    // A missing useStandard counts as true, and standard values win over stored ones:
    // ffrom_value=7 is ignored in the second case but taken in the third. Key names match in any
    // letter case, a mode of -1 becomes NO_INPUT, and a missing step count becomes 10. A decimal
    // comma stays in the text as typed.
    const std::vector<Case> cases = {
        {"[animation]\n", true, NO_INPUT, 10, "0"},
        {"[animation]\nuseStandard=1\nffrom_value=7\nlastMode=7\n", true, NO_INPUT, 10, "0"},
        {"[animation]\nuseStandard=0\nffrom_value=7\nlastMode=-1\nstepedit=3\n", false, NO_INPUT, 3, "7"},
        {"[animation]\nUSESTANDARD=0\nFFrom_Value=2,5\nLASTMODE=6\n", false, TEMBRIK_STEP, 10, "2,5"},
        {"[animation]\nstepedit=100000\n", true, NO_INPUT, 10, "0"},
    };
    for (const Case& c : cases) {
        TAnimationFixture f;
        f.logic.loadInputs(*iniFromText(c.text));
        EXPECT_EQ(f.logic.values().useStandard, c.useStandard) << c.text;
        EXPECT_EQ(f.logic.getLastMode(), c.mode) << c.text;
        EXPECT_EQ(f.logic.getStepValue(), c.steps) << c.text;
        EXPECT_EQ(f.logic.values().units[kFFrom].text, c.fFrom) << c.text;
    }
    TAnimationFixture bad;
    bad.logic.loadInputs(*iniFromText("[animation]\nstepedit=0\n"));
    // A step count of zero is reported even though this text has no useStandard key.
    EXPECT_EQ(bad.errors, std::vector<int>{kMsgAnimationStepCount});
}

TEST(AnimateParamSection, UnreadableTextsTakeTheirFallbacks)
{
    TAnimationFixture f;
    f.logic.loadInputs(*iniFromText("[animation]\nuseStandard=0\ndirection=abc\nc2from=x\nc4to=\n"));
    EXPECT_EQ(f.logic.values().directionFrom, "0");
    // Index 1 belongs to the c2 keys and index 2 to the c4 keys. Their fallback is "1", while the
    // direction falls back to "0"; an empty text counts as unreadable.
    EXPECT_EQ(f.logic.values().cFrom[1], "1");
    EXPECT_EQ(f.logic.values().cTo[2], "1");
    // Texts taken or refused as the exception of the number reader told
    // them apart.
    for (const std::string text :
         {"abc", "0",   "-0",   "1,5",  "2.5",   " 3 ",     "1e5", "1e400",     "-1e-400",  "nan",
          "NAN", "inf", "-INF", "0x10", "1.2.3", "1,2,3",   "1 2", ".",         ",",        "-",
          "+1",  "1e",  "  ",   "0,0",  "00",    "1.5e-3x", "\t4", "-7.3e-301", "-7,3E-301"}) {
        auto ini = iniFromText("[animation]\nuseStandard=0\ndirection=" + text + "\n");
        ini->setActiveSection("animation");
        // The text is read back through the ini first, so the expectation is based on what the ini
        // delivers. Blanks around " 3 " may therefore be kept or dropped without upsetting the
        // comparison.
        const std::string stored = ini->readStringValue("direction", "0");
        bool number = true;
        // The number reader itself decides what is expected, so the page must accept and refuse
        // exactly the same texts as strToFloatAnySeparator.
        try {
            (void)strToFloatAnySeparator(stored);
        } catch (const ConvertError&) {
            number = false;
        }
        TAnimationFixture g;
        g.logic.loadInputs(*ini);
        // An accepted text is kept unchanged, not reformatted: "1,5" stays "1,5".
        EXPECT_EQ(g.logic.values().directionFrom, number ? stored : std::string("0")) << text;
    }
}

TEST(AnimateParamSection, ScratchKeysOnlyInScratchMode)
{
    const std::string text = "[animation]\nstepedit=1\nxtopoto=40\nftopofrom_value=3\n";
    TAnimationFixture plain;
    plain.logic.loadInputs(*iniFromText(text));
    // The same text goes into both fixtures; outside scratch mode the line and force keys are
    // passed over and the defaults remain.
    EXPECT_EQ(plain.logic.values().x1, "0");
    EXPECT_EQ(plain.logic.values().units[kFTopoFrom].text, "0");
    TAnimationFixture scratch(true);
    scratch.logic.loadInputs(*iniFromText(text));
    // One step without "xtopofrom": the line starts at 1.
    EXPECT_EQ(scratch.logic.values().x1, "1");
    EXPECT_EQ(scratch.logic.values().x2, "40");
    EXPECT_EQ(scratch.logic.values().units[kFTopoFrom].text, "3");
    auto out = createMemoryIniFile();
    // Saving follows the same split: the plain page writes the common step count but no scratch
    // line key, so it doesn't add scratch settings to a project.
    plain.logic.saveInputs(*out);
    out->setActiveSection("animation");
    EXPECT_TRUE(out->valueExists("stepedit"));
    EXPECT_FALSE(out->valueExists("xtopofrom"));
}

TEST(AnimateParamSection, GoldenRoundTrip)
{
    for (const char* name : {"start_end.ini", "scratch.ini"}) {
        const bool scratch = std::string(name) == "scratch.ini";
        // The mode must match the file, because a plain page would neither read nor write the
        // scratch keys and the comparison would fail.
        TAnimationFixture f(scratch);
        auto in = createIniFile(fixture(name));
        f.logic.loadInputs(*in);
        auto out = createMemoryIniFile();
        f.logic.saveInputs(*out);
        for (const char* section : {"animation", "topography", "topoline"}) {
            in->setActiveSection(section);
            // A section absent from the stored file has nothing to compare with and is skipped.
            if (!in->sectionExists())
                continue;
            EXPECT_EQ(sectionLines(*out, section), sectionLines(*in, section)) << name << " " << section;
        }
        EXPECT_TRUE(f.errors.empty()) << name;
    }
}

TEST(AnimateParamSection, ImageFileMustLieBesideTheProject)
{
    const auto dir = processTempPath("lamivex_anim_image");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    writeWholeFileAtomically((dir / "scan.png").string(), "png");
    // These names climb out of the folder, are absolute, go into a subfolder or carry a drive
    // prefix. Only a bare file name is accepted, as the last check of this test shows.
    for (const char* bad : {"../x.png", "/etc/x.png", "sub/scan.png", "..", "c:x.png"}) {
        TAnimationFixture f(true);
        EXPECT_FALSE(f.logic.setScratchImageName(dir.string(), bad)) << bad;
        EXPECT_EQ(f.errors, std::vector<int>{kMsgImageNameRefused}) << bad;
        // A refused name must leave the page without an image, not with a half-set one.
        EXPECT_TRUE(f.logic.getNoScratchImage());
    }
    TAnimationFixture f(true);
    EXPECT_TRUE(f.logic.setScratchImageName(dir.string(), "scan.png"));
    EXPECT_FALSE(f.logic.getNoScratchImage());
    std::filesystem::remove_all(dir);
}

TEST(AnimateParamSection, FailedImageCopyKeepsEveryKey)
{
    const auto dir = processTempPath("lamivex_anim_copy");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "project");
    writeWholeFileAtomically((dir / "scan.png").string(), "new");
    // A file of that name beside the project: the copy must not replace it.
    writeWholeFileAtomically((dir / "project" / "scan.png").string(), "old");
    // The sequence matters: the image path is set after loading, and the ini gets its project file
    // name before saving, because the copy goes beside that file.
    TAnimationFixture f(true);
    f.logic.loadInputs(*iniFromText("[animation]\nwithTopo=1\n"));
    f.logic.setScratchImagePath((dir / "scan.png").string());
    auto out = createMemoryIniFile();
    out->renameFile((dir / "project" / "p.qvp").string());
    f.logic.saveInputs(*out);
    EXPECT_EQ(f.errors, std::vector<int>{kMsgImageCopyFailed});
    out->setActiveSection("animation");
    // The key holds the bare file name, not the full source path, and is written although the copy
    // failed.
    EXPECT_EQ(out->readStringValue("image_file", ""), "scan.png");
    // These keys must survive the failure too; if saving stopped at the copy, the project would
    // lose settings that have nothing to do with the image.
    for (const char* key : {"stepedit", "withTopo", "gY2ForSteps", "wear_kd_value", "topoFile"})
        EXPECT_TRUE(out->valueExists(key)) << key;
    std::ifstream kept(dir / "project" / "scan.png");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "old");
    std::filesystem::remove_all(dir);
}

TEST(AnimateParamSection, TopographyRoundTrip)
{
    // The first save is the reference, not the input text: opening the page and changing the
    // offset produce data the text doesn't contain. Saving what was loaded from it must give the
    // same sections again.
    TAnimationFixture f(true);
    f.logic.loadInputs(*iniFromText("[animation]\nwithTopo=1\nstepedit=4\nxtopoto=40\n"));
    f.logic.openTembrikPage();
    f.logic.OffsetEditChange();
    auto first = createMemoryIniFile();
    f.logic.saveInputs(*first);
    TAnimationFixture g(true);
    g.logic.loadInputs(*first);
    auto second = createMemoryIniFile();
    g.logic.saveInputs(*second);
    for (const char* section : {"animation", "topography", "topoline"})
        EXPECT_EQ(sectionLines(*second, section), sectionLines(*first, section)) << section;
    // This page was never opened, so its topography can only have come from the loaded ini.
    EXPECT_FALSE(g.logic.getNoTopoLoaded());
    EXPECT_TRUE(f.errors.empty() && g.errors.empty());
}

TEST(AnimateParamSection, LoadedScanImageGoesToTheAnimationPanels)
{
    const auto dir = processTempPath("lamivex_anim_handoff");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeWholeFileAtomically((dir / "scan.png").string(), "png");
    for (const auto& [name, handed] :
         {std::pair{"scan.png", true}, {"missing.png", false}, {"../scan.png", false}}) {
        TAnimationFixture f(true);
        std::vector<std::string> got;
        // The receiver has to be set before loading, because the hand-off happens during
        // loadInputs.
        f.logic.setScratchImageHandOff([&got](const std::string& aFile) { got.push_back(aFile); });
        auto ini = iniFromText(std::string("[animation]\nwithTopo=1\nimage_file=") + name + "\n");
        // Naming the ini places the project in this folder, where scan.png exists. The first name
        // is therefore handed over as a full path, while a missing file and a path leaving the
        // folder give no call at all.
        ini->renameFile((dir / "p.qvp").string());
        f.logic.loadInputs(*ini);
        const std::vector<std::string> expected =
            handed ? std::vector<std::string>{(dir / "scan.png").string()} : std::vector<std::string>{};
        EXPECT_EQ(got, expected) << name;
    }
    std::filesystem::remove_all(dir);
}
