#pragma once
// The cell painter of the field data grid. A number that fits its cell is
// drawn from a table of the number characters' glyphs, placed where the
// item view's own text layout places them, with one layout per font instead
// of three per cell. Everything else goes through QStyledItemDelegate: a
// selected, focused or alternate cell, a text to be cut short, a character
// outside the table, a font whose number characters kern or join, a style
// other than the plain ones. For models whose cells hold a text and an
// alignment only.

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>

#include <array>

namespace lamivex {

class TGridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override;

    // Cells drawn from the glyph table (for tests).
    int tableCells() const { return fTableCells; }

private:
    struct TGlyphTable {
        QFont font;
        bool usable = false;
        QRawFont rawFont;
        std::array<quint32, 128> glyph{};
        std::array<qreal, 128> advance{};
        std::array<qreal, 128> offset{};
        std::array<bool, 128> known{};
        qreal baseline = 0;
        int height = 0;
    };

    const TGlyphTable& glyphTable(const QFont& aFont) const;

    mutable TGlyphTable fTable;
    mutable bool fHaveTable = false;
    mutable int fTableCells = 0;
    mutable const QStyle* fStyle = nullptr;
    mutable bool fPlainStyle = false;
};

} // namespace lamivex
