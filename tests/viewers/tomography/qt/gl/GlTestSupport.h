/*
 * Brings a volume view to a rendered state, fills it with one component of a field, and reduces
 * pictures of it to numbers that tests can compare with limits. A test first passes
 * showAndCheckGl, usually through the macro at the end, then loads a field, grabs the framebuffer
 * and hands the image to the statistics. Limits on shares and means are used because exact pixels
 * may differ between drivers.
 */
#pragma once
// Helpers of the OpenGL tests: a shown volume view, pictures of it and
// simple pixel statistics.

#include "viewers/tomography/VolumeData.h"
#include "viewers/tomography/qt/VolumeView.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex::test {

inline bool showAndCheckGl(VolumeView& aView, int aW = 400, int aH = 300)
{
    // Asked before the widget is shown, so that a platform without OpenGL is left at once and not
    // after the five second wait.
    if (!VolumeView::openGlAvailable())
        return false;
    aView.resize(aW, aH);
    aView.show();
    if (!QTest::qWaitForWindowExposed(&aView, 5000))
        return false;
    // Renders one frame before the question below, so that the answer comes after OpenGL has been
    // set up and used.
    aView.grabFramebuffer();
    return aView.renderingAvailable();
}

inline void loadField(VolumeView& aView, const IQVField& aField, int aComponent,
                      const TransparencyCut& aCut = {}, bool aReverse = false, int aFrame = 0)
{
    TFieldDataAccess access(aField, aComponent, aFrame, false, aReverse);
    // The grid is bounded by the view's 3D texture size, so the view should have passed
    // showAndCheckGl before.
    const VolumeGeometry g = volumeGeometry(aField, aView.max3DTextureSize());
    std::vector<float> buf;
    fillVolume(access, g, aCut, buf);
    aView.setVolumeData(std::move(buf), g.nx, g.ny, g.nz, g.boxX, g.boxY, g.boxZ);
}

// Each channel may be off by aTol, the limit included: with 6, a channel of 250 matches 244 to
// 256.
inline bool isBackground(const QColor& c, int aTol = 6)
{
    const QColor bg = VolumeView::backgroundColour();
    return std::abs(c.red() - bg.red()) <= aTol && std::abs(c.green() - bg.green()) <= aTol &&
           std::abs(c.blue() - bg.blue()) <= aTol;
}

// Share of background pixels in a rectangle (the whole image by default).
inline double backgroundShare(const QImage& aImage, QRect aRect = {})
{
    if (aRect.isNull())
        aRect = aImage.rect();
    long hits = 0, all = 0;
    // QRect's bottom and right are the last pixels inside, hence <= in both loops.
    for (int y = aRect.top(); y <= aRect.bottom(); ++y)
        for (int x = aRect.left(); x <= aRect.right(); ++x, ++all)
            hits += isBackground(aImage.pixelColor(x, y)) ? 1 : 0;
    return all ? double(hits) / double(all) : 0.0;
}

// Channel means from 0 to 255. The luminance weights add up to 1, so white gives 255.
struct MeanColour {
    double r = 0, g = 0, b = 0;
    double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

inline MeanColour meanColour(const QImage& aImage, QRect aRect = {})
{
    if (aRect.isNull())
        aRect = aImage.rect();
    MeanColour m;
    long n = 0;
    for (int y = aRect.top(); y <= aRect.bottom(); ++y)
        for (int x = aRect.left(); x <= aRect.right(); ++x, ++n) {
            const QColor c = aImage.pixelColor(x, y);
            m.r += c.red();
            m.g += c.green();
            m.b += c.blue();
        }
    // A rectangle without pixels leaves the mean at black.
    if (n) {
        m.r /= double(n);
        m.g /= double(n);
        m.b /= double(n);
    }
    return m;
}

inline int maxSaturation(const QImage& aImage)
{
    int s = 0;
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x) {
            const QColor c = aImage.pixelColor(x, y);
            // The spread between the strongest and weakest channel: 0 for any gray, 255 for pure
            // red.
            const int mx = std::max({c.red(), c.green(), c.blue()});
            const int mn = std::min({c.red(), c.green(), c.blue()});
            s = std::max(s, mx - mn);
        }
    return s;
}

// Mean absolute channel difference of two pictures of the same size.
inline double meanDifference(const QImage& a, const QImage& b)
{
    double d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            d +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    // Three channels were added per pixel, so black against white gives 255 and one channel off by
    // 3 everywhere gives 1.
    return d / (3.0 * a.width() * a.height());
}

} // namespace lamivex::test

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body or
// SetUp and not in a helper. The argument is evaluated twice.
#define LAMIVEX_REQUIRE_GL(view)                                                                             \
    if (!lamivex::test::showAndCheckGl(view))                                                                \
    GTEST_SKIP() << "no OpenGL 3.3 core context: " << (view).lastShaderError().toStdString()
