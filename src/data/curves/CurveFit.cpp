#include "data/curves/CurveFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace lamivex {

namespace {

// Solves A x = b for a symmetric positive definite n x n matrix A (row-major,
// overwritten by its factor). False when A is not positive definite.
bool choleskySolve(std::vector<double>& a, std::vector<double>& x, const std::vector<double>& b, int n)
{
    for (int j = 0; j < n; ++j) {
        double d = a[j * n + j];
        for (int k = 0; k < j; ++k)
            d -= a[j * n + k] * a[j * n + k];
        if (!(d > 0) || !std::isfinite(d))
            return false;
        const double l = std::sqrt(d);
        a[j * n + j] = l;
        for (int i = j + 1; i < n; ++i) {
            double s = a[i * n + j];
            for (int k = 0; k < j; ++k)
                s -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = s / l;
        }
    }
    x.assign(b.begin(), b.end());
    for (int i = 0; i < n; ++i) {
        double s = x[i];
        for (int k = 0; k < i; ++k)
            s -= a[i * n + k] * x[k];
        x[i] = s / a[i * n + i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = x[i];
        for (int k = i + 1; k < n; ++k)
            s -= a[k * n + i] * x[k];
        x[i] = s / a[i * n + i];
    }
    return true;
}

} // namespace

TLevenbergFit::TLevenbergFit() : fDebugWindow(std::make_shared<TNullFitDebugWindow>()) {}

void TLevenbergFit::setDebugWindow(IFitDebugPtr debug)
{
    fDebugWindow = debug ? std::move(debug) : std::make_shared<TNullFitDebugWindow>();
}

double TLevenbergFit::getDerivativeStep() const
{
    return std::sqrt(std::numeric_limits<double>::epsilon());
}

double TLevenbergFit::calcDerivative(const ExtNArray& params, int i, int j, bool first)
{
    fShifted.assign(params.begin(), params.end());
    const double p = params[j];
    double step = getDerivativeStep() * (p != 0 ? std::fabs(p) : 1.0);
    fShifted[j] = p + step;
    step = fShifted[j] - p; // the step as represented
    double f0;
    const auto idx = static_cast<std::size_t>(i);
    if (first || idx >= fResultCache.size()) {
        f0 = calcFunctionValue(params, i);
        if (idx < fResultCache.size())
            fResultCache[idx] = f0;
    } else {
        f0 = fResultCache[idx];
    }
    const double f1 = calcFunctionValue(fShifted, i);
    return (f0 - f1) / step;
}

double TLevenbergFit::calcPreciseDerivative(const ExtNArray& params, int i, int j)
{
    fShifted.assign(params.begin(), params.end());
    const double p = params[j];
    const double h = std::cbrt(std::numeric_limits<double>::epsilon()) * (p != 0 ? std::fabs(p) : 1.0);
    fShifted[j] = p + h;
    const double up = fShifted[j];
    const double f1 = calcFunctionValue(fShifted, i);
    fShifted[j] = p - h;
    const double down = fShifted[j];
    const double f2 = calcFunctionValue(fShifted, i);
    return (f2 - f1) / (up - down);
}

std::vector<std::string> TLevenbergFit::getParamNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fParams.size(); ++i)
        names.push_back("p" + std::to_string(i));
    return names;
}

double TLevenbergFit::residualSum(const ExtNArray& params, ExtNArray& residuals, bool first)
{
    double s = 0;
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        residuals[i] = calcResidual(params, static_cast<int>(i), first);
        s += residuals[i] * residuals[i];
    }
    return s;
}

double TLevenbergFit::levenbergMarquardtFit()
{
    fFitFinished = false;
    fConverged = false;
    fFuncCallCount = 0;
    const double tol = getTolerance();
    const int m = getFitPointCount();
    const int n = static_cast<int>(fParams.size());
    const auto mm = static_cast<std::size_t>(m > 0 ? m : 0);
    const auto nn = static_cast<std::size_t>(n);
    fResultCache.assign(mm, 0.0);

    ExtNArray p = fParams;
    if (fDoScaling) {
        scaleCurve();
        scaleParams(p);
    }
    ExtNArray accepted = p;
    ExtNArray trial = p;

    if (m > 0 && n > 0) {
        std::vector<double> jac(mm * nn), jtj(nn * nn), a(nn * nn), g(nn), d(nn);
        ExtNArray r(mm), rTrial(mm);
        const double lambda0 = getStartDamping();
        const double factor = getDampingFactor();
        const double maxDamping = getMaxDamping();
        double lambda = lambda0;
        int k = 0;
        beforeFit();
        double s = residualSum(accepted, r, true);
        // One iteration; answers 0 for an accepted step, 1 for a converged
        // one, 2 when no trial lowered the sum.
        const auto iterate = [&](bool precise, bool& lastValid) {
            // Near the minimum the sum changes less than the rounding of the
            // residuals (model minus measurement): the finishing steps are
            // taken unless the sum grows noticeably.
            const double slack = precise ? 1e-10 * s : 0.0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < m; ++i)
                    jac[static_cast<std::size_t>(i) * nn + j] = precise
                                                                    ? calcPreciseDerivative(accepted, i, j)
                                                                    : calcDerivative(accepted, i, j, j == 0);
            showActualError(s);
            for (int u = 0; u < n; ++u) {
                double gu = 0;
                for (std::size_t i = 0; i < mm; ++i)
                    gu += jac[i * nn + u] * r[i];
                g[u] = gu;
                for (int v = 0; v <= u; ++v) {
                    double e = 0;
                    for (std::size_t i = 0; i < mm; ++i)
                        e += jac[i * nn + u] * jac[i * nn + v];
                    jtj[u * nn + v] = e;
                    jtj[v * nn + u] = e;
                }
            }
            if (precise && lambda == 0) {
                double diag = 0;
                for (int u = 0; u < n; ++u)
                    diag = std::max(diag, jtj[u * nn + u]);
                lambda = 1e-15 * diag;
            }
            bool improved = false;
            double sTrial = 0;
            while (true) {
                a = jtj;
                for (int u = 0; u < n; ++u)
                    a[u * nn + u] += lambda;
                const bool solved = choleskySolve(a, d, g, n);
                for (int u = 0; u < n; ++u)
                    trial[u] = accepted[u] + getStepFactor() * (solved ? d[u] : 0.0);
                lastValid = solved && areParamsValid(trial);
                if (lastValid)
                    sTrial = residualSum(trial, rTrial, false);
                lambda *= factor;
                if (lastValid && s + slack >= sTrial) {
                    improved = true;
                    break;
                }
                if (!(lambda <= maxDamping))
                    break;
            }
            if (!improved)
                return 2;
            lambda = lambda / factor / factor;
            bool small = true;
            for (int u = 0; u < n; ++u) {
                const double step = trial[u] - accepted[u];
                if (!(step * step < tol * (accepted[u] * accepted[u] + tol)))
                    small = false;
            }
            accepted.swap(trial);
            r.swap(rTrial);
            s = sTrial;
            return small ? 1 : 0;
        };
        while (true) {
            bool lastValid = false;
            const int status = iterate(false, lastValid);
            ++k;
            fFuncCallCount = k;
            if (status == 2) {
                // No trial lowers the sum: the accepted parameters stay.
                fConverged = lastValid && std::isfinite(s);
                break;
            }
            if (status == 1) {
                fConverged = true;
                break;
            }
            if (k > fMaxSteps)
                break;
        }
        // Forward differences leave an error of about sqrt(eps) in the
        // Jacobian and so in the stationary point: a converged fit is
        // finished with central differences and almost no damping (the
        // step test may have stopped a strongly damped iteration).
        if (fConverged && std::isfinite(s)) {
            lambda = 0;
            for (int polish = 0; polish < 3; ++polish) {
                bool lastValid = false;
                if (iterate(true, lastValid) != 0)
                    break;
            }
        }
    }

    setParams(accepted);
    if (fDoScaling) {
        unscaleCurve();
        unscaleParams();
    }
    fFitFinished = true;
    double rms = 0;
    if (m > 0) {
        ExtNArray r(mm);
        rms = std::sqrt(residualSum(fParams, r, false) / m);
    }
    const double range = getErrorRange();
    fNRmsd = range != 0 ? rms / range : 0;
    showFitResult(fParams, rms);
    updateValues();
    afterFit();
    return rms;
}

TQVCurveFit::TQVCurveFit(ICurveFitResultCachePtr aCache)
    : fCache(aCache ? std::move(aCache) : createNullCurveFitResultCache())
{
    fMaxSteps = 1000;
    fFitFinished = true;
}

void TQVCurveFit::showFitResult(const ExtNArray& params, double rms)
{
    for (std::size_t i = 0; i < fActualCurve.size(); ++i)
        fActualCurve[i].p = calcFunctionValue(params, static_cast<int>(i));
    fDebugWindow->showFitCurve(fActualCurve);
    fDebugWindow->showParams(params, getParamNames());
    fDebugWindow->showError(rms);
    fDebugWindow->updateView();
}

void TQVCurveFit::updateValues()
{
    if (fShouldUpdateValues)
        for (std::size_t i = 0; i < fActualCurve.size() && i < fCurve.size(); ++i)
            fActualCurve[i].h = calcCurveValue(fParams, fCurve[i]);
    takeActualCurve();
}

void TQVCurveFit::takeActualCurve()
{
    if (fFitFinished)
        fCurve = fActualCurve;
}

void TQVCurveFit::beforeFit()
{
    fDebugWindow->showCurve(getCurve());
}

double TQVCurveFit::getErrorRange() const
{
    if (fCurve.empty())
        return 0;
    return std::fabs(fCurve.back().p - fCurve.front().p);
}

void TQVCurveFit::scaleCurve()
{
    fForceScale = calcForceScale();
    fHeightScale = calcHeightScale();
    fTScale = calcTimeScale();
    for (auto& pt : fCurve) {
        pt.h *= fHeightScale;
        pt.t *= fTScale;
        pt.p *= fForceScale;
    }
}

void TQVCurveFit::unscaleCurve()
{
    for (auto& pt : fCurve) {
        pt.h /= fHeightScale;
        pt.t /= fTScale;
        pt.p /= fForceScale;
    }
}

void TQVCurveFit::unscaleParams()
{
    if (fParams.size() >= 3) {
        fParams[0] /= fForceScale;
        fParams[1] /= fForceScale;
        fParams[2] *= fTScale;
    }
}

void TQVCurveFit::scaleParams(ExtNArray& params)
{
    if (params.size() >= 3) {
        params[0] *= fForceScale;
        params[1] *= fForceScale;
        params[2] /= fTScale;
    }
}

double TQVCurveFit::fit()
{
    if (getParamCount() > 0 && getActualParamCount() != getParamCount())
        throw std::invalid_argument("curve fit needs " + std::to_string(getParamCount()) + " parameters");
    const ExtNArray p = getParams();
    fCache->setData(createCurveFitCacheInputData(p, getCurve()));
    if (fCache->isCached()) {
        fParams = fCache->getCachedParams();
        fNRmsd = fCache->getCachedNormFitResult();
        return fCache->getCachedFitResult();
    }
    const double result = levenbergMarquardtFit();
    fCache->setParams(getParams());
    fCache->setResult(result);
    return result;
}

void TQVCurveFit::setCurve(const TFitGraphArray& points)
{
    fCurve = points;
    fActualCurve = points;
    curveChanged();
}

TCurveFitExpWithConstant::TCurveFitExpWithConstant(ICurveFitResultCachePtr aCache)
    : TQVCurveFit(std::move(aCache))
{
    fMaxSteps = 5000;
}

double TCurveFitExpWithConstant::calcForceValue(const ExtNArray& aParams, double aHeight) const
{
    return aParams[0] + aParams[1] * std::exp(aHeight - aParams[2]);
}

double TCurveFitInverseExpWithConstant::calcForceValue(const ExtNArray& aParams, double aHeight) const
{
    return aParams[0] + aParams[1] / std::exp(aHeight - aParams[2]);
}

} // namespace lamivex
