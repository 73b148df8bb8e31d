#pragma once
// What the compare view shows: lines of x/y points with their point and
// line attributes, and the list of graph items that calls back into the
// view to create, fill and remove its graph lines.

#include "core/base/LamivexTypes.h"

#include <cstdint>
#include <memory>

namespace lamivex {

enum class TQVPointStyle {
    QVPS_DIAGONAL1,
    QVPS_CLEAR,
    QVPS_CROSS,
    QVPS_DIAGCROSS,
    QVPS_DIAGONAL2,
    QVPS_HORIZ,
    QVPS_SOLID,
    QVPS_VERT
};
enum class TQVPointKind {
    QVPK_CUSTOM,
    QVPK_CROSS,
    QVPK_DIAMOND,
    QVPK_DOWNTRIANGLE,
    QVPK_ELLIPSE,
    QVPK_RECTANGLE,
    QVPK_TRIANGLE
};
enum class TQVLineStyle {
    QVLS_CLEAR,
    QVLS_DASH,
    QVLS_DASH_DOT,
    QVLS_DASH_DOT_DOT,
    QVLS_DOT,
    QVLS_INSIDE_FRAME,
    QVLS_SOLID
};

// Colours with red in the lowest byte ($FF0000 is blue).
using TQVColor = std::uint32_t;

class TQVPointAttribute {
public:
    void setColor(TQVColor c) { fPointColor = c; }
    TQVColor getColor() const { return fPointColor; }
    void setBorderColor(TQVColor c) { fBorderColor = c; }
    TQVColor getBorderColor() const { return fBorderColor; }
    void setSize(int pwidth, int pheight)
    {
        fPointWidth = pwidth;
        fPointHeight = pheight;
    }
    int getHSize() const { return fPointWidth; }
    int getVSize() const { return fPointHeight; }
    void setVisibility(bool v) { fPointVisible = v; }
    bool getVisibility() const { return fPointVisible; }
    void setBorderWidth(int w) { fBorderWidth = w; }
    int getBorderWidth() const { return fBorderWidth; }
    void setStyle(TQVPointStyle s) { fPointStyle = s; }
    TQVPointStyle getStyle() const { return fPointStyle; }
    void setKind(TQVPointKind k) { fPointKind = k; }
    TQVPointKind getKind() const { return fPointKind; }
    std::unique_ptr<TQVPointAttribute> copy() const;

private:
    TQVColor fBorderColor = 0;
    TQVColor fPointColor = 0xFF0000;
    int fBorderWidth = 1;
    int fPointHeight = 5;
    int fPointWidth = 5;
    bool fPointVisible = true;
    TQVPointStyle fPointStyle = TQVPointStyle::QVPS_SOLID;
    TQVPointKind fPointKind = TQVPointKind::QVPK_ELLIPSE;
};

class TQVLineAttribute {
public:
    void setColor(TQVColor c) { fLineColor = c; }
    TQVColor getColor() const { return fLineColor; }
    void setStyle(TQVLineStyle s) { fLineStyle = s; }
    TQVLineStyle getStyle() const { return fLineStyle; }
    void setWidth(int w) { fLineWidth = w; }
    int getWidth() const { return fLineWidth; }
    void setVisibility(bool v) { fLineVisible = v; }
    bool getVisibility() const { return fLineVisible; }
    std::unique_ptr<TQVLineAttribute> copy() const;

private:
    TQVColor fLineColor = 0;
    TQVLineStyle fLineStyle = TQVLineStyle::QVLS_SOLID;
    int fLineWidth = 1;
    bool fLineVisible = true;
};

class TQVCompareLine {
public:
    TQVCompareLine();
    std::unique_ptr<TQVCompareLine> copy() const;
    void setPointAttributes(std::unique_ptr<TQVPointAttribute> attr) { fPointAttr = std::move(attr); }
    void setLineAttributes(std::unique_ptr<TQVLineAttribute> attr) { fLineAttr = std::move(attr); }
    const TQVPointAttribute& getPointAttributes() const { return *fPointAttr; }
    const TQVLineAttribute& getLineAttributes() const { return *fLineAttr; }
    void setValues(const GraphPointArray& values) { fLineValues = values; }
    double getX(int index) const { return fLineValues.at(index).x; }
    double getY(int index) const { return fLineValues.at(index).y; }
    int getPointCount() const { return static_cast<int>(fLineValues.size()); }

private:
    std::unique_ptr<TQVPointAttribute> fPointAttr;
    std::unique_ptr<TQVLineAttribute> fLineAttr;
    GraphPointArray fLineValues;
};

// Implemented by the compare view.
class IGraphListParent {
public:
    virtual ~IGraphListParent() = default;
    virtual void setCurveValues(int graphidx, int rexp, int uexp, const TQVCompareLine& selectedGraph) = 0;
    virtual int createGraph() = 0;
    virtual void removeLine(int lineIndex) = 0;
};

struct TGraphListItem {
    std::unique_ptr<TQVCompareLine> graph;
    int graphIdx = 0;
    TGraphListItem* prev = nullptr;
    TGraphListItem* next = nullptr;
    std::int8_t axis = 0;
    std::int8_t valueindex = 0;
    std::int8_t uExp = 0;
    std::int8_t rExp = 0;
    bool active = false;
    int lineWidth = 1;
};
using PGraphListItem = TGraphListItem*;

// A doubly linked list of graph items; it owns the items and their lines.
class TGraphList {
public:
    TGraphList() = default;
    TGraphList(const TGraphList&) = delete;
    TGraphList& operator=(const TGraphList&) = delete;
    ~TGraphList() { destroyGraphList(); }

    void initializeGraphList();
    void setParent(std::shared_ptr<IGraphListParent> par) { fParent = std::move(par); }
    PGraphListItem addGraphToListNew(const TQVCompareLine& g, int uExp, int rExp, int axis, int vi);
    PGraphListItem getStartGraph() const { return fStartItem; }
    // Items of another list are ignored.
    void removeGraph(PGraphListItem old);
    void clearGraphList();
    // Frees every item without calling the parent.
    void destroyGraphList();
    int getGraphCount() const;

private:
    PGraphListItem fStartItem = nullptr;
    PGraphListItem fLastItem = nullptr;
    std::shared_ptr<IGraphListParent> fParent;
};

} // namespace lamivex
