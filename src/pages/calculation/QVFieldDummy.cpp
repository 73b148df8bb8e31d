/*
 * Sizes the store for one point, ignoring the requested step count, and reports success as 1.
 */
#include "pages/calculation/QVFieldDummy.h"

namespace lamivex {

int TQVFieldDummy::initField(int)
{
    return store().initField(getValueCount(), 1, 1, 1, 0) != 0 ? 1 : 0;
}

std::unique_ptr<TQVField> TQVFieldDummy::createEmptyField() const
{
    return std::make_unique<TQVFieldDummy>(kStoredFieldComponents);
}

} // namespace lamivex
