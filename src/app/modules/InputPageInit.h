#pragma once
// The bundles the input page control hands to a page when it creates it,
// and the six load components of one load case.

#include "data/curves/CurveServices.h"

#include <memory>

namespace lamivex {

// The material page's bundle: a start-up record without operations.
class TInitMaterialPage {};
class IOPFitResultOptionsDialogUnit; // asks for the options of the fit results

class TInitInputPage {
public:
    explicit TInitInputPage(ICalcPercentAndTimePtr aCalcStatusDialog)
        : fCalcStatusDialog(std::move(aCalcStatusDialog))
    {
    }
    virtual ~TInitInputPage() = default;
    ICalcPercentAndTimePtr getCalcStatusDialog() const { return fCalcStatusDialog; }

private:
    ICalcPercentAndTimePtr fCalcStatusDialog;
};

// The material bundle is not owned.
class TInitLoadPage : public TInitInputPage {
public:
    TInitLoadPage(ICalcPercentAndTimePtr aCalcStatusDialog, TInitMaterialPage* aMatInit,
                  std::shared_ptr<IOPFitResultOptionsDialogUnit> aOPFitAskOptionDlg)
        : TInitInputPage(std::move(aCalcStatusDialog)), fMatInit(aMatInit),
          fOPFitAskOptionDlg(std::move(aOPFitAskOptionDlg))
    {
    }
    TInitMaterialPage* getMaterialInit() const { return fMatInit; }
    std::shared_ptr<IOPFitResultOptionsDialogUnit> getOPFitAskOptionDlg() const { return fOPFitAskOptionDlg; }

private:
    TInitMaterialPage* fMatInit;
    std::shared_ptr<IOPFitResultOptionsDialogUnit> fOPFitAskOptionDlg;
};

// The load page's values in newton.
class TForceSetting {
public:
    TForceSetting(double aF, double aTx, double aTy, double aRot, double aMt, double aMta)
        : fForce(aF), fTx(aTx), fTy(aTy), fRot(aRot), fMt(aMt), fMta(aMta)
    {
    }
    std::unique_ptr<TForceSetting> copy() const { return std::make_unique<TForceSetting>(*this); }
    double getNormalForceValue() const { return fForce; }
    double getLateralForceXValue() const { return fTx; }
    double getLateralForceYValue() const { return fTy; }
    double getRotationForceValue() const { return fRot; }
    double getTiltingValue() const { return fMt; }
    double getTiltingAngleValue() const { return fMta; }

private:
    double fForce;
    double fTx;
    double fTy;
    double fRot;
    double fMt;
    double fMta;
};

} // namespace lamivex
