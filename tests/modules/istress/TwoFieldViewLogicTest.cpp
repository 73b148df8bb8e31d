/*
 * Exercises the two-sided field view logic directly, on small grids with one y point whose values
 * are known. Each test fills a View, changes the selection, stresses or names through its logic,
 * and reads the state back. The View collects the message numbers the logic sends, so a refused
 * step can be told from one that passes silently. The last test goes through the disk: it saves
 * the fields, then reads the value file and the grid keys back.
 */
#include "modules/istress/TwoFieldViewLogic.h"

#include "core/params/MaterialParam.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lamivex;

namespace {

// Component 1 holds aValue + x + 0.1 * z, so aValue 1 gives 3.3 at x 2, z 3; no other component is
// set. aXEnd changes the extent without changing the point count. The object is really a
// TQVFieldWithFileAcces, which the cast in the save test relies on.
std::unique_ptr<TQVField> gridField(int aXn, double aValue, double aXEnd = 10)
{
    auto f = std::make_unique<TQVFieldWithFileAcces>();
    f->setXSettings(-10, aXEnd, aXn);
    f->setYSettings(0, 0, 1);
    f->setZSettings(0, 5, 4);
    EXPECT_EQ(f->initField(0), 0);
    for (int x = 1; x <= aXn; ++x)
        for (int z = 1; z <= 4; ++z)
            f->setValue(x, 1, z, 0, 1, aValue + x + 0.1 * z);
    return f;
}

struct View {
    std::vector<int> messages;
    // The callback captures this, so a View has to stay where it was built; a copy's logic would
    // still report into the first one's messages. messages is declared before logic and therefore
    // outlives it.
    TTwoFieldViewLogic logic{[this](int n, const std::string&) { messages.push_back(n); }};
    TMaterialParam material{15};
    void add(const std::string& aName, const IQVField& aField, bool aReference = false)
    {
        logic.addField(aName, aField, material, nullptr, aReference);
    }
};

} // namespace

TEST(TwoFieldView, FieldsGoLeftThenRightAndAreCopies)
{
    View v;
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kLeft), -1);
    auto a = gridField(5, 1), b = gridField(5, 2);
    v.add("a", *a);
    // A lone field is shown on both sides; the second one then moves only the right side.
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kLeft), 0);
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kRight), 0);
    v.add("b", *b);
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kLeft), 0);
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kRight), 1);
    EXPECT_TRUE(v.logic.calculateEnabled());
    EXPECT_EQ(v.logic.fieldPos(), 2);
    // a third keeps both sides; a reference goes left
    v.add("c", *a);
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kRight), 1);
    v.add("ref", *b, true);
    // Positions count from 0, so the fourth field is 3, and -1 stands for no selection.
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kLeft), 3);
    EXPECT_FALSE(v.logic.frameSelector(TTwoFieldViewLogic::kLeft).visible);

    // The list holds deep copies: the source changes, the shown field not.
    const double before = v.logic.field(TTwoFieldViewLogic::kRight)->getValueFromRangeArray(2, 1, 2, 0, 1);
    b->setValue(2, 1, 2, 0, 1, 99);
    EXPECT_EQ(v.logic.field(TTwoFieldViewLogic::kRight)->getValueFromRangeArray(2, 1, 2, 0, 1), before);
    EXPECT_NE(v.logic.field(TTwoFieldViewLogic::kRight), b.get());

    v.logic.select(TTwoFieldViewLogic::kRight, 7); // outside the list: nothing
    EXPECT_EQ(v.logic.selected(TTwoFieldViewLogic::kRight), 1);
    v.logic.deleteAllFields();
    EXPECT_EQ(v.logic.field(TTwoFieldViewLogic::kLeft), nullptr);
    EXPECT_FALSE(v.logic.calculateEnabled());
}

TEST(TwoFieldView, TrackBarWritesItsStressIntoTheCheckedEdits)
{
    struct Case {
        double upper, lower;
        int position;
        double expected;
    };
    // The bar runs linearly from upper at 0 to lower at 10: 2/-2 at 8 gives 2 - 4 * 0.8 = -1.2.
    // Equal limits give the same stress at both ends.
    for (const Case c : {Case{2, -2, 0, 2}, Case{2, -2, 10, -2}, Case{2, -2, 5, 0}, Case{2, -2, 8, -1.2},
                         Case{1.5, 1.5, 0, 1.5}, Case{1.5, 1.5, 9, 1.5}}) {
        SCOPED_TRACE(std::to_string(c.upper) + "/" + std::to_string(c.lower) + " at " +
                     std::to_string(c.position));
        View v;
        v.logic.upperStress = c.upper;
        v.logic.lowerStress = c.lower;
        v.logic.setChecked(TViewStress::x, true);
        v.logic.setChecked(TViewStress::yz, true);
        v.logic.setStress(TViewStress::y, 7);
        const bool moved = v.logic.trackBarChanged(c.position);
        // On a fresh View position 5 is the one that reports no move, so the 0 expected for it is
        // never compared.
        EXPECT_EQ(moved, c.position != 5);
        if (!moved)
            continue;
        EXPECT_NEAR(v.logic.stress(TViewStress::x), c.expected, 1e-12);
        EXPECT_NEAR(v.logic.stress(TViewStress::yz), c.expected, 1e-12);
        EXPECT_EQ(v.logic.stress(TViewStress::y), 7); // not checked
        EXPECT_EQ(v.logic.trackBarPosition(), c.position);
    }
}

TEST(TwoFieldView, AddNeedsOneGridAndOnlyRenames)
{
    View v;
    // "other" differs in the point count, "wider" only in the x end; either difference alone has
    // to refuse the addition.
    auto a = gridField(5, 1), b = gridField(5, 2), other = gridField(6, 2), wider = gridField(5, 2, 12);
    v.add("orig", *a);
    v.add("new", *b);
    EXPECT_EQ(v.logic.proposedAddName(), "orig + new");
    const double value = v.logic.field(TTwoFieldViewLogic::kLeft)->getValueFromRangeArray(3, 1, 1, 0, 1);
    ASSERT_TRUE(v.logic.addFields(v.logic.proposedAddName()));
    EXPECT_EQ(v.logic.names(), (std::vector<std::string>{"orig + new", "new"}));
    // The left field takes the new name but keeps its value, here 1 + 3 + 0.1 = 4.1.
    EXPECT_EQ(v.logic.field(TTwoFieldViewLogic::kLeft)->getValueFromRangeArray(3, 1, 1, 0, 1), value);
    EXPECT_TRUE(v.messages.empty());

    for (const TQVField* f : {other.get(), wider.get()}) {
        v.add("other", *f);
        // Adding a further field leaves the sides alone, so the new last entry is put on the right
        // by hand.
        v.logic.select(TTwoFieldViewLogic::kRight, static_cast<int>(v.logic.names().size()) - 1);
        const auto names = v.logic.names();
        EXPECT_FALSE(v.logic.addFields("x"));
        EXPECT_EQ(v.logic.names(), names);
    }
    EXPECT_EQ(v.messages, (std::vector<int>{kMsgDifferentFieldBoundaries, kMsgDifferentFieldBoundaries}));
    EXPECT_EQ(v.logic.proposedMultiplyName(2), "orig + new * 2");
}

TEST(TwoFieldView, SaveFieldsWritesValueFilesAndTheGridOfTheFirst)
{
    test::TempDir dir;
    const std::filesystem::path project = dir / "res.qvp";
    {
        // The inner scope lets go of this ini before the loop opens the same path again.
        View v;
        IOrvikIniFilePtr ini = createDataIniFile(project.string());
        v.logic.saveFields2File(*ini, 1); // an empty list writes nothing
        ini->setActiveSection("calculation");
        EXPECT_FALSE(ini->sectionExists());
    }
    for (const double factor : {1.0, 1000.0}) {
        View v;
        auto a = gridField(5, 1), b = gridField(7, 2);
        v.add("orig", *a);
        v.add("new", *b);
        IOrvikIniFilePtr ini = createDataIniFile(project.string());
        v.logic.saveFields2File(*ini, factor);
        EXPECT_TRUE(std::filesystem::exists(dir / "res1.rdat"));
        EXPECT_TRUE(std::filesystem::exists(dir / "res2.rdat"));
        EXPECT_FALSE(std::filesystem::exists(dir / "res1.qvp"));
        // the second file holds the second field's values
        auto back = gridField(7, 0);
        // The target starts with 0 + 6 + 0.3 = 6.3 at the compared point and the saved field has
        // 8.3, so a match can only come from the file.
        ASSERT_TRUE(dynamic_cast<TQVFieldWithFileAcces&>(*back).LoadValues((dir / "res2.rdat").string(), {}));
        EXPECT_EQ(back->getValueFromRangeArray(6, 1, 3, 0, 1), b->getValueFromRangeArray(6, 1, 3, 0, 1));
        ini->setActiveSection("calculation");
        EXPECT_EQ(ini->readDoubleValue("x1", 0), -10);
        EXPECT_EQ(ini->readDoubleValue("x2", 0), 10);
        // The second field has 7 points in x; 5 shows that the grid is the first one's.
        EXPECT_EQ(ini->readIntegerValue("xn", 0), 5);
        EXPECT_EQ(ini->readIntegerValue("yn", 0), 1);
        EXPECT_EQ(ini->readDoubleValue("z2", 0), 5);
        EXPECT_EQ(ini->readIntegerValue("zn", 0), 4);
        // The default is the opposite of the expected value, so a key that was not written fails
        // for both factors.
        EXPECT_EQ(ini->readBooleanValue("without_newtonexp", factor != 1), factor == 1);
    }
}
