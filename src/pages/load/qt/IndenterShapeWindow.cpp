/*
 * Draws an indenter's outline and a surface into a QImage, and shows, moves and saves that image.
 * The draw calls store their settings, ask shapeFitsContact whether the shape suits the contact
 * radius, let computeShapeLines fill fLines and end in drawShapeLines, which redraws the image and
 * requests a paint event. The paint event only copies the image, so after a size change the window
 * stays white until the next draw call. getShapeWindow creates the shared instance on demand and
 * keeps it until the application object is torn down.
 */
#include "pages/load/qt/IndenterShapeWindow.h"

#include "views/common/qt/PictureFiles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lamivex {

namespace {

constexpr int kClientWidth = 399;
constexpr int kClientHeight = 223;

} // namespace

TIndenterShapeWindow::TIndenterShapeWindow(QWidget* aParent) : QWidget(aParent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Indenter Shape"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    // Qt does not erase the background of this window, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kClientWidth, kClientHeight);
    fImage = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    fImage.fill(Qt::white);
}

void TIndenterShapeWindow::setHeightAndWidth(int aHeight, int aWidth)
{
    // A size of 0 or less becomes 1, because a QImage without pixels is null and cannot be painted
    // on.
    fImage = QImage(std::max(aWidth, 1), std::max(aHeight, 1), QImage::Format_RGB32);
    fImage.fill(Qt::white);
    setFixedSize(fImage.size());
}

void TIndenterShapeWindow::setConstantRange(bool aIsConstant, double aRange)
{
    fSettings.constantRange = aIsConstant;
    fSettings.constRange = aRange;
}

void TIndenterShapeWindow::drawNew(const TShapeParam& aShape, double aContactRadius, double aDepth)
{
    fSettings.doFill = true;
    fSettings.withoutForce = true;
    fSettings.extMaxShape = 0;
    fSettings.contactRadius = aContactRadius;
    fDepth = aDepth;
    // A shape that does not fit closes the window before fLines or the image change, so fImage
    // keeps the last picture.
    if (!shapeFitsContact(aShape, aContactRadius)) {
        closeWindow();
        return;
    }
    fSettings.imageWidth = fImage.width();
    fLines = computeShapeLines(aShape, aShape, 0.1, true, true, true, fSettings);
    drawShapeLines(false);
}

void TIndenterShapeWindow::drawRealIndenter(const TShapeParam& aEffShape, const TShapeParam& aRealShape,
                                            double aContactRadius, double aDepth, bool aWithoutForce,
                                            double aExtMaxShape, bool aDoFill)
{
    fSettings.withoutForce = aWithoutForce;
    fSettings.contactRadius = aContactRadius;
    fDepth = aDepth;
    if (!shapeFitsContact(aEffShape, aContactRadius)) {
        closeWindow();
        return;
    }
    fSettings.extMaxShape = aExtMaxShape;
    fSettings.doFill = aDoFill;
    fSettings.imageWidth = fImage.width();
    // The view choice stays on the standard view in this edition.
    fLines = computeShapeLines(aRealShape, aEffShape, 0.3, true, true, true, fSettings);
    // The real shape went in first, so fLines.first holds the real profile and fLines.second the
    // effective one, while the contact test above used the effective shape.
    drawShapeLines(true);
}

void TIndenterShapeWindow::drawShapeLines(bool aWithSecondLine)
{
    fImage.fill(Qt::white);
    const int w2 = fImage.width() / 2;
    const int h = fImage.height();
    // Each value fills one pixel column of the left half; at the default width of 399, w2 is 199
    // and at most 199 values are drawn.
    const int n = std::min(static_cast<int>(fLines.first.size()), w2);
    if (n < 2) {
        update();
        return;
    }
    QPainter p(&fImage);
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto y = [&](double v) { return fLines.rowOf(v, h); };
    const auto mirrored = [&](const std::vector<double>& line, bool aBelow) {
        QPainterPath path;
        path.moveTo(0, aBelow ? h : 0);
        for (int i = 0; i < n; ++i)
            path.lineTo(i, y(line[static_cast<std::size_t>(i)]));
        // Column i is reflected to 2 * w2 - i: with w2 = 199, column 198 goes to 200 and column 0
        // to 398. Counting down keeps the outline one closed loop.
        for (int i = n - 1; i >= 0; --i)
            path.lineTo(2 * w2 - i, y(line[static_cast<std::size_t>(i)]));
        path.lineTo(2 * w2, aBelow ? h : 0);
        path.closeSubpath();
        return path;
    };
    const auto drawLine = [&](const std::vector<double>& line) {
        for (int i = 0; i + 1 < n; ++i) {
            const int y0 = y(line[static_cast<std::size_t>(i)]);
            const int y1 = y(line[static_cast<std::size_t>(i + 1)]);
            p.drawLine(i, y0, i + 1, y1);
            p.drawLine(2 * w2 - i, y0, 2 * w2 - i - 1, y1);
        }
        // With n = 199 the halves end at columns 198 and 200, and this level stroke closes the gap
        // at the axis.
        const int yAxis = y(line[static_cast<std::size_t>(n - 1)]);
        p.drawLine(n - 1, yAxis, n + 2, yAxis);
    };
    const QColor grey(0x80, 0x80, 0x80);
    const QColor silver(0xC0, 0xC0, 0xC0);
    const std::vector<double>& lower = aWithSecondLine ? fLines.second : fLines.first;
    if (fSettings.doFill) {
        // Silver goes first, so grey wins wherever the two areas overlap.
        p.fillPath(mirrored(lower, true), silver);
        p.fillPath(mirrored(fLines.first, false), grey);
    }
    QPen pen(Qt::black);
    pen.setWidth(fSettings.doFill ? 1 : 2);
    p.setPen(pen);
    drawLine(fLines.first);

    int base = 0;
    if (aWithSecondLine) {
        if (!fSettings.doFill) {
            pen.setColor(Qt::red);
            p.setPen(pen);
        }
        drawLine(fLines.second);
        // The dimension lines start at this row, read a third of the way into the left half
        // (column 66 for w2 = 199) or at the last value of a shorter line.
        base = y(fLines.second[static_cast<std::size_t>(std::min(w2 / 3, n - 1))]);
        pen.setColor(Qt::black);
        p.setPen(pen);
    } else {
        const int t = std::min(w2 / 3, n - 1);
        base = y(fLines.first[static_cast<std::size_t>(t)]);
        p.drawLine(0, base, t, base);
        p.drawLine(2 * w2, base, 2 * w2 - t, base);
        QFont f = p.font();
        f.setPointSize(12);
        p.setFont(f);
        p.drawText(QRect(0, h / 4 - 10, 2 * w2, 20), Qt::AlignCenter, QStringLiteral("effective Indenter"));
        f.setPointSize(8);
        p.setFont(f);
    }

    // A factor of 2 puts the radius mark halfway between axis and edge, at column 298 for w2 =
    // 199. A factor of 1 would already reach the outer column 398.
    if (fLines.lastFactor > 1) {
        const int xa = static_cast<int>(std::nearbyint(w2 + w2 / fLines.lastFactor));
        // The lower end stays within the last ten rows: for h = 223 it lies between 213 and 222,
        // whatever minShape is.
        const int yb = std::clamp(
            std::max(static_cast<int>(std::nearbyint(h * (fLines.minShape + 1))), h - 10), 0, h - 1);
        p.drawLine(xa, base, xa, yb);
        p.drawLine(w2, yb - 5, xa, yb - 5);
        p.drawLine(w2, base, w2, yb);
        const QString text = QStringLiteral("a (%1 µm)").arg(fSettings.contactRadius, 0, 'f', 2);
        QFont f = p.font();
        f.setPointSize(8);
        p.setFont(f);
        p.drawText(QPoint(2 * w2 - w2 / 3 + 3, h - 15 + p.fontMetrics().ascent()), text);
    }
    if (!fSettings.doFill) {
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        const int th = p.fontMetrics().height();
        p.setPen(Qt::black);
        p.drawText(QPoint(1, h - 4 * th + p.fontMetrics().ascent()), QStringLiteral("real indenter"));
        p.setPen(Qt::red);
        p.drawText(QPoint(1, h - 2 * th + p.fontMetrics().ascent()), QStringLiteral("effective indenter"));
    }
    p.end();
    update();
}

bool TIndenterShapeWindow::save2File(const std::string& aFileName)
{
    return saveDimensioned(fImage.width(), fImage.height(), 96, aFileName);
}

bool TIndenterShapeWindow::saveDimensioned(int aWidth, int aHeight, int aDpi, const std::string& aFileName)
{
    QImage picture = fImage.scaled(aWidth, aHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Image files store dots per metre: 96 dpi / 0.0254 is 3779.5, rounded to 3780.
    const int perMetre = static_cast<int>(std::lround(aDpi / 0.0254));
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
    return saveBitmapToImageFile(nullptr, aFileName, picture, aDpi, nullptr);
}

void TIndenterShapeWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, fImage);
}

void TIndenterShapeWindow::mousePressEvent(QMouseEvent* aEvent)
{
    if (aEvent->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(aEvent);
}

namespace {
TIndenterShapeWindow* gShapeWindow = nullptr;
// Runs while the application object is torn down, before the widgets' base.
void deleteShapeWindow()
{
    delete gShapeWindow;
    gShapeWindow = nullptr;
}
} // namespace

TIndenterShapeWindow& getShapeWindow()
{
    if (!gShapeWindow) {
        gShapeWindow = new TIndenterShapeWindow();
        // A widget has to be destroyed while the application object still exists, which a plain
        // static object would not ensure. Registering beside the creation queues one deletion for
        // each window created.
        qAddPostRoutine(deleteShapeWindow);
    }
    return *gShapeWindow;
}

} // namespace lamivex
