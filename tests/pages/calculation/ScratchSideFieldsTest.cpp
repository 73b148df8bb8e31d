/*
 * Checks the two extra lines, left and right of the calculated region, that a scratch animation
 * uses. The tests follow them from sizing by prepare, through saving and loading beside the
 * project file, to the hand-over to the animation panels. TCalcPage does the same sizing from the
 * program-wide field and radius, so these must be set before it is asked. Recording doubles log
 * their calls in order, which lets a test compare the sequence and not just the outcome.
 */
#include "pages/calculation/ScratchSideFields.h"

#include "app/application/NullAnimationPanel.h"
#include "app/modules/ModuleInterfaces.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "pages/calculation/CalcPage.h"

#include "pages/calculation/FieldInput.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

using namespace lamivex;

TEST(ScratchSideFields, SizedBesideTheRegionAndNamedBesideTheProject)
{
    // With a = 2 the outer ends are -10 and 10. An inner end of -20 already lies beyond -10, so
    // the left line runs from -40 to -20; the right side mirrors this with 20 to 40.
    const struct {
        double a, x1, x2;
        TScratchSideRange left, right;
    } cases[] = {{2, -5, 5, {-10, -5}, {5, 10}},
                 {2, -20, 5, {-40, -20}, {5, 10}}, // a reversed left range doubles its end
                 {2, -5, 20, {-10, -5}, {20, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x1);
        TQVField field;
        field.init({c.x1, c.x2, -1, 1, 0, 2, 11, 11, 5});
        TScratchSideFields sides;
        ASSERT_TRUE(sides.prepare(c.a, field, 3));
        const TRegionInputs l = sides.left().getRangeValues();
        const TRegionInputs r = sides.right().getRangeValues();
        // Each side is a single line of 100 points along x, whatever grid the field has: here 11 x
        // 11 x 5 points shrink to one in y and z.
        EXPECT_EQ(std::make_tuple(l.x1, l.x2, l.xn, l.yn, l.zn),
                  std::make_tuple(c.left.x1, c.left.x2, 100, 1, 1));
        EXPECT_EQ(std::make_tuple(r.x1, r.x2, r.xn), std::make_tuple(c.right.x1, c.right.x2, 100));
        // Sizing alone does not mark a side as calculated.
        EXPECT_FALSE(sides.leftCalculated());
        EXPECT_FALSE(sides.rightCalculated());
    }
    // Storage for too many steps is refused before anything is sized.
    TQVField field;
    field.init({-5, 5, 0, 0, 0, 2, 11, 1, 5});
    TScratchSideFields sides;
    // 1 << 30 is the largest power of two a 32-bit int holds, so the argument itself does not
    // overflow. The 0 below shows the refusal left the range alone, as a sized left line would
    // start at -10.
    EXPECT_FALSE(sides.prepare(2, field, 1 << 30));
    EXPECT_EQ(sides.left().getRangeValues().x1, 0);

    // The suffix goes in front of the extension, or at the end of a name that has none.
    EXPECT_EQ(scratchLeftFileName("/data/proj.qvp"), "/data/proj_sl.qvp");
    EXPECT_EQ(scratchRightFileName("/data/proj.qvp"), "/data/proj_sr.qvp");
    EXPECT_EQ(scratchLeftFileName("proj"), "proj_sl");
}

TEST(ScratchSideFields, LoadNeedsScratchModeTopographyAndBothFiles)
{
    const test::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    const std::string project = (dir / "proj.qvp").string();
    TQVField field;
    field.init({-5, 5, 0, 0, 0, 2, 11, 1, 5});
    field.initField(2);

    // Plain fields write nothing beside the project.
    TScratchSideFields sides;
    sides.save(project, true, true, true);
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // load looks for it. Its content is a bare "x": what the cases vary is whether a file is
    // there.
    const auto touch = [](const std::string& aName) { std::ofstream(aName) << "x"; };
    // Each of the first four rows takes away one condition, and the last row has them all.
    const struct {
        bool scratchMode, topography, leftFile, rightFile, loaded;
    } cases[] = {{false, true, true, true, false},
                 {true, false, true, true, false},
                 {true, true, true, false, false},
                 {true, true, false, true, false},
                 {true, true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scratchMode << c.topography << c.leftFile << c.rightFile);
        // Files of the previous row would otherwise still be there and satisfy a row that needs
        // one absent. Removing a file that does not exist is no error, so the first pass works
        // too.
        std::filesystem::remove(scratchLeftFileName(project));
        std::filesystem::remove(scratchRightFileName(project));
        if (c.leftFile)
            touch(scratchLeftFileName(project));
        if (c.rightFile)
            touch(scratchRightFileName(project));
        TScratchSideFields s;
        int handedOver = 0;
        const bool loaded = s.loadFromFile(
            project, c.scratchMode, c.topography, field, 2, [](int, const std::string&) {},
            [&](IQVField& l, IQVField& r) { handedOver += (&l == &s.left() && &r == &s.right()); });
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(handedOver, c.loaded ? 1 : 0);
        // Untouched unless loaded; loaded lines sit beside the field.
        EXPECT_EQ(s.left().getRangeValues().x1, c.loaded ? -10 : 0);
        EXPECT_EQ(s.right().getRangeValues().x2, c.loaded ? 10 : 0);
    }
}

namespace {

// Logs the calls in order and keeps the addresses it is given, without owning the fields; the
// test's fields must outlive the comparison.
class RecordingPanel : public TNullAnimationPanel {
public:
    std::vector<std::string> calls;
    IQVField* left = nullptr;
    IQVField* right = nullptr;
    void initPanel(TAnimationList* aList) override { calls.push_back(aList ? "list" : "no list"); }
    void setScratchFields(IQVField* aLeft, IQVField* aRight) override
    {
        calls.emplace_back("fields");
        left = aLeft;
        right = aRight;
    }
    void setAddFieldsCalculated(bool aCalculated) override
    {
        calls.push_back(aCalculated ? "calculated" : "not calculated");
    }
};

// Offers no panel of its own, so a reset can reach it only through
// setAddFieldsCalculatedForAnimation. It logs the same words as RecordingPanel, so one expected
// list serves both.
class RecordingTembrik : public ITembrikModule {
public:
    std::vector<std::string> calls;
    void setAnimationPageButtonEnabled(bool) override {}
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override { return nullptr; }
    void setAddFieldsCalculatedForAnimation(bool aCalculated) override
    {
        calls.push_back(aCalculated ? "calculated" : "not calculated");
    }
};

} // namespace

TEST(ScratchSideFields, PreparedLinesGoToBothAnimationPanels)
{
    // The scratch module's panel takes the program's animation before the lines.
    TQVField l, r;
    TAnimationList list;
    RecordingPanel standard, tembrik;
    handScratchFieldsToAnimationPanels(&standard, &tembrik, &list, l, r);
    EXPECT_EQ(standard.calls, std::vector<std::string>{"fields"});
    EXPECT_EQ(tembrik.calls, (std::vector<std::string>{"list", "fields"}));
    EXPECT_TRUE(standard.left == &l && standard.right == &r);
    EXPECT_TRUE(tembrik.left == &l && tembrik.right == &r);
    // A null second panel is allowed and the standard one still gets its lines. Its log is not
    // cleared in between, hence 2 entries.
    handScratchFieldsToAnimationPanels(&standard, nullptr, &list, l, r);
    EXPECT_EQ(standard.calls.size(), 2u);

    // The page sizes its lines beside the public field, then hands them over.
    initPublicValues(3);
    auto field = std::make_unique<TQVField>();
    field->init({-5, 5, 0, 0, 0, 2, 11, 1, 5});
    // Ownership moves to the public values and the local pointer is empty from here on; the page
    // reads the field and the radius 2 from there, as its call passes only the step count.
    setPublicField(std::move(field));
    setPublicA(2);
    TCalcPage page;
    int handedOver = 0;
    // The lambda holds page and handedOver by reference, so both must live as long as the page may
    // call it.
    page.setSideFieldHandOver([&](IQVField& aLeft, IQVField& aRight) {
        handedOver += (&aLeft == &page.sideFields().left() && &aRight == &page.sideFields().right());
    });
    ASSERT_TRUE(page.prepareScratchSideFields(3));
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(page.sideFields().left().getRangeValues().x1, -10);
    EXPECT_EQ(page.sideFields().right().getRangeValues().x2, 10);
    // Too many steps: nothing is sized or handed over.
    EXPECT_FALSE(page.prepareScratchSideFields(1 << 30));
    EXPECT_EQ(handedOver, 1);
}

TEST(ScratchSideFields, AScratchAnimationResetsBothPanelsSideFieldState)
{
    using Calls = std::vector<std::string>;
    // An empty list means the call must not reach either double: only scratch mode together with
    // an animation resets the state.
    const struct {
        bool scratchMode, animation;
        Calls calls;
    } cases[] = {{true, true, {"not calculated"}}, {false, true, {}}, {true, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scratchMode << c.animation);
        // Fresh doubles in each pass, since their logs would carry over into the next row.
        RecordingPanel standard;
        RecordingTembrik tembrik;
        // Nothing is calculated in this edition: the answer is always false.
        EXPECT_FALSE(resetAddFieldsOfAnimationPanels(&standard, &tembrik, c.scratchMode, c.animation));
        EXPECT_EQ(standard.calls, c.calls);
        EXPECT_EQ(tembrik.calls, c.calls);
        // Either receiver may be null, and the answer stays false.
        EXPECT_FALSE(resetAddFieldsOfAnimationPanels(nullptr, nullptr, c.scratchMode, c.animation));
    }
}
