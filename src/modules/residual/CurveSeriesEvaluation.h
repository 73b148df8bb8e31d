#pragma once
// The series evaluation of the residual stress reference load page: the
// exp-shaped indenter fit for the reference curve first, then for every
// other curve, each field handed to the fit page; cancellation is polled
// between the steps. Also the B and n of the exp-shaped indenter kept per
// curve of a series.

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

struct TCurveSeriesSteps {
    std::function<void()> clearFitPage;
    // curve index from 0
    std::function<void(int)> selectCurve;
    // the exp-shaped indenter fit of the selected curve; false on an error
    std::function<bool()> runFit;
    std::function<void(const std::string&)> addReferenceField;
    // sample number k (from 1) and the used curve's name
    std::function<void(int, const std::string&)> addTestSampleField;
    // without a poll the evaluation cannot be cancelled
    std::function<bool()> isCancelled;
    std::function<void()> showDialog;
    std::function<void()> closeDialog;
    std::function<std::string(int)> usedCurveName;
    std::function<void(const std::string&)> log;
};

enum class TCurveSeriesResult { finished, referenceFailed, cancelled };

// aReference is the used index of the reference curve (from 0); none (-1)
// evaluates nothing.
TCurveSeriesResult runCurveSeries(int aCurveCount, int aReference, const TCurveSeriesSteps& aSteps);

// B and n of the exp-shaped indenter, one pair per curve of the series.
class TCurveSeriesIndenterValues {
public:
    void setCurveCount(int aCount);
    int getCurveCount() const { return static_cast<int>(fB.size()); }
    void selectCurve(int aIndex) { fSelected = aIndex; }
    int getSelectedCurve() const { return fSelected; }
    // The edit texts, with "." or "," as decimal separator; false (and
    // nothing stored) for a text that is no number or no selected curve.
    bool setBText(const std::string& aText) { return store(fB, aText); }
    bool setNText(const std::string& aText) { return store(fN, aText); }
    // B and n of curve aIndex as they stand (a curve's stored evaluation);
    // nothing for an index outside the count.
    void setValues(int aIndex, double aB, double aN);
    double getB(int aIndex) const { return at(fB, aIndex); }
    double getN(int aIndex) const { return at(fN, aIndex); }

private:
    bool store(std::vector<double>& aValues, const std::string& aText);
    static double at(const std::vector<double>& aValues, int aIndex);

    std::vector<double> fB, fN;
    int fSelected = 0;
};

} // namespace lamivex
