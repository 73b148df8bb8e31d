#pragma once
// The Poisson's-ratio symbol in front of the ratio edit: a small picture we
// draw ourselves (the Greek letter nu over the line colour).

#include <QWidget>

namespace lamivex {

class TPoissonRatioPicture : public QWidget {
    Q_OBJECT
public:
    explicit TPoissonRatioPicture(QWidget* aParent = nullptr);
    QSize sizeHint() const override { return {12, 20}; }
    // The picture as an image, as the line draws it.
    static QImage picture();

protected:
    void paintEvent(QPaintEvent* aEvent) override;
};

} // namespace lamivex
