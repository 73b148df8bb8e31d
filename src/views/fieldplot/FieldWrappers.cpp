/*
 * Sets the index window of a zoomed field and describes the resulting grid for callers that need
 * it as region inputs.
 */
#include "views/fieldplot/FieldWrappers.h"

namespace lamivex {

void TQVFieldUserZoom::initZoomedField(IQVField* aOrigField, int aXStart, int aXEnd, int aYStart, int aYEnd,
                                       int aZStart, int aZEnd)
{
    // Indices are stored as given; callers pass start <= end within the inner grid.
    setInnerField(aOrigField);
    fXStartIdx = aXStart;
    fXEndIdx = aXEnd;
    fYStartIdx = aYStart;
    fYEndIdx = aYEnd;
    fZStartIdx = aZStart;
    fZEndIdx = aZEnd;
}

TRegionInputs TQVFieldUserZoom::getRangeValues() const
{
    return makeRegionInputs(getXStart(), getXEnd(), getYStart(), getYEnd(), getZStart(), getZEnd(),
                            getXCount(), getYCount(), getZCount());
}

} // namespace lamivex
