#pragma once
// The program's line and point attributes on the plotting kit's pens,
// brushes and scatter shapes.

#include "data/curves/CurveDisplay.h"

#include <qcustomplot.h>

namespace lamivex {

Qt::PenStyle toQtPenStyle(TQVLineStyle s);
// A pen style outside the table gives solid.
TQVLineStyle fromQtPenStyle(Qt::PenStyle s);
Qt::BrushStyle toQtBrushStyle(TQVPointStyle s);
TQVPointStyle fromQtBrushStyle(Qt::BrushStyle s);
QCPScatterStyle::ScatterShape toScatterShape(TQVPointKind k);
TQVPointKind fromScatterShape(QCPScatterStyle::ScatterShape s);

} // namespace lamivex
