// The exponential average of the yield strength data window: the residual
// stress reference example opened as the program opens it, its yield
// strengths shown, then "exponential" chosen as the average's function. The
// choice's handler hands two new exponential averages to the view's logic
// (TMultiDataViewLogic::setAverageFunction), which fits y = c + f exp(x - o)
// to all and to the selected measurements from the averages' start values
// and samples both lines; each round starts from the window's linear
// average. Beside it GSL's trust-region Levenberg-Marquardt
// (multifit_nlinear) and scipy's curve_fit (MINPACK) fit the same model to
// the same two series from the same start with the engine's step
// tolerance, gradient and residual tests off, on the model's exact slopes
// as the engine does, and sample the same lines. same_params: the fitted curves agree (c and
// f exp(-o) to 1e-8 relative: f and o enter only as that product).

#include "../../../QtBenchMain.h"
#include "core/base/FileNameHelpers.h"
#include "core/params/PublicValues.h"
#include "data/curves/AverageFunction.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualResultUnitForm.h"
#include "programs/examples/generator/ExampleProjects.h"

#include "../../../PythonReference.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <qcustomplot.h>

#include <benchmark/benchmark.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace lamivex;
using clock_type = std::chrono::steady_clock;

// The engine's step test d^2 < tol (p^2 + tol) as a relative step tolerance.
double stepTolerance()
{
    return std::sqrt(TCurveFitExpWithConstant(createNullCurveFitResultCache()).getTolerance());
}

struct Series {
    std::vector<double> x, y;
};

struct Window {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("lamivex_yield_average_bench_" + std::to_string(::getpid()));
    std::shared_ptr<TResidualStressReferenceModule> module;
    TMultiDataView* view = nullptr;
    Series points;
    Window()
    {
        std::filesystem::create_directories(dir);
        const std::filesystem::path project = dir / examples::kResidualProject;
        examples::writeResidualReferenceProject(project);
        // the project's field as the program's current field
        auto field = std::make_unique<TQVFieldWithFileAcces>();
        if (!field->initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection,
                                      {}) ||
            !field->LoadValues(changeFileExt(project.string(), ".rdat"), {}))
            return;
        setPublicField(std::move(field));
        TResidualModuleEnvironment env;
        env.currentProjectFile = [project] { return project.string(); };
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        env.sendGuide = [](const std::string&, int) {};
        module = createResidualReferenceModuleInEnvironment(TInitModule(nullptr, nullptr, nullptr), env);
        module->openModule(nullptr, false);
        TResidualReferenceModuleForm* form = residualReferenceModuleForm(*module);
        if (!form)
            return;
        form->resultButton()->setEnabled(true);
        form->resultButton()->click();
        // the results' "yield strength" button opens the yield strength data
        for (QPushButton* b : form->resultUnitPage()->findChildren<QPushButton*>())
            if (b->text() == "yield strength")
                b->click();
        QCoreApplication::processEvents();
        view = form->yieldView();
        const TMultiDataViewLogic& logic = view->logic();
        for (int i = 0; i < logic.count(); ++i) {
            points.x.push_back(logic.xValues()->getValue(i));
            points.y.push_back(logic.yValues()->getValue(i));
        }
    }
    ~Window()
    {
        module.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool ready() const { return view != nullptr && points.x.size() >= 3; }
};

Window& window()
{
    static Window w;
    return w;
}

// The fitted curve: c, f exp(-o).
struct Curve {
    double c = 0, g = 0;
};

bool sameCurve(const Curve& a, const Curve& b)
{
    return std::fabs(a.c - b.c) <= 1e-8 * std::fabs(b.c) && std::fabs(a.g - b.g) <= 1e-8 * std::fabs(b.g);
}

// The window's choice of "exponential" from its linear average: the same
// call as the choice's handler, the averages for all and for the selected
// measurements fitted and sampled. Answers the curve for all.
Curve chooseExponential(TMultiDataViewLogic& aLogic)
{
    aLogic.setAverageFunction(createAverageFunction(1), createAverageFunction(1));
    // c + f exp(x - o) at x = 0 and x = 1 gives c and f exp(-o)
    const double v0 = aLogic.getAverageValue(0, true);
    const double v1 = aLogic.getAverageValue(1, true);
    const double g = (v1 - v0) / (std::exp(1.0) - 1);
    return {v0 - g, g};
}

void backToLinear(TMultiDataViewLogic& aLogic)
{
    aLogic.setAverageFunction(createAverageFunction(0), createAverageFunction(0));
}

// The averages' start values: the mean of y, the slope between the means of
// the first and the last half (n div 2 + 1 values each), half the largest x.
std::vector<double> startValues(const Series& s)
{
    const std::size_t n = s.x.size();
    double ym = 0;
    for (double v : s.y)
        ym += v;
    ym /= double(n);
    const std::size_t half = n / 2;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (std::size_t i = 0; i <= half; ++i) {
        x1 += s.x[i];
        y1 += s.y[i];
        x2 += s.x[n - 1 - i];
        y2 += s.y[n - 1 - i];
    }
    const double dx = (x2 - x1) / double(half + 1);
    const double slope = dx == 0 ? 0 : (y2 - y1) / double(half + 1) / dx;
    return {ym, slope, *std::max_element(s.x.begin(), s.x.end()) / 2};
}

int expResiduals(const gsl_vector* p, void* data, gsl_vector* f)
{
    const auto* s = static_cast<const Series*>(data);
    const double c = gsl_vector_get(p, 0), fac = gsl_vector_get(p, 1), off = gsl_vector_get(p, 2);
    for (std::size_t i = 0; i < s->x.size(); ++i)
        gsl_vector_set(f, i, c + fac * std::exp(s->x[i] - off) - s->y[i]);
    return GSL_SUCCESS;
}

int expSlopes(const gsl_vector* p, void* data, gsl_matrix* jac)
{
    const auto* s = static_cast<const Series*>(data);
    const double fac = gsl_vector_get(p, 1), off = gsl_vector_get(p, 2);
    for (std::size_t i = 0; i < s->x.size(); ++i) {
        const double e = std::exp(s->x[i] - off);
        gsl_matrix_set(jac, i, 0, 1.0);
        gsl_matrix_set(jac, i, 1, e);
        gsl_matrix_set(jac, i, 2, -fac * e);
    }
    return GSL_SUCCESS;
}

// One series fitted by GSL and its line sampled at the sorted x.
Curve gslAverage(const Series& s, std::vector<double>& aLine)
{
    std::vector<double> start = startValues(s);
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = expResiduals;
    fdf.df = expSlopes;
    fdf.fvv = nullptr;
    fdf.n = s.x.size();
    fdf.p = 3;
    fdf.params = const_cast<Series*>(&s);
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    gsl_multifit_nlinear_workspace* w =
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, fdf.n, 3);
    gsl_vector_view x0 = gsl_vector_view_array(start.data(), 3);
    gsl_multifit_nlinear_init(&x0.vector, &fdf, w);
    int info = 0;
    gsl_multifit_nlinear_driver(5000, stepTolerance(), 0.0, 0.0, nullptr, nullptr, &info, w);
    const gsl_vector* p = gsl_multifit_nlinear_position(w);
    const double c = gsl_vector_get(p, 0), fac = gsl_vector_get(p, 1), off = gsl_vector_get(p, 2);
    gsl_multifit_nlinear_free(w);
    std::vector<double> xs = s.x;
    std::sort(xs.begin(), xs.end());
    aLine.clear();
    for (double x : xs)
        aLine.push_back(c + fac * std::exp(x - off));
    return {c, fac * std::exp(-off)};
}

// The reference's job: the averages of all and of the selected measurements
// (all of them at the window's start).
Curve gslBoth(const Series& s)
{
    std::vector<double> all, selected;
    gslAverage(s, selected);
    const Curve c = gslAverage(s, all);
    benchmark::DoNotOptimize(all.data());
    benchmark::DoNotOptimize(selected.data());
    return c;
}

constexpr int kBlock = 50;

void BM_ChooseExponentialAverage(benchmark::State& state)
{
    if (!window().ready()) {
        state.SkipWithError("no yield strengths in the residual example");
        return;
    }
    TMultiDataViewLogic& logic = window().view->logic();
    for (auto _ : state) {
        state.PauseTiming();
        backToLinear(logic);
        state.ResumeTiming();
        benchmark::DoNotOptimize(chooseExponential(logic));
    }
    backToLinear(logic);
    state.counters["points"] = double(window().points.x.size());
}
BENCHMARK(BM_ChooseExponentialAverage)->Unit(benchmark::kMicrosecond);

// The whole choice in the window for comparison: the combo box set from
// "linear" to "exponential", the values, table and chart updated and the
// chart drawn.
void BM_ChooseExponentialInTheWindow(benchmark::State& state)
{
    if (!window().ready()) {
        state.SkipWithError("no yield strengths in the residual example");
        return;
    }
    TMultiDataView& view = *window().view;
    view.averageBox()->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        view.averageKindBox()->setCurrentIndex(0);
        view.plot()->replot(QCustomPlot::rpImmediateRefresh);
        state.ResumeTiming();
        view.averageKindBox()->setCurrentIndex(1);
        view.plot()->replot(QCustomPlot::rpImmediateRefresh);
    }
    view.averageKindBox()->setCurrentIndex(0);
    view.averageBox()->setChecked(false);
}
BENCHMARK(BM_ChooseExponentialInTheWindow)->Unit(benchmark::kMicrosecond);

void BM_GslExponentialAverages(benchmark::State& state)
{
    if (!window().ready()) {
        state.SkipWithError("no yield strengths in the residual example");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(gslBoth(window().points));
}
BENCHMARK(BM_GslExponentialAverages)->Unit(benchmark::kMicrosecond);

// Blocks of the window's choice and of GSL's two fits in turn; ratio: the
// window's time over GSL's.
void BM_ChoiceOverGslRatio(benchmark::State& state)
{
    if (!window().ready()) {
        state.SkipWithError("no yield strengths in the residual example");
        return;
    }
    TMultiDataViewLogic& logic = window().view->logic();
    double ours = 0, theirs = 0;
    Curve a, b;
    for (auto _ : state) {
        for (int k = 0; k < kBlock; ++k) {
            backToLinear(logic);
            const auto t0 = clock_type::now();
            a = chooseExponential(logic);
            ours += std::chrono::duration<double>(clock_type::now() - t0).count();
        }
        const auto t0 = clock_type::now();
        for (int k = 0; k < kBlock; ++k)
            b = gslBoth(window().points);
        theirs += std::chrono::duration<double>(clock_type::now() - t0).count();
    }
    backToLinear(logic);
    state.counters["choice_us"] = ours / double(state.iterations() * kBlock) * 1e6;
    state.counters["gsl_us"] = theirs / double(state.iterations() * kBlock) * 1e6;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["same_params"] = sameCurve(a, b) ? 1 : 0;
    state.counters["points"] = double(window().points.x.size());
}
BENCHMARK(BM_ChoiceOverGslRatio)->Unit(benchmark::kMillisecond);

// scipy on the same points (the best of 200 pairs of fits inside its
// process), then the window's choice (the best of 200), in each round.
void BM_ChoiceOverScipyRatio(benchmark::State& state)
{
    if (!window().ready()) {
        state.SkipWithError("no yield strengths in the residual example");
        return;
    }
    const Series& s = window().points;
    const std::vector<double> start = startValues(s);
    std::ostringstream xs, ys, p0;
    xs.precision(17);
    ys.precision(17);
    p0.precision(17);
    for (std::size_t i = 0; i < s.x.size(); ++i) {
        xs << (i ? ", " : "") << s.x[i];
        ys << (i ? ", " : "") << s.y[i];
    }
    p0 << start[0] << ", " << start[1] << ", " << start[2];
    char tol[32];
    std::snprintf(tol, sizeof tol, "%.17g", stepTolerance());
    const std::string script = R"(
import time, warnings
import numpy as np
from scipy.optimize import curve_fit
warnings.simplefilter('ignore')
x = np.array([)" + xs.str() + R"(])
y = np.array([)" + ys.str() + R"(])
def model(x, c, f, o):
    return c + f * np.exp(x - o)
def slopes(x, c, f, o):
    e = np.exp(x - o)
    return np.stack([np.ones_like(x), e, -f * e], axis=1)
def average():
    params, _ = curve_fit(model, x, y, p0=[)" +
                               p0.str() + R"(], jac=slopes, method='lm', xtol=)" + std::string(tol) +
                               R"(, ftol=0.0, gtol=0.0)
    line = model(np.sort(x), *params)
    return params, line
best = 1e9
for _ in range(200):
    t0 = time.perf_counter()
    average()
    params, line = average()
    best = min(best, time.perf_counter() - t0)
print(repr(float(params[0])), repr(float(params[1] * np.exp(-params[2]))))
print(best)
)";
    TMultiDataViewLogic& logic = window().view->logic();
    double scipy = 1e9, best = 1e9;
    bool same = true;
    for (auto _ : state) {
        const std::vector<std::string> lines = bench::pythonLines(script);
        if (lines.size() < 2) {
            scipy = -1;
            break;
        }
        scipy = std::min(scipy, std::strtod(lines.back().c_str(), nullptr));
        std::istringstream in(lines[lines.size() - 2]);
        Curve theirs;
        in >> theirs.c >> theirs.g;
        for (int k = 0; k < 200; ++k) {
            backToLinear(logic);
            const auto t0 = clock_type::now();
            const Curve ours = chooseExponential(logic);
            best = std::min(best, std::chrono::duration<double>(clock_type::now() - t0).count());
            same = same && sameCurve(ours, theirs);
        }
    }
    backToLinear(logic);
    if (scipy <= 0)
        state.SkipWithError("python3 with scipy is missing (scripts/bench.sh installs it)");
    state.counters["choice_us"] = best * 1e6;
    state.counters["scipy_us"] = scipy * 1e6;
    state.counters["ratio"] = scipy > 0 ? best / scipy : 0;
    state.counters["same_params"] = same ? 1 : 0;
}
BENCHMARK(BM_ChoiceOverScipyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

LAMIVEX_QT_BENCHMARK_MAIN();
