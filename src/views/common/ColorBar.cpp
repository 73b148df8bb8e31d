/*
 * Manages a set of colour bars, bar 0 and one more for each layer in use, and works out where each
 * sits. The design control classes turn a bar's index into a rectangle; the component logic gets
 * bar forms from a factory, places them and fills them from colour handlers. Forms, handlers and
 * rectangles share one index, running from 0 to fUsedLayers.
 */
#include "views/common/ColorBar.h"

#include "persistence/ValueFormatting.h"

#include <algorithm>
#include <stdexcept>

namespace lamivex {

void TColorBarDesignControl::setBoundaries(int aLeft, int aTop, int aWidth)
{
    fCompLeft = aLeft;
    fCompTop = aTop;
    fCompWidth = aWidth;
}

// Bars 0 to 3 of 3 layers fill 2 rows; with 4 layers, bar 4 has a row to itself and the other four
// fill 2 more, giving 3.
int TColorBarDesignControl::getRowCount() const
{
    return fLayers / 2 + 1;
}

// Higher layers lie further up, odd ones on the right and even ones on the left. An even layer
// count means an odd number of bars, so the top one spans the full width and the rest start one
// row down: of 4 layers, layer 3 gets row (4 - 3 + 1) / 2 = 1.
TBarRect TColorBarDesignControl::getBarRect(int layer) const
{
    const int half = fCompWidth / 2;
    TBarRect r;
    int row = 0;
    if (fLayers % 2 != 0) {
        row = (fLayers - layer) / 2;
        r.left = fCompLeft + (layer % 2) * half;
        r.right = r.left + half;
    } else if (layer == fLayers) {
        row = 0;
        r.left = fCompLeft;
        r.right = fCompLeft + fCompWidth;
    } else {
        row = (fLayers - layer + 1) / 2;
        r.left = fCompLeft + (layer % 2) * half;
        r.right = r.left + half;
    }
    r.top = fCompTop + row * fRowHeight;
    r.bottom = r.top + fRowHeight;
    return r;
}

int TColorBarDesignControl2RowsFirst::getRowCount() const
{
    return fLayers == 1 ? 2 : TColorBarDesignControl::getRowCount();
}

// A single layer lies above bar 0, both at full width, instead of beside it.
TBarRect TColorBarDesignControl2RowsFirst::getBarRect(int layer) const
{
    if (fLayers != 1)
        return TColorBarDesignControl::getBarRect(layer);
    TBarRect r;
    r.left = fCompLeft;
    r.right = fCompLeft + fCompWidth;
    r.top = fCompTop + (layer == 1 ? 0 : fRowHeight);
    r.bottom = r.top + fRowHeight;
    return r;
}

// The order matters: the first form supplies the bar height for the design control, and
// setUsedLayers needs both.
TColorBarComponentLogic::TColorBarComponentLogic(IColorBarFormFactory& aFactory) : fFormFactory(aFactory)
{
    addColorBarFormular();
    fDesignControl = std::make_unique<TColorBarDesignControl2RowsFirst>(formulars.front()->getBarHeight());
    setUsedLayers(0);
}

void TColorBarComponentLogic::addColorBarFormular()
{
    auto form = fFormFactory.createColorBarComponentFormular();
    if (!form)
        throw std::logic_error("colour bar factory made no bar form");
    form->setLogicClass(this);
    formulars.push_back(std::move(form));
}

// An index outside the list appends, wherever it points: index 5 with two handlers stored lands at
// 2. New handlers therefore have to arrive in ascending order from 0.
void TColorBarComponentLogic::setColorHandler(int layerIndex, IColorHandlerPtr handler)
{
    if (layerIndex >= 0 && static_cast<std::size_t>(layerIndex) < fColorHandler.size())
        fColorHandler[static_cast<std::size_t>(layerIndex)] = std::move(handler);
    else
        fColorHandler.push_back(std::move(handler));
}

// Forms are added but not removed; a smaller count hides the surplus. Going from 0 to 2 layers
// adds forms 1 and 2, named by index. The bars in use end up visible, even after an earlier
// setVisibility(false).
void TColorBarComponentLogic::setUsedLayers(int value)
{
    value = std::max(value, 0);
    fDesignControl->setLayers(value);
    fUsedLayers = value;
    while (formulars.size() < static_cast<std::size_t>(value) + 1) {
        const auto index = formulars.size();
        addColorBarFormular();
        formulars.back()->setMaterialName("layer " + std::to_string(index) + ":");
        if (fParent)
            formulars.back()->setComponentParent(fParent);
    }
    formulars.front()->showName(value > 0);
    // The rows depend on the layer count: once placed, the bars follow it.
    if (fPlaced)
        layoutColorBars();
    setVisibility(true);
}

void TColorBarComponentLogic::setVisibility(bool value)
{
    for (std::size_t i = 0; i < formulars.size(); ++i)
        formulars[i]->setVisibility(value && static_cast<int>(i) <= fUsedLayers);
}

void TColorBarComponentLogic::setPositionAndParent(int l, int t, int w, IColorBarParent* par)
{
    fAbsoluteLeft = l;
    fAbsoluteTop = t;
    fCompleteWidth = w;
    fParent = par;
    fPlaced = true;
    // Hidden forms get the parent too, since setUsedLayers passes it only to newly made ones.
    for (auto& form : formulars)
        form->setComponentParent(par);
    layoutColorBars();
}

void TColorBarComponentLogic::layoutColorBars()
{
    fDesignControl->setBoundaries(fAbsoluteLeft, fAbsoluteTop, fCompleteWidth);
    for (int i = 0; i <= fUsedLayers; ++i) {
        const TBarRect r = fDesignControl->getBarRect(i);
        formulars.at(static_cast<std::size_t>(i))->setPosition(r.left, r.top, r.right - r.left);
    }
}

// A null handler leaves its bar as it was, but fewer than fUsedLayers + 1 handler entries make
// at() throw.
void TColorBarComponentLogic::updateColorBars(IDebugInfoCollector* aDebug)
{
    auto debug = [aDebug](const std::string& text) {
        if (aDebug)
            aDebug->add(text);
    };
    debug("color formulars: " + std::to_string(fUsedLayers + 1));
    for (int i = 0; i <= fUsedLayers; ++i) {
        const auto index = static_cast<std::size_t>(i);
        debug("set color to formular");
        auto& form = formulars.at(index);
        debug(form ? "formular ready" : "formular not ready");
        auto& handler = fColorHandler.at(index);
        debug(handler ? "handler ready" : "handler not ready");
        debug("set color to bar");
        debug(form ? "color formular ready" : "color formular not ready");
        if (!form || !handler)
            continue;
        form->updateBar(handler.get());
        updateColorBar(i, aDebug);
    }
}

// Relies on updateColorBars for the range and null checks. When local values are shown, the
// maximum is drawn in each case, the minimum only if the handler doesn't ask for the maximum
// alone.
void TColorBarComponentLogic::updateColorBar(int i, IDebugInfoCollector* aDebug)
{
    auto debug = [aDebug](const std::string& text) {
        if (aDebug)
            aDebug->add(text);
    };
    auto& form = *formulars[static_cast<std::size_t>(i)];
    auto& handler = *fColorHandler[static_cast<std::size_t>(i)];
    form.setGlobalMinMaxValuesAndUnit(floatToStrFixed(handler.getGlobalMinValue()),
                                      floatToStrFixed(handler.getGlobalMaxValue()), handler.getUnitName());
    debug("update bar 1");
    if (handler.showZero())
        form.drawZeroLineAndNumber(handler.getZeroPosition());
    debug("update bar 2");
    if (handler.showLocalMinMax()) {
        debug("update bar 3");
        if (!handler.showOnlyLocalMax()) {
            debug("update bar 4");
            form.drawLocalMin(handler.getLocalMinPosition(), floatToStrFixed(handler.getLocalMinValue()));
        }
        debug("update bar 5");
        form.drawLocalMax(handler.getLocalMaxPosition(), floatToStrFixed(handler.getLocalMaxValue()));
    }
}

// Offsets count from the corner given to setPositionAndParent: with left 100 and width 200, a
// right-hand bar at 200 yields 100. The forms stay owned by formulars.
std::vector<TColorBarPlacement> TColorBarComponentLogic::getBarPlacements() const
{
    std::vector<TColorBarPlacement> placements;
    for (int i = 0; i <= fUsedLayers; ++i) {
        const TBarRect r = fDesignControl->getBarRect(i);
        placements.push_back(
            {formulars.at(static_cast<std::size_t>(i)).get(), r.left - fAbsoluteLeft, r.top - fAbsoluteTop});
    }
    return placements;
}

} // namespace lamivex
