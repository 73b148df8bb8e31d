#pragma once
// The same least-squares problems solved by GSL's trust-region
// Levenberg-Marquardt, as the reference of the fit tests and benchmark.

#include "FitTestModels.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

namespace lamivex::test {

template <class Model> struct GslProblem {
    const TFitGraphArray* points;
    Model model;
};

template <class Model> int gslResiduals(const gsl_vector* x, void* data, gsl_vector* f)
{
    auto* prob = static_cast<GslProblem<Model>*>(data);
    const ExtNArray p = {gsl_vector_get(x, 0), gsl_vector_get(x, 1), gsl_vector_get(x, 2)};
    for (std::size_t i = 0; i < prob->points->size(); ++i)
        gsl_vector_set(f, i, prob->model.calcPointResidual(p, (*prob->points)[i]));
    return GSL_SUCCESS;
}

// Fitted parameters; status is the driver's answer, iterations (when given)
// receives its iteration count. Finite-difference Jacobian unless analytic
// is given; xtol and gtol are the driver's step and gradient tolerances.
template <class Model>
ExtNArray gslFit(const TFitGraphArray& points, const ExtNArray& start, int& status,
                 int (*analytic)(const gsl_vector*, void*, gsl_matrix*) = nullptr, int* iterations = nullptr,
                 double xtol = 1e-14, double gtol = 1e-14)
{
    GslProblem<Model> prob{&points, {}};
    gsl_multifit_nlinear_fdf fdf;
    fdf.f = gslResiduals<Model>;
    fdf.df = analytic;
    fdf.fvv = nullptr;
    fdf.n = points.size();
    fdf.p = 3;
    fdf.params = &prob;
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    gsl_multifit_nlinear_workspace* w =
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, points.size(), 3);
    double x0[3] = {start[0], start[1], start[2]};
    gsl_vector_view xv = gsl_vector_view_array(x0, 3);
    gsl_multifit_nlinear_init(&xv.vector, &fdf, w);
    int info = 0;
    status = gsl_multifit_nlinear_driver(500, xtol, gtol, 0.0, nullptr, nullptr, &info, w);
    const gsl_vector* x = gsl_multifit_nlinear_position(w);
    ExtNArray result = {gsl_vector_get(x, 0), gsl_vector_get(x, 1), gsl_vector_get(x, 2)};
    if (iterations)
        *iterations = static_cast<int>(gsl_multifit_nlinear_niter(w));
    gsl_multifit_nlinear_free(w);
    return result;
}

} // namespace lamivex::test
