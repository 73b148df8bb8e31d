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

// VTK's transfer functions matching the view's "by value" colouring: the
// colour is the gamut texture's, the opacity per sample is that of the view
// (gamut intensity x value x the texture's alpha, alpha intensity 1).
std::string vtkTransferFunctions(const lamivex::ScaleTexture& aGamut, const lamivex::VolumeRenderParams& aP)
{
    std::string s;
    const int last = int(aGamut.pixels.size()) - 1;
    for (int k = 0; k <= 100; ++k) {
        const double v = k / 100.0;
        const lamivex::AlphaColor c = aGamut.along(int(std::lround(v * last)));
        const double alpha =
            std::min(0.999, v * aP.gamutIntensity *
                                (1.0 + aP.gamutAlphaIntensity * (lamivex::argbAlpha(c) / 255.0 - 1.0)));
        s += "colour.AddRGBPoint(" + std::to_string(v) + ", " + std::to_string(lamivex::argbRed(c) / 255.0) +
             ", " + std::to_string(lamivex::argbGreen(c) / 255.0) + ", " +
             std::to_string(lamivex::argbBlue(c) / 255.0) + ")\nopacity.AddPoint(" + std::to_string(v) +
             ", " + std::to_string(alpha) + ")\n";
    }
    return s;
}

// The same 128^3 ball drawn by VTK's GPU ray caster (python3-vtk9, on the
// same display) in an 800 x 600 window, each frame rendered and read back,
// mean of 30 frames after 5 untimed ones, beside the same for the view at
// its default settings in "by value" colouring, lit or unlit. Matched:
// - sampling: the view takes 1 + 2 x details steps per voxel crossed, VTK
//   samples at 1 / (1 + 2 x details) voxel spacings;
// - transfer function: VTK's colour and opacity are the view's at 101
//   values, and its opacity unit distance is a tenth of the volume's edge,
//   which is the view's opacity correction (1 - (1 - a)^(10 x path / edge));
// - lighting: VTK shades with gradients when the view lights;
// - picture: the same camera distance and view angle, so as many rays.
// ratio is the view's frame time over VTK's (below 1: more frames per
// second than VTK).
void frameOverVtk(benchmark::State& state, bool aLighting)
{
    app();
    lamivex::VolumeView view;
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view, 5000) || (view.grabFramebuffer(), !view.renderingAvailable())) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    const int n = 128;
    const double edge = 20, distance = 45;
    view.setVolumeData(hotBall(n), n, n, n, edge, edge, edge);
    lamivex::GamutTextureList textures;
    const lamivex::ScaleTexture& gamut = textures.texture(lamivex::GamutTextureList::kRainbowIndex);
    view.setGamutTexture(gamut);
    view.setCameraPosition(lamivex::cameraPresetPosition(0, distance));
    lamivex::VolumeRenderParams p;
    p.gamutMode = lamivex::GamutMode::ByValue;
    p.lighting = aLighting;
    view.setParams(p);
    const double stepsPerVoxel = 1.0 + 2.0 * p.details;
    const std::string script = R"(
import time
import numpy as np
import vtk
from vtk.util import numpy_support
n = )" + std::to_string(n) + R"(
c = np.linspace(-1.0, 1.0, n)
x, y, z = np.meshgrid(c, c, c, indexing='ij')
ball = np.maximum(0.0, 1.0 - np.sqrt(x * x + y * y + z * z)).astype(np.float32)
image = vtk.vtkImageData()
image.SetDimensions(n, n, n)
image.GetPointData().SetScalars(numpy_support.numpy_to_vtk(ball.ravel(order='F'), deep=True))
colour = vtk.vtkColorTransferFunction()
opacity = vtk.vtkPiecewiseFunction()
)" + vtkTransferFunctions(gamut, p) +
                               R"(prop = vtk.vtkVolumeProperty()
prop.SetColor(colour)
prop.SetScalarOpacity(opacity)
prop.SetScalarOpacityUnitDistance((n - 1) / 10.0)
prop.SetInterpolationTypeToLinear()
if )" + (p.lighting ? "True" : "False") +
                               R"(:
    prop.ShadeOn()
mapper = vtk.vtkGPUVolumeRayCastMapper()
mapper.SetInputData(image)
mapper.AutoAdjustSampleDistancesOff()  # every frame at full quality
mapper.SetSampleDistance(1.0 / )" +
                               std::to_string(stepsPerVoxel) + R"()
volume = vtk.vtkVolume()
volume.SetMapper(mapper)
volume.SetProperty(prop)
renderer = vtk.vtkRenderer()
renderer.AddVolume(volume)
renderer.SetBackground(1.0, 250 / 255.0, 250 / 255.0)
window = vtk.vtkRenderWindow()
window.SetSize(800, 600)
window.AddRenderer(renderer)
camera = renderer.GetActiveCamera()
centre = (n - 1) / 2.0
camera.SetFocalPoint(centre, centre, centre)
camera.SetPosition(centre - )" +
                               std::to_string(distance / edge) + R"( * (n - 1), centre, centre)
camera.SetViewUp(0, 1, 0)
camera.SetViewAngle(45)
renderer.ResetCameraClippingRange()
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
void BM_LitFrameOverVtk(benchmark::State& state)
{
    frameOverVtk(state, true);
}
BENCHMARK(BM_LitFrameOverVtk)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_UnlitFrameOverVtk(benchmark::State& state)
{
    frameOverVtk(state, false);
}
BENCHMARK(BM_UnlitFrameOverVtk)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
