#include "pages/calculation/qt/ConfigForm.h"

#include "core/params/PublicValues.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/RegionPreviewImage.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace lamivex;

TEST(ConfigForm, ShowsTheLoadedRegionAndForcesReadOnly)
{
    TCalcPage page;
    page.inputs().forces[0] = {"10", 2};
    page.inputs().regionLogic().setValuesInMicroMeter({-10, 10, -10, 10, 0, 5, 20, 20, 10});
    TConfigForm form;
    form.showPage(page);
    EXPECT_EQ(form.size(), QSize(918, 658));
    EXPECT_EQ(form.messageLabel()->text(), "step 3: select the range for calculation");
    EXPECT_EQ(form.forceEdit(0)->text(), "10");
    // The shell's load unit edit with the force units, mN chosen.
    ASSERT_EQ(form.forceUnit(0)->count(), 7);
    EXPECT_EQ(form.forceUnit(0)->currentText().toStdString(), "mN");
    EXPECT_EQ(form.forceUnit(0)->itemText(3).toStdString(), "µN");
    EXPECT_FALSE(form.forceUnit(0)->isEnabled());
    const char* expected[] = {"-10", "10", "20", "-10", "10", "20", "0", "5", "10"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(form.regionEdit(i)->text(), expected[i]);
        EXPECT_FALSE(form.regionEdit(i)->isEnabled());
    }
    EXPECT_FALSE(form.forceEdit(0)->isEnabled());
    EXPECT_EQ(form.normalForceLabel()->text(), "F:");
    const QImage image = test::grabScreenshot(form, "calc-page");
    EXPECT_EQ(image.size(), QSize(918, 658));
    EXPECT_GT(test::distinctColours(image), 8);
    page.inputs().setNormalForceLabelCaption(true);
    form.showPage(page);
    EXPECT_EQ(form.normalForceLabel()->text(), "F/n:");
}

namespace {

QRect cursorRect(QLineEdit& aEdit)
{
    return aEdit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

} // namespace

// Each region edit shows its whole value with the sign in view: with the
// cursor at the end nothing scrolls, and the text starts at the left margin.
TEST(ConfigForm, RegionEditsAreWideEnoughForTheirLongestValue)
{
    const double a = 0.730840771835614; // the Hertz example's contact radius in µm
    for (int unit : {2, 1}) {
        SCOPED_TRACE(unit);
        TCalcPage page;
        page.inputs().regionLogic().setValuesInMicroMeter(
            {-2 * a, 2 * a, -2 * a, 2 * a, 0, 3 * a, 41, 41, 31});
        page.inputs().region.setLengthComboIndexAndSelect(unit);
        TConfigForm form;
        form.showPage(page);
        form.grab();
        for (int i = 0; i < 9; ++i) {
            QLineEdit* edit = form.regionEdit(i);
            SCOPED_TRACE(edit->text().toStdString());
            EXPECT_EQ(edit->cursorPosition(), 0);
            const int start = cursorRect(*edit).center().x();
            edit->setCursorPosition(edit->text().size());
            form.grab();
            const int end = cursorRect(*edit).center().x();
            EXPECT_EQ(end - start, edit->fontMetrics().horizontalAdvance(edit->text()));
            EXPECT_LE(cursorRect(*edit).right(), edit->contentsRect().right());
        }
    }
}

// The preview under the region: empty without a contact; with one, the
// blue cube and axis cross, the region in black and the colour bar.
TEST(ConfigForm, PreviewShowsTheRegionUnderTheContact)
{
    TRegionPreviewInput input;
    input.shownRegion = {-2, 2, -2, 2, 0, 3, 41, 41, 31};
    input.maxInput = 3;
    TIndenterRecord dot;
    dot.a = 1;
    dot.f = 0.01;
    input.dots = {dot};
    const QImage empty = drawRegionPreview(input);
    EXPECT_EQ(empty.size(), QSize(497, 329));
    EXPECT_EQ(test::distinctColours(empty), 1);

    input.contactRadius = 1;
    const QImage image = drawRegionPreview(input);
    EXPECT_EQ(image.pixelColor(400, 120), QColor(0, 0, 255)); // the z axis
    const QPoint corner(90, 90);                              // the cube's corner (0, 0, 0)
    EXPECT_EQ(image.pixelColor(corner + QPoint(0, 40)), QColor(0, 0, 255));
    EXPECT_NE(image.pixelColor(5, 5).alpha(), 0); // the colour bar
    EXPECT_NE(image.pixelColor(5, 320), image.pixelColor(5, 5));
    // L = max(6 a, 2 M) = 6: the region's front face lies inside the cube.
    int black = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            black += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(black, 200);

    setPublicA(0.730840771835614);
    TCalcPage page;
    page.inputs().forces[0] = {"0.01", 1};
    const double a = 0.730840771835614;
    page.inputs().regionLogic().setValuesInMicroMeter({-2 * a, 2 * a, -2 * a, 2 * a, 0, 3 * a, 41, 41, 31});
    TConfigForm form;
    form.showPage(page);
    ASSERT_FALSE(form.previewLabel()->pixmap().isNull());
    EXPECT_GT(test::distinctColours(form.previewLabel()->pixmap().toImage()), 20);
    test::grabScreenshot(form, "calc-page-preview");

    // The picture saves at 96 dpi; without a PDF writer no PDF is offered
    // and a ".pdf" name writes nothing.
    test::TempDir dir;
    const std::string jpeg = (dir.path() / "preview.jpg").string();
    ASSERT_TRUE(form.savePreview(jpeg));
    const QImage back(QString::fromStdString(jpeg));
    EXPECT_EQ(back.size(), QSize(497, 329));
    EXPECT_NEAR(back.dotsPerMeterX() * 0.0254, 96, 0.5);
    EXPECT_FALSE(form.previewSaveFilters().join(" ").contains("pdf"));
    const std::string pdf = (dir.path() / "preview.pdf").string();
    EXPECT_FALSE(form.savePreview(pdf));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    setPublicA(0);
}

namespace {

int pixelsOf(const QImage& aImage, QColor aColour, QRect aArea)
{
    int n = 0;
    for (int x = aArea.left(); x <= aArea.right(); ++x)
        for (int y = aArea.top(); y <= aArea.bottom(); ++y)
            n += aImage.pixelColor(x, y) == aColour ? 1 : 0;
    return n;
}

} // namespace

// "draw stress" and "show grid" switch the map and the grid, the component
// box chooses the map: a lateral load Tx gives a shear map. The saved JPEG
// is the picture the page shows, grid and labels on the page's background.
TEST(ConfigForm, PreviewOptionsChooseTheMapAndTheGridAndTheSavedPictureIsTheShownOne)
{
    const double a = 0.730840771835614;
    setPublicA(a);
    TCalcPage page;
    page.inputs().forces[0] = {"0.01", 1};
    page.inputs().forces[1] = {"0.002", 1}; // Tx
    page.inputs().regionLogic().setValuesInMicroMeter({-2 * a, 2 * a, -2 * a, 2 * a, 0, 3 * a, 41, 41, 31});
    TConfigForm form;
    form.showPage(page);
    ASSERT_TRUE(form.drawStressBox()->isVisible() || !form.isVisible());
    for (QWidget* w : {static_cast<QWidget*>(form.drawStressBox()), static_cast<QWidget*>(form.showMeshBox()),
                       static_cast<QWidget*>(form.stressComponentBox())})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(form.stressComponentBox()->itemText(1), "shearing stress xz");
    const auto shown = [&] { return form.previewLabel()->pixmap().toImage(); };
    const QRect bar(1, 0, 10, 329);
    const QImage normal = shown();
    EXPECT_GT(test::distinctColours(normal.copy(bar)), 20);
    test::grabScreenshot(form, "calc-page-preview-normal");

    form.stressComponentBox()->setCurrentIndex(1);
    const QImage shear = shown();
    EXPECT_NE(shear, normal);
    EXPECT_GT(test::distinctColours(shear.copy(bar)), 20);
    test::grabScreenshot(form, "calc-page-preview-shear");

    const int gridBlack = pixelsOf(shown(), Qt::black, shown().rect());
    form.showMeshBox()->setChecked(false);
    EXPECT_LT(pixelsOf(shown(), Qt::black, shown().rect()), gridBlack);
    form.drawStressBox()->setChecked(false);
    const QImage plain = shown();
    EXPECT_EQ(pixelsOf(plain, QColor(0, 0, 0, 0), bar), bar.width() * bar.height()); // no colour bar
    test::grabScreenshot(form, "calc-page-preview-plain");
    form.showMeshBox()->setChecked(true);
    form.drawStressBox()->setChecked(true);

    test::TempDir dir;
    const std::string jpeg = (dir.path() / "preview.jpg").string();
    ASSERT_TRUE(form.savePreview(jpeg));
    const QImage back = QImage(QString::fromStdString(jpeg)).convertToFormat(QImage::Format_RGB32);
    const QImage page96 = form.shownPreview();
    // Where the preview is empty the page's background, not black.
    const QColor background = form.previewLabel()->palette().color(form.previewLabel()->backgroundRole());
    EXPECT_EQ(page96.pixelColor(480, 10), background);
    EXPECT_LT(std::abs(back.pixelColor(480, 10).lightness() - background.lightness()), 12);
    EXPECT_GT(back.pixelColor(480, 10).lightness(), 128);
    // The labels beside the colour bar stay dark on it.
    int dark = 0;
    for (int x = 11; x < 90; ++x)
        for (int y = 0; y < 14; ++y)
            dark += back.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    setPublicA(0);
}

TEST(ConfigForm, OptionsAndButtonsFollowTheBuildAndTheRegion)
{
    TCalcPage page;
    TConfigForm form;
    const struct {
        TRegionInputs region;
        bool modeShown;
    } cases[] = {{{-10, 10, -10, 10, 0, 5, 20, 20, 10}, true}, {{-10, 10, 0, 0, 0, 5, 20, 1, 10}, false}};
    for (const auto& c : cases) {
        page.inputs().regionLogic().setValuesInMicroMeter(c.region);
        form.showPage(page);
        EXPECT_EQ(form.findChild<QWidget*>("calc3DRadioGroup")->isVisibleTo(&form), c.modeShown);
    }
    for (const char* name :
         {"GoButton", "AnimateButton", "CancelButton", "standardAniButton", "PrioSpinEdit", "useStdCB"})
        EXPECT_FALSE(form.findChild<QWidget*>(name)->isEnabled()) << name;
    for (const char* name : {"AccuracySpinEdit", "threadSpinEdit", "DefectsCheckBox", "RadioGroup2"})
        EXPECT_FALSE(form.findChild<QWidget*>(name)->isVisibleTo(&form)) << name;
    EXPECT_EQ(form.findChild<QSpinBox*>("PrioSpinEdit")->value(), 4);
    EXPECT_TRUE(form.findChild<QCheckBox*>("useStdCB")->isChecked());
    // A click that gets through anyway starts nothing: the page asks the
    // design control again.
    form.goButton()->click();
    EXPECT_FALSE(page.logic().wasAllreadyCalculated());
}
