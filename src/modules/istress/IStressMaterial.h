#pragma once
// The material page of the intrinsic stress module without its controls:
// one intrinsic stress per layer line (xx and yy alike), a selection per
// line, the count checks before the take-over and the standard division of
// the intrinsic stress fields among the selected layers.

#include "core/base/LamivexTypes.h"
#include "pages/material/MaterialLogic.h"

#include <vector>

namespace lamivex {

inline constexpr int kMsgNoLayer = 415;
inline constexpr int kMsgNoLayerSelected = 423;
inline constexpr int kMsgTooManyLayers = 424;
// The most layers and intrinsic stress fields: the material's capacity.
inline constexpr int kIStressMaxLayers = 15;

// Row r belongs to layer r + 1 and holds the thickness fractions of that
// layer's intrinsic stress fields.
using TSubLayerStructure = ExtNNArray;

// N fields among L used layers, aSelected the layer indexes (1-based) of
// the selected layers. N = L: one field per layer. Otherwise the N - L extra
// fields are spread over the selected layers, the first ones getting one
// more; a layer with c fields gets c fractions 1 / c.
TSubLayerStructure createStandardSubLayerStructure(int aUsedSubLayers, int aUsedLayers,
                                                   const std::vector<int>& aSelected);

// The "iStress fields" spin edit and the "define istress field
// thicknesses" box.
struct TIStressFieldCount {
    int spinValue = 1;
    int spinMax = kIStressMaxLayers;
    bool defineThicknesses = false;
    bool defineThicknessesEnabled = false;
};

// L used layers: 415 for none, 424 above the capacity; otherwise the spin
// value rises to L and equal counts uncheck the thickness box.
bool checkLayerCount(int aUsedLayers, TIStressFieldCount& aCount);
// 423 without a selected layer.
bool checkLayerSelection(int aSelectedLayers);

// The material page's logic with the intrinsic stress lines.
class TMaterialIStressLogic : public TMaterialLogic {
public:
    using TMaterialLogic::TMaterialLogic;

    // Sets the page up as the module shows it (spin limited to the
    // capacity, an empty structure).
    void setUpIStressPage();
    TIStressFieldCount& fieldCount() { return fCount; }
    const TSubLayerStructure& subLayerStructure() const { return fSubLayerStructure; }

    // The line's stress edit: xx and yy take the value.
    void setIntrinsicStressInGigaPascal(int aIndex, double aValue);
    double intrinsicStressInGigaPascal(int aIndex) const
    {
        return getIntrinsicXLayerValueInGigaPascal(aIndex);
    }
    // Selecting a line zeroes its intrinsic stress.
    void showLayerSelection(int aIndex, bool aSelected);
    // The stress edit is enabled for a used line that is not selected.
    bool stressEditEnabled(int aIndex) const;
    // The checks and, when both pass, the standard structure; false leaves
    // the structure as it was.
    bool takeOver();

private:
    TIStressFieldCount fCount;
    TSubLayerStructure fSubLayerStructure;
};

} // namespace lamivex
