#include "data/curves/CurveDisplay.h"

namespace lamivex {

std::unique_ptr<TQVPointAttribute> TQVPointAttribute::copy() const
{
    auto c = std::make_unique<TQVPointAttribute>();
    c->setColor(getColor());
    c->setBorderColor(getBorderColor());
    c->setSize(getHSize(), getVSize());
    c->setVisibility(getVisibility());
    c->setBorderWidth(getBorderWidth());
    c->setStyle(getStyle());
    c->setKind(getKind());
    return c;
}

std::unique_ptr<TQVLineAttribute> TQVLineAttribute::copy() const
{
    auto c = std::make_unique<TQVLineAttribute>();
    c->setColor(getColor());
    c->setStyle(getStyle());
    c->setWidth(getWidth());
    c->setVisibility(getVisibility());
    return c;
}

TQVCompareLine::TQVCompareLine()
    : fPointAttr(std::make_unique<TQVPointAttribute>()), fLineAttr(std::make_unique<TQVLineAttribute>())
{
}

std::unique_ptr<TQVCompareLine> TQVCompareLine::copy() const
{
    auto c = std::make_unique<TQVCompareLine>();
    c->setPointAttributes(fPointAttr->copy());
    c->setLineAttributes(fLineAttr->copy());
    c->setValues(fLineValues);
    return c;
}

void TGraphList::initializeGraphList()
{
    destroyGraphList();
}

PGraphListItem TGraphList::addGraphToListNew(const TQVCompareLine& g, int uExp, int rExp, int axis, int vi)
{
    auto* item = new TGraphListItem();
    item->prev = fLastItem;
    if (fLastItem)
        fLastItem->next = item;
    else
        fStartItem = item;
    fLastItem = item;
    item->graphIdx = fParent ? fParent->createGraph() : -1;
    item->graph = g.copy();
    item->axis = static_cast<std::int8_t>(axis);
    item->valueindex = static_cast<std::int8_t>(vi);
    item->uExp = static_cast<std::int8_t>(uExp);
    item->rExp = static_cast<std::int8_t>(rExp);
    item->active = true;
    if (fParent)
        fParent->setCurveValues(item->graphIdx, item->rExp, item->uExp, *item->graph);
    return item;
}

void TGraphList::removeGraph(PGraphListItem old)
{
    PGraphListItem it = fStartItem;
    while (it && it != old)
        it = it->next;
    if (!it)
        return;
    if (fParent)
        fParent->removeLine(it->graphIdx);
    if (it->prev)
        it->prev->next = it->next;
    else
        fStartItem = it->next;
    if (it->next)
        it->next->prev = it->prev;
    else
        fLastItem = it->prev;
    delete it;
}

void TGraphList::clearGraphList()
{
    while (fStartItem)
        removeGraph(fStartItem);
}

void TGraphList::destroyGraphList()
{
    PGraphListItem it = fStartItem;
    while (it) {
        PGraphListItem next = it->next;
        delete it;
        it = next;
    }
    fStartItem = fLastItem = nullptr;
}

int TGraphList::getGraphCount() const
{
    int n = 0;
    for (PGraphListItem it = fStartItem; it; it = it->next)
        ++n;
    return n;
}

} // namespace lamivex
