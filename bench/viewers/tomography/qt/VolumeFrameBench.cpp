// Frames per second of the ray-cast view: a 128^3 volume in an 800 x 600
// viewport, each frame rendered and read back (grabFramebuffer waits for it).
#include "viewers/tomography/TomographyView.h"
#include "viewers/tomography/VolumeData.h"
#include "viewers/tomography/qt/VolumeView.h"

#include <QApplication>
#include <QTest>

#include "../../../PythonReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

// The same 128^3 ball drawn by VTK's GPU ray caster (python3-vtk9, on the
// same display) in an 800 x 600 window, each frame rendered and read back,
// one sample per voxel, mean of 30 frames after 5 untimed ones, beside the
// same for the view;
// ratio is the view's frame time over VTK's.
void BM_FrameOverVtk(benchmark::State& state)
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
    view.setParams(lamivex::VolumeRenderParams{});
    const std::string script = R"(
import time
import numpy as np
import vtk
from vtk.util import numpy_support
n = 128
c = np.linspace(-1.0, 1.0, n)
x, y, z = np.meshgrid(c, c, c, indexing='ij')
ball = np.maximum(0.0, 1.0 - np.sqrt(x * x + y * y + z * z)).astype(np.float32)
image = vtk.vtkImageData()
image.SetDimensions(n, n, n)
image.GetPointData().SetScalars(numpy_support.numpy_to_vtk(ball.ravel(order='F'), deep=True))
colour = vtk.vtkColorTransferFunction()
colour.AddRGBPoint(0.0, 0.0, 0.0, 1.0)
colour.AddRGBPoint(0.5, 0.0, 1.0, 0.0)
colour.AddRGBPoint(1.0, 1.0, 0.0, 0.0)
opacity = vtk.vtkPiecewiseFunction()
opacity.AddPoint(0.0, 0.0)
opacity.AddPoint(1.0, 1.0)
prop = vtk.vtkVolumeProperty()
prop.SetColor(colour)
prop.SetScalarOpacity(opacity)
prop.SetInterpolationTypeToLinear()
mapper = vtk.vtkGPUVolumeRayCastMapper()
mapper.SetInputData(image)
mapper.AutoAdjustSampleDistancesOff()  # every frame at full quality, one sample per voxel
mapper.SetSampleDistance(1.0)
volume = vtk.vtkVolume()
volume.SetMapper(mapper)
volume.SetProperty(prop)
renderer = vtk.vtkRenderer()
renderer.AddVolume(volume)
window = vtk.vtkRenderWindow()
window.SetSize(800, 600)
window.AddRenderer(renderer)
renderer.GetActiveCamera().Azimuth(45)
renderer.ResetCamera()
def frame():
    volume.Modified()
    window.Render()
    window.GetRGBACharPixelData(0, 0, 799, 599, 0)
for _ in range(5):
    frame()
t0 = time.perf_counter()
for _ in range(30):
    frame()
print((time.perf_counter() - t0) / 30)
)";
    double theirs = 1e9, ours = 1e9;
    for (auto _ : state) {
        const double round = lamivex::bench::pythonSeconds(script);
        if (round <= 0) {
            theirs = -1;
            break;
        }
        theirs = std::min(theirs, round);
        for (int k = 0; k < 5; ++k) {
            view.update();
            view.grabFramebuffer();
        }
        const auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 30; ++k) {
            view.update();
            benchmark::DoNotOptimize(view.grabFramebuffer());
        }
        ours =
            std::min(ours, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 30);
    }
    if (theirs <= 0)
        state.SkipWithError("python3-vtk9 is missing or has no display (scripts/bench.sh installs it)");
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["vtk_ms"] = theirs * 1e3;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(BM_FrameOverVtk)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
