/*
 * Checks the results window, its layer table and the error estimates window with fixed numbers for
 * three layers on a substrate. Results fills a material and a result page and then calls
 * updateForm, and the windows display what that page holds. The error estimates tests bypass the
 * page: they fill TErrorEstimates directly and call calcEstimates before the window is refreshed.
 * Expected texts with decimals go through local(), so they follow the separator in use.
 */
#include "modules/strelvo/qt/StrelvoResultsWindow.h"

#include "../../../support/ScreenshotSupport.h"
#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "support/PlacementSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace lamivex {
namespace {

// Replaces each dot, so it suits only texts whose dots are all decimal points.
QString local(std::string s)
{
    std::replace(s.begin(), s.end(), '.', getDecimalSeparator());
    return QString::fromStdString(s);
}

// Three used layers; layer 2 is fitted and its yield strength is exceeded.
struct Results {
    // page.inputs keeps a pointer to m. With m declared first, it is destroyed after page; a
    // copied Results would still point at the original's material.
    TMaterialParam m{3};
    TStrelvoResultPage page{3};

    Results()
    {
        m.setUsedLayers(3);
        // Entry 0 is filler because materials count from 1; entries 1 to 3 are the layers and 4 is
        // the substrate.
        const double ny[] = {0, 0.22, 0.3, 0.25, 0.17};
        const double e[] = {0, 400, 300, 221, 70};
        const double yield[] = {0, 8, 4, 6, 2};
        for (int i = 1; i <= 4; ++i) {
            m.setNyValue(i, ny[i]);
            m.setPureEmodValueInGigaPascal(i, e[i]);
            m.setIntrinsicXValue(i, -0.5);
            m.setIntrinsicYValue(i, -0.5);
            m.setYieldStrengthValueInGigaPascal(i, yield[i]);
        }
        // Only the three layers get a height (0.5, 1 and 1.5), the substrate none.
        for (int i = 1; i <= 3; ++i)
            m.setEnteredHeightValue(i, 0.5 * i);
        auto& in = page.inputs;
        in.currentMaterial = &m;
        in.materialPage = {2, 2, {true, true, true}, 305, 1.0};
        in.contactRadius = 1;
        // Divided by the contact area, pi times 1 squared, this leaves 0.0045, which matches the
        // corrected hardness of 4.5 GPa expected below.
        in.normalForce = 0.0045 * std::numbers::pi;
        in.estimate = {2, false, 0.5, 1.5, 1};
        auto& d = page.getCompleteData();
        d.setClassicHardnessResult(6.25);
        d.setClassicEmodResult(123.456);
        d.setIndenterIndentCheckValue(12.3);
        d.setNoiseFloorValue(4.6);
        d.setMaximumNormalForce(0.0141);
        d.setMaximumDepth(0.35);
        d.setPlasticDepth(0.21);
        d.setPoissonRatio(0.3);
        // Stresses are stored a thousand times smaller than they are shown: 0.0052 at index 2
        // becomes 5.2 GPa for layer 2, above its yield strength of 4. Index 1 gives 3.5 GPa for
        // layer 1, below its 8.
        const double vm[] = {0.0012, 0.0035, 0.0052, 0.0041};
        const double share[] = {18.4, 21.7, 35.2, 12.4};
        for (int i = 0; i <= 3; ++i) {
            d.getLineData(i)->setMaxVMValue(vm[i]);
            d.getLineData(i)->setMaxXXValue(-vm[i] / 3);
            d.getLineData(i)->setIndentcheckValue(share[i]);
        }
        // Runs last, once the inputs and the line data are complete.
        page.updateForm(true);
    }
};

TEST(StrelvoResultsWindow, ResultsWindow)
{
    Results r;
    TStrelvoResultsWindow w(r.page);
    w.refresh();
    EXPECT_EQ(w.size(), QSize(1008, 679));
    EXPECT_EQ(w.windowTitle(), "Results");
    EXPECT_EQ(w.correctedHardnessLabel(), "corrected hardness:");
    EXPECT_EQ(w.correctedHardnessValue(), local("4.5 GPa"));
    // Labels are searched by their text, so the check does not depend on where the window places
    // them.
    const auto labels = w.findChildren<QLabel*>();
    const auto has = [&labels](const QString& t) {
        return std::any_of(labels.begin(), labels.end(), [&t](QLabel* l) { return l->text() == t; });
    };
    EXPECT_TRUE(has(local("H: 6.25 GPa")));
    EXPECT_TRUE(has(local("E: 123.46 GPa")));
    // Layer 2 has the largest of the four shares, 35.2.
    EXPECT_TRUE(has(local("layer 2 contains 35.20 %")));
    // 4.6 is rounded to a whole number and padded to two places, hence the double space; without
    // decimals, local() is not needed.
    EXPECT_TRUE(has("noise floor is  5 %"));
    w.show();
    const QImage img = test::grabScreenshot(w, "strelvo-results");
    // The grabbed image is measured in device pixels, so the window size is scaled by the ratio.
    EXPECT_EQ(img.size(), QSize(1008, 679) * img.devicePixelRatio());
}

TEST(StrelvoResultsWindow, LayerTable)
{
    Results r;
    TStrelvoResultsWindow w(r.page);
    auto* model = w.layerTable()->model();
    ASSERT_EQ(model->rowCount(), 4); // three layers, then the substrate
    EXPECT_EQ(model->index(3, 0).data().toString(), "substrate:");
    // Layer 2: 5.2 GPa von Mises against a yield strength of 4 GPa.
    const auto yield2 = model->index(1, 6);
    EXPECT_EQ(yield2.data().toString(), local("5.2 GPa"));
    EXPECT_EQ(yield2.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // Layer 1 stays below its yield strength and keeps the normal colour.
    EXPECT_EQ(model->index(0, 6).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_TRUE(model->index(1, 2).data(Qt::FontRole).value<QFont>().bold()); // the fitted layer
    EXPECT_NE(model->index(0, 1).data(Qt::BackgroundRole), model->index(1, 1).data(Qt::BackgroundRole));
    w.layerTable()->resize(980, 160);
    w.layerTable()->show();
    test::grabScreenshot(*w.layerTable(), "layer-results");
}

TEST(StrelvoResultsWindow, ErrorEstimatesWindow)
{
    TErrorEstimates e;
    e.setLayerValues(2, 0, 2, 2, 1);
    e.setCriticalValue(20); // only the roughness line (22) is critical
    e.calcEstimates();
    TErrorEstimatesWindow w(e);
    std::vector<std::string> opened;
    // Collects the address in a list, so the click can be checked without opening anything.
    w.setUrlOpener([&opened](const std::string& u) { opened.push_back(u); });
    w.refresh();
    w.show();
    EXPECT_EQ(w.minimumSize(), QSize(750, 300));
    EXPECT_EQ(w.size(), QSize(750, 380));
    // The button of a line shows only when its estimate is critical; here 22 lies above the
    // critical value of 20. The streamed index names the line that failed.
    for (int i = 0; i < kErrorLineCount; ++i)
        EXPECT_EQ(w.improveButton(i)->isVisible(), i == static_cast<int>(TErrorLineKind::Roughness)) << i;
    EXPECT_EQ(w.resultLabel(2)->text(), "22");
    w.improveButton(2)->click();
    EXPECT_EQ(opened, std::vector<std::string>{kConsultingUrl});
    test::grabScreenshot(w, "error-estimates");
}

// Opened from its results window, it keeps its minimum on a small desktop,
// centred on that window.
TEST(StrelvoResultsWindow, ErrorEstimatesKeepTheirMinimumOnASmallDesktop)
{
    // Declared before the windows, so it is in place when they are created and is destroyed after
    // them.
    const test::SmallDesktopPlacement placement;
    QWidget opener;
    opener.setGeometry(test::kSmallDesktop.x() + 61, test::kSmallDesktop.y() + 81, 1000, 600);
    opener.show();
    QApplication::processEvents();
    TErrorEstimates e;
    e.setLayerValues(2, 0, 2, 2, 1);
    e.calcEstimates();
    TErrorEstimatesWindow w(e, &opener);
    w.refresh();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(750, 380));
    EXPECT_TRUE(test::framedOnSmallDesktop(w));
    // Both rectangles are compared with their frames added. Integer centres can be rounded, so a
    // total offset of two pixels is accepted.
    const QPoint centre = w.geometry().marginsAdded(test::kSmallDesktopFrame).center();
    const QPoint openerCentre = opener.geometry().marginsAdded(test::kSmallDesktopFrame).center();
    EXPECT_LE((centre - openerCentre).manhattanLength(), 2);
}

} // namespace
} // namespace lamivex
