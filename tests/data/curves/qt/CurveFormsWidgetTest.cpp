// The window "measured values", the load-dot panel and the curve quality
// page: their controls reach the logic and the graph, and each is grabbed.
#include "data/curves/CurveGraphParent.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/qt/CurveQualityViewForm.h"
#include "data/curves/qt/LoadDotsForm.h"
#include "data/curves/qt/TembrikMeasurementForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/CurveGraphFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace lamivex {
namespace {

using S = TTembrikSeries;

// The forms draw on the program's line graph, as in Quarnis.
const bool kGraphInstalled = (installCurveGraphFactory(), true);

// A scratch over 1000 µm: load rising to 500 mN, lateral load, friction,
// penetration depth (µm) and a post scan in nm.
TQVTembrikCurve scratchMeasurement()
{
    TCurveValues v;
    for (int i = 0; i <= 100; ++i) {
        const double x = 10.0 * i;
        // This runs from 0 to 1 along the scratch and scales the channels that rise with the path,
        // so the load ends at 500 mN and the post scan at 900 nm.
        const double f = 0.001 * x;
        TCurveRow r{};
        r[0] = 500 * f;                                    // mN
        r[1] = 0.15 + 0.05 * std::sin(x / 80);             // friction
        r[2] = x;                                          // path
        // The lateral load is the normal load times the friction of the same point, which keeps
        // the three channels consistent.
        r[3] = 500 * f * (0.15 + 0.05 * std::sin(x / 80)); // mN
        r[4] = 4 * f + 0.2 * std::sin(x / 13);             // µm
        r[5] = 900 * f;                                    // nm
        v.push_back(r);
    }
    // Factors left at 0 mean the base unit, µm for path and penetration depth. The post scan has
    // -3, so its last value of 900 nm is drawn as 0.9 on the shared µm axis.
    TCurveFactors factors{};
    factors[0] = -3;
    factors[3] = -3;
    factors[5] = -3;
    TQVTembrikCurve c;
    c.initCurve(v, factors);
    return c;
}

// Stands in for a window that listens to clicks on the graph. The x it gets is a position on the
// path axis, not a pixel.
struct ClickRecorder : TQVFormWithGraphComp {
    int clicks = 0;
    double x = 0;
    void lineGraphMouseDown(int, double aX, double) override
    {
        ++clicks;
        x = aX;
    }
};

TEST(TembrikMeasurementFormTest, ControlsSwitchLinesAxisAndScheme)
{
    TTembrikMeasurementForm form;
    EXPECT_EQ(form.windowTitle(), "measured values");
    EXPECT_EQ(form.minimumSize(), QSize(620, 360));
    EXPECT_FALSE(form.checkBox(S::friction)->isEnabled());
    form.setMeasurementData(scratchMeasurement());
    const int marker = form.addVerticalDottedLine("position");
    form.initVerticalLine(marker, 400);
    form.show();
    // The window must be on screen before the mouse clicks and grabs below, since visibility
    // checks and layout depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.graph().getAxisCaption(TGraphAxis::left), "load (mN)");
    EXPECT_EQ(form.graph().getAxisCaption(TGraphAxis::right), "depth (\xC2\xB5m)");
    // The post scan has no visible box of its own, yet its line is drawn, as the red share below
    // shows.
    EXPECT_FALSE(form.checkBox(S::postScan)->isVisible());
    const QImage coloured = test::grabScreenshot(form, "scratch_measurement_view");
    // The standard background around the line graph's white plot field.
    EXPECT_GT(test::colourShare(coloured, QColor(0xA6, 0xCA, 0xF0)), 0.2);
    EXPECT_GT(test::colourShare(coloured, Qt::white), 0.3);
    EXPECT_GT(test::colourShare(coloured, QColor(0, 0, 255), 40), 0.0005); // penetration depth
    EXPECT_GT(test::colourShare(coloured, QColor(255, 0, 0), 40), 0.0005); // post scan

    QTest::mouseClick(form.frictionAxisButton(), Qt::LeftButton);
    // A reference to the form's model, so later clicks show up in it without fetching it again.
    const TLineGraphModel& g = form.graph();
    EXPECT_TRUE(g.isLineActive(form.logic().getLineIndex(S::friction)));
    EXPECT_FALSE(g.isLineActive(form.logic().getLineIndex(S::penetrationDepth)));
    EXPECT_EQ(g.getAxisCaption(TGraphAxis::right), "friction");
    // The box was disabled before the data came; with friction values present and the friction
    // axis chosen it can be used.
    EXPECT_TRUE(form.checkBox(S::friction)->isEnabled());

    QTest::mouseClick(form.checkBox(S::normalLoad), Qt::LeftButton);
    EXPECT_FALSE(g.isLineActive(form.logic().getLineIndex(S::normalLoad)));

    QTest::mouseClick(form.grayButton(), Qt::LeftButton);
    EXPECT_EQ(g.line(form.logic().getLineIndex(S::lateralLoad)).color, 0u);
    EXPECT_TRUE(g.line(form.logic().getLineIndex(S::lateralLoad)).point.getVisibility());
    const QImage gray = test::grabScreenshot(form, "scratch_measurement_view_gray");
    EXPECT_GT(test::colourShare(gray, Qt::white), 0.3);
    // The gray scheme swaps the blue background for white, so next to nothing of the old colour
    // may remain.
    EXPECT_LT(test::colourShare(gray, QColor(0xA6, 0xCA, 0xF0)), 0.01);

    ClickRecorder user;
    form.setExternGraphUser(&user);
    // The centre of the widget lies within the plot field, so the reported position must fall
    // inside the scratch of 0 to 1000 µm.
    QTest::mouseClick(form.graphWidget(), Qt::LeftButton, {}, form.graphWidget()->rect().center());
    EXPECT_EQ(user.clicks, 1);
    EXPECT_GT(user.x, 0);
    EXPECT_LT(user.x, 1000);
    // Null detaches the listener, and the second click must not reach it. It is also needed for
    // lifetime: user is declared after form and destroyed before it, so the form would otherwise
    // be left with a dangling pointer.
    form.setExternGraphUser(nullptr);
    QTest::mouseClick(form.graphWidget(), Qt::LeftButton, {}, form.graphWidget()->rect().center());
    EXPECT_EQ(user.clicks, 1);
    EXPECT_EQ(form.saveGraphButton()->toolTip(), "save graphs to images");
}

TEST(TembrikMeasurementFormTest, GraphIsWrittenAsAPictureOfTheChosenSize)
{
    TTembrikMeasurementForm form;
    // The form is never shown in this test; the picture has its own size and does not depend on a
    // window.
    form.setMeasurementData(scratchMeasurement());
    const auto dir =
        std::filesystem::temp_directory_path() / ("lamivex_scratch_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        int w, h;
        bool ok;
    } cases[] = {{"a.png", 800, 400, true}, {"b.jpg", 300, 200, true}, {"c.png", 0, 100, false}};
    for (const auto& c : cases) {
        const QString file = QString::fromStdString((dir / c.name).string());
        EXPECT_EQ(form.saveGraphToFile(file, c.w, c.h, 150), c.ok) << c.name;
        // A width of 0 is refused, so there is no file to inspect.
        if (!c.ok)
            continue;
        QImageReader reader(file);
        EXPECT_EQ(reader.size(), QSize(c.w, c.h)) << c.name;
        if (QString(c.name).endsWith(".png")) {
            // PNG stores whole dots per metre: 150 dpi is about 5906, which converts back to
            // slightly over 150, hence the tolerance.
            EXPECT_NEAR(reader.read().dotsPerMeterX() * 0.0254, 150, 0.5) << c.name;
        }
        // No temporary file may stay behind next to a finished picture.
        EXPECT_FALSE(std::filesystem::exists((dir / c.name).string() + ".tmp"));
    }
    // A folder that does not exist makes the save fail with false.
    EXPECT_FALSE(form.saveGraphToFile(QString::fromStdString((dir / "no/such/d.png").string()), 100, 100));
    std::filesystem::remove_all(dir);
}

TEST(LoadDotsFormTest, HoldsNoDots)
{
    TLoadDotsForm dots;
    // The calls go through the interface, as from a caller that does not know which page it has.
    // Creating dots one by one or from an array of four is accepted without effect, so the count
    // stays 0.
    ILoadDot& page = dots;
    page.createPage();
    for (int i = 0; i < 3; ++i)
        page.createDotAt(i, i);
    page.createLoadDotsFromArray(TLoadDotArray(4));
    EXPECT_EQ(page.getUsedLoadDotCount(), 0);
    EXPECT_TRUE(page.getLoadDotArray().empty());
    EXPECT_EQ(page.getIndenterList(), nullptr);
    EXPECT_EQ(page.getExtentX(), 0.0);
}

// Loading along 20 (h - 0.5)^1.5, unloading along a power law to 1.2 µm.
ILoadDepthTimeCurvePtr indentation()
{
    TCurveValues v;
    for (int i = 0; i < 10; ++i) {
        // Ten loading points from 0.5 to 1.85 µm, indexes 0 to 9. The first has load 0, the last
        // about 31.4.
        const double h = 0.5 + 0.15 * i;
        v.push_back(TCurveRow{h, 20 * std::pow(h - 0.5, 1.5), 0.1 * i});
    }
    const double top = 20 * std::pow(1.35, 1.5);
    for (int i = 0; i < 10; ++i) {
        // Indexes 10 to 19 start again at 1.85 µm with the same top load, so the branches join.
        // The last depth is 1.265, still above 1.2, which keeps the base of the power positive.
        const double h = 1.85 - 0.065 * i;
        v.push_back(TCurveRow{h, top * std::pow((h - 1.2) / 0.65, 1.6), 1 + 0.1 * i});
    }
    auto c = std::make_shared<TQVLoadDepthTimeCurve>();
    c->initCurve(v, TCurveFactors{});
    return c;
}

// Stores one fit as a point range, a parameter count and numbered parameters. Both ends of the
// range are included: 11 to 17 is seven points. The parameters are offset, factor and exponent of
// load = factor * (h - offset)^exponent. The keys go into the section active at the time of the
// call.
void writePart(IOrvikIniFile& ini, const std::string& prefix, int start, int end, const ExtNArray& params)
{
    ini.writeIntegerValue(prefix + "_start", start);
    ini.writeIntegerValue(prefix + "_end", end);
    ini.writeIntegerValue(prefix + "_count", static_cast<int>(params.size()));
    for (std::size_t j = 0; j < params.size(); ++j)
        ini.writeDoubleValue(prefix + "_param" + std::to_string(j), params[j]);
}

TEST(CurveQualityViewTest, DrawsTheCurveWithItsFitsAndTheirErrors)
{
    int updates = 0;
    // The callback stands for the owner's calculation; the counter shows at the end that one
    // request calls it once.
    TCurveQualityView view(nullptr, [&] { ++updates; });
    view.createPage();
    EXPECT_FALSE(view.calculateButton()->isEnabled());
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(view.spinEdit(n)->isEnabled()) << n;
    EXPECT_EQ(view.logic().getCurveCount(), 0);
    const std::array<int, 6> defaults{40, 98, 100, 11, 100, 0};
    EXPECT_EQ(view.getRangeValues(), defaults);

    // The first curve added becomes the selected one and the second leaves that choice alone, so
    // index 0 and its 20 points are expected.
    view.logic().addCurve("curve A", indentation());
    view.logic().addCurve("curve B", indentation());
    EXPECT_EQ(view.curveList()->currentIndex(), 0);
    EXPECT_EQ(view.graph().getPointCount(view.graphLine(TCurveQualityLine::curve)), 20);
    // The view is not shown yet, so isVisible would be false in any case. isVisibleTo tells
    // whether the group would appear together with the view.
    EXPECT_FALSE(view.partGroup(TCurveFitPart::loading)->isVisibleTo(&view));

    const double top = 20 * std::pow(1.35, 1.5);
    auto ini = createMemoryIniFile();
    // The section has to be active before the parts are written, or their keys would land
    // elsewhere.
    ini->setActiveSection("curverrors");
    writePart(*ini, "loadpart0", 0, 9, {0.5, 20, 1.5});
    // Dividing by 0.65^1.6 turns the scaled unloading law of the curve into factor * (h -
    // 1.2)^1.6. The extra 1.02 puts this fit 2 % off, so its relative error must not read zero,
    // while the loading fit above matches the curve exactly and must.
    writePart(*ini, "unloadpart0", 10, 19, {1.2, 1.02 * top / std::pow(0.65, 1.6), 1.6});
    writePart(*ini, "unloadoppart0", 11, 17, {1.2, top / std::pow(0.65, 1.6), 1.6});
    // The entries carry the suffix 0, the curve selected now, so its fits appear without another
    // selection.
    view.logic().loadData(*ini);

    const TLineGraphModel& g = view.graph();
    EXPECT_EQ(g.getPointCount(view.graphLine(TCurveQualityLine::loadingFit)), 10);
    EXPECT_EQ(g.getPointCount(view.graphLine(TCurveQualityLine::unloadingFit)), 10);
    EXPECT_EQ(g.getPointCount(view.graphLine(TCurveQualityLine::unloadingOPFit)), 7);
    EXPECT_EQ(g.line(view.graphLine(TCurveQualityLine::loadingFit)).color, TCurveQualityView::lineColor(5));
    EXPECT_TRUE(view.partGroup(TCurveFitPart::loading)->isVisibleTo(&view));
    const std::string zero = floatToStrFixed2(0.0); // "0.00" or "0,00"
    EXPECT_EQ(view.partLabel(TCurveFitPart::loading, 6)->text().toStdString(),
              "realative error: " + zero + " %");
    EXPECT_TRUE(view.partLabel(TCurveFitPart::unloading, 6)->text().startsWith("relative error: "));
    EXPECT_NE(view.partLabel(TCurveFitPart::unloading, 6)->text().toStdString(),
              "relative error: " + zero + " %");
    EXPECT_TRUE(view.partLabel(TCurveFitPart::unloadingOP, 2)->text().startsWith("min error: "));
    EXPECT_TRUE(view.partLabel(TCurveFitPart::loading, 0)->text().contains(" to "));
    for (TCurveFitPart part : {TCurveFitPart::loading, TCurveFitPart::unloading, TCurveFitPart::unloadingOP})
        for (int line = 0; line < 7; ++line)
            EXPECT_FALSE(view.partLabel(part, line)->text().isEmpty()) << line;

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage shot = test::grabScreenshot(view, "curve_quality_view");
    EXPECT_GT(test::distinctColours(shot), 30);
    EXPECT_GT(test::colourShare(shot, QColor(0, 0, 255), 40), 0.0003);   // unloading fit, colour 2
    EXPECT_GT(test::colourShare(shot, QColor(192, 0, 192), 40), 0.0003); // loading fit, colour 5
    {
        // The fit lines stay inside the axes: none of their pixels on the
        // frame or within a pixel of it, nor beyond it.
        auto* plot = view.findChild<QCustomPlot*>();
        ASSERT_NE(plot, nullptr);
        const QImage image = plot->grab().toImage();
        const QRect frame = plot->axisRect()->rect();
        // A pixel counts as part of a fit line if its three channel differences sum to less than
        // 90. This takes in slightly blended edge pixels: (40, 40, 255) is 80 away from blue and
        // counts, (50, 50, 255) is 100 away and does not.
        const auto isFit = [](QColor c) {
            const auto near = [&](QColor r) {
                return std::abs(c.red() - r.red()) + std::abs(c.green() - r.green()) +
                           std::abs(c.blue() - r.blue()) <
                       90;
            };
            return near(QColor(0, 0, 255)) || near(QColor(192, 0, 192));
        };
        int inside = 0, onFrame = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!isFit(image.pixelColor(x, y)))
                    continue;
                // The frame is shrunk by 2 pixels on each side, so a fit pixel on the frame line
                // or right beside it counts as outside.
                if (frame.adjusted(2, 2, -2, -2).contains(x, y))
                    ++inside;
                else
                    ++onFrame;
            }
        // Needed beside the next check, which would also pass if no fit line had been drawn at
        // all.
        EXPECT_GT(inside, 200);
        EXPECT_EQ(onFrame, 0);
    }

    // "loading part" switches its fit line, "draw points" the curve's markers.
    const auto clickBox = [](QCheckBox* box) {
        // A check box reacts to its indicator and text, not to its whole width, so a click in the
        // middle of a wide box could miss. Eight pixels from the left hits the indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    };
    clickBox(view.lineCheckBox(TCurveQualityLine::loadingFit));
    EXPECT_FALSE(g.isLineActive(view.graphLine(TCurveQualityLine::loadingFit)));
    EXPECT_TRUE(g.line(view.graphLine(TCurveQualityLine::curve)).point.getVisibility());
    clickBox(view.drawPointsCheckBox());
    EXPECT_FALSE(g.line(view.graphLine(TCurveQualityLine::curve)).point.getVisibility());

    // The second curve has no errors: no fit lines, no error texts.
    view.curveList()->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt keeps for choices made by the
    // user, so the test emits it itself.
    emit view.curveList()->activated(1);
    EXPECT_EQ(g.getPointCount(view.graphLine(TCurveQualityLine::unloadingFit)), 0);
    EXPECT_FALSE(view.partGroup(TCurveFitPart::unloading)->isVisibleTo(&view));

    view.logic().calculateErrors();
    EXPECT_EQ(updates, 1);
    // The reset must clear both sides, the list in the view and the curves in the logic, so that a
    // later load starts empty.
    view.logic().resetBeforeLoad();
    EXPECT_EQ(view.curveList()->count(), 0);
    EXPECT_EQ(view.logic().getCurveCount(), 0);
}

} // namespace
} // namespace lamivex
