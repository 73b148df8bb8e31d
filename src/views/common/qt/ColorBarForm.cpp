/*
 * Draws one colour bar widget: the strip is kept as an image, the texts as labels with computed
 * positions. setPosition sizes the strip, updateBar paints the colours and clears the markers, and
 * the draw calls add markers on top, so they have to follow updateBar. New value texts or a new
 * width pass through the layout methods before the repaint. paintBar serves both the screen and
 * the exported picture.
 */
#include "views/common/qt/ColorBarForm.h"

#include "views/common/ColorBarLayout.h"
#include "views/common/qt/QtColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace lamivex {

TcolorBarForm::TcolorBarForm(QWidget* parent) : QWidget(parent)
{
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    resize(953, kPanelHeight);
    // Comes after setFont, because the label layout measures text with that font. The strip
    // becomes 953 - 79 - 16 = 858 pixels wide.
    setPosition(0, 0, 953);
}

int TcolorBarForm::textWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

void TcolorBarForm::setGlobalMinMaxValuesAndUnit(const std::string& minValue, const std::string& maxValue,
                                                 const std::string& unitValue)
{
    fMin.text = QString::fromStdString(minValue);
    fMax.text = QString::fromStdString(maxValue);
    fUnit.text = QString::fromStdString(unitValue);
    layoutLabels();
    update();
}

void TcolorBarForm::setComponentParent(IColorBarParent* par)
{
    auto* qtPar = dynamic_cast<TQtColorBarParent*>(par);
    setParent(qtPar ? qtPar->widget() : nullptr);
    // QWidget::setParent hides the widget, so the wanted visibility is applied again.
    setVisibility(fWantVisible);
}

void TcolorBarForm::setPosition(int aLeft, int aTop, int aWidth)
{
    setGeometry(aLeft, aTop, aWidth, kPanelHeight);
    const int w = aWidth - kStripLeft - kStripRightMargin;
    // At an unchanged width the strip keeps its colours and markers; a new strip is white until
    // updateBar runs.
    if (w != fStrip.width()) {
        fStrip = w > 0 ? QImage(w, kStripHeight, QImage::Format_RGB32) : QImage();
        if (!fStrip.isNull())
            fStrip.fill(Qt::white);
    }
    layoutLabels();
    update();
}

void TcolorBarForm::layoutLabels()
{
    const int stripRight = kStripLeft + fStrip.width();
    fMax.left = stripRight - textWidth(fMax.text);
    const int e = fMin.left + textWidth(fMin.text);
    // Centred in the gap: with the minimum ending at 100, the maximum starting at 900 and a unit
    // 20 wide, 100 + 400 - 10 = 490.
    fUnit.left = e + (fMax.left - e) / 2 - textWidth(fUnit.text) / 2;
    // A bar too short for all three keeps them from overlapping.
    TBarLabel mn{fMin.left, textWidth(fMin.text), true};
    TBarLabel unit{fUnit.left, textWidth(fUnit.text), true};
    TBarLabel mx{fMax.left, textWidth(fMax.text), true};
    fitValueRow(mn, unit, mx);
    fUnit.left = unit.left;
    fUnit.fits = unit.visible;
    fMax.fits = mx.visible;
    placeMarkerLabels();
}

void TcolorBarForm::placeMarkerLabels()
{
    // Starts from wantedLeft, not left, so that repeated layouts do not add up their shifts.
    TBarLabel mn{fLocMin.wantedLeft, textWidth(fLocMin.text), fLocMin.visible};
    TBarLabel mx{fLocMax.wantedLeft, textWidth(fLocMax.text), fLocMax.visible};
    separateMarkerLabels(mn, mx, kStripLeft, kStripLeft + fStrip.width());
    fLocMin.left = mn.left;
    fLocMin.fits = mn.visible;
    fLocMax.left = mx.left;
}

void TcolorBarForm::setVisibility(bool value)
{
    // A bar is shown only on a parent, never as a window of its own.
    fWantVisible = value;
    setVisible(value && parentWidget() != nullptr);
}

void TcolorBarForm::updateBar(IColorHandler* handler)
{
    const int w = fStrip.width();
    const int h = fStrip.height();
    if (!fStrip.isNull()) {
        fStrip.fill(Qt::white);
        // Columns 1 .. w - 1 with the colour of i / w; column 0 stays white.
        for (int i = 1; i < w && handler; ++i) {
            // Rows 3 to 7 of the 12 carry colour. Local markers cover rows 0 to 7 and stick out
            // above, the zero line covers 3 to 11 and sticks out below.
            const QRgb c = toQColor(handler->getColorForPercentage(static_cast<double>(i) / w)).rgb();
            for (int y = 3; y < h - 4; ++y)
                fStrip.setPixel(i, y, c);
        }
    }
    // The fill above has erased the marker lines, so their labels go too.
    fLocMin.visible = fLocMax.visible = fZero.visible = false;
    update();
}

void TcolorBarForm::showName(bool value)
{
    fName.visible = value;
    update();
}

void TcolorBarForm::setMaterialName(const std::string& value)
{
    fName.text = QString::fromStdString(value);
    update();
}

// Draws a black line three columns wide, cut at the strip's edges, and returns its middle column.
// With w = 858, position 0.5 gives column 429, while 1.0 gives 858 and is held at 857. top and
// bottom are the numbers of rows left free.
int TcolorBarForm::drawMarker(double position, int top, int bottom)
{
    const int w = fStrip.width();
    const int h = fStrip.height();
    if (fStrip.isNull() || w <= 0 || h <= 0)
        return -1;
    int c = static_cast<int>(std::nearbyint(w * position));
    if (c >= w)
        c = w - 1;
    if (c < 0)
        c = 0;
    for (int col : {c - 1, c, c + 1})
        if (col >= 0 && col < w)
            for (int y = top; y < h - bottom; ++y)
                fStrip.setPixel(col, y, qRgb(0, 0, 0));
    return c;
}

void TcolorBarForm::drawZeroLineAndNumber(double position)
{
    const int c = drawMarker(position, 3, 0);
    if (c >= 0) {
        fZero.left = c + kStripLeft - textWidth(fZero.text) / 2;
        fZero.visible = true;
    }
    update();
}

void TcolorBarForm::drawLocalMin(double position, const std::string& text)
{
    fLocMin.text = QString::fromStdString(text);
    const int c = drawMarker(position, 0, 4);
    // The zero label sits in the same row as the local labels, so it gives way even when no marker
    // is drawn; its line stays.
    fZero.visible = false;
    if (c >= 0) {
        // Held inside the strip: at column 5 a text 40 wide would start at 64 and is moved to 79.
        fLocMin.wantedLeft = std::max(c + kStripLeft - textWidth(fLocMin.text) / 2, kStripLeft);
        fLocMin.visible = true;
        placeMarkerLabels();
    }
    update();
}

void TcolorBarForm::drawLocalMax(double position, const std::string& text)
{
    fLocMax.text = QString::fromStdString(text);
    const int c = drawMarker(position, 0, 4);
    fZero.visible = false;
    if (c >= 0) {
        const int right = kStripLeft + fStrip.width() - textWidth(fLocMax.text);
        fLocMax.wantedLeft = std::min(c + kStripLeft - textWidth(fLocMax.text) / 2, right);
        fLocMax.visible = true;
        placeMarkerLabels();
    }
    update();
}

void TcolorBarForm::paintBar(QPainter& p) const
{
    p.setFont(font());
    p.setPen(Qt::black);
    // drawText takes the baseline as y, so the ascent is added to each label's top.
    const QFontMetrics fm(font());
    for (const Label* l : {&fName, &fLocMax, &fLocMin, &fUnit, &fZero, &fMin, &fMax})
        if (l->shown())
            p.drawText(l->left, l->top + fm.ascent(), l->text);
    if (!fStrip.isNull())
        p.drawImage(kStripLeft, kStripTop, fStrip);
}

void TcolorBarForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintBar(p);
}

std::vector<QRect> TcolorBarForm::shownLabelRects() const
{
    const QFontMetrics fm(font());
    std::vector<QRect> rects;
    // Same labels and same test as in paintBar; the two must change together for the boxes to
    // match what is drawn.
    for (const Label* l : {&fName, &fLocMax, &fLocMin, &fUnit, &fZero, &fMin, &fMax})
        if (l->shown())
            rects.emplace_back(l->left, l->top, fm.horizontalAdvance(l->text), fm.height());
    return rects;
}

QImage TcolorBarForm::createAsImage() const
{
    QImage image(width(), kPanelHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintBar(p);
    return image;
}

IColorBarComponentFormularPtr TQtColorBarFormFactory::createColorBarComponentFormular()
{
    auto* form = new TcolorBarForm();
    // Turns null when a Qt parent deletes the widget first; the deleter then has nothing to do.
    QPointer<TcolorBarForm> guard(form);
    return IColorBarComponentFormularPtr(form, [guard](IColorBarComponentFormular*) {
        if (guard)
            delete guard.data();
    });
}

QImage createColorBarsAsImage(const TColorBarComponentLogic& logic)
{
    const int w = logic.getCompleteWidth();
    const int h = logic.getBarHeightValue();
    if (w <= 0 || h <= 0)
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Forms of another type are skipped and their place stays white.
    for (const auto& placement : logic.getBarPlacements())
        if (const auto* form = dynamic_cast<const TcolorBarForm*>(placement.form))
            p.drawImage(placement.x, placement.y, form->createAsImage());
    return image;
}

} // namespace lamivex
