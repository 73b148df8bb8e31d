// The field plot's density plot as the export dialog writes it by default:
// Save of the dialog's "density plot" row at its default 16 cm and 500 dpi
// as PNG (TFieldPlotPictureExport::SaveDimensionedDensityPlot, 3150 x 3780
// pixels for a plot shown at 5:6), beside matplotlib's pcolormesh plus
// savefig of the same 201 x 201 plane at the same pixel size and
// resolution (python3-matplotlib, installed by scripts/bench.sh). Also the
// on-screen size: the plot rendered at 1000 x 800 and written, beside a
// plain fill written the same way.

#include "HertzPlane.h"
#include "core/base/AtomicFileWriter.h"
#include "data/fields/QVField.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/qt/FieldPlotExport.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/graphs/SaveGraphLogic.h"

#include <QApplication>
#include <QImage>

#include <zlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace lamivex;

constexpr int kN = 201, kWidth = 1000, kHeight = 800;

const TQVField& hertzPlane()
{
    static const std::unique_ptr<TQVField> field = bench::makeHertzPlane(kN, kN, {10});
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

// The PNG write alone, of the rendered plot.
void BM_FieldPlotPngWriteOnly(benchmark::State& state)
{
    TFieldPlotState s;
    s.field = &hertzPlane();
    s.component = 10;
    const QImage picture = renderFieldPlot(s, QSize(kWidth, kHeight));
    const std::string file = (outFolder() / "fieldplot.png").string();
    for (auto _ : state)
        if (!saveBitmapToImageFile(nullptr, file, picture, 96, nullptr))
            state.SkipWithError("PNG not written");
}
BENCHMARK(BM_FieldPlotPngWriteOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The figure by matplotlib (python3-matplotlib, installed by
// scripts/bench.sh) of aWidth x aHeight pixels at aDpi: best of repeat
// figures after an untimed first one, in seconds, or -1. The OPENBLAS
// variables are unset for it alone.
double matplotlibSeconds(int repeat, int aWidth = kWidth, int aHeight = kHeight, int aDpi = 100,
                         const std::string& aName = "matplotlib.png")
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
    const char* python = std::getenv("LAMIVEX_PYTHON");
    const std::string command = std::string("env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE ") +
                                (python ? python : "/usr/bin/python3") + " " + LAMIVEX_PCOLORMESH_SCRIPT +
                                " " + data + " " + std::to_string(kN) + " " + std::to_string(kN) + " " +
                                std::to_string(aWidth) + " " + std::to_string(aHeight) + " " +
                                (dir / aName).string() + " " + std::to_string(repeat) + " " +
                                std::to_string(aDpi) + " 2>/dev/null";
    double seconds = -1;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%lf", &seconds) != 1)
            seconds = -1;
        if (pclose(pipe) != 0)
            seconds = -1;
    }
    return seconds;
}

void BM_MatplotlibPcolormeshToPng(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = matplotlibSeconds(5);
        if (seconds <= 0) {
            state.SkipWithError("python3-matplotlib is not installed (scripts/bench.sh installs it)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_MatplotlibPcolormeshToPng)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The size of the file's image data recompressed by zlib at its default
// level: its IDAT chunks inflated and deflated again, the other chunks kept.
std::size_t zlibDefaultBytes(const std::string& aFile, int aWidth, int aHeight)
{
    std::ifstream in(aFile, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string idat;
    std::size_t others = 0;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
        const std::size_t length = (std::size_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (png.compare(at + 4, 4, "IDAT") == 0)
            idat += png.substr(at + 8, length);
        else
            others += length + 12;
        at += length + 12;
    }
    std::vector<unsigned char> rows(static_cast<std::size_t>(aWidth * 3 + 1) *
                                    static_cast<std::size_t>(aHeight));
    uLongf rowBytes = static_cast<uLongf>(rows.size());
    if (uncompress(rows.data(), &rowBytes, reinterpret_cast<const Bytef*>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK)
        return 1;
    std::vector<unsigned char> packed(compressBound(rowBytes));
    uLongf packedBytes = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedBytes, rows.data(), rowBytes, Z_DEFAULT_COMPRESSION) != Z_OK)
        return 1;
    return others + 12 + packedBytes + 8;
}

// The page as the export reads it: the plane, von Mises stress, the plot
// shown at 450 x 540 (5:6) with the cross sections beside it.
class PageSource : public IFieldPlotExportSource {
public:
    TFieldPlotState exportPlotState() override
    {
        TFieldPlotState s;
        s.field = &hertzPlane();
        s.component = 10;
        return s;
    }
    std::string headLineText() override { return "von Mises stress"; }
    bool lineGraphsVisible() override { return true; }
    TQCPLineGraph* crossSectionGraph(bool) override { return nullptr; }
    std::string crossSectionLabel(bool aUpper) override { return aUpper ? "x:" : "z:"; }
    std::string intersectionValue() override { return "Val:"; }
    TFieldPlotScreenSizes screenSizes() override { return {700, 600, 470, 600, 450, 540, 230, 300}; }
    std::string pictureFolder() override { return outFolder().string(); }
};

// The density plot's row of the save dialog as its Save hands it over:
// the dialog's defaults (16 cm wide, 500 dpi), the file name chosen.
TSaveGraphProperty dialogDensityPlotRow(TFieldPlotPictureExport& aExport, const std::string& aFile)
{
    TSaveGraphLogic dialog;
    const std::vector<TSaveGraphProperty> rows = aExport.saveProperties();
    dialog.init(rows, 1);
    dialog.setVars(".png");
    const int row = rows.size() > 1 ? 1 : 0;
    for (int i = 0; i < dialog.rowCount(); ++i)
        dialog.checkClicked(i, i == row);
    dialog.fileChosen(row, aFile);
    dialog.storeRecords();
    return dialog.getProperty(row, 1);
}

// Each round: matplotlib (best of 3 after its first figure), then the
// dialog's Save of the density plot (best of 3 after a first one); ratio is
// the program's best over matplotlib's best, at the same pixel size and
// resolution.
void BM_PngOverMatplotlib(benchmark::State& state)
{
    PageSource source;
    TFieldPlotPictureExport exporter(source);
    const std::string file = (outFolder() / "densityplot.png").string();
    const TSaveGraphProperty p = dialogDensityPlotRow(exporter, file);
    double theirs = 1e9, ours = 1e9;
    for (auto _ : state) {
        const double seconds = matplotlibSeconds(3, p.width, p.height, p.dpi, "matplotlib_dialog.png");
        if (seconds <= 0) {
            theirs = -1;
            break;
        }
        theirs = std::min(theirs, seconds);
        for (int k = 0; k < 4; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            if (!exporter.SaveDimensionedDensityPlot(p.width, p.height, p.minwidth, p.minheight, p.dpi,
                                                     p.name))
                state.SkipWithError("PNG not written");
            const auto t1 = std::chrono::steady_clock::now();
            if (k > 0)
                ours = std::min(ours, std::chrono::duration<double>(t1 - t0).count());
        }
    }
    if (theirs <= 0)
        state.SkipWithError("python3-matplotlib is not installed (scripts/bench.sh installs it)");
    // Its parts, each at its best of 3: the picture, and its encoding and
    // write; the file beside zlib's default level over the same filtered
    // rows, and whether Qt's and Pillow's readers open it to the picture's
    // pixels.
    QImage picture;
    double compose = 1e9, save = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        picture = exporter.createDensityPlotPicture(p.width, p.height,
                                                    exportScale(p.width, p.height, p.minwidth, p.minheight));
        const auto t1 = std::chrono::steady_clock::now();
        saveBitmapToImageFile(nullptr, (outFolder() / "parts.png").string(), picture, p.dpi, nullptr);
        const auto t2 = std::chrono::steady_clock::now();
        compose = std::min(compose, std::chrono::duration<double>(t1 - t0).count());
        save = std::min(save, std::chrono::duration<double>(t2 - t1).count());
    }
    const QImage read(QString::fromStdString(file));
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(file));
    state.counters["width"] = p.width;
    state.counters["height"] = p.height;
    state.counters["dpi"] = p.dpi;
    state.counters["file_kb"] = fileBytes / 1024;
    state.counters["size_over_zlib"] =
        fileBytes / static_cast<double>(zlibDefaultBytes(file, p.width, p.height));
    const std::string pillow = std::string("/usr/bin/python3 -c \"from PIL import Image; im = Image.open('") +
                               file + "'); im.load(); print(im.size[0] * im.size[1])\" 2>/dev/null";
    long pixels = 0;
    if (FILE* pipe = popen(pillow.c_str(), "r")) {
        if (std::fscanf(pipe, "%ld", &pixels) != 1)
            pixels = 0;
        pclose(pipe);
    }
    state.counters["same_values"] =
        read.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32) &&
                pixels == static_cast<long>(p.width) * p.height
            ? 1
            : 0;
    // The part of the write that is the atomic replace of the file (written,
    // synced to the disk, renamed): the same bytes again, best of 3.
    {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        double write = 1e9;
        for (int k = 0; k < 3; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            writeWholeFileAtomically(file, bytes);
            write =
                std::min(write, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        state.counters["file_write_ms"] = write * 1e3;
    }
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["picture_ms"] = compose * 1e3;
    state.counters["save_ms"] = save * 1e3;
    state.counters["matplotlib_ms"] = theirs * 1e3;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_PngOverMatplotlib)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
