#pragma once
// What the load page asks of the running program: the build switches of this
// edition and the analysis mode of the workflow control. The select boxes and
// the load page logic take a copy when they are set up, so tests can state
// any mode and switch set.

namespace lamivex {

// The build switches the load page reads, with this edition's answers.
struct TLoadPageSwitches {
    bool hideUnusedSelectBoxEntries = false;
    bool noDefineNormalStress = false;
    bool noDefineIndenter = false;
    bool noFitCurve = false;
    bool noCalcFitCurve = true;
    bool noLoadDots = true;
    bool noIndenterDots = true;
    bool noImpact = true;
    bool onlySphereImpact = false;
    bool noDropletImpact = true;
    bool noSingleRoughness = true;
    bool noMultiRoughness = true;
    bool noTimeDependingForce = true;
    bool noPlasticity = true;
    bool noDefineSpeed = true;
    bool noDefineComplexStress = false;
    bool noClassicOPFit = true;
    bool noCreepOPFit = true;
    bool noCreepOPFitDetails = true;
    bool noSphere = false;
    bool noParaboloid = false;
    bool noConeWithRoundTip = false;
    bool noFlatPunch = false;
    bool noCustomerDefinedIndenter = true;
    bool noExpShapedIndenter = false;
    bool noBerkovichIndenter = true;
    bool noVickersIndenter = true;
    bool noXIndenterFit = true;
    bool noConforming = true;
    bool noTipToTip = true;
    bool noInclined = true;
    bool noViscosity = true;
    bool noDataBase = true;
    // Whether the select boxes apply a stored code while disabled: the
    // flow control's load page part factory says (this edition's answers true).
    bool setSelectLoadIfDisabled = true;
};

// The mode queries of the workflow control; all false means no module is
// active. Without a flow control every rule that asks one counts as met.
struct TLoadPageModes {
    bool hasFlowControl = true;
    bool noModule = true;
    bool strelvo = false;
    bool strelvoSeries = false;
    bool strelvoLateral = false;
    bool strelvoMultiLayer = false;
    bool strelvoErrorEstimate = false;
    bool strelvoCreepMultiSpeed = false;
    bool tembrik = false;
    bool emodProfile = false;
    bool glimvar = false;
    bool residualStress = false;
    bool residualStressReference = false;
    bool fitLayerHeight = false;
    bool calotte = false;
    bool iStress = false;
    bool critLoad = false;
    bool critLoadOptimum = false;
    bool postImpact = false;
    bool postImpactHidden = false;
    bool nyFit = false;
    bool defineAnimation = false;
    bool singleContact = false;
    bool multiImpact = false;
    bool lateralCalibration = false;
    bool indentationStressStrainCurves = false;
    bool nimbrel = false;
    // Product flags; all false in this edition.
    bool strelvoProduct = false;
    bool tembrikProduct = false;
};

struct TLoadPageEnvironment {
    TLoadPageSwitches switches;
    TLoadPageModes modes;
};

// The switches of this edition and the modes of the program's flow control
// at the time of the call.
TLoadPageEnvironment currentLoadPageEnvironment();

} // namespace lamivex
