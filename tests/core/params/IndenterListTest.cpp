/*
 * Exercises the global indenter list through its free functions: loading from an in-memory ini
 * file, setting items by index, storing a calculated copy, and clearing. The list and its
 * calculated copy are process-wide state, so what one call leaves behind is what the next call
 * finds. The helpers build the ini section, flatten the linked list into its x values and set an
 * item with recognisable numbers. Tests then compare values for content and pointers for
 * ownership, since a copy has to hold equal values in separate objects.
 */
#include "core/params/IndenterList.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lamivex;

namespace {

// The section stays active in the returned file, so the tests can write further keys without
// naming IndenterParams again.
IOrvikIniFilePtr indenterSection(int count)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("IndenterParams");
    ini->writeIntegerValue("IndenterCount", count);
    return ini;
}

// Follows the next links from the given item; a null start gives an empty vector. Comparing the
// result therefore checks length and order together.
std::vector<double> listXs(PIndenterListItem first)
{
    std::vector<double> xs;
    for (PIndenterListItem p = first; p != nullptr; p = p->next)
        xs.push_back(p->x);
    return xs;
}

// The number f goes into both the item and its shape's r value, so a test can tell from either one
// which call filled an item.
void setItem(int n, double f)
{
    TShapeParam shape(1), real(1);
    shape.setRValue(f);
    setIndenterListItem(n, f, 1, 2, 3, 4, 5, 6, 7, shape, real, true, TIndenterRoughness{1, 2, 3, 4}, 0.5);
}

} // namespace

TEST(IndenterList, LoadedListStartsWithTheLastStoredItem)
{
    // The public list is dereferenced further down, so it has to exist first.
    createPublicAniList();
    auto ini = indenterSection(2);
    ini->writeDoubleValue("x_1", -10);
    ini->writeDoubleValue("x_2", 10);
    ini->writeDoubleValue("a2", 3);
    ini->writeDoubleValue("c0_2", 1);
    // The suffix 2 ties these values to the second stored item, and it is this item's c values
    // that the load puts into the public values checked below.
    ini->writeDoubleValue("c2_2", 0.5);
    ini->writeDoubleValue("c4_2", 0.25);
    ini->writeDoubleValue("c6_2", 0.125);
    ini->writeIntegerValue("roughness_type_1", 2);
    // 77 matches no roughness type; the item comes out as tr_tiptotip, while the 2 of item 1
    // becomes tr_inclined.
    ini->writeIntegerValue("roughness_type_2", 77);
    ini->writeIntegerValue("color_1", 255);
    initPublicValues(3);
    ASSERT_TRUE(loadIndenterListFromIni(*ini, true, 3));
    EXPECT_EQ(listXs(getIndenterList()), (std::vector<double>{10, -10}));
    EXPECT_EQ(getIndenterList()->next->prev, getIndenterList());
    EXPECT_EQ(getIndenterList()->roughnessValues.roughType, TRoughnessType::tr_tiptotip);
    EXPECT_EQ(getIndenterList()->next->roughnessValues.roughType, TRoughnessType::tr_inclined);
    EXPECT_EQ(getIndenterList()->next->color, 255);
    EXPECT_EQ(listXs(getCalculatedIndenterList()), (std::vector<double>{10, -10}));
    EXPECT_NE(getCalculatedIndenterList(), getIndenterList());
    EXPECT_EQ(getPublicA(), 3);
    EXPECT_EQ(getPublicC0(), 1);
    EXPECT_EQ(getPublicC2(), 0.5);
    EXPECT_EQ(getPublicC4(), 0.25);
    EXPECT_EQ(getPublicC6(), 0.125);

    // A list that starts with load dots keeps its calculated copy.
    getPublicAniList()->addLoadDotsToAniList(TLoadDotArray(1));
    auto one = indenterSection(1);
    one->writeDoubleValue("x_1", 4);
    ASSERT_TRUE(loadIndenterListFromIni(*one, false, 3));
    // Loading replaces the two earlier items instead of appending to them.
    EXPECT_EQ(listXs(getIndenterList()), std::vector<double>{4});
    EXPECT_EQ(getCalculatedIndenterList(), nullptr); // cleared with the list, not stored again
}

TEST(IndenterList, RealShapeFallsBackToTheShape)
{
    auto ini = indenterSection(0);
    // No realShape key is stored yet, so the real shape takes the r value 2.5 from the shape, but
    // as an object of its own.
    ini->writeDoubleValue("Shape_r1", 2.5);
    ini->writeDoubleValue("Shape_emod_1", 1.5);
    ini->writeDoubleValue("Shape_ny_1", 0.2);
    TIndenterListItem item;
    initIndenterListItem(item, 2);
    loadIndenterListItemFromIni(1, *ini, item, "IndenterParams");
    EXPECT_EQ(item.realShape->getRValue(), 2.5);
    EXPECT_NE(item.realShape.get(), item.shapeClass.get());

    ini->writeIntegerValue("realShape_type1", 1);
    ini->writeDoubleValue("realShape_r1", 7);
    // A stored modulus of 0 counts as not given: the real shape gets the shape's 1.5, just as the
    // missing ny key yields 0.2.
    ini->writeDoubleValue("realShape_emod_1", 0);
    loadIndenterListItemFromIni(1, *ini, item, "IndenterParams");
    EXPECT_EQ(item.realShape->getShapeType(), TShapeType::st_paraboloid);
    EXPECT_EQ(item.realShape->getRValue(), 7);
    EXPECT_EQ(item.realShape->getEmodValue(), 1.5);
    EXPECT_EQ(item.realShape->getNyValue(), 0.2);
}

TEST(IndenterList, SetAppendsBehindTheItemsAndChangesInPlace)
{
    // Needs an empty list at the start: index 2 then creates items 0 and 1 with fresh values in
    // front of the one being set.
    setItem(2, 9);
    ASSERT_EQ(getIndenterListCount(), 3);
    EXPECT_EQ(getIndenterList()->f, 0); // fresh
    EXPECT_EQ(getIndenterList()->next->f, 0);
    PIndenterListItem third = getIndenterList()->next->next;
    EXPECT_EQ(third->f, 9);
    EXPECT_EQ(third->my_indent, 0.5);
    EXPECT_EQ(third->shapeClass->getRValue(), 9);
    EXPECT_EQ(third->roughnessValues.li, 4);

    setItem(5, 8); // a list with items gets one more item
    ASSERT_EQ(getIndenterListCount(), 4);
    PIndenterListItem last = third->next;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->f, 8);
    EXPECT_EQ(last->next, nullptr);

    // The setter does not touch x, so the 42 shows whether the item was changed in place or
    // rebuilt.
    getIndenterList()->x = 42;
    setItem(0, 1); // in place: other values stay
    EXPECT_EQ(getIndenterList()->f, 1);
    EXPECT_EQ(getIndenterList()->x, 42);
    EXPECT_EQ(getIndenterListCount(), 4);

    storeCalculatedIndenterList();
    PIndenterListItem calculated = getCalculatedIndenterList();
    ASSERT_NE(calculated, nullptr);
    EXPECT_EQ(calculated->f, 1);
    EXPECT_EQ(calculated->next->next->shapeClass->getRValue(), 9);
    // The shapes are copied too; a shared shape would let later edits of the list alter the
    // calculated results' input.
    EXPECT_NE(calculated->shapeClass.get(), getIndenterList()->shapeClass.get());
    setItem(0, 2);
    EXPECT_EQ(getCalculatedIndenterList()->f, 1); // a copy, not the list

    clearIndenterList();
    EXPECT_EQ(getCalculatedIndenterList(), nullptr);
    storeCalculatedIndenterList(); // nothing to store
    EXPECT_EQ(getCalculatedIndenterList(), nullptr);
}

// The load page sets item 0; with the residual-stress module it sets item 1,
// behind the item 0 an earlier pass or the project left.
TEST(IndenterList, LoadPageSetsTheFirstOrTheSecondItem)
{
    setItem(0, 3);
    setItem(1, 4);
    ASSERT_EQ(getIndenterListCount(), 2);
    EXPECT_EQ(getIndenterList()->f, 3);
    EXPECT_EQ(getIndenterList()->next->f, 4);
    setItem(1, 5); // the next pass changes it in place
    ASSERT_EQ(getIndenterListCount(), 2);
    EXPECT_EQ(getIndenterList()->f, 3);
    EXPECT_EQ(getIndenterList()->next->f, 5);

    clearIndenterList(); // nothing before: item 1 follows a fresh item 0
    setItem(1, 6);
    ASSERT_EQ(getIndenterListCount(), 2);
    EXPECT_EQ(getIndenterList()->f, 0);
    EXPECT_EQ(getIndenterList()->next->f, 6);
    EXPECT_EQ(getIndenterList()->next->prev, getIndenterList());
}

TEST(IndenterList, CopiesAndAbsurdCounts)
{
    TIndenterListItem item;
    initIndenterListItem(item, 2);
    item.f = 3;
    item.shapeClass->setRValue(4);
    EXPECT_EQ(copyIndenterListItem(nullptr), nullptr);
    const auto copy = copyIndenterListItem(&item);
    EXPECT_EQ(copy->f, 3);
    EXPECT_EQ(copy->shapeClass->getRValue(), 4);
    EXPECT_NE(copy->shapeClass.get(), item.shapeClass.get());
    EXPECT_EQ(copy->prev, nullptr);

    std::vector<int> numbers;
    messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); });
    // One above the limit is refused as a whole: the load returns false, reports 367 once and
    // leaves the list empty.
    auto ini = indenterSection(kMaxStoredIndenters + 1);
    EXPECT_FALSE(loadIndenterListFromIni(*ini, true, 1));
    EXPECT_EQ(numbers, std::vector<int>{367});
    EXPECT_EQ(getIndenterList(), nullptr);
    ini->writeIntegerValue("IndenterCount", 1);
    // The count is now acceptable, so the failure comes from the function text, which ends in an
    // operator without its second operand.
    ini->writeStringValue("Shape_customerdefinedfunction1", "r+");
    EXPECT_FALSE(loadIndenterListFromIni(*ini, true, 1));
    EXPECT_EQ(numbers.size(), 2u);
}
