// Drawn button pictures and their hover highlighting.
#include "app/widgets/qt/PictureButtons.h"

#include "app/widgets/GuiHelpers.h"
#include "app/widgets/qt/QtBridge.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace lamivex {

namespace {

// Called by buttonPicture for both the normal and the highlighted picture, so the two match in
// size and a hover never changes the label's layout.
QSize pictureSize(TButtonPicture aKind)
{
    switch (aKind) {
    case TButtonPicture::Details:
        return {24, 23};
    case TButtonPicture::Add2Compare:
        return {55, 23};
    case TButtonPicture::SaveFigure:
    case TButtonPicture::SaveTable:
        return {54, 23};
    case TButtonPicture::Settings:
        return {29, 23};
    case TButtonPicture::QuestionMark:
        return {20, 17};
    }
    // Reached only with a value that is none of the enumerators; it then gets the size of Details
    // and, from pictureText, no text.
    return {24, 23};
}

QString pictureText(TButtonPicture aKind)
{
    switch (aKind) {
    case TButtonPicture::Details:
        return QStringLiteral("...");
    case TButtonPicture::Add2Compare:
        return QStringLiteral("+ comp");
    case TButtonPicture::SaveFigure:
        return QStringLiteral("figure");
    case TButtonPicture::SaveTable:
        return QStringLiteral("table");
    case TButtonPicture::Settings:
        return QStringLiteral("set");
    case TButtonPicture::QuestionMark:
        return QStringLiteral("?");
    }
    return {};
}

class HoverPictures : public QObject {
public:
    // The label is the parent, so the filter and its two pictures are deleted with it.
    HoverPictures(QLabel* aImage, QPixmap aNormal, QPixmap aHigh)
        : QObject(aImage), fNormal(std::move(aNormal)), fHigh(std::move(aHigh))
    {
    }
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        // The cast holds because setJPEGImageHighlighting installs this filter on a QLabel only.
        auto* image = static_cast<QLabel*>(aWatched);
        if (aEvent->type() == QEvent::Enter && image->isEnabled())
            image->setPixmap(fHigh);
        else if (aEvent->type() == QEvent::Leave && image->isEnabled())
            image->setPixmap(fNormal);
        // False passes the event on, so the label still does its own enter and leave handling.
        return false;
    }

private:
    QPixmap fNormal;
    QPixmap fHigh;
};

} // namespace

QPixmap buttonPicture(TButtonPicture aKind, bool aHighlighted)
{
    const QSize size = pictureSize(aKind);
    QPixmap pixmap(size);
    // A new QPixmap has undefined content; without this the corners outside the rounded face would
    // show it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = aHighlighted ? QColor(60, 120, 200) : toQColor(getStandardColor());
    const QColor text = aHighlighted ? Qt::white : QColor(20, 40, 80);
    p.setPen(QColor(60, 90, 140));
    p.setBrush(face);
    // The one-pixel outline is centred on the path, so the path is set in by half a pixel. For 24
    // × 23 it runs from 0.5 to 23.5 and from 0.5 to 22.5, and the stroke just fills the picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    QFont f = p.font();
    // The question mark, 17 high, gets 11 pixels; the pictures 23 high get 10.
    f.setPixelSize(size.height() <= 17 ? 11 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(text);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, pictureText(aKind));
    return pixmap;
}

void setJPEGImageHighlighting(QLabel* aImage, const QPixmap& aNormal, const QPixmap& aHighLight)
{
    if (!aImage)
        return;
    aImage->setPixmap(aNormal);
    // A second call replaces the earlier filter; otherwise both would react to the mouse, each
    // with its own pictures.
    if (auto* old =
            aImage->findChild<QObject*>(QStringLiteral("hoverPictures"), Qt::FindDirectChildrenOnly)) {
        aImage->removeEventFilter(old);
        delete old;
    }
    auto* hover = new HoverPictures(aImage, aNormal, aHighLight);
    // The name is how the next call finds this filter.
    hover->setObjectName(QStringLiteral("hoverPictures"));
    aImage->installEventFilter(hover);
}

namespace {

void highlight(QLabel* aImage, TButtonPicture aKind)
{
    setJPEGImageHighlighting(aImage, buttonPicture(aKind, false), buttonPicture(aKind, true));
}

} // namespace

void setImageHighlightingAdd2Compare(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::Add2Compare);
}
void setImageHighlightingDetails(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::Details);
}
void setImageHighlightingQuestionMark(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::QuestionMark);
}
void setImageHighlightingSaveFigure(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::SaveFigure);
    // highlight accepts a null label, but setCursor needs its own check.
    if (aImage)
        aImage->setCursor(Qt::PointingHandCursor);
}
void setImageHighlightingSaveTable(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::SaveTable);
}
void setImageHighlightingSettings(QLabel* aImage)
{
    highlight(aImage, TButtonPicture::Settings);
}

void drawJpegToImage(QLabel* aImage, const QPixmap& aPicture)
{
    // A null picture has size 0 × 0 and would collapse the label. A hover filter already on the
    // label stays, and shows its own pictures again at the next enter or leave.
    if (!aImage || aPicture.isNull())
        return;
    aImage->setFixedSize(aPicture.size());
    aImage->setPixmap(aPicture);
}

} // namespace lamivex
