/*
 * Puts plain fields behind ICalcEmodPageSources so that the page logic can run without any
 * controls. A test sets the fields, the logic reads them through the overrides, and what the logic
 * writes back ends up in the same fields or in counters that the test reads afterwards. Moduli in
 * GPa sit in one array shared by the getter, the setter and the layer call, so a value written by
 * the logic is the value it reads next.
 */
#pragma once
// A fit page's load and material pages as plain values, for the page tests.

#include "data/curves/LoadDepthTimeCurve.h"
#include "modules/modulus/CalcEmodPageLogic.h"

#include <memory>
#include <vector>

namespace lamivex::test {

// Two used layers (1 and 2) of 15; layer line moduli 300 and 250, substrate 200.
class FakeSources : public ICalcEmodPageSources {
public:
    // Index 0 is the substrate and 1 to 15 are the layers, hence 16 entries. The accessors index
    // without a bounds check, so a line number must stay within 0 to 15.
    std::vector<double> emod = std::vector<double>(16, 0.0);
    bool emptyGraph = false;
    bool nullCurve = false;
    TTimeDepEmodParams time;
    TIndenterItemArray lastFit{{1, 2, 1, 0, 0, 0}};
    TLoadPageFormState loadValues;
    double effective = 100;
    GraphPointArray trial;
    int nextPageCalls = 0, notCalculated = 0, goEnabled = 0;
    FakeSources()
    {
        emod[0] = 200;
        emod[1] = 300;
        emod[2] = 250;
    }
    bool isLayerUsed(int aLine) override { return aLine == 1 || aLine == 2; }
    // The material page's selected line; -1 for none.
    int selectedLine = -1;
    bool strelvoModuleUsed = false;
    bool isLayerSelected(int aLine) override { return aLine == selectedLine; }
    bool isStrelvoModuleUsed() override { return strelvoModuleUsed; }
    double getMaterialEmodInGPa(int aLine) override { return emod[static_cast<std::size_t>(aLine)]; }
    void setMaterialEmodInGPa(int aLine, double aValue) override
    {
        emod[static_cast<std::size_t>(aLine)] = aValue;
    }
    // Fixed answers: 0.3 for layer 1 and 0.2 for every other line, the substrate included. A ratio
    // passed to setMaterialLayer does not change them.
    double getMaterialNy(int aLine) override { return aLine == 1 ? 0.3 : 0.2; }
    void setMaterialLayer(int aLine, double aNy, double aEmodGPa, double aThickness) override
    {
        emod[static_cast<std::size_t>(aLine)] = aEmodGPa;
        layerSet = {aLine, aNy, aThickness};
    }
    // Holds the arguments of the latest setMaterialLayer call alone; the modulus of that call goes
    // into emod instead.
    struct {
        int line = 0;
        double ny = 0, thickness = 0;
    } layerSet;
    void materialPageOK() override {}
    bool isLoadInputGraphEmpty() override { return emptyGraph; }
    ILoadDepthTimeCurvePtr getCurveForFit() override
    {
        if (nullCurve)
            return nullptr;
        // A new curve is built on each call, so a change made to one returned curve does not show
        // up in the next.
        auto c = std::make_shared<TQVLoadDepthTimeCurve>();
        c->setCurveValues({0, 0.5, 1, 0.9}, {0, 50, 100, 20}, {0, 1, 2, 3}, 0, 0, 0);
        return c;
    }
    std::string getCurveFileName() override { return "curve.qvf"; }
    int getForceSpinsave() override { return 0; }
    int getHeightSpinsave() override { return 0; }
    int getFitPoints() override { return 12; }
    double getLowerFitRange() override { return 40; }
    double getUpperFitRange() override { return 98; }
    double getIndenterEmodInGPa() override { return 1141; }
    double getIndenterNy() override { return 0.07; }
    double getEffectiveEmodInGPa() override { return effective; }
    TTimeDepEmodParams getTimeParams() override { return time; }
    TIndenterItemArray getCListForLastFit() override { return lastFit; }
    // The pointer refers to a member, so it is valid only while this object lives, and later
    // changes to loadValues are seen through it.
    const TLoadPageFormState* getLoadPageValues() override { return &loadValues; }
    int getLoadPageIndenterKind() override { return 0; }
    void fillLoadTrialGraph(const GraphPointArray& aPoints) override { trial = aPoints; }
    void enableCalcGoButton() override { ++goEnabled; }
    void setCalcPageNotCalculated() override { ++notCalculated; }
    void selectPageAfterEModFitPage(TSender) override { ++nextPageCalls; }
};

} // namespace lamivex::test
