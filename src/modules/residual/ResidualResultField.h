#pragma once
// The field the loaded biaxial stresses of the measurements go into, one
// value per measurement grid point; the owner sizes it to its grid.

#include "data/fields/QVField.h"

#include <memory>

namespace lamivex {

class TQVFieldResidualStressReference : public TQVField {
public:
    // One component whatever aValues says; x and y from 0 to 1 in 2 points.
    explicit TQVFieldResidualStressReference(int aValues = 1);

protected:
    void initComponentNames() override;
    std::unique_ptr<TQVField> createEmptyField() const override;
};

} // namespace lamivex
