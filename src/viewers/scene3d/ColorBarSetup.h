#pragma once
// The colour bars of the 3D view: one bar for the whole field (its range and
// unit scaled to a readable prefix) or, with "different color scales" for
// the von Mises stress, one bar per layer and the substrate in Pa; and the
// force bar of an animation.

#include "data/fields/QVField.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

// The data choice's index of the von Mises stress (its tenth entry), shown first.
inline constexpr int kVonMisesChoice = 9;

struct TColorBarValues {
    double min = 0, max = 0;
    std::string unit;
    bool localValues = false;
    // In the field's unit; times labelScale (the power of ten that scaled
    // min and max) for their labels.
    double localMin = 0, localMax = 0;
    double labelScale = 1;
};

struct TFieldColorBars {
    // "different color scales" is offered only for the von Mises stress.
    bool differentScalesEnabled = false;
    bool differentScalesChecked = false;
    std::vector<TColorBarValues> bars;
};

// The range of one layer in the field's stress unit: index 0 the substrate,
// 1 ... L the layers.
using TLayerRange = std::function<std::pair<double, double>(int aLayerIndex)>;

TFieldColorBars fieldColorBars(const IQVField& aField, int aChoice, const std::string& aChoiceText,
                               bool aDifferentScales, int aUsedLayers, int aStep,
                               const TLayerRange& aLayerRange);

struct TForceBar {
    double max = 0;   // scaled into 1 ... 1000
    int exponent = 0; // the decimal exponent applied
    std::string unit; // label + " (" + prefix + "N)"
};

// Nothing (max 0, label with "N") for a list of at most one step.
TForceBar forceColorBar(const std::vector<double>& aStepForces, const std::string& aLabel);

} // namespace lamivex
