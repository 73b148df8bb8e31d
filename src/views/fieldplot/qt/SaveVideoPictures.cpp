/*
 * Paints the film-strip pictures at run time and hands a normal and a highlighted one to the label
 * of each button. All drawing happens in saveVideoPicture, from the background up to the optional
 * border, so later steps cover earlier ones.
 */
#include "views/fieldplot/qt/SaveVideoPictures.h"

#include "app/qt/PictureButtons.h"

#include <QLinearGradient>
#include <QPainter>

namespace lamivex {

QPixmap saveVideoPicture(bool aWindowed, bool aHighlighted)
{
    const int w = aWindowed ? 43 : 35, h = 23;
    QPixmap pixmap(w, h);
    pixmap.fill(aHighlighted ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&pixmap);
    // The strip with its perforation along both edges.
    const QRect strip(2, 1, w - 4, h - 2);
    p.fillRect(strip, QColor(0x30, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    // Holes are 2 pixels wide and 4 apart. At width 35 the strip spans x 2 to 32, so they start at
    // 4, 8 and so on up to 28.
    for (int x = strip.left() + 2; x + 2 < strip.right(); x += 4) {
        p.drawRect(x, strip.top() + 1, 2, 2);
        p.drawRect(x, strip.bottom() - 2, 2, 2);
    }
    // The frame: a small coloured plot; the window picture also shows the
    // page's side columns.
    QRect frame(strip.left() + 3, strip.top() + 5, strip.width() - 6, strip.height() - 10);
    if (aWindowed) {
        p.fillRect(frame, Qt::white);
        // The plot shrinks inside the white area, which leaves 6 white pixels at each side.
        frame.adjust(6, 1, -6, -1);
    }
    QLinearGradient g(frame.topLeft(), frame.topRight());
    g.setColorAt(0.0, QColor(0, 0, 0xC0));
    g.setColorAt(0.35, QColor(0, 0xC0, 0xC0));
    g.setColorAt(0.65, QColor(0xE0, 0xE0, 0));
    g.setColorAt(1.0, QColor(0xE0, 0, 0));
    p.fillRect(frame, g);
    if (aHighlighted) {
        p.setPen(QPen(QColor(0x33, 0x77, 0xDD), 1));
        p.setBrush(Qt::NoBrush);
        // A one pixel outline extends one pixel past the given size, hence w - 1 and h - 1.
        p.drawRect(0, 0, w - 1, h - 1);
    }
    return pixmap;
}

void setImageHighlightingSaveVideo(QLabel* aImage)
{
    setJPEGImageHighlighting(aImage, saveVideoPicture(false, false), saveVideoPicture(false, true));
}

void setImageHighlightingSaveVideoWindowed(QLabel* aImage)
{
    setJPEGImageHighlighting(aImage, saveVideoPicture(true, false), saveVideoPicture(true, true));
}

} // namespace lamivex
