#include "app/application/ResultViewControl.h"

#include "app/application/ViewOnFirstUse.h"

#include <utility>

namespace lamivex {

namespace {

TResultViewPageFactories& factories()
{
    static TResultViewPageFactories f;
    return f;
}

template <class TPage, class TFactory> std::shared_ptr<TPage> make(const TFactory& aFactory)
{
    return aFactory ? aFactory() : nullptr;
}

class TLineGraphOnFirstUse final : public TViewOnFirstUse<ILineGraph, createNullLineGraph> {
public:
    using TViewOnFirstUse::TViewOnFirstUse;

    void setActualField(IQVField* aField) override { page().setActualField(aField); }
    void enablexyzbuttons() override { page().enablexyzbuttons(); }
    void fillConfig() override { page().fillConfig(); }
    void redrawGraph() override { page().redrawGraph(); }
};

} // namespace

std::shared_ptr<ILineGraph> createLineGraphOnFirstUse(std::function<std::shared_ptr<ILineGraph>()> aMake)
{
    return std::make_shared<TLineGraphOnFirstUse>(std::move(aMake));
}

void setResultViewPageFactories(TResultViewPageFactories aFactories)
{
    factories() = std::move(aFactories);
}

void setResultViewAnimationPanelFactory(std::function<TAnimationPanelPage()> aFactory)
{
    factories().animationPanel = std::move(aFactory);
}

const TResultViewPageFactories& getResultViewPageFactories()
{
    return factories();
}

std::shared_ptr<ILineGraph> TResultViewControlWithCompareLineAndGraph2D::getLineGraphView()
{
    return fLineGraphPage ? fLineGraphPage : TResultViewControlBasic::getLineGraphView();
}

std::shared_ptr<IGraph2D> TResultViewControlWithCompareLineAndGraph2D::getGraph2DView()
{
    return fGraph2DPage ? fGraph2DPage : TResultViewControlBasic::getGraph2DView();
}

void TResultViewControlWithCompareLineAndGraph2D::createPages(bool aUseOnlyNormalXAndVMisesStres)
{
    TResultViewControlBasic::createPages(aUseOnlyNormalXAndVMisesStres);
    const TResultViewPageFactories& f = getResultViewPageFactories();
    fLineGraphPage = make<ILineGraph>(f.lineGraph);
    fGraph2DPage = make<IGraph2D>(f.graph2D);
    if (fGraph2DPage && f.linkNullMultiAnimation2D)
        f.linkNullMultiAnimation2D(*fGraph2DPage);
    createComparePage();
}

void TResultViewControlWithCompareLineAndGraph2D::createComparePage()
{
    fComparePage = make<ICompareGraph>(getResultViewPageFactories().compare);
}

std::shared_ptr<IGraph3D> TResultViewControlStandard::getGraph3DView()
{
    return fGraph3DPage ? fGraph3DPage : TResultViewControlWithCompareLineAndGraph2D::getGraph3DView();
}

void TResultViewControlStandard::createPages(bool aUseOnlyNormalXAndVMisesStres)
{
    TResultViewControlWithCompareLineAndGraph2D::createPages(aUseOnlyNormalXAndVMisesStres);
    fGraph3DPage = make<IGraph3D>(getResultViewPageFactories().graph3D);
}

const TAnimationPanelPage& TResultViewControlWithAnimation::animationPage()
{
    if (!fAnimationPage.panel && !fAnimationPage.access && fAnimationPage.current) {
        std::function<TAnimationPanelPage()> current = std::move(fAnimationPage.current);
        fAnimationPage = current();
    }
    return fAnimationPage;
}

std::shared_ptr<IAnimationPanel> TResultViewControlWithAnimation::getAnimationView()
{
    const TAnimationPanelPage& page = animationPage();
    return page.panel ? page.panel : TResultViewControlStandard::getAnimationView();
}

std::shared_ptr<IAnimationPanelAccess> TResultViewControlWithAnimation::getAnimationPanelAccess()
{
    const TAnimationPanelPage& page = animationPage();
    return page.access ? page.access : TResultViewControlStandard::getAnimationPanelAccess();
}

void TResultViewControlWithAnimation::createPages(bool aUseOnlyNormalXAndVMisesStres)
{
    TResultViewControlStandard::createPages(aUseOnlyNormalXAndVMisesStres);
    if (const auto& create = getResultViewPageFactories().animationPanel) {
        // One panel answers both faces; a panel without an access face
        // steps as the null panel does.
        fAnimationPage = create();
    }
}

std::shared_ptr<IValueBrowser> TResultViewControlWithAnimationAndValueBrowser::getValueBrowserView()
{
    return fValueBrowserPage ? fValueBrowserPage : TResultViewControlWithAnimation::getValueBrowserView();
}

void TResultViewControlWithAnimationAndValueBrowser::createPages(bool aUseOnlyNormalXAndVMisesStres)
{
    TResultViewControlWithAnimation::createPages(aUseOnlyNormalXAndVMisesStres);
    createValueBrowserPage(aUseOnlyNormalXAndVMisesStres);
}

void TResultViewControlWithAnimationAndValueBrowser::createValueBrowserPage(
    bool aUseOnlyNormalXAndVMisesStres)
{
    if (const auto& create = getResultViewPageFactories().valueBrowser)
        fValueBrowserPage = create(aUseOnlyNormalXAndVMisesStres);
}

} // namespace lamivex
