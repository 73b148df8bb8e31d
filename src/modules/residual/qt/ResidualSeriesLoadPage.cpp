/*
 * Extends the load page with a curve selector and the B and n of each curve, and runs the fit over
 * a whole measurement series. Choosing a curve, by hand or by the series, passes through the same
 * three steps: select it in the stored values, let curveChosen load it, then show its B and n. The
 * series itself is driven by runCurveSeries, which gets its actions as callbacks into this page,
 * the progress dialog and the module. Curves are numbered from 1 in the selector and from 0
 * everywhere else on the page.
 */
#include "modules/residual/qt/ResidualSeriesLoadPage.h"

#include "app/widgets/ProgressLogic.h"
#include "core/base/Messages.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "pages/load/IndenterFitCommands.h"
#include "pages/load/LoadPageEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdio>

namespace lamivex {

namespace {

TLoadPageEnvironment residualLoadPageEnvironment()
{
    // Works on a copy, so the change of mode stays with this page and does not reach the current
    // environment.
    TLoadPageEnvironment env = currentLoadPageEnvironment();
    env.modes.noModule = false;
    env.modes.residualStressReference = true;
    return env;
}

QString number(double aValue)
{
    // Six significant digits are shown: 0.12345678 appears as 0.123457.
    char text[32];
    std::snprintf(text, sizeof text, "%g", aValue);
    return QString::fromLatin1(text);
}

} // namespace

TLoadPageWithCurveSeries::TLoadPageWithCurveSeries(TLoadPageEnvironment aEnvironment, QWidget* aParent)
    : TIndenter(createDesignControl(), aEnvironment, aParent)
{
    fPanel = new QWidget(this);
    fPanel->setObjectName("curveSeriesPanel");
    auto* row = new QHBoxLayout(fPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel("curve:", fPanel));
    fCurve = new QSpinBox(fPanel);
    fCurve->setRange(1, 1);
    row->addWidget(fCurve);
    row->addSpacing(12);
    row->addWidget(new QLabel("exp. shaped indenter  B:", fPanel));
    fB = new QLineEdit(fPanel);
    fB->setFixedWidth(80);
    row->addWidget(fB);
    row->addWidget(new QLabel("n:", fPanel));
    fN = new QLineEdit(fPanel);
    fN->setFixedWidth(80);
    row->addWidget(fN);
    row->addSpacing(12);
    fSeries = new QPushButton("start series analyzis", fPanel);
    fSeries->hide();
    row->addWidget(fSeries);
    row->addStretch(1);
    // Inserted as the second item of the page; with another kind of layout the panel is not placed
    // in it.
    if (auto* page = qobject_cast<QVBoxLayout*>(layout()))
        page->insertWidget(1, fPanel);

    connect(fCurve, &QSpinBox::valueChanged, this, [this](int aValue) {
        fValues.selectCurve(aValue - 1);
        // Comes before the values are shown, because a derived page may fill in B and n for the
        // chosen curve here.
        curveChosen(aValue - 1);
        showSelectedCurveValues();
    });
    // any decimal separator; a text that is no number keeps the stored value
    connect(fB, &QLineEdit::editingFinished, this, [this] { fValues.setBText(fB->text().toStdString()); });
    connect(fN, &QLineEdit::editingFinished, this, [this] { fValues.setNText(fN->text().toStdString()); });
}

void TLoadPageWithCurveSeries::setCurveCount(int aCount)
{
    fValues.setCurveCount(std::max(0, aCount));
    // Shrinking the range can move the selector and emit valueChanged, so the signal is blocked
    // and the steps run once by hand. With curve 5 selected and a new count of 3, the selector
    // drops to 3 and index 2 is selected. A count of 0 leaves the range at 1 to 1 and loads no
    // curve.
    const QSignalBlocker block(fCurve);
    fCurve->setRange(1, std::max(1, aCount));
    fValues.selectCurve(fCurve->value() - 1);
    if (aCount > 0)
        curveChosen(fCurve->value() - 1);
    showSelectedCurveValues();
}

int TLoadPageWithCurveSeries::selectedCurveIndex() const
{
    return fCurve->value() - 1;
}

void TLoadPageWithCurveSeries::selectCurve(int aIndex)
{
    {
        // Setting the number already shown emits nothing, while a new one would emit. Blocking the
        // signal and running the steps below makes the curve load exactly once in both cases. The
        // index must lie within the current count, since the selector clamps its own value but the
        // later calls take aIndex as given.
        const QSignalBlocker block(fCurve);
        fCurve->setValue(aIndex + 1);
    }
    fValues.selectCurve(aIndex);
    curveChosen(aIndex);
    showSelectedCurveValues();
}

void TLoadPageWithCurveSeries::showSelectedCurveValues()
{
    if (fValues.getCurveCount() == 0)
        return;
    const int i = fValues.getSelectedCurve();
    fB->setText(number(fValues.getB(i)));
    fN->setText(number(fValues.getN(i)));
}

void TLoadPageWithCurveSeries::showEvent(QShowEvent* aEvent)
{
    TIndenter::showEvent(aEvent);
    // The base class handles the event first, so this text is the one that remains.
    if (QLabel* label = messageLabel())
        label->setText(QString::fromStdString(getStep2Message()));
}

void TLoadPageStrelvoSeries::showEvent(QShowEvent* aEvent)
{
    TLoadPageWithCurveSeries::showEvent(aEvent);
    fSeries->show();
    hideFrictionControls();
}

TLoadPageResidualStressReference::TLoadPageResidualStressReference(TResidualStressReferenceModule& aModule,
                                                                   QWidget* aParent)
    : TLoadPageStrelvoSeries(residualLoadPageEnvironment(), aParent), fModule(aModule)
{
    setObjectName("ResidualStressReferenceLoadPage");
    fSeries->show();
    connect(fSeries, &QPushButton::clicked, this, [this] { startStrelvoSeriesAnalysis(); });
}

void TLoadPageResidualStressReference::curveChosen(int aIndex)
{
    TCurvesPageResidualStressReferenceLogic& curves = fModule.curvesPage();
    if (aIndex < 0 || aIndex >= curves.getUsedCurveCount())
        return;
    // The shape stored with the curve is taken only while both values are 0. Once either B or n is
    // set, choosing the curve again keeps the entry.
    if (values().getB(aIndex) == 0 && values().getN(aIndex) == 0) {
        const auto [b, n] = curves.getUsedCurveIndenterShape(aIndex);
        values().setValues(aIndex, b, n);
    }
    const std::shared_ptr<TLoadPage> load = page();
    // aIndex counts the used curves only, so it is translated to the index among all data before
    // the curve is fetched.
    ILoadDepthTimeCurvePtr curve = curves.getCurve(curves.getUsedDataIndex(aIndex));
    // With no page, no curve or no points, the input graph keeps the curve it had.
    if (!load || !curve || curve->getPointCount() == 0)
        return;
    load->logic().measuredCurve().setCurve(curve);
    fillInputGraph();
}

bool TLoadPageResidualStressReference::runExpShapedFit()
{
    // Recorded before the fit runs, so a curve whose fit reports an error is listed too.
    fFitOrder.push_back(selectedCurveIndex());
    // The fit of this edition has no numerical content: it answers
    // "failed" without an error, and the curve keeps the current field.
    // Only a reported error stops the series.
    resetErrorState();
    TExpShapedFitRun run;
    run.clearErrorState = [] { resetErrorState(); };
    run.automatic = true;
    run.log = [](const std::string& aText) { logDebug(aText); };
    run.report = [](int aNumber) { showInputError(aNumber); };
    run.fit = [] { return false; };
    startExpShapedFit(run);
    // Success means that no error was reported; the false from the fit callback does not by itself
    // stop the series.
    return !isErrorOccurred();
}

TCurveSeriesResult TLoadPageResidualStressReference::startStrelvoSeriesAnalysis()
{
    // Events are processed during the series, so a second start can arrive before the first has
    // ended. It returns at once and leaves the running series untouched.
    if (fRunning)
        return TCurveSeriesResult::cancelled;
    fRunning = true;
    fSeries->setEnabled(false);
    fFitOrder.clear();
    ICalcPercentAndTime& dialog = fDialog ? *fDialog : getCalcStatusDialog();
    TEmodProfileCurvesPageLogic& curves = fModule.curvesPage();
    const int count = curves.getUsedCurveCount();
    // Sizes the selector and the stored values first, because the steps select curves by index.
    setCurveCount(count);

    TCurveSeriesSteps steps;
    steps.showDialog = [&] {
        dialog.resetDialog();
        // A cancel left over from an earlier series must be cleared, or this one would end at its
        // first check.
        if (fCancelHandler)
            fCancelHandler->reset();
        dialog.enableCancellation(fCancelHandler);
        dialog.setInfoLabel("analyzing measurement series", 1);
        dialog.setInfoLabel("analyzing measurement", 0);
        // One step per used curve; each field added to the result page advances the count by one.
        dialog.initSteps(count, 1);
        resetErrorState();
        dialog.showDialog(true);
    };
    steps.closeDialog = [&] {
        dialog.enableCancellation(nullptr);
        dialog.closeDialog();
    };
    // each curve keeps the field of its stored evaluation
    steps.clearFitPage = [&] { fModule.beginSeriesEvaluation(); };
    steps.selectCurve = [&](int aIndex) { selectCurve(aIndex); };
    steps.runFit = [&] { return runExpShapedFit(); };
    steps.usedCurveName = [&](int aUsed) { return curves.getUsedCurveName(aUsed); };
    steps.addReferenceField = [&](const std::string& aName) {
        fModule.addReferenceField2ResultPage(aName);
        dialog.nextStepCalculated(1);
    };
    steps.addTestSampleField = [&](int aK, const std::string&) {
        // aK counts from 1 and the used curves from 0, so aK 3 takes the name of used curve 2.
        fModule.addTestSampleField2ResultPage(aK, curves.getUsedCurveName(aK - 1));
        dialog.nextStepCalculated(1);
    };
    // the dialog's cancel button is heard between the steps
    steps.isCancelled = [&] {
        // The series runs in the GUI thread, so a click on cancel is delivered only when events
        // are processed here. A fit already under way is not interrupted.
        QCoreApplication::processEvents();
        return fCancelHandler && fCancelHandler->isCancelled();
    };
    steps.log = [](const std::string& aText) { logDebug(aText); };
    // The callbacks refer to local variables of this method, so they are valid only during this
    // call.
    const TCurveSeriesResult result = runCurveSeries(count, curves.getUsedReferenceIndex(), steps);
    fModule.endSeriesEvaluation();
    fRunning = false;
    fSeries->setEnabled(true);
    // the fields evaluated so far go to the fit page, also after a cancel
    fModule.updateFitResults();
    // After a failed reference the user stays on this page; any other outcome, a cancel included,
    // moves on.
    if (result != TCurveSeriesResult::referenceFailed)
        fModule.getFlowHandler()->selectPageAfterLoadPage(this);
    return result;
}

} // namespace lamivex
