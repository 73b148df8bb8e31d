// Building the top plane of a 200 x 200 field step (positions moved by the
// displacements, colour coordinates from von Mises) beside a plain loop that
// reads the same values from the field and writes the same positions and
// texture coordinates into the same buffers.
#include "viewers/scene3d/PlaneMesh.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lamivex;

constexpr int kN = 200;

struct Fixture {
    std::unique_ptr<TQVField> field;
    Fixture() : field(std::make_unique<TQVField>())
    {
        field->init(makeRegionInputs(-1, 1, -1, 1, 0, 1, kN, kN, 1));
        field->initField(0);
        for (int x = 1; x <= kN; ++x)
            for (int y = 1; y <= kN; ++y) {
                field->setValue(x, y, 1, 0, 10, x * y);
                field->setValue(x, y, 1, 0, 16, 0.001 * x);
            }
        field->FindMinMaxForRangeArray();
    }
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

void BM_BuildPlaneMesh(benchmark::State& state)
{
    const TFieldForMeshAccess a(*fixture().field);
    TPlaneMeshInput in;
    in.values = &a;
    in.displacements = &a;
    in.component = 10;
    in.range = globalColorRange(a, 10);
    TMesh mesh;
    for (auto _ : state) {
        buildPlaneMesh(mesh, in);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
}
BENCHMARK(BM_BuildPlaneMesh)->Unit(benchmark::kMillisecond);

// The reference: the same reads and writes without the builder's checks.
void BM_PlainLoop(benchmark::State& state)
{
    const TQVField& f = *fixture().field;
    const double mn = f.getGlobalMinValue(10), span = f.getGlobalMaxValue(10) - mn;
    TMesh mesh;
    for (auto _ : state) {
        mesh.positions.clear();
        mesh.uv.clear();
        mesh.indices.clear();
        for (int i = 1; i < kN; ++i)
            for (int j = 1; j < kN; ++j) {
                const auto v = static_cast<std::uint32_t>(mesh.positions.size() / 3);
                const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
                for (const auto& c : corners) {
                    mesh.positions.push_back(
                        float(f.getXValue(c[0] - 1) + f.getValueFromRangeArray(c[0], c[1], 1, 0, 14)));
                    mesh.positions.push_back(
                        float(f.getZValue(0) + f.getValueFromRangeArray(c[0], c[1], 1, 0, 16)));
                    mesh.positions.push_back(
                        float(f.getYValue(c[1] - 1) + f.getValueFromRangeArray(c[0], c[1], 1, 0, 15)));
                    mesh.uv.push_back(0);
                    mesh.uv.push_back(float((f.getValueFromRangeArray(c[0], c[1], 1, 0, 10) - mn) / span));
                }
                for (std::uint32_t k : {v + 1, v + 2, v + 3, v + 3, v, v + 1})
                    mesh.indices.push_back(k);
            }
        benchmark::DoNotOptimize(mesh.positions.data());
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
