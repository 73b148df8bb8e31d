#pragma once
// The result line graph without its form: groups of lines (one group
// enabled at a time, giving the axis captions), the statistics labels of a
// result data handler, the band of average ± deviation (along the average
// curve or around the constant average), the point-name list that hides
// and shows points by identity, and the point sizes of a scaled export.

#include "modules/residual/ResultDataHandler.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

struct TResultGraphPoint {
    int id = 0; // the point name's item
    double x = 0;
    double y = 0;
    bool shown = true;
};

struct TResultGraphLine {
    std::vector<TResultGraphPoint> points;
    bool active = true;
    int pointSize = 5;
    int pointHeight = 0;        // 0: as wide as high
    unsigned colour = 0xFF0000; // as the line graph takes it: 0x00BBGGRR
};

struct TResultGraphLineGroup {
    std::string leftCaption;
    std::string bottomCaption;
    std::vector<TResultGraphLine> lines;
    bool enabled = true;
    // the left axis starts at 0 (densities)
    bool leftFromZero = false;
};

struct TResultGraphBand {
    bool alongCurve = false;
    double average = 0;
    double deviation = 0;
    std::function<double(double)> averageAt;
};

struct TPointNameItem {
    std::string name;
    bool checked = true;
};

class TResultGraphLogic {
public:
    // The group's index (the count before adding).
    int addLines(TResultGraphLineGroup aGroup);
    TResultGraphLineGroup& group(int aIndex) { return fGroups.at(static_cast<std::size_t>(aIndex)); }
    int groupCount() const { return static_cast<int>(fGroups.size()); }
    // Fills line aLine of group aGroup with points whose ids follow their order.
    void setLinePoints(int aGroup, int aLine, const std::vector<std::pair<double, double>>& aPoints);

    void setDataHandler(TResultDataHandler* aHandler, bool aAlongAverageCurve);
    // "min: ", "max: ", "avg: ", "dev: " and the handler's texts; untouched
    // without a handler.
    void updateHandlerData();
    const std::array<std::string, 4>& labels() const { return fLabels; }
    // Only group aIndex enabled; answers its captions (left, bottom).
    std::pair<std::string, std::string> setActiveLines(int aIndex);
    // Without a handler: none.
    std::optional<TResultGraphBand> band() const;

    // Every name checked; a name's item hides or shows the main line's
    // point of the same identity in the first group.
    void setPointNames(const std::vector<std::string>& aNames);
    const std::vector<TPointNameItem>& pointNames() const { return fNames; }
    void setPointChecked(int aItem, bool aChecked);

    // "show average" with the flatness edit.
    void showAverage(bool aValue, int aFlatness);
    int blend() const { return fBlend; }
    void setBlend(int aValue) { fBlend = aValue; }

    // The point size of line 0 while an export sx × sy larger is drawn.
    static std::pair<int, int> exportPointSize(int aSize, double aSx, double aSy);

private:
    std::vector<TResultGraphLineGroup> fGroups;
    TResultDataHandler* fHandler = nullptr;
    bool fAlongCurve = false;
    std::array<std::string, 4> fLabels{"min:", "max:", "max:", "max:"};
    std::vector<TPointNameItem> fNames;
    int fBlend = 66;
};

} // namespace lamivex
