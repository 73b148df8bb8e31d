// The save-graph dialog's rows and the picture-size dialog, without
// widgets.

#include "views/graphs/SaveGraphLogic.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "views/graphs/PixelDimensionLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

// Collects the error numbers and texts sent over the message bus while it is in scope. The handler
// captures this, so an instance must stay where it was built. The subscription is declared after
// the two vectors, so it is ended before they are destroyed and no message can reach a dead
// vector.
class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    ScopedSubscription fSub;
};

// The four graphs of the field plot page.
std::vector<TSaveGraphProperty> fieldPlotProperties()
{
    // The factors are width / height. The minimum size equals the start size, and an empty name
    // list means that the row offers no choice of orientation.
    auto prop = [](const char* name, int w, int h, std::vector<double> facs, std::vector<std::string> names) {
        TSaveGraphProperty p;
        p.graphName = name;
        p.doSave = true;
        p.width = p.minwidth = w;
        p.height = p.minheight = h;
        p.orientFacs = std::move(facs);
        p.orientNames = std::move(names);
        return p;
    };
    return {prop("all graphs", 700, 600, {0.75, 4.0 / 3.0}, {"portrait", "landscape"}),
            prop("density plot", 450, 540, {5.0 / 6.0}, {}), prop("upper linegraph", 220, 200, {1.0}, {}),
            prop("lower linegraph", 220, 200, {1.0}, {})};
}

// Four rows, all marked for saving but none with a file name yet, so a test has to choose files or
// clear check marks before OK is possible.
TSaveGraphLogic preparedDialog()
{
    TSaveGraphLogic d;
    d.init(fieldPlotProperties(), 1);
    d.setVars(".png");
    return d;
}

TEST(SaveGraphLogic, RowsOfferSixteenCentimetresAtTheOrientationsAspect)
{
    TSaveGraphLogic d = preparedDialog();
    ASSERT_EQ(d.rowCount(), 4);
    // Landscape (item 1) of "all graphs": 16 cm by 12 cm; density plot 5/6.
    EXPECT_DOUBLE_EQ(d.row(0).widthField, 16.0);
    EXPECT_DOUBLE_EQ(d.row(0).heightField, 12.0);
    // The factor 5/6 divides the width, so the density plot is higher than wide: 16 / (5/6) = 19.2
    // cm.
    EXPECT_DOUBLE_EQ(d.row(1).heightField, 16.0 * 6.0 / 5.0);
    EXPECT_EQ(d.row(0).heightPx, 525); // 700 / (4/3)
    // A row without orientation names has no selected item, shown as -1.
    EXPECT_EQ(d.row(1).orientation, -1);

    // OK at 500 dpi with width 16 cm: Round(16 * 500 / 2.54) = 3150 pixels.
    for (int i = 0; i < 4; ++i)
        d.fileChosen(i, "/tmp/x" + std::to_string(i) + ".png");
    ASSERT_TRUE(d.storeRecords());
    const TSaveGraphProperty p = d.getProperty(0, 1);
    EXPECT_EQ(p.width, 3150);
    // 12 cm at 500 dpi are 12 * 500 / 2.54 = 2362.2 pixels, stored as 2362.
    EXPECT_EQ(p.height, 2362);
    EXPECT_EQ(p.dpi, 500);
    EXPECT_TRUE(p.completeFileName);
    EXPECT_TRUE(p.landScape);
    EXPECT_EQ(p.name, "/tmp/x0.png");
    // The row shows centimetres again afterwards.
    EXPECT_EQ(d.row(0).unit, unitCm);

    // Portrait: 16 cm by 16 / 0.75 cm, not landscape.
    d.orientationChanged(0, 0);
    // Changing the orientation keeps the width and recomputes the height, in the field as well as
    // in pixels.
    EXPECT_DOUBLE_EQ(d.row(0).heightField, d.row(0).widthField / 0.75);
    EXPECT_EQ(d.row(0).heightPx, 4200); // 3150 / 0.75
    ASSERT_TRUE(d.storeRecords());
    EXPECT_FALSE(d.getProperty(0, 1).landScape);
    // The change in row 0 does not spread: the density plot is still reported as landscape.
    EXPECT_TRUE(d.getProperty(1, 1).landScape);
}

TEST(SaveGraphLogic, UnitsConvertBetweenPixelsCentimetresAndInches)
{
    TSaveGraphLogic d = preparedDialog();
    // The two setters only store what was typed. The factor of this row is 1.0, yet the height
    // stays 5.08 and is not pulled to 2.54.
    d.setWidthField(2, 2.54);
    d.setHeightField(2, 5.08);
    d.unitChanged(2, unitInch);
    EXPECT_DOUBLE_EQ(d.row(2).widthField, 1.0);
    EXPECT_DOUBLE_EQ(d.row(2).heightField, 2.0);
    d.unitChanged(2, unitCm);
    EXPECT_DOUBLE_EQ(d.row(2).widthField, 2.54);
    // The resolution matters only on the way to and from pixels: 2.54 cm is one inch and so 300
    // pixels, and 300 pixels lead back to exactly one inch.
    d.resolutionChosen(1); // 300 dpi
    d.unitChanged(2, unitPixels);
    EXPECT_EQ(d.row(2).widthPx, 300);
    EXPECT_EQ(d.row(2).heightPx, 600);
    d.unitChanged(2, unitInch);
    EXPECT_DOUBLE_EQ(d.row(2).widthField, 1.0);
    // The same unit again converts nothing.
    d.setWidthField(2, 7.0);
    d.unitChanged(2, unitInch);
    EXPECT_DOUBLE_EQ(d.row(2).widthField, 7.0);

    // Spin edits follow each other through the aspect factor.
    d.widthSpinChanged(1, 500);
    EXPECT_EQ(d.row(1).heightPx, 600);
    d.heightSpinChanged(1, 120);
    EXPECT_EQ(d.row(1).widthPx, 100);
    // With the height fixed a left field sets the width.
    d.fixedSideChosen(1, false);
    d.setHeightField(1, 12.0);
    d.fieldLeft(1);
    EXPECT_DOUBLE_EQ(d.row(1).widthField, 10.0);
}

TEST(SaveGraphLogic, ResolutionItems)
{
    // The last item is the custom resolution, which starts at 200 dpi.
    const int expected[] = {96, 300, 500, 1000, 200};
    TSaveGraphLogic d;
    EXPECT_EQ(d.resolutionIndex(), 2);
    for (int i = 0; i < 5; ++i) {
        d.resolutionChosen(i);
        EXPECT_EQ(d.dpi(), expected[i]) << i;
        EXPECT_EQ(d.customDpiVisible(), i == 4);
    }
    // Item 4 is still selected after the loop, so dpi() answers the custom value, which is held
    // within 10 and 10000.
    d.setCustomDpi(5);
    EXPECT_EQ(d.dpi(), 10);
    d.setCustomDpi(20000);
    EXPECT_EQ(d.dpi(), 10000);
}

TEST(SaveGraphLogic, OkNeedsANameForEveryRowToBeSaved)
{
    TSaveGraphLogic d = preparedDialog();
    // All four rows are marked and none has a name.
    EXPECT_FALSE(d.canSave());
    d.fileChosen(0, "a.png");
    d.fileChosen(1, "  ");
    // Clearing the rows without a usable name leaves row 0, whose name is enough.
    for (int i = 1; i < 4; ++i)
        d.checkClicked(i, false);
    EXPECT_TRUE(d.canSave());
    d.checkClicked(1, true);
    EXPECT_FALSE(d.canSave()); // a blank name does not count
    EXPECT_TRUE(d.rowState(1).browseVisible);
    EXPECT_FALSE(d.rowState(0).browseVisible);
    for (int i = 0; i < 4; ++i)
        d.checkClicked(i, false);
    // With nothing marked there is nothing to save, even though row 0 has a name.
    EXPECT_FALSE(d.canSave());

    // Simple mode: row 0's name alone decides, and only row 0 is saved.
    d.setAdvanced(false);
    EXPECT_TRUE(d.canSave());
    EXPECT_FALSE(d.rowState(1).visible);
    // Row 0 was unchecked just above. Simple mode overrides the check marks both when deciding
    // about OK and when storing.
    ASSERT_TRUE(d.storeRecords());
    EXPECT_TRUE(d.getProperty(0, 1).doSave);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(d.getProperty(i, 1).doSave) << i;
}

TEST(SaveGraphLogic, IndexPastTheLastRowAnswersRowZero)
{
    TSaveGraphLogic d;
    std::vector<TSaveGraphProperty> one(1);
    one[0].graphName = "density plot";
    one[0].width = 300;
    one[0].height = 360;
    one[0].orientFacs = {5.0 / 6.0};
    d.init(one, 1);
    d.setVars(".png");
    // With one row the only valid index is 0; asking for index 1 falls back to row 0 instead of
    // failing.
    EXPECT_EQ(d.getProperty(1, 1).graphName, "density plot");
}

TEST(SaveGraphLogic, NoUserInteractionChecksOnlyTheDensityPlot)
{
    TSaveGraphLogic d = preparedDialog();
    // Starting in simple mode shows that the unattended run switches to advanced mode itself,
    // which it needs because simple mode would save row 0 and not the density plot.
    d.setAdvanced(false);
    ASSERT_TRUE(d.setNoUserInteraction("/tmp/out.png", 0));
    EXPECT_TRUE(d.advanced());
    for (int i = 0; i < 4; ++i) {
        const TSaveGraphProperty p = d.getProperty(i, 1);
        EXPECT_EQ(p.doSave, i == 1) << i;
        // Every row receives the file name, also those that are not saved; doSave alone tells them
        // apart.
        EXPECT_EQ(p.name, "/tmp/out.png");
        EXPECT_EQ(p.dpi, 96);
    }
    // 16 cm * 6/5 at 96 dpi.
    EXPECT_EQ(d.getProperty(1, 1).width, 605);
    EXPECT_EQ(d.getProperty(1, 1).height, 726);
}

TEST(SaveGraphLogic, TooLargeAPictureIsRefusedWith103)
{
    // Two limits apply: a side may have at most 32000 pixels and the picture at most 100000000. 30
    // cm at 1000 dpi keeps both sides below the first limit, but 11811 * 8858 is about 104.6
    // million.
    struct Case {
        double widthCm;
        int dpiIndex;
        bool passes;
    } cases[] = {// 6299 x 4724 and 3780 x 2835 pass; 11811 x 8858 is
                 // too many pixels, 1e6 cm too wide a side.
                 {16, 3, true},
                 {100, 0, true},
                 {30, 3, false},
                 {1e6, 0, false}};
    for (const Case& c : cases) {
        TSaveGraphLogic d = preparedDialog();
        for (int i = 1; i < 4; ++i)
            d.checkClicked(i, false);
        d.fileChosen(0, "a.png");
        d.resolutionChosen(c.dpiIndex);
        d.setWidthField(0, c.widthCm);
        // Leaving the field makes the height follow the new width; without it the row would keep
        // the height for 16 cm.
        d.fieldLeft(0);
        // Created after the preparations, so only messages from storeRecords() are collected.
        RecordErrors errors;
        EXPECT_EQ(d.storeRecords(), c.passes) << c.widthCm;
        EXPECT_EQ(errors.numbers, c.passes ? std::vector<int>{} : std::vector<int>{103}) << c.widthCm;
        if (!c.passes) {
            // The file was chosen in the row, but the size check comes before anything is written
            // to the records.
            EXPECT_EQ(d.getProperty(0, 1).name, "") << "nothing stored";
        }
    }
    // 32000 * 3125 is exactly 100000000 pixels with one side at its limit, so both bounds are
    // still allowed. The next three break the side limit, the pixel limit and the need for a
    // positive size.
    EXPECT_EQ(pictureSizeProblem(32000, 3125), "");
    EXPECT_NE(pictureSizeProblem(32001, 10), "");
    EXPECT_NE(pictureSizeProblem(20000, 20000), "");
    EXPECT_NE(pictureSizeProblem(0, 10), "");
}

TEST(PixelDimLogic, SixteenCentimetresAt500DpiAndTheRefusals)
{
    TPixelDimLogic d;
    // The arguments are the smallest size allowed and also set the proportions: 16 cm wide gives
    // 16 * 300 / 400 = 12 cm high.
    d.SetVars(400, 300);
    EXPECT_EQ(d.edit1(), "16");
    EXPECT_EQ(d.edit2(), std::string("12") + getDecimalSeparator() + "00");
    EXPECT_EQ(d.unitLabel(), "cm");
    d.formShow();
    // The pixel texts belong to the default of 500 dpi: 16 / 2.54 * 500 = 3149.6 and 12 / 2.54 *
    // 500 = 2362.2, both rounded.
    EXPECT_EQ(d.widthText(), "3150");
    EXPECT_EQ(d.heightText(), "2362");
    EXPECT_EQ(d.getDPI(), 500);
    {
        RecordErrors errors;
        EXPECT_TRUE(d.accept());
        EXPECT_TRUE(errors.numbers.empty());
    }
    EXPECT_EQ(d.getX(), 3150);

    d.resolutionChosen(4);
    EXPECT_TRUE(d.customDpiVisible());
    EXPECT_EQ(d.widthText(), "1260"); // 16 / 2.54 * 200
    d.unitChosen(2);
    EXPECT_EQ(d.unitLabel(), "inch");
    // Comma and point are both read as the decimal separator, whatever the locale: 2.5 inch * 200
    // dpi = 500 pixels and 1.5 * 200 = 300.
    d.setEdit1("2,5");
    d.setEdit2("1.5");
    d.recalculate();
    EXPECT_EQ(d.widthText(), "500");
    EXPECT_EQ(d.heightText(), "300");

    struct Case {
        const char* width;
        const char* height;
        int error;
        const char* text;
    } cases[] = {
        {"abc", "300", 101, ""},
        {"500", "3.5", 102, ""},
        {"399", "300", 103, "Width need to be >= 400"},
        {"400", "299", 103, "Height need to be >= 300"},
        {"40000", "300", 103, "Width need to be <= 32000"},
        {"30000", "30000", 103, "The picture may hold at most 100000000 pixels"},
    };
    // Each case breaks one rule and must give exactly one message. An unreadable width is 101 and
    // an unreadable height 102, where "3.5" fails because pixels are whole numbers; readable sizes
    // outside the limits share 103 and differ in the text.
    for (const Case& c : cases) {
        // A new object for each case, so no text or unit is carried over from the case before.
        TPixelDimLogic e;
        e.SetVars(400, 300);
        e.unitChosen(1);
        e.setWidthText(c.width);
        e.setHeightText(c.height);
        RecordErrors errors;
        EXPECT_FALSE(e.accept()) << c.width;
        EXPECT_EQ(errors.numbers, std::vector<int>{c.error}) << c.width;
        EXPECT_EQ(errors.texts.at(0), c.text) << c.width;
        EXPECT_EQ(e.message(), "Please enter the messurements for the picture.");
    }
}

} // namespace
} // namespace lamivex
