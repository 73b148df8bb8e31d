#pragma once
// The material page area (pages/material, with pages/material/qt): the
// layered material of a project as 16 lines (substrate and 15 layers), its
// section "material", the hand-over into the program-wide material, the
// page's services and null objects, and the modulus objects. It may use the
// shell and the views below it; its qt/ part holds the page form and the
// layer line form.
//
// This header: the viscous terms of a line and the interfaces through which
// the page reaches its neighbours (load, critical-load, calculation, wear
// and defect pages, material database, dialogs). Each has a null object in
// MaterialPageServices.h.

#include "core/params/ViscosityValue.h"
#include "data/calculated/MaterialPageLoader.h"
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class TMaterialParam;

// Told when the layer geometry of the page changed.
class IMaterialPageParent {
public:
    virtual ~IMaterialPageParent() = default;
    virtual void geometricStructureChanged() = 0;
};

// What the material page asks of the load page and tells it.
class IMaterialLoadPageLink {
public:
    virtual ~IMaterialLoadPageLink() = default;
    virtual void setHomogenCheckBox(int aLg) = 0;
    virtual void enableComponentsForEffectiveMode() = 0;
    virtual void setEffecticeNy(double aNy) = 0;
    virtual void setEffectiveEmodInGigaPascal(double aEmod) = 0;
    virtual void checkPointValue() = 0;
    virtual void setEffectiveViscousValues(const TViscosityValues& aValues) = 0;
    virtual void disableOKButton() = 0;
    virtual double getEffectiveNy() = 0;
    virtual int getReducedComboIndex() = 0;
    virtual void calcAndSetEffectiveEMod() = 0;
    virtual double getEffectiveEmodInGigaPascal() = 0;
};

// What the load page asks of the material page: the effective (substrate)
// values of a homogeneous material.
class IMaterialEffectiveModulus {
public:
    virtual ~IMaterialEffectiveModulus() = default;
    // 1 plus the number of used layers (1: substrate only).
    virtual int getUsedLayerLineCount() = 0;
    virtual double getEffectiveEmodInGigaPascal() = 0;
    virtual double getEffectiveNy() = 0;
};

class ICritLoadPageLink {
public:
    virtual ~ICritLoadPageLink() = default;
    virtual void setStressLineValues(int aIndex, const std::string& aVMises, const std::string& aTensile,
                                     const std::string& aHydrostatic) = 0;
    virtual void setStressLineEnabled(int aIndex, bool aEnabled) = 0;
    virtual void setStandardValues() = 0;
};

class IMaterialCalcPageLink {
public:
    virtual ~IMaterialCalcPageLink() = default;
    virtual void setCalculated(bool aCalculated) = 0;
    virtual void disableCalculationButtons() = 0;
};

class IWearPageLink {
public:
    virtual ~IWearPageLink() = default;
    virtual void setGoButtonEnabled(bool aEnabled) = 0;
};

class IDefectPageLink {
public:
    virtual ~IDefectPageLink() = default;
    virtual int getUsedDefectCount() = 0;
    virtual void calcLG() = 0;
};

// The material database page.
class IDBPage {
public:
    virtual ~IDBPage() = default;
    virtual bool isDatabaseLoaded() = 0;
    virtual bool lookUp(const std::string& aName, double aEmod, double aNy) = 0;
    virtual bool askAdd(const std::string& aName, const std::string& aEmod, const std::string& aNy) = 0;
    virtual void add(const std::string& aName, const std::string& aEmod, const std::string& aNy) = 0;
    virtual std::vector<std::string> getMaterialList() = 0;
};

class IViscosityInputDialog {
public:
    virtual ~IViscosityInputDialog() = default;
    virtual void init(const TViscosityValues& aValues, double aEmod, double aNy) = 0;
    virtual TViscosityValues getViscosityValues() = 0;
    virtual bool showPageModal() = 0;
};

// The extended intrinsic stress dialog of a line.
class ISetIntrinsicStresses {
public:
    virtual ~ISetIntrinsicStresses() = default;
    virtual bool showPageModal() = 0;
};

// Decides which inputs of a material line are usable: in this edition it
// disables all of them.
class IMaterialLineGUI {
public:
    virtual ~IMaterialLineGUI() = default;
    virtual void disableAllInputs() = 0;
};
class IDesignControlMaterialLine {
public:
    virtual ~IDesignControlMaterialLine() = default;
    virtual void init(IMaterialLineGUI& aLine) = 0;
};

} // namespace lamivex
