// A 201 x 201 plane of the field plot written as a 1000 x 800 PNG file
// (render plus encode), beside a plain fill of the same picture written the
// same way and beside matplotlib's pcolormesh plus savefig of the same data
// at the same size (python3-matplotlib, installed by scripts/bench.sh).

#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace lamivex;

constexpr int kN = 201, kWidth = 1000, kHeight = 800;

const TQVField& hertzPlane()
{
    static const std::unique_ptr<TQVField> field = [] {
        const examples::THertzContact contact{examples::THertzInput{}};
        const double a = contact.contactRadius();
        auto f = std::make_unique<TQVField>();
        f->init(makeRegionInputs(-2 * a, 2 * a, 0, 0, 0, 3 * a, kN, 1, kN));
        f->initField(0);
        for (int i = 1; i <= kN; ++i)
            for (int k = 1; k <= kN; ++k)
                f->setValue(i, 1, k, 0, 10, contact.valuesAt(f->getXValue(i - 1), 0, f->getZValue(k - 1))[9]);
        f->FindMinMaxForRangeArray();
        return f;
    }();
    return *field;
}

std::filesystem::path outFolder()
{
    auto dir = std::filesystem::temp_directory_path() / "lamivex_fieldplot_bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_FieldPlotToPng(benchmark::State& state)
{
    TFieldPlotState s;
    s.field = &hertzPlane();
    s.component = 10;
    const std::string file = (outFolder() / "fieldplot.png").string();
    for (auto _ : state) {
        const QImage picture = renderFieldPlot(s, QSize(kWidth, kHeight));
        if (!saveBitmapToImageFile(nullptr, file, picture, 96, nullptr))
            state.SkipWithError("PNG not written");
    }
}
BENCHMARK(BM_FieldPlotToPng)->Unit(benchmark::kMillisecond);

void BM_FieldPlotRenderOnly(benchmark::State& state)
{
    TFieldPlotState s;
    s.field = &hertzPlane();
    s.component = 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderFieldPlot(s, QSize(kWidth, kHeight)));
}
BENCHMARK(BM_FieldPlotRenderOnly)->Unit(benchmark::kMillisecond);

void BM_PlainFillToPng(benchmark::State& state)
{
    const std::string file = (outFolder() / "fill.png").string();
    for (auto _ : state) {
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (!saveBitmapToImageFile(nullptr, file, picture, 96, nullptr))
            state.SkipWithError("PNG not written");
    }
}
BENCHMARK(BM_PlainFillToPng)->Unit(benchmark::kMillisecond);

// Debian's interpreter, which python3-matplotlib installs into.
std::string python()
{
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

void BM_MatplotlibPcolormeshToPng(benchmark::State& state)
{
    const TQVField& f = hertzPlane();
    const auto dir = outFolder();
    const std::string data = (dir / "plane.f64").string();
    {
        std::ofstream out(data, std::ios::binary);
        for (int k = 1; k <= kN; ++k)
            for (int i = 1; i <= kN; ++i) {
                const double v = f.getValueFromRangeArray(i, 1, k, 0, 10) * 1000; // GPa
                out.write(reinterpret_cast<const char*>(&v), sizeof v);
            }
    }
    constexpr int kRepeat = 5;
    const std::string command = python() + " " + LAMIVEX_PCOLORMESH_SCRIPT + " " + data + " " +
                                std::to_string(kN) + " " + std::to_string(kN) + " " + std::to_string(kWidth) +
                                " " + std::to_string(kHeight) + " " + (dir / "matplotlib.png").string() +
                                " " + std::to_string(kRepeat) + " 2>/dev/null";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = -1;
        if (pipe) {
            if (std::fscanf(pipe, "%lf", &seconds) != 1)
                seconds = -1;
            pclose(pipe);
        }
        if (seconds <= 0) {
            state.SkipWithError("python3-matplotlib is not installed (scripts/bench.sh installs it)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_MatplotlibPcolormeshToPng)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
