#pragma once
// The load pages for curve series: B and n of the exp-shaped indenter kept
// per curve, the series design with "start series analyzis", and the
// residual stress reference module's page whose series evaluation hands
// one field per curve, the reference first, to the module's fit page.

#include "modules/residual/CurveSeriesEvaluation.h"
#include "pages/load/qt/Indenter.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lamivex {

class ICalcPercentAndTime;
class TResidualStressReferenceModule;
class TSeriesCancelHandler;

class TLoadPageWithCurveSeries : public TIndenter {
    Q_OBJECT
public:
    explicit TLoadPageWithCurveSeries(TLoadPageEnvironment aEnvironment = currentLoadPageEnvironment(),
                                      QWidget* aParent = nullptr);

    void setCurveCount(int aCount);
    // The curve edit's value - 1.
    int selectedCurveIndex() const;
    void selectCurve(int aIndex);
    std::string getStep2Message() const override { return "step 3: define the load parameters"; }
    const TCurveSeriesIndenterValues& seriesValues() const { return fValues; }

    QSpinBox* curveEdit() const { return fCurve; }
    QLineEdit* bEdit() const { return fB; }
    QLineEdit* nEdit() const { return fN; }
    QPushButton* seriesButton() const { return fSeries; }
    QWidget* seriesPanel() const { return fPanel; }

protected:
    void showEvent(QShowEvent* aEvent) override;
    void showSelectedCurveValues();
    // The chosen curve (from 0) changed or the count was set; a series
    // page shows that curve.
    virtual void curveChosen(int) {}
    TCurveSeriesIndenterValues& values() { return fValues; }

    QPushButton* fSeries = nullptr;

private:
    TCurveSeriesIndenterValues fValues;
    QWidget* fPanel = nullptr;
    QSpinBox* fCurve = nullptr;
    QLineEdit *fB = nullptr, *fN = nullptr;
};

// The series design: the series button shown, friction hidden.
class TLoadPageStrelvoSeries : public TLoadPageWithCurveSeries {
    Q_OBJECT
public:
    using TLoadPageWithCurveSeries::TLoadPageWithCurveSeries;

protected:
    void showEvent(QShowEvent* aEvent) override;
};

class TLoadPageResidualStressReference : public TLoadPageStrelvoSeries {
    Q_OBJECT
public:
    explicit TLoadPageResidualStressReference(TResidualStressReferenceModule& aModule,
                                              QWidget* aParent = nullptr);

    void setCalcCancelHandler(std::shared_ptr<TSeriesCancelHandler> aHandler)
    {
        fCancelHandler = std::move(aHandler);
    }
    // The dialog the evaluation shows; the program's when not set.
    void setStatusDialog(ICalcPercentAndTime* aDialog) { fDialog = aDialog; }
    // Nothing in this edition reads them.
    void setReferenceMode(bool aIsReference) { fReferenceMode = aIsReference; }
    void setCalculatedPercentage(int) {}

    // "start series analyzis": the series over the curves page's used
    // curves; the fit page then shows the fields.
    TCurveSeriesResult startStrelvoSeriesAnalysis();
    bool isRunning() const { return fRunning; }
    // The order of one run, for the log and the tests.
    const std::vector<int>& lastFitOrder() const { return fFitOrder; }

protected:
    // The chosen used curve in the graph, its B and n from its stored
    // evaluation where none was entered.
    void curveChosen(int aIndex) override;

private:
    bool runExpShapedFit();

    TResidualStressReferenceModule& fModule;
    std::shared_ptr<TSeriesCancelHandler> fCancelHandler;
    ICalcPercentAndTime* fDialog = nullptr;
    bool fReferenceMode = true;
    bool fRunning = false;
    std::vector<int> fFitOrder;
};

} // namespace lamivex
