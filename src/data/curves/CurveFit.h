#pragma once
// Non-linear least squares by Levenberg-Marquardt: the model-independent
// engine, its binding to measured points (load p, depth h, time t) and the
// two exponential models of load over depth.

#include "core/base/LamivexTypes.h"
#include "data/curves/CurveFitServices.h"
#include "data/curves/PowerLawCalc.h"

#include <string>
#include <vector>

namespace lamivex {

// A subclass supplies the point count, the model value and the residual at
// a point, or the residuals of all points at once and, where it knows
// them, the slopes of the model. Each iteration takes the Jacobian (from
// those slopes, else by forward differences of whole residual passes with
// a relative step, kept over iterations by rank-one corrections along the
// accepted steps), solves the damped normal equations (J'J + lambda D) d =
// J'r through a QR factorisation of J, D the diagonal of J'J, and accepts
// the step when the residual sum does not grow; the damping starts at 0.2
// and is multiplied by 10 per rejected trial and divided by 10 after an
// accepted one. A converged fit, or one whose steps came within the fourth
// root of the tolerance, takes up to three more steps with a
// central-difference Jacobian (or the model's slopes; a model whose slopes
// answer may end at convergence instead: takesFinishingSteps). The fit stops when every parameter step is
// small, when no trial up to the damping limit lowers the residual sum, or
// after getMaxSteps() + 1 iterations. Buffers of up to 8 MB (three
// parameters over some 90 000 points) stay with the thread for its next fit.
class TLevenbergFit {
public:
    TLevenbergFit();
    virtual ~TLevenbergFit() = default;
    TLevenbergFit(const TLevenbergFit&) = delete;
    TLevenbergFit& operator=(const TLevenbergFit&) = delete;

    virtual void showFitResult(const ExtNArray& /*params*/, double /*rms*/) {}
    virtual void updateValues() = 0;
    virtual double calcFunctionValue(const ExtNArray& params, int i) = 0;
    // Model minus measurement at point i.
    virtual double calcResidual(const ExtNArray& params, int i, bool first) = 0;
    // The residuals of all getFitPointCount() points into residuals (first:
    // the fit's first pass); the default asks calcResidual point by point.
    virtual void calcResiduals(const ExtNArray& params, double* residuals, bool first);
    // The slopes of the model value along every parameter at every point,
    // those along parameter j at slopes[j * getFitPointCount() + i]. False
    // (the default) leaves the Jacobian to difference quotients of residual passes.
    virtual bool calcSlopes(const ExtNArray& /*params*/, double* /*slopes*/) { return false; }
    virtual void showActualError(double /*sum*/) {}
    virtual void afterFit() {}
    virtual void beforeFit() {}
    virtual int getFitPointCount() const = 0;
    // Relative step of the difference quotient: step = this * |p| (this for p = 0).
    virtual double getDerivativeStep() const;
    virtual bool areParamsValid(const ExtNArray& /*params*/) const { return true; }
    virtual double getStartDamping() const { return 0.2; }
    virtual double getStepFactor() const { return 1.0; }
    virtual double getDampingFactor() const { return 10; }
    virtual double getMaxDamping() const { return 1e40; }
    // Whether a fit on the model's own slopes that converged takes the
    // nearly undamped finishing steps as well.
    virtual bool takesFinishingSteps() const { return true; }
    // The fit has converged when every step d_j satisfies d_j^2 < tol * (p_j^2 + tol).
    virtual double getTolerance() const { return 1e-15; }
    virtual double getErrorRange() const = 0;
    virtual void scaleCurve() {}
    virtual void unscaleCurve() {}
    virtual void unscaleParams() {}
    virtual void scaleParams(ExtNArray& /*params*/) {}
    virtual double getForceScale() const { return 1.0; }
    // "p0", "p1", ... one per parameter.
    virtual std::vector<std::string> getParamNames() const;

    const ExtNArray& getParams() const { return fParams; }
    void setParams(const ExtNArray& params) { fParams = params; }
    double getNRMSDValue() const { return fNRmsd; }
    void setMaxSteps(int value) { fMaxSteps = value; }
    int getMaxSteps() const { return fMaxSteps; }
    // Iterations of the last fit.
    int getFunctionCallCount() const { return fFuncCallCount; }
    void setScaling(bool value) { fDoScaling = value; }
    void setDebugWindow(IFitDebugPtr debug);
    int getActualParamCount() const { return static_cast<int>(fParams.size()); }
    // Whether the last fit ended at a minimum: by the step test, or because
    // no valid trial up to the damping limit lowered the residual sum. False
    // after the iteration limit, for trials that were all invalid, and
    // without points or parameters.
    bool hasConverged() const { return fConverged; }

    // Runs the fit from getParams() and answers the RMS residual of the
    // parameters reached.
    double levenbergMarquardtFit();

protected:
    IFitDebugPtr fDebugWindow;
    ExtNArray fParams;
    int fMaxSteps = 1000;
    int fFuncCallCount = 0;
    bool fFitFinished = false;
    double fNRmsd = 0;
    bool fDoScaling = false;
    bool fConverged = false;

private:
    double residualSum(const ExtNArray& params, ExtNArray& residuals, bool first);
    // The negative slopes of the residuals along each parameter by
    // differences of whole residual passes: forward from the residuals at
    // params, or central for the finishing steps; parameter j's at
    // columns[j * getFitPointCount() + i].
    void calcDifferenceColumns(const ExtNArray& params, const ExtNArray& residuals, bool central,
                               double* columns);
    ExtNArray fShifted, fBackward;
};

// The engine on a list of points.
class TQVCurveFit : public TLevenbergFit {
public:
    explicit TQVCurveFit(ICurveFitResultCachePtr aCache);

    void showFitResult(const ExtNArray& params, double rms) override;
    void updateValues() override;
    double calcFunctionValue(const ExtNArray& params, int i) override
    {
        return calcCurveValue(params, fCurve[i]);
    }
    double calcResidual(const ExtNArray& params, int i, bool) final
    {
        return calcPointResidual(params, fCurve[i]);
    }
    // calcPointResidual over the points.
    void calcResiduals(const ExtNArray& params, double* residuals, bool first) override;
    void beforeFit() override;
    int getFitPointCount() const override { return static_cast<int>(fCurve.size()); }
    // |p(last) - p(first)|.
    double getErrorRange() const override;
    void scaleCurve() override;
    void unscaleCurve() override;
    void unscaleParams() override;
    void scaleParams(ExtNArray& params) override;
    double getForceScale() const override { return fForceScale; }

    virtual double calcPointResidual(const ExtNArray& params, const fitgraphpoint& point)
    {
        return calcCurveValue(params, point) - point.h;
    }
    virtual double calcForceScale() { return 1.0; }
    virtual double calcHeightScale() { return 1.0; }
    virtual double calcTimeScale() { return 1.0; }
    virtual void curveChanged() {}
    virtual double calcCurveValue(const ExtNArray& /*aParams*/, const fitgraphpoint& /*point*/) { return 0; }
    // Runs the fit or takes it from the cache; answers the RMS residual.
    // Raises std::invalid_argument when the model has a parameter count and
    // getParams() holds another number of values.
    virtual double fit();
    virtual int getParamCount() const { return 0; }
    virtual void setFixValues(double /*aIndenterNy*/, double /*aIndenterEmod*/, double /*aMaterialNy*/) {}

    void setCurve(const TFitGraphArray& points);
    // The measured points, or while a fit runs the points receiving model values.
    const TFitGraphArray& getCurve() const { return fFitFinished ? fCurve : fActualCurve; }
    void takeActualCurve();

protected:
    ICurveFitResultCachePtr fCache;
    TFitGraphArray fCurve;
    TFitGraphArray fActualCurve;
    bool fShouldUpdateValues = true;
    double fForceScale = 1.0;
    double fHeightScale = 1.0;
    double fTScale = 1.0;
};

// F = p0 + p1 * exp(h - p2), fitted to the loads. p1 and p2 enter only as
// p1 * exp(-p2): the damping keeps the normal equations solvable. The
// residuals of all points in one pass and the exact slopes (1, the
// exponential and -p1 times it), so the slopes of p1 and p2 stay exactly
// proportional; a converged fit ends there.
class TCurveFitExpWithConstant : public TQVCurveFit {
public:
    explicit TCurveFitExpWithConstant(ICurveFitResultCachePtr aCache);
    void updateValues() override {}
    double calcPointResidual(const ExtNArray& params, const fitgraphpoint& point) override
    {
        return calcCurveValue(params, point) - point.p;
    }
    double calcCurveValue(const ExtNArray& aParams, const fitgraphpoint& point) override
    {
        return calcForceValue(aParams, point.h);
    }
    void calcResiduals(const ExtNArray& params, double* residuals, bool first) override;
    bool calcSlopes(const ExtNArray& params, double* slopes) override;
    // Nearly undamped steps would only move p1 and p2 along their dependent
    // direction, where the sum does not change.
    bool takesFinishingSteps() const override { return false; }
    int getParamCount() const override { return 3; }
    virtual double calcForceValue(const ExtNArray& aParams, double aHeight) const;

protected:
    // The law exp(h - p2) (false: 1 / exp(h - p2)) of calcResiduals and
    // calcSlopes; a model of another law overrides those too.
    virtual bool growing() const { return true; }
};

// F = p0 + p1 / exp(h - p2).
class TCurveFitInverseExpWithConstant : public TCurveFitExpWithConstant {
public:
    using TCurveFitExpWithConstant::TCurveFitExpWithConstant;
    double calcForceValue(const ExtNArray& aParams, double aHeight) const override;

protected:
    bool growing() const override { return false; }
};

// F = p1 * (h - p0)^p2, the power law of the part fits, fitted to the
// loads over the whole curve: the values at all depths at once and the
// exact slopes, from the powers and logarithms of the residuals taken at
// the parameters of the Jacobian.
class TCurveFitPowerLaw : public TQVCurveFit {
public:
    explicit TCurveFitPowerLaw(ICurveFitResultCachePtr aCache);
    void updateValues() override {}
    double calcPointResidual(const ExtNArray& params, const fitgraphpoint& point) override
    {
        return calcCurveValue(params, point) - point.p;
    }
    double calcCurveValue(const ExtNArray& aParams, const fitgraphpoint& point) override;
    int getParamCount() const override { return 3; }
    void beforeFit() override;
    void calcResiduals(const ExtNArray& params, double* residuals, bool first) override;
    bool calcSlopes(const ExtNArray& params, double* slopes) override;

private:
    struct Slot {
        ExtNArray params;
        std::vector<double> powers, logs;
    };
    TPowerLawCalc fLaw;
    std::vector<double> fDepths, fLoads;
    Slot fSlots[2];
    int fNext = 0;
};

} // namespace lamivex
