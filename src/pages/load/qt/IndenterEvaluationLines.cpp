// The load page form: the measured curve, its graph and the lines of its
// evaluation.

#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterFormHelpers.h"

#include "app/modules/InputPageInit.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/UnitEdit.h"
#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/NumberEditQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "core/params/StressDistribution.h"
#include "data/curves/NullCurveDialogs.h"
#include "data/curves/qt/CurveDialogsQt.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/ContactMethodViews.h"
#include "pages/load/CurveGraphLines.h"
#include "pages/load/IndenterKindView.h"
#include "pages/load/IndenterShapeControls.h"
#include "pages/load/InputGraphs.h"
#include "pages/load/ShapeInputs.h"
#include "pages/load/SurfaceStressGraph.h"
#include "pages/load/qt/ComplexStressForm.h"
#include "pages/load/qt/ContactPicture.h"
#include "pages/load/qt/CurveEvaluationView.h"
#include "pages/load/qt/IndenterKindInputs.h"
#include "pages/load/qt/IndenterMaterialInput.h"
#include "pages/load/qt/IndenterShapeWindow.h"
#include "pages/load/qt/QVComboBoxForSelectControl.h"
#include "pages/load/qt/ResizeWatcher.h"
#include "views/common/GraphUtilities.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/CompareCustomizeDialog.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lamivex {

using namespace indenterform;

// The unit is built at its first use and kept, so later imports work with the same dialog. Its
// show procedure answers mrOK where modal dialogs are not allowed, which lets an import run on as
// if the dialog had been confirmed.
TCurveDimensionDialogUnit& TIndenter::curveDimensionDialog()
{
    if (!fCurveDims) {
        fCurveDims = std::make_unique<TCurveDimensionDialogUnit>(this);
        TDimensionsDialog& dialog = fCurveDims->dialog();
        dialog.model().setShowProc(
            [&dialog] { return modalDialogsAllowed() ? dialog.showDialogModal() : TModalResult::mrOK; });
    }
    return *fCurveDims;
}

// Built once and kept, like the dimension dialog, with the same mrOK answer where modal dialogs
// are not allowed.
TCurveColumnsDialogUnit& TIndenter::curveColumnsDialog()
{
    if (!fCurveColumns) {
        fCurveColumns = std::make_unique<TCurveColumnsDialogUnit>(false, false, this);
        TColumnDialog& dialog = fCurveColumns->dialog();
        dialog.model().setShowProc(
            [&dialog] { return modalDialogsAllowed() ? dialog.showDialogModal() : TModalResult::mrOK; });
    }
    return *fCurveColumns;
}

// True only when a file was chosen and its curve loaded. A missing dialog factory, a cancelled
// dialog, an empty selection or a failed load all give false, and afterCurveLoad then does not
// run. Of several selected files the first is taken.
bool TIndenter::loadCurveButtonClick()
{
    // The factory's argument tells the two dialogs apart: false here for opening, true in the save
    // methods.
    const std::shared_ptr<INativeFileDialog> dialog =
        fFileDialogFactory ? fFileDialogFactory(false) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("load");
    dialog->setFilterAndDefaultExtension(
        {{"Lamivex format", {"*.qvf"}}, {"ASCII files", {"*.asc"}}, {"all files", {"*.*"}}}, ".qvf");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    if (names.empty() || !loadCurveFile(names.front()))
        return false;
    afterCurveLoad();
    return true;
}

// Loads without asking for a name. The logic gets the importer as a callback, so the form's
// dialogs stay out of the logic. After a failed load neither the fields nor the graph are
// refreshed here.
bool TIndenter::loadCurveFile(const std::string& aFileName)
{
    if (!fPage)
        return false;
    // Lives in this frame and is captured by reference, so the importer below is good for this
    // call only. curveImport hands its importer out and therefore makes its own inside the
    // callback.
    const IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
    const bool loaded =
        fPage->logic().loadCurveFromFile(aFileName, [&](TQVCurve& aCurve, const std::string& aFile) {
            return importMeasurementFile(aCurve, aFile, curveDimensionDialog(), curveColumnsDialog(), *multi);
        });
    if (loaded) {
        showValues();
        fillInputGraph();
    }
    return loaded;
}

// An empty curve is turned away before any dialog opens. False also stands for a cancelled dialog,
// so the caller cannot tell that from a failed write.
bool TIndenter::saveCurveButtonClick()
{
    if (!fPage || fPage->logic().isEmptyInputGraph())
        return false;
    const std::shared_ptr<INativeFileDialog> dialog = fFileDialogFactory ? fFileDialogFactory(true) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("save as");
    dialog->setFilterAndDefaultExtension({{"lamivex files", {"*.qvf"}}}, ".qvf");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    // The dialog asked before an existing file is replaced.
    return !names.empty() && fPage->logic().saveActualCurve(names.front(), true);
}

// The logic is emptied first, as fillInputGraph picks its display from it: with no measured curve
// left it forgets the filled lines and draws the surface stress, unless the complex stress is
// being defined.
void TIndenter::clearCurveButtonClick()
{
    if (!fPage)
        return;
    fPage->logic().clearCurve();
    // The held name too: the next showValues would bring it back.
    setFileNameLabel(std::string());
    if (fFileNameLabel)
        fFileNameLabel->clear();
    fillInputGraph();
}

void TIndenter::setActivatedCurveButtons()
{
    TLoadPageFormValues::setActivatedCurveButtons();
    updateCurveButtons();
}

// The first button stays usable without a curve; those after it need one. With fewer than four
// buttons, or before the page is set, nothing is switched.
void TIndenter::updateCurveButtons()
{
    if (fCurveButtons.size() < 4 || !fPage)
        return;
    const bool withCurve = !fPage->logic().isEmptyInputGraph();
    fCurveButtons[0]->setEnabled(true);
    for (std::size_t i = 1; i < fCurveButtons.size(); ++i)
        fCurveButtons[i]->setEnabled(withCurve);
}

// The extension of the chosen name decides the way: a metafile is written at once, a pixel picture
// first asks for its size and resolution. Cancelling either dialog gives false and writes nothing.
bool TIndenter::saveGraphButtonClick()
{
    if (!fInputGraph)
        return false;
    const std::shared_ptr<INativeFileDialog> dialog = fFileDialogFactory ? fFileDialogFactory(true) : nullptr;
    if (!dialog)
        return false;
    dialog->setTitle("save as");
    dialog->setFilterAndDefaultExtension({{"JPEG (.jpg)", {"*.jpg"}},
                                          {"Enhanced MetaFile", {"*.emf"}},
                                          {"Windows Bitmap", {"*.bmp"}},
                                          {"Portable Network Graphic", {"*.png"}}},
                                         ".jpg");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    if (names.empty())
        return false;
    const std::string& name = names.front();
    if (isEmfFile(name))
        return saveGraphAsMetafile(name);
    // No PDF writer in this edition: a ".pdf" name writes nothing.
    if (!isPictureFileName(name) || sameTextIgnoringCase(extractFileExt(name), ".pdf"))
        return false;
    // A dialog set in fSizeDialog goes before the shared one. It opens with the graph's present
    // size, so confirming it unchanged gives a picture at scale 1.
    IPixelDimensionDialog* size = fSizeDialog ? fSizeDialog : getPixelDimensionDialog();
    size->SetVars(fInputGraph->getGraphWidth(), fInputGraph->getGraphHeight());
    if (!size->showPageModal())
        return false;
    return saveDimensionedPicture(size->getX(), size->getY(), size->getDPI(), name);
}

// Draws the graph at the wanted pixel size with line widths and point sizes scaled to match, then
// puts them back. The scale is the geometric mean of both directions: an 800 x 600 graph saved as
// 1600 x 1200 has fx = fy = 2 and s = 2, so width 1 becomes 2. Saved as 1600 x 600 it has s =
// 1.41, and a point size of 3 becomes 4.
bool TIndenter::saveDimensionedPicture(int aWidth, int aHeight, int aDpi, const std::string& aFileName)
{
    if (!fInputGraph || aWidth <= 0 || aHeight <= 0)
        return false;
    TQCPLineGraph& graph = *fInputGraph;
    // The lower bound of 1 keeps the division valid for a graph that has no size yet.
    const double fx = double(aWidth) / std::max(1, graph.getGraphWidth());
    const double fy = double(aHeight) / std::max(1, graph.getGraphHeight());
    const double s = std::sqrt(fx * fy);
    // The widths of the load-depth line, as the lines are drawn alike.
    struct Widths {
        int line = 1, point = 1;
    } widths;
    // Line numbers below zero belong to lines not made yet. The load-depth line comes first if it
    // exists, and its widths are the ones read below.
    std::vector<int> lines;
    for (int line : fCurveLines)
        if (line >= 0)
            lines.push_back(line);
    for (int line : fStressLines)
        if (line >= 0)
            lines.push_back(line);
    if (!lines.empty()) {
        // A line without attributes leaves the default of 1 in place.
        if (auto a = graph.getLineAttributes(lines.front()))
            widths.line = a->getWidth();
        if (auto p = graph.getPointAttributes(lines.front()))
            widths.point = p->getHSize();
    }
    const auto apply = [&](int aLine, int aPoint) {
        for (int line : lines) {
            graph.setLineWidth(line, aLine);
            graph.setPointSize(line, aPoint);
        }
    };
    // The destructor puts the old widths back on each way out, also when drawing or writing
    // throws. Without it the graph on screen would keep the widths of the picture. Every collected
    // line gets the widths read from the first.
    struct Restore {
        const std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] { apply(widths.line, widths.point); }};
    apply(static_cast<int>(std::lround(widths.line * s)), static_cast<int>(std::lround(widths.point * s)));
    // The widths are scaled here, once: the graph keeps them.
    const QImage picture = graph.getGraphAsBitmap(fx, fy, true);
    // A set writer takes the place of the normal file output and receives the finished picture
    // with its resolution.
    if (fPictureWriter)
        return fPictureWriter(aFileName, picture, aDpi);
    return saveBitmapToImageFile(nullptr, aFileName, picture, aDpi, nullptr);
}

// The metafile is written beside the target under a temporary name and renamed when complete, so a
// failed export does not leave a half-written file under the chosen name, and a file already there
// keeps its content.
bool TIndenter::saveGraphAsMetafile(const std::string& aFileName)
{
    if (!fInputGraph)
        return false;
    const std::string temp = aFileName + ".tmp";
    try {
        fInputGraph->saveGraphAsMetafile(temp, "Lamivex load page");
        std::filesystem::rename(temp, aFileName);
        return true;
    } catch (const std::exception& e) {
        // The error code form of remove does not throw for a file system error, such as a
        // temporary file that was never made, so the message below is still shown.
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        showInputError(1405, aFileName + ": " + e.what());
        return false;
    }
}

// Hands the first stress line, not the second, to the active compare graph and opens the customize
// dialog on it. Nothing is added while that line is hidden or empty, as it is when a measured
// curve is shown.
bool TIndenter::addToCompareButtonClick()
{
    ICompareGraph* compare = getActiveCompareGraph();
    const int line = fStressLines[0];
    if (!compare || !fInputGraph || line < 0 || !fInputGraph->getLineActivity(line) ||
        fInputGraph->getLinePointCount(line) == 0)
        return false;
    const std::unique_ptr<TQVCompareLine> points = fInputGraph->getLineForCompareGraph(line);
    if (!points)
        return false;
    // The exponents go over in SI units: 1 N/µm² is 10^12 Pa and 1 µm is 10^-6 m. A stress
    // exponent of -3 becomes 9 (GPa), a radius exponent of 0 becomes -6 (µm). Both come from the
    // last successful drawStressLines and belong to the points the line holds.
    PGraphListItem item =
        compare->getGraphList().addGraphToListNew(*points, fStressExponent + 12, fRadiusExponent - 6, 1, 2);
    if (!item)
        return false;
    // The new item is selected before the dialog opens, so that the dialog starts on it.
    getCustomizeCompareGraphUnit().setSelectedGraph(compare, item, false);
    showCustomizeCompareGraphModal({}, {});
    return true;
}

// Brings the graph area in line with the logic, in one of three displays: the complex stress form,
// the measured curve, or the surface stress when there is no curve. It can be called after any
// change, since an unchanged curve is not filled again.
void TIndenter::fillInputGraph()
{
    if (!fInputGraph || !fPage)
        return;
    TQCPLineGraph& graph = *fInputGraph;
    // "add to compare window" is offered while it has a line to hand over.
    struct CompareButton {
        TIndenter& form;
        // Runs at every return below and so judges the lines as the chosen branch left them. In
        // the measured curve's branch the stress lines end empty, which disables the button.
        ~CompareButton()
        {
            const int line = form.fStressLines[0];
            if (form.fAddToCompareButton)
                form.fAddToCompareButton->setEnabled(line >= 0 && form.fInputGraph->getLineActivity(line) &&
                                                     form.fInputGraph->getLinePointCount(line) > 0);
        }
    } compareButton{*this};
    // The lines are made once: the curve's three views, then the surface
    // stress and its second line. A refill clears and refills them.
    if (fCurveLines[0] < 0) {
        // The index of a line in fCurveLines is also its index in fFilledViews and the view number
        // passed to the curve, so the order must not change.
        for (int i = 0; i < 3; ++i) {
            fCurveLines[static_cast<std::size_t>(i)] = graph.addLine(false);
            graph.setLineName(fCurveLines[static_cast<std::size_t>(i)],
                              curveGraphLineTable()[static_cast<std::size_t>(i)].name);
        }
        fStressLines = {graph.addLine(false), graph.addLine(false)};
        graph.setLineName(fStressLines[0], "stress zz");
    }
    // Points are cleared and added only while the line is locked, and its activity is set before
    // the unlock, so the line is released in its final state.
    const auto fill = [&](int aLine, bool aActive, const auto& aAdd) {
        graph.lockLine(aLine);
        graph.clearLine(aLine);
        aAdd(aLine);
        graph.setLineActivity(aLine, aActive);
        graph.unLockLine(aLine);
    };
    const auto none = [](int) {};
    TLoadPageLogic& logic = fPage->logic();
    const bool complex = logic.isDefineComplexStress();
    fSigmaZZButton->setVisible(logic.isDefineStress());
    fComplexStressForm->setVisible(complex);
    fComplexLoadRow->setVisible(complex);
    graph.plot()->setVisible(!complex);
    // The curve lines and their fill marks are left alone here: coming back to the same curve
    // needs no refill.
    if (complex) {
        fComplexStressForm->drawStresses();
        return;
    }
    if (!logic.isEmptyInputGraph()) {
        // The measured curve: the chosen view's line shown, the others kept.
        const ILoadDepthTimeCurve& curve = logic.measuredCurve().curve();
        // A combo box without a selection has index -1, which the clamp turns into the first view.
        const auto view = static_cast<TCurveView>(std::clamp(fViewComboBox->currentIndex(), 0, 2));
        // "lateral" shows the lateral channels of a curve that has them.
        if (!curve.withLateralValues())
            fNormalLateralComboBox->setCurrentIndex(0);
        // Read after the reset above, so a curve without lateral values gives false even if
        // "lateral" was chosen for the curve before it.
        const bool lateral = fNormalLateralComboBox->currentIndex() == 1;
        // The mode changes which channels the curve delivers, while its point count can stay the
        // same. The filled lines are forgotten explicitly so that they cannot pass for current.
        if (lateral != state().useLateralCurveValues) {
            logic.measuredCurve().curve().setLateralMode(lateral);
            state().useLateralCurveValues = lateral;
            forgetFilledCurve();
        }
        const std::string bottom = trimText(bottomAxisCaptionForCurve(view, lateral));
        const std::string left = trimText(leftAxisCaptionForCurve(view, lateral));
        // Depth is the bottom axis of the load-depth view only; the other views run over time. The
        // depth factor counts from µm, so a factor of -3 gives the exponent -9, that is nm.
        graph.setBottomAxisCaption(view == TCurveView::loadDepth
                                       ? curveAxisCaption(bottom, curve.getDepthFactor() - 6, "m")
                                       : curveAxisCaption(bottom, curve.getTimeFactor(), "s"));
        // Depth is on the left in the depth-time view, load in the other two.
        graph.setLeftAxisCaption(view == TCurveView::depthTime
                                     ? curveAxisCaption(left, curve.getDepthFactor() - 6, "m")
                                     : curveAxisCaption(left, curve.getLoadFactor(), "N"));
        // A new curve clears the lines; a view's line is filled when it is
        // first shown, and a view switch on the same curve only turns lines
        // on and off.
        const int generation = logic.measuredCurve().generation();
        const bool sameCurve = fFilledGeneration == generation && fFilledPointCount == curve.getPointCount();
        if (!sameCurve) {
            // The box is only unticked here, not ticked again: after a curve of 800 points a
            // following one of 200 is drawn without points too, until the box is ticked.
            if (!loadPointsBoxOf(curve))
                setLoadPointsCheckBoxChecked(false);
            // Above 500 points the lines are drawn without their points.
            const bool points =
                fLoadPointsCheckBox ? fLoadPointsCheckBox->isChecked() : loadPointsBoxOf(curve);
            // All three lines are emptied, not just the shown one, or a later view switch would
            // bring up points of the old curve.
            for (int line : fCurveLines)
                fill(line, false, [&](int aLine) { graph.setPointVisibility(aLine, points); });
            fFilledViews = {};
            // Both marks must be set before ensureCurveLineFilled, which refuses to fill while
            // they differ from the curve.
            fFilledGeneration = generation;
            fFilledPointCount = curve.getPointCount();
        }
        ensureCurveLineFilled(inputLineOf(view));
        for (int i = 0; i < 3; ++i)
            graph.setLineActivity(fCurveLines[static_cast<std::size_t>(i)], i == inputLineOf(view));
        // The normal/lateral box only for curves with lateral values.
        fNormalLateralComboBox->setVisible(curve.withLateralValues());
        // Told after the line is filled and switched on, so the evaluation finds the view's points
        // in place.
        if (fEvaluation)
            fEvaluation->curveFilled(view, lateral, true);
        for (int line : fStressLines)
            fill(line, false, none);
        // A refill returns both axes to their automatic ranges.
        graph.setLeftAxisAutoMinMax(true, true);
        graph.setBottomAxisAutoMinMax(true, true);
        finishGraphReplot();
        return;
    }
    // Without a measured curve the graph shows the surface stress of the
    // loaded contact.
    forgetFilledCurve();
    // Emptying the lines goes together with forgetting the curve above: with the marks still set,
    // the same curve would later count as filled and show empty lines.
    for (int line : fCurveLines)
        fill(line, false, none);
    drawStressLines();
}

// Fills one view's line at its first need and marks it, so repeated calls cost nothing. Besides
// fillInputGraph, drawPercentLine calls it for a line that may not have been shown yet. A
// forgotten or changed curve is left to fillInputGraph.
void TIndenter::ensureCurveLineFilled(int aView)
{
    if (!fInputGraph || !fPage || aView < 0 || aView > 2 || fFilledViews[static_cast<std::size_t>(aView)])
        return;
    const int line = fCurveLines[static_cast<std::size_t>(aView)];
    const TMeasuredCurve& measured = fPage->logic().measuredCurve();
    const ILoadDepthTimeCurve& curve = measured.curve();
    // Only from the curve the other lines hold; a changed curve is refilled as a whole.
    if (line < 0 || fFilledGeneration < 0 || fFilledGeneration != measured.generation() ||
        fFilledPointCount != curve.getPointCount())
        return;
    TQCPLineGraph& graph = *fInputGraph;
    graph.setPointVisibility(line,
                             fLoadPointsCheckBox ? fLoadPointsCheckBox->isChecked() : loadPointsBoxOf(curve));
    // The graph asks for runs of points and supplies the memory for them; the curve writes `count`
    // points starting at index `from` straight into it, with no list of all points built here.
    graph.setLinePointRuns(line, static_cast<std::size_t>(curve.getPointCount()),
                           [&curve, aView](std::size_t from, std::size_t count, TGraphPoint* out) {
                               curve.getCompleteCurvePoints(aView, static_cast<int>(from),
                                                            static_cast<int>(count), out);
                           });
    fFilledViews[static_cast<std::size_t>(aView)] = true;
}

// The generation -1 stands for no filled curve, so the next fillInputGraph with a curve refills.
// The point count can stay, as both must match.
void TIndenter::forgetFilledCurve()
{
    fFilledGeneration = -1;
    fFilledViews = {};
}

// Draws the surface stress and returns 0, or the number of the message that prevented it. The
// graph, the page and the lines must exist, which both callers see to. It also works with a curve
// loaded, as clickSigmaZZButton uses it.
int TIndenter::drawStressLines()
{
    TQCPLineGraph& graph = *fInputGraph;
    const auto fill = [&](int aLine, bool aActive, const auto& aAdd) {
        graph.lockLine(aLine);
        graph.clearLine(aLine);
        aAdd(aLine);
        graph.setLineActivity(aLine, aActive);
        graph.unLockLine(aLine);
    };
    const auto none = [](int) {};
    TLoadPageLogic& logic = fPage->logic();
    // The curve lines are only switched off. Their points and fill marks stay, so the next
    // fillInputGraph can show the same curve again without reading it.
    for (int line : fCurveLines)
        graph.setLineActivity(line, false);
    if (fEvaluation)
        fEvaluation->curveFilled(TCurveView::loadDepth, false, false);
    const double force = logic.SetF(0);
    const TContactStressGraph stress =
        contactStressGraph(logic.coreCalculation(), getaunitedittext(), getContactRadiusInMicrometer(), force,
                           getContactAmount(), {getC0Value(), getC2Value(), getC4Value(), getC6Value()});
    // Old stress lines are emptied rather than left standing beside inputs they do not belong to.
    // The held exponents are not touched on this way out.
    if (stress.message != 0) {
        for (int line : fStressLines)
            fill(line, false, none);
        finishGraphReplot();
        return stress.message;
    }
    // Radii in µm, stresses in N/µm² (TPa) before scaling; the samples from
    // the centre out are mirrored to the other side.
    fStressExponent = stress.stressExponent;
    fRadiusExponent = stress.radiusExponent;
    // The same conversion as for the compare graph: a radius exponent of 0 is labelled as 10^-6 m,
    // a stress exponent of -3 as 10^9 Pa.
    graph.setBottomAxisCaption(curveAxisCaption("x", stress.radiusExponent - 6, "m"));
    graph.setLeftAxisCaption(curveAxisCaption("stress zz", stress.stressExponent + 12, "Pa"));
    const std::vector<double>* values[] = {&stress.stresses, &stress.secondLine};
    for (std::size_t k = 0; k < 2; ++k)
        fill(fStressLines[k], true, [&](int aLine) {
            for (const TGraphPoint& p : mirroredStressPoints(stress.radiusStep, *values[k]))
                graph.addXYValues(aLine, p.x, p.y);
        });
    graph.setLeftAxisAutoMinMax(true, true);
    graph.setBottomAxisAutoMinMax(true, true);
    finishGraphReplot();
    return 0;
}

// Shows the surface stress on request, also in place of a measured curve. The lines must have been
// made by an earlier fillInputGraph.
void TIndenter::clickSigmaZZButton()
{
    if (!fInputGraph || !fPage || fStressLines[0] < 0 || fPage->logic().isDefineComplexStress())
        return;
    // Taken over first, so the stress is calculated from what the fields show now.
    readInputs();
    // Here the user asked for the stress and is told why there is none; fillInputGraph drops the
    // same message.
    if (const int message = drawStressLines())
        showInputError(message);
    // drawStressLines leaves the button alone, so its state is renewed here by the rule
    // fillInputGraph uses.
    if (fAddToCompareButton)
        fAddToCompareButton->setEnabled(fInputGraph->getLineActivity(fStressLines[0]) &&
                                        fInputGraph->getLinePointCount(fStressLines[0]) > 0);
}

// The returned function holds the form's pointer and must not be called after the form is gone.
// The dialogs are fetched at each call, so they are not built before an import needs them.
TLoadPageFormValues::TCurveFileImport TIndenter::curveImport()
{
    return [this](TQVCurve& aCurve, const std::string& aFile) {
        const IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
        return importMeasurementFile(aCurve, aFile, curveDimensionDialog(), curveColumnsDialog(), *multi);
    };
}

void TIndenter::curveChanged()
{
    showValues();
    fillInputGraph();
}

void TIndenter::showFileNameLabel()
{
    if (fFileNameLabel)
        fFileNameLabel->show();
}

int TIndenter::getIndenterGraphWindowHeight()
{
    return fInputGraph ? fInputGraph->getGraphHeight() : 0;
}

int TIndenter::getIndenterGraphWindowWidth()
{
    return fInputGraph ? fInputGraph->getGraphWidth() : 0;
}

// isHidden is true only for a widget hidden itself, not for one whose parent is hidden, so buttons
// on a hidden page are not shown needlessly.
void TIndenter::showGraphButtons()
{
    for (QWidget* w : {static_cast<QWidget*>(fSaveGraphButton), static_cast<QWidget*>(fAddToCompareButton)})
        if (w && w->isHidden())
            w->show();
}

void TIndenter::hideGraphButtons()
{
    for (QWidget* w : {static_cast<QWidget*>(fSaveGraphButton), static_cast<QWidget*>(fAddToCompareButton)})
        if (w)
            w->hide();
}

// Draws a level line at a percentage of the highest load. With 20 percent, a highest load of 50
// and a curve ending at x = 200, it runs from (0, 10) to (220, 10). Without curve points the line
// is left empty.
void TIndenter::drawPercentLine(int aLine, double aPercent)
{
    if (!fInputGraph || aLine < 0 || aLine >= fInputGraph->getLineCount())
        return;
    TQCPLineGraph& graph = *fInputGraph;
    graph.lockLine(aLine);
    graph.clearLine(aLine);
    // Otherwise the extra tenth of its length would widen the bottom axis.
    graph.setLineInAutoRange(aLine, false); // runs past the curve's end
    const int view = fViewComboBox ? fViewComboBox->currentIndex() : 0;
    // The load-depth line in its view, else the load-time line (also in the
    // depth-time view, where it is hidden).
    ensureCurveLineFilled(view <= 0 ? 0 : 1);
    // An unselected combo box, index -1, counts as the load-depth view. Depth values are not
    // usable here, which is why the depth-time view borrows the load-time line.
    const int input = fCurveLines[view <= 0 ? 0 : 1];
    const int n = input < 0 ? 0 : graph.getLinePointCount(input);
    if (n > 0) {
        // Starting from the first value rather than 0 gives the right maximum also when all loads
        // are negative.
        double maxLoad = graph.getYValue(input, 0);
        for (int i = 1; i < n; ++i)
            maxLoad = std::max(maxLoad, graph.getYValue(input, i));
        const double y = aPercent * maxLoad / 100;
        graph.addXYValues(aLine, 0, y);
        graph.addXYValues(aLine, 1.1 * graph.getLineXMaxValue(input), y);
    }
    graph.unLockLine(aLine);
}

void TIndenter::setCurveCount(int aCount)
{
    if (fEvaluation)
        fEvaluation->setCurveCount(aCount);
}

// Without an evaluation there is still the one measured curve.
int TIndenter::getCurveCount() const
{
    return fEvaluation ? fEvaluation->curveCount() : 1;
}

// Prepares the points of a try graph for axes that have no measured curve to follow, and labels
// the graph to match. The chosen view and the lateral state decide the axes.
void TIndenter::FitTryGraphForEmptyCurve(GraphPointArray& aPoints)
{
    if (!fPage)
        return;
    const auto view =
        static_cast<TCurveView>(std::clamp(fViewComboBox ? fViewComboBox->currentIndex() : 0, 0, 2));
    TLoadPageLogic& logic = fPage->logic();
    const TEmptyCurveAxes axes = fitTryGraphForEmptyCurve(aPoints, view, state().useLateralCurveValues,
                                                          logic.measuredCurve().curve().getLoadFactor());
    if (fInputGraph) {
        fInputGraph->setBottomAxisCaption(axes.bottomCaption);
        fInputGraph->setLeftAxisCaption(axes.leftCaption);
    }
    // The exponents are kept only while a fit curve is being calculated; otherwise the earlier
    // ones stay.
    if (logic.isCalcFitCurve()) {
        fCalcFitXExponent = axes.xExponent;
        fCalcFitYExponent = axes.yExponent;
    }
}

void TIndenter::createDrawPointsCheckBox(QHBoxLayout* aRow)
{
    fLoadPointsCheckBox = new QCheckBox("draw points", fLoadGraphPanel);
    fLoadPointsCheckBox->setChecked(true);
    // `clicked` comes from the user alone. A setChecked from the code, as in fillInputGraph, does
    // not reach the handler and causes no extra redraw.
    connect(fLoadPointsCheckBox, &QCheckBox::clicked, this, [this] { loadPointsCheckBoxClick(); });
    aRow->addWidget(fLoadPointsCheckBox);
}

// Changes the box only; the caller must set the lines' point visibility itself.
void TIndenter::setLoadPointsCheckBoxChecked(bool aChecked)
{
    if (fLoadPointsCheckBox)
        fLoadPointsCheckBox->setChecked(aChecked);
}

void TIndenter::loadPointsCheckBoxClick()
{
    if (!fInputGraph || !fLoadPointsCheckBox)
        return;
    // Hidden lines are set as well, so a view switch keeps the choice.
    for (int line : fCurveLines)
        if (line >= 0)
            fInputGraph->setPointVisibility(line, fLoadPointsCheckBox->isChecked());
    fInputGraph->redrawGraph();
}

void TIndenter::finishGraphReplot()
{
    if (!fInputGraph || !fInputGraph->plot())
        return;
    // Each change of the refill queued a replot: it runs now, once, and a
    // refill that queued none replots here.
    const int before = fInputGraph->replotCount();
    // Only queued calls to the plot are delivered; its other waiting events stay in the queue. The
    // counter then tells whether one of these calls was a replot.
    QCoreApplication::sendPostedEvents(fInputGraph->plot(), QEvent::MetaCall);
    if (fInputGraph->replotCount() == before)
        fInputGraph->replotNow();
}

// The evaluation's operations.

void TIndenter::addXY2OpLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OpLine(aX, aY);
}

void TIndenter::addXY2OpEpsLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OpEpsLine(aX, aY);
}

void TIndenter::clearOpLines()
{
    if (fEvaluation)
        fEvaluation->clearOpLines();
}

void TIndenter::lockOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->lockOPMethodFitLine();
}

void TIndenter::unlockOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->unlockOPMethodFitLine();
}

void TIndenter::addXY2OPMethodFitLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXY2OPMethodFitLine(aX, aY);
}

void TIndenter::clearOPMethodFitLine()
{
    if (fEvaluation)
        fEvaluation->clearOPMethodFitLine();
}

// With no evaluation the result is -1, which drawPercentLine rejects as a line number.
int TIndenter::getOPFitLine()
{
    return fEvaluation ? fEvaluation->getOPFitLine() : -1;
}

// The base class clears first, so the evaluation sees the emptied graph when it is told of the
// change.
void TIndenter::clearTryGraph()
{
    TLoadPageFormValues::clearTryGraph();
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::unlockTryGraph()
{
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::clearHoldTimeTryGraph()
{
    TLoadPageFormValues::clearHoldTimeTryGraph();
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::unlockHoldTimeTryGraph()
{
    if (fEvaluation)
        fEvaluation->tryGraphChanged();
}

void TIndenter::lockUpperLine()
{
    if (fEvaluation)
        fEvaluation->lockUpperLine();
}

void TIndenter::unlockUpperLine()
{
    if (fEvaluation)
        fEvaluation->unlockUpperLine();
}

void TIndenter::clearUpperLine()
{
    if (fEvaluation)
        fEvaluation->clearUpperLine();
}

void TIndenter::addXYValue2UpperLine(double aX, double aY)
{
    if (fEvaluation)
        fEvaluation->addXYValue2UpperLine(aX, aY);
}

// Only the load border is passed on; the second value is not used.
void TIndenter::setUpperLineBorders(double aLoad, double)
{
    if (fEvaluation)
        fEvaluation->setUpperLineBorders(aLoad);
}

void TIndenter::setLowerProcentMaxValue(int aValue)
{
    if (fEvaluation)
        fEvaluation->setLowerProcentMaxValue(aValue);
}

void TIndenter::ChangeLowerProcentSpinEdit()
{
    if (fEvaluation)
        fEvaluation->lowerProcentChanged();
}

void TIndenter::ChangeUpperProcentSpinEdit()
{
    if (fEvaluation)
        fEvaluation->upperProcentChanged();
}

// The base class goes first, then the evaluation follows for the same load direction.
void TIndenter::updateFitPercents(bool aForLateral)
{
    TLoadPageFormValues::updateFitPercents(aForLateral);
    if (fEvaluation)
        fEvaluation->updateFitPercents(aForLateral);
}

// Sets the range from the code. A box already showing the value ends the call after the base
// class, which also stops a handler that sets the same value again from going round in circles.
void TIndenter::setNormalLoadLowerFitRangeValue(int aValue)
{
    TLoadPageFormValues::setNormalLoadLowerFitRangeValue(aValue);
    // The range handler alone: the other inputs keep what the logic holds.
    if (fLowerProcentSpinEdit && fLowerProcentSpinEdit->value() != aValue) {
        {
            // Blocked only while the value is set, so the handler runs once, by the direct call
            // below. The spin box limits the value to its range: with a maximum of 90, setting 95
            // leaves 90 in the box.
            const QSignalBlocker block(fLowerProcentSpinEdit);
            fLowerProcentSpinEdit->setValue(aValue);
        }
        if (fEvaluation)
            fEvaluation->lowerProcentChanged();
    }
}

// The upper counterpart, with the same order: base class, silent box, then a single call of the
// range handler.
void TIndenter::setNormalLoadUpperFitRangeValue(int aValue)
{
    TLoadPageFormValues::setNormalLoadUpperFitRangeValue(aValue);
    if (fUpperProcentSpinEdit && fUpperProcentSpinEdit->value() != aValue) {
        {
            const QSignalBlocker block(fUpperProcentSpinEdit);
            fUpperProcentSpinEdit->setValue(aValue);
        }
        if (fEvaluation)
            fEvaluation->upperProcentChanged();
    }
}

} // namespace lamivex
