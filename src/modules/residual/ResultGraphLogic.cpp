/*
 * Holds the state a result graph is drawn from and copies statistics out of a borrowed handler.
 * Labels are a snapshot taken by updateHandlerData, so they need a new call after a calculation,
 * while band reads mean and deviation when it is asked. Point ids and name items share one
 * numbering from 0, which is what lets a check in the name list find its point.
 */
#include "modules/residual/ResultGraphLogic.h"

#include <cmath>

namespace lamivex {

int TResultGraphLogic::addLines(TResultGraphLineGroup aGroup)
{
    fGroups.push_back(std::move(aGroup));
    return static_cast<int>(fGroups.size()) - 1;
}

void TResultGraphLogic::setLinePoints(int aGroup, int aLine,
                                      const std::vector<std::pair<double, double>>& aPoints)
{
    TResultGraphLine& line = group(aGroup).lines.at(static_cast<std::size_t>(aLine));
    line.points.clear();
    line.points.reserve(aPoints.size());
    // Ids restart at 0 and the points start out shown, so a refill drops earlier hiding.
    int id = 0;
    for (auto [x, y] : aPoints)
        line.points.push_back({id++, x, y, true});
}

void TResultGraphLogic::setDataHandler(TResultDataHandler* aHandler, bool aAlongAverageCurve)
{
    fHandler = aHandler;
    fAlongCurve = aAlongAverageCurve;
}

void TResultGraphLogic::updateHandlerData()
{
    if (!fHandler)
        return;
    fLabels = {"min: " + fHandler->getMinValueForView(), "max: " + fHandler->getMaxValueForView(),
               "avg: " + fHandler->getAverageValueForView(),
               "dev: " + fHandler->getStandardDeviationForView()};
}

std::pair<std::string, std::string> TResultGraphLogic::setActiveLines(int aIndex)
{
    std::pair<std::string, std::string> captions;
    for (int i = 0; i < groupCount(); ++i) {
        TResultGraphLineGroup& g = group(i);
        // An index outside the groups, such as -1, disables them all and leaves both captions
        // empty.
        g.enabled = i == aIndex;
        if (g.enabled)
            captions = {g.leftCaption, g.bottomCaption};
    }
    return captions;
}

std::optional<TResultGraphBand> TResultGraphLogic::band() const
{
    if (!fHandler)
        return std::nullopt;
    TResultGraphBand b;
    b.alongCurve = fAlongCurve;
    b.average = fHandler->getAverageValue();
    b.deviation = fHandler->getStandardDeviation();
    if (fAlongCurve) {
        TResultDataHandler* handler = fHandler;
        // Captures the handler itself, not this graph, so the handler must outlive the returned
        // band.
        b.averageAt = [handler](double aPos) { return handler->getAverageValueForPos(aPos); };
    }
    return b;
}

void TResultGraphLogic::setPointNames(const std::vector<std::string>& aNames)
{
    fNames.clear();
    for (const std::string& n : aNames)
        fNames.push_back({n, true});
}

void TResultGraphLogic::setPointChecked(int aItem, bool aChecked)
{
    if (aItem < 0 || aItem >= static_cast<int>(fNames.size()))
        return;
    fNames[static_cast<std::size_t>(aItem)].checked = aChecked;
    // The name keeps its new check even when there is no line to apply it to.
    if (fGroups.empty() || fGroups.front().lines.empty())
        return;
    for (TResultGraphPoint& p : fGroups.front().lines.front().points)
        if (p.id == aItem)
            p.shown = aChecked;
}

void TResultGraphLogic::showAverage(bool aValue, int aFlatness)
{
    if (fHandler)
        fHandler->showAverageData(aValue, aFlatness);
}

std::pair<int, int> TResultGraphLogic::exportPointSize(int aSize, double aSx, double aSy)
{
    // Rounds to whole pixels: size 5 with 1.5 × 2 gives 8 wide and 10 high.
    return {static_cast<int>(std::lround(aSx * aSize)), static_cast<int>(std::lround(aSize * aSy))};
}

} // namespace lamivex
