#pragma once
// The rows of the "manage graphs" window: one per graph list item in list
// order, then one per added drawer. Each row carries its number (from 1);
// every operation checks the number against the current lists, so a stale
// row does nothing.

#include "views/graphs/CompareGraphLogic.h"

#include <string>
#include <vector>

namespace lamivex {

struct TCompareManageRow {
    int number = 0;
    int top = 0;
    bool drawer = false;
    std::string description;
    int lineColorEntry = 0;
    int pointColorEntry = 0;
    int pointFormEntry = 0;
    bool active = false;
    int lineWidth = 1;
    std::string removeButtonName;
};

class TCompareManageLogic {
public:
    // Binds to aGraph (not owned; null for none), resets the delete count
    // and builds the rows.
    void createComponents(ICompareGraph* aGraph);
    ICompareGraph* graph() const { return fGraph; }
    const std::vector<TCompareManageRow>& rows() const { return fRows; }
    int deleteCount() const { return fDeleteCount; }

    // Each answers false (and changes nothing) for a row outside the lists.
    bool setDescription(int aRow, const std::string& aText);
    bool setLineColor(int aRow, int aEntry);
    bool setPointColor(int aRow, int aEntry);
    bool setPointForm(int aRow, int aEntry);
    bool setActive(int aRow, bool aActive);
    bool setLineWidth(int aRow, int aWidth);
    // Removes the curve, counts the removal and rebuilds the rows.
    bool remove(int aRow);

    void setBottomAxisCaption(const std::string& aCaption);
    void setLeftAxisCaption(const std::string& aCaption);

    // Entry of a colour in the standard colour table, 0 when not there.
    static int colorEntry(TQVColor aColor);
    // Entry of a point kind in the point-kind table, 0 when not there.
    static int pointKindEntry(TQVPointKind aKind);

private:
    void buildRows();
    PGraphListItem item(int aRow) const;
    ILineGraphDrawerPtr drawer(int aRow) const;
    void redraw();

    ICompareGraph* fGraph = nullptr;
    std::vector<TCompareManageRow> fRows;
    int fDeleteCount = 0;
};

} // namespace lamivex
