#pragma once
// The Qt side of the report pictures: a QImage behind INativeBitmap and a
// rendered chart with its size. Both share the picture (QImage is
// implicitly shared), so a handle never outlives its pixels.

#include "modules/modulus/ExportImage.h"

#include <QImage>

namespace lamivex {

class TNativeBitmapQt : public INativeBitmap {
public:
    explicit TNativeBitmapQt(std::shared_ptr<QImage> aImage) : fImage(std::move(aImage)) {}
    // The QImage.
    TNativeComponent getComponent() override { return fImage.get(); }

private:
    std::shared_ptr<QImage> fImage;
};

class TExportImageData : public IExportImage {
public:
    TExportImageData(QImage aImage, int aWidth, int aHeight)
        : fImage(std::make_shared<QImage>(std::move(aImage))), fWidth(aWidth), fHeight(aHeight)
    {
    }
    INativeBitmapPtr getImage() override { return std::make_shared<TNativeBitmapQt>(fImage); }
    int getWidth() const override { return fWidth; }
    int getHeight() const override { return fHeight; }

private:
    std::shared_ptr<QImage> fImage;
    int fWidth;
    int fHeight;
};

} // namespace lamivex
