#pragma once
// The fit page's sources in the program: the current module's load,
// material and calculation pages, reached through the flow control.
// Without a page every query answers the empty value.

#include "modules/modulus/CalcEmodPageLogic.h"

namespace lamivex {

class TFlowCalcEmodPageSources : public ICalcEmodPageSources {
public:
    bool isLayerUsed(int aLine) override;
    bool isLayerSelected(int aLine) override;
    double getMaterialEmodInGPa(int aLine) override;
    void setMaterialEmodInGPa(int aLine, double aValue) override;
    double getMaterialNy(int aLine) override;
    void setMaterialLayer(int aLine, double aNy, double aEmodGPa, double aThicknessMicroMeter) override;
    void materialPageOK() override;
    bool isStrelvoModuleUsed() override;
    bool isLoadInputGraphEmpty() override;
    ILoadDepthTimeCurvePtr getCurveForFit() override;
    std::string getCurveFileName() override;
    int getForceSpinsave() override;
    int getHeightSpinsave() override;
    int getFitPoints() override;
    double getLowerFitRange() override;
    double getUpperFitRange() override;
    double getIndenterEmodInGPa() override;
    double getIndenterNy() override;
    double getEffectiveEmodInGPa() override;
    TTimeDepEmodParams getTimeParams() override { return {}; }
    // The load page's trial points with its contact values.
    TIndenterItemArray getCListForLastFit() override;
    const TLoadPageFormState* getLoadPageValues() override;
    int getLoadPageIndenterKind() override;
    void fillLoadTrialGraph(const GraphPointArray& aPoints) override;
    void enableCalcGoButton() override;
    void setCalcPageNotCalculated() override {}
    void selectPageAfterEModFitPage(TSender aSender) override;
};

} // namespace lamivex
