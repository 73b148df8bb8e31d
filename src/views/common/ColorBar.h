#pragma once
// Colour bars of the field plot: one bar form per material layer (index 0 =
// substrate, k = layer k), arranged in rows by a design control, fed from
// the layers' colour handlers. The bar forms are widgets behind
// IColorBarComponentFormular (qt/ColorBarForm.h); the logic holds no widget.

#include "views/common/ColorHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The parent a bar form is placed on, opaque to the logic.
class IColorBarParent {
public:
    virtual ~IColorBarParent() = default;
};

class IColorBarComponentLogic {
public:
    virtual ~IColorBarComponentLogic() = default;
};

// Collects debug texts on the way through updateColorBars.
class IDebugInfoCollector {
public:
    virtual ~IDebugInfoCollector() = default;
    virtual void add(const std::string& text) = 0;
};

// One bar: name label, gradient, min/max/unit labels, zero line and local
// extremes. Positions are fractions of the gradient width.
class IColorBarComponentFormular {
public:
    virtual ~IColorBarComponentFormular() = default;
    virtual void setGlobalMinMaxValuesAndUnit(const std::string& minValue, const std::string& maxValue,
                                              const std::string& unitValue) = 0;
    virtual void setLogicClass(IColorBarComponentLogic* logic) = 0;
    virtual void setComponentParent(IColorBarParent* par) = 0;
    virtual void setPosition(int aLeft, int aTop, int aWidth) = 0;
    virtual void setVisibility(bool value) = 0;
    virtual void updateBar(IColorHandler* handler) = 0;
    virtual void showName(bool value) = 0;
    virtual void setMaterialName(const std::string& value) = 0;
    virtual void drawZeroLineAndNumber(double position) = 0;
    virtual void drawLocalMin(double position, const std::string& text) = 0;
    virtual void drawLocalMax(double position, const std::string& text) = 0;
    virtual int getBarHeight() const = 0;
};

using IColorBarComponentFormularPtr = std::shared_ptr<IColorBarComponentFormular>;

// Makes bar forms; the window factory of the program makes widgets.
class IColorBarFormFactory {
public:
    virtual ~IColorBarFormFactory() = default;
    virtual IColorBarComponentFormularPtr createColorBarComponentFormular() = 0;
};

struct TBarRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TBarRect&) const = default;
};

// Rows of two half-width bars, top layer first; with an even layer count the
// top layer takes a whole row.
class TColorBarDesignControl {
public:
    explicit TColorBarDesignControl(int aRowHeight) : fRowHeight(aRowHeight) {}
    virtual ~TColorBarDesignControl() = default;
    void setLayers(int aLayers) { fLayers = aLayers; }
    void setBoundaries(int aLeft, int aTop, int aWidth);
    virtual int getRowCount() const;
    virtual TBarRect getBarRect(int layer) const;
    int getHeightValue() const { return getRowCount() * fRowHeight; }

protected:
    std::int32_t fRowHeight = 0;
    std::int32_t fLayers = 0;
    std::int32_t fCompLeft = 0;
    std::int32_t fCompTop = 0;
    std::int32_t fCompWidth = 0;
};

// With exactly one coating layer: two full-width rows (layer 1 on top).
class TColorBarDesignControl2RowsFirst : public TColorBarDesignControl {
public:
    using TColorBarDesignControl::TColorBarDesignControl;
    int getRowCount() const override;
    TBarRect getBarRect(int layer) const override;
};

// Where a bar goes in the picture of all bars (createAsBitmap).
struct TColorBarPlacement {
    IColorBarComponentFormular* form = nullptr;
    int x = 0, y = 0;
};

class TColorBarComponentLogic : public IColorBarComponentLogic {
public:
    explicit TColorBarComponentLogic(IColorBarFormFactory& aFactory);

    // Replaces the handler at the index or appends it (ascending from 0).
    void setColorHandler(int layerIndex, IColorHandlerPtr handler);
    void setPositionAndParent(int l, int t, int w, IColorBarParent* par);
    // Adds bars up to value + 1 (named "layer k:"), never removes any; once
    // placed, new bars go onto the same parent and all bars are laid out anew.
    void setUsedLayers(int value);
    void setVisibility(bool value);
    // Raises std::out_of_range when a list is shorter than the used layers.
    void updateColorBars(IDebugInfoCollector* aDebug);
    int getBarHeightValue() const { return fDesignControl->getHeightValue(); }
    int getCompleteWidth() const { return fCompleteWidth; }
    // The shown bars with their places relative to the component.
    std::vector<TColorBarPlacement> getBarPlacements() const;

    int getUsedLayers() const { return fUsedLayers; }
    const std::vector<IColorBarComponentFormularPtr>& getFormulars() const { return formulars; }
    const TColorBarDesignControl& getDesignControl() const { return *fDesignControl; }

private:
    void addColorBarFormular();
    void layoutColorBars();
    void updateColorBar(int i, IDebugInfoCollector* aDebug);

    std::vector<IColorBarComponentFormularPtr> formulars;
    IColorBarFormFactory& fFormFactory;
    int fAbsoluteLeft = 0, fAbsoluteTop = 0, fCompleteWidth = 0;
    IColorBarParent* fParent = nullptr;
    bool fPlaced = false;
    std::vector<IColorHandlerPtr> fColorHandler;
    int fUsedLayers = 0;
    std::unique_ptr<TColorBarDesignControl> fDesignControl;
};

// The page's handle on the colour bars; forwards to its logic.
class TColorBarComponentUnit {
public:
    explicit TColorBarComponentUnit(IColorBarFormFactory& aFormFactory)
        : fLogic(std::make_unique<TColorBarComponentLogic>(aFormFactory))
    {
    }
    int getBarHeightValue() const { return fLogic->getBarHeightValue(); }
    void setColorHandler(int layerIndex, IColorHandlerPtr handler)
    {
        fLogic->setColorHandler(layerIndex, std::move(handler));
    }
    void setPositionAndParent(int l, int t, int w, IColorBarParent* par)
    {
        fLogic->setPositionAndParent(l, t, w, par);
    }
    void setUsedLayers(int value) { fLogic->setUsedLayers(value); }
    void setVisibility(bool value) { fLogic->setVisibility(value); }
    void updateColorBars(IDebugInfoCollector* aDebug) { fLogic->updateColorBars(aDebug); }
    TColorBarComponentLogic& getLogic() { return *fLogic; }
    const TColorBarComponentLogic& getLogic() const { return *fLogic; }

private:
    std::unique_ptr<TColorBarComponentLogic> fLogic;
};

} // namespace lamivex
