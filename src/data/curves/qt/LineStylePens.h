#pragma once
// The program's line styles as Qt pen styles, for every form that draws
// curves: the curve forms here and the line graphs above them.

#include "data/curves/CurveDisplay.h"

#include <Qt>

namespace lamivex {

Qt::PenStyle toQtPenStyle(TQVLineStyle s);
// A pen style outside the table gives solid.
TQVLineStyle fromQtPenStyle(Qt::PenStyle s);

} // namespace lamivex
