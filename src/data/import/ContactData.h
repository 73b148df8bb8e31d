#pragma once
// The evaluated values of one indent: the contact values (maximum load,
// hardness, contact area, contact radius) and the Young's modulus values of
// the test piece, the indenter and the reduced modulus of the contact.
// Load in N, hardness and moduli in GPa, area in µm², radius in µm.

#include <memory>

namespace lamivex {

class IContactData;
using IContactDataPtr = std::shared_ptr<IContactData>;

class IContactData {
public:
    virtual ~IContactData() = default;
    virtual void setMaximumLoadInNewton(double aLoad) = 0;
    virtual void setHardnessInGigaPascal(double aHardness) = 0;
    virtual void setAreaInSquareMicroMeter(double aArea) = 0;
    virtual void setRadiusInMicroMeter(double aRadius) = 0;
    virtual double getHardnessInGigaPascal() const = 0;
    virtual double getAreaInSquareMicroMeter() const = 0;
    virtual double getRadiusInMicroMeter() const = 0;
    virtual IContactDataPtr copy() const = 0;
};

// Each setter derives the others from the load held at the moment:
// hardness = load * 1000 / area, area = pi * radius^2. A derivation that
// would divide by zero gives 0.
class TContactData : public IContactData {
public:
    void setMaximumLoadInNewton(double aLoad) override { fMaxLoad = aLoad; }
    void setHardnessInGigaPascal(double aHardness) override;
    void setAreaInSquareMicroMeter(double aArea) override;
    void setRadiusInMicroMeter(double aRadius) override;
    double getHardnessInGigaPascal() const override { return fHardness; }
    double getAreaInSquareMicroMeter() const override { return fArea; }
    double getRadiusInMicroMeter() const override { return fRadius; }
    double getMaximumLoadInNewton() const { return fMaxLoad; }
    // All four values.
    IContactDataPtr copy() const override;
    void copyDataFrom(const TContactData& aData);

private:
    double fHardness = 0;
    double fArea = 0;
    double fRadius = 0;
    double fMaxLoad = 0;
};

class INyAndEmodData;
using INyAndEmodDataPtr = std::shared_ptr<INyAndEmodData>;

class INyAndEmodData {
public:
    virtual ~INyAndEmodData() = default;
    virtual void setNy(double aNy) = 0;
    virtual void setEmodInGPa(double aEmod) = 0;
    virtual double getNy() const = 0;
    virtual double getEmodInGPa() const = 0;
    virtual INyAndEmodDataPtr copy() const = 0;
};

class TNyEmodData : public INyAndEmodData {
public:
    TNyEmodData() = default;
    TNyEmodData(double aEmod, double aNy) : fny(aNy), fEmod(aEmod) {}
    void setNy(double aNy) override { fny = aNy; }
    void setEmodInGPa(double aEmod) override { fEmod = aEmod; }
    double getNy() const override { return fny; }
    double getEmodInGPa() const override { return fEmod; }
    INyAndEmodDataPtr copy() const override { return std::make_shared<TNyEmodData>(fEmod, fny); }

private:
    double fny = 0;
    double fEmod = 0;
};

class IEffectiveAndReducedEmodData;
using IEffectiveAndReducedEmodDataPtr = std::shared_ptr<IEffectiveAndReducedEmodData>;

class IEffectiveAndReducedEmodData {
public:
    virtual ~IEffectiveAndReducedEmodData() = default;
    virtual void setEffectiveData(INyAndEmodDataPtr aEff) = 0;
    virtual void setReducedData(INyAndEmodDataPtr aRed) = 0;
    virtual void setIndenterData(INyAndEmodDataPtr aInd) = 0;
    // The held pairs themselves (null before createInnerClasses or a setter).
    virtual INyAndEmodDataPtr getEffectiveData() const = 0;
    virtual INyAndEmodDataPtr getReducedData() const = 0;
    virtual INyAndEmodDataPtr getIndenterData() const = 0;
    virtual void calcReducedEmod() = 0;
    virtual void calcEffectiveEmod() = 0;
    virtual void createInnerClasses() = 0;
    virtual IEffectiveAndReducedEmodDataPtr copy() const = 0;
};

// 1/Er = (1 - ny^2)/E + (1 - nyi^2)/Ei. A conversion whose denominator is 0
// stores 0; without its three pairs a conversion does nothing.
class TEffectiveReducedData : public IEffectiveAndReducedEmodData {
public:
    void setEffectiveData(INyAndEmodDataPtr aEff) override { fEff = std::move(aEff); }
    void setReducedData(INyAndEmodDataPtr aRed) override { fRed = std::move(aRed); }
    void setIndenterData(INyAndEmodDataPtr aInd) override { fInd = std::move(aInd); }
    INyAndEmodDataPtr getEffectiveData() const override { return fEff; }
    INyAndEmodDataPtr getReducedData() const override { return fRed; }
    INyAndEmodDataPtr getIndenterData() const override { return fInd; }
    void calcReducedEmod() override;
    void calcEffectiveEmod() override;
    // Test piece 0 GPa / 0.3, indenter 1141 GPa / 0.07, reduced 0 GPa / 0.3.
    void createInnerClasses() override;
    // New pairs with the same values.
    IEffectiveAndReducedEmodDataPtr copy() const override;
    // Shares the three pairs of aData.
    void copyDataFrom(const IEffectiveAndReducedEmodData& aData);

private:
    INyAndEmodDataPtr fEff;
    INyAndEmodDataPtr fRed;
    INyAndEmodDataPtr fInd;
};

} // namespace lamivex
