/*
 * Paints a colour bar from a stored picture and keeps its child labels lined up with it. Text and
 * width changes run through placeLabels, updateBar rebuilds the whole picture from a colour
 * handler, and the marker methods paint their lines straight into that picture. A rebuilt picture
 * therefore carries no marker lines, and setPosition changes the bar width but not the picture,
 * which is stretched until the next updateBar. The order that keeps lines and labels in step is
 * position, then colours, then markers.
 */
#include "views/common/qt/ColorBarPanel.h"

#include "views/common/qt/ColorBarForm.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace lamivex {
namespace {

QLabel* makeLabel(const QString& aText, int aX, int aY, int aFontSize, QWidget* aParent)
{
    auto* l = new QLabel(aText, aParent);
    // Without this Qt guesses the format, and a material name or unit that looks like markup would
    // be rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(aFontSize);
    l->setFont(f);
    // No layout manages the labels, so each must be sized to its text by hand; the placement code
    // works with these widths.
    l->adjustSize();
    l->move(aX, aY);
    return l;
}

QColor toQColor(AlphaColor c)
{
    return QColor(argbRed(c), argbGreen(c), argbBlue(c), argbAlpha(c));
}

} // namespace

ColorBarPanel::ColorBarPanel(QWidget* aParent) : QWidget(aParent)
{
    using G = ColorBarGeometry;
    setObjectName("Panel1");
    resize(G::kPanelWidth, G::kPanelHeight);
    fLayer = makeLabel("substrate:", G::kLayerLabelX, G::kBarY, 13, this);
    fMin = makeLabel("minLabel", G::kBarX, G::kLabelRowY, 16, this);
    fMax = makeLabel("maxLabel", 552, G::kLabelRowY, 16, this);
    fUnit = makeLabel("unit", 224, G::kLabelRowY, 16, this);
    fUnit->setAlignment(Qt::AlignCenter);
    fLocalMin = makeLabel("5,00", G::kBarX, G::kMarkerLabelY, 16, this);
    fLocalMax = makeLabel("10,00", 504, G::kMarkerLabelY, 16, this);
    fZero = makeLabel("0", 320, G::kMarkerLabelY, 16, this);
    // The hidden state also tells separateLocalLabels that a local extreme has not been drawn yet.
    for (QLabel* l : {fLocalMin, fLocalMax, fZero})
        l->hide();
    // A plain white picture, so that painting and the marker methods have pixels to work on before
    // the first updateBar.
    fBar = QImage(fBarWidth, G::kBarHeight, QImage::Format_ARGB32);
    fBar.fill(Qt::white);
    placeLabels();
}

IColorBarComponentFormularPtr ColorBarPanelFactory::createColorBarComponentFormular()
{
    return std::make_shared<ColorBarPanel>();
}

void ColorBarPanel::setGlobalMinMaxValuesAndUnit(const std::string& aMin, const std::string& aMax,
                                                 const std::string& aUnit)
{
    fMin->setText(QString::fromStdString(aMin));
    fMax->setText(QString::fromStdString(aMax));
    fUnit->setText(QString::fromStdString(aUnit));
    // The widths must fit the new texts before placeLabels computes positions from them.
    for (QLabel* l : {fMin, fMax, fUnit})
        l->adjustSize();
    placeLabels();
}

void ColorBarPanel::setComponentParent(IColorBarParent* aParent)
{
    // A null parent or one of another kind fails the cast and leaves the panel where it is.
    if (auto* qt = dynamic_cast<TQtColorBarParent*>(aParent)) {
        setParent(qt->widget());
        // Qt hides a widget when its parent is changed, so it has to be shown again.
        show();
    }
}

void ColorBarPanel::setPosition(int aLeft, int aTop, int aWidth)
{
    move(aLeft, aTop);
    resize(aWidth, height());
    // A very narrow panel still gets a bar of one column, since a QImage of width 0 would be null.
    fBarWidth = std::max(1, ColorBarGeometry::barWidth(aWidth));
    placeLabels();
}

void ColorBarPanel::placeLabels()
{
    using G = ColorBarGeometry;
    // The maximum goes first because the unit's place is computed from the maximum label's new x.
    fMax->move(G::maxLabelX(fBarWidth, fMax->width()), G::kLabelRowY);
    fUnit->move(G::unitLabelX(fMin->x(), fMin->width(), fMax->x(), fUnit->width()), G::kLabelRowY);
    // A bar too short for all three keeps them from overlapping.
    TBarLabel mn{fMin->x(), fMin->width(), true};
    TBarLabel unit{fUnit->x(), fUnit->width(), true};
    TBarLabel mx{fMax->x(), fMax->width(), true};
    fitValueRow(mn, unit, mx);
    fUnit->move(unit.left, G::kLabelRowY);
    // Visibility is set on every call, so a label hidden on a short bar returns once the bar is
    // wide enough. The minimum label is never moved here.
    fUnit->setVisible(unit.visible);
    fMax->setVisible(mx.visible);
    update();
}

void ColorBarPanel::separateLocalLabels()
{
    using G = ColorBarGeometry;
    // isHidden reports only an explicit hide, so the test also works while the panel itself is not
    // on screen. With just one extreme drawn there is nothing to separate.
    if (fLocalMin->isHidden() || fLocalMax->isHidden())
        return;
    TBarLabel mn{fLocalMin->x(), fLocalMin->width(), true};
    TBarLabel mx{fLocalMax->x(), fLocalMax->width(), true};
    separateMarkerLabels(mn, mx, G::kBarX, G::kBarX + fBarWidth + G::kMaxOverhang);
    fLocalMin->move(mn.left, fLocalMin->y());
    fLocalMin->setVisible(mn.visible);
    fLocalMax->move(mx.left, fLocalMax->y());
}

void ColorBarPanel::updateBar(IColorHandler* aHandler)
{
    // Without a handler the current picture stays as it is.
    if (!aHandler)
        return;
    updateBarColours([aHandler](double p) {
        // The handler answers 0x00BBGGRR colours.
        const TColor c = aHandler->getColorForPercentage(p);
        // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. Alpha is
        // fixed at 255, so the bar is opaque.
        return makeAlphaColor(255, int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    });
}

void ColorBarPanel::updateBarColours(const std::function<AlphaColor(double)>& aColorForPercentage)
{
    auto debug = [this](const std::string& aText) {
        if (fDebug)
            fDebug->add(aText);
    };
    const int w = fBarWidth, h = ColorBarGeometry::kBarHeight;
    debug("creating color bitmap");
    debug("used width: " + std::to_string(w));
    debug("used height: " + std::to_string(h));
    debug("creating color map");
    QImage image(w, h, QImage::Format_ARGB32);
    debug("setting color map details");
    debug("created width: " + std::to_string(image.width()));
    debug("created height: " + std::to_string(image.height()));
    debug("filling texture");
    const std::vector<AlphaColor> cols = colorBarColumns(w, aColorForPercentage);
    // Every pixel is written, which matters because a new QImage starts with undefined contents.
    // The colour depends on the column alone, so it is converted once per column.
    for (int x = 0; x < w; ++x) {
        const QRgb c = toQColor(cols[static_cast<std::size_t>(x)]).rgba();
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, c);
    }
    debug("freeing map memory");
    debug("setting color map to image");
    fBar = image;
    update();
}

void ColorBarPanel::drawMarkerLine(int aTopInset, int aBottomInset, QLabel* aLabel, double aPosition)
{
    // The picture's own width is used, not fBarWidth, because the columns index its pixels and the
    // two can differ after setPosition.
    const int w = fBar.width();
    for (int c : ColorBarGeometry::markerLineColumns(aPosition, w))
        for (int y = aTopInset; y < fBar.height() - aBottomInset; ++y)
            fBar.setPixel(c, y, qRgba(0, 0, 0, 255));
    // Size first, then move: the label's x depends on its width.
    aLabel->adjustSize();
    aLabel->show();
    aLabel->move(
        ColorBarGeometry::markerLabelX(ColorBarGeometry::markerColumn(aPosition, w), aLabel->width()),
        aLabel->y());
    update();
}

void ColorBarPanel::showName(bool aShow)
{
    fLayer->setVisible(aShow);
}

void ColorBarPanel::setMaterialName(const std::string& aName)
{
    fLayer->setText(QString::fromStdString(aName));
    fLayer->adjustSize();
}

void ColorBarPanel::drawZeroLineAndNumber(double aPosition)
{
    // The zero line leaves the top three rows free and reaches the bottom edge; the lines of the
    // local extremes start at the top and leave the bottom four rows free.
    drawMarkerLine(3, 0, fZero, aPosition);
}

void ColorBarPanel::drawLocalMin(double aPosition, const std::string& aText)
{
    fLocalMin->setText(QString::fromStdString(aText));
    drawMarkerLine(0, 4, fLocalMin, aPosition);
    // drawMarkerLine has just placed the label by its marker column, so the clamp must follow it,
    // and the separation must work on the clamped position.
    fLocalMin->move(ColorBarGeometry::clampLocalMinX(fLocalMin->x()), fLocalMin->y());
    separateLocalLabels();
}

void ColorBarPanel::drawLocalMax(double aPosition, const std::string& aText)
{
    fLocalMax->setText(QString::fromStdString(aText));
    drawMarkerLine(0, 4, fLocalMax, aPosition);
    fLocalMax->move(ColorBarGeometry::clampLocalMaxX(fLocalMax->x(), fBarWidth, fLocalMax->width()),
                    fLocalMax->y());
    // The extremes may be drawn in either order, as the labels are separated once both are shown.
    separateLocalLabels();
}

void ColorBarPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The picture is stretched over the bar.
    p.drawImage(
        QRect(ColorBarGeometry::kBarX, ColorBarGeometry::kBarY, fBarWidth, ColorBarGeometry::kBarHeight),
        fBar);
}

} // namespace lamivex
