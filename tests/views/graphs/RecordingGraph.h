/*
 * Gives selector tests a graph whose state they can read and change directly, since its lines and
 * captions are public. A line's number is its position in the vector, and because entries are
 * never erased, a number stays valid for the life of the object. The setters overwrite the stored
 * state, while separate counters tell how often a line was locked, unlocked, cleared or switched.
 */
#pragma once
// An IGraphAccess that keeps its lines in memory and logs what reaches it.

#include "views/graphs/LineGraph.h"

#include <string>
#include <vector>

namespace lamivex::test {

class RecordingGraph : public IGraphAccess {
public:
    struct Line {
        bool active = true;
        TQVLineAttribute lineAttr;
        TQVPointAttribute pointAttr;
        std::string name = " ";
        std::vector<std::pair<double, double>> points;
        int locks = 0;
        int unlocks = 0;
        int clears = 0;
        int activityCalls = 0;
    };
    std::vector<Line> lines;
    std::string leftCaption, bottomCaption;

    // at() throws std::out_of_range for a number that addLine() never returned, so a wrong index
    // fails the test instead of reading foreign memory.
    bool getLineActivity(int i) const override { return lines.at(i).active; }
    void setLineActivity(int i, bool a) override
    {
        lines.at(i).active = a;
        // Counts the call even when the activity stays the same, so superfluous updates show up.
        // addLine() sets the activity without counting.
        ++lines.at(i).activityCalls;
    }
    int addLine(bool a) override
    {
        lines.emplace_back();
        lines.back().active = a;
        return static_cast<int>(lines.size()) - 1;
    }
    // The entry stays, with its points, so later lines keep their numbers and a test can still
    // look at the deleted line.
    void deleteLine(int i) override { lines.at(i).active = false; }
    void addXYValues(int i, double x, double y) override { lines.at(i).points.emplace_back(x, y); }
    // The caller gets a copy it owns; changes reach the line only through setLineAttributes().
    std::unique_ptr<TQVLineAttribute> getLineAttributes(int i) const override
    {
        return std::make_unique<TQVLineAttribute>(lines.at(i).lineAttr);
    }
    std::unique_ptr<TQVPointAttribute> getPointAttributes(int i) const override
    {
        return std::make_unique<TQVPointAttribute>(lines.at(i).pointAttr);
    }
    void setLineAttributes(int i, const TQVLineAttribute& a) override { lines.at(i).lineAttr = a; }
    void setPointAttributes(int i, const TQVPointAttribute& a) override { lines.at(i).pointAttr = a; }
    void setLineName(int i, const std::string& n) override { lines.at(i).name = n; }
    void lockLine(int i) override { ++lines.at(i).locks; }
    void unLockLine(int i) override { ++lines.at(i).unlocks; }
    void clearLine(int i) override
    {
        lines.at(i).points.clear();
        // Counted apart from the points, because a cleared and refilled line would otherwise look
        // untouched.
        ++lines.at(i).clears;
    }
    void setLeftAxisCaption(const std::string& c) override { leftCaption = c; }
    void setBottomAxisCaption(const std::string& c) override { bottomCaption = c; }
    void redrawGraph() override {}
};

} // namespace lamivex::test
