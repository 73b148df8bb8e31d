#pragma once
// Helpers of the shell widget tests: screenshots and pixel counts.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace lamivex::test {

// Grabs aWidget into the screenshot folder as <name>.png and answers the image.
inline QImage saveScreenshot(QWidget& aWidget, const QString& aName)
{
    QDir().mkpath(QStringLiteral(LAMIVEX_SCREENSHOT_DIR));
    const QImage image = aWidget.grab().toImage();
    image.save(QStringLiteral(LAMIVEX_SCREENSHOT_DIR) + '/' + aName + QStringLiteral(".png"));
    return image;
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
