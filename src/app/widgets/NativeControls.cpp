// The design control of this edition and the spin-edit range helpers.
#include "app/widgets/NativeControls.h"

namespace lamivex {

std::shared_ptr<IDesignControl> createDesignControl()
{
    return std::make_shared<TDesignControlQVViewer>();
}

int clampSpinEditValue(int aValue, int aMinValue, int aMaxValue)
{
    const int v = aValue < aMinValue ? aMinValue : aValue;
    return v > aMaxValue ? aMaxValue : v;
}

bool isSpinEditValueInRange(int aValue, int aMinValue, int aMaxValue)
{
    return aMinValue <= aValue && aValue <= aMaxValue;
}

} // namespace lamivex
