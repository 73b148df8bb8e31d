#pragma once
// Stand-ins for the unit, column, multi-curve and edit-curve dialogs where a
// caller needs one and this edition shows none. Every query answers its
// default: 0, false, empty. The multi-curve stand-in confirms at once, so
// the first block of a file is taken.

#include "data/curves/CurveDialogs.h"
#include "data/curves/CurveServices.h"

namespace lamivex {

ICurveDimensionsPtr createNullCurveDimensions();
ICurveColumnsPtr createNullCurveColumns();
IMultiCurveDlgPtr createNullMultiCurveDlg();
IEditCurveDialogPtr createNullEditCurveDialog();

} // namespace lamivex
