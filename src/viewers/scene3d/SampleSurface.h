#pragma once
// The sample surfaces the intro scripts show around the field: a plane of
// twice the field's width (the full surface, a test pattern per component)
// and its half in front of the field (all values 0); both are displaced by
// the field's surface displacements (components 14, 15, 16 at depth 0),
// clamped to the field's edge outside it.

#include "data/fields/QVField.h"

#include <memory>

namespace lamivex {

struct TSampleSurfaces {
    std::unique_ptr<TQVField> full;
    std::unique_ptr<TQVField> half;
};

// Null surfaces when the field gives no grid.
TSampleSurfaces buildSampleSurfaces(const IQVField& aField, const IQVField& aDefField, bool aThreeSided);

} // namespace lamivex
