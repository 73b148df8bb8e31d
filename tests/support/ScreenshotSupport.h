#pragma once
// Screenshots of forms for the Qt tests: the widget grabbed into
// LAMIVEX_SCREENSHOT_DIR/<name>.png, and simple pixel statistics.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QSet>

#include <QString>
#include <QWidget>
#include <functional>

#include <cstdio>
#include <cstdlib>

namespace lamivex::test {

// Writes aImage as LAMIVEX_SCREENSHOT_DIR/<name>.png through a temporary
// file and a rename: the runs with "." and "," write the same screenshots at
// the same time, and neither may leave a half-written file.
inline bool saveScreenshot(const QImage& aImage, const QString& aName)
{
    const QString dir = QString(LAMIVEX_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString target = dir + "/" + aName + ".png";
    const QString temp = target + "." + QString::number(QCoreApplication::applicationPid()) + ".tmp";
    if (!aImage.save(temp, "PNG"))
        return false;
    // POSIX rename replaces the target in one step, whichever run is last.
    if (std::rename(temp.toLocal8Bit().constData(), target.toLocal8Bit().constData()) == 0)
        return true;
    QFile::remove(temp);
    return false;
}

inline QImage grabScreenshot(QWidget& aWidget, const QString& aName)
{
    aWidget.ensurePolished();
    // Layout changes wait in the event queue until the event loop runs (a
    // scroll area sizes its content there); the picture shows them done.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (aWidget.layout())
        aWidget.layout()->activate();
    QImage image = aWidget.grab().toImage();
    saveScreenshot(image, aName);
    return image;
}

// The share of pixels within aTolerance of aColour in each channel.
inline double colourShare(const QImage& aImage, const QColor& aColour, int aTolerance = 8)
{
    if (aImage.isNull())
        return 0;
    long hits = 0;
    const QImage rgb = aImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (std::abs(c.red() - aColour.red()) <= aTolerance &&
                std::abs(c.green() - aColour.green()) <= aTolerance &&
                std::abs(c.blue() - aColour.blue()) <= aTolerance)
                ++hits;
        }
    return double(hits) / (double(rgb.width()) * rgb.height());
}

// The number of distinct colours (bounded by aLimit).
inline int distinctColours(const QImage& aImage, int aLimit = 4096)
{
    QSet<QRgb> seen;
    const QImage rgb = aImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height() && seen.size() < aLimit; ++y)
        for (int x = 0; x < rgb.width(); ++x)
            seen.insert(rgb.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Pixels within aRect (whole image when empty) that satisfy aTest.
inline int countPixels(const QImage& aImage, const std::function<bool(QColor)>& aTest, QRect aRect = {})
{
    if (aRect.isNull())
        aRect = aImage.rect();
    int n = 0;
    for (int y = aRect.top(); y <= aRect.bottom(); ++y)
        for (int x = aRect.left(); x <= aRect.right(); ++x)
            if (aTest(aImage.pixelColor(x, y)))
                ++n;
    return n;
}

inline bool near(QColor a, QColor b, int tol = 6)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

inline bool isDark(QColor c)
{
    return c.lightness() < 80;
}

} // namespace lamivex::test
