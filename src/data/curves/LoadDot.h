#pragma once
// The panel of load dots (indentation positions with their loads) as the
// animation and load pages see it. This edition holds no dots.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <string>

namespace lamivex {

class ILoadDot {
public:
    virtual ~ILoadDot() = default;
    virtual TLoadDotArray getLoadDotArray() const = 0;
    virtual int getUsedLoadDotCount() const = 0;
    // No list in this edition.
    virtual const TLoadDotArray* getIndenterList() const = 0;
    virtual TLoadDotItem getLoadDot(int aIdx) const = 0;
    virtual void createDotAt(double aX, double aY) = 0;
    virtual void createLoadDot(double a, double c0, double c2, double c4, double c6, double f, double tx) = 0;
    virtual void createLoadDotsFromArray(const TLoadDotArray& aDots) = 0;
    virtual void createPage() = 0;
    virtual void hideTakeButton() = 0;
    virtual void setDesignForAddLoadDotToAnimation() = 0;
    virtual void setLoadDotMode(int aMode) = 0;
    virtual void setPanelPositionLTWH(int aLeft, int aTop, int aWidth, int aHeight) = 0;
    virtual void setPanelWidthAndHeight(int aWidth, int aHeight) = 0;
    virtual void showPanel() = 0;
    virtual void setStartFolder(const std::string& aPath) = 0;
    virtual void resetBeforeLoad() = 0;
    virtual void refreshPage() = 0;
    virtual bool isLoadDotSelected() const = 0;
    virtual double getExtentX() const = 0;
    virtual double getExtentY() const = 0;
};
using ILoadDotPtr = std::shared_ptr<ILoadDot>;

} // namespace lamivex
