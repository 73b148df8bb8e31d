#include "data/curves/CurveFit.h"

#include "core/base/ArrayLoops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace lamivex {

namespace {

// Sum of a[i] * b[i] over eight interleaved partial sums, which keeps the
// additions of a long column from waiting on each other and fills the
// vector registers the processor has.
LAMIVEX_ARRAY_LOOPS double dotProduct(const double* a, const double* b, int n)
{
    double s[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k)
            s[k] += a[i + k] * b[i + k];
    double sum = ((s[0] + s[1]) + (s[2] + s[3])) + ((s[4] + s[5]) + (s[6] + s[7]));
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

// y[i] -= f * x[i]
LAMIVEX_ARRAY_LOOPS void subtractMultiple(double* __restrict y, const double* __restrict x, double f, int n)
{
    for (int i = 0; i < n; ++i)
        y[i] -= f * x[i];
}

// y[i] = from[i] - f * x[i]
LAMIVEX_ARRAY_LOOPS void subtractMultipleFrom(double* __restrict y, const double* __restrict from,
                                              const double* __restrict x, double f, int n)
{
    for (int i = 0; i < n; ++i)
        y[i] = from[i] - f * x[i];
}

// Euclidean norm; the squares are summed directly unless that would over-
// or underflow.
double euclideanNorm(const double* x, int n)
{
    const double squares = dotProduct(x, x, n);
    if (squares > 1e-280 && squares < 1e280)
        return std::sqrt(squares);
    double norm = 0;
    for (int i = 0; i < n; ++i)
        norm = std::hypot(norm, x[i]);
    return norm;
}

// Householder QR of the rows x cols matrix a (column-major, entry (r, c) at
// a[c * rows + r]), applied to b as well: afterwards the upper triangle of a
// holds R and b holds Q'b. A column without remaining norm is left as it is
// (its diagonal entry of R is then 0). With aFrom and bFrom the matrix and
// vector are read from there and a and b (of their sizes) receive the
// result: the first reflection writes them, with no copy beforehand.
void householderQR(std::vector<double>& a, int rows, int cols, std::vector<double>& b,
                   const double* aFrom = nullptr, const double* bFrom = nullptr)
{
    const auto R = static_cast<std::size_t>(rows);
    const int k = std::min(rows, cols);
    for (int j = 0; j < k; ++j) {
        double* const col = a.data() + static_cast<std::size_t>(j) * R;
        const bool copying = j == 0 && aFrom;
        const double norm = euclideanNorm((copying ? aFrom : col) + j, rows - j);
        if (copying && norm == 0) {
            std::copy(aFrom, aFrom + R * static_cast<std::size_t>(cols), a.data());
            std::copy(bFrom, bFrom + R, b.data());
        } else if (copying) {
            std::copy(aFrom, aFrom + R, col);
        }
        if (norm == 0)
            continue;
        const double alpha = col[j] > 0 ? -norm : norm;
        // v = x - alpha e_j, stored in place of the column below the diagonal
        col[j] -= alpha;
        const double vtv = -2 * alpha * col[j]; // |v|^2 = 2 norm (norm + |x_j|)
        const auto reflect = [&](double* y, const double* from) {
            if (copying) {
                const double f = 2 * dotProduct(col + j, from + j, rows - j) / vtv;
                subtractMultipleFrom(y + j, from + j, col + j, f, rows - j);
            } else {
                const double f = 2 * dotProduct(col + j, y + j, rows - j) / vtv;
                subtractMultiple(y + j, col + j, f, rows - j);
            }
        };
        for (int c = j + 1; c < cols; ++c)
            reflect(a.data() + static_cast<std::size_t>(c) * R,
                    copying ? aFrom + static_cast<std::size_t>(c) * R : nullptr);
        reflect(b.data(), bFrom);
        col[j] = alpha;
    }
}

// The damped least-squares step: d minimising |J d - r|^2 + lambda sum(D_u d_u^2),
// that is (J'J + lambda D) d = J'r, from the triangular factor of J (rTop: k x n
// upper trapezoid, column-major, and c = the first k entries of Q'r). False when
// the damped system is singular.
bool dampedStep(const std::vector<double>& rTop, const std::vector<double>& c, int k, int n,
                const std::vector<double>& scale, double lambda, std::vector<double>& work,
                std::vector<double>& rhs, std::vector<double>& d)
{
    const int rows = k + n;
    const auto R = static_cast<std::size_t>(rows);
    work.assign(R * static_cast<std::size_t>(n), 0.0);
    rhs.assign(R, 0.0);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < k && i <= j; ++i)
            work[static_cast<std::size_t>(j) * R + i] = rTop[static_cast<std::size_t>(j) * k + i];
        work[static_cast<std::size_t>(j) * R + k + j] = std::sqrt(lambda * scale[j]);
    }
    for (int i = 0; i < k; ++i)
        rhs[i] = c[i];
    householderQR(work, rows, n, rhs);
    d.assign(static_cast<std::size_t>(n), 0.0);
    for (int i = n - 1; i >= 0; --i) {
        double s = rhs[i];
        for (int j = i + 1; j < n; ++j)
            s -= work[static_cast<std::size_t>(j) * R + i] * d[j];
        const double diag = work[static_cast<std::size_t>(i) * R + i];
        if (diag == 0 || !std::isfinite(diag))
            return false;
        d[i] = s / diag;
        if (!std::isfinite(d[i]))
            return false;
    }
    return true;
}

// Corrects the negative Jacobian jac (m x n, column-major) by the rank-one
// change that makes it answer the residual change along the step from p
// to q: jac += ((r - rq) - jac dp) dp' / |dp|^2. Answers the fall of the
// residual sum over the fall the uncorrected Jacobian predicted (0 when
// it predicted none).
// N > 0 fixes the parameter count, which unrolls the loops over the
// parameters; the arithmetic is the same for every N.
template <int N>
double broydenUpdateOf(std::vector<double>& jac, int m, int count, const ExtNArray& p, const ExtNArray& q,
                       const ExtNArray& r, const ExtNArray& rq)
{
    const int n = N > 0 ? N : count;
    double dp[16];
    if (n > 16)
        return 0;
    double norm = 0;
    for (int j = 0; j < n; ++j) {
        dp[j] = q[j] - p[j];
        norm += dp[j] * dp[j];
    }
    if (!(norm > 0))
        return 0;
    const auto M = static_cast<std::size_t>(m);
    double* cols[16];
    for (int j = 0; j < n; ++j)
        cols[j] = jac.data() + static_cast<std::size_t>(j) * M;
    double before = 0, predicted = 0, after = 0;
    for (int i = 0; i < m; ++i) {
        double u = r[i] - rq[i];
        for (int j = 0; j < n; ++j)
            u -= cols[j][i] * dp[j];
        const double linear = rq[i] + u; // r - jac dp
        before += r[i] * r[i];
        predicted += linear * linear;
        after += rq[i] * rq[i];
        u /= norm;
        for (int j = 0; j < n; ++j)
            cols[j][i] += u * dp[j];
    }
    return before > predicted ? (before - after) / (before - predicted) : 0;
}

double broydenUpdate(std::vector<double>& jac, int m, int n, const ExtNArray& p, const ExtNArray& q,
                     const ExtNArray& r, const ExtNArray& rq)
{
    switch (n) {
    case 2:
        return broydenUpdateOf<2>(jac, m, n, p, q, r, rq);
    case 3:
        return broydenUpdateOf<3>(jac, m, n, p, q, r, rq);
    case 4:
        return broydenUpdateOf<4>(jac, m, n, p, q, r, rq);
    default:
        return broydenUpdateOf<0>(jac, m, n, p, q, r, rq);
    }
}

// The residual and Jacobian buffers of a fit, kept on the thread from fit
// to fit up to kKeptDoubles: a fit over many points then neither faults in
// nor clears fresh pages each time. A fit run from within a model's
// residuals finds them taken and allocates its own.
struct FitBuffers {
    std::vector<double> jac, qr, qtr, r, rTrial, rProbe, backward;

    std::size_t doubles() const
    {
        return jac.capacity() + qr.capacity() + qtr.capacity() + r.capacity() + rTrial.capacity() +
               rProbe.capacity() + backward.capacity();
    }
};
constexpr std::size_t kKeptDoubles = std::size_t{1} << 20;
thread_local FitBuffers tKeptBuffers;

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

void TLevenbergFit::calcDifferenceColumns(const ExtNArray& params, const ExtNArray& residuals, bool central,
                                          double* columns)
{
    const int m = getFitPointCount();
    const auto mm = static_cast<std::size_t>(m);
    fShifted.assign(params.begin(), params.end());
    if (central)
        fBackward.resize(mm);
    for (std::size_t j = 0; j < params.size(); ++j) {
        double* const col = columns + j * mm;
        const double p = params[j];
        const double size = p != 0 ? std::fabs(p) : 1.0;
        if (!central) {
            fShifted[j] = p + getDerivativeStep() * size;
            const double step = fShifted[j] - p; // the step as represented
            calcResiduals(fShifted, col, false);
            for (int i = 0; i < m; ++i)
                col[i] = (residuals[i] - col[i]) / step;
        } else {
            const double h = std::cbrt(std::numeric_limits<double>::epsilon()) * size;
            fShifted[j] = p + h;
            const double up = fShifted[j];
            calcResiduals(fShifted, col, false);
            fShifted[j] = p - h;
            const double down = fShifted[j];
            calcResiduals(fShifted, fBackward.data(), false);
            for (int i = 0; i < m; ++i)
                col[i] = (fBackward[i] - col[i]) / (up - down);
        }
        fShifted[j] = p;
    }
}

std::vector<std::string> TLevenbergFit::getParamNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fParams.size(); ++i)
        names.push_back("p" + std::to_string(i));
    return names;
}

void TLevenbergFit::calcResiduals(const ExtNArray& params, double* residuals, bool first)
{
    const int m = getFitPointCount();
    for (int i = 0; i < m; ++i)
        residuals[i] = calcResidual(params, i, first);
}

double TLevenbergFit::residualSum(const ExtNArray& params, ExtNArray& residuals, bool first)
{
    calcResiduals(params, residuals.data(), first);
    return dotProduct(residuals.data(), residuals.data(), static_cast<int>(residuals.size()));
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

    ExtNArray p = fParams;
    if (fDoScaling) {
        scaleCurve();
        scaleParams(p);
    }
    ExtNArray accepted = p;
    ExtNArray trial = p;
    FitBuffers buffers = std::move(tKeptBuffers);
    fBackward.swap(buffers.backward);
    // A residual buffer of the iterations, or of the final error alone.
    ExtNArray& finalResiduals = buffers.rTrial;
    double finalSum = 0;
    bool haveFinalSum = false;

    if (m > 0 && n > 0) {
        const int k0 = std::min(m, n);
        std::vector<double>& jac = buffers.jac;
        std::vector<double>& qr = buffers.qr;
        std::vector<double>& qtr = buffers.qtr;
        jac.assign(mm * nn, 0.0);
        std::vector<double> rTop(static_cast<std::size_t>(k0) * nn), d(nn), diagonal(nn), scale(nn, 0.0),
            damping(nn), work, rhs;
        ExtNArray& r = buffers.r;
        ExtNArray& rTrial = buffers.rTrial;
        ExtNArray& rProbe = buffers.rProbe;
        ExtNArray probe(nn);
        r.assign(mm, 0.0);
        rTrial.assign(mm, 0.0);
        rProbe.clear(); // sized when first used
        const double lambda0 = getStartDamping();
        const double factor = getDampingFactor();
        const double maxDamping = getMaxDamping();
        double lambda = lambda0;
        int k = 0;
        // A difference Jacobian is kept over iterations and corrected by
        // the change of the residuals along each accepted step (Broyden);
        // it is formed anew after n corrections, after a rejected trial,
        // when the sum fell by less than 90 % of what the Jacobian
        // predicted, and for the finishing steps.
        const int maxUpdates = n;
        bool haveJac = false, jacPrecise = false;
        int updates = 0;
        // Steps within the fourth root of the tolerance: the finishing
        // steps take over.
        const double nearTol = std::sqrt(tol);
        bool near = false, slopesKnown = false;
        beforeFit();
        double s = residualSum(accepted, r, true);
        // One iteration; answers 0 for an accepted step, 1 for a converged
        // one, 2 when no trial lowered the sum.
        const auto iterate = [&](bool precise, bool& lastValid) {
            // Near the minimum the sum changes less than the rounding of the
            // residuals (model minus measurement): the finishing steps are
            // taken unless the sum grows noticeably.
            const double slack = precise ? 1e-10 * s : 0.0;
            // The model's own slopes are the Jacobian of the residuals; the
            // difference quotients are its negative, hence the sign of the step.
            const bool slopes = calcSlopes(accepted, jac.data());
            slopesKnown = slopes;
            const double sign = slopes ? -1.0 : 1.0;
            if (!slopes) {
                if (!haveJac || precise || jacPrecise || updates >= maxUpdates) {
                    calcDifferenceColumns(accepted, r, precise, jac.data());
                    jacPrecise = precise;
                    haveJac = true;
                    updates = 0;
                }
            }
            showActualError(s);
            // J = QR: the damped steps follow from R and Q'r, without the
            // squared condition of the normal equations.
            for (int u = 0; u < n; ++u) {
                const double* col = jac.data() + static_cast<std::size_t>(u) * mm;
                diagonal[u] = dotProduct(col, col, m);
            }
            qr.resize(mm * nn);
            qtr.resize(mm);
            householderQR(qr, m, n, qtr, jac.data(), r.data());
            for (int u = 0; u < n; ++u)
                for (int i = 0; i < k0; ++i)
                    rTop[static_cast<std::size_t>(u) * k0 + i] = qr[static_cast<std::size_t>(u) * mm + i];
            // The damping is scaled by the curvature along each parameter,
            // so that parameters of very different size are damped alike; a
            // parameter without effect keeps the largest curvature it had.
            for (int u = 0; u < n; ++u) {
                scale[u] = diagonal[u];
                if (!(scale[u] > 0))
                    scale[u] = std::isfinite(scale[u]) ? 0.0 : 1.0;
            }
            for (int u = 0; u < n; ++u)
                damping[u] = scale[u] > 0 ? scale[u] : 1.0;
            if (precise && lambda == 0)
                lambda = 1e-15;
            bool improved = false;
            double sTrial = 0;
            int rejected = 0;
            while (true) {
                const bool solved = dampedStep(rTop, qtr, k0, n, damping, lambda, work, rhs, d);
                for (int u = 0; u < n; ++u)
                    trial[u] = accepted[u] + getStepFactor() * (solved ? sign * d[u] : 0.0);
                lastValid = solved && areParamsValid(trial);
                if (lastValid)
                    sTrial = residualSum(trial, rTrial, false);
                lambda *= factor;
                if (lastValid && s + slack >= sTrial) {
                    improved = true;
                    break;
                }
                ++rejected;
                if (!(lambda <= maxDamping))
                    break;
            }
            if (!improved)
                return 2;
            // The damping lies between the rejected trial's and the accepted
            // one's: the step of their geometric mean is tried as well.
            if (rejected > 0 && !precise && lastValid) {
                const double mid = lambda / factor / std::sqrt(factor);
                if (dampedStep(rTop, qtr, k0, n, damping, mid, work, rhs, d)) {
                    for (int u = 0; u < n; ++u)
                        probe[u] = accepted[u] + getStepFactor() * sign * d[u];
                    if (areParamsValid(probe)) {
                        rProbe.resize(mm);
                        const double sProbe = residualSum(probe, rProbe, false);
                        if (sProbe <= sTrial) {
                            trial.swap(probe);
                            rTrial.swap(rProbe);
                            sTrial = sProbe;
                            lambda = mid * factor;
                        }
                    }
                }
            }
            lambda = lambda / factor / factor;
            if (rejected > 0) {
                haveJac = false;
            } else if (!slopes) {
                if (broydenUpdate(jac, m, n, accepted, trial, r, rTrial) < 0.9)
                    haveJac = false;
                ++updates;
            }
            bool small = true;
            near = true;
            for (int u = 0; u < n; ++u) {
                const double step = trial[u] - accepted[u];
                const double size = accepted[u] * accepted[u] + tol;
                if (!(step * step < tol * size))
                    small = false;
                if (!(step * step < nearTol * size))
                    near = false;
            }
            accepted.swap(trial);
            r.swap(rTrial);
            s = sTrial;
            return small ? 1 : 0;
        };
        // Forward differences leave an error of about sqrt(eps) in the
        // Jacobian and so in the stationary point: a fit that converged or
        // came near is finished with central differences and almost no
        // damping, up to three steps (the step test may have stopped a
        // strongly damped iteration).
        // Steps that only came near may have been damped far from the
        // minimum: where the finishing steps still move, the iterations go on.
        bool finishing = false, cameNear = false;
        int finishingSteps = 0;
        double mainDamping = lambda;
        while (true) {
            bool lastValid = false;
            const int status = iterate(finishing, lastValid);
            if (finishing) {
                if (status != 0)
                    break;
                if (cameNear && (!near || finishingSteps + 1 >= 3)) {
                    finishing = cameNear = false;
                    fConverged = false;
                    finishingSteps = 0;
                    lambda = mainDamping;
                } else if (++finishingSteps >= 3) {
                    break;
                }
                continue;
            }
            ++k;
            fFuncCallCount = k;
            if (status == 2) {
                // No trial lowers the sum: the accepted parameters stay.
                fConverged = lastValid && std::isfinite(s);
                break;
            }
            if (status == 1 || (near && !slopesKnown)) {
                fConverged = true;
                if (!std::isfinite(s) || (slopesKnown && !takesFinishingSteps()))
                    break;
                finishing = true;
                cameNear = status != 1;
                mainDamping = lambda;
                lambda = 0;
                continue;
            }
            if (k > fMaxSteps)
                break;
        }
        // Unscaled, the residuals of the accepted parameters are those of the result.
        if (!fDoScaling) {
            finalSum = s;
            haveFinalSum = true;
        }
    }

    setParams(accepted);
    if (fDoScaling) {
        unscaleCurve();
        unscaleParams();
    }
    fFitFinished = true;
    double rms = 0;
    if (haveFinalSum) {
        rms = std::sqrt(finalSum / m);
    } else if (m > 0) {
        if (n == 0)
            finalResiduals.assign(mm, 0.0);
        rms = std::sqrt(residualSum(fParams, finalResiduals, false) / m);
    }
    fBackward.swap(buffers.backward);
    if (buffers.doubles() <= kKeptDoubles)
        tKeptBuffers = std::move(buffers);
    const double range = getErrorRange();
    fNRmsd = range != 0 ? rms / range : 0;
    showFitResult(fParams, rms);
    updateValues();
    afterFit();
    return rms;
}

void TQVCurveFit::calcResiduals(const ExtNArray& params, double* residuals, bool)
{
    const std::size_t m = fCurve.size();
    for (std::size_t i = 0; i < m; ++i)
        residuals[i] = calcPointResidual(params, fCurve[i]);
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

// The same arithmetic as calcForceValue, in one pass.
void TCurveFitExpWithConstant::calcResiduals(const ExtNArray& params, double* residuals, bool)
{
    const double c = params[0], f = params[1], o = params[2];
    const std::size_t m = fCurve.size();
    if (growing())
        for (std::size_t i = 0; i < m; ++i)
            residuals[i] = c + f * std::exp(fCurve[i].h - o) - fCurve[i].p;
    else
        for (std::size_t i = 0; i < m; ++i)
            residuals[i] = c + f / std::exp(fCurve[i].h - o) - fCurve[i].p;
}

bool TCurveFitExpWithConstant::calcSlopes(const ExtNArray& params, double* slopes)
{
    const double f = params[1], o = params[2];
    const bool up = growing();
    const std::size_t m = fCurve.size();
    for (std::size_t i = 0; i < m; ++i) {
        const double e = up ? std::exp(fCurve[i].h - o) : 1 / std::exp(fCurve[i].h - o);
        slopes[i] = 1;
        slopes[m + i] = e;
        // along p2: -p1 exp(h - p2), or p1 / exp(h - p2)
        slopes[2 * m + i] = up ? -f * e : f * e;
    }
    return true;
}

TCurveFitPowerLaw::TCurveFitPowerLaw(ICurveFitResultCachePtr aCache) : TQVCurveFit(std::move(aCache)) {}

double TCurveFitPowerLaw::calcCurveValue(const ExtNArray& aParams, const fitgraphpoint& point)
{
    fLaw.setParams(aParams);
    return fLaw.calcValue(point.h);
}

void TCurveFitPowerLaw::beforeFit()
{
    TQVCurveFit::beforeFit();
    fDepths.clear();
    fLoads.clear();
    fDepths.reserve(fCurve.size());
    fLoads.reserve(fCurve.size());
    for (const auto& pt : fCurve) {
        fDepths.push_back(pt.h);
        fLoads.push_back(pt.p);
    }
    for (auto& slot : fSlots)
        slot.params.clear();
}

void TCurveFitPowerLaw::calcResiduals(const ExtNArray& params, double* residuals, bool)
{
    Slot& slot = fSlots[fNext];
    fNext = 1 - fNext;
    slot.params = params;
    slot.powers.resize(fDepths.size());
    slot.logs.resize(fDepths.size());
    fLaw.setParams(params);
    fLaw.calcFitValues(fDepths.data(), fDepths.size(), residuals, slot.powers.data(), slot.logs.data());
    for (std::size_t i = 0; i < fDepths.size(); ++i)
        residuals[i] -= fLoads[i];
}

bool TCurveFitPowerLaw::calcSlopes(const ExtNArray& params, double* slopes)
{
    Slot* found = nullptr;
    for (auto& slot : fSlots)
        if (slot.params == params)
            found = &slot;
    if (!found) {
        std::vector<double> values(fDepths.size());
        calcResiduals(params, values.data(), false);
        found = &fSlots[1 - fNext];
    }
    fLaw.setParams(params);
    fLaw.calcSlopes(fDepths.data(), found->powers.data(), found->logs.data(), fDepths.size(), slopes);
    return true;
}

} // namespace lamivex
