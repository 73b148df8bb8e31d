#include "modules/modulus/qt/MultiCurveView.h"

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
    EXPECT_EQ(view.useComboBox()->findText("average"), 3);
    EXPECT_EQ(view.useComboBox()->count(), 4);
    EXPECT_TRUE(view.saveButton()->isEnabled());

    view.deselectAll();
    view.calcAverage();
    EXPECT_FALSE(view.noteLabel()->text().isEmpty());
}

TEST(MultiCurveView, LoadedFromFileDesignPicksACurve)
{
    TMultiCurveView view;
    view.initClass(3, nullptr);
    view.setLoadedFromFileDesign();
    view.logic().setCurves(threeCurves(), 2, 3, -3, -3, {"a", "b", "c"}, false);
    view.curvesChanged();
    view.useComboBox()->setCurrentIndex(1);
    EXPECT_EQ(view.getSelectedCurve(), 1);
    view.show();
    test::grabScreenshot(view, "modulus_multi_curve_loaded_from_file");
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
    test::writeFileBytes(dir / "bad.qvop", "[curve]\npoint_count=x\n[material]\nsubstrat_E=not a number\n");

    TMultiCurveView view;
    view.initClass(3, nullptr);
    view.setCalledFromMenuDesign();
    view.addCurveFiles(
        {QString::fromStdString((dir / "bad.qvop").string()), QString::fromStdString(goodName)});
    ASSERT_EQ(view.logic().curves().size(), 1u);
    EXPECT_EQ(view.logic().curves()[0].name, "good.qvop");
}

TEST(MultiCurveView, ShowPageModalByDesign)
{
    struct Case {
        const char* design;
        bool automatic, hidden, yes;
    };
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
        QTimer::singleShot(0, &view, [&view] {
            for (QPushButton* b : view.findChildren<QPushButton*>())
                if (b->text() == "&close")
                    b->click();
        });
        bool yes = false;
        dlg.showPageModal([&yes] { yes = true; });
        setAutomaticRunFlag(false);
        EXPECT_EQ(yes, c.yes) << c.design << c.automatic << c.hidden;
        EXPECT_EQ(dlg.getSelectedCurve(), c.hidden ? -1 : 0);
        EXPECT_EQ(view.logic().getCurveCount(), c.hidden ? 3 : 0);
    }
}

} // namespace
} // namespace lamivex
