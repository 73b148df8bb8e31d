/*
 * Checks TFieldDataGrid, which shows one plane of a field as a table and exports it. Each test
 * builds a small field, selects a plane with fillGrid and then reads cells, captions or exported
 * files. Row 0 and column 0 hold the positions, so values start at cell (1, 1). Values are shown
 * in a unit that depends on the extremes of the plane, and the last test counts how often the
 * field is read to find them.
 */
#include "views/results/FieldDataGrid.h"

#include "core/base/LamivexTypes.h"
#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace lamivex;

namespace {

// 3 x 2 x 2 points over x 0..2, y 5..6, z 0..4; component 10 = x + 10 y + 100 z (1-based indexes).
std::unique_ptr<TQVField> makePlaneField()
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 2, 5, 6, 0, 4, 3, 2, 2));
    f->initField(0);
    // Each digit of the stored number names one index, so a wrong cell shows which index went
    // astray: (1, 1, 1) holds 111 and (3, 2, 2) holds 223.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 2; ++z)
                f->setValue(x, y, z, 0, 10, x + 10.0 * y + 100.0 * z);
    return f;
}

// Counts the values read from it.
class TCountingField : public TQVField {
public:
    // The count works because the base method is virtual and is overridden here. reads is mutable
    // since the method is const.
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        ++reads;
        return TQVField::getValueFromRangeArray(x, y, z, s, c);
    }
    mutable int reads = 0;
};

// Expected texts are written with a point. This puts in the decimal separator in use, so the tests
// hold for either setting.
std::string sep(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

} // namespace

TEST(FieldDataGrid, FillsHeadersAndValuesOfEachPlane)
{
    const auto f = makePlaneField();
    TFieldDataGrid grid;
    // The plane index counts from 0 while fixedIndex counts from 1, so 1 selects the second z
    // position and cell (1, 1) holds 1 + 10 + 200 = 211.
    grid.fillGrid(*f, TFieldPlane::xy, 10, 1, 0);
    EXPECT_EQ(grid.fixedIndex(), 2);
    ASSERT_EQ(grid.columnCount(), 3);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cellText(0, 0), "");
    EXPECT_EQ(grid.cellText(3, 0), sep("2.00"));
    EXPECT_EQ(grid.cellText(0, 2), sep("6.00"));
    // The unit is chosen by the grid, so its factor is taken from one cell with a known stored
    // value and used to predict the others.
    const double scale = grid.value(1, 1) / 211.0; // the unit's scale
    EXPECT_DOUBLE_EQ(grid.value(3, 2), 223.0 * scale);
    EXPECT_EQ(grid.cellText(3, 2), floatToStrFixed(223.0 * scale));
    EXPECT_EQ(grid.unitLabel().rfind(f->getComponentNames()[9], 0), 0u) << grid.unitLabel();

    struct Case {
        TFieldPlane plane;
        int columns, rows;
        int c, r; // a cell
        double stored;
    };
    // Index 0 fixes y = 1 for xz and x = 1 for yz. Columns follow the first letter and rows the
    // second, so cell (2, 2) of xz holds 212 and cell (2, 1) of yz holds 121.
    for (const Case& c :
         {Case{TFieldPlane::xz, 3, 2, 2, 2, 2 + 10 + 200}, Case{TFieldPlane::yz, 2, 2, 2, 1, 1 + 20 + 100}}) {
        grid.fillGrid(*f, c.plane, 10, 0, 0);
        EXPECT_EQ(grid.columnCount(), c.columns);
        EXPECT_EQ(grid.rowCount(), c.rows);
        EXPECT_EQ(grid.verticalCaption(), captionWithUnit(f->getZAxisCaption(), f->getZAxisUnit()));
        EXPECT_DOUBLE_EQ(grid.value(c.c, c.r), c.stored * scale);
    }
    // xz rows are headed by the stored z positions.
    grid.fillGrid(*f, TFieldPlane::xz, 10, 0, 0);
    EXPECT_EQ(grid.rowPositions(), (std::vector<double>{f->getZValue(0), f->getZEnd()}));
}

TEST(FieldDataGrid, ExportsCsvOrTheListPair)
{
    const auto f = makePlaneField();
    TFieldDataGrid grid;
    grid.fillGrid(*f, TFieldPlane::xy, 10, 0, 0);
    EXPECT_EQ(grid.xyzText(), "List(0.00,2.00,3,5.00,6.00,2)");
    // The exported list separates its elements by commas, so a decimal comma in the cell text has
    // to become a point before the two are compared.
    const auto shown = [&](int c, int r) {
        std::string t = grid.cellText(c, r);
        for (char& ch : t)
            if (ch == ',')
                ch = '.';
        return t;
    };
    const std::string mth = grid.mthText();
    // The outer list holds the rows and each inner list the three columns of one row.
    EXPECT_EQ(mth, "List(List(" + shown(1, 1) + "," + shown(2, 1) + "," + shown(3, 1) + "),List(" +
                       shown(1, 2) + "," + shown(2, 2) + "," + shown(3, 2) + "))");

    test::TempDir dir;
    // Any case of ".csv" is a CSV file.
    EXPECT_EQ(grid.exportData((dir / "plane.CSV").string()), "");
    const std::string csv = test::readFileBytes(dir / "plane.CSV");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              grid.verticalCaption() + "; " + grid.horizontalCaption() + ";;" + grid.unitLabel());
    // The empty first field stands above the column of row positions, and each value is followed
    // by a semicolon, the last one too.
    EXPECT_NE(csv.find("\n;" + sep("0.00;1.00;2.00;") + "\n"), std::string::npos) << csv;

    // A name without the csv ending yields two files in place of the given one: the ranges with
    // their counts in .xyz and the values in .mth.
    EXPECT_EQ(grid.exportData((dir / "plane.txt").string()), "");
    EXPECT_EQ(test::readFileBytes(dir / "plane.xyz"), "List(0.00,2.00,3,5.00,6.00,2)");
    EXPECT_EQ(test::readFileBytes(dir / "plane.mth"), mth);

    // An unwritable folder: the numbered message, the older file intact.
    const std::string error = grid.exportData((dir / "none" / "plane.csv").string());
    EXPECT_EQ(error.rfind("Error occured while saving the curve.", 0), 0u) << error;
    EXPECT_EQ(test::readFileBytes(dir / "plane.CSV"), csv);
}

// The plane is read for its extremes only when a value or the unit is asked
// for, once; a refill after a value changed reads it again.
TEST(FieldDataGrid, ReadsThePlaneForTheUnitWhenFirstAskedAndAfterAChange)
{
    TCountingField counted;
    counted.init(makeRegionInputs(0, 2, 5, 6, 0, 4, 3, 2, 2));
    counted.initField(0);
    TFieldDataGrid grid;
    grid.fillGrid(counted, TFieldPlane::xy, 10, 0, 0);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(counted.reads, 0);
    grid.unitLabel();
    // One read for each of the 3 * 2 points of the plane; the column count alone needed none.
    EXPECT_EQ(counted.reads, 6);
    grid.unitLabel();
    EXPECT_EQ(counted.reads, 6);
    // A field that cannot tell whether its values changed is read at each fill.
    grid.fillGrid(counted, TFieldPlane::xy, 10, 0, 0);
    grid.unitLabel();
    EXPECT_EQ(counted.reads, 12);

    const auto f = makePlaneField();
    grid.fillGrid(*f, TFieldPlane::xy, 10, 0, 0);
    const std::string before = grid.unitLabel();
    // The point (2, 1, 1) lies in the shown plane, and the huge value moves its extremes far
    // enough to change the unit.
    f->setValue(2, 1, 1, 0, 10, -4e7);
    grid.fillGrid(*f, TFieldPlane::xy, 10, 0, 0);
    // A new grid has nothing kept from an earlier fill, so its label and cell are the measure for
    // the refilled one. The check against the old label makes sure that the unit really changed.
    TFieldDataGrid fresh;
    fresh.fillGrid(*f, TFieldPlane::xy, 10, 0, 0);
    EXPECT_EQ(grid.unitLabel(), fresh.unitLabel());
    EXPECT_NE(grid.unitLabel(), before);
    EXPECT_EQ(grid.cellText(2, 1), fresh.cellText(2, 1));
}
