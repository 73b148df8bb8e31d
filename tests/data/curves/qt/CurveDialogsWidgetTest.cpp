// The column and unit dialogs on their models: choosing columns and units
// and importing a file, cancelling, a file that is no table of numbers,
// hidden mode, letters and the stored selections.
#include "data/curves/CurveTestSupport.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"
#include "data/curves/qt/CurveDialogsQt.h"
#include "data/curves/qt/TembrikMeasurementForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace lamivex {
namespace {

using Q = TCurveQuantity;

// Runs aStep on the next modal dialog once it is shown.
void onNextModal(std::function<void(QDialog&)> aStep, int aTries = 400)
{
    // An import blocks inside the dialog's own event loop, so the step has to be armed before the
    // import is called. The timer then fires within that loop. While no visible modal dialog is
    // found it arms itself again, about 5 ms apart and at most 400 times, and then gives up
    // silently, so a test that depends on the step must check that it ran. The lambda is mutable
    // because the step is moved on to the next try.
    QTimer::singleShot(5, [aStep = std::move(aStep), aTries]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            aStep(*dialog);
        } else if (aTries > 0) {
            onNextModal(std::move(aStep), aTries - 1);
        }
    });
}

// An instrument export: a header, then time (s), depth (nm) and load (mN).
std::string writeExport(const std::string& aName, const std::string& aBody = {})
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("lamivex_curve_dialogs_" + std::to_string(::getpid()));
    // The directory is shared by the tests of one process, so each test uses a file name of its
    // own.
    std::filesystem::create_directories(dir);
    const auto file = dir / aName;
    std::ofstream out(file);
    // An empty body stands for the default indentation; a test that wants other content passes the
    // whole text.
    if (!aBody.empty()) {
        out << aBody;
    } else {
        out << "Indentation export\nTime [s]\tDepth [nm]\tLoad [mN]\n";
        for (int i = 0; i <= 20; ++i) {
            // Loading runs to 500 nm and 20 mN at point 10, where both formulas agree. Unloading
            // goes down by 30 nm and 2 mN a point and ends at 200 nm and 0 mN, 21 points in all.
            const double h = i <= 10 ? 50.0 * i : 500.0 - 30.0 * (i - 10);
            const double f = i <= 10 ? 0.2 * i * i : 20.0 - 2.0 * (i - 10);
            out << 0.5 * i << '\t' << h << '\t' << f << '\n';
        }
    }
    // The stream is closed when the function returns, so the caller finds the complete file.
    return file.string();
}

// The holders own the dialogs and keep their selections, so an import and the checks after it must
// use the same instance. The column holder is made without letters, giving captions such as
// "column 2".
struct Dialogs {
    TCurveDimensionDialogUnit dims;
    TCurveColumnsDialogUnit cols{false, false};
    IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
};

// Units: force mN, depth nm, time s; columns: time 1, depth 2, force 3.
void chooseUnits(QDialog& d, TDimensionsDialog& dims)
{
    // Comparing addresses proves that the dialog on screen is the holder's own, not another one
    // that happened to be modal.
    EXPECT_EQ(&d, &dims);
    dims.comboBox(Q::force)->setCurrentIndex(2);
    dims.comboBox(Q::depth)->setCurrentIndex(3);
    dims.comboBox(Q::time)->setCurrentIndex(0);
    // The click ends the dialog, so the selections must be made before it and a step for the next
    // dialog is armed after it.
    QTest::mouseClick(dims.goButton(), Qt::LeftButton);
}

// The boxes count from 0 and the columns from 1: index 2 is column 3. This leaves the dialog open,
// so a test can look at the preview before it goes on.
void chooseColumns(TColumnDialog& cols)
{
    cols.comboBox(Q::time)->setCurrentIndex(0);
    cols.comboBox(Q::depth)->setCurrentIndex(1);
    cols.comboBox(Q::force)->setCurrentIndex(2);
}

TEST(CurveDialogsWidgetTest, ChosenColumnsAndUnitsImportTheCurveTheModelsGive)
{
    test::ErrorRecorder errors;
    Dialogs d;
    const std::string file = writeExport("export.txt");
    // The checks inside the steps are skipped if a dialog never appears; this flag turns that into
    // a failure.
    bool previewSeen = false;
    onNextModal([&](QDialog& shown) {
        chooseUnits(shown, d.dims.dialog());
        // The unit dialog is already closed here, so the next modal dialog found is the column
        // dialog. The steps capture locals by reference, which works because they run while the
        // import call below is still in progress.
        onNextModal([&](QDialog& next) {
            TColumnDialog& cols = d.cols.dialog();
            EXPECT_EQ(&next, &cols);
            EXPECT_EQ(next.windowTitle(), "please assign columns");
            // Only the rows of a load-depth curve.
            for (int q = 0; q < kCurveQuantityCount; ++q) {
                const Q quantity = static_cast<Q>(q);
                const bool want = quantity == Q::depth || quantity == Q::force || quantity == Q::time;
                EXPECT_EQ(cols.comboBox(quantity)->isVisible(), want) << q;
            }
            chooseColumns(cols);
            QTableWidget* preview = cols.previewTable();
            EXPECT_TRUE(preview->isVisible());
            EXPECT_EQ(preview->columnCount(), 3);
            EXPECT_EQ(preview->rowCount(), TColumnDialog::kPreviewRows);
            // The two header lines are not preview rows: row 2 is the third line of numbers, i =
            // 2, with depth 50 * 2 = 100.
            EXPECT_EQ(preview->item(2, 1)->text(), "100");
            // The heading names the quantity assigned to the column, so it is read after the
            // columns have been chosen.
            EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), "column 2\ndepth");
            EXPECT_FALSE(cols.previewProblemLabel()->isVisible());
            const QImage shot = test::grabScreenshot(cols, "column_dialog");
            // The white share looks for the painted fields, and the colour count would fail for an
            // evenly filled picture.
            EXPECT_GT(test::colourShare(shot, Qt::white), 0.3);
            EXPECT_GT(test::distinctColours(shot), 8);
            previewSeen = true;
            QTest::mouseClick(cols.goButton(), Qt::LeftButton);
        });
    });
    TQVLoadDepthTimeCurve curve;
    ASSERT_TRUE(importMeasurementFile(curve, file, d.dims, d.cols, *d.multi));
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_FALSE(d.cols.dialog().previewTable()->isVisible());

    // The same selections straight on the models, without widgets.
    TDimensionsModel dims;
    dims.selectItem(Q::force, 2);
    dims.selectItem(Q::depth, 3);
    dims.selectItem(Q::time, 0);
    TColumnDialogModel cols;
    cols.selectItem(Q::time, 0);
    cols.selectItem(Q::depth, 1);
    cols.selectItem(Q::force, 2);
    TQVLoadDepthTimeCurve reference;
    // The reference takes the selections from plain models with null in place of the dialogs.
    // Values and factors are then compared exactly, so the dialogs may not alter a number on the
    // way.
    ASSERT_TRUE(reference.loadValuesFromFile(file, true, dims, cols, nullptr, *d.multi, nullptr, true));
    ASSERT_EQ(curve.getPointCount(), 21);
    EXPECT_EQ(curve.getValues(), reference.getValues());
    EXPECT_EQ(curve.getFactors(), reference.getFactors());
    // Point 10 is the peak: 500 nm is 0.5 µm and 20 mN is 0.02 N.
    EXPECT_NEAR(curve.getDepthValueInMicroMeter(10), 0.5, 1e-12);
    EXPECT_NEAR(curve.getLoadValueInNewton(10), 0.02, 1e-12);
}

TEST(CurveDialogsWidgetTest, CancelInEitherDialogImportsNothing)
{
    // The two rounds cancel in the unit dialog and in the column dialog. Both must leave the curve
    // empty and raise no error message, since a cancel is the user's choice.
    for (bool cancelFirst : {true, false}) {
        test::ErrorRecorder errors;
        Dialogs d;
        onNextModal([&](QDialog&) {
            if (cancelFirst) {
                QTest::mouseClick(d.dims.dialog().cancelButton(), Qt::LeftButton);
                // After a cancel in the first dialog no second one follows, so no further step is
                // armed.
                return;
            }
            // Both arguments are the same dialog, so the address check in chooseUnits is trivially
            // met here.
            chooseUnits(d.dims.dialog(), d.dims.dialog());
            onNextModal([&](QDialog&) { QTest::mouseClick(d.cols.dialog().cancelButton(), Qt::LeftButton); });
        });
        TQVLoadDepthTimeCurve curve;
        EXPECT_FALSE(importMeasurementFile(curve, writeExport("cancel.txt"), d.dims, d.cols, *d.multi));
        EXPECT_TRUE(curve.isEmpty());
        EXPECT_TRUE(errors.messages.empty());
    }
}

TEST(CurveDialogsWidgetTest, AFileThatIsNotNumericShowsItsNumberedMessage)
{
    test::ErrorRecorder errors;
    Dialogs d;
    // The bad cell stands in the second line of numbers, after a valid one, so it cannot pass for
    // a header.
    const std::string file = writeExport("words.txt", "Time\tDepth\tLoad\n0\t1\t2\n1\tn/a\t3\n2\t3\t4\n");
    QString problem;
    onNextModal([&](QDialog&) {
        chooseUnits(d.dims.dialog(), d.dims.dialog());
        onNextModal([&](QDialog&) {
            TColumnDialog& cols = d.cols.dialog();
            chooseColumns(cols);
            // A hidden label yields an empty text, so the comparison after the import also proves
            // that the message was shown.
            problem =
                cols.previewProblemLabel()->isVisible() ? cols.previewProblemLabel()->text() : QString();
            EXPECT_EQ(cols.previewTable()->item(2, 0)->text(), "1\tn/a\t3");
            test::grabScreenshot(cols, "column_dialog_not_numeric");
            // The preview problem does not lock the button; the import itself then fails and
            // raises message 113.
            QTest::mouseClick(cols.goButton(), Qt::LeftButton);
        });
    });
    TQVLoadDepthTimeCurve curve;
    EXPECT_FALSE(importMeasurementFile(curve, file, d.dims, d.cols, *d.multi));
    EXPECT_TRUE(curve.isEmpty());
    EXPECT_EQ(problem, "Line 3: 'n/a' is not a number.");
    // This has to be an ASSERT, as the next line reads the first message and there must be one.
    ASSERT_EQ(errors.numbers(), std::vector<int>{113});
    EXPECT_NE(errors.messages[0].fAddText.find("words.txt"), std::string::npos);
}

TEST(CurveDialogsWidgetTest, HiddenModeImportsWithoutShowingAnyDialog)
{
    Dialogs d;
    // Hidden mode is set on each dialog separately; one left out would still open and block the
    // import.
    d.dims.getCurveDimensionDialog()->setHiddenMode();
    d.cols.getCurveColumnDialog()->setHiddenMode();
    // A watcher that lives only as long as this test.
    bool shown = false;
    // onNextModal would not fit here: with no dialog to find it would keep arming itself after the
    // test had ended. This timer stops with its scope.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            // Rejecting the dialog ends its event loop, so a failure is reported instead of
            // hanging the run.
            dlg->reject();
        }
    });
    watch.start();
    TQVLoadDepthTimeCurve curve;
    // Hidden mode: depth column 2 in nm, force column 3 in mN.
    EXPECT_TRUE(importMeasurementFile(curve, writeExport("hidden.txt"), d.dims, d.cols, *d.multi));
    // The watcher runs only inside an event loop. Waiting 20 ms gives it a few turns even if the
    // import never entered one.
    QTest::qWait(20);
    EXPECT_FALSE(shown);
    EXPECT_NEAR(curve.getDepthValueInMicroMeter(10), 0.5, 1e-12);
    EXPECT_NEAR(curve.getLoadValueInNewton(10), 0.02, 1e-12);
}

TEST(CurveDialogsWidgetTest, LettersSetUpsAndStoredSelections)
{
    TCurveColumnsDialogUnit letters(true, true);
    QComboBox* force = letters.dialog().comboBox(Q::force);
    // 26 letters and the entry "no column", which comes last and is reported as column 0.
    ASSERT_EQ(force->count(), 27);
    EXPECT_EQ(force->itemText(0), "column A");
    EXPECT_EQ(force->itemText(25), "column Z");
    EXPECT_EQ(force->itemText(26), "no column");
    force->setCurrentIndex(2);
    EXPECT_EQ(letters.getCurveColumnDialog()->getForceColumn(), 3);
    force->setCurrentIndex(26);
    EXPECT_EQ(letters.getCurveColumnDialog()->getForceColumn(), 0);

    // Each set-up shows its rows once the dialog refreshes.
    const struct {
        void (*setUp)(ICurveColumns&);
        std::vector<Q> rows;
    } cases[] = {
        {[](ICurveColumns& c) { c.initPathScan2ColumnDepth(); }, {Q::depth, Q::path}},
        {[](ICurveColumns& c) { c.initTembrikMeasurement(); },
         {Q::force, Q::path, Q::friction, Q::lateralForce, Q::postScan, Q::penetrationDepth}},
        {[](ICurveColumns& c) { c.initYoungsModulusAreaAndM(); }, {Q::youngsModulus, Q::area, Q::m}},
    };
    for (const auto& c : cases) {
        c.setUp(*letters.getCurveColumnDialog());
        // A set-up changes the model; the widgets follow at the refresh.
        letters.dialog().refresh();
        for (int q = 0; q < kCurveQuantityCount; ++q) {
            const bool want = std::find(c.rows.begin(), c.rows.end(), static_cast<Q>(q)) != c.rows.end();
            // The dialog has not been shown yet, so isVisible would be false for all boxes.
            // isHidden tells whether the box itself was switched off.
            EXPECT_EQ(!letters.dialog().comboBox(static_cast<Q>(q))->isHidden(), want) << q;
        }
    }

    // The result set-up stands its rows in their own order, a plain set-up restores the design order.
    const auto rowTop = [&letters](Q q) {
        // Qt lays out lazily; without activating the layout the geometry could still be that of
        // the previous set-up.
        letters.dialog().layout()->activate();
        return letters.dialog().comboBox(q)->geometry().top();
    };
    letters.getCurveColumnDialog()->initOPResults(0);
    letters.dialog().refresh();
    letters.dialog().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&letters.dialog()));
    test::grabScreenshot(letters.dialog(), "column_dialog_results");
    const Q resultOrder[] = {
        Q::hardness,  Q::area,      Q::radius,       Q::youngsModulus, Q::reducedYoungsModulus,
        Q::xPosition, Q::yPosition, Q::poissonsRatio};
    // Comparing neighbours is enough: if each row is above the next, the whole order holds.
    for (std::size_t i = 1; i < std::size(resultOrder); ++i)
        EXPECT_LT(rowTop(resultOrder[i - 1]), rowTop(resultOrder[i])) << i;
    letters.getCurveColumnDialog()->initYoungsModulusHardnessAndM();
    letters.dialog().refresh();
    // In the result set-up hardness stands above Young's modulus, so this order shows that the
    // earlier arrangement was undone.
    EXPECT_LT(rowTop(Q::youngsModulus), rowTop(Q::hardness));
    letters.dialog().hide();

    // The last choice is kept in the holders' sections.
    auto ini = createMemoryIniFile();
    TCurveDimensionDialogUnit dims;
    dims.dialog().comboBox(Q::depth)->setCurrentIndex(1);
    dims.dialog().comboBox(Q::force)->setCurrentIndex(4);
    letters.dialog().comboBox(Q::path)->setCurrentIndex(7);
    dims.save2ini(*ini, "dims");
    letters.save2ini(*ini, "cols");
    // The settings go into fresh holders, so the choices must have travelled through the ini
    // sections.
    TCurveDimensionDialogUnit dims2;
    TCurveColumnsDialogUnit letters2(true, false);
    dims2.loadFromIni(*ini, "dims");
    letters2.loadFromIni(*ini, "cols");
    EXPECT_EQ(dims2.dialog().comboBox(Q::depth)->currentIndex(), 1);
    EXPECT_EQ(dims2.dialog().comboBox(Q::force)->currentText(), "nN");
    // The dimension is a power of ten: nN gives -9.
    EXPECT_EQ(dims2.getCurveDimensionDialog()->getLoadDimension(), -9);
    EXPECT_EQ(letters2.dialog().comboBox(Q::path)->currentText(), "column H");
    // Index 7 is the eighth column, shown as H.
    EXPECT_EQ(letters2.getCurveColumnDialog()->getPathColumn(), 8);
}

TEST(CurveDialogsWidgetTest, ScratchExportReachesTheMeasurementWindow)
{
    // Path (µm), load (mN), lateral load (mN), friction, penetration depth (µm), post scan (nm).
    std::string body = "Scratch export\n";
    // At i = 10 the line reads path 200, load 100, lateral load 20, friction 0.2, penetration
    // depth 0.5 and post scan 120.
    for (int i = 0; i <= 50; ++i)
        body += std::to_string(20 * i) + "\t" + std::to_string(10 * i) + "\t" + std::to_string(2 * i) +
                "\t0.2\t" + std::to_string(0.05 * i) + "\t" + std::to_string(12 * i) + "\n";
    const std::string file = writeExport("scratch.txt", body);
    Dialogs d;
    onNextModal([&](QDialog&) {
        TDimensionsDialog& dims = d.dims.dialog();
        // The numbers are rows of the unit boxes. The post scan gets nm while the penetration
        // depth gets µm, so the shared depth axis has to rescale one of them.
        for (auto [q, item] : {std::pair{Q::force, 2},
                               {Q::path, 2},
                               {Q::lateralForce, 2},
                               {Q::postScan, 3},
                               {Q::penetrationDepth, 2}})
            dims.comboBox(q)->setCurrentIndex(item);
        QTest::mouseClick(dims.goButton(), Qt::LeftButton);
        onNextModal([&](QDialog&) {
            TColumnDialog& cols = d.cols.dialog();
            for (auto [q, column] : {std::pair{Q::path, 1},
                                     {Q::force, 2},
                                     {Q::lateralForce, 3},
                                     {Q::friction, 4},
                                     {Q::penetrationDepth, 5},
                                     {Q::postScan, 6}})
                cols.comboBox(q)->setCurrentIndex(column - 1);
            EXPECT_EQ(cols.previewTable()->columnCount(), 6);
            QTest::mouseClick(cols.goButton(), Qt::LeftButton);
        });
    });
    TQVTembrikCurve curve;
    ASSERT_TRUE(importMeasurementFile(curve, file, d.dims, d.cols, *d.multi));
    ASSERT_EQ(curve.getPointCount(), 51);

    TTembrikMeasurementForm form;
    form.setMeasurementData(curve);
    const TLineGraphModel& g = form.graph();
    EXPECT_EQ(g.getAxisCaption(TGraphAxis::left), "load (mN)");
    EXPECT_EQ(g.getAxisCaption(TGraphAxis::bottom), "path (\xC2\xB5m)");
    EXPECT_EQ(g.getAxisCaption(TGraphAxis::right), "depth (\xC2\xB5m)");
    const struct {
        TTembrikSeries s;
        // The post scan of 120 nm appears as 0.12 because the penetration depth sets the axis to
        // µm. The loads share mN and keep their numbers.
        double y; // at point 10, path 200 µm
    } want[] = {{TTembrikSeries::normalLoad, 100},
                {TTembrikSeries::lateralLoad, 20},
                {TTembrikSeries::penetrationDepth, 0.5},
                {TTembrikSeries::postScan, 0.12}};
    for (const auto& w : want) {
        const TGraphPoint p = g.getPoint(form.logic().getLineIndex(w.s), 10);
        EXPECT_NEAR(p.x, 200, 1e-9);
        EXPECT_NEAR(p.y, w.y, 1e-9) << static_cast<int>(w.s);
    }
    // The box is enabled because the imported lateral loads are not all zero.
    EXPECT_TRUE(form.checkBox(TTembrikSeries::lateralLoad)->isEnabled());
}

TEST(CurveDialogsWidgetTest, UnitDialogScreenshot)
{
    TCurveDimensionDialogUnit dims;
    dims.getCurveDimensionDialog()->initTembrikMeasurement();
    // The set-up changes which rows are shown, so refresh comes first and adjustSize then fits the
    // window to them before it is grabbed.
    dims.dialog().refresh();
    dims.dialog().adjustSize();
    const QImage shot = test::grabScreenshot(dims.dialog(), "unit_dialog");
    EXPECT_GT(test::colourShare(shot, Qt::white), 0.3);
    EXPECT_GT(test::distinctColours(shot), 8);
    EXPECT_EQ(dims.dialog().windowTitle(), "set dimensions");
}

} // namespace
} // namespace lamivex
