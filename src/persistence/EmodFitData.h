#pragma once
// The results of up to five Young's-modulus fits of the modulus fit page.

#include "core/base/LamivexTypes.h"

#include <array>
#include <cstdint>
#include <memory>

namespace lamivex {

class TEmodFitData {
public:
    TEmodFitData() = default;

    std::unique_ptr<TEmodFitData> copy() const { return std::make_unique<TEmodFitData>(*this); }
    bool isEqual(const TEmodFitData& o) const;

    double getEmodValue() const { return fm; }
    void setEmodValue(double v) { fm = v; }
    double getNyValue() const { return fny; }
    void setNyValue(double v) { fny = v; }
    void setCValues(double aC0, double aC2, double aC4, double aC6)
    {
        fc0 = aC0;
        fc2 = aC2;
        fc4 = aC4;
        fc6 = aC6;
    }
    double getC0Value() const { return fc0; }
    double getC2Value() const { return fc2; }
    double getC4Value() const { return fc4; }
    double getC6Value() const { return fc6; }
    double getContactRadiusValue() const { return fa; }
    void setContactRadiusValue(double v) { fa = v; }
    double getH0Value() const { return fh0; }
    void setH0Value(double v) { fh0 = v; }
    // The fit error; 1e12 before any fit.
    double getErrorValue() const { return fdiv2; }
    void setErrorValue(double v) { fdiv2 = v; }
    double getTopPosErrorValue() const { return fupperDiv; }
    void setTopPosErrorValue(double v) { fupperDiv = v; }
    double getBottomPosErrorValue() const { return flowerDiv; }
    void setBottomPosErrorValue(double v) { flowerDiv = v; }
    const GraphPointArray& getTryPointValuess() const { return ftrypoints; }
    void setTryPointValues(const GraphPointArray& values) { ftrypoints = values; }
    // A negative count counts as 0.
    void setIndenterPointCount(std::int32_t value);
    std::int32_t getIndenterPointCount() const { return static_cast<std::int32_t>(findPointArray.size()); }
    // Raise std::out_of_range for an index outside the array.
    const TIndenterItem& getIndenterPointValues(std::int32_t idx) const;
    void setIndenterPointValues(std::int32_t idx, const TIndenterItem& value);
    double getTimeM0Value() const { return fm0; }
    void setTimeM0Value(double v) { fm0 = v; }
    double getTimeM1Value() const { return fm1; }
    void setTimeM1Value(double v) { fm1 = v; }
    double getTimeCValue() const { return fc; }
    void setTimeCValue(double v) { fc = v; }

private:
    double fny = 0, fm = 0, fc0 = 0, fc2 = 0, fc4 = 0, fc6 = 0, fa = 0, fh0 = 0;
    double fdiv2 = 1e12, flowerDiv = 0, fupperDiv = 0;
    GraphPointArray ftrypoints;
    TIndenterItemArray findPointArray;
    double fm0 = 0, fm1 = 0, fc = 0;
};

// Five slots numbered 1 to 5, each holding fit data or nothing.
class TEmodFitDataList {
public:
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 5;

    // A fresh fit data object in every slot.
    void createFitClasses();
    // No object for a slot outside 1 .. 5.
    std::shared_ptr<TEmodFitData> getFitData(int idx) const;
    // Ignored for a slot outside 1 .. 5.
    void setFitData(int idx, std::shared_ptr<TEmodFitData> data);

private:
    std::array<std::shared_ptr<TEmodFitData>, kLastSlot> fSlots;
};

} // namespace lamivex
