// Building a 500-step geometric animation list beside copying 500 prepared
// steps into a list; one indenter move tick on a 100 x 100 topography (line
// sampling, Fourier evaluation and painting of the strip) beside a plain
// polyline of the same samples into the same picture.
//   build/bench/views/animation/bench_views_animation_AnimationBench
#include "../../QtBenchMain.h"
#include "data/fields/Topography.h"
#include "views/animation/AnimateParamLogic.h"
#include "views/animation/qt/AnimateParam2.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

using namespace lamivex;

namespace {

void fillStartAndEnd(TAnimateParamValues& v, int aSteps)
{
    v.steps = aSteps;
    v.units[kFFrom].text = "1";
    v.units[kFTo].text = "100";
    v.units[kRadiusFrom] = {"2", 2};
    v.units[kRadiusTo] = {"20", 2};
    v.directionFrom = "10";
    v.directionTo = "90";
    v.cFrom = {"1", "0,5", "0,1", "0,01"};
    v.cTo = {"2", "1", "0,2", "0,02"};
}

void BM_BuildGeometricList500(benchmark::State& state)
{
    TAnimateParamLogic logic;
    logic.setAnimationList(std::make_shared<TAnimationList>());
    fillStartAndEnd(logic.values(), 500);
    for (auto _ : state) {
        logic.buildStepsFromStartAndEnd();
        benchmark::DoNotOptimize(logic.list().getLastAni());
    }
}
BENCHMARK(BM_BuildGeometricList500);

// The reference: the same 500 steps, already worked out, copied into a list.
void BM_CopyPreparedItems500(benchmark::State& state)
{
    std::vector<std::unique_ptr<TAniListItem>> prepared;
    for (int i = 0; i < 500; ++i) {
        auto item = std::make_unique<TAniListItem>();
        item->f = 1.0 * std::pow(100.0, i / 499.0);
        item->a = 2.0 * std::pow(10.0, i / 499.0);
        prepared.push_back(std::move(item));
    }
    TAnimationList list;
    for (auto _ : state) {
        list.destroyAniList();
        for (const auto& item : prepared)
            list.addAniToList(*item);
        benchmark::DoNotOptimize(list.getLastAni());
    }
}
BENCHMARK(BM_CopyPreparedItems500);

// A wavy 100 x 100 topography over 0 ... 100 µm.
std::unique_ptr<TAnimateParamLogic> scratchLogic()
{
    setTopographyScratchModeQuery([] { return true; });
    auto logic = std::make_unique<TAnimateParamLogic>();
    logic->setScratchModeQuery([] { return true; });
    logic->setAnimationList(std::make_shared<TAnimationList>());
    logic->setMessageReport([](int, const std::string&) {});
    TAnimateParamValues& v = logic->values();
    v.steps = 20;
    v.x1 = "5";
    v.x2 = "95";
    v.y1 = "50";
    ExtNNArray heights(100, ExtNArray(100));
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            heights[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                0.2 * std::sin(i * 0.3) + 0.1 * std::cos(j * 0.2);
    logic->setTopographyGrid(0, 100, 0, 100, 100, 100, heights);
    return logic;
}

void BM_StripTick100x100(benchmark::State& state)
{
    auto logic = scratchLogic();
    TAnimateParam2 page(std::move(logic));
    TAnimateParamLogic& l = page.logic();
    l.values().x2 = "95";
    for (auto _ : state) {
        l.indenterMoveTick(450, 80);
        benchmark::DoNotOptimize(page.stripImage().constBits());
    }
    setTopographyScratchModeQuery(nullptr);
}
BENCHMARK(BM_StripTick100x100);

// The reference: a polyline through the tick's samples, painted into a
// picture of the strip's size.
void BM_PlainPolyline(benchmark::State& state)
{
    auto logic = scratchLogic();
    logic->indenterMoveTick(450, 80);
    const TTopoStripDrawing d =
        logic->drawTopoLine(logic->topography().get(), 0, 450, 0, 80, 1, 20, true, true, true, -1);
    QPolygon poly;
    for (const TStripPolyline& line : d.lines)
        for (const TStripPoint& p : line.points)
            poly << QPoint(p.x, p.y);
    for (auto _ : state) {
        QImage image(450, 80, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.drawPolyline(poly);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    setTopographyScratchModeQuery(nullptr);
}
BENCHMARK(BM_PlainPolyline);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN()
