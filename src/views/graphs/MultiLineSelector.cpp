/*
 * Turns clicks on axis selectors into selection calls on a set of line drawers and brings the
 * shown lines to a common scale exponent per axis. The selectors get callbacks that capture this
 * object, so selectAxis ends in one of four private methods that walk a snapshot of the drawers.
 * Those methods do not call scaleActiveLines, so scales and captions stay as they were until it is
 * run. It leaves the captions in two fields, which scaleActiveLinesAndUpdateAxisCaptions passes on
 * to the graph.
 */
#include "views/graphs/MultiLineSelector.h"

#include "persistence/ValueFormatting.h"

#include <algorithm>

namespace lamivex {

void TLineGraphAxisSelector::selectAxis(bool aSelect)
{
    // Stored before the callback runs, because the callback reads it back through getValue.
    fSelectionValue = aSelect;
    auto& proc = fExclusive ? fExclProc : fNonExclProc;
    if (proc)
        proc(*this);
}

TMultiLineGraphSelector::~TMultiLineGraphSelector()
{
    // The owner's list is read here, so it must still exist. After setDrawers(nullptr) there is
    // nothing to walk and the drawers stay in their graph.
    if (!fDrawers)
        return;
    for (const auto& d : drawers())
        d->removeFromGraph();
}

TLineGraphDrawerList TMultiLineGraphSelector::drawers() const
{
    TLineGraphDrawerList list;
    // Null entries are skipped here too, since the owner can add some after setDrawers has cleaned
    // the list. A missing list gives an empty snapshot.
    if (fDrawers)
        for (const auto& d : *fDrawers)
            if (d)
                list.push_back(d);
    return list;
}

void TMultiLineGraphSelector::setDrawers(TLineGraphDrawerList* aDrawers)
{
    fDrawers = aDrawers;
    if (fDrawers)
        fDrawers->erase(std::remove(fDrawers->begin(), fDrawers->end(), nullptr), fDrawers->end());
}

void TMultiLineGraphSelector::setGraph(IGraphAccess* aGraph)
{
    for (const auto& d : drawers())
        d->setGraph(aGraph);
}

void TMultiLineGraphSelector::setLeftAxisSelectors(TAxisSelectorList* aSelectors)
{
    fLeftSelectors = aSelectors;
    if (!fLeftSelectors)
        return;
    // Callbacks go to the selectors present now. One added to the list later has none until this
    // is called again, although setLeftAxisNonExclusive already takes its value into account.
    for (const auto& s : *fLeftSelectors) {
        s->setExclusiveProc([this](ILineGraphAxisSelector& sel) { setLeftAxisExclusive(sel); });
        s->setNonExclusiveProc([this](ILineGraphAxisSelector&) { setLeftAxisNonExclusive(); });
    }
}

void TMultiLineGraphSelector::setBottomAxisSelectors(TAxisSelectorList* aSelectors)
{
    fBottomSelectors = aSelectors;
    if (!fBottomSelectors)
        return;
    for (const auto& s : *fBottomSelectors) {
        s->setExclusiveProc([this](ILineGraphAxisSelector& sel) { setBottomAxisExclusive(sel); });
        s->setNonExclusiveProc([this](ILineGraphAxisSelector&) { setBottomAxisNonExclusive(); });
    }
}

// The clicked selector alone decides: its quantity and value go to each drawer with the exclusive
// flag set, and the other selectors are not consulted.
void TMultiLineGraphSelector::setLeftAxisExclusive(ILineGraphAxisSelector& aSelector)
{
    const auto unit = aSelector.getAxis();
    for (const auto& d : drawers())
        d->selectLeftAxis(*unit, aSelector.getValue(), true);
}

// Rebuilds the selection from scratch, which is why the clicked selector is not passed in. An
// exclusive pass with the dimensionless unit comes first as the starting point, then the value of
// each left selector is applied on top of it.
void TMultiLineGraphSelector::setLeftAxisNonExclusive()
{
    const auto list = drawers();
    const auto any = createDimensionlessDataUnit7();
    // Locking, selecting and unlocking use one snapshot, so each locked drawer is unlocked again
    // even if the owner's list changes in between.
    for (const auto& d : list)
        d->lockSelection();
    for (const auto& d : list)
        d->selectLeftAxis(*any, true, true);
    // The selector list is copied as well, so a change to the owner's list during the calls does
    // not invalidate the loop.
    if (fLeftSelectors)
        for (const auto& s : TAxisSelectorList(*fLeftSelectors))
            for (const auto& d : list)
                d->selectLeftAxis(*s->getAxis(), s->getValue(), false);
    for (const auto& d : list)
        d->unlockSelection();
}

void TMultiLineGraphSelector::setBottomAxisExclusive(ILineGraphAxisSelector& aSelector)
{
    const auto unit = aSelector.getAxis();
    for (const auto& d : drawers())
        d->selectBottomAxis(*unit, aSelector.getValue(), true);
}

// Works like setLeftAxisNonExclusive, with the bottom selectors. The exclusive pass has to stay
// ahead of the single selectors, which build on it.
void TMultiLineGraphSelector::setBottomAxisNonExclusive()
{
    const auto list = drawers();
    const auto any = createDimensionlessDataUnit7();
    for (const auto& d : list)
        d->lockSelection();
    for (const auto& d : list)
        d->selectBottomAxis(*any, true, true);
    if (fBottomSelectors)
        for (const auto& s : TAxisSelectorList(*fBottomSelectors))
            for (const auto& d : list)
                d->selectBottomAxis(*s->getAxis(), s->getValue(), false);
    for (const auto& d : list)
        d->unlockSelection();
}

void TMultiLineGraphSelector::enableAll()
{
    for (const auto& d : drawers())
        d->enableAxes(true);
}

void TMultiLineGraphSelector::disableAll()
{
    for (const auto& d : drawers())
        d->enableAxes(false);
}

ILineGraphDrawerPtr TMultiLineGraphSelector::getMainLine() const
{
    // Looks at the owner's list itself, not at the snapshot, so a null entry put in front after
    // setDrawers is returned as null.
    if (!fDrawers || fDrawers->empty())
        return nullptr;
    return fDrawers->front();
}

ILineGraphDrawerPtr TMultiLineGraphSelector::getReferenceLine() const
{
    const auto list = drawers();
    // Both extremes must be non-zero here: data running from 0 to 8 is passed over and can be
    // found just by the second loop. scaleActiveLines is less strict and leaves data out only when
    // both extremes are 0.
    for (const auto& d : list) {
        const auto left = d->getLeftData();
        if (d->isShown() && left && left->getDataCount() > 0 && left->getDataMin() != 0 &&
            left->getDataMax() != 0)
            return d;
    }
    for (const auto& d : list)
        if (d->isShown())
            return d;
    return nullptr;
}

std::string groupAxisCaption(const std::vector<std::string>& aPlainUnits, int aExponent, bool& aHolds)
{
    aHolds = false;
    if (aPlainUnits.empty())
        return std::string();
    const std::string& first = aPlainUnits.front();
    // One differing unit text is enough to give up: "Pa", "Pa", "m" returns an empty caption and
    // aHolds stays false.
    if (!std::all_of(aPlainUnits.begin(), aPlainUnits.end(),
                     [&](const std::string& u) { return u == first; }))
        return std::string();
    IDataContainerUnitPtr group;
    if (first == "Pa")
        group = createStressesDataUnit();
    else if (first == "m")
        group = createDisplacementDataUnit();
    else if (first == "J")
        group = createEnergyDataUnit();
    else
        return std::string();
    // changeScale takes a difference, not a target: with a group unit at exponent 3 and aExponent
    // 6 it is given 3.
    group->changeScale(aExponent - group->getActScale());
    aHolds = true;
    return captionWithUnit(group->getLongName(), group->getUnitText());
}

namespace {

// Three parallel lists about one axis; the same position in each belongs to the same data
// container.
struct AxisEntries {
    std::vector<int> types;
    std::vector<int> scales;
    std::vector<std::string> units;
    bool allTypesEqual() const
    {
        // No unequal neighbours means that all entries are equal. An empty list or a single entry
        // counts as equal too.
        return std::adjacent_find(types.begin(), types.end(), std::not_equal_to<>()) == types.end();
    }
    bool allScalesEqual() const
    {
        return std::adjacent_find(scales.begin(), scales.end(), std::not_equal_to<>()) == scales.end();
    }
    int maxScale() const { return scales.empty() ? 0 : *std::max_element(scales.begin(), scales.end()); }
    void add(const IDataContainer& d)
    {
        const auto unit = d.getDataUnit();
        types.push_back(unit->getTypeIdx());
        scales.push_back(unit->getActScale());
        units.push_back(unit->getPlainUnitText());
    }
};

// The caption of one axis for n >= 2 entries; rescales the shown drawers'
// data of that axis where needed.
template <class DataOf>
std::string captionForAxis(const AxisEntries& e, const TLineGraphDrawerList& shown,
                           const std::function<std::string()>& refCaption, DataOf dataOf)
{
    // For one common quantity the largest exponent wins: entries at 3 and 6 bring the data of all
    // shown lines to 6. The caption is a callable so that it is read after this rescaling; a
    // string fetched earlier would describe the data before it.
    if (e.allTypesEqual()) {
        if (!e.allScalesEqual())
            for (const auto& d : shown)
                if (auto data = dataOf(*d))
                    data->setScaleExponent(e.maxScale());
        return refCaption();
    }
    // Differing quantities share an exponent only if groupAxisCaption finds a common name.
    // Otherwise the data keeps its own exponents and the caption is empty.
    bool holds = false;
    std::string caption = groupAxisCaption(e.units, e.maxScale(), holds);
    if (holds)
        for (const auto& d : shown)
            if (auto data = dataOf(*d))
                data->setScaleExponent(e.maxScale());
    return caption;
}

} // namespace

void TMultiLineGraphSelector::scaleActiveLines()
{
    const auto list = drawers();
    AxisEntries left, bottom;
    TLineGraphDrawerList shown;
    for (const auto& d : list) {
        const auto l = d->getLeftData();
        const auto b = d->getBottomData();
        // The change flags are cleared before any scaling, on hidden lines too, so that the last
        // loop can tell which data was changed during this call.
        if (l)
            l->resetChanged();
        if (b)
            b->resetChanged();
        if (!d->isShown())
            continue;
        shown.push_back(d);
        if (l)
            l->normalizeScale();
        if (b)
            b->normalizeScale();
        // Data that is zero throughout has no say in the exponent or the caption, yet its drawer
        // is in the shown list and is rescaled with the others. Bottom data is entered just
        // together with its left data, so bottom never has more entries than left.
        if (l && !(l->getDataMin() == 0 && l->getDataMax() == 0)) {
            left.add(*l);
            if (b)
                bottom.add(*b);
        }
    }
    const auto leftOf = [](const ILineGraphDrawer& d) { return d.getLeftData(); };
    const auto bottomOf = [](const ILineGraphDrawer& d) { return d.getBottomData(); };
    const auto ref = getReferenceLine();
    // The number of left entries decides for both axes. With one entry there is no common exponent
    // to find, and the captions come straight from the reference line.
    if (left.types.empty()) {
        fLeftCaption.clear();
        fBottomCaption.clear();
    } else if (left.types.size() == 1) {
        fLeftCaption = ref && ref->getLeftData() ? ref->getLeftData()->getAxisCaption() : std::string();
        fBottomCaption = ref && ref->getBottomData() ? ref->getBottomData()->getAxisCaption() : std::string();
    } else {
        const auto refLeft = [&] {
            return ref && ref->getLeftData() ? ref->getLeftData()->getAxisCaption() : "";
        };
        const auto refBottom = [&] {
            return ref && ref->getBottomData() ? ref->getBottomData()->getAxisCaption() : "";
        };
        fLeftCaption = captionForAxis(left, shown, refLeft, leftOf);
        // The bottom list may be empty here even though left has two or more entries;
        // captionForAxis then takes its equal-types branch and returns the reference caption.
        fBottomCaption = captionForAxis(bottom, shown, refBottom, bottomOf);
    }
    for (const auto& d : list) {
        const auto l = d->getLeftData();
        const auto b = d->getBottomData();
        if ((l && l->isChanged()) || (b && b->isChanged())) {
            d->lockGraphLine();
            d->redrawLine();
        }
    }
}

void TMultiLineGraphSelector::scaleActiveLinesAndUpdateAxisCaptions(IGraphAccess& aGraph)
{
    // Must come first, as it fills the two caption fields handed over next.
    scaleActiveLines();
    aGraph.setLeftAxisCaption(fLeftCaption);
    aGraph.setBottomAxisCaption(fBottomCaption);
}

} // namespace lamivex
