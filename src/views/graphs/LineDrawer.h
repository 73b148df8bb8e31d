/*
 * Declares the interface that callers use for a graph line and its one implementation here.
 * Containers are held by shared pointer and the graph by plain pointer. Callers normally set data,
 * name and style, then attach the graph; a container exchanged later becomes visible at the next
 * redrawLine(). Axis selection, the active flag and the selection lock together decide what is
 * sent to the graph as line activity.
 */
#pragma once
// A line drawer ties one line of a line graph to its data: x values in the
// bottom container, y values in the left container, a name, a style and
// whether it is shown. It can follow the program-wide default styles sent
// on the bus.

#include "core/base/MessageBus.h"
#include "views/common/DataContainer.h"
#include "views/common/GraphStyles.h"
#include "views/graphs/LineGraph.h"

#include <memory>
#include <string>

namespace lamivex {

// This message and the next both carry a complete style, and the drawer applies all of it in
// either case. A drawer subscribed to both shows whichever came last.
struct TGraphLineStyleMsg {
    TLineGraphStyle linestyle;
};
struct TGraphPointStyleMsg {
    TLineGraphStyle pointstyle;
};

class ILineGraphDrawer;
using ILineGraphDrawerPtr = std::shared_ptr<ILineGraphDrawer>;

// The virtual destructor lets a drawer be destroyed through this interface, although the shared
// pointers used here would cope without it.
class ILineGraphDrawer {
public:
    virtual ~ILineGraphDrawer() = default;
    // aGraph is not owned; it must outlive the attachment (detach ends it).
    virtual void setGraph(IGraphAccess* aGraph) = 0;
    virtual void setLeftData(IDataContainerPtr aData) = 0;
    virtual void setBottomData(IDataContainerPtr aData) = 0;
    virtual void setStyle(const TLineGraphStyle& aStyle) = 0;
    virtual void setName(const std::string& aName) = 0;
    virtual std::string getName() const = 0;
    virtual TLineGraphStyle getStyle() const = 0;
    virtual bool isActive() const = 0;
    virtual void setActive(bool aActive) = 0;
    virtual void setLineWidth(int w) = 0;
    virtual void setLineColorIndex(int i) = 0;
    virtual void setPointColorIndex(int i) = 0;
    virtual void setPointKind(int k) = 0;
    virtual void setPointWidth(int w) = 0;
    // The drawer compares aAxisUnit with the unit of its own container, so one call can be sent to
    // many drawers and each works out whether it is meant.
    virtual void selectBottomAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive) = 0;
    virtual void selectLeftAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive) = 0;
    virtual bool isShown() const = 0;
    // Holds back activity updates from axis selection until unlockSelection(). It is a flag and
    // not a counter: one unlock ends any number of locks.
    virtual void lockSelection() = 0;
    virtual IDataContainerPtr getLeftData() const = 0;
    virtual IDataContainerPtr getBottomData() const = 0;
    virtual void unlockSelection() = 0;
    virtual MessageBus::SubscriptionId subscribeLineStyle() = 0;
    virtual MessageBus::SubscriptionId subscribePointStyle() = 0;
    // Call before changing the containers directly, and finish with redrawLine(), which unlocks
    // the line.
    virtual void lockGraphLine() = 0;
    virtual void redrawLine() = 0;
    virtual ILineGraphDrawerPtr copy() const = 0;
    // Does not touch the graph, so many values can be added before one redrawLine().
    virtual void addXY(double x, double y) = 0;
    virtual void clearData() = 0;
    virtual void enableAxes(bool aEnabled) = 0;
    virtual void deleteValue(int i) = 0;
    virtual void removeFromGraph() = 0;
    virtual void detach(const std::string& aDebugName) = 0;
};

class TLineGraphDrawer : public ILineGraphDrawer {
public:
    TLineGraphDrawer() = default;
    // Copying is ruled out because the bus handlers capture this; copy() builds a fresh drawer
    // instead.
    TLineGraphDrawer(const TLineGraphDrawer&) = delete;
    TLineGraphDrawer& operator=(const TLineGraphDrawer&) = delete;

    void setGraph(IGraphAccess* aGraph) override;
    // The replaced container is let go, not cleared: another drawer may
    // share it.
    void setLeftData(IDataContainerPtr aData) override { fLeftData = std::move(aData); }
    // Neither data setter redraws. The graph keeps showing the old values until redrawLine() or
    // setGraph().
    void setBottomData(IDataContainerPtr aData) override { fBottomData = std::move(aData); }
    void setStyle(const TLineGraphStyle& aStyle) override;
    void setName(const std::string& aName) override;
    std::string getName() const override { return fName; }
    TLineGraphStyle getStyle() const override { return fStyle; }
    bool isActive() const override { return fActive; }
    void setActive(bool aActive) override;
    void setLineWidth(int w) override;
    void setLineColorIndex(int i) override;
    void setPointColorIndex(int i) override;
    void setPointKind(int k) override;
    void setPointWidth(int w) override;
    void selectBottomAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive) override;
    void selectLeftAxis(const IDataContainerUnit& aAxisUnit, bool aValue, bool aExclusive) override;
    // All three flags must hold: an active line whose left axis was deselected stays hidden, and
    // setActive(true) does not bring it back, while enableAxes(true) does.
    bool isShown() const override { return fActive && fLeftEnabled && fBottomEnabled; }
    void lockSelection() override { fSelectLock = true; }
    IDataContainerPtr getLeftData() const override { return fLeftData; }
    IDataContainerPtr getBottomData() const override { return fBottomData; }
    void unlockSelection() override;
    MessageBus::SubscriptionId subscribeLineStyle() override;
    MessageBus::SubscriptionId subscribePointStyle() override;
    void lockGraphLine() override;
    void redrawLine() override;
    ILineGraphDrawerPtr copy() const override;
    void addXY(double x, double y) override;
    void clearData() override;
    void enableAxes(bool aEnabled) override;
    // Without a graph only the data change.
    void deleteValue(int i) override;
    void removeFromGraph() override;
    void detach(const std::string& aDebugName) override;

    int getLineIndex() const { return fLineIdx; }
    IGraphAccess* getGraph() const { return fGraph; }
    const std::string& getDebugName() const { return fDebugName; }

private:
    // Both do nothing without a graph; setGraph() calls them again, so a style set earlier is not
    // lost.
    void applyLineAttributes();
    void applyPointAttributes();
    // Points 0 .. min(counts) - 1; nothing when a container is missing.
    void drawValues();
    void updateActivity();
    bool fitsBottom(const IDataContainerUnit& aUnit) const;

    // Not owned. Null means unattached, and the methods test for it before they use the graph.
    IGraphAccess* fGraph = nullptr;
    int fLineIdx = 0;
    std::string fName;
    // May be null, and may be shared with other drawers, so changes to the values are seen by them
    // as well.
    IDataContainerPtr fLeftData;
    IDataContainerPtr fBottomData;
    TLineGraphStyle fStyle;
    // False until a style or one of its fields is set. It decides whether fStyle is pushed to the
    // graph or filled from it, and nothing sets it back.
    bool fStyleChanged = false;
    bool fActive = true;
    // The axis flags are kept apart from fActive, so selecting axes does not overwrite what the
    // user of setActive() chose.
    bool fLeftEnabled = true;
    bool fBottomEnabled = true;
    bool fSelectLock = false;
    std::string fDebugName;
    // The subscriptions are declared last and so are destroyed first, before the style and data
    // members their handlers work on.
    ScopedSubscription fLineStyleSub;
    ScopedSubscription fPointStyleSub;
};

} // namespace lamivex
