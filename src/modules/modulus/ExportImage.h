#pragma once
// A chart rendered for a report: the picture behind a toolkit-neutral
// handle, with its size in pixels. The evaluation views hand it to the pages
// that put several charts into one report.

#include "app/widgets/NativeControls.h"

#include <memory>

namespace lamivex {

class INativeBitmap {
public:
    virtual ~INativeBitmap() = default;
    // The toolkit's picture object.
    virtual TNativeComponent getComponent() = 0;
};
using INativeBitmapPtr = std::shared_ptr<INativeBitmap>;

class IExportImage {
public:
    virtual ~IExportImage() = default;
    // A new handle on the picture.
    virtual INativeBitmapPtr getImage() = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
};
using IExportImagePtr = std::shared_ptr<IExportImage>;

} // namespace lamivex
