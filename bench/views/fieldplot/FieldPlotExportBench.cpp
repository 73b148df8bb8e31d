// The composed page picture of the field plot at 16 cm and 500 dpi
// (3150 x 2362 pixels) written as PNG: composing plus writing, beside
// QImage::save of a picture of the same size and content in the same run.
// The ratio of the two is printed at the end.

#include "HertzPlane.h"
#include "data/fields/QVField.h"
#include "views/fieldplot/qt/FieldPlotExport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace lamivex;

// Compares composing and writing a whole page picture with QImage::save alone. The first benchmark
// writes composed.png, the second loads that file and saves its pixels again, and each leaves its
// mean time in a global from which main prints the ratio. The width follows from 16 cm at 500 dpi:
// 16 / 2.54 * 500 = 3149.6, rounded to 3150.
constexpr int kWidth = 3150, kHeight = 2362, kDpi = 500;

const TQVField& hertzPlane()
{
    static const std::unique_ptr<TQVField> field = bench::makeHertzPlane(201, 101, {10});
    return *field;
}

// Takes the place of a live page: fixed texts and screen sizes, so that each export composes the
// same picture. The cross sections count as visible, but both graphs are null and only their
// labels carry content.
class BenchSource : public IFieldPlotExportSource {
public:
    TFieldPlotState exportPlotState() override
    {
        TFieldPlotState s;
        s.field = &hertzPlane();
        s.component = 10;
        s.projectIniFileName.clear();
        return s;
    }
    std::string headLineText() override { return "von Mises stress"; }
    bool lineGraphsVisible() override { return true; }
    TQCPLineGraph* crossSectionGraph(bool) override { return nullptr; }
    std::string crossSectionLabel(bool aUpper) override { return aUpper ? "x = 0.00 um" : "z = 1.00 um"; }
    std::string intersectionValue() override { return "1.234 GPa"; }
    TFieldPlotScreenSizes screenSizes() override { return {700, 600, 470, 600, 460, 620, 230, 300}; }
    std::string pictureFolder() override { return folder().string(); }
    static std::filesystem::path folder()
    {
        // Creating a folder that already exists is no error, so this can be called for each path.
        auto dir = std::filesystem::temp_directory_path() / "lamivex_export_bench";
        std::filesystem::create_directories(dir);
        return dir;
    }
};

// Mean seconds per iteration. They stay 0 for a benchmark that was not run, for instance one
// filtered out on the command line, and main then prints no ratio.
double gComposedSeconds = 0, gSaveSeconds = 0;

void BM_ComposedPagePng(benchmark::State& state)
{
    BenchSource source;
    TFieldPlotPictureExport e(source);
    const std::string file = (BenchSource::folder() / "composed.png").string();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!e.SaveDimensionedPicture(kWidth, kHeight, 700, 600, kDpi, file, true))
            state.SkipWithError("picture not written");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Total over count, here 5 iterations: 2 s in all gives 0.4 s.
    gComposedSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ComposedPagePng)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QImageSavePng(benchmark::State& state)
{
    // The same picture, read back from the composed file.
    const std::string composed = (BenchSource::folder() / "composed.png").string();
    QImage picture(QString::fromStdString(composed));
    // Null when the file is absent or unreadable, as when this benchmark is run alone; the page is
    // then composed here, outside the timing.
    if (picture.isNull()) {
        BenchSource source;
        TFieldPlotPictureExport e(source);
        e.SaveDimensionedPicture(kWidth, kHeight, 700, 600, kDpi, composed, true);
        picture.load(QString::fromStdString(composed));
    }
    // Converted before the clock starts, so the timed part is the save alone, from an opaque
    // 32-bit picture.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QString file = QString::fromStdString((BenchSource::folder() / "plain.png").string());
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!picture.save(file, "PNG"))
            state.SkipWithError("PNG not written");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    gSaveSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QImageSavePng)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both means must be set, which also rules out a division by zero. 0.9 s against 0.5 s prints
    // 1.80; the target is only shown, and the exit code stays 0 whatever the ratio.
    if (gComposedSeconds > 0 && gSaveSeconds > 0)
        std::printf("composed export / QImage::save = %.2f (target <= 2)\n", gComposedSeconds / gSaveSeconds);
    return 0;
}
