#pragma once
// Owner-drawn entries of the colour and point-form lists of the curve style
// dialogs, painted from the standard style tables.

#include <QRect>

class QPainter;

namespace lamivex {

// White item, then 2 pixels in the standard colour of the index.
void drawColorListItem(QPainter& painter, int index, const QRect& rect);
// White item, a line in the line colour through the vertical centre and,
// centred, the symbol of the point form (1 plus, 2 diamond, 3 downward
// triangle, 4 circle, 5 square, 6 upward triangle; 0 none) of half size 5
// in the point colour; filled symbols are outlined in black.
void drawPointFormListItem(QPainter& painter, int kind, const QRect& rect, int lineColorIndex,
                           int pointColorIndex);

} // namespace lamivex
