// A video of 50 and 200 animation steps at 800 x 600 written through the
// video export (step loop, frame hand-over, AVI writer), beside writing the
// same frame bytes to a plain file with stdio: the cost of the disk alone.

#include "data/calculated/CalculatedField.h"
#include "views/fieldplot/VideoExport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace lamivex;

// Times the video export against plain stdio writes of frames of the same size and number. The
// panel holds the current step, and the source fills each frame from it, so a step set on the
// panel shows up in the pixels. Both benchmarks take their step count from the benchmark argument,
// write to a file in the temporary folder and remove it once the loop is over.
constexpr int kWidth = 800, kHeight = 600;

class Panel : public IAnimationPanelAccess {
public:
    int getAnimationStep() override { return fStep; }
    double getScaleXFactor() override { return 1; }
    double getScaleYFactor() override { return 1; }
    double getScaleZFactor() override { return 1; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return 40; }
    bool isBackWard() override { return true; }
    void setAnimationStep(int aStep) override { fStep = aStep; }
    bool isChangeDirection() override { return false; }

private:
    int fStep = 0;
};

class Source : public IVideoFrameSource {
public:
    // Only a reference to the panel is kept, so the panel must outlive the source; the benchmark
    // declares it first for that reason.
    Source(Panel& aPanel, int aSteps) : fPanel(aPanel), fSteps(aSteps) {}
    int getActualAniListSize() override { return fSteps; }
    void redraw() override {}
    void redrawForAnimation() override {}
    TVideoPageGeometry pageGeometry() override { return {}; }
    TVideoFrameSize animationWindowSize() override { return {kWidth, kHeight}; }
    TVideoFrame createVideoFrame(bool, int aWidth, int aHeight) override
    {
        TVideoFrame frame(aWidth, aHeight);
        // The step cut to 8 bits makes neighbouring frames differ: step 199 still fits, while 256
        // would wrap to 0.
        frame.fill(static_cast<std::uint8_t>(fPanel.getAnimationStep()), 128, 200);
        return frame;
    }

private:
    Panel& fPanel;
    int fSteps;
};

std::string outputFile(const char* aName)
{
    return (std::filesystem::temp_directory_path() / aName).string();
}

void BM_VideoExportAvi(benchmark::State& state)
{
    const int steps = static_cast<int>(state.range(0));
    const std::string file = outputFile("lamivex-bench-video.avi");
    for (auto _ : state) {
        Panel panel;
        Source source(panel, steps);
        TVideoExport exporter(panel, source);
        if (!exporter.writeVideo(true, file))
            state.SkipWithError("the video was not written");
    }
    // Counts pixel data only, at 3 bytes a pixel: 1,440,000 bytes a frame, so 72,000,000 per
    // iteration for 50 steps.
    state.SetBytesProcessed(state.iterations() * steps * kWidth * kHeight * 3);
    std::filesystem::remove(file);
}
BENCHMARK(BM_VideoExportAvi)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Reference: the same frames made and written raw with fwrite.
void BM_RawFramesFwrite(benchmark::State& state)
{
    const int steps = static_cast<int>(state.range(0));
    const std::string file = outputFile("lamivex-bench-video.raw");
    for (auto _ : state) {
        FILE* f = std::fopen(file.c_str(), "wb");
        if (!f) {
            state.SkipWithError("cannot write the reference file");
            // Leaves the loop before a null file reaches fwrite.
            break;
        }
        for (int i = 0; i < steps; ++i) {
            TVideoFrame frame(kWidth, kHeight);
            frame.fill(static_cast<std::uint8_t>(i), 128, 200);
            // One call writes the whole frame, which relies on the rows lying one after another in
            // memory from row 0.
            std::fwrite(frame.row(0), 1, static_cast<size_t>(frame.bytesPerLine()) * kHeight, f);
        }
        // Closing flushes what stdio still buffers, so that part of the writing is timed too.
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * steps * kWidth * kHeight * 3);
    std::filesystem::remove(file);
}
BENCHMARK(BM_RawFramesFwrite)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
