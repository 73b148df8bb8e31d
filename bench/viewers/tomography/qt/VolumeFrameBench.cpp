// Frames per second of the ray-cast view: a 128^3 volume in an 800 x 600
// viewport, each frame rendered and read back (grabFramebuffer waits for it).
#include "viewers/tomography/TomographyView.h"
#include "viewers/tomography/VolumeData.h"
#include "viewers/tomography/qt/VolumeView.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

std::vector<float> hotBall(int n)
{
    std::vector<float> v(std::size_t(n) * n * n);
    std::size_t k = 0;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                auto c = [n](int i) { return -1.0 + 2.0 * i / (n - 1); };
                const double r = std::sqrt(c(x) * c(x) + c(y) * c(y) + c(z) * c(z));
                v[k++] = float(std::max(0.0, 1.0 - r));
            }
    return v;
}

void BM_RayCastFrame128At800x600(benchmark::State& state)
{
    app();
    lamivex::VolumeView view;
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view, 5000) || (view.grabFramebuffer(), !view.renderingAvailable())) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    view.setVolumeData(hotBall(128), 128, 128, 128, 20, 20, 20);
    lamivex::GamutTextureList textures;
    view.setGamutTexture(textures.texture(lamivex::GamutTextureList::kRainbowIndex));
    view.setCameraPosition(lamivex::cameraPresetPosition(0, 45));
    lamivex::VolumeRenderParams p;
    p.gamutMode = static_cast<lamivex::GamutMode>(state.range(0));
    view.setParams(p);
    view.grabFramebuffer();
    for (auto _ : state) {
        view.update();
        benchmark::DoNotOptimize(view.grabFramebuffer());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RayCastFrame128At800x600)
    ->Arg(int(lamivex::GamutMode::ByValue))
    ->Arg(int(lamivex::GamutMode::BySum))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
