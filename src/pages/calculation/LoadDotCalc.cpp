#include "pages/calculation/LoadDotCalc.h"

#include <cmath>
#include <numbers>

namespace lamivex {

namespace {

// What one dot contributes at a point, with its constants worked out once.
struct DotTerms {
    double x, y, a2;
    double c0, c2, c4, c6;
    double load;  // the load component of the stress over N
    double perpX; // factor of dx in the rotation or tilting term, over M
    double perpY; // factor of dy
};

} // namespace

TLoadDotCalc::TLoadDotCalc(std::int32_t aStart, std::int32_t aEnd, TLoadDotData& aData,
                           const std::vector<TIndenterRecord>& aDots)
    : fLStart(aStart), fLEnd(aEnd), fData(aData), fDots(aDots)
{
}

void TLoadDotCalc::execute(int aStressIdx)
{
    if (fData.xsteps < 0 || fData.ysteps < 0) {
        fData.values.clear();
        return;
    }
    // The terms of each used dot. With r cos(theta) = dx and r sin(theta) =
    // dy the angle itself is never needed:
    //   normal z: -f S P / N - mt S P (dx cos(beta) - dy sin(beta)) / M
    //   shear xz: -tx S P / N + rot S P dy / M
    //   shear yz: -ty S P / N - rot S P dx / M
    std::vector<DotTerms> terms;
    terms.reserve(fDots.size());
    for (const TIndenterRecord& d : fDots) {
        if (!d.use || !(d.a > 0) || !std::isfinite(d.a))
            continue;
        const double a = d.a;
        const double a2 = a * a;
        const double n = 2 * std::numbers::pi / 315 * a2 * a *
                         (105 * d.c0 + 42 * a2 * d.c2 + 24 * a2 * a2 * d.c4 + 16 * a2 * a2 * a2 * d.c6);
        const double m = std::numbers::pi / 256 * a2 * a2 *
                         (32 * d.c0 + 16 * a2 * d.c2 + 10 * a2 * a2 * d.c4 + 7 * a2 * a2 * a2 * d.c6);
        const double overN = n != 0 && std::isfinite(n) ? 1 / n : 0;
        const double overM = m != 0 && std::isfinite(m) ? 1 / m : 0;
        DotTerms t{d.x, d.y, a2, d.c0, d.c2, d.c4, d.c6, 0, 0, 0};
        if (aStressIdx == ldsNormalZ) {
            const double beta = d.mta * std::numbers::pi / 180;
            t.load = -d.f * overN;
            t.perpX = -d.mt * std::cos(beta) * overM;
            t.perpY = d.mt * std::sin(beta) * overM;
        } else if (aStressIdx == ldsShearXZ) {
            t.load = -d.tx * overN;
            t.perpY = d.rot * overM;
        } else {
            t.load = -d.ty * overN;
            t.perpX = -d.rot * overM;
        }
        terms.push_back(t);
    }

    const std::size_t nx = static_cast<std::size_t>(fData.xsteps) + 1;
    const std::size_t ny = static_cast<std::size_t>(fData.ysteps) + 1;
    fData.values.resize(nx);
    for (auto& column : fData.values)
        column.assign(ny, 0.0);
    const double dxStep = fData.xsteps > 0 ? std::fabs(fData.lXEnd - fData.lXStart) / fData.xsteps : 0;
    const double dyStep = fData.ysteps > 0 ? std::fabs(fData.lYEnd - fData.lYStart) / fData.ysteps : 0;
    for (std::size_t i = 0; i < nx; ++i) {
        const double px = fData.lXStart + static_cast<double>(i) * dxStep;
        std::vector<double>& column = fData.values[i];
        for (std::size_t j = 0; j < ny; ++j) {
            const double py = fData.lYStart + static_cast<double>(j) * dyStep;
            double v = 0;
            for (const DotTerms& t : terms) {
                const double dx = px - t.x;
                const double dy = py - t.y;
                const double r2 = dx * dx + dy * dy;
                const double inside = t.a2 - r2;
                if (!(inside > 0))
                    continue;
                const double sp = std::sqrt(inside) * (t.c0 + r2 * (t.c2 + r2 * (t.c4 + r2 * t.c6)));
                v += sp * (t.load + t.perpX * dx + t.perpY * dy);
            }
            column[j] = v;
            if (v <= fMinValue)
                fMinValue = v;
            if (v >= fMaxValue)
                fMaxValue = v;
        }
    }
}

} // namespace lamivex
