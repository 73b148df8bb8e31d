#pragma once
// Poisson's ratios and Young's moduli (GPa) by index, with a capacity fixed
// at creation.

#include <cstdint>
#include <memory>
#include <vector>

namespace lamivex {

class IMaterialData;
using IMaterialDataPtr = std::shared_ptr<IMaterialData>;

class IMaterialData {
public:
    virtual ~IMaterialData() = default;
    // The same capacity, every value 0.
    virtual IMaterialDataPtr createEmpty() const = 0;
    // A copy of every value.
    virtual IMaterialDataPtr copy() const = 0;
    virtual void setUsedLayers(int aCount) = 0;
    // Indices outside the capacity are ignored on writing and read as 0.
    virtual void setNy(int aIndex, double aValue) = 0;
    virtual void setEmod(int aIndex, double aValue) = 0;
    virtual double getNy(int aIndex) const = 0;
    virtual double getEmod(int aIndex) const = 0;
};

class TMaterialData : public IMaterialData {
public:
    explicit TMaterialData(int aMaxLayers);
    IMaterialDataPtr createEmpty() const override;
    IMaterialDataPtr copy() const override;
    void setUsedLayers(int aCount) override { fUsedLayers = aCount; }
    void setNy(int aIndex, double aValue) override;
    void setEmod(int aIndex, double aValue) override;
    double getNy(int aIndex) const override;
    double getEmod(int aIndex) const override;
    int getMaxLayers() const { return fMaxLayers; }

private:
    bool inRange(int aIndex) const { return aIndex >= 0 && aIndex < fMaxLayers; }
    int fMaxLayers;
    int fUsedLayers = 0;
    std::vector<double> fNys;
    std::vector<double> fEmods;
};

} // namespace lamivex
