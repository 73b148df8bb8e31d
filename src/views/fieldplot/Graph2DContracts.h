#pragma once
// Two further faces of the field plot page: the page as a multi-animation
// view sees it, and the page as a part of a tab. Only the page widget
// implements them, so asking another IGraph2D for them answers nullptr.

#include "app/widgets/NativeControls.h"

#include <string>
#include <vector>

namespace lamivex {

class TQVCalculatedField;

class IMultiAnimationGraph {
public:
    virtual ~IMultiAnimationGraph() = default;
    // Not owned; nullptr shows the page's own field again.
    virtual void setCalculatedField(TQVCalculatedField* aField) = 0;
    virtual void setScratchImage(const std::string& aFileName) = 0;
    virtual void EnableXYZButtons() = 0;
    virtual void drawAfterLoad() = 0;
    virtual void setAndShowHeadLine(const std::string& aHeadLine) = 0;
    virtual INativePanelPtr getPanel() = 0;
    virtual void hideRightSideComponents() = 0;
    virtual int getrightSideGBWidth() = 0;
    virtual void redrawForAnimation() = 0;
    virtual void fillConfig() = 0;
    virtual void changeFieldValue(int aIndex) = 0;
    // These three have nothing to do on this page.
    virtual void setHeadLine(const std::string&) {}
    virtual void setViewPoint(const std::vector<double>&) {}
    virtual std::vector<double> getViewPoint() { return {}; }
};

class IMultiPagePart {
public:
    virtual ~IMultiPagePart() = default;
    // The plot panel fills the tab.
    virtual void assign2Tab(INativeTabSheet& aTab) = 0;
};

} // namespace lamivex
