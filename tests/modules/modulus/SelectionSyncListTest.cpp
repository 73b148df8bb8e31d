#include "modules/modulus/SelectionSyncList.h"

#include <gtest/gtest.h>

#include <vector>

namespace lamivex {
namespace {

// A view with check marks that forwards its own user changes to a list.
class TCheckView : public IMultiSelectionSync {
public:
    explicit TCheckView(IMultiSelectionSyncList* aList = nullptr) : fList(aList) {}
    void selectAll() override { fMarks.assign(fMarks.size(), true); }
    void deselectAll() override { fMarks.assign(fMarks.size(), false); }
    void syncSelection(int aIndex, bool aValue) override
    {
        ++fSyncCalls;
        if (aIndex >= 0 && aIndex < static_cast<int>(fMarks.size()))
            fMarks[static_cast<std::size_t>(aIndex)] = aValue;
    }
    // The user checks an entry: the view's own event goes to the list.
    void userCheck(int aIndex, bool aValue)
    {
        if (fList != nullptr)
            fList->syncSelection(aIndex, aValue);
        else
            syncSelection(aIndex, aValue);
    }
    std::vector<bool> fMarks = std::vector<bool>(3, false);
    int fSyncCalls = 0;

private:
    IMultiSelectionSyncList* fList;
};

TEST(SelectionSyncList, EmptyListIgnoresEveryCall)
{
    TMultiSelectionSyncList list;
    list.selectAll();
    list.deselectAll();
    list.syncSelection(2, true);
    list.addMember(nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST(SelectionSyncList, TwoCoupledViewsFollowEachOtherAndAThirdKeepsItsState)
{
    TMultiSelectionSyncList list;
    TCheckView a(&list), b(&list), outside;
    list.addMember(&a);
    list.addMember(&b);

    a.userCheck(1, true);
    EXPECT_EQ(a.fMarks, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(b.fMarks, a.fMarks);
    b.userCheck(2, true);
    b.userCheck(1, false);
    EXPECT_EQ(a.fMarks, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(b.fMarks, a.fMarks);
    EXPECT_EQ(a.fSyncCalls, 3); // the origin is called once per change, no echo

    list.selectAll();
    EXPECT_EQ(b.fMarks, (std::vector<bool>(3, true)));
    list.deselectAll();
    EXPECT_EQ(a.fMarks, (std::vector<bool>(3, false)));
    EXPECT_EQ(outside.fMarks, (std::vector<bool>(3, false)));
    EXPECT_EQ(outside.fSyncCalls, 0);

    list.addMember(&a); // twice: called twice
    list.syncSelection(0, true);
    EXPECT_EQ(a.fSyncCalls, 5);
    list.removeMember(&a);
    list.syncSelection(0, false);
    EXPECT_EQ(a.fSyncCalls, 5);
    EXPECT_FALSE(b.fMarks[0]);
}

} // namespace
} // namespace lamivex
