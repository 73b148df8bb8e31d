/*
 * Connects a pair of data containers to one line of a graph. setGraph() creates the line and
 * pushes the attributes, name and points; later setters store their value first and forward it
 * only while a graph is attached, so a drawer can be prepared beforehand. Data changes reach the
 * graph through lockGraphLine() followed by redrawLine(), which rebuilds the line from the
 * containers. Visibility combines the active flag with one flag for each axis and is sent to the
 * graph as a single value.
 */
#include "views/graphs/LineDrawer.h"

#include <algorithm>

namespace lamivex {

namespace {

// Indexes come from a stored style and may lie outside the table, in which case the solid style is
// used.
TQVPointStyle pointStyleAt(int i)
{
    if (i < 0 || i >= static_cast<int>(standardPointStyles.size()))
        return TQVPointStyle::QVPS_SOLID;
    return standardPointStyles[static_cast<std::size_t>(i)];
}

TQVPointKind pointKindAt(int i)
{
    if (i < 0 || i >= static_cast<int>(standardPointKinds.size()))
        return TQVPointKind::QVPK_CUSTOM;
    return standardPointKinds[static_cast<std::size_t>(i)];
}

} // namespace

// addLine() must come first, since the calls after it need the new index. Passing null just drops
// the pointer: the line in the old graph is not deleted. Each call with a graph adds another line.
void TLineGraphDrawer::setGraph(IGraphAccess* aGraph)
{
    fGraph = aGraph;
    if (!fGraph)
        return;
    fLineIdx = fGraph->addLine(fActive);
    applyLineAttributes();
    applyPointAttributes();
    fGraph->setLineName(fLineIdx, fName);
    drawValues();
}

void TLineGraphDrawer::setStyle(const TLineGraphStyle& aStyle)
{
    fStyle = aStyle;
    fStyleChanged = true;
    applyLineAttributes();
    applyPointAttributes();
}

void TLineGraphDrawer::setName(const std::string& aName)
{
    fName = aName;
    if (fGraph)
        fGraph->setLineName(fLineIdx, fName);
}

// Goes to the graph even while the selection is locked, unlike the axis selection.
void TLineGraphDrawer::setActive(bool aActive)
{
    fActive = aActive;
    if (fGraph)
        fGraph->setLineActivity(fLineIdx, isShown());
}

void TLineGraphDrawer::setLineWidth(int w)
{
    fStyle.lineWidth = w;
    fStyleChanged = true;
    applyLineAttributes();
}

void TLineGraphDrawer::setLineColorIndex(int i)
{
    fStyle.lineColorIndex = i;
    fStyleChanged = true;
    applyLineAttributes();
}

void TLineGraphDrawer::setPointColorIndex(int i)
{
    fStyle.pointColorIndex = i;
    fStyleChanged = true;
    applyPointAttributes();
}

void TLineGraphDrawer::setPointKind(int k)
{
    fStyle.pointKind = k;
    fStyleChanged = true;
    applyPointAttributes();
}

void TLineGraphDrawer::setPointWidth(int w)
{
    fStyle.pointWidth = w;
    fStyleChanged = true;
    applyPointAttributes();
}

// Works in two directions. Until a style has been set, the graph's own width is read into fStyle;
// afterwards fStyle is written to the graph. Setting one field is enough to switch direction, so
// the fields not set then go out with the values they hold.
void TLineGraphDrawer::applyLineAttributes()
{
    if (!fGraph)
        return;
    auto attr = fGraph->getLineAttributes(fLineIdx);
    if (fStyleChanged) {
        attr->setColor(standardLineColorAt(fStyle.lineColorIndex));
        attr->setWidth(fStyle.lineWidth);
        // Width 0 means a hidden line.
        attr->setVisibility(fStyle.lineWidth != 0);
        fGraph->setLineAttributes(fLineIdx, *attr);
    } else {
        fStyle.lineColorIndex = 0;
        fStyle.lineWidth = attr->getWidth();
    }
}

// Same two directions as for the line. Kind 0 hides the points, and the one pointWidth serves as
// both horizontal and vertical size, so reading back takes the horizontal size.
void TLineGraphDrawer::applyPointAttributes()
{
    if (!fGraph)
        return;
    auto attr = fGraph->getPointAttributes(fLineIdx);
    if (fStyleChanged) {
        attr->setColor(standardLineColorAt(fStyle.pointColorIndex));
        attr->setStyle(pointStyleAt(fStyle.pointStyle));
        attr->setKind(pointKindAt(fStyle.pointKind));
        attr->setVisibility(fStyle.pointKind != 0);
        attr->setSize(fStyle.pointWidth, fStyle.pointWidth);
        fGraph->setPointAttributes(fLineIdx, *attr);
    } else {
        fStyle.pointColorIndex = 1;
        fStyle.pointStyle = 6;
        fStyle.pointKind = 4;
        fStyle.pointWidth = attr->getHSize();
    }
}

bool TLineGraphDrawer::fitsBottom(const IDataContainerUnit& aUnit) const
{
    return fBottomData && fBottomData->sameUnit(aUnit);
}

// An exclusive call sets the flag either way: a drawer with another unit, or without a bottom
// container, is switched off. A call that is not exclusive can only switch off, and does so for a
// matching unit with aValue false; otherwise the flag stays.
void TLineGraphDrawer::selectBottomAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive)
{
    const bool fits = fitsBottom(aAxisUnit);
    if (aExclusive)
        fBottomEnabled = fits && aValue;
    else if (fits && !aValue)
        fBottomEnabled = false;
    updateActivity();
}

void TLineGraphDrawer::selectLeftAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive)
{
    const bool fits = fLeftData && fLeftData->sameUnit(aAxisUnit);
    if (aExclusive)
        fLeftEnabled = fits && aValue;
    else if (fits && !aValue)
        fLeftEnabled = false;
    updateActivity();
}

// Under the lock the flags still change but the graph is not told; unlockSelection() then sends
// the final state once.
void TLineGraphDrawer::updateActivity()
{
    if (fGraph && !fSelectLock)
        fGraph->setLineActivity(fLineIdx, isShown());
}

void TLineGraphDrawer::unlockSelection()
{
    fSelectLock = false;
    if (fGraph)
        fGraph->setLineActivity(fLineIdx, isShown());
}

// The handler captures this, and a message replaces the whole style, point settings included. The
// subscription is held in fLineStyleSub; the returned id is for the caller's information.
MessageBus::SubscriptionId TLineGraphDrawer::subscribeLineStyle()
{
    const auto id =
        messageBus().subscribe<TGraphLineStyleMsg>([this](TGraphLineStyleMsg& m) { setStyle(m.linestyle); });
    fLineStyleSub = ScopedSubscription(id);
    return id;
}

MessageBus::SubscriptionId TLineGraphDrawer::subscribePointStyle()
{
    const auto id = messageBus().subscribe<TGraphPointStyleMsg>(
        [this](TGraphPointStyleMsg& m) { setStyle(m.pointstyle); });
    fPointStyleSub = ScopedSubscription(id);
    return id;
}

void TLineGraphDrawer::lockGraphLine()
{
    if (fGraph)
        fGraph->lockLine(fLineIdx);
}

// Appends to the line, so a line that already has points must be cleared first. With 5 left and 3
// bottom values, 3 points are drawn.
void TLineGraphDrawer::drawValues()
{
    if (!fGraph || !fLeftData || !fBottomData)
        return;
    const int n = std::min(fLeftData->getDataCount(), fBottomData->getDataCount());
    for (int i = 0; i < n; ++i)
        fGraph->addXYValues(fLineIdx, fBottomData->getValue(i), fLeftData->getValue(i));
}

// Clears before drawing, or the old points would stay in front of the new ones. The unlock comes
// last and closes a preceding lockGraphLine().
void TLineGraphDrawer::redrawLine()
{
    if (!fGraph)
        return;
    fGraph->clearLine(fLineIdx);
    drawValues();
    fGraph->unLockLine(fLineIdx);
}

// Containers are copied, so the two drawers do not share data. Name, graph, activity flags and
// subscriptions are not taken over. setStyle() marks the style as set, so the copy imposes it on
// its graph instead of adopting the graph's attributes.
ILineGraphDrawerPtr TLineGraphDrawer::copy() const
{
    auto d = std::make_shared<TLineGraphDrawer>();
    if (fLeftData)
        d->setLeftData(fLeftData->copy());
    if (fBottomData)
        d->setBottomData(fBottomData->copy());
    d->setStyle(fStyle);
    return d;
}

// Changes the data alone; the graph shows the value after redrawLine(). If one container is
// missing, the other still grows.
void TLineGraphDrawer::addXY(double x, double y)
{
    if (fLeftData)
        fLeftData->addValue(y);
    if (fBottomData)
        fBottomData->addValue(x);
}

// Does nothing unless both containers are there. A container shared with another drawer is emptied
// for that drawer too.
void TLineGraphDrawer::clearData()
{
    if (!fLeftData || !fBottomData)
        return;
    lockGraphLine();
    fLeftData->clear();
    fBottomData->clear();
    redrawLine();
}

void TLineGraphDrawer::enableAxes(bool aEnabled)
{
    fLeftEnabled = aEnabled;
    fBottomEnabled = aEnabled;
    updateActivity();
}

// The index is tested against each container separately, so with unequal lengths one may lose a
// value and the other not. An index outside both leaves the data alone but still redraws.
void TLineGraphDrawer::deleteValue(int i)
{
    lockGraphLine();
    if (fLeftData && i >= 0 && i < fLeftData->getDataCount())
        fLeftData->deleteValue(i);
    if (fBottomData && i >= 0 && i < fBottomData->getDataCount())
        fBottomData->deleteValue(i);
    redrawLine();
}

// The data are emptied as well, not just the line. Deleting comes last because clearData() still
// addresses the line by its index.
void TLineGraphDrawer::removeFromGraph()
{
    clearData();
    if (fGraph)
        fGraph->deleteLine(fLineIdx);
}

// Leaves the line and its points in the graph; containers, name and style stay with the drawer.
void TLineGraphDrawer::detach(const std::string& aDebugName)
{
    fGraph = nullptr;
    fDebugName = aDebugName;
    fLineStyleSub.release();
    fPointStyleSub.release();
}

} // namespace lamivex
