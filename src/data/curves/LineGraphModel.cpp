/*
 * Holds the lines, captions and display settings of a graph and tells the registered procedures
 * when something was stored. A setter for one line reaches it through edit(), whose bounds check
 * throws on a bad line number before anything is stored or announced. Setters end in changed(),
 * which stays silent while the lock count is above zero, so a batch between lock() and unlock()
 * causes one round of calls. Old and new values are not compared, so storing an equal value
 * notifies as well.
 */
#include "data/curves/LineGraphModel.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

TLineGraphModel::TLineGraphModel() = default;

int TLineGraphModel::addLine(const std::string& aName)
{
    TLineGraphLine l;
    l.name = aName;
    // A new line shows no markers until setPointAttribute() supplies a visible attribute.
    l.point.setVisibility(false);
    fLines.push_back(std::move(l));
    changed();
    return getLineCount() - 1;
}

void TLineGraphModel::setLineName(int aLine, const std::string& aName)
{
    edit(aLine).name = aName;
    changed();
}

void TLineGraphModel::setLineColor(int aLine, TQVColor aColor)
{
    edit(aLine).color = aColor;
    changed();
}

void TLineGraphModel::setLineStyle(int aLine, TQVLineStyle aStyle)
{
    edit(aLine).style = aStyle;
    changed();
}

void TLineGraphModel::setPointAttribute(int aLine, const TQVPointAttribute& aAttr)
{
    edit(aLine).point = aAttr;
    changed();
}

void TLineGraphModel::setLineOnRightAxis(int aLine, bool aRight)
{
    edit(aLine).rightAxis = aRight;
    changed();
}

void TLineGraphModel::setLineActive(int aLine, bool aActive)
{
    edit(aLine).active = aActive;
    changed();
}

void TLineGraphModel::clearLine(int aLine)
{
    edit(aLine).points.clear();
    changed();
}

void TLineGraphModel::addPoint(int aLine, double aX, double aY)
{
    edit(aLine).points.push_back({aX, aY});
    changed();
}

void TLineGraphModel::setPoint(int aLine, int aIndex, double aX, double aY)
{
    edit(aLine).points.at(static_cast<std::size_t>(aIndex)) = {aX, aY};
    changed();
}

TGraphPoint TLineGraphModel::getPoint(int aLine, int aIndex) const
{
    return line(aLine).points.at(static_cast<std::size_t>(aIndex));
}

void TLineGraphModel::setAxisCaption(TGraphAxis aAxis, const std::string& aCaption)
{
    // The index follows the enumerator order: left 0, right 1, bottom 2. Another axis needs a
    // longer fCaptions.
    fCaptions[static_cast<int>(aAxis)] = aCaption;
    changed();
}

std::string TLineGraphModel::getAxisCaption(TGraphAxis aAxis) const
{
    return fCaptions[static_cast<int>(aAxis)];
}

void TLineGraphModel::setRightAxis(bool aEnabled, bool aInverted, int aMargin)
{
    fRightEnabled = aEnabled;
    fRightInverted = aInverted;
    fRightMargin = aMargin;
    changed();
}

TGraphRange TLineGraphModel::getAxisRange(TGraphAxis aAxis) const
{
    bool any = false;
    TGraphRange r;
    for (const auto& l : fLines) {
        if (!l.active)
            continue;
        // The bottom axis takes x from active lines of both sides; left and right take y only from
        // their own lines.
        if (aAxis != TGraphAxis::bottom && l.rightAxis != (aAxis == TGraphAxis::right))
            continue;
        for (const auto& p : l.points) {
            const double v = aAxis == TGraphAxis::bottom ? p.x : p.y;
            if (!std::isfinite(v))
                continue;
            // The first finite value sets both ends, because r starts as 0 to 1: values 5 and 8
            // would otherwise give 0 to 8.
            if (!any) {
                r = {v, v};
                any = true;
            } else {
                r.min = std::min(r.min, v);
                r.max = std::max(r.max, v);
            }
        }
    }
    return any ? r : TGraphRange{};
}

void TLineGraphModel::setBackgroundColor(TQVColor aColor)
{
    fBackground = aColor;
    changed();
}

void TLineGraphModel::showLegendOnUpperLeftCorner()
{
    fLegendUpperLeft = true;
    changed();
}

void TLineGraphModel::unlock()
{
    // A surplus unlock() leaves the count at 0; a negative count would silence changed(), which
    // tests for non-zero.
    if (fLocks > 0)
        --fLocks;
    changed();
}

void TLineGraphModel::redraw()
{
    changed();
}

void TLineGraphModel::setChangedProc(const void* aOwner, std::function<void()> aProc)
{
    // Removing first keeps one entry per owner; a replaced procedure moves to the end of the call
    // order.
    std::erase_if(fChanged, [aOwner](const auto& e) { return e.first == aOwner; });
    if (aProc)
        fChanged.emplace_back(aOwner, std::move(aProc));
}

void TLineGraphModel::changed()
{
    if (fLocks != 0)
        return;
    const auto procs = fChanged; // a procedure may change the list
    for (const auto& e : procs)
        e.second();
}

} // namespace lamivex
