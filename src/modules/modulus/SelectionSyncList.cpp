/*
 * Repeats each selection change to the registered members in the order they were added, with all
 * three broadcasts going through forAll.
 */
#include "modules/modulus/SelectionSyncList.h"

#include <algorithm>

namespace lamivex {

template <typename F> void TMultiSelectionSyncList::forAll(F aProc)
{
    // A copy, so that a member leaving during the call does not disturb the walk.
    const std::vector<IMultiSelectionSync*> members = fList;
    // A member removed during the walk is still called from the copy, so it must exist until the
    // walk ends.
    for (IMultiSelectionSync* member : members)
        aProc(*member);
}

void TMultiSelectionSyncList::addMember(IMultiSelectionSync* aMember)
{
    if (aMember != nullptr)
        fList.push_back(aMember);
}

void TMultiSelectionSyncList::removeMember(IMultiSelectionSync* aMember)
{
    // Removes every entry of a member added twice; an unknown pointer changes nothing.
    fList.erase(std::remove(fList.begin(), fList.end(), aMember), fList.end());
}

void TMultiSelectionSyncList::selectAll()
{
    forAll([](IMultiSelectionSync& m) { m.selectAll(); });
}

void TMultiSelectionSyncList::deselectAll()
{
    forAll([](IMultiSelectionSync& m) { m.deselectAll(); });
}

void TMultiSelectionSyncList::syncSelection(int aIndex, bool aValue)
{
    forAll([aIndex, aValue](IMultiSelectionSync& m) { m.syncSelection(aIndex, aValue); });
}

} // namespace lamivex
