// One redraw of the stacked-plane view of a 100 x 100 x 20 field with four
// ticked planes and one indenter (lines, smoothing, exponent scans and the
// picture), beside the surface plot drawing the same lines and points
// handed to it ready-made. The video export per frame, beside the AVI
// writer writing the same frames alone.

#include "core/base/LamivexTypes.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/results/qt/StackedPlaneForm.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace lamivex;

// Measures the stacked-plane form and its video export, each beside a cheaper reference. The
// application, field, indenter and form are made on first use and never deleted, and the form
// pulls in the other three. All four benchmarks work on that one form, so what one of them sets on
// it stays for the next unless it is undone. The plain plot reference redraws the form's own last
// lines through the form's own plot, and the writer reference takes its frame size from that plot.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // Must come before the QApplication is made, since Qt picks its platform there. A platform
    // already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// Two components of a smooth bump that falls off with distance from the z axis and with depth. At
// depth 4 the factor 1 / (1 + pz) leaves a fifth of the surface value, so 0.004 becomes 0.0008 on
// the axis.
TQVField& field()
{
    static TQVField* f = [] {
        auto* p = new TQVField;
        p->init(makeRegionInputs(-4, 4, -4, 4, 0, 4, 100, 100, 20));
        p->initField(0);
        for (int x = 1; x <= 100; ++x)
            for (int y = 1; y <= 100; ++y)
                for (int z = 1; z <= 20; ++z) {
                    // Coordinates are read with indices from 0, while setValue counts from 1.
                    const double px = p->getXValue(x - 1), py = p->getYValue(y - 1), pz = p->getZValue(z - 1);
                    const double r2 = px * px + py * py;
                    p->setValue(x, y, z, 0, 10, 0.004 * std::exp(-r2 / 8) / (1 + pz));
                    p->setValue(x, y, z, 0, 16, 0.3 * std::exp(-r2 / 6) / (1 + pz));
                }
        p->FindMinMaxForRangeArray();
        return p;
    }();
    return *f;
}

TIndenterListItem& indenter()
{
    static TIndenterListItem* i = [] {
        auto* item = new TIndenterListItem;
        item->realShape = std::make_unique<TShapeParam>(1);
        item->realShape->setShapeType(TShapeType::st_roundCone);
        item->realShape->setAlphaValue(70);
        item->realShape->setRValue(1);
        return item;
    }();
    return *i;
}

// The application has to exist before any widget, hence the call ahead of the static. The form is
// given the addresses of the static field and indenter, which stay valid because neither is ever
// deleted.
TStackedPlaneForm& form()
{
    app();
    static TStackedPlaneForm* f = [] {
        auto* w = new TStackedPlaneForm;
        w->resize(1000, 660);
        w->setAniMode(false);
        w->setSolidDraw(true);
        w->setIndenterList(&indenter());
        w->setField(&field());
        w->enableXYZButtons();
        w->indenterBox()->setChecked(true);
        // Not shown: each redraw below paints the picture once, as the plain render does.
        w->fillConfig();
        return w;
    }();
    return *f;
}

void BM_StackedRedraw(benchmark::State& state)
{
    TStackedPlaneForm& f = form();
    for (auto _ : state) {
        f.draw();
        // Fetching the picture inside the loop keeps it in the measured time, as in the plain
        // plot's loop.
        benchmark::DoNotOptimize(f.plot().getPlotAsBitmap(false).constBits());
    }
}
BENCHMARK(BM_StackedRedraw)->Unit(benchmark::kMillisecond);

void BM_PlainPlotOfTheSameLines(benchmark::State& state)
{
    TStackedPlaneForm& f = form();
    // A copy, so that clearing and refilling the form's plot below cannot touch the lines being
    // fed to it.
    const TStackedPlot lines = f.lastPlot();
    TQV3DGraph& plot = f.plot();
    for (auto _ : state) {
        plot.clearPlot();
        // One plane per group; each line is then added with its group's index, which runs from 0
        // to one less than this count.
        plot.initPlanes(static_cast<int>(lines.groups.size()));
        for (std::size_t g = 0; g < lines.groups.size(); ++g)
            for (const TQV3DGraphLine& l : lines.groups[g])
                plot.addLine(l, static_cast<int>(g));
        benchmark::DoNotOptimize(plot.getPlotAsBitmap(false).constBits());
    }
}
BENCHMARK(BM_PlainPlotOfTheSameLines)->Unit(benchmark::kMillisecond);

// A panel of 10 steps that stays on whatever step it is given.
class BenchPanel : public IAnimationPanelAccess {
public:
    int getAnimationStep() override { return step; }
    double getScaleXFactor() override { return 1; }
    double getScaleYFactor() override { return 1; }
    double getScaleZFactor() override { return 1; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return 40; }
    bool isBackWard() override { return true; }
    void setAnimationStep(int aStep) override { step = aStep; }
    bool isChangeDirection() override { return false; }
    int step = 0;
};

// Used for the form's step count, the writer's loop and both counters; a separate number in one
// place would falsify the time per frame.
constexpr int kFrames = 10;

void BM_VideoExportPerFrame(benchmark::State& state)
{
    TStackedPlaneForm& f = form();
    auto panel = std::make_shared<BenchPanel>();
    f.setAnimationPanel(panel);
    f.setAniStepCount([] { return kFrames; });
    const std::string file = (std::filesystem::temp_directory_path() / "lamivex-stacked-bench.avi").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.exportAnimation(false, file));
    // The rate is frames per second and the invert flag turns it into seconds per frame: 5
    // iterations of 10 frames in 2 seconds give 25, reported as 0.04.
    state.counters["s/frame"] = benchmark::Counter(kFrames * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The form outlives this benchmark, so the panel is taken off it again.
    f.setAnimationPanel(nullptr);
    std::filesystem::remove(file);
}
BENCHMARK(BM_VideoExportPerFrame)->Unit(benchmark::kMillisecond);

void BM_AviWriterAlonePerFrame(benchmark::State& state)
{
    TStackedPlaneForm& f = form();
    const QWidget* plot = f.plotForm()->Plot;
    // Clearing the lowest bit rounds an odd size down to an even one, 601 to 600.
    const int w = plot->width() & ~1, h = plot->height() & ~1;
    TVideoFrame frame(w, h);
    // Filled once outside the loop, so the timing holds the writing but not the making of a
    // picture.
    frame.fill(200, 180, 160);
    const std::string file = (std::filesystem::temp_directory_path() / "lamivex-avi-bench.avi").string();
    for (auto _ : state) {
        TAviWriter writer;
        writer.open(file, w, h, 40);
        for (int i = 0; i < kFrames; ++i)
            writer.addFrame(frame);
        writer.finish();
    }
    state.counters["s/frame"] = benchmark::Counter(kFrames * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove(file);
}
BENCHMARK(BM_AviWriterAlonePerFrame)->Unit(benchmark::kMillisecond);

} // namespace
