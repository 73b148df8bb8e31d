#pragma once
// The line graph as the curve forms use it: numbered lines with a colour,
// a style, point markers and an axis, three axis captions and the automatic
// axis ranges. TLineGraphModel keeps all of it without drawing; a widget
// draws the model and is told through the changed procedure.

#include "core/base/LamivexTypes.h"
#include "data/curves/CurveDisplay.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

enum class TGraphAxis { left, right, bottom };

struct TGraphRange {
    double min = 0, max = 1;
};

class IQVLineGraph {
public:
    virtual ~IQVLineGraph() = default;
    // The number of the new line, counting from 0.
    virtual int addLine(const std::string& aName) = 0;
    virtual int getLineCount() const = 0;
    virtual void setLineName(int aLine, const std::string& aName) = 0;
    virtual void setLineColor(int aLine, TQVColor aColor) = 0;
    virtual void setLineStyle(int aLine, TQVLineStyle aStyle) = 0;
    // Markers are drawn only when the attribute is visible.
    virtual void setPointAttribute(int aLine, const TQVPointAttribute& aAttr) = 0;
    virtual void setLineOnRightAxis(int aLine, bool aRight) = 0;
    virtual void setLineActive(int aLine, bool aActive) = 0;
    virtual bool isLineActive(int aLine) const = 0;
    virtual void clearLine(int aLine) = 0;
    virtual void addPoint(int aLine, double aX, double aY) = 0;
    virtual void setPoint(int aLine, int aIndex, double aX, double aY) = 0;
    virtual int getPointCount(int aLine) const = 0;
    virtual TGraphPoint getPoint(int aLine, int aIndex) const = 0;
    virtual void setAxisCaption(TGraphAxis aAxis, const std::string& aCaption) = 0;
    virtual std::string getAxisCaption(TGraphAxis aAxis) const = 0;
    virtual void setRightAxis(bool aEnabled, bool aInverted, int aMargin) = 0;
    // The range of the active lines of an axis (0 to 1 without points).
    virtual TGraphRange getAxisRange(TGraphAxis aAxis) const = 0;
    virtual void setBackgroundColor(TQVColor aColor) = 0;
    virtual void showLegendOnUpperLeftCorner() = 0;
    // Changes between lock and unlock are drawn once, at the unlock.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void redraw() = 0;
};

struct TLineGraphLine {
    std::string name;
    TQVColor color = 0;
    TQVLineStyle style = TQVLineStyle::QVLS_SOLID;
    TQVPointAttribute point;
    bool rightAxis = false;
    bool active = true;
    GraphPointArray points;
};

class TLineGraphModel : public IQVLineGraph {
public:
    TLineGraphModel();

    int addLine(const std::string& aName) override;
    int getLineCount() const override { return static_cast<int>(fLines.size()); }
    void setLineName(int aLine, const std::string& aName) override;
    void setLineColor(int aLine, TQVColor aColor) override;
    void setLineStyle(int aLine, TQVLineStyle aStyle) override;
    void setPointAttribute(int aLine, const TQVPointAttribute& aAttr) override;
    void setLineOnRightAxis(int aLine, bool aRight) override;
    void setLineActive(int aLine, bool aActive) override;
    bool isLineActive(int aLine) const override { return line(aLine).active; }
    void clearLine(int aLine) override;
    void addPoint(int aLine, double aX, double aY) override;
    void setPoint(int aLine, int aIndex, double aX, double aY) override;
    int getPointCount(int aLine) const override { return static_cast<int>(line(aLine).points.size()); }
    TGraphPoint getPoint(int aLine, int aIndex) const override;
    void setAxisCaption(TGraphAxis aAxis, const std::string& aCaption) override;
    std::string getAxisCaption(TGraphAxis aAxis) const override;
    void setRightAxis(bool aEnabled, bool aInverted, int aMargin) override;
    TGraphRange getAxisRange(TGraphAxis aAxis) const override;
    void setBackgroundColor(TQVColor aColor) override;
    void showLegendOnUpperLeftCorner() override;
    void lock() override { ++fLocks; }
    void unlock() override;
    void redraw() override;

    const TLineGraphLine& line(int aLine) const { return fLines.at(static_cast<std::size_t>(aLine)); }
    bool isRightAxisEnabled() const { return fRightEnabled; }
    bool isRightAxisInverted() const { return fRightInverted; }
    int getRightAxisMargin() const { return fRightMargin; }
    TQVColor getBackgroundColor() const { return fBackground; }
    bool isLegendOnUpperLeftCorner() const { return fLegendUpperLeft; }
    // Called after every change outside a lock, one procedure per owner;
    // an empty procedure removes the owner's.
    void setChangedProc(const void* aOwner, std::function<void()> aProc);

private:
    TLineGraphLine& edit(int aLine) { return fLines.at(static_cast<std::size_t>(aLine)); }
    void changed();

    std::vector<TLineGraphLine> fLines;
    std::string fCaptions[3];
    bool fRightEnabled = false;
    bool fRightInverted = false;
    int fRightMargin = 0;
    TQVColor fBackground = 0xFFFFFF;
    bool fLegendUpperLeft = false;
    int fLocks = 0;
    std::vector<std::pair<const void*, std::function<void()>>> fChanged;
};

} // namespace lamivex
