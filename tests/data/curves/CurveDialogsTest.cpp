/*
 * Tests the models behind the dialogs that assign columns and dimensions to measured quantities,
 * without opening a window. Both models hold a selected item and a visibility for their rows;
 * set-up methods choose the rows, and ini sections store the selections. A replaceable show
 * procedure stands in for the modal dialog, and hidden mode bypasses it. The last test covers the
 * list that picks a pair of dialogs by file extension and falls back to standard ones.
 */
#include "data/curves/CurveDialogs.h"
#include "data/curves/NullCurveDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lamivex {
namespace {

using Q = TCurveQuantity;

// Collects the rows in ascending enum order, so an expected list must be sorted before it is
// compared.
std::vector<Q> visibleRows(const TCurveDialogModelBase& m)
{
    std::vector<Q> rows;
    for (int q = 0; q < kCurveQuantityCount; ++q)
        if (m.isRowVisible(static_cast<Q>(q)))
            rows.push_back(static_cast<Q>(q));
    return rows;
}

TEST(CurveDialogsTest, ColumnItemsAndAnswers)
{
    TColumnDialogModel m(true);
    const auto items = m.getColumnItems();
    // There are 26 letters plus the closing entry "no column".
    ASSERT_EQ(items.size(), 27u);
    EXPECT_EQ(items[2], "column C");
    EXPECT_EQ(items[25], "column Z");
    EXPECT_EQ(items[26], "no column");
    m.selectItem(Q::force, 2);
    // Items count from 0 and columns from 1, so item 2 is column 3. The last item, 26, stands for
    // no column and gives 0 instead of 27.
    EXPECT_EQ(m.getForceColumn(), 3);
    m.selectItem(Q::force, 26);
    EXPECT_EQ(m.getForceColumn(), 0);
    m.selectItem(Q::force, 40); // outside the list: nothing selected
    EXPECT_EQ(m.getForceColumn(), 0);
    // The first argument switches the captions from letters to numbers.
    m.initGUI(false, false);
    EXPECT_EQ(m.getColumnItems()[0], "column 1");
    // None of these three rows was selected above, so these are defaults. They differ from those
    // used for missing ini keys, where depth is column 2 and penetration depth column 1.
    EXPECT_EQ(m.getDepthColumn(), 1);
    EXPECT_EQ(m.getTimeColumn(), 4);
    EXPECT_EQ(m.getPenetrationDepthColumn(), 6);
}

TEST(CurveDialogsTest, EmptySectionsGiveTheMissingKeyDefaults)
{
    auto ini = createMemoryIniFile();
    TColumnDialogModel cols;
    cols.loadFromIni(*ini, "cols");
    // With no keys in the section each row falls back to its own default; 0 means that no column
    // is assigned.
    const std::pair<Q, int> wantCols[] = {
        {Q::depth, 2},
        {Q::force, 3},
        {Q::time, 4},
        {Q::youngsModulus, 8},
        {Q::hardness, 9},
        {Q::xPosition, 2},
        {Q::yPosition, 3},
        {Q::area, 0},
        {Q::radius, 0},
        {Q::lateralForce, 0},
        {Q::lateralDepth, 0},
        {Q::lateralTime, 0},
        {Q::reducedYoungsModulus, 0},
        {Q::poissonsRatio, 0},
        {Q::path, 1},
        {Q::friction, 1},
        {Q::m, 1},
        {Q::c, 1},
        {Q::plasticDepth, 1},
        {Q::stiffness, 1},
        {Q::postScan, 1},
        {Q::penetrationDepth, 1},
    };
    for (auto [q, col] : wantCols)
        EXPECT_EQ(cols.getColumn(q), col) << curveQuantityInfo(q).caption;

    TDimensionsModel dims;
    dims.loadFromIni(*ini, "dims");
    // This table has 18 rows against 22 for the columns, since friction, m, c and Poisson's ratio
    // have no dimension.
    const std::pair<Q, int> wantDims[] = {
        {Q::depth, -3},
        {Q::force, -3},
        {Q::time, 0},
        {Q::lateralTime, -3},
        {Q::xPosition, 0},
        {Q::yPosition, 0},
        {Q::youngsModulus, 9},
        {Q::reducedYoungsModulus, 9},
        {Q::hardness, 9},
        {Q::area, 6},
        {Q::stiffness, 0},
        {Q::lateralForce, 0},
        {Q::path, 3},
        {Q::radius, 3},
        {Q::plasticDepth, 3},
        {Q::postScan, 3},
        {Q::penetrationDepth, 3},
        {Q::lateralDepth, 3},
    };
    for (auto [q, exp] : wantDims)
        EXPECT_EQ(dims.getDimension(q), exp) << curveQuantityInfo(q).caption;
}

TEST(CurveDialogsTest, SelectionsSurviveSaveAndLoad)
{
    auto ini = createMemoryIniFile();
    TColumnDialogModel cols;
    TDimensionsModel dims;
    for (int q = 0; q < kCurveQuantityCount; ++q) {
        // 5 and 27 share no divisor, so up to 27 rows in sequence get different items. A row saved
        // under the key of another would be noticed.
        cols.selectItem(static_cast<Q>(q), (q * 5) % 27);
        dims.selectItem(static_cast<Q>(q), q % 4);
    }
    cols.save2ini(*ini, "cols");
    dims.save2ini(*ini, "dims");
    ini->setActiveSection("cols");
    EXPECT_EQ(ini->getSectionValues().front(), "area=3");
    EXPECT_EQ(ini->getSectionValues().size(), 22u);
    ini->setActiveSection("dims");
    EXPECT_EQ(ini->getSectionValues().size(), 18u);
    EXPECT_EQ(ini->readIntegerValue("force", -1), 1);

    // Fresh models are loaded, so equal selections can only come from the file and not from state
    // left in the first pair.
    TColumnDialogModel cols2;
    TDimensionsModel dims2;
    cols2.loadFromIni(*ini, "cols");
    dims2.loadFromIni(*ini, "dims");
    for (int q = 0; q < kCurveQuantityCount; ++q) {
        EXPECT_EQ(cols2.getSelectedItem(static_cast<Q>(q)), cols.getSelectedItem(static_cast<Q>(q)));
        EXPECT_EQ(dims2.getSelectedItem(static_cast<Q>(q)), dims.getSelectedItem(static_cast<Q>(q)));
    }

    ini->setActiveSection("cols");
    ini->writeIntegerValue("depth", 99); // no item
    ini->setActiveSection("dims");
    ini->writeIntegerValue("depth", 99); // counts as missing: nm
    cols2.loadFromIni(*ini, "cols");
    dims2.loadFromIni(*ini, "dims");
    // The two models answer an unknown item differently. The column becomes 0, no column, and not
    // the missing-key default 2; the dimension does return to its missing-key default.
    EXPECT_EQ(cols2.getDepthColumn(), 0);
    EXPECT_EQ(dims2.getDepthDimension(), -3);
}

TEST(CurveDialogsTest, SetUpsShowExactlyTheirRows)
{
    // One model runs through all set-ups in turn, so each set-up must also hide the rows that the
    // one before it has shown.
    TColumnDialogModel cols;
    struct ColCase {
        void (TColumnDialogModel::*setUp)();
        std::vector<Q> rows;
    } colCases[] = {
        {&TColumnDialogModel::initLoadDepthCurve, {Q::depth, Q::force, Q::time}},
        {&TColumnDialogModel::initLoadDepthCurveLateral,
         {Q::depth, Q::force, Q::time, Q::lateralForce, Q::lateralDepth, Q::lateralTime}},
        {&TColumnDialogModel::initPathScan2ColumnDepth, {Q::depth, Q::path}},
        {&TColumnDialogModel::initPathScan2ColumnFriction, {Q::path, Q::friction}},
        {&TColumnDialogModel::initCSMValues,
         {Q::depth, Q::force, Q::youngsModulus, Q::radius, Q::plasticDepth, Q::stiffness, Q::c}},
        {&TColumnDialogModel::initTembrikMeasurement,
         {Q::force, Q::path, Q::friction, Q::lateralForce, Q::postScan, Q::penetrationDepth}},
    };
    for (const auto& tc : colCases) {
        (cols.*tc.setUp)();
        // The table lists rows in reading order, so a copy is sorted to match the enum order of
        // visibleRows.
        auto want = tc.rows;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(visibleRows(cols), want);
    }

    // The same reuse applies here. Friction appears in the column set-ups but not in these, as it
    // has no dimension row.
    TDimensionsModel dims;
    struct DimCase {
        void (TDimensionsModel::*setUp)();
        std::vector<Q> rows;
    } dimCases[] = {
        {&TDimensionsModel::initLoadDepthTime, {Q::depth, Q::force, Q::time}},
        {&TDimensionsModel::initLoadDepthTimeWithLateral,
         {Q::depth, Q::force, Q::time, Q::lateralForce, Q::lateralDepth, Q::lateralTime}},
        {&TDimensionsModel::initLoadDepthTimeWithPosition,
         {Q::depth, Q::force, Q::time, Q::xPosition, Q::yPosition}},
        {&TDimensionsModel::initForceFrictionPath, {Q::force, Q::path}},
        {&TDimensionsModel::initTembrikMeasurement,
         {Q::force, Q::path, Q::lateralForce, Q::postScan, Q::penetrationDepth}},
    };
    for (const auto& tc : dimCases) {
        (dims.*tc.setUp)();
        auto want = tc.rows;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(visibleRows(dims), want);
    }
}

TEST(CurveDialogsTest, ResultSetUpsSelectTheirColumnsAndCaptionOnce)
{
    TColumnDialogModel cols;
    TDimensionsModel dims;
    cols.initOPResults(10);
    // The second call is deliberate: the caption must gain the word "effective" once and not again
    // with each set-up.
    cols.initOPResults(10);
    dims.initOPResults();
    EXPECT_EQ(cols.getRowCaption(Q::youngsModulus), "effective Young's modulus");
    EXPECT_EQ(dims.getRowCaption(Q::youngsModulus), "effective Young's modulus");
    EXPECT_EQ(cols.getHardnessColumn(), 9);
    EXPECT_EQ(cols.getYoungsModulusColumn(), 8);
    EXPECT_EQ(cols.getAreaColumn(), 0);
    EXPECT_EQ(cols.getPoissonsRationModulusColumn(), 0);
    // The row is visible although its column is 0, so visibility and an assigned column are
    // independent of each other.
    EXPECT_TRUE(cols.isRowVisible(Q::poissonsRatio));
    EXPECT_FALSE(dims.isRowVisible(Q::poissonsRatio));
    EXPECT_EQ(dims.getHardnessDimension(), 9);
}

TEST(CurveDialogsTest, HiddenModeNeverShowsAndIgnoresSetUps)
{
    TColumnDialogModel cols;
    TDimensionsModel dims;
    int shown = 0;
    // Counts its calls and answers with cancel, so a test can tell a dialog that was shown from
    // one that was skipped.
    auto cancel = [&shown] {
        ++shown;
        return TModalResult::mrCancel;
    };
    cols.setShowProc(cancel);
    dims.setShowProc(cancel);
    EXPECT_TRUE(cols.dialogShownAndCancelled());
    EXPECT_TRUE(dims.dialogShownModalAndCancelled());
    EXPECT_EQ(shown, 2);

    // Makes the time row visible before hidden mode starts, which gives the later checks a state
    // that must survive.
    cols.initLoadDepthCurve();
    cols.setHiddenMode();
    dims.setHiddenMode();
    // Ignored in hidden mode: time stays visible and the path row does not appear.
    cols.initPathScan();
    EXPECT_TRUE(cols.isRowVisible(Q::time));
    EXPECT_FALSE(cols.isRowVisible(Q::path));
    // Hidden mode reports "not cancelled" without calling the show procedure, so a caller goes on
    // with the current selections and the counter stays at 2.
    EXPECT_FALSE(cols.dialogShownAndCancelled());
    EXPECT_FALSE(dims.dialogShownModalAndCancelled());
    EXPECT_EQ(shown, 2);
    // The selections in hidden mode equal the defaults for missing ini keys: depth 2, force 3, no
    // lateral force, and -3 for both dimensions.
    EXPECT_EQ(cols.getDepthColumn(), 2);
    EXPECT_EQ(cols.getForceColumn(), 3);
    EXPECT_EQ(cols.getLateralForceColumn(), 0);
    EXPECT_EQ(dims.getLoadDimension(), -3);
    EXPECT_EQ(dims.getDepthDimension(), -3);

    cols.initGUI(false, true); // leaves hidden mode
    // The show procedure set at the beginning is still in place after initGUI, so cancel is
    // reported again.
    EXPECT_TRUE(cols.dialogShownAndCancelled());
    dims.initGUI(false);
    EXPECT_TRUE(dims.dialogShownModalAndCancelled());
}

TEST(CurveDialogsTest, DialogPairsByExtension)
{
    auto stdDims = createNullCurveDimensions();
    auto stdCols = createNullCurveColumns();
    auto xlsDims = std::make_shared<TDimensionsModel>();
    auto xlsCols = std::make_shared<TColumnDialogModel>();
    // The same standard dialog is passed twice for each kind, so a lookup without an own entry
    // returns one of these two objects.
    TCurveDataStructureList list(stdDims, stdDims, stdCols, stdCols);
    list.addDataStructureDialogs(".xls", xlsDims, xlsCols);
    EXPECT_EQ(list.getDataDimensionsDialogByExtension(".xls"), xlsDims);
    EXPECT_EQ(list.getDataColumnsDialogByExtension(".xls"), xlsCols);
    // Extensions are compared with regard to case, so ".XLS" finds no entry and gets the standard
    // dialog.
    EXPECT_EQ(list.getDataColumnsDialogByExtension(".XLS"), stdCols);
    // The added pair serves the data lookups only; the result columns for the same extension still
    // come from the standard dialog.
    EXPECT_EQ(list.getOPResultColumnsDialogByExtension(".xls"), stdCols);
    // An extension can be registered once. A second attempt throws, even with the same dialogs,
    // and does not replace the entry silently.
    EXPECT_THROW(list.addDataStructureDialogs(".xls", xlsDims, xlsCols), std::invalid_argument);
}

} // namespace
} // namespace lamivex
