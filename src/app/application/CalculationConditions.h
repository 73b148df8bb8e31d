#pragma once
// The calculation conditions view: beside an animation panel that steps
// through the animation list, the surface topography along y of the
// calculation region for the step the panel shows (depth in µm over y in
// µm, from -y2 to +y2). The view reaches its line graph and its animation
// panel through the small interfaces below; until those views exist they
// are null objects.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <string>

namespace lamivex {

class TAnimationList;

// What the view needs of a line graph.
class IConditionsLineGraph {
public:
    virtual ~IConditionsLineGraph() = default;
    virtual int addLine(bool aVisible) = 0;
    virtual void lockLine(int aIndex) = 0;
    virtual void clearLine(int aIndex) = 0;
    virtual void addPoint(int aIndex, double x, double y) = 0;
    virtual void unlockLine(int aIndex) = 0;
    virtual void setBottomAxisCaption(const std::string& aCaption) = 0;
    virtual void setLeftAxisCaption(const std::string& aCaption) = 0;
    virtual void setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax) = 0;
    virtual void setLeftAxisRange(double aMin, double aMax) = 0;
};

// What the view needs of its animation panel.
class IConditionsAnimationPanel {
public:
    virtual ~IConditionsAnimationPanel() = default;
    virtual void initPanel(const TAnimationList* aAniList) = 0;
    virtual int getAnimationStep() const = 0;
};

class TNullConditionsLineGraph : public IConditionsLineGraph {
public:
    int addLine(bool) override { return 0; }
    void lockLine(int) override {}
    void clearLine(int) override {}
    void addPoint(int, double, double) override {}
    void unlockLine(int) override {}
    void setBottomAxisCaption(const std::string&) override {}
    void setLeftAxisCaption(const std::string&) override {}
    void setLeftAxisAutoMinMax(bool, bool) override {}
    void setLeftAxisRange(double, double) override {}
};

class TNullConditionsAnimationPanel : public IConditionsAnimationPanel {
public:
    void initPanel(const TAnimationList*) override {}
    int getAnimationStep() const override { return 0; }
};

class TCalculationConditionsViewLogic {
public:
    TCalculationConditionsViewLogic(std::shared_ptr<IConditionsLineGraph> aGraph,
                                    std::shared_ptr<IConditionsAnimationPanel> aAniPanel);

    // Adds the line and sets the axes.
    void createPage();
    // aAniList is not owned; the region's y2 and yn give the y range.
    void init(const TAnimationList* aAniList, const TRegionInputs& aRegion);
    // Draws the topography of the panel's step; nothing without a first
    // step that has its own topography.
    void updateGraph();

    int getYCount() const { return fYCount; }
    double getYStart() const { return fYStart; }
    double getYEnd() const { return fYEnd; }

private:
    std::shared_ptr<IConditionsLineGraph> fGraph;
    std::shared_ptr<IConditionsAnimationPanel> fAniPanel;
    const TAnimationList* fAniList = nullptr;
    int fLineIndex = 0;
    int fYCount = 0;
    double fYEnd = 0;
    double fYStart = 0;
};

// Where the calculation page opens the view: the one view of the run,
// shown by a presenter the GUI installs (no presenter: nothing is shown).
class ICalculationConditionsPresenter {
public:
    virtual ~ICalculationConditionsPresenter() = default;
    virtual void showDialogModal() = 0;
};

class TCalculationConditionsDialogUnit {
public:
    TCalculationConditionsDialogUnit(std::shared_ptr<IConditionsLineGraph> aGraph,
                                     std::shared_ptr<IConditionsAnimationPanel> aAniPanel);
    void init(const TAnimationList* aAniList, const TRegionInputs& aRegion)
    {
        fLogic.init(aAniList, aRegion);
    }
    void showDialogModal();
    void updateGraph() { fLogic.updateGraph(); }
    void setPresenter(std::shared_ptr<ICalculationConditionsPresenter> aPresenter)
    {
        fPresenter = std::move(aPresenter);
    }
    TCalculationConditionsViewLogic& logic() { return fLogic; }

private:
    TCalculationConditionsViewLogic fLogic;
    std::shared_ptr<ICalculationConditionsPresenter> fPresenter;
};

// The graph and panel the next first use of the dialog unit takes; null
// objects unless the GUI installed its own.
void setCalculationConditionsViews(std::shared_ptr<IConditionsLineGraph> aGraph,
                                   std::shared_ptr<IConditionsAnimationPanel> aAniPanel);
// The program-wide unit, created on first use.
TCalculationConditionsDialogUnit& getCalculationConditionsDialog();
// init with the program-wide animation list and aRegion, then show.
void showCalculationConditions(const TRegionInputs& aRegion);
void updateCalculationConditionsGraph();

} // namespace lamivex
