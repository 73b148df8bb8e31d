// The load page's curve commands on the form: "load curve" through the open
// dialog and the column and unit dialogs, "save curve" through the save
// dialog, "clear curve", and the buttons' enabled state by the curve.

#include "../LoadPageTestSupport.h"
#include "app/widgets/NativeControls.h"
#include "app/widgets/qt/QtBridge.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/params/StressDistribution.h"
#include "data/curves/qt/CurveDialogsQt.h"
#include "pages/load/MeasuredCurve.h"
#include "pages/load/qt/Indenter.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/PixelDimensionLogic.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using Q = TCurveQuantity;

class TPermissiveDesignControl : public IDesignControl {
public:
    bool enabledInThisEdition(bool) override { return true; }
    bool visibleInThisEdition(bool) override { return true; }
    bool availableInThisEdition(bool) override { return true; }
};

// A file dialog that answers a prepared choice and keeps what it was told.
class TChosenFile : public INativeFileDialog {
public:
    explicit TChosenFile(std::string aName) : fName(std::move(aName)) {}
    bool selectFiles() override { return !fName.empty(); }
    std::vector<std::string> getSelectedFileNames() override { return {fName}; }
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aExt) override
    {
        filter = aFilter;
        defaultExt = aExt;
    }
    void setTitle(const std::string& aTitle) override { title = aTitle; }
    TFileFilter filter;
    std::string defaultExt, title;

private:
    std::string fName;
};

// Runs aStep on the next modal dialog once it is shown.
void onNextModal(std::function<void(QDialog&)> aStep, int aTries = 400)
{
    QTimer::singleShot(5, [aStep = std::move(aStep), aTries]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            aStep(*dialog);
        else if (aTries > 0)
            onNextModal(std::move(aStep), aTries - 1);
    });
}

// An instrument's table: time (s), depth (nm) and load (mN).
std::string measurementTable()
{
    std::string text = "Indentation export\nTime [s]\tDepth [nm]\tLoad [mN]\n";
    for (int i = 0; i <= 20; ++i) {
        const double h = i <= 10 ? 50.0 * i : 500.0 - 30.0 * (i - 10);
        const double f = i <= 10 ? 0.2 * i * i : 20.0 - 2.0 * (i - 10);
        text += std::to_string(0.5 * i) + "\t" + std::to_string(h) + "\t" + std::to_string(f) + "\n";
    }
    return text;
}

struct CurveCommands : ::testing::Test {
    CurveCommands()
    {
        form =
            std::make_unique<TIndenter>(std::make_shared<TPermissiveDesignControl>(), TLoadPageEnvironment{});
        form->setScreenDpiQuery([] { return 96; });
        form->createPage();
        form->setDesignControl();
        form->setFileDialogFactory([this](bool aSave) {
            auto d = std::make_shared<TChosenFile>(aSave ? saveName : openName);
            (aSave ? saveDialog : openDialog) = d;
            return d;
        });
        form->show();
        test::writeFileBytes(dir / "meas.txt", measurementTable());
    }
    QPushButton* button(int aIndex) const { return form->curveButtons()[static_cast<std::size_t>(aIndex)]; }
    TQCPLineGraph& graph() const { return *form->inputGraph(); }

    test::TempDir dir;
    test::RecordErrors errors;
    std::unique_ptr<TIndenter> form;
    std::string openName, saveName;
    std::shared_ptr<TChosenFile> openDialog, saveDialog;
};

TEST_F(CurveCommands, ATableThroughTheUnitAndColumnDialogsIsDrawnSavedAndCleared)
{
    ASSERT_EQ(form->curveButtons().size(), 4u);
    EXPECT_TRUE(button(0)->isEnabled());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(button(i)->isEnabled()) << i;

    // Units mN, nm, s; columns time 1, depth 2, load 3.
    bool columnsSeen = false;
    onNextModal([&](QDialog& shown) {
        TDimensionsDialog& units = form->curveDimensionDialog().dialog();
        ASSERT_EQ(&shown, &units);
        units.comboBox(Q::force)->setCurrentIndex(2);
        units.comboBox(Q::depth)->setCurrentIndex(3);
        units.comboBox(Q::time)->setCurrentIndex(0);
        QTest::mouseClick(units.goButton(), Qt::LeftButton);
        onNextModal([&](QDialog& next) {
            TColumnDialog& columns = form->curveColumnsDialog().dialog();
            ASSERT_EQ(&next, &columns);
            columns.comboBox(Q::time)->setCurrentIndex(0);
            columns.comboBox(Q::depth)->setCurrentIndex(1);
            columns.comboBox(Q::force)->setCurrentIndex(2);
            columnsSeen = true;
            QTest::mouseClick(columns.goButton(), Qt::LeftButton);
        });
    });
    openName = (dir / "meas.txt").string();
    ASSERT_TRUE(form->loadCurveButtonClick());
    EXPECT_TRUE(columnsSeen);
    EXPECT_TRUE(errors.numbers.empty());
    ASSERT_TRUE(openDialog);
    EXPECT_EQ(openDialog->title, "load");
    EXPECT_EQ(openDialog->filter.front().patterns, std::vector<std::string>{"*.qvf"});

    const int line = form->curveLine(0);
    ASSERT_EQ(graph().getLinePointCount(line), 20);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form->forceEdit()->text().toStdString()), 0.02);
    EXPECT_TRUE(graph().getLineActivity(line));
    EXPECT_EQ(graph().getBottomAxisCaption(), "depth (nm)");
    EXPECT_EQ(graph().getLeftAxisCaption(), "load (mN)");
    EXPECT_NEAR(graph().getXValue(line, 9), 500, 1e-9);
    EXPECT_NEAR(graph().getYValue(line, 9), 20, 1e-9);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(button(i)->isEnabled()) << i;
    const QImage shot = test::grabScreenshot(*form, "load-page-ascii-curve");
    EXPECT_FALSE(shot.isNull());

    // Saved as a curve file ("qvf" by default), which loads back whole
    // without a dialog.
    saveName = (dir / "copy.qvf").string();
    ASSERT_TRUE(form->saveCurveButtonClick());
    ASSERT_TRUE(saveDialog);
    EXPECT_EQ(saveDialog->defaultExt, ".qvf");
    EXPECT_EQ(saveDialog->title, "save as");
    ASSERT_TRUE(fs::exists(dir / "copy.qvf"));

    form->clearCurveButtonClick();
    EXPECT_TRUE(form->page()->logic().isEmptyInputGraph());
    EXPECT_EQ(graph().getLinePointCount(line), 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(button(i)->isEnabled()) << i;
    EXPECT_FALSE(form->saveCurveButtonClick());

    openName = saveName;
    ASSERT_TRUE(form->loadCurveButtonClick());
    EXPECT_EQ(graph().getLinePointCount(line), 20);
    EXPECT_NEAR(graph().getYValue(line, 9), 20, 1e-9);
    EXPECT_TRUE(errors.numbers.empty());

    // A cancelled unit dialog keeps the page's curve.
    onNextModal([&](QDialog& shown) {
        QTest::mouseClick(form->curveDimensionDialog().dialog().cancelButton(), Qt::LeftButton);
        (void)shown;
    });
    openName = (dir / "meas.txt").string();
    EXPECT_FALSE(form->loadCurveButtonClick());
    EXPECT_EQ(form->page()->logic().getCurveFileName(), saveName);
    EXPECT_EQ(graph().getLinePointCount(line), 20);
    EXPECT_TRUE(errors.numbers.empty());

    // No choice in the open dialog: nothing happens.
    openName.clear();
    EXPECT_FALSE(form->loadCurveButtonClick());
    EXPECT_EQ(graph().getLinePointCount(line), 20);
}

// A size dialog that answers twice the graph's size at 300 dpi.
class TDoubleSize : public IPixelDimensionDialog {
public:
    void SetVars(int aX, int aY) override
    {
        givenX = aX;
        givenY = aY;
    }
    bool showPageModal() override { return true; }
    int getX() override { return 2 * givenX; }
    int getY() override { return 2 * givenY; }
    int getDPI() override { return 300; }
    int givenX = 0, givenY = 0;
};

std::string identify(const fs::path& aFile)
{
    QProcess p;
    p.start("identify",
            {"-units", "PixelsPerInch", "-format", "%w %h %m %x", QString::fromStdString(aFile.string())});
    p.waitForFinished(20000);
    return p.readAllStandardOutput().trimmed().toStdString();
}

std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// "save graph to file": pictures at the chosen size and dpi, read back by
// ImageMagick; a metafile whose header and records walk to its end; wider
// lines while the picture is taken, their widths back after a failed write;
// a folder that cannot be written gives 1405 and leaves no file.
TEST_F(CurveCommands, TheGraphIsSavedAsPictureAndMetafile)
{
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 5, 10, 5, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "meas.qvf").string(), false, true));
    ASSERT_TRUE(form->loadCurveFile((dir / "meas.qvf").string()));
    TDoubleSize size;
    form->setPictureSizeDialog(&size);
    TQCPLineGraph& g = graph();
    const int w = g.getGraphWidth(), h = g.getGraphHeight();
    ASSERT_GT(w, 100);
    const std::string expected = std::to_string(2 * w) + " " + std::to_string(2 * h) + " ";
    for (const char* name : {"graph.png", "graph.jpg", "graph.bmp"}) {
        saveName = (dir / name).string();
        ASSERT_TRUE(form->saveGraphButtonClick()) << name;
        EXPECT_EQ(saveDialog->defaultExt, ".jpg");
        EXPECT_EQ(size.givenX, w);
        const std::string info = identify(dir / name);
        EXPECT_EQ(info.rfind(expected, 0), 0u) << name << ": " << info;
        if (std::string(name) != "graph.png") {
            EXPECT_NE(info.find(" 300"), std::string::npos) << name << ": " << info;
        }
    }
    for (const TFileFilterEntry& entry : saveDialog->filter)
        EXPECT_NE(entry.patterns.front(), "*.pdf");

    saveName = (dir / "graph.emf").string();
    ASSERT_TRUE(form->saveGraphButtonClick());
    const std::string emf = test::readFileBytes(dir / "graph.emf");
    ASSERT_GT(emf.size(), 88u);
    EXPECT_EQ(le32(emf, 0), 1u);
    EXPECT_EQ(emf.compare(40, 4, " EMF"), 0);
    EXPECT_EQ(le32(emf, 48), emf.size());
    // The frame: the graph's size at 96 dpi, in 0.01 mm.
    EXPECT_NEAR(double(le32(emf, 32) - le32(emf, 24)), w * 2540.0 / 96, 30);
    EXPECT_NEAR(double(le32(emf, 36) - le32(emf, 28)), h * 2540.0 / 96, 30);
    std::size_t at = 0;
    std::uint32_t records = 0, last = 0;
    while (at + 8 <= emf.size()) {
        const std::uint32_t size8 = le32(emf, at + 4);
        ASSERT_TRUE(size8 >= 8 && size8 % 4 == 0 && at + size8 <= emf.size()) << at;
        last = le32(emf, at);
        ++records;
        at += size8;
    }
    EXPECT_EQ(at, emf.size());
    EXPECT_EQ(last, 14u);
    EXPECT_EQ(records, le32(emf, 52));
    EXPECT_GT(records, 10u);

    // Doubled while the picture is taken, back after a failed write.
    const int line = form->curveLine(0);
    const int width = g.getLineAttributes(line)->getWidth();
    const int point = g.getPointAttributes(line)->getHSize();
    int widthDuring = 0, pointDuring = 0;
    form->setPictureWriter([&](const std::string&, const QImage& aPicture, int) {
        widthDuring = g.getLineAttributes(line)->getWidth();
        pointDuring = g.getPointAttributes(line)->getHSize();
        EXPECT_EQ(aPicture.width(), 2 * w);
        return false;
    });
    EXPECT_FALSE(form->saveDimensionedPicture(2 * w, 2 * h, 96, (dir / "failed.png").string()));
    EXPECT_EQ(widthDuring, 2 * width);
    EXPECT_EQ(pointDuring, 2 * point);
    EXPECT_EQ(g.getLineAttributes(line)->getWidth(), width);
    EXPECT_EQ(g.getPointAttributes(line)->getHSize(), point);
    form->setPictureWriter(nullptr);

    test::writeFileBytes(dir / "plain", "x");
    errors.numbers.clear();
    for (const char* name : {"plain/graph.png", "plain/graph.emf"}) {
        saveName = (dir / name).string();
        EXPECT_FALSE(form->saveGraphButtonClick()) << name;
    }
    EXPECT_EQ(errors.numbers, (std::vector<int>{1405, 1405}));
    EXPECT_EQ(test::readFileBytes(dir / "plain"), "x");
    saveName = (dir / "graph.gif").string();
    EXPECT_FALSE(form->saveGraphButtonClick());
    EXPECT_FALSE(fs::exists(dir / "graph.gif"));
}

// The longest run of pixels of one of aColours in column x.
int runLength(const QImage& aImage, int x, const std::vector<QRgb>& aColours)
{
    int best = 0, run = 0;
    for (int y = 0; y < aImage.height(); ++y) {
        const QRgb c = aImage.pixel(x, y) & 0xFFFFFF;
        const bool in =
            std::any_of(aColours.begin(), aColours.end(), [c](QRgb k) { return (k & 0xFFFFFF) == c; });
        run = in ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// A picture of 16 cm at 500 dpi: lines and points grow with the picture as
// the graph grows, once, so a point is as wide as its size times the scale.
TEST_F(CurveCommands, AnExportedGraphsLinesAndPointsGrowWithThePictureOnce)
{
    // One horizontal line: its columns hold the line's width, and the
    // points' columns their diameter.
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({5, 5, 5}, {0, 1, 2}, {0, 1, 2}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "flat.qvf").string(), false, true));
    ASSERT_TRUE(form->loadCurveFile((dir / "flat.qvf").string()));
    TQCPLineGraph& g = graph();
    const int line = form->curveLine(0);
    ASSERT_TRUE(g.getPointAttributes(line)->getVisibility());
    const int width = g.getLineAttributes(line)->getWidth();
    const int point = g.getPointAttributes(line)->getHSize();
    const int w = 3150; // 16 cm at 500 dpi
    const int h = static_cast<int>(std::lround(double(w) * g.getGraphHeight() / g.getGraphWidth()));
    const double scale = std::sqrt(double(w) / g.getGraphWidth() * double(h) / g.getGraphHeight());
    QImage picture;
    form->setPictureWriter([&](const std::string&, const QImage& aPicture, int) {
        picture = aPicture;
        return true;
    });
    ASSERT_TRUE(form->saveDimensionedPicture(w, h, 500, (dir / "big.png").string()));
    form->setPictureWriter(nullptr);
    ASSERT_EQ(picture.width(), w);
    const QRgb lineColour = QColor(toQColor(g.getLineAttributes(line)->getColor())).rgb();
    const auto p = g.getPointAttributes(line);
    const std::vector<QRgb> pointColours{QColor(toQColor(p->getColor())).rgb()};
    // The line's width: the run most columns of the line have; a point's
    // fill, inside its border (drawn on the outline): the longest run of the
    // fill colour, size - border width.
    std::map<int, int> lineRuns;
    int pointRun = 0;
    for (int x = 0; x < w; ++x) {
        if (const int l = runLength(picture, x, {lineColour}); l > 0)
            ++lineRuns[l];
        pointRun = std::max(pointRun, runLength(picture, x, pointColours));
    }
    ASSERT_FALSE(lineRuns.empty());
    const int lineRun = std::max_element(lineRuns.begin(), lineRuns.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first;
    EXPECT_NEAR(lineRun, width * scale, std::max(1.0, 0.1 * width * scale))
        << "line " << width << " x " << scale;
    const double fill = (point - p->getBorderWidth()) * scale;
    EXPECT_NEAR(pointRun, fill, 0.1 * fill) << "point " << point << " x " << scale;
}

// "add to compare window": the surface stress line with its exponents and
// kinds; nothing without a compare graph or while a measured curve shows.
TEST_F(CurveCommands, AddToCompareHandsTheSurfaceStressOver)
{
    form->fillInputGraph();
    const int stress = form->stressLine();
    ASSERT_GT(graph().getLinePointCount(stress), 0);
    EXPECT_FALSE(form->addToCompareButtonClick());
    TQCPLineGraph compareGraph;
    TCompareGraphLogic compare(compareGraph);
    setActiveCompareGraph(&compare);
    // The customise dialog does not wait in test mode.
    setCommandLineParams(std::vector<std::string>{"testmode"});
    ASSERT_TRUE(form->addToCompareButton()->isEnabled());
    form->addToCompareButton()->click();
    ASSERT_EQ(compare.getGraphList().getGraphCount(), 1);
    const TGraphListItem* item = compare.getGraphList().getStartGraph();
    EXPECT_EQ(item->axis, 1);
    EXPECT_EQ(item->valueindex, 2);
    EXPECT_EQ(item->graph->getPointCount(), graph().getLinePointCount(stress));
    EXPECT_EQ(graph().getLeftAxisCaption(), "stress zz (" + getUnitPrefixUtf8(item->uExp) + "Pa)");
    EXPECT_EQ(graph().getBottomAxisCaption(), "x (" + getUnitPrefixUtf8(item->rExp) + "m)");

    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 5, 10, 5, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "meas.qvf").string(), false, true));
    ASSERT_TRUE(form->loadCurveFile((dir / "meas.qvf").string()));
    EXPECT_FALSE(form->addToCompareButton()->isEnabled());
    EXPECT_FALSE(form->addToCompareButtonClick());
    EXPECT_EQ(compare.getGraphList().getGraphCount(), 1);
    setCommandLineParams(std::vector<std::string>{});
    setActiveCompareGraph(nullptr);
}

// "show contact conditions": the page's pressure coefficients and contact
// radius go to the program's window; a zero radius gives 316 and nothing.
TEST_F(CurveCommands, ShowContactConditionsHandsTheContactOver)
{
    EXPECT_FALSE(form->showContactConditions());
    int calls = 0;
    double radius = 0, c0 = 0, depth = -1;
    form->setContactConditionsProc([&](const TStressDistribution& aStress, double aDepth) {
        ++calls;
        radius = aStress.getAValue();
        c0 = aStress.getC0Value();
        depth = aDepth;
    });
    form->showContactButton()->click();
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(radius, 1);
    EXPECT_GT(c0, 0);
    EXPECT_EQ(depth, 0);
    form->contactRadiusEdit()->setText("0");
    EXPECT_FALSE(form->showContactConditions());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors.numbers, std::vector<int>{316});
}

// "draw stress zz" draws the surface stress also while a measured curve
// shows; the view box brings the curve back; a = 0 is message 316.
TEST_F(CurveCommands, DrawStressZZShowsTheStressOverAMeasuredCurve)
{
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 5, 10, 5, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "meas.qvf").string(), false, true));
    ASSERT_TRUE(form->loadCurveFile((dir / "meas.qvf").string()));
    const int stress = form->stressLine();
    ASSERT_TRUE(graph().getLineActivity(form->curveLine(0)));
    ASSERT_FALSE(graph().getLineActivity(stress));
    ASSERT_TRUE(form->page()->logic().isDefineStress());
    EXPECT_TRUE(form->sigmaZZButton()->isVisible());

    form->sigmaZZButton()->click();
    EXPECT_TRUE(graph().getLineActivity(stress));
    EXPECT_GT(graph().getLinePointCount(stress), 0);
    for (int v = 0; v < 3; ++v)
        EXPECT_FALSE(graph().getLineActivity(form->curveLine(v))) << v;
    EXPECT_EQ(graph().getLeftAxisCaption().rfind("stress zz (", 0), 0u) << graph().getLeftAxisCaption();
    EXPECT_EQ(graph().getBottomAxisCaption().rfind("x (", 0), 0u) << graph().getBottomAxisCaption();
    EXPECT_TRUE(form->addToCompareButton()->isEnabled());
    EXPECT_TRUE(errors.numbers.empty());
    test::grabScreenshot(*form, "load-page-stress-zz-over-curve");

    form->viewComboBox()->setCurrentIndex(0);
    emit form->viewComboBox()->activated(0);
    EXPECT_TRUE(graph().getLineActivity(form->curveLine(0)));
    EXPECT_FALSE(graph().getLineActivity(stress));

    form->contactRadiusEdit()->setText("0");
    form->sigmaZZButton()->click();
    EXPECT_EQ(errors.numbers, std::vector<int>{316});
    EXPECT_FALSE(graph().getLineActivity(stress));
}

// The shell reaches the form's controls through the page: a curve file is
// drawn and cleared, the load-method box hides with its label, the message
// label and the effective half-space box follow.
TEST_F(CurveCommands, TheShellsOperationsReachTheFormsControls)
{
    ILoadPageWithCurve& shell = *form->page();
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 5, 10, 5, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "meas.qvf").string(), false, true));
    ASSERT_TRUE(shell.loadCurveFromFile((dir / "meas.qvf").string()));
    const int line = form->curveLine(0);
    EXPECT_EQ(graph().getLinePointCount(line), 4);
    EXPECT_TRUE(button(2)->isEnabled());
    ASSERT_NE(shell.getActCurve(), nullptr);
    shell.clearCurve();
    EXPECT_EQ(graph().getLinePointCount(line), 0);
    EXPECT_EQ(shell.getActCurve(), nullptr);
    QLabel* fileName = nullptr;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->text().startsWith("filename"))
            fileName = l;
    EXPECT_EQ(fileName, nullptr);
    // The button clears it for good: a later showValues keeps it empty.
    ASSERT_TRUE(shell.loadCurveFromFile((dir / "meas.qvf").string()));
    form->clearCurveButtonClick();
    form->showValues();
    for (QLabel* l : form->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().startsWith("filename")) << l->text().toStdString();

    QComboBox* method = form->selectLoadComboBox();
    ASSERT_NE(method, nullptr);
    shell.setSelectLoadMethodVisibility(false);
    EXPECT_TRUE(method->isHidden());
    EXPECT_FALSE(shell.getSelectLoadMethodVisibility());
    int hiddenLabels = 0;
    for (QLabel* l : form->findChildren<QLabel*>())
        hiddenLabels += l->text() == "choose load definition method:" && l->isHidden();
    EXPECT_EQ(hiddenLabels, 1);
    // Shown modally through the shell: only Yes runs the procedure.
    for (const int result : {2, 6}) {
        int yes = 0;
        shell.showPageModal([&] { ++yes; });
        ASSERT_TRUE(form->isShownModal());
        form->endPageModal(result);
        EXPECT_EQ(yes, result == 6 ? 1 : 0) << result;
    }

    ILoadPageFormular& formular = *form;
    formular.setMessageLabelcaption("step 2: read the curve");
    EXPECT_EQ(form->messageLabel()->text().toStdString(), "step 2: read the curve");
    const QImage shot = test::grabScreenshot(*form, "load-page-without-method-box");
    EXPECT_FALSE(shot.isNull());
    shell.setSelectLoadMethodVisibility(true);
    EXPECT_FALSE(method->isHidden());

    // This edition's design control keeps the box disabled; lg 1 checks it.
    const auto homogenOf = [](TIndenter& aForm) {
        QCheckBox* found = nullptr;
        for (QCheckBox* box : aForm.findChildren<QCheckBox*>())
            if (box->text() == "use effective half space")
                found = box;
        return found;
    };
    TIndenter viewer(createDesignControl(), TLoadPageEnvironment{});
    viewer.createPage();
    viewer.setDesignControl();
    QCheckBox* homogen = homogenOf(viewer);
    ASSERT_NE(homogen, nullptr);
    viewer.page()->setHomogenCheckBox(2);
    EXPECT_FALSE(homogen->isChecked());
    EXPECT_FALSE(homogen->isEnabled());
    viewer.page()->setHomogenCheckBox(1);
    EXPECT_TRUE(homogen->isChecked());
    EXPECT_FALSE(homogen->isEnabled());
    // The permissive design control enables it.
    QCheckBox* permissive = homogenOf(*form);
    ASSERT_NE(permissive, nullptr);
    permissive->setEnabled(false);
    form->page()->setHomogenCheckBox(2);
    EXPECT_TRUE(permissive->isEnabled());
    EXPECT_FALSE(permissive->isChecked());
}

} // namespace
} // namespace lamivex
