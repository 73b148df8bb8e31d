#pragma once
// The stand-in result field for runs that need a field object but no field
// values: it keeps its grid, calculates no point and holds storage for a
// single point only, however large the grid.

#include "data/fields/QVField.h"

#include <memory>

namespace lamivex {

class TQVFieldDummy : public TQVField {
public:
    explicit TQVFieldDummy(int values = kStoredFieldComponents) : TQVField(values) {}

    bool calcThisPoint(int, int, int) const override { return false; }
    int getDimension() const override { return 0; }
    double getValueFromRangeArray(int, int, int, int, int) const override { return 0; }
    // One point, no animation steps, whatever the grid.
    int initField(int aAnisteps) override;

protected:
    std::unique_ptr<TQVField> createEmptyField() const override;
};

} // namespace lamivex
