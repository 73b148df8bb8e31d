#pragma once
// The program's line and point attributes on the plotting kit's pens,
// brushes and scatter shapes (the pen styles are the curve forms').

#include "data/curves/CurveDisplay.h"
#include "data/curves/qt/LineStylePens.h"

#include <qcustomplot.h>

namespace lamivex {

Qt::BrushStyle toQtBrushStyle(TQVPointStyle s);
TQVPointStyle fromQtBrushStyle(Qt::BrushStyle s);
QCPScatterStyle::ScatterShape toScatterShape(TQVPointKind k);
TQVPointKind fromScatterShape(QCPScatterStyle::ScatterShape s);

} // namespace lamivex
