/*
 * Drives the multi-curve dialog through its widgets and checks what it shows, averages, loads and
 * saves. Each test builds a TMultiCurveView, calls initClass() on it first, gives it curves from
 * threeCurves() or from evaluation files in a temporary directory, and reads the result back from
 * the view and its logic(). Scripted file and yes/no/cancel dialogs supply the user's answers and
 * record what the view asked for. The last two tests also switch the automatic run flag, which
 * outlives a view, and so set it back to false.
 */
#include "modules/modulus/qt/MultiCurveView.h"

#include "app/widgets/MessageDialog.h"
#include "core/base/Messages.h"
#include "modules/modulus/QvopAccess.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <qcustomplot.h>

#include <cmath>
#include <filesystem>

namespace lamivex {
namespace {

// Three indentation curves of different depth and length: columns time,
// load (mN), depth (nm).
TASCIIColumnArray threeCurves()
{
    TASCIIColumnArray curves;
    const double scales[] = {1.0, 1.15, 0.9};
    const int points[] = {60, 55, 50};
    for (int c = 0; c < 3; ++c) {
        TASCIIColumns curve;
        for (int k = 0; k < points[c]; ++k) {
            // Dividing by points - 1 makes t end at exactly 1. The load rises until t = 0.6, where
            // both depth formulas meet at 400 * scale, then falls. For the first curve k = 35 (t =
            // 0.593) is the last loading row, and k = 59 ends at load 0 with depth 300, so a
            // residual depth remains.
            const double t = static_cast<double>(k) / (points[c] - 1);
            const double up = t < 0.6 ? t / 0.6 : 1 - (t - 0.6) / 0.4;
            const double depth = scales[c] * (t < 0.6 ? 400 * std::sqrt(up) : 300 + 100 * up);
            const double row[3] = {t, 10 * up * up * scales[c], depth};
            curve.values.append(row, 3);
        }
        curve.positions = {0};
        curves.push_back(curve);
    }
    return curves;
}

TEST(MultiCurveView, ChooseACurveWithThreeColouredCurvesAndTheirAverage)
{
    TMultiCurveView view;
    view.initClass(3, nullptr);
    // Only two names for three curves: the third falls back to its zero-based index, "curve 2".
    view.logic().setCurves(threeCurves(), 2, 3, -3, -3, {"indent A", "indent B"}, false);
    view.setCalledFromMenuDesign();
    view.curvesChanged();
    EXPECT_EQ(view.checkList()->count(), 3);
    EXPECT_EQ(view.checkList()->item(2)->text(), "curve 2");
    EXPECT_NE(view.checkList()->item(0)->foreground().color(),
              view.checkList()->item(1)->foreground().color());

    view.calcAverage();
    view.calcAverage(); // "average" is added once
    view.show();
    test::grabScreenshot(view, "modulus_multi_curve_average");
    // The curves take entries 0 to 2, so the average sits at 3; a count of 4 shows that the second
    // call added no further entry.
    EXPECT_EQ(view.useComboBox()->findText("average"), 3);
    EXPECT_EQ(view.useComboBox()->count(), 4);
    EXPECT_TRUE(view.saveButton()->isEnabled());

    // With no curve checked there is nothing to average, and the view has to say so in its note.
    view.deselectAll();
    view.calcAverage();
    EXPECT_FALSE(view.noteLabel()->text().isEmpty());

    // Only the width is asked for; the height must follow in the plot's proportions.
    IExportImagePtr report = view.getExportImage(2 * view.plot()->width());
    EXPECT_EQ(report->getWidth(), 2 * view.plot()->width());
    EXPECT_EQ(report->getHeight(), 2 * view.plot()->height());
    EXPECT_EQ(static_cast<QImage*>(report->getImage()->getComponent())->width(), report->getWidth());
}

TEST(MultiCurveView, LoadedFromFileDesignPicksACurve)
{
    TMultiCurveView view;
    view.initClass(3, nullptr);
    view.setLoadedFromFileDesign();
    view.logic().setCurves(threeCurves(), 2, 3, -3, -3, {"a", "b", "c"}, false);
    // The curves went straight into the logic, so the view is told to bring its list and combo box
    // up to date before they are used.
    view.curvesChanged();
    view.useComboBox()->setCurrentIndex(1);
    EXPECT_EQ(view.getSelectedCurve(), 1);
    view.show();
    test::grabScreenshot(view, "modulus_multi_curve_loaded_from_file");
    // A child widget counts as invisible until its window is shown, so this proves something only
    // after show().
    EXPECT_FALSE(view.saveButton()->isVisible());
}

TEST(MultiCurveView, AddCurveFilesSkipsAFailedEvaluationFile)
{
    test::TempDir dir;
    TQVOPAccess good(3, true, nullptr);
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues({0, 1, 2, 3}, {0, 10, 20, 30}, {0, 1, 2, 3}, -3, -3, 0);
    good.setCurve(curve);
    const std::string goodName = (dir / "good.qvop").string();
    good.saveToFile(goodName, nullptr, 3);
    // Neither the point count nor the material value is a number, so reading this file has to
    // fail.
    test::writeFileBytes(dir / "bad.qvop", "[curve]\npoint_count=x\n[material]\nsubstrat_E=not a number\n");

    TMultiCurveView view;
    view.initClass(3, nullptr);
    view.setCalledFromMenuDesign();
    // The bad file comes first, so the good one is reached only if a failure does not end the
    // loop.
    view.addCurveFiles(
        {QString::fromStdString((dir / "bad.qvop").string()), QString::fromStdString(goodName)});
    // An assertion rather than an expectation, because the next line indexes the first curve.
    ASSERT_EQ(view.logic().curves().size(), 1u);
    EXPECT_EQ(view.logic().curves()[0].name, "good.qvop");
}

// File dialog without a window: the test sets names and confirm as the user's answer, and the
// remaining fields keep what the view passed in. The names are returned even when confirm is
// false, so the view must go by the result of selectFiles().
struct TScriptedFiles : INativeOpenDialog {
    std::vector<std::string> names;
    bool confirm = true;
    bool multi = false;
    std::string title;
    TFileFilter filter;
    std::string defaultExt;
    bool selectFiles() override { return confirm; }
    std::vector<std::string> getSelectedFileNames() override { return names; }
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aExt) override
    {
        filter = aFilter;
        defaultExt = aExt;
    }
    void setTitle(const std::string& aTitle) override { title = aTitle; }
    void allowMultiSelection(bool aValue) override { multi = aValue; }
};

// Question dialog that returns a fixed modal result at once and keeps the text of the question for
// the test to check.
struct TAnswer : IYesNoCancelDialog {
    explicit TAnswer(int aAnswer) : answer(aAnswer) {}
    void initDialog(const std::string& aText, const std::string&, bool) override { text = aText; }
    int showDialogModal() override { return answer; }
    int answer;
    std::string text;
};

TEST(MultiCurveView, AddAndSaveThroughTheirDialogs)
{
    test::TempDir dir;
    TQVOPAccess evaluation(3, true, nullptr);
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues({0, 1, 2, 3}, {0, 10, 20, 30}, {0, 1, 2, 3}, -3, -3, 0);
    evaluation.setCurve(curve);
    const std::string first = (dir / "first.qvop").string();
    const std::string second = (dir / "second.qvop").string();
    evaluation.saveToFile(first, nullptr, 3);
    evaluation.saveToFile(second, nullptr, 3);

    TMultiCurveView view;
    view.initClass(3, nullptr);
    view.setCalledFromMenuDesign();
    TScriptedFiles open;
    open.names = {first, second};
    open.confirm = false; // cancelled: nothing added
    EXPECT_FALSE(view.addCurvesFromDialog(open));
    EXPECT_EQ(view.logic().curves().size(), 0u);
    open.confirm = true;
    ASSERT_TRUE(view.addCurvesFromDialog(open));
    EXPECT_EQ(open.title, "load");
    EXPECT_TRUE(open.multi);
    ASSERT_FALSE(open.filter.empty());
    EXPECT_EQ(open.filter.front().patterns.front(), "*.qvop");
    ASSERT_EQ(view.logic().curves().size(), 2u);
    view.calcAverage();

    TScriptedFiles save;
    save.names = {(dir / "average.qvf").string()};
    save.confirm = false;
    EXPECT_FALSE(view.saveAverageFromDialog(save));
    EXPECT_FALSE(std::filesystem::exists(dir / "average.qvf"));
    save.confirm = true;
    ASSERT_TRUE(view.saveAverageFromDialog(save));
    EXPECT_EQ(save.title, "save as");
    EXPECT_EQ(save.defaultExt, ".qvf");
    ASSERT_EQ(save.filter.size(), 1u);
    EXPECT_EQ(save.filter.front().patterns, std::vector<std::string>{"*.qvf"});
    ASSERT_TRUE(std::filesystem::exists(dir / "average.qvf"));
    // One chosen name yields two files: the evaluation file takes the stem of the .qvf file.
    ASSERT_TRUE(std::filesystem::exists(dir / "average.qvop"));

    // An existing evaluation file is replaced only after a yes.
    const std::string marker = "[kept]\nmarker=1\n";
    for (int answer : {kModalResultNo, kModalResultCancel, kModalResultYes}) {
        // The marker is written anew in each round, since the yes round replaces it and a leftover
        // file would blur the result.
        test::writeFileBytes(dir / "average.qvop", marker);
        auto question = std::make_shared<TAnswer>(answer);
        // The creator hands out the same object the test holds, so the question can be read after
        // the save.
        setYesNoCancelDialogCreator([question] { return question; });
        ASSERT_TRUE(view.saveAverageFromDialog(save));
        EXPECT_NE(question->text.find("average.qvop"), std::string::npos);
        // The content equals the marker for no and cancel and differs for yes. Declining still
        // lets the save return true, because it concerns only the evaluation file.
        EXPECT_EQ(test::readFileBytes(dir / "average.qvop") == marker, answer != kModalResultYes) << answer;
    }
    // The creator is not tied to the view and would otherwise go on answering in later tests.
    setYesNoCancelDialogCreator({});
    test::writeFileBytes(dir / "average.qvop", marker);
    ASSERT_TRUE(view.saveAverageFromDialog(save)); // nobody to ask: kept
    EXPECT_EQ(test::readFileBytes(dir / "average.qvop"), marker);

    // The buttons' own dialogs never wait in an automatic run.
    setAutomaticRunFlag(true);
    // The buttons are found by their captions, so a changed caption would leave this loop without
    // a click. A dialog that waited for input would hang the test here.
    for (QPushButton* b : view.findChildren<QPushButton*>())
        if (b->text() == "add curve(s)" || b->text() == "save averaged curve")
            b->click();
    setAutomaticRunFlag(false);
    EXPECT_EQ(view.logic().curves().size(), 2u);
}

TEST(MultiCurveView, ShowPageModalByDesign)
{
    struct Case {
        const char* design;
        bool automatic, hidden, yes;
    };
    // The yes callback runs only for a shown dialog in the file design; the menu design and the
    // hidden mode leave it out, and an automatic run does not change the answer.
    const Case cases[] = {{"file", false, false, true},
                          {"menu", false, false, false},
                          {"file", true, false, true},
                          {"file", false, true, false}};
    for (const Case& c : cases) {
        TMultiCurveView view;
        view.initClass(3, nullptr);
        if (c.hidden)
            view.setHiddenMode();
        IMultiCurveDlg& dlg = view;
        dlg.setCurves(threeCurves(), 2, 3, -3, -3, {}, false);
        if (std::string(c.design) == "file")
            dlg.setLoadedFromFileDesign();
        else
            dlg.setCalledFromMenuDesign();
        setAutomaticRunFlag(c.automatic);
        // The click is queued before showPageModal() blocks and is delivered once an event loop
        // runs. With the view as context, a shot still pending is dropped when the view is
        // destroyed. The ampersand is part of the text a button returns.
        QTimer::singleShot(0, &view, [&view] {
            for (QPushButton* b : view.findChildren<QPushButton*>())
                if (b->text() == "&close")
                    b->click();
        });
        bool yes = false;
        dlg.showPageModal([&yes] { yes = true; });
        setAutomaticRunFlag(false);
        EXPECT_EQ(yes, c.yes) << c.design << c.automatic << c.hidden;
        // A hidden dialog selects nothing (-1) and keeps its three curves. A shown one reports
        // curve 0 even though its curves are released by the time it returns.
        EXPECT_EQ(dlg.getSelectedCurve(), c.hidden ? -1 : 0);
        EXPECT_EQ(view.logic().getCurveCount(), c.hidden ? 3 : 0);
    }
}

} // namespace
} // namespace lamivex
