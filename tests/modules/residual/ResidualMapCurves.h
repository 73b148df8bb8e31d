#pragma once
// A curves page of the residual stress reference module with six
// measurements on a 3 × 2 indentation map (rows 0 to 20 µm, columns 0 to
// 10 µm), or without a map; or one measurement per point of a map of
// aRows × aColumns.

#include "data/import/ContactData.h"
#include "modules/residual/ResidualCurvesLogic.h"

#include <memory>
#include <string>

namespace lamivex::test {

struct ResidualMapCurves {
    TCurvesPageResidualStressReferenceLogic logic;
    explicit ResidualMapCurves(bool aWithMap, int aRows = 3, int aColumns = 2)
    {
        logic.setReport([](int, const std::string&) {});
        logic.createPage(TInitCurveLoadingPage(true, nullptr, nullptr));
        TMeasurementDataIndentationComplete all;
        for (int i = 0; i < aRows * aColumns; ++i) {
            auto m = std::make_shared<TMeasurementDataIndentation>(false);
            auto& result = m->getResultData();
            result.setFileName("m" + std::to_string(i + 1));
            auto contact = std::make_shared<TContactData>();
            contact->setMaximumLoadInNewton(1e-3);
            result.setContactData(contact);
            if (aWithMap) {
                auto map = std::make_shared<TIndentMapData>();
                // rows along y, columns along x
                map->setYSettings(0, 20, aRows, i / aColumns + 1);
                map->setXSettings(0, 10, aColumns, i % aColumns + 1);
                result.setPositionData(map);
            }
            all.addSingleReportData(m);
        }
        logic.setMeasurementData(all);
    }
};

} // namespace lamivex::test
