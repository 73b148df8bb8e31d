#pragma once
// The indenter shape window as the load page calls it.

#include "core/params/ShapeParam.h"

#include <string>

namespace lamivex {

class IIndenterShapeWindow {
public:
    virtual ~IIndenterShapeWindow() = default;
    virtual void setHeightAndWidth(int aHeight, int aWidth) = 0;
    virtual void showWindow() = 0;
    virtual void closeWindow() = 0;
    virtual bool isWindowVisible() const = 0;
    // One shape, filled, with the "effective Indenter" caption.
    virtual void drawNew(const TShapeParam& aShape, double aContactRadius, double aDepth) = 0;
    // The real and the effective indenter (or the loaded surface).
    virtual void drawRealIndenter(const TShapeParam& aEffShape, const TShapeParam& aRealShape,
                                  double aContactRadius, double aDepth, bool aWithoutForce,
                                  double aExtMaxShape, bool aDoFill) = 0;
    // The picture at its own size and 96 dpi; the kind follows the extension.
    virtual bool save2File(const std::string& aFileName) = 0;
};

} // namespace lamivex
