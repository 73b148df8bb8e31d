#pragma once
// The Hertz example's xz plane under the contact: x over plus and minus two
// contact radii, depth 0 to three radii, with the chosen components stored.

#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace lamivex::bench {

// aComponents are field component numbers (1..28).
inline std::unique_ptr<TQVField> makeHertzPlane(int aColumns, int aRows, const std::vector<int>& aComponents)
{
    const examples::THertzContact contact{examples::THertzInput{}};
    const double a = contact.contactRadius();
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-2 * a, 2 * a, 0, 0, 0, 3 * a, aColumns, 1, aRows));
    f->initField(0);
    for (int i = 1; i <= aColumns; ++i)
        for (int k = 1; k <= aRows; ++k) {
            const auto v = contact.valuesAt(f->getXValue(i - 1), 0, f->getZValue(k - 1));
            for (int c : aComponents)
                f->setValue(i, 1, k, 0, c, v[static_cast<std::size_t>(c - 1)]);
        }
    f->FindMinMaxForRangeArray();
    return f;
}

// Every stored component.
inline std::vector<int> allStoredComponents()
{
    std::vector<int> all;
    for (int c = 1; c <= 28; ++c)
        all.push_back(c);
    return all;
}

} // namespace lamivex::bench
