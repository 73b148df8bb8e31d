#pragma once
// A panel that paints what its ancestors draw beneath it from one picture,
// taken again only when the panel or its window changes size or place, or
// the palette, style, font, enabled or active state change. A child's
// repaint (a label with a new text) then repaints neither the group box nor
// the page under the panel. For panels over a background that does not
// change by itself.

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace lamivex {

class TBackdropPanel : public QWidget {
public:
    explicit TBackdropPanel(QWidget* aParent = nullptr);

    // How often the picture was taken (for tests).
    int pictureCount() const { return fPictureCount; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void changeEvent(QEvent* aEvent) override;

private:
    void takePicture();

    QPixmap fPicture;
    QPoint fAt;
    QSize fWindowSize;
    QSize fParentSize;
    int fPictureCount = 0;
};

} // namespace lamivex
