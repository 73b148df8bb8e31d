#pragma once
// Small fields and fakes of the field plot tests.

#include "core/base/LamivexTypes.h"
#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/SettingsInterfaces.h"
#include "views/fieldplot/FieldWrappers.h"

#include <functional>
#include <memory>

namespace lamivex::test {

// A text written with "." as it reads with the program's separator.
inline std::string withSeparatorCopy(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

// A field of nx x ny x nz points over the given ranges, one step, with
// component c(x, y, z) from a function of the 1-based grid indexes.
inline std::unique_ptr<TQVField> makeField(int nx, int ny, int nz,
                                           const std::function<double(int, int, int)>& value, int c = 10,
                                           double x1 = 0, double x2 = 1, double y1 = 0, double y2 = 0,
                                           double z1 = 0, double z2 = 1)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(x1, x2, y1, y2, z1, z2, nx, ny, nz));
    f->initField(0);
    for (int x = 1; x <= nx; ++x)
        for (int y = 1; y <= ny; ++y)
            for (int z = 1; z <= nz; ++z)
                f->setValue(x, y, z, 0, c, value(x, y, z));
    f->FindMinMaxForRangeArray();
    return f;
}

// A field with its own unit caption and exponent for every component.
class UnitField : public TQVFieldForwarding {
public:
    UnitField(IQVField* inner, std::string caption, int exp) : fCaption(std::move(caption)), fExp(exp)
    {
        setInnerField(inner);
    }
    std::string getUnitCaption(int) const override { return fCaption; }
    std::int8_t getUnitExp(int) const override { return static_cast<std::int8_t>(fExp); }
    double getLocalMinValue(int, int) const override { return localMin; }
    double getLocalMaxValue(int, int) const override { return localMax; }
    double localMin = 0, localMax = 0;

private:
    std::string fCaption;
    int fExp;
};

// Contour banding of n equal bands: the lower edge of the band of q.
class BandedContours : public IContourPlotSettings {
public:
    explicit BandedContours(int n) : fN(n) {}
    float getColorvalueForValue(float value) override
    {
        for (int k = 1; k <= fN; ++k)
            if (100.0f * k / fN >= value * 100)
                return float(k - 1) / fN;
        return float(fN - 1) / fN;
    }
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }

private:
    int fN;
};

} // namespace lamivex::test
