#include "views/common/qt/StyleListDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

QImage item(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

TEST(StyleListDrawing, ColourEntryHasAWhiteFrame)
{
    QImage image = item(30, 14);
    {
        QPainter p(&image);
        drawColorListItem(p, 5, image.rect());
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0)); // red, entry 5
    EXPECT_EQ(image.pixelColor(27, 11), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(28, 11), QColor(Qt::white));
}

TEST(StyleListDrawing, PointFormEntries)
{
    // Line blue (1), points yellow (4): centre, a point inside the symbol off
    // the centre line, and the line beside the symbol.
    const struct {
        int kind;
        QColor centre, inside;
    } cases[] = {
        {0, QColor(0, 0, 255), QColor(Qt::white)},     {1, QColor(255, 255, 0), QColor(255, 255, 0)},
        {2, QColor(255, 255, 0), QColor(255, 255, 0)}, {3, QColor(255, 255, 0), QColor(255, 255, 0)},
        {4, QColor(255, 255, 0), QColor(255, 255, 0)}, {5, QColor(255, 255, 0), QColor(255, 255, 0)},
        {6, QColor(255, 255, 0), QColor(255, 255, 0)},
    };
    for (const auto& c : cases) {
        QImage image = item(44, 24);
        {
            QPainter p(&image);
            drawPointFormListItem(p, c.kind, image.rect(), 1, 4);
        }
        const int cx = 2 + 40 / 2, cy = 2 + 20 / 2;
        EXPECT_EQ(image.pixelColor(cx, cy), c.centre) << c.kind;
        EXPECT_EQ(image.pixelColor(cx, cy - 2), c.inside) << c.kind;
        EXPECT_EQ(image.pixelColor(4, cy), QColor(0, 0, 255)) << c.kind;
        EXPECT_EQ(image.pixelColor(4, cy - 4), QColor(Qt::white)) << c.kind;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << c.kind;
    }
    // The square is outlined in black.
    QImage image = item(44, 24);
    {
        QPainter p(&image);
        drawPointFormListItem(p, 5, image.rect(), 1, 4);
    }
    EXPECT_EQ(image.pixelColor(22 - 5, 12 - 3), QColor(Qt::black));
}

} // namespace
} // namespace lamivex
