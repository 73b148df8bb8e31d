/*
 * Lists the curves of a compare graph as numbered rows and turns edits of a row back into changes
 * of the curve behind it. Until createComponents binds a graph, edits by row answer false.
 * buildRows numbers list items and drawers in one sequence, and item and drawer undo that
 * numbering for the setters, which try item first and drawer second. The rows are a snapshot:
 * setters change the curve but not fRows, which only createComponents and remove rebuild.
 */
#include "views/graphs/CompareManageLogic.h"

#include "views/common/GraphStyles.h"

#include <algorithm>

namespace lamivex {

namespace {

// The last valid index, not the size, so the loops and validEntry compare with <=.
constexpr int kMaxEntryColor = static_cast<int>(standardLineColors.size()) - 1;
constexpr int kMaxEntryKind = static_cast<int>(standardPointKinds.size()) - 1;

bool validEntry(int aEntry, int aMax)
{
    return aEntry >= 0 && aEntry <= aMax;
}

} // namespace

int TCompareManageLogic::colorEntry(TQVColor aColor)
{
    for (int i = 0; i <= kMaxEntryColor; ++i)
        if (static_cast<TQVColor>(standardLineColors[static_cast<std::size_t>(i)]) == aColor)
            return i;
    // An unlisted colour gives the same answer as the first table colour, so the caller cannot
    // tell the two apart.
    return 0;
}

int TCompareManageLogic::pointKindEntry(TQVPointKind aKind)
{
    for (int i = 0; i <= kMaxEntryKind; ++i)
        if (standardPointKinds[static_cast<std::size_t>(i)] == aKind)
            return i;
    return 0;
}

void TCompareManageLogic::createComponents(ICompareGraph* aGraph)
{
    fGraph = aGraph;
    fDeleteCount = 0;
    buildRows();
}

void TCompareManageLogic::buildRows()
{
    fRows.clear();
    if (!fGraph)
        return;
    int n = 0;
    // Shared by both loops: n is captured by reference, so drawers go on counting where the list
    // items stop. Row 1 gets top 6 and row 2 top 36. After one removal the second row's button is
    // "removeButton1_2", a name not used by the builds before it since createComponents.
    auto next = [&] {
        TCompareManageRow r;
        r.number = ++n;
        r.top = 30 * n - 24;
        r.removeButtonName = "removeButton" + std::to_string(fDeleteCount) + "_" + std::to_string(n);
        return r;
    };
    for (PGraphListItem it = fGraph->getGraphList().getStartGraph(); it; it = it->next) {
        TCompareManageRow r = next();
        r.description = fGraph->getGraphLegend(it);
        r.lineColorEntry = colorEntry(fGraph->getGraphLineColor(it));
        r.pointColorEntry = colorEntry(fGraph->getGraphPointColor(it));
        r.pointFormEntry = pointKindEntry(fGraph->getGraphPointKind(it));
        r.active = it->active;
        r.lineWidth = fGraph->getGraphLineWidth(it);
        fRows.push_back(std::move(r));
    }
    for (const ILineGraphDrawerPtr& d : fGraph->getGraphDrawers()) {
        TCompareManageRow r = next();
        r.drawer = true;
        const TLineGraphStyle st = d->getStyle();
        r.description = d->getName();
        // A drawer's style already holds table indices, so it needs no colorEntry look-up as list
        // items do.
        r.lineColorEntry = st.lineColorIndex;
        r.pointColorEntry = st.pointColorIndex;
        r.pointFormEntry = st.pointKind;
        r.active = d->isActive();
        r.lineWidth = st.lineWidth;
        fRows.push_back(std::move(r));
    }
    for (TCompareManageRow& r : fRows) {
        if (r.description.empty())
            r.description = " ";
        // Only the row's copy is limited: a width of 0 shows as 1 and 250 as 100, while the curve
        // keeps its own value.
        r.lineWidth = std::clamp(r.lineWidth, 1, 100);
    }
}

PGraphListItem TCompareManageLogic::item(int aRow) const
{
    if (!fGraph || aRow < 1)
        return nullptr;
    PGraphListItem it = fGraph->getGraphList().getStartGraph();
    // Follows aRow - 1 links; a row past the end leaves the pointer null, which sends the setters
    // on to drawer.
    for (int i = 1; it && i < aRow; ++i)
        it = it->next;
    return it;
}

ILineGraphDrawerPtr TCompareManageLogic::drawer(int aRow) const
{
    if (!fGraph || aRow < 1)
        return nullptr;
    // With 3 list items row 4 gives index 0, while row 3 gives -1, which the range check turns
    // into null.
    const int i = aRow - fGraph->getGraphList().getGraphCount() - 1;
    const TLineGraphDrawerList& list = fGraph->getGraphDrawers();
    if (i < 0 || i >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(i)];
}

void TCompareManageLogic::redraw()
{
    // Needs no null check, because callers get here only after item or drawer found a curve, and
    // both need a bound graph.
    fGraph->changeDisplayedGraphs(-1);
}

bool TCompareManageLogic::setDescription(int aRow, const std::string& aText)
{
    if (PGraphListItem it = item(aRow))
        fGraph->setGraphLegend(it, aText);
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setName(aText);
    else
        return false;
    redraw();
    return true;
}

bool TCompareManageLogic::setLineColor(int aRow, int aEntry)
{
    // Checked before the row, since the entry indexes standardLineColors below. List items take
    // the colour itself, drawers the index.
    if (!validEntry(aEntry, kMaxEntryColor))
        return false;
    if (PGraphListItem it = item(aRow))
        fGraph->setGraphLineColor(it, standardLineColors[static_cast<std::size_t>(aEntry)]);
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setLineColorIndex(aEntry);
    else
        return false;
    return true;
}

bool TCompareManageLogic::setPointColor(int aRow, int aEntry)
{
    if (!validEntry(aEntry, kMaxEntryColor))
        return false;
    if (PGraphListItem it = item(aRow))
        fGraph->setGraphPointColor(it, standardLineColors[static_cast<std::size_t>(aEntry)]);
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setPointColorIndex(aEntry);
    else
        return false;
    return true;
}

bool TCompareManageLogic::setPointForm(int aRow, int aEntry)
{
    if (!validEntry(aEntry, kMaxEntryKind))
        return false;
    if (PGraphListItem it = item(aRow))
        fGraph->setGraphPointKind(it, standardPointKinds[static_cast<std::size_t>(aEntry)]);
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setPointKind(aEntry);
    else
        return false;
    redraw();
    return true;
}

bool TCompareManageLogic::setActive(int aRow, bool aActive)
{
    if (PGraphListItem it = item(aRow))
        it->active = aActive;
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setActive(aActive);
    else
        return false;
    redraw();
    return true;
}

bool TCompareManageLogic::setLineWidth(int aRow, int aWidth)
{
    if (PGraphListItem it = item(aRow))
        fGraph->setGraphLineWidth(it, aWidth);
    else if (ILineGraphDrawerPtr d = drawer(aRow))
        d->setLineWidth(aWidth);
    else
        return false;
    redraw();
    return true;
}

bool TCompareManageLogic::remove(int aRow)
{
    if (PGraphListItem it = item(aRow)) {
        fGraph->getGraphList().removeGraph(it);
    } else if (ILineGraphDrawerPtr d = drawer(aRow)) {
        // The drawer is switched off while it is still in the graph's list; the redraw follows
        // once it is gone.
        d->setActive(false);
        fGraph->removeDrawer(d);
        redraw();
    } else {
        return false;
    }
    // Must precede buildRows, which puts the count into the button names. Later rows move up by
    // one, so a number kept from before the call may now name another curve.
    ++fDeleteCount;
    buildRows();
    return true;
}

void TCompareManageLogic::setBottomAxisCaption(const std::string& aCaption)
{
    if (fGraph)
        fGraph->setGraphBottomAxisCaption(aCaption);
}

void TCompareManageLogic::setLeftAxisCaption(const std::string& aCaption)
{
    if (fGraph)
        fGraph->setGraphLeftAxisCaption(aCaption);
}

} // namespace lamivex
