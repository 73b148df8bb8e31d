#pragma once
// The contour plot set-up of a project: the number of contours (5 .. 30),
// the colour scheme and, for every number of contours, the borders between
// neighbouring bands in whole percent, which the user drags on a colour
// scale. Kept in section "contourplot" of the project settings file.

#include "persistence/NullSettings.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/ColorTypes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lamivex {

// Borders 1 .. 29 in percent; n contours use borders 1 .. n - 1.
using TBorderValues = std::array<int, 29>;

class TContourPlotInfo {
public:
    TContourPlotInfo() = default;
    TContourPlotInfo(const TBorderValues& aBorders, int aCount);
    int getBorderCount() const { return fBorderCount; }
    // Border counted from 1; 0 outside 1 .. 29.
    int getBorderValue(int aBorder) const;
    void setBorderValue(int aBorder, int aValue);
    // The used borders 1 .. n - 1.
    std::vector<int> usedBorders() const;
    // The same borders without a copy, valid while the info lives.
    std::span<const int> usedBorderView() const
    {
        return std::span(fBorders).first(static_cast<std::size_t>(std::max(fBorderCount - 1, 0)));
    }
    // The scheme colour of band k / n of a relative value; a value on a
    // border belongs to the band above it.
    TColor getContourColor(double aValue) const;
    bool isEqual(const TContourPlotInfo& aInfo) const;

    std::string colorString; // empty until the page sets it

private:
    int fBorderCount = 0;
    TBorderValues fBorders{};
};

class TContourPlotSetupLogic : public IContourPlotSettings {
public:
    // Geometry of the colour scale picture: percentage p at row 315 - 3 p.
    static constexpr int kImageWidth = 137;
    static constexpr int kImageHeight = 330;
    static constexpr int kScaleLeft = 35;
    static constexpr int kScaleRight = 75;
    static constexpr int kMarkerLeft = 80;
    static constexpr int kMarkerRight = 95;
    static constexpr int kTextLeft = 100;

    TContourPlotSetupLogic();

    void save2ini(IOrvikIniFile& aSaveFile) override;
    // A count outside 5 .. 30 is clamped; a border list that is not 1 .. 99
    // and strictly increasing falls back to its defaults, reported once.
    void loadfromini(IOrvikIniFile& aLoadFile) override;
    void assignPageControl(INativeTabSheet* aTab) override;
    std::string getTabName() override { return {}; }
    float getColorvalueForValue(float aValue) override;

    int getCount() const { return fCount; }
    // Clamped to 5 .. 30; redraws and tells the graph when live.
    void setCount(int aCount);
    const std::string& getColorString() const { return fColorString; }
    // The scheme of the page and of every info; redraws.
    void setScheme(const std::string& aScheme);
    // "color2", "gray", "rainbow" as they are; any other text is "color1".
    static std::string knownScheme(const std::string& aText);
    bool isLive() const { return fLive; }
    void setLive(bool aLive);

    TContourPlotInfo& getInfo() { return fInfos[static_cast<std::size_t>(fCount - 5)]; }
    const TContourPlotInfo& infoFor(int aCount) const;

    // Dragging on the colour scale picture (of height aHeight).
    void mouseDown(int aX, int aY);
    void mouseMove(int aY, int aHeight = kImageHeight);
    void mouseUp(int aY, int aHeight = kImageHeight);
    int draggedBorder() const { return fBorderPoint; }
    // Moves the dragged border to row aY; answers false when refused.
    bool moveBorder(int aY, bool aNotify, int aHeight = kImageHeight);

    // The colour of scale row a + 15 (a = 0 .. H - 30).
    TColor scaleRowColor(int aRow, int aHeight) const;
    // The colour of marker k, the scheme colour of k / n.
    TColor markerColor(int aBorder) const;
    static int markerTopRow(int aPercent) { return 300 - 3 * aPercent + 13; }

    // Redraws the markers; with aNotify the graph hears of it when live.
    void drawBorders(bool aNotify);
    void setSettingsTo2DGraph();

    // The form's side.
    std::function<void()> onRedraw;
    std::function<void()> onShowControls;
    std::function<void(INativeTabSheet*)> onAssign;
    // The 2D graph's contourPlotChanged.
    std::function<void()> notifyGraph;
    // How damaged borders of a loaded file are told (number, text); the
    // default reports an input error.
    std::function<void(int, const std::string&)> reportLoadProblem;

private:
    // The section as last written, with the values it holds: a save
    // rewrites only the keys whose values changed and hands the file the
    // whole section. Copies share it; it always tells what it holds.
    struct TWrittenSection;
    std::shared_ptr<TWrittenSection> fWritten;

    std::array<TContourPlotInfo, 26> fInfos;
    int fCount = 5;
    std::string fColorString = "gray";
    bool fLive = false;
    int fBorderPoint = 0;
    bool fDoDrag = false;
};

} // namespace lamivex
