#include "views/results/qt/GridCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

// Number texts of every kind: short ones drawn from the glyph table, one
// too wide for its cell (cut short), one with letters outside the table,
// an empty one; left and right aligned.
QStandardItemModel* makeModel(QObject* aParent)
{
    const char* texts[] = {"0.52", "-1.46", "1,5e-3", "+12.00", "123456789012345.678", "INF", "", "0"};
    auto* m = new QStandardItemModel(4, 8, aParent);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) {
            auto* item = new QStandardItem(QString(texts[(r + c) % 8]));
            item->setTextAlignment(r % 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            m->setItem(r, c, item);
        }
    return m;
}

// The table grabbed; aTableCells, with our delegate, the cells of that one
// paint drawn from the glyph table.
QImage paintTable(TGridCellDelegate* aDelegate, bool aSelect, int* aTableCells = nullptr,
                  const QFont* aFont = nullptr)
{
    QTableView view;
    if (aFont)
        view.setFont(*aFont);
    view.setModel(makeModel(&view));
    if (aDelegate)
        view.setItemDelegate(aDelegate);
    view.horizontalHeader()->setDefaultSectionSize(64);
    view.resize(700, 220);
    view.show();
    if (aSelect)
        view.setCurrentIndex(view.model()->index(1, 2));
    QApplication::processEvents();
    const int before = aDelegate ? aDelegate->tableCells() : 0;
    QImage image = view.grab().toImage();
    if (aTableCells)
        *aTableCells = aDelegate->tableCells() - before;
    return image;
}

} // namespace

TEST(GridCellDelegate, PaintsEveryCellAsTheStyledDelegateDoes)
{
    for (const bool select : {false, true}) {
        auto* delegate = new TGridCellDelegate;
        int tableCells = 0;
        const QImage ours = paintTable(delegate, select, &tableCells);
        const QImage plain = paintTable(nullptr, select);
        ASSERT_EQ(ours.size(), plain.size());
        EXPECT_EQ(ours, plain) << "selected cell: " << select;
        // Five of the eight texts in each of the four rows come from the
        // glyph table, all but the current cell's (focused, selected or not).
        EXPECT_EQ(tableCells, 19) << "selected cell: " << select;
        delete delegate;
    }
}

TEST(GridCellDelegate, PaintsAsTheStyledDelegateInOtherFonts)
{
    struct Case {
        const char* family;
        int pointSize;
        bool bold;
        double letterSpacing;
    };
    for (const Case& c : {Case{"DejaVu Serif", 9, false, 0}, Case{"DejaVu Sans Mono", 11, false, 0},
                          Case{"DejaVu Sans", 13, true, 0}, Case{"DejaVu Sans", 7, false, 0},
                          Case{"DejaVu Sans", 10, false, 1.5}}) {
        QFont font(c.family, c.pointSize);
        font.setBold(c.bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, c.letterSpacing);
        TGridCellDelegate delegate;
        const QImage ours = paintTable(&delegate, false, nullptr, &font);
        const QImage plain = paintTable(nullptr, false, nullptr, &font);
        EXPECT_EQ(ours, plain) << c.family << " " << c.pointSize;
    }
}
