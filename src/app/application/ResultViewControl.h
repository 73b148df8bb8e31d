#pragma once
// The result-view control: which result views this build offers, their
// pages made once and handed out. The pages are forms of the upper areas;
// the program installs the factories that make them. A view whose page is
// not made (yet, or by no factory) is answered by its null view.

#include "app/application/NullResultViews.h"

#include <functional>
#include <memory>

namespace lamivex {

class ICompareGraph;

// The animation panel under both of its faces. A page without either face
// may name the current panel instead: it is fetched when first asked for,
// so a panel built at its first use is not built for the control.
struct TAnimationPanelPage {
    std::shared_ptr<IAnimationPanel> panel;
    std::shared_ptr<IAnimationPanelAccess> access;
    std::function<TAnimationPanelPage()> current{};
};

// How the pages are made. An empty factory leaves its view null.
struct TResultViewPageFactories {
    std::function<std::shared_ptr<ILineGraph>()> lineGraph;
    // The 2D field graph of a single view, not of a multi-animation view.
    std::function<std::shared_ptr<IGraph2D>()> graph2D;
    // Hands the new 2D graph its null multi-animation partner.
    std::function<void(IGraph2D&)> linkNullMultiAnimation2D;
    std::function<std::shared_ptr<ICompareGraph>()> compare;
    std::function<std::shared_ptr<IGraph3D>()> graph3D;
    std::function<TAnimationPanelPage()> animationPanel;
    std::function<std::shared_ptr<IValueBrowser>(bool aUseOnlyNormalXAndVMisesStres)> valueBrowser;
};

// A line graph whose page aMake makes at the first call that needs it;
// until then it makes none, and a null page when aMake answers none.
std::shared_ptr<ILineGraph> createLineGraphOnFirstUse(std::function<std::shared_ptr<ILineGraph>()> aMake);

void setResultViewPageFactories(TResultViewPageFactories aFactories);
// Only the animation panel's factory; the other factories stay.
void setResultViewAnimationPanelFactory(std::function<TAnimationPanelPage()> aFactory);
const TResultViewPageFactories& getResultViewPageFactories();

class IResultViewControl {
public:
    virtual ~IResultViewControl() = default;
    virtual std::shared_ptr<ILineGraph> getLineGraphView() = 0;
    virtual std::shared_ptr<IGraph2D> getGraph2DView() = 0;
    virtual std::shared_ptr<IGraph3D> getGraph3DView() = 0;
    virtual std::shared_ptr<ICompareGraph> getCompareView() = 0;
    virtual std::shared_ptr<IFieldCompare> getFieldCompareView() = 0;
    virtual std::shared_ptr<IAnimationPanel> getAnimationView() = 0;
    virtual std::shared_ptr<IAnimationPanelAccess> getAnimationPanelAccess() = 0;
    virtual std::shared_ptr<IValueBrowser> getValueBrowserView() = 0;
    virtual bool withLineGraph() const = 0;
    virtual bool withGraph2D() const = 0;
    virtual bool withGraph3D() const = 0;
    virtual bool withAnimation() const = 0;
    virtual bool withCompare() const = 0;
    virtual bool withFieldCompare() const = 0;
    virtual bool withGlimvarCompare() const = 0;
    virtual bool withCritLoadCompare() const = 0;
    virtual bool withValueBrowser() const = 0;
    virtual void createPages(bool aUseOnlyNormalXAndVMisesStres) = 0;
    virtual void select3DTwoSideView() = 0;
    virtual void select3DThreeSideView() = 0;
    virtual void projectWasSaved() = 0;
};

// No pages; every view is null.
class TResultViewControlBasic : public IResultViewControl {
public:
    std::shared_ptr<ILineGraph> getLineGraphView() override { return createNullLineGraph(); }
    std::shared_ptr<IGraph2D> getGraph2DView() override { return std::make_shared<TNullGraph2D>(); }
    std::shared_ptr<IGraph3D> getGraph3DView() override { return createNullGraph3D(); }
    std::shared_ptr<ICompareGraph> getCompareView() override { return nullptr; }
    std::shared_ptr<IFieldCompare> getFieldCompareView() override { return createNullFieldCompare(); }
    std::shared_ptr<IAnimationPanel> getAnimationView() override { return createNullAnimationPanel(); }
    std::shared_ptr<IAnimationPanelAccess> getAnimationPanelAccess() override
    {
        return createNullAnimationPanelAccess();
    }
    std::shared_ptr<IValueBrowser> getValueBrowserView() override { return createNullValueBrowser(); }
    bool withLineGraph() const override { return false; }
    bool withGraph2D() const override { return false; }
    bool withGraph3D() const override { return false; }
    bool withAnimation() const override { return false; }
    bool withCompare() const override { return false; }
    bool withFieldCompare() const override { return false; }
    bool withGlimvarCompare() const override { return false; }
    bool withCritLoadCompare() const override { return false; }
    bool withValueBrowser() const override { return false; }
    void createPages(bool) override {}
    void select3DTwoSideView() override {}
    void select3DThreeSideView() override {}
    void projectWasSaved() override {}
};

class TResultViewControlWithCompareLineAndGraph2D : public TResultViewControlBasic {
public:
    std::shared_ptr<ILineGraph> getLineGraphView() override;
    std::shared_ptr<IGraph2D> getGraph2DView() override;
    std::shared_ptr<ICompareGraph> getCompareView() override { return fComparePage; }
    bool withLineGraph() const override { return true; }
    bool withGraph2D() const override { return true; }
    bool withCompare() const override { return true; }
    void createPages(bool aUseOnlyNormalXAndVMisesStres) override;

protected:
    virtual void createComparePage();

    std::shared_ptr<IGraph2D> fGraph2DPage;
    std::shared_ptr<ILineGraph> fLineGraphPage;
    std::shared_ptr<ICompareGraph> fComparePage;
};

class TResultViewControlStandard : public TResultViewControlWithCompareLineAndGraph2D {
public:
    std::shared_ptr<IGraph3D> getGraph3DView() override;
    bool withGraph3D() const override { return true; }
    void createPages(bool aUseOnlyNormalXAndVMisesStres) override;
    // Only the 2D field graph is told.
    void projectWasSaved() override { getGraph2DView()->projectWasSaved(); }

protected:
    std::shared_ptr<IGraph3D> fGraph3DPage;
};

class TResultViewControlWithAnimation : public TResultViewControlStandard {
public:
    std::shared_ptr<IAnimationPanel> getAnimationView() override;
    std::shared_ptr<IAnimationPanelAccess> getAnimationPanelAccess() override;
    bool withAnimation() const override { return true; }
    void createPages(bool aUseOnlyNormalXAndVMisesStres) override;

protected:
    // The page, fetched through its current-panel hook on the first call.
    const TAnimationPanelPage& animationPage();

    TAnimationPanelPage fAnimationPage;
};

// The viewer's control: every view but the field, glimvar and crit-load
// compare views.
class TResultViewControlWithAnimationAndValueBrowser : public TResultViewControlWithAnimation {
public:
    std::shared_ptr<IValueBrowser> getValueBrowserView() override;
    bool withValueBrowser() const override { return true; }
    void createPages(bool aUseOnlyNormalXAndVMisesStres) override;

protected:
    virtual void createValueBrowserPage(bool aUseOnlyNormalXAndVMisesStres);

    std::shared_ptr<IValueBrowser> fValueBrowserPage;
};

} // namespace lamivex
