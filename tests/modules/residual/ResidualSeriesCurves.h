#pragma once
// A curves page of the residual stress reference module for the series
// evaluation: measurements at x = 0, 1, 2 ... µm, each with a Hertz-shaped
// loading curve, a reduced modulus of 100 GPa and a 1 mN contact.

#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualCurvesLogic.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace lamivex::test {

// aPoints loads up to 0.2 µm deep (mN over nm).
inline ILoadDepthTimeCurvePtr seriesLoadingCurve(int aPoints)
{
    ExtNArray loads, depths, times;
    for (int k = 0; k < aPoints; ++k) {
        const double h = 0.2 * k / (aPoints - 1);
        depths.push_back(h * 1e3);
        loads.push_back(4.0 / 3.0 * 100e9 * std::sqrt(5e-6) * std::pow(h * 1e-6, 1.5) * 1e3);
        times.push_back(k * 0.1);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(loads, depths, times, -3, -3, 0);
    return curve;
}

// One measurement per name, measurement i at x = i µm.
inline void fillSeriesCurves(TCurvesPageResidualStressReferenceLogic& aLogic,
                             const std::vector<std::string>& aNames, int aCurvePoints)
{
    aLogic.setReport([](int, const std::string&) {});
    aLogic.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
    aLogic.createPage(TInitCurveLoadingPage(false, nullptr, nullptr));
    TMeasurementDataIndentationComplete all;
    for (std::size_t i = 0; i < aNames.size(); ++i) {
        auto m = std::make_shared<TMeasurementDataIndentation>(false);
        auto& result = m->getResultData();
        result.setFileName(aNames[i]);
        result.setCurve(seriesLoadingCurve(aCurvePoints));
        auto emod = std::make_shared<TEffectiveReducedData>();
        emod->createInnerClasses();
        emod->getReducedData()->setEmodInGPa(100);
        emod->getEffectiveData()->setNy(0.25);
        result.setEmodData(emod);
        auto contact = std::make_shared<TContactData>();
        contact->setMaximumLoadInNewton(1e-3);
        contact->setAreaInSquareMicroMeter(1);
        result.setContactData(contact);
        auto map = std::make_shared<TIndentMapData>();
        const double x = static_cast<double>(i);
        map->setXSettings(x, x, 1, 1);
        map->setYSettings(0, 0, 1, 1);
        result.setPositionData(map);
        all.addSingleReportData(m);
    }
    aLogic.setMeasurementData(all);
}

} // namespace lamivex::test
