/*
 * Builds two one-layer fields on an enlarged copy of a field's region. buildSampleSurfaces
 * reshapes the region step by step and calls surface twice, so the order of its assignments
 * decides what each result covers. surface then fills every step and component, taking the
 * displacements from the other field.
 */
#include "viewers/scene3d/SampleSurface.h"

#include <cmath>

namespace lamivex {

namespace {

// Test function per component; a number without a case gives 0.
double pattern(int c, double x, double y)
{
    switch (c) {
    case 1:
        return 1;
    case 2:
        return x + y;
    case 3:
        return std::cos(x) + std::cos(y);
    case 4:
        return std::cos(x) + std::sin(y);
    case 5:
        return std::cos(x) * std::sin(y);
    case 6:
        return std::sqrt(x * x + y * y);
    case 7:
        return x;
    case 8:
        return y;
    case 9:
        return std::cos(x / 2) + 2 * std::sin(0.6 * y);
    case 10:
    case 17:
        return std::abs(x) + std::abs(y);
    case 11:
        return std::cos(3 * x) * std::sin(2 * y);
    case 12:
        return std::cos(5 * x) * std::sin(0.2 * y);
    case 13:
        return -std::sqrt(x * x + y * y);
    default:
        return 0;
    }
}

std::unique_ptr<TQVField> surface(const TRegionInputs& r, int aSteps, const IQVField& aDefField,
                                  bool aPattern)
{
    auto f = std::make_unique<TQVField>();
    f->init(r);
    // A failed initialisation yields a null pointer, so callers must check each surface.
    if (f->initField(aSteps) != 0)
        return nullptr;
    const int values = std::min(f->getValueCount(), 28);
    for (int x = 1; x <= r.xn; ++x)
        for (int y = 1; y <= r.yn; ++y) {
            const double X = f->getXValue(x - 1), Y = f->getYValue(y - 1);
            for (int s = 0; s <= aSteps; ++s)
                for (int c = 1; c <= values; ++c) {
                    // Read by position, not by index, because this grid covers another region than
                    // the displacement field.
                    const double v = c >= 14 && c <= 16
                                         ? aDefField.getValueFromRangeArrayForPos(X, Y, 0, s, c)
                                     : aPattern ? pattern(c, X, Y)
                                                : 0.0;
                    f->setValue(x, y, 1, s, c, std::isfinite(v) ? v : 0.0);
                }
        }
    // Comes after the loops, once all values are stored.
    f->FindMinMaxForRangeArray();
    return f;
}

} // namespace

TSampleSurfaces buildSampleSurfaces(const IQVField& aField, const IQVField& aDefField, bool aThreeSided)
{
    TRegionInputs r = aField.getRangeValues();
    if (r.xn < 1 || r.yn < 1)
        return {};
    if (aThreeSided) {
        r.x1 = -r.x2;
        r.y1 = -r.y2;
    }
    r.x1 *= 2;
    r.x2 *= 2;
    // Must precede the doubling of y2: y2 = 5 gives -10 to 10, while the reverse order would give
    // -20.
    r.y1 = -2 * r.y2;
    r.y2 *= 2;
    r.z1 = r.z2 = r.z2 / 1000;
    r.zn = 1;
    const int steps = std::max(0, aField.getCalculatedAniLength());
    TSampleSurfaces s;
    s.full = surface(r, steps, aDefField, true);
    // The full surface is already built. The second one keeps y2 and the point count, so its rows
    // lie closer together.
    r.y1 = 0;
    s.half = surface(r, steps, aDefField, false);
    return s;
}

} // namespace lamivex
