#pragma once
// Keeps a set of line drawers in step with the user's choice of quantities:
// axis selectors switch the drawers' axes on and off (exclusive: show only
// lines of this quantity; non-exclusive: hide lines of every unticked
// quantity), and the shown lines are brought to one scale exponent per axis
// with captions to match.

#include "views/graphs/LineDrawer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ILineGraphAxisSelector;
using ILineGraphAxisSelectorPtr = std::shared_ptr<ILineGraphAxisSelector>;
using TAxisSelectorProc = std::function<void(ILineGraphAxisSelector&)>;

class ILineGraphAxisSelector {
public:
    virtual ~ILineGraphAxisSelector() = default;
    virtual void selectAxis(bool aSelect) = 0;
    virtual IDataContainerUnitPtr getAxis() const = 0;
    virtual bool getValue() const = 0;
    virtual bool isExclusive() const = 0;
    virtual void setExclusiveProc(TAxisSelectorProc aProc) = 0;
    virtual void setNonExclusiveProc(TAxisSelectorProc aProc) = 0;
};

class TLineGraphAxisSelector : public ILineGraphAxisSelector {
public:
    TLineGraphAxisSelector(IDataContainerUnitPtr aAxis, bool aExclusive)
        : fAxisType(std::move(aAxis)), fExclusive(aExclusive)
    {
    }
    // Runs the procedure of the selector's mode; nothing while it is unset.
    void selectAxis(bool aSelect) override;
    IDataContainerUnitPtr getAxis() const override { return fAxisType; }
    bool getValue() const override { return fSelectionValue; }
    bool isExclusive() const override { return fExclusive; }
    void setExclusiveProc(TAxisSelectorProc aProc) override { fExclProc = std::move(aProc); }
    void setNonExclusiveProc(TAxisSelectorProc aProc) override { fNonExclProc = std::move(aProc); }

private:
    IDataContainerUnitPtr fAxisType;
    bool fExclusive;
    TAxisSelectorProc fExclProc;
    TAxisSelectorProc fNonExclProc;
    bool fSelectionValue = true;
};

using TLineGraphDrawerList = std::vector<ILineGraphDrawerPtr>;
using TAxisSelectorList = std::vector<ILineGraphAxisSelectorPtr>;

class TMultiLineGraphSelector {
public:
    TMultiLineGraphSelector() = default;
    TMultiLineGraphSelector(const TMultiLineGraphSelector&) = delete;
    TMultiLineGraphSelector& operator=(const TMultiLineGraphSelector&) = delete;
    // Every drawer leaves the graph.
    ~TMultiLineGraphSelector();

    // The lists are the owner's and are kept by reference; they must live
    // as long as this selector. Empty entries are removed from aDrawers.
    void setDrawers(TLineGraphDrawerList* aDrawers);
    void setGraph(IGraphAccess* aGraph);
    // The selectors are told to call this object; it must outlive them or
    // they are given other procedures.
    void setLeftAxisSelectors(TAxisSelectorList* aSelectors);
    void setBottomAxisSelectors(TAxisSelectorList* aSelectors);
    void enableAll();
    void disableAll();
    void scaleActiveLines();
    void scaleActiveLinesAndUpdateAxisCaptions(IGraphAccess& aGraph);
    const std::string& getLeftAxisCaption() const { return fLeftCaption; }
    const std::string& getBottomAxisCaption() const { return fBottomCaption; }
    // The first drawer; null for an empty or missing list.
    ILineGraphDrawerPtr getMainLine() const;
    // The first shown drawer whose left data has values and a non-zero
    // minimum and maximum; else the first shown drawer; else null.
    ILineGraphDrawerPtr getReferenceLine() const;

private:
    void setLeftAxisExclusive(ILineGraphAxisSelector& aSelector);
    void setLeftAxisNonExclusive();
    void setBottomAxisExclusive(ILineGraphAxisSelector& aSelector);
    void setBottomAxisNonExclusive();
    // Snapshot of the drawers, so that a list changed by a callee is safe.
    TLineGraphDrawerList drawers() const;

    TLineGraphDrawerList* fDrawers = nullptr;
    TAxisSelectorList* fLeftSelectors = nullptr;
    TAxisSelectorList* fBottomSelectors = nullptr;
    std::string fLeftCaption;
    std::string fBottomCaption;
};

// The caption of a group of differing quantities on one axis and whether it
// holds: all units in Pa are "stresses", all in m "displacements", all in J
// "energies", at the scale exponent aExponent. Empty for any other mix.
std::string groupAxisCaption(const std::vector<std::string>& aPlainUnits, int aExponent, bool& aHolds);

} // namespace lamivex
