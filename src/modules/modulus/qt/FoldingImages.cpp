/*
 * Paints four arrow pictures with QPainter and hands them out by value. All image lists read the
 * same function-local static, so a list object holds no pixmaps itself and creating many lists
 * draws nothing twice. The drawing needs a running QGuiApplication, as QPixmap does.
 */
#include "modules/modulus/qt/FoldingImages.h"

#include "views/fieldplot/qt/FoldingPanel.h"

#include <QPainter>
#include <QPolygonF>

namespace lamivex {

namespace {

int gSourceCount = 0;

enum class Arrow { up, down, right, left };

QPixmap drawArrow(Arrow aArrow)
{
    const bool vertical = aArrow == Arrow::up || aArrow == Arrow::down;
    QPixmap pixmap = vertical ? QPixmap(18, 14) : QPixmap(14, 19);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(45, 75, 120), 1));
    p.setBrush(QColor(90, 130, 190));
    QPolygonF triangle;
    switch (aArrow) {
    case Arrow::up:
        triangle << QPointF(4, 10) << QPointF(14, 10) << QPointF(9, 4);
        break;
    case Arrow::down:
        triangle << QPointF(4, 4) << QPointF(14, 4) << QPointF(9, 10);
        break;
    case Arrow::right:
        // The tip lies halfway between the base corners: (4 + 15) / 2 = 9.5, which is also the
        // middle of the 19 pixel height.
        triangle << QPointF(4, 4) << QPointF(4, 15) << QPointF(10, 9.5);
        break;
    case Arrow::left:
        triangle << QPointF(10, 4) << QPointF(10, 15) << QPointF(4, 9.5);
        break;
    }
    p.drawPolygon(triangle);
    return pixmap;
}

// The one picture source behind every image list.
struct TFoldingPictures {
    TFoldingPictures()
        : up(drawArrow(Arrow::up)), down(drawArrow(Arrow::down)), right(drawArrow(Arrow::right)),
          left(drawArrow(Arrow::left))
    {
        // Counts in the constructor, so the number shows how often the pictures were really drawn,
        // not how often they were asked for.
        ++gSourceCount;
    }
    static const TFoldingPictures& instance()
    {
        static const TFoldingPictures pictures;
        return pictures;
    }
    QPixmap up, down, right, left;
};

} // namespace

TFoldingImageListQt::TFoldingImageListQt()
{
    // The result is dropped on purpose: the call makes the first list draw the pictures at
    // construction and not at the first getter.
    TFoldingPictures::instance();
}

QPixmap TFoldingImageListQt::getFoldUpImage()
{
    return TFoldingPictures::instance().up;
}
QPixmap TFoldingImageListQt::getFoldDownImage()
{
    return TFoldingPictures::instance().down;
}
QPixmap TFoldingImageListQt::getFoldRightImage()
{
    return TFoldingPictures::instance().right;
}
QPixmap TFoldingImageListQt::getFoldLeftImage()
{
    return TFoldingPictures::instance().left;
}

int foldingPictureSourceCount()
{
    return gSourceCount;
}

void addFolding(FoldingPanel& aBox, IFoldingImageList& aImages)
{
    aBox.setFoldPictures(aImages.getFoldDownImage(), aImages.getFoldUpImage());
}

} // namespace lamivex
