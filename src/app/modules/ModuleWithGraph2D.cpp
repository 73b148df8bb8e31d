/*
 * Passes graph operations on to the page that getGraph2DPage returns and does nothing when that
 * page is null, so callers can use a module whose graph is absent without a check of their own.
 */
#include "app/modules/ModuleWithGraph2D.h"

#include "core/params/PublicValues.h"

namespace lamivex {

void TAbstractQVModuleWithGraph2D::enableGraph2DXYZButtons()
{
    // One pointer serves both calls, so the field and the buttons reach the same page.
    if (auto graph = getGraph2DPage()) {
        graph->setStressField(getPublicField());
        graph->enableXYZButtons();
    }
}

void TAbstractQVModuleWithGraph2D::fillGraph2DConfig()
{
    if (auto graph = getGraph2DPage())
        graph->fillConfig();
}

void TAbstractQVModuleWithGraph2D::hideGraph2DLeftComponents()
{
    if (auto graph = getGraph2DPage())
        graph->hideLeftSideComponents();
}

void TAbstractQVModuleWithGraph2D::showGraph2DLeftComponents()
{
    if (auto graph = getGraph2DPage())
        graph->showLeftSideComponents();
}

void TAbstractQVModuleWithGraph2D::projectWasSaved()
{
    if (auto graph = getGraph2DPage())
        graph->projectWasSaved();
}

} // namespace lamivex
