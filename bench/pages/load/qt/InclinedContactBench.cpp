// Redrawing the inclined contact picture (497 x 329): both surface formulas
// at W + 1 points, the outlines and the grey and silver bodies, beside the
// term evaluator alone at the same points plus one QImage::fill of the size.

#include "core/terms/Term.h"
#include "core/terms/TermParser.h"
#include "pages/load/ContactPictureGeometry.h"
#include "pages/load/qt/ContactPicture.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 497;
constexpr int kH = 329;

void InclinedContactRedraw(benchmark::State& state)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    std::string error;
    for (auto _ : state) {
        const auto outline = lamivex::inclinedOutlineFromTexts("cos(x)", "sin(x)", 3.0, kW, kH, error);
        lamivex::paintContactPicture(image, *outline);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(InclinedContactRedraw)->Unit(benchmark::kMicrosecond);

void TermsAndOneFillReference(benchmark::State& state)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    for (auto _ : state) {
        const lamivex::ITermPtr upper = lamivex::parseInclinedTerm("cos(x)", true);
        const lamivex::ITermPtr lower = lamivex::parseInclinedTerm("sin(x)", true);
        double sum = 0.0;
        for (int k = 0; k <= kW; ++k) {
            const double x = -3.0 + 6.0 * k / kW;
            sum += upper->getValue(x) + lower->getValue(x);
        }
        image.fill(Qt::white);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(TermsAndOneFillReference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
