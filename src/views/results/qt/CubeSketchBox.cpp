/*
 * Draws the sketch a callback delivers and repaints when it differs from the one last painted.
 * refresh asks the callback and compares; paintEvent asks again and records what it draws, so
 * fShown follows the painting, not the last refresh.
 */
#include "views/results/qt/CubeSketchBox.h"

#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QPainter>

#include <algorithm>

namespace lamivex {

namespace {

bool sameSketch(const TCubeSketch& a, const TCubeSketch& b)
{
    const auto sameLine = [](const TCubeLine& l, const TCubeLine& m) {
        return l.x1 == m.x1 && l.y1 == m.y1 && l.x2 == m.x2 && l.y2 == m.y2 && l.color == m.color &&
               l.dotted == m.dotted;
    };
    const auto sameText = [](const TCubeText& t, const TCubeText& u) {
        return t.x == u.x && t.y == u.y && t.text == u.text;
    };
    // Order counts, and std::equal with both end iterators also rejects lists of different
    // lengths.
    return a.empty == b.empty &&
           std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end(), sameLine) &&
           std::equal(a.texts.begin(), a.texts.end(), b.texts.begin(), b.texts.end(), sameText);
}

} // namespace

TCubeSketchBox::TCubeSketchBox(TSketchSource aSource, QWidget* aParent)
    : QWidget(aParent), fSource(std::move(aSource))
{
    setObjectName("PosHintPaintBox");
    setFixedSize(190, 129);
    // Every paint fills the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCubeSketchBox::refresh()
{
    // Before the first paint fShown has not been drawn, so an equal sketch must not suppress the
    // update.
    if (!fPainted || !sameSketch(fSource ? fSource() : TCubeSketch{}, fShown))
        update();
}

void TCubeSketchBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(Qt::white);
    fShown = fSource ? fSource() : TCubeSketch{};
    fPainted = true;
    const TCubeSketch& s = fShown;
    // An empty sketch still needs the fill, because Qt does not clear an opaque-paint widget
    // beforehand.
    if (s.empty)
        p.fillRect(rect(), Qt::white);
    else
        drawSectionCube(p, s, rect());
}

} // namespace lamivex
