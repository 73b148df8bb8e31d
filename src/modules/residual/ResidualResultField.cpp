/*
 * Sets up a one-component stress field on a minimal 0 to 1 grid; the count that createEmptyField
 * passes on is ignored, since the constructor leaves its parameter unnamed.
 */
#include "modules/residual/ResidualResultField.h"

namespace lamivex {

TQVFieldResidualStressReference::TQVFieldResidualStressReference(int) : TQVField(1)
{
    initComponentNames();
    setXSettings(0, 1, 2);
    setYSettings(0, 1, 2);
}

void TQVFieldResidualStressReference::initComponentNames()
{
    fLongNames = {"biaxial intrinsic stress"};
    fShortNames = {"biaxial intrinsic stress"};
}

std::unique_ptr<TQVField> TQVFieldResidualStressReference::createEmptyField() const
{
    return std::make_unique<TQVFieldResidualStressReference>(getValueCount());
}

} // namespace lamivex
