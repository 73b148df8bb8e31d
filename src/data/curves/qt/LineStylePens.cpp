/*
 * Translates line styles to Qt pen styles and back through two separate switches, both falling
 * back to solid.
 */
#include "data/curves/qt/LineStylePens.h"

namespace lamivex {

Qt::PenStyle toQtPenStyle(TQVLineStyle s)
{
    switch (s) {
    case TQVLineStyle::QVLS_CLEAR:
        return Qt::NoPen;
    case TQVLineStyle::QVLS_DASH:
        return Qt::DashLine;
    case TQVLineStyle::QVLS_DASH_DOT:
        return Qt::DashDotLine;
    case TQVLineStyle::QVLS_DASH_DOT_DOT:
        return Qt::DashDotDotLine;
    case TQVLineStyle::QVLS_DOT:
        return Qt::DotLine;
    // Inside-frame becomes solid, so it comes back from fromQtPenStyle as solid. Without a default
    // label, a compiler that checks enum switches can report a style added later.
    case TQVLineStyle::QVLS_INSIDE_FRAME:
    case TQVLineStyle::QVLS_SOLID:
        break;
    }
    return Qt::SolidLine;
}

TQVLineStyle fromQtPenStyle(Qt::PenStyle s)
{
    switch (s) {
    case Qt::NoPen:
        return TQVLineStyle::QVLS_CLEAR;
    case Qt::DashLine:
        return TQVLineStyle::QVLS_DASH;
    case Qt::DashDotLine:
        return TQVLineStyle::QVLS_DASH_DOT;
    case Qt::DashDotDotLine:
        return TQVLineStyle::QVLS_DASH_DOT_DOT;
    case Qt::DotLine:
        return TQVLineStyle::QVLS_DOT;
    default:
        return TQVLineStyle::QVLS_SOLID;
    }
}

} // namespace lamivex
