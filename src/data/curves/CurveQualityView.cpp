/*
 * Keeps a list of curves with their fit results and pushes one of them to the page form. Adding
 * the first curve, calculating and loading lead to selectCurve, which draws the curve, draws or
 * clears the three fit lines and then fills the error texts. The position in the list ties a curve
 * to its name on the form and to its entry in the project section, so the curves must be added
 * before loadData runs. Errors are held as loads and divided by the curve's largest load when
 * shown or handed out.
 */
#include "data/curves/CurveQualityView.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lamivex {

namespace {

// updateLineVisibility walks this list, so a new line kind must be entered here as well to follow
// its check box.
constexpr std::array<TCurveQualityLine, 4> kLines = {TCurveQualityLine::curve, TCurveQualityLine::loadingFit,
                                                     TCurveQualityLine::unloadingFit,
                                                     TCurveQualityLine::unloadingOPFit};

} // namespace

std::string floatToStrFixed2(double aValue)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", aValue);
    std::string s(buf);
    // With a comma as separator, 3.14159 is first printed as "3.14" and leaves as "3,14".
    for (char& c : s)
        if (c == '.')
            c = getDecimalSeparator();
    return s;
}

TCurveQualityViewLogic::TCurveQualityViewLogic(ICurveQualityViewForm& aForm,
                                               std::function<void()> aErrorUpdateProc,
                                               TCurveFitErrorCalculator aCalculator)
    : fForm(aForm), fUpdateProc(std::move(aErrorUpdateProc)), fCalculator(std::move(aCalculator))
{
}

void TCurveQualityViewLogic::createPage(bool aCalculationAllowed)
{
    updateLineVisibility();
    fForm.setLineStyle(TCurveQualityLine::loadingFit, 5, 0);
    fForm.setLineStyle(TCurveQualityLine::unloadingFit, 2, 0);
    fForm.setLineStyle(TCurveQualityLine::unloadingOPFit, 3, 0);
    fForm.setCalculationEnabled(aCalculationAllowed);
}

void TCurveQualityViewLogic::addCurve(const std::string& aName, ILoadDepthTimeCurvePtr aCurve)
{
    TCurveAndFitData data;
    data.setCurve(std::move(aCurve));
    fData.push_back(std::move(data));
    fForm.addCurveName(aName);
    // The name is already added, so a count of 1 means the first curve. Later curves leave the
    // selection alone. The data must be in fData by now, since selectCurve ignores an index beyond
    // it.
    if (fForm.getCurveNameCount() == 1) {
        fForm.setSelectedCurveIndex(0);
        selectCurve(0);
    }
}

void TCurveQualityViewLogic::resetBeforeLoad()
{
    fForm.clearCurveNames();
    fData.clear();
}

void TCurveQualityViewLogic::calculateErrors()
{
    // The calculator writes its results into fData, so the redraw and then the callback come after
    // it. Without a calculator both still run on the stored errors.
    if (fCalculator)
        fCalculator(fData, fForm.getRangeValues());
    selectCurve(fForm.getSelectedCurveIndex());
    if (fUpdateProc)
        fUpdateProc();
}

bool TCurveQualityViewLogic::wasErrorCalculated() const
{
    return !fData.empty() && fData.front().wasErrorCalculated();
}

double TCurveQualityViewLogic::maxLoad(int aIdx) const
{
    // A bad index raises std::out_of_range, a negative one too, as the cast makes it huge. A
    // missing curve gives 0, which the callers test before they divide.
    const auto& curve = fData.at(static_cast<std::size_t>(aIdx)).getCurve();
    return curve ? curve->getMaxLoadInNewton() : 0.0;
}

double TCurveQualityViewLogic::getMaxLoadPartError(int aIdx) const
{
    const double m = maxLoad(aIdx);
    // An error of 0.002 N on a largest load of 0.5 N gives 0.4 percent.
    return m != 0 ? fData.at(static_cast<std::size_t>(aIdx)).getLoadingFitError() / m * 100 : 0.0;
}

double TCurveQualityViewLogic::getMaxUnloadPartError(int aIdx) const
{
    const double m = maxLoad(aIdx);
    const auto& d = fData.at(static_cast<std::size_t>(aIdx));
    // The worse of the two unloading fits counts: 0.001 N and 0.003 N on 0.5 N give 0.6 percent.
    return m != 0 ? std::max(d.getUnloadingFitError(), d.getOPFitError()) / m * 100 : 0.0;
}

IDataContainerPtr TCurveQualityViewLogic::getXErrorData() const
{
    auto series = createDataContainer(createDimensionlessDataUnit());
    for (int i = 0; i < getCurveCount(); ++i) {
        const double m = maxLoad(i);
        // A fraction, not a percentage. A curve without load still adds a 0, so that value i
        // belongs to curve i.
        series->addValue(m != 0 ? fData[static_cast<std::size_t>(i)].getOPFitError() / m : 0.0);
    }
    return series;
}

IDataContainerPtr TCurveQualityViewLogic::getYErrorData() const
{
    auto series = createDataContainer(createDimensionlessDataUnit());
    for (int i = 0; i < getCurveCount(); ++i) {
        const double m = maxLoad(i);
        const auto& d = fData[static_cast<std::size_t>(i)];
        // Here the two errors are summed: 0.002 N and 0.003 N on 0.5 N give 0.01.
        series->addValue(m != 0 ? (d.getLoadingFitError() + d.getUnloadingFitError()) / m : 0.0);
    }
    return series;
}

void TCurveQualityViewLogic::saveData(IOrvikIniFile& aSaveFile) const
{
    aSaveFile.setActiveSection(kSection);
    // Clearing first keeps entries of an earlier, longer list from staying behind.
    aSaveFile.deleteSection();
    for (int i = 0; i < getCurveCount(); ++i)
        fData[static_cast<std::size_t>(i)].saveData(aSaveFile, i);
}

void TCurveQualityViewLogic::loadData(IOrvikIniFile& aLoadFile)
{
    aLoadFile.setActiveSection(kSection);
    if (!aLoadFile.sectionExists())
        return;
    for (int i = 0; i < getCurveCount(); ++i) {
        auto& d = fData[static_cast<std::size_t>(i)];
        d.loadData(aLoadFile, i);
        // Must precede selectCurve, which draws the fit curves rebuilt here.
        d.rebuildFitCurves();
    }
    selectCurve(fForm.getSelectedCurveIndex());
}

void TCurveQualityViewLogic::drawCurve(TCurveQualityLine aLine, const ILoadDepthTimeCurvePtr& aCurve)
{
    if (!aCurve) {
        fForm.clearLine(aLine);
        return;
    }
    ExtNArray depths, loads;
    for (int i = 0; i < aCurve->getPointCount(); ++i) {
        depths.push_back(aCurve->getDepthValueInMicroMeter(i));
        loads.push_back(aCurve->getLoadValueInNewton(i));
    }
    fForm.drawLine(aLine, depths, loads);
}

void TCurveQualityViewLogic::selectCurve(int aIdx)
{
    // Also catches the -1 that the form answers without a selection; the page then stays as it is.
    if (aIdx < 0 || aIdx >= getCurveCount())
        return;
    const auto& d = fData[static_cast<std::size_t>(aIdx)];
    drawCurve(TCurveQualityLine::curve, d.getCurve());
    if (d.wasErrorCalculated()) {
        drawCurve(TCurveQualityLine::loadingFit, d.getLoadingFitCurve());
        drawCurve(TCurveQualityLine::unloadingOPFit, d.getOPFitCurve());
        drawCurve(TCurveQualityLine::unloadingFit, d.getUnloadingFitCurve());
    } else {
        // Otherwise the fits of the curve shown before would stay beside the new one.
        fForm.clearLine(TCurveQualityLine::loadingFit);
        fForm.clearLine(TCurveQualityLine::unloadingOPFit);
        fForm.clearLine(TCurveQualityLine::unloadingFit);
    }
    fForm.rescaleActiveLines();
    showErrorTexts(aIdx);
}

void TCurveQualityViewLogic::showErrorTexts(int aIdx)
{
    // Unchecked access: selectCurve has already tested the index.
    const auto& d = fData[static_cast<std::size_t>(aIdx)];
    fForm.setPartTextsVisible(d.wasErrorCalculated());
    if (!d.wasErrorCalculated())
        return;
    const double m = maxLoad(aIdx);
    for (TCurveFitPart which :
         {TCurveFitPart::loading, TCurveFitPart::unloading, TCurveFitPart::unloadingOP}) {
        const TCurveFitErrorData& p = d.getPart(which);
        TCurveQualityPartTexts t;
        // Without points the load and depth ranges keep their zeros.
        if (p.errorCurve && p.errorCurve->getPointCount() > 0) {
            const int last = p.errorCurve->getPointCount() - 1;
            t.firstLoadInNewton = p.errorCurve->getLoadValueInNewton(0);
            t.lastLoadInNewton = p.errorCurve->getLoadValueInNewton(last);
            t.firstDepthInMicroMeter = p.errorCurve->getDepthValueInMicroMeter(0);
            t.lastDepthInMicroMeter = p.errorCurve->getDepthValueInMicroMeter(last);
        }
        // A part without error data is shown through an empty series, whose four values are 0.
        IDataContainerPtr e = p.errorData ? p.errorData : createLoadErrorDataContainer();
        t.minimum = "min error: " + e->getMinValueAsText();
        t.maximum = "max error: " + e->getMaxValueAsText();
        t.average = "error avg: " + e->getAverageAsText();
        t.deviation = "error dev: " + e->getDeviationAsText();
        t.relative = std::string(which == TCurveFitPart::loading ? "realative error: " : "relative error: ") +
                     floatToStrFixed2(m != 0 ? p.error / m * 100 : 0.0) + " %";
        fForm.setPartTexts(which, t);
    }
}

void TCurveQualityViewLogic::updateLineVisibility()
{
    for (TCurveQualityLine line : kLines)
        fForm.setLineActive(line, fForm.isLineChecked(line));
}

void TCurveQualityViewLogic::drawPointsChanged()
{
    fForm.setLinePointWidth(TCurveQualityLine::curve, fForm.isDrawPointsChecked() ? 5 : 0);
}

} // namespace lamivex
