#pragma once
// Views listing the same measurements in the same order follow one another's
// selection: the list repeats every change to each member, the member where
// the change started included. A member's syncSelection changes its own
// state without raising its own selection event.

#include <memory>
#include <vector>

namespace lamivex {

class IMultiSelectionSync {
public:
    virtual ~IMultiSelectionSync() = default;
    virtual void selectAll() = 0;
    virtual void deselectAll() = 0;
    virtual void syncSelection(int aIndex, bool aValue) = 0;
};

class IMultiSelectionSyncList {
public:
    virtual ~IMultiSelectionSyncList() = default;
    virtual void addMember(IMultiSelectionSync* aMember) = 0;
    virtual void selectAll() = 0;
    virtual void deselectAll() = 0;
    virtual void syncSelection(int aIndex, bool aValue) = 0;
};
using IMultiSelectionSyncListPtr = std::shared_ptr<IMultiSelectionSyncList>;

// Members are held by reference (they outlive the list or leave it with
// removeMember), in the order they were added; a member added twice is
// called twice.
class TMultiSelectionSyncList : public IMultiSelectionSyncList {
public:
    void addMember(IMultiSelectionSync* aMember) override;
    void removeMember(IMultiSelectionSync* aMember);
    void selectAll() override;
    void deselectAll() override;
    void syncSelection(int aIndex, bool aValue) override;
    int count() const { return static_cast<int>(fList.size()); }

private:
    template <typename F> void forAll(F aProc);
    std::vector<IMultiSelectionSync*> fList;
};

} // namespace lamivex
