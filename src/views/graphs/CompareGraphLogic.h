#pragma once
// The compare graph: curves from several projects and pages laid over each
// other. Its items (a TGraphList) each own one line of the line graph; the
// filters choose which lines are shown, the shown lines are rescaled to one
// common exponent per axis and the captions follow the choice.

#include "views/graphs/Legend.h"
#include "views/graphs/MultiLineSelector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The controls of the right-hand side that take part in filtering and
// captions. The value radio buttons form one group.
struct TCompareFilterState {
    // dimension
    bool x = true, y = true, z = true;
    bool maxLoad = true, depth = true, results = true, materialStressed = true, counterpartStressed = true;
    // values (radio group) and the visibility of the optional ones
    bool wearDepth = false, zr = false, loads = false;
    bool stresses = false, displacements = false, energies = false, noUnit = false;
    bool all = true, selectOne = false;
    bool poisson = false, youngsModulus = false, yieldStrength = false, thickness = false, radius = false;
    bool wearDepthVisible = false, zrVisible = false, displacementsVisible = true, noUnitVisible = true;
    // Entry of the component list, -1 for none.
    int selectedComponent = -1;
    std::string selectedComponentText;
};

// Sender tags of the filter controls.
enum TCompareTag : int {
    kTagAll = 100,
    kTagNoUnit = 101,
    kTagSelectOne = 102,
    kTagComponentList = 103,
    kTagEnergies = 104,
    kTagDisplacements = 105,
    kTagStresses = 106,
    kTagX = 200,
    kTagY = 201,
    kTagZ = 202,
};

// Unit type of field component 1..33: 1 stress, 2 displacement, 3 without
// unit, 4 energy, 5 force, 6 Pa², 7 Pa³.
using TUnitTypeOf = std::function<int(int aComponent)>;
int standardComponentUnitType(int aComponent);

class ICompareGraph {
public:
    virtual ~ICompareGraph() = default;
    virtual void setGraphLineWidth(PGraphListItem g, int w) = 0;
    virtual void setGraphLineColor(PGraphListItem g, TQVColor color) = 0;
    virtual void setGraphLineKind(PGraphListItem g, TQVLineStyle kind) = 0;
    virtual void setGraphPointColor(PGraphListItem g, TQVColor color) = 0;
    virtual void setGraphPointSize(PGraphListItem g, int s) = 0;
    virtual void changeDisplayedGraphs(int aSenderTag) = 0;
    virtual void setGraphLegend(PGraphListItem g, const std::string& legend) = 0;
    virtual std::string getGraphBottomAxisCaption() const = 0;
    virtual std::string getGraphLeftAxisCaption() const = 0;
    virtual TGraphList& getGraphList() = 0;
    virtual std::string getGraphLegend(PGraphListItem g) const = 0;
    virtual TQVColor getGraphLineColor(PGraphListItem g) const = 0;
    virtual TQVColor getGraphPointColor(PGraphListItem g) const = 0;
    virtual int getGraphLineWidth(PGraphListItem g) const = 0;
    virtual void setGraphProperties(PGraphListItem g, TQVColor lineColor, TQVColor pointColor,
                                    TQVPointKind pointKind, const std::string& legend, int lineWidth) = 0;
    virtual void setGraphPointKind(PGraphListItem g, TQVPointKind kind) = 0;
    virtual TQVPointKind getGraphPointKind(PGraphListItem g) const = 0;
    virtual void setGraphBottomAxisCaption(const std::string& cap) = 0;
    virtual void setGraphLeftAxisCaption(const std::string& cap) = 0;
    virtual void addDrawer(ILineGraphDrawerPtr aDrawer) = 0;
    virtual const TLineGraphDrawerList& getGraphDrawers() const = 0;
    // Takes the drawer out of the drawer list (not from the line graph).
    virtual void removeDrawer(const ILineGraphDrawerPtr& aDrawer) = 0;
    // Sets the filters so that a curve of component aValueIndex + 1 along
    // aAxis (1 x, 2 y, 3 z) is shown with its own caption, then redraws.
    virtual void showCurveKind(int aValueIndex, int aAxis, const std::string& aComponentText)
    {
        (void)aValueIndex;
        (void)aAxis;
        (void)aComponentText;
        changeDisplayedGraphs(-1);
    }
};

// Point size and line width of one line, kept across a picture export.
struct TLineSizes {
    int graphIdx = 0;
    int pointSize = 0;
    int lineWidth = 0;
};

class TCompareGraphLogic : public ICompareGraph, public TQVFormWithGraphComp, public IGraphLegendParent {
public:
    // aGraph (not owned) must outlive this object.
    explicit TCompareGraphLogic(TQVLineGraph& aGraph, TUnitTypeOf aUnitTypeOf = standardComponentUnitType);
    // The graph is asked of aGraphSource when a call first needs it (a form
    // that makes its widgets late); the graph it gives must outlive this object.
    explicit TCompareGraphLogic(std::function<TQVLineGraph&()> aGraphSource,
                                TUnitTypeOf aUnitTypeOf = standardComponentUnitType);
    ~TCompareGraphLogic() override;

    TCompareFilterState& filters() { return fFilters; }
    // The legend component asked for the legend state; null draws none.
    void setLegend(IGraphLegendComponent* aLegend) { fLegend = aLegend; }
    // The project file name the label shows.
    void setProjectFileName(const std::string& aName) { fProjectFileName = aName; }
    std::string getProjectLabel() const;

    // ICompareGraph
    void setGraphLineWidth(PGraphListItem g, int w) override;
    void setGraphLineColor(PGraphListItem g, TQVColor color) override;
    void setGraphLineKind(PGraphListItem g, TQVLineStyle kind) override;
    void setGraphPointColor(PGraphListItem g, TQVColor color) override;
    void setGraphPointSize(PGraphListItem g, int s) override;
    // -1 for no sender.
    void changeDisplayedGraphs(int aSenderTag) override;
    void setGraphLegend(PGraphListItem g, const std::string& legend) override;
    std::string getGraphBottomAxisCaption() const override { return graph().getBottomAxisCaption(); }
    std::string getGraphLeftAxisCaption() const override { return graph().getLeftAxisCaption(); }
    TGraphList& getGraphList() override { return fGraphs; }
    std::string getGraphLegend(PGraphListItem g) const override;
    TQVColor getGraphLineColor(PGraphListItem g) const override;
    TQVColor getGraphPointColor(PGraphListItem g) const override;
    int getGraphLineWidth(PGraphListItem g) const override;
    void setGraphProperties(PGraphListItem g, TQVColor lineColor, TQVColor pointColor, TQVPointKind pointKind,
                            const std::string& legend, int lineWidth) override;
    void setGraphPointKind(PGraphListItem g, TQVPointKind kind) override;
    TQVPointKind getGraphPointKind(PGraphListItem g) const override;
    void setGraphBottomAxisCaption(const std::string& cap) override { graph().setBottomAxisCaption(cap); }
    void setGraphLeftAxisCaption(const std::string& cap) override { graph().setLeftAxisCaption(cap); }
    void addDrawer(ILineGraphDrawerPtr aDrawer) override;
    const TLineGraphDrawerList& getGraphDrawers() const override { return fGraphDrawers; }
    void removeDrawer(const ILineGraphDrawerPtr& aDrawer) override;
    // Runs after addDrawer, so that the graph manager rebuilds its rows.
    void setDrawerAddedProc(std::function<void()> aProc) { fDrawerAdded = std::move(aProc); }
    void showCurveKind(int aValueIndex, int aAxis, const std::string& aComponentText) override;
    // Called instead of changeDisplayedGraphs after showCurveKind changed the
    // filters: the form puts them into its controls and redraws.
    void setFiltersChangedProc(std::function<void()> aProc) { fFiltersChanged = std::move(aProc); }

    // IQVLineGraphParent
    bool drawLegend(int) override { return fLegend && fLegend->drawLegend(); }
    TQVLineGraphLegendPosition getLegendPosition(int) override;
    bool showBigLegend() override { return true; }
    // IGraphLegendParent
    void legendChanged() override { graph().redrawGraph(); }

    // Rescales every shown line to the exponents and sets both captions. No
    // shown line: both exponents 0.
    void scaleLinesAndSetAxisCaptions(int yExp, int xExp, bool anyShown);
    int getUExpOld() const { return fUExpOld; }
    int getRExpOld() const { return fRExpOld; }

    // Every line gets its own point size and line width times s; the
    // answer restores them with restoreLineSizes.
    std::vector<TLineSizes> scaleLineSizes(double s);
    void restoreLineSizes(const std::vector<TLineSizes>& aSizes);

    // Whether the item passes the filters.
    bool isItemShown(const TGraphListItem& aItem) const;

    TAxisSelectorList& leftSelectors() { return fLeftSels; }
    TAxisSelectorList& bottomSelectors() { return fBottomSels; }

private:
    class ListParent;
    TQVLineGraph& graph() const;
    void selectAxes(int aSenderTag);
    std::string leftCaption(const std::string& p) const;
    std::string bottomCaption(const std::string& q) const;

    mutable TQVLineGraph* fGraph = nullptr;
    std::function<TQVLineGraph&()> fGraphSource;
    TUnitTypeOf fUnitTypeOf;
    TCompareFilterState fFilters;
    IGraphLegendComponent* fLegend = nullptr;
    std::string fProjectFileName = "default.ini";
    TGraphList fGraphs;
    std::shared_ptr<ListParent> fListParent;
    TLineGraphDrawerList fGraphDrawers;
    TAxisSelectorList fLeftSels;
    TAxisSelectorList fBottomSels;
    TMultiLineGraphSelector fGraphSelector;
    int fUExpOld = 0;
    int fRExpOld = 0;
    std::function<void()> fFiltersChanged;
    std::function<void()> fDrawerAdded;
};

// The customize dialog's choices: colour lists of the 13 standard colours
// and the point-form list. apply gives the item its style and moves the
// line colour on, so that the next curve gets the next colour.
class TCustomizeGraphLogic {
public:
    int lineColorIndex = 0;
    int pointColorIndex = 0;
    int pointFormIndex = 0;
    int lineWidth = 2;
    int pointWidth = 5;
    std::string description;

    // Nothing without an item; answers whether a style was applied.
    bool apply(ICompareGraph& aGraph, PGraphListItem aItem);
    void rewindLineColor();
    TLineGraphStyle getStyle(bool aCyclePointColor, bool aCycleLineColor);
    void setStyle(const TLineGraphStyle& aStyle);
};

} // namespace lamivex
