#pragma once
// The Poisson's-ratio symbol in front of the ratio edit: a small picture we
// draw ourselves (the Greek letter nu over the line colour).

#include <QWidget>

class QPainter;

namespace lamivex {

class TPoissonRatioPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 12;
    static constexpr int kHeight = 20;

    explicit TPoissonRatioPicture(QWidget* aParent = nullptr);
    QSize sizeHint() const override { return {kWidth, kHeight}; }
    // The picture as an image, as the line draws it.
    static QImage picture();
    // Draws the picture with its top left corner at aTopLeft.
    static void draw(QPainter& aPainter, const QPoint& aTopLeft);

protected:
    void paintEvent(QPaintEvent* aEvent) override;
};

} // namespace lamivex
