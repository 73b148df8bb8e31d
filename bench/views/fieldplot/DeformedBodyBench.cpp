// The deformed body of a 100 x 100 xz plane painted into an 800 x 600
// picture (grid, extents, colours, one polygon per cell, markers), with and
// without the sphere pressed in, beside the plain density picture of the
// same plane at the same size.

#include "HertzPlane.h"
#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"
#include "views/fieldplot/qt/DeformedBodyPainter.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lamivex;

// Times the deformed body's picture against the density picture of the same plane at the same
// size. One Hertz contact supplies the numbers for the material and the sphere, and runDeformed
// puts them with the plane into a single request that is drawn again in each iteration. The
// contact and the plane are built once, on first use, and shared by the benchmarks.
constexpr int kN = 100, kWidth = 800, kHeight = 600;

const examples::THertzContact& contact()
{
    static const examples::THertzContact c{examples::THertzInput{}};
    return c;
}

const TQVField& hertzPlane()
{
    // Holds all stored components, not just the coloured one: the body is moved by displacements,
    // which a plane with component 10 alone would lack.
    static const std::unique_ptr<TQVField> field =
        bench::makeHertzPlane(kN, kN, bench::allStoredComponents());
    return *field;
}

// Answers the body's questions with constants: no animation, scale factors of 1 and a surface
// value of 0. Only the material varies; it is a borrowed pointer, null until runDeformed sets it.
class Caller : public IDeformBuilderCaller {
public:
    bool isAniMode() override { return false; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override { return false; }
    double getSurfaceValue(double, double, int) override { return 0; }
    double getanimationScaleXFactor() override { return 1; }
    double getanimationScaleYFactor() override { return 1; }
    double getanimationScaleZFactor() override { return 1; }
    const TMaterialParam* getMaterialParams() override { return material; }
    const TMaterialParam* material = nullptr;
};

// Everything up to the loop is untimed set-up. Caller, body and request hold addresses or
// references of the locals declared before them, so keep that order and keep the locals alive
// until the loop ends.
void runDeformed(benchmark::State& state, bool withIndenter)
{
    TMaterialParam material(2);
    material.setUsedLayers(0);
    material.setNyValue(0, contact().input().substrateNu);
    material.setPureEmodValueInGigaPascal(0, contact().input().substrateModulus * 1000);
    TIndenterListItem sphere;
    initIndenterListItem(sphere, 2);
    sphere.a = contact().contactRadius();
    sphere.inde = contact().input().sphereModulus;
    sphere.indny = contact().input().sphereNu;
    sphere.shapeClass->setShapeType(TShapeType::st_sphere);
    sphere.shapeClass->setRValue(contact().input().sphereRadius);
    sphere.shapeClass->createDiFromRforSphere();
    Caller caller;
    caller.material = &material;
    TDeformedBody body(caller);
    TDeformedPlotRequest rq;
    rq.body.field = &hertzPlane();
    rq.body.indenter = &sphere;
    rq.state.field = &hertzPlane();
    // The same component as in the density reference, so both pictures colour the same values.
    rq.state.component = 10;
    rq.state.material = &material;
    // The sphere and the contact data are filled in either way, so this flag is the only
    // difference between the two deformed benchmarks.
    rq.drawIndenter = withIndenter;
    rq.contact.indenter = &sphere;
    rq.contact.material = &material;
    for (auto _ : state) {
        const TDeformedPlotResult r = renderDeformedPlot(body, rq, QSize(kWidth, kHeight));
        benchmark::DoNotOptimize(r.image.constBits());
    }
}

void BM_DeformedBody(benchmark::State& state)
{
    runDeformed(state, false);
}
BENCHMARK(BM_DeformedBody)->Unit(benchmark::kMillisecond);

void BM_DeformedBodyWithSphere(benchmark::State& state)
{
    runDeformed(state, true);
}
BENCHMARK(BM_DeformedBodyWithSphere)->Unit(benchmark::kMillisecond);

// The reference: the density picture of the same plane and size.
void BM_DensityPlot(benchmark::State& state)
{
    TFieldPlotState s;
    s.field = &hertzPlane();
    s.component = 10;
    for (auto _ : state) {
        const QImage picture = renderFieldPlot(s, QSize(kWidth, kHeight));
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DensityPlot)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
