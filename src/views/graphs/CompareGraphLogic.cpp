/*
 * Decides which curves of the compare graph are visible and keeps their values, exponents and
 * captions consistent. A filter change runs through changeDisplayedGraphs, which selects the axes,
 * sets the activity of every line from isItemShown and passes the largest exponents of the shown
 * items on to scaleLinesAndSetAxisCaptions. The points in the line graph and the uExp and rExp of
 * their item belong together: whoever changes one must change the other, because the next
 * rescaling starts from both. The customize logic at the end only holds style choices and applies
 * them to an item.
 */
#include "views/graphs/CompareGraphLogic.h"

#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lamivex {

// Whatever no test claims counts as type 3. Type 5 is not returned here, so the force test in
// isItemShown matters only with another unit type function.
int standardComponentUnitType(int c)
{
    if (isStressComponent(c))
        return 1;
    if (isDisplacementComponent(c))
        return 2;
    if (isEnergyComponent(c))
        return 4;
    if (isStressSquaredComponent(c))
        return 6;
    if (isStressCubedComponent(c))
        return 7;
    return 3;
}

// The graph list's calls into the compare graph.
class TCompareGraphLogic::ListParent : public IGraphListParent {
public:
    // Holds the logic and not its graph, so that creating the list parent does not yet ask the
    // graph source for a graph.
    explicit ListParent(const TCompareGraphLogic& aLogic) : fLogic(aLogic) {}
    void setCurveValues(int graphidx, int, int, const TQVCompareLine& line) override
    {
        TQVLineGraph& graph = fLogic.graph();
        // The old points go first, so the line holds just the points of the new curve.
        graph.clearLine(graphidx);
        for (int i = 0; i < line.getPointCount(); ++i)
            graph.addXYValues(graphidx, line.getX(i), line.getY(i));
    }
    int createGraph() override
    {
        TQVLineGraph& graph = fLogic.graph();
        const int idx = graph.addLine(true);
        graph.setLineColor(idx, 0x000000);
        graph.setPointVisibility(idx, true);
        graph.setPointSize(idx, 7);
        graph.setPointColor(idx, 0x000000);
        auto p = graph.getPointAttributes(idx);
        // This kind marks a curve without point markers: changeDisplayedGraphs hides the points of
        // such a line until another kind is set.
        p->setKind(TQVPointKind::QVPK_CUSTOM);
        graph.setPointAttributes(idx, *p);
        return idx;
    }
    void removeLine(int lineIndex) override { fLogic.graph().deleteLine(lineIndex); }

private:
    const TCompareGraphLogic& fLogic;
};

// The lambda refers to the graph itself and not to the parameter, so it stays valid after the
// constructor returns, for as long as the graph lives.
TCompareGraphLogic::TCompareGraphLogic(TQVLineGraph& aGraph, TUnitTypeOf aUnitTypeOf)
    : TCompareGraphLogic([&aGraph]() -> TQVLineGraph& { return aGraph; }, std::move(aUnitTypeOf))
{
}

TCompareGraphLogic::TCompareGraphLogic(std::function<TQVLineGraph&()> aGraphSource, TUnitTypeOf aUnitTypeOf)
    : fGraphSource(std::move(aGraphSource)), fUnitTypeOf(std::move(aUnitTypeOf)),
      fListParent(std::make_shared<ListParent>(*this))
{
    fGraphs.initializeGraphList();
    fGraphs.setParent(fListParent);
    fGraphSelector.setDrawers(&fGraphDrawers);
    // selectAxes addresses these selectors by position, so the order of the calls must stay.
    // Components 1 to 33 take positions 0 to 32, for example component 5 position 4; the five
    // added after them take 33 to 37.
    for (int c = 1; c <= 33; ++c)
        fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createFieldValueDataUnit(c), true));
    fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createDimensionlessDataUnit7(), true));
    fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createStressesDataUnit(), true));
    fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createEnergyDataUnit(), true));
    fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createDisplacementDataUnit(), true));
    fLeftSels.push_back(std::make_shared<TLineGraphAxisSelector>(createDimensionlessDataUnit(), true));
    // Positions 0, 1 and 2 stand for x, y and z in selectAxes.
    fBottomSels.push_back(std::make_shared<TLineGraphAxisSelector>(createXPositionDataUnit(), false));
    fBottomSels.push_back(std::make_shared<TLineGraphAxisSelector>(createYPositionDataUnit(), false));
    fBottomSels.push_back(std::make_shared<TLineGraphAxisSelector>(createZPositionDataUnit(), false));
    fGraphSelector.setLeftAxisSelectors(&fLeftSels);
    fGraphSelector.setBottomAxisSelectors(&fBottomSels);
}

TCompareGraphLogic::~TCompareGraphLogic()
{
    // Done in the destructor body, while the list parent and the other members still exist.
    fGraphs.destroyGraphList();
}

TQVLineGraph& TCompareGraphLogic::graph() const
{
    // The source is asked once and the answer kept, so a source that later gives a different graph
    // has no effect. The pointer is mutable because const getters may be the first to need it.
    if (!fGraph)
        fGraph = &fGraphSource();
    return *fGraph;
}

std::string TCompareGraphLogic::getProjectLabel() const
{
    // Only the bare default name counts as unnamed; for other names the directory is dropped, so
    // "runs/a.ini" gives "a.ini".
    if (fProjectFileName == "default.ini")
        return "unnamed project";
    return std::filesystem::path(fProjectFileName).filename().string();
}

void TCompareGraphLogic::setGraphLineWidth(PGraphListItem g, int w)
{
    // Like the other item setters and getters below, this reads graphIdx without a null test, so g
    // must be an existing item.
    graph().setLineWidth(g->graphIdx, w);
}
void TCompareGraphLogic::setGraphLineColor(PGraphListItem g, TQVColor color)
{
    graph().setLineColor(g->graphIdx, color);
}
void TCompareGraphLogic::setGraphLineKind(PGraphListItem g, TQVLineStyle kind)
{
    // The attributes are read, changed in one place and written back, so the other line attributes
    // keep their values.
    auto a = graph().getLineAttributes(g->graphIdx);
    a->setStyle(kind);
    graph().setLineAttributes(g->graphIdx, *a);
}
void TCompareGraphLogic::setGraphPointColor(PGraphListItem g, TQVColor color)
{
    graph().setPointColor(g->graphIdx, color);
}
void TCompareGraphLogic::setGraphPointSize(PGraphListItem g, int s)
{
    graph().setPointSize(g->graphIdx, s);
}
void TCompareGraphLogic::setGraphLegend(PGraphListItem g, const std::string& legend)
{
    graph().setLineName(g->graphIdx, legend);
}
std::string TCompareGraphLogic::getGraphLegend(PGraphListItem g) const
{
    return graph().getLineName(g->graphIdx);
}
TQVColor TCompareGraphLogic::getGraphLineColor(PGraphListItem g) const
{
    return graph().getLineColor(g->graphIdx);
}
TQVColor TCompareGraphLogic::getGraphPointColor(PGraphListItem g) const
{
    return graph().getPointAttributes(g->graphIdx)->getColor();
}
int TCompareGraphLogic::getGraphLineWidth(PGraphListItem g) const
{
    return graph().getLineAttributes(g->graphIdx)->getWidth();
}
void TCompareGraphLogic::setGraphProperties(PGraphListItem g, TQVColor lineColor, TQVColor pointColor,
                                            TQVPointKind pointKind, const std::string& legend, int lineWidth)
{
    // Line style and point size are not part of this set and are left alone. The point kind also
    // decides whether the points are visible, but that takes effect at the next
    // changeDisplayedGraphs.
    graph().setLineWidth(g->graphIdx, lineWidth);
    graph().setLineColor(g->graphIdx, lineColor);
    graph().setPointColor(g->graphIdx, pointColor);
    setGraphPointKind(g, pointKind);
    graph().setLineName(g->graphIdx, legend);
}
void TCompareGraphLogic::setGraphPointKind(PGraphListItem g, TQVPointKind kind)
{
    auto p = graph().getPointAttributes(g->graphIdx);
    p->setKind(kind);
    graph().setPointAttributes(g->graphIdx, *p);
}
TQVPointKind TCompareGraphLogic::getGraphPointKind(PGraphListItem g) const
{
    return graph().getPointAttributes(g->graphIdx)->getKind();
}

void TCompareGraphLogic::addDrawer(ILineGraphDrawerPtr aDrawer)
{
    if (!aDrawer)
        return;
    // The drawer is in the list and has its graph before the callback runs, so the callback finds
    // it complete. Adding the same drawer twice lists it twice.
    fGraphDrawers.push_back(aDrawer);
    aDrawer->setGraph(&graph());
    if (fDrawerAdded)
        fDrawerAdded();
}

void TCompareGraphLogic::removeDrawer(const ILineGraphDrawerPtr& aDrawer)
{
    // An unlisted drawer is ignored, and of several equal entries only the first goes.
    const auto it = std::find(fGraphDrawers.begin(), fGraphDrawers.end(), aDrawer);
    if (it != fGraphDrawers.end())
        fGraphDrawers.erase(it);
}

TQVLineGraphLegendPosition TCompareGraphLogic::getLegendPosition(int)
{
    return fLegend ? fLegend->getLegendPosition() : TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
}

void TCompareGraphLogic::selectAxes(int tag)
{
    // The bounds test makes a component beyond the selector list a silent no-op.
    auto selectLeft = [&](std::size_t i) {
        if (i < fLeftSels.size())
            fLeftSels[i]->selectAxis(true);
    };
    switch (tag) {
    case kTagSelectOne:
    case kTagComponentList:
        if (fFilters.selectedComponent >= 0)
            selectLeft(static_cast<std::size_t>(fFilters.selectedComponent));
        break;
    case kTagAll:
        selectLeft(33);
        break;
    case kTagStresses:
        selectLeft(34);
        break;
    case kTagEnergies:
        selectLeft(35);
        break;
    case kTagDisplacements:
        selectLeft(36);
        break;
    case kTagNoUnit:
        selectLeft(37);
        break;
    // The three dimension tags pass on the state of their filter, so clearing x also clears the
    // selection of its axis. A tag without a case, such as -1, changes no selection.
    case kTagX:
        fBottomSels[0]->selectAxis(fFilters.x);
        break;
    case kTagY:
        fBottomSels[1]->selectAxis(fFilters.y);
        break;
    case kTagZ:
        fBottomSels[2]->selectAxis(fFilters.z);
        break;
    default:
        break;
    }
}

// An item must pass the dimension filter, then the value filter, and finally have its own active
// flag set.
bool TCompareGraphLogic::isItemShown(const TGraphListItem& it) const
{
    const auto& f = fFilters;
    const bool dims[] = {
        f.x, f.y, f.z, f.maxLoad, f.depth, f.results, f.materialStressed, f.counterpartStressed};
    // The axis number is a 1-based position in dims: axis 3 looks at f.z. Items with an axis
    // outside 1 to 8 are not filtered by dimension.
    if (it.axis >= 1 && it.axis <= 8 && !dims[it.axis - 1])
        return false;
    if (f.selectOne && it.valueindex != f.selectedComponent)
        return false;
    // With all chosen the value filter is skipped. Otherwise a value index below 101 is a
    // zero-based field component, hence vi + 1 for the unit type, and the listed higher indices
    // each have a filter of their own. Higher indices not listed, such as 102, pass.
    if (!f.selectOne && !f.all) {
        const int vi = it.valueindex;
        if (vi < 101) {
            const int t = fUnitTypeOf ? fUnitTypeOf(vi + 1) : 3;
            // An optional filter can reject a curve only while its control is visible. With
            // wearDepthVisible false, a displacement curve depends on the displacements filter
            // alone.
            if ((t == 1 && !f.stresses) || (t == 2 && f.wearDepthVisible && !f.wearDepth) ||
                (t == 3 && f.zrVisible && !f.zr) || (t == 2 && f.displacementsVisible && !f.displacements) ||
                (t == 3 && f.noUnitVisible && !f.noUnit) || (t == 4 && !f.energies) || (t == 5 && !f.loads))
                return false;
        } else if ((vi == 101 && !f.loads) || (vi == 106 && !f.poisson) || (vi == 107 && !f.youngsModulus) ||
                   (vi == 108 && !f.yieldStrength) || (vi == 109 && !f.thickness) ||
                   (vi == 110 && !f.radius)) {
            return false;
        }
    }
    return it.active;
}

void TCompareGraphLogic::showCurveKind(int aValueIndex, int aAxis, const std::string& aComponentText)
{
    auto& f = fFilters;
    // The whole value group is cleared, since its flags exclude one another and leftCaption tests
    // several of them before selectOne; a flag left set would give the curve the wrong caption.
    f.wearDepth = f.zr = f.loads = f.stresses = f.displacements = f.energies = f.noUnit = false;
    f.poisson = f.youngsModulus = f.yieldStrength = f.thickness = f.radius = false;
    f.all = false;
    f.selectOne = true;
    f.selectedComponent = aValueIndex;
    f.selectedComponentText = aComponentText;
    // One dimension alone is switched on, which bottomCaption needs to name the axis: axis 2
    // leaves just y. Other axis values keep the dimension filters as they were.
    if (aAxis >= 1 && aAxis <= 3) {
        f.x = aAxis == 1;
        f.y = aAxis == 2;
        f.z = aAxis == 3;
    }
    // The callback takes over the redraw; without one the redraw happens here, with no axis
    // selection.
    if (fFiltersChanged)
        fFiltersChanged();
    else
        changeDisplayedGraphs(-1);
}

void TCompareGraphLogic::changeDisplayedGraphs(int aSenderTag)
{
    selectAxes(aSenderTag);
    // The floor for the search for the largest exponents. If no item is shown, any stays false and
    // the scaling uses 0 instead.
    int maxU = -30, maxR = -30;
    bool any = false;
    for (PGraphListItem it = fGraphs.getStartGraph(); it; it = it->next) {
        const bool show = isItemShown(*it);
        graph().setLineActivity(it->graphIdx, show);
        if (show) {
            any = true;
            maxU = std::max<int>(maxU, it->uExp);
            maxR = std::max<int>(maxR, it->rExp);
        }
        // Set for hidden lines too, so the points are right whenever a line is shown again.
        graph().setPointVisibility(it->graphIdx, graph().getPointAttributes(it->graphIdx)->getKind() !=
                                                     TQVPointKind::QVPK_CUSTOM);
    }
    scaleLinesAndSetAxisCaptions(maxU, maxR, any);
}

// Converts the shown lines so that value times ten to the exponent stays the same. With yExp -3,
// an item at uExp -6 has fy = 1000, and its value 250 becomes 0.25.
void TCompareGraphLogic::scaleLinesAndSetAxisCaptions(int yExp, int xExp, bool anyShown)
{
    if (!anyShown) {
        yExp = 0;
        xExp = 0;
    }
    for (PGraphListItem it = fGraphs.getStartGraph(); it; it = it->next) {
        const int idx = it->graphIdx;
        // A hidden line keeps both its points and its exponents, so it is converted correctly when
        // it is shown later.
        if (!graph().getLineActivity(idx))
            continue;
        const double fx = powerOfTen(xExp - it->rExp);
        const double fy = powerOfTen(yExp - it->uExp);
        // Lines already at the common exponents are not rewritten, which also spares them repeated
        // rounding.
        if (fx != 1 || fy != 1) {
            graph().lockLine(idx);
            const int n = graph().getLinePointCount(idx);
            for (int i = 0; i < n; ++i)
                graph().replaceXYValues(idx, graph().getXValue(idx, i) / fx, graph().getYValue(idx, i) / fy,
                                        i);
            graph().unLockLine(idx);
        }
        // The exponents must follow the points; otherwise the next pass would scale the same
        // values again. They are stored in 8 bits, so they must lie within -128 to 127.
        it->uExp = static_cast<std::int8_t>(yExp);
        it->rExp = static_cast<std::int8_t>(xExp);
    }
    fUExpOld = yExp;
    fRExpOld = xExp;
    graph().setLeftAxisCaption(leftCaption(getUnitPrefixUtf8(static_cast<std::int8_t>(yExp))));
    graph().setBottomAxisCaption(bottomCaption(getUnitPrefixUtf8(static_cast<std::int8_t>(xExp))));
}

// The first matching test wins, so the order ranks the filters; p is the unit prefix put before
// the unit.
std::string TCompareGraphLogic::leftCaption(const std::string& p) const
{
    const auto& f = fFilters;
    if (f.loads)
        return "load (" + p + "N)";
    if (f.stresses)
        return "stresses (" + p + "Pa)";
    if (f.displacements)
        return "displacements (" + p + "m)";
    if (f.energies)
        return "energies (" + p + "J)";
    if (f.selectOne && f.selectedComponent >= 0) {
        // The list entry is zero-based and components count from 1, so entry 4 is component 5. A
        // component without a unit shows its text alone.
        const int c = f.selectedComponent + 1;
        if (fUnitTypeOf && fUnitTypeOf(c) == 3)
            return f.selectedComponentText;
        std::string unit = createFieldValueDataUnit(c)->getPlainUnitText();
        return f.selectedComponentText + " (" + p + unit + ")";
    }
    if (f.wearDepth)
        return "wear depths (" + p + "m)";
    if (f.zr)
        return "Z(r)";
    if (f.noUnit)
        return std::string();
    // Reached, among other cases, with all chosen or with a value such as thickness, whose name
    // goes on the bottom axis. Blanks are taken out of the prefix.
    std::string trimmed = p;
    trimmed.erase(std::remove(trimmed.begin(), trimmed.end(), ' '), trimmed.end());
    return "critical load (" + trimmed + "N)";
}

// Later tests overwrite earlier ones. A position is named only when exactly one of x, y and z is
// on; with more of them, and no other value chosen, the caption stays empty.
std::string TCompareGraphLogic::bottomCaption(const std::string& q) const
{
    const auto& f = fFilters;
    std::string c;
    if (f.x && !f.y && !f.z)
        c = "x (";
    else if (!f.x && f.y && !f.z)
        c = "y (";
    else if (!f.x && !f.y && f.z)
        c = "z (";
    if (f.loads)
        c = f.depth ? "depth (" : "contact radius (";
    // Closes the texts left open so far, so x alone with prefix "m" gives "x (mm)". It has to come
    // before the captions below, which are already complete.
    if (!c.empty())
        c += q + "m)";
    if (f.youngsModulus)
        c = "Young's modulus (" + q + "Pa)";
    if (f.yieldStrength)
        c = "Yield strength (" + q + "Pa)";
    if (f.poisson)
        c = "Poisson's ratio";
    if (f.thickness)
        c = "Thickness (" + q + "m)";
    if (f.radius)
        c = "Radius (" + q + "m)";
    return c;
}

std::vector<TLineSizes> TCompareGraphLogic::scaleLineSizes(double s)
{
    std::vector<TLineSizes> saved;
    for (PGraphListItem it = fGraphs.getStartGraph(); it; it = it->next) {
        const int idx = it->graphIdx;
        // The sizes are read before they are changed, and for hidden lines as well. Rounding is to
        // the nearest integer, by default with halves to even: size 5 times 1.5 gives 8, times 0.5
        // gives 2.
        TLineSizes z{idx, graph().getPointAttributes(idx)->getHSize(),
                     graph().getLineAttributes(idx)->getWidth()};
        saved.push_back(z);
        graph().setPointSize(idx, static_cast<int>(std::nearbyint(z.pointSize * s)));
        graph().setLineWidth(idx, static_cast<int>(std::nearbyint(z.lineWidth * s)));
    }
    return saved;
}

void TCompareGraphLogic::restoreLineSizes(const std::vector<TLineSizes>& aSizes)
{
    // Works by line index, so no line may be added or removed between scaling and restoring.
    // Restoring the saved numbers avoids the rounding loss of dividing by s.
    for (const auto& z : aSizes) {
        graph().setPointSize(z.graphIdx, z.pointSize);
        graph().setLineWidth(z.graphIdx, z.lineWidth);
    }
}

bool TCustomizeGraphLogic::apply(ICompareGraph& aGraph, PGraphListItem aItem)
{
    if (!aItem)
        return false;
    // A form index outside the list is pulled to its nearest end, so -1 uses the first kind.
    const int kind = std::clamp(pointFormIndex, 0, static_cast<int>(standardPointKinds.size()) - 1);
    aGraph.setGraphProperties(aItem, standardLineColorAt(lineColorIndex),
                              standardLineColorAt(pointColorIndex),
                              standardPointKinds[static_cast<std::size_t>(kind)], description, lineWidth);
    // Steps through 13 colours, with 12 followed by 0. The point colour does not move on here.
    lineColorIndex = (lineColorIndex + 1) % 13;
    return true;
}

void TCustomizeGraphLogic::rewindLineColor()
{
    // Takes back one step of the line colour, with 0 going to 12.
    lineColorIndex = lineColorIndex <= 0 ? 12 : lineColorIndex - 1;
}

TLineGraphStyle TCustomizeGraphLogic::getStyle(bool aCyclePointColor, bool aCycleLineColor)
{
    TLineGraphStyle s;
    // The indices are copied before they move on, so the answer carries the current colours and
    // the next call gets the following ones.
    s.pointColorIndex = pointColorIndex;
    s.lineColorIndex = lineColorIndex;
    s.pointKind = pointFormIndex;
    s.pointStyle = 6;
    s.lineWidth = lineWidth;
    s.pointWidth = pointWidth;
    if (aCyclePointColor)
        pointColorIndex = (pointColorIndex + 1) % 13;
    if (aCycleLineColor)
        lineColorIndex = (lineColorIndex + 1) % 13;
    return s;
}

void TCustomizeGraphLogic::setStyle(const TLineGraphStyle& s)
{
    // Takes over the choices that getStyle gave out, except pointStyle, which has no field here;
    // the description stays as it is.
    pointColorIndex = s.pointColorIndex;
    lineColorIndex = s.lineColorIndex;
    pointFormIndex = s.pointKind;
    lineWidth = s.lineWidth;
    pointWidth = s.pointWidth;
}

} // namespace lamivex
