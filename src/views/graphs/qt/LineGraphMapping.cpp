/*
 * Translates fill styles and point shapes between the program's enums and those of Qt and
 * QCustomPlot, in both directions. The functions are switches without state, and each listed
 * enumerator of the program survives the way there and back, so a style set on a plot can be read
 * from it again.
 */
#include "views/graphs/qt/LineGraphMapping.h"

namespace lamivex {

Qt::BrushStyle toQtBrushStyle(TQVPointStyle s)
{
    switch (s) {
    case TQVPointStyle::QVPS_DIAGONAL1:
        return Qt::FDiagPattern;
    case TQVPointStyle::QVPS_CLEAR:
        return Qt::NoBrush;
    case TQVPointStyle::QVPS_CROSS:
        return Qt::CrossPattern;
    case TQVPointStyle::QVPS_DIAGCROSS:
        return Qt::DiagCrossPattern;
    case TQVPointStyle::QVPS_DIAGONAL2:
        return Qt::BDiagPattern;
    case TQVPointStyle::QVPS_HORIZ:
        return Qt::HorPattern;
    case TQVPointStyle::QVPS_SOLID:
        return Qt::SolidPattern;
    case TQVPointStyle::QVPS_VERT:
        return Qt::VerPattern;
    }
    // Reached only by a value outside the enumerators; without a default label a compiler can warn
    // when a new enumerator has no case.
    return Qt::SolidPattern;
}

TQVPointStyle fromQtBrushStyle(Qt::BrushStyle s)
{
    switch (s) {
    case Qt::FDiagPattern:
        return TQVPointStyle::QVPS_DIAGONAL1;
    case Qt::NoBrush:
        return TQVPointStyle::QVPS_CLEAR;
    case Qt::CrossPattern:
        return TQVPointStyle::QVPS_CROSS;
    case Qt::DiagCrossPattern:
        return TQVPointStyle::QVPS_DIAGCROSS;
    case Qt::BDiagPattern:
        return TQVPointStyle::QVPS_DIAGONAL2;
    case Qt::HorPattern:
        return TQVPointStyle::QVPS_HORIZ;
    case Qt::VerPattern:
        return TQVPointStyle::QVPS_VERT;
    // Solid itself ends here together with the dense, gradient and texture patterns, so
    // Dense4Pattern, for one, reads back as solid.
    default:
        return TQVPointStyle::QVPS_SOLID;
    }
}

QCPScatterStyle::ScatterShape toScatterShape(TQVPointKind k)
{
    switch (k) {
    case TQVPointKind::QVPK_CUSTOM:
        // A custom kind draws no shape, and ssNone reads back as custom below.
        return QCPScatterStyle::ssNone;
    case TQVPointKind::QVPK_CROSS:
        return QCPScatterStyle::ssCross;
    case TQVPointKind::QVPK_DIAMOND:
        return QCPScatterStyle::ssDiamond;
    case TQVPointKind::QVPK_DOWNTRIANGLE:
        return QCPScatterStyle::ssTriangleInverted;
    case TQVPointKind::QVPK_ELLIPSE:
        return QCPScatterStyle::ssCircle;
    case TQVPointKind::QVPK_RECTANGLE:
        return QCPScatterStyle::ssSquare;
    case TQVPointKind::QVPK_TRIANGLE:
        return QCPScatterStyle::ssTriangle;
    }
    return QCPScatterStyle::ssNone;
}

TQVPointKind fromScatterShape(QCPScatterStyle::ScatterShape s)
{
    switch (s) {
    case QCPScatterStyle::ssCross:
        return TQVPointKind::QVPK_CROSS;
    case QCPScatterStyle::ssDiamond:
        return TQVPointKind::QVPK_DIAMOND;
    case QCPScatterStyle::ssTriangleInverted:
        return TQVPointKind::QVPK_DOWNTRIANGLE;
    case QCPScatterStyle::ssCircle:
        return TQVPointKind::QVPK_ELLIPSE;
    case QCPScatterStyle::ssSquare:
        return TQVPointKind::QVPK_RECTANGLE;
    case QCPScatterStyle::ssTriangle:
        return TQVPointKind::QVPK_TRIANGLE;
    // Takes ssNone and the shapes without a kind of their own: ssDisc becomes custom, which would
    // be drawn as nothing if set again.
    default:
        return TQVPointKind::QVPK_CUSTOM;
    }
}

} // namespace lamivex
