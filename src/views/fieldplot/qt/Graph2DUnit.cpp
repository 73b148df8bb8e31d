/*
 * Builds field plot pages and wraps them for callers that know only the interfaces. The casts go
 * through GraphComplete and give nullptr for other pages, so the holder's methods then do nothing.
 */
#include "views/fieldplot/qt/Graph2DUnit.h"

#include "views/fieldplot/qt/GraphComplete.h"

#include <QPointer>

namespace lamivex {

std::shared_ptr<IGraph2D> TGraph2DFactory::createComplete2DGraph(const TInitGraph2D& aInit)
{
    auto* page = new GraphComplete;
    page->setInitClass(aInit);
    QPointer<GraphComplete> guard(page);
    // The deleter ignores the raw pointer and asks the QPointer, which turns null once a parent
    // widget has deleted the page.
    return std::shared_ptr<IGraph2D>(page, [guard](IGraph2D*) {
        // A page that a widget took over is freed with that widget.
        if (guard && !guard->parent())
            delete guard.data();
    });
}

IMultiAnimationGraph* TGraph2DFactory::cast2MultiAniPage(IGraph2D* aPage)
{
    auto* page = dynamic_cast<GraphComplete*>(aPage);
    return page ? static_cast<IMultiAnimationGraph*>(page) : nullptr;
}

IMultiPagePart* TGraph2DFactory::cast2MultiPartPage(IGraph2D* aPage)
{
    auto* page = dynamic_cast<GraphComplete*>(aPage);
    return page ? static_cast<IMultiPagePart*>(page) : nullptr;
}

TGraph2DUnit::TGraph2DUnit(bool aForMultiAnimation)
{
    // Virtual calls do not reach a derived class from a constructor; the qualified name makes that
    // plain.
    TGraph2DUnit::createGraphPage();
    if (aForMultiAnimation)
        fMultiAniPage = TGraph2DFactory::cast2MultiAniPage(fPage.get());
}

void TGraph2DUnit::createGraphPage()
{
    fPage = TGraph2DFactory::createComplete2DGraph(TInitGraph2D::fromApplication());
}

void TGraph2DUnit::selectNormalStressXXView()
{
    if (auto* page = dynamic_cast<GraphComplete*>(fPage.get()))
        page->changeFieldValue(0);
}

void TGraph2DUnit::selectShearStressXZView()
{
    if (auto* page = dynamic_cast<GraphComplete*>(fPage.get()))
        page->changeFieldValue(4);
}

void TGraph2DUnit::showGraph()
{
    if (auto* page = dynamic_cast<GraphComplete*>(fPage.get())) {
        // Qt applies a modality only when a window is shown, so it is set before show().
        page->setWindowModality(Qt::ApplicationModal);
        page->show();
    }
}

} // namespace lamivex
