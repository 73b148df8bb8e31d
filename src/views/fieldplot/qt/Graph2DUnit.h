#pragma once
// Creating field plot pages: the factory that builds the page widget from
// its services, the casts to its further faces, and the small holder that
// other parts of the program keep instead of the page itself.

#include "app/modules/PageInterfaces.h"
#include "views/fieldplot/Graph2DContracts.h"
#include "views/fieldplot/Graph2DInit.h"

#include <memory>

namespace lamivex {

// What a point-selection caller asks of a page: show it and tell the grid
// indices (from 1) of the point chosen on it.
class IFieldCalcPointSelectionGraph {
public:
    virtual ~IFieldCalcPointSelectionGraph() = default;
    virtual void showGraph() = 0;
    virtual int getXIndex() = 0;
    virtual int getYIndex() = 0;
    virtual int getZIndex() = 0;
};

class TGraph2DFactory {
public:
    // A new page built with aInit. The page is freed with the last
    // reference unless a widget took it as its child.
    static std::shared_ptr<IGraph2D> createComplete2DGraph(const TInitGraph2D& aInit);
    // nullptr unless aPage is a field plot page.
    static IMultiAnimationGraph* cast2MultiAniPage(IGraph2D* aPage);
    static IMultiPagePart* cast2MultiPartPage(IGraph2D* aPage);
};

class TGraph2DUnit : public IFieldCalcPointSelectionGraph {
public:
    // Builds the page from the application's services; a page for a
    // multi-animation view also keeps that face of it.
    explicit TGraph2DUnit(bool aForMultiAnimation);
    virtual ~TGraph2DUnit() = default;

    std::shared_ptr<IGraph2D> getPage() const { return fPage; }
    IMultiAnimationGraph* getMultiAnimationPage() const { return fMultiAniPage; }
    IMultiPagePart* getPageForMultiPart() const { return TGraph2DFactory::cast2MultiPartPage(fPage.get()); }
    void selectNormalStressXXView();
    void selectShearStressXZView();

    // Shows the page modal to the rest of the program without waiting for it.
    void showGraph() override;
    int getXIndex() override { return fPage->getSelectedPosXIndex(); }
    int getYIndex() override { return fPage->getSelectedPosYIndex(); }
    int getZIndex() override { return fPage->getSelectedPosZIndex(); }

protected:
    virtual void createGraphPage();

private:
    std::shared_ptr<IGraph2D> fPage;
    IMultiAnimationGraph* fMultiAniPage = nullptr;
};

} // namespace lamivex
