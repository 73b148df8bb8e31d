#pragma once
// A small vector canvas that writes an enhanced metafile through libEMF:
// filled rectangles, lines, text and pictures (as runs of equal colour,
// since the library writes no bitmaps). Coordinates are pixels at 96 dpi.
// The file goes to a temporary name and is renamed over the target on
// finish().

#include <QColor>
#include <QImage>
#include <QRect>

#include <memory>
#include <string>

namespace lamivex {

class TEmfCanvas {
public:
    // Raises std::runtime_error when the file cannot be started. The frame
    // (the picture's printed size, 0.01 mm) is aWidth x aHeight at 96 dpi
    // unless given.
    TEmfCanvas(const std::string& aFileName, int aWidth, int aHeight, const std::string& aDescription,
               long aFrameWidth = -1, long aFrameHeight = -1);
    ~TEmfCanvas();
    TEmfCanvas(const TEmfCanvas&) = delete;
    TEmfCanvas& operator=(const TEmfCanvas&) = delete;

    void fillRect(const QRect& aRect, QColor aColor);
    void line(int x1, int y1, int x2, int y2, QColor aColor, int aWidth = 1);
    // Text with its top-left corner at (x, y); aAngleTenths turns it (900:
    // running upwards).
    void text(int x, int y, const std::string& aText, int aPixelSize, bool aBold, QColor aColor = Qt::black,
              int aAngleTenths = 0);
    // aPicture stretched into aTarget without smoothing.
    void picture(const QRect& aTarget, const QImage& aPicture);
    // Closes the metafile and moves it into place; raises on failure.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> fImpl;
};

} // namespace lamivex
