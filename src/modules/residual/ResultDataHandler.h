#pragma once
// The statistics of one data series of the reference fit (the yield
// strengths of the curves): minimum, maximum, average and population
// deviation with their view texts, the Gauss density at every value, and
// the average over the position from an average source once one is shown.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

// The source of an average curve over the position.
class IAverageDataHandler {
public:
    virtual ~IAverageDataHandler() = default;
    virtual void showAverageData(bool aValue, int aFlatness) = 0;
    virtual double getAverageValue(double aPos) = 0;
};

struct TGaussPoint {
    double x = 0;
    double density = 0;
};

class TResultDataHandler {
public:
    // aGauss receives the Gauss curve after every calculation (may be empty).
    void setData(std::vector<double> aValues, std::string aUnit, IAverageDataHandler* aAverage = nullptr,
                 std::function<void(const std::vector<TGaussPoint>&)> aGauss = {});
    // The values the statistics use again are the series given.
    void init()
    {
        fActData = fOrigData;
        fAverageCurveCalculated = false;
    }
    void setActiveValues(std::vector<double> aValues) { fActData = std::move(aValues); }
    // Mean and population deviation; the Gauss density of every value. With
    // a deviation of 0 the curve is one spike of height 1 at the mean.
    void calcAverageAndStdDeviation();

    double getAverageValue() const { return fCalculated ? fMean : 0; }
    double getStandardDeviation() const { return fCalculated ? fDeviation : 0; }
    const std::vector<TGaussPoint>& gaussCurve() const { return fGauss; }
    std::string getMinValueForView() const;
    std::string getMaxValueForView() const;
    std::string getAverageValueForView() const;
    std::string getStandardDeviationForView() const;
    void showAverageData(bool aValue, int aFlatness);
    // The average source's value once an average was shown, else the mean.
    double getAverageValueForPos(double aPos);

private:
    std::string viewText(double aValue) const;

    std::vector<double> fOrigData, fActData;
    std::string fUnit;
    IAverageDataHandler* fAverage = nullptr;
    std::function<void(const std::vector<TGaussPoint>&)> fGaussDrawer;
    std::vector<TGaussPoint> fGauss;
    double fMean = 0, fDeviation = 0;
    bool fCalculated = false;
    bool fAverageCurveCalculated = false;
};

} // namespace lamivex
