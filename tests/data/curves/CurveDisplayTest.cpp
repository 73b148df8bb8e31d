/*
 * Runs a graph list against a parent that logs its calls as text, and checks that copied point and
 * line attributes keep their values. The log turns call order and arguments into plain strings, so
 * the list test can compare single entries and also the log's length before and after a step. The
 * copy test first moves values away from their defaults, since a copy that fell back to defaults
 * would otherwise pass.
 */
#include "data/curves/CurveDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

class RecordingParent : public IGraphListParent {
public:
    void setCurveValues(int graphidx, int rexp, int uexp, const TQVCompareLine& g) override
    {
        // The log puts rexp before uexp, while addGraphToListNew takes them the other way round: a
        // graph added with -3 and 6 is logged as "set 10 6 -3 2", 10 being the graph and 2 its
        // point count.
        calls.push_back("set " + std::to_string(graphidx) + " " + std::to_string(rexp) + " " +
                        std::to_string(uexp) + " " + std::to_string(g.getPointCount()));
    }
    int createGraph() override
    {
        calls.push_back("create");
        return next++;
    }
    void removeLine(int lineIndex) override { calls.push_back("remove " + std::to_string(lineIndex)); }
    std::vector<std::string> calls;
    // Starting at 10 keeps a graph index from being mistaken for a list position or a count.
    int next = 10;
};

std::vector<int> forward(const TGraphList& l)
{
    std::vector<int> out;
    for (auto* it = l.getStartGraph(); it; it = it->next)
        out.push_back(it->graphIdx);
    return out;
}

TEST(CurveDisplayTest, GraphListCallsItsParentAndKeepsItsLinks)
{
    auto parent = std::make_shared<RecordingParent>();
    TGraphList list;
    list.initializeGraphList();
    list.setParent(parent);
    TQVCompareLine line;
    line.setValues({{1, 2}, {3, 4}});
    auto* a = list.addGraphToListNew(line, -3, 6, 1, 2);
    auto* b = list.addGraphToListNew(line, 0, 0, 0, 0);
    auto* c = list.addGraphToListNew(line, 0, 0, 0, 0);
    line.setValues({});
    EXPECT_EQ(a->graph->getPointCount(), 2); // the list keeps its own copy
    EXPECT_EQ(a->uExp, -3);
    EXPECT_EQ(a->rExp, 6);
    EXPECT_TRUE(a->active);
    EXPECT_EQ(parent->calls[0], "create");
    EXPECT_EQ(parent->calls[1], "set 10 6 -3 2");

    // Taking out the middle one of 10, 11 and 12 has to rejoin its neighbours both ways; forward
    // follows next alone, so prev is checked separately.
    list.removeGraph(b);
    EXPECT_EQ(forward(list), (std::vector<int>{10, 12}));
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(parent->calls.back(), "remove 11");

    TGraphList other;
    TQVCompareLine o;
    auto* foreign = other.addGraphToListNew(o, 0, 0, 0, 0);
    const auto before = parent->calls.size();
    list.removeGraph(foreign);
    EXPECT_EQ(parent->calls.size(), before);
    EXPECT_EQ(list.getGraphCount(), 2);

    list.clearGraphList();
    EXPECT_EQ(list.getStartGraph(), nullptr);
    EXPECT_EQ(list.getGraphCount(), 0);
    EXPECT_EQ(parent->calls.back(), "remove 12");

    // Destroying needs a graph in the list to prove its point: unlike clearing, it drops the graph
    // without a call to the parent.
    list.addGraphToListNew(line, 0, 0, 0, 0);
    const auto beforeDestroy = parent->calls.size();
    list.destroyGraphList();
    EXPECT_EQ(parent->calls.size(), beforeDestroy);
    EXPECT_EQ(list.getGraphCount(), 0);
}

TEST(CurveDisplayTest, AttributeCopiesKeepEveryValue)
{
    TQVPointAttribute p;
    EXPECT_EQ(p.getColor(), 0xFF0000u);
    EXPECT_EQ(p.getKind(), TQVPointKind::QVPK_ELLIPSE);
    p.setSize(7, 3);
    p.setKind(TQVPointKind::QVPK_DIAMOND);
    p.setBorderColor(0x123456);
    auto pc = p.copy();
    EXPECT_EQ(pc->getHSize(), 7);
    EXPECT_EQ(pc->getVSize(), 3);
    EXPECT_EQ(pc->getKind(), TQVPointKind::QVPK_DIAMOND);
    EXPECT_EQ(pc->getBorderColor(), 0x123456u);

    TQVCompareLine line;
    auto attr = std::make_unique<TQVLineAttribute>();
    attr->setStyle(TQVLineStyle::QVLS_DOT);
    attr->setWidth(3);
    line.setLineAttributes(std::move(attr));
    line.setValues({{1, 2}});
    auto lc = line.copy();
    EXPECT_EQ(lc->getLineAttributes().getStyle(), TQVLineStyle::QVLS_DOT);
    EXPECT_EQ(lc->getLineAttributes().getWidth(), 3);
    EXPECT_DOUBLE_EQ(lc->getY(0), 2);
}

} // namespace
} // namespace lamivex
