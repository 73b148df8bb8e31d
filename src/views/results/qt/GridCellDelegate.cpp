/*
 * Draws plain number cells as ready-made glyph runs and hands the others to the base delegate.
 * paint() first sorts out the cells whose state, alignment, direction or style it does not cover,
 * then asks glyphTable() for the measurements of the cell's font and adds up the glyph positions
 * character by character. The table and the style check are cached in mutable members for one font
 * and one style at a time, so a grid that alternates between two fonts measures again at each
 * change.
 */
#include "views/results/qt/GridCellDelegate.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QVarLengthArray>

#include <cmath>

namespace lamivex {

namespace {

// The characters number texts are written with.
const QString kNumberChars = QStringLiteral("0123456789.,-+eE");

// aText laid out on one line as the item view lays out a cell's text.
void layOut(QTextLayout& aLayout, const QString& aText, const QFont& aFont)
{
    aLayout.setText(aText);
    aLayout.setFont(aFont);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    aLayout.setTextOption(option);
    aLayout.beginLayout();
    QTextLine line = aLayout.createLine();
    line.setLineWidth(100000);
    line.setPosition(QPointF(0, 0));
    aLayout.endLayout();
}

} // namespace

const TGridCellDelegate::TGlyphTable& TGridCellDelegate::glyphTable(const QFont& aFont) const
{
    if (fHaveTable && fTable.font == aFont)
        return fTable;
    TGlyphTable t;
    t.font = aFont;
    // Stored as unusable before anything is measured, so each early return below leaves a
    // remembered refusal. The font is then not measured again for every cell that uses it.
    fTable = t;
    fHaveTable = true;
    // One character at a time: its glyph, advance and offset, all from one
    // font, on one baseline and with one line height.
    bool first = true;
    for (QChar c : kNumberChars) {
        QTextLayout layout;
        layOut(layout, QString(c), aFont);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
            return fTable;
        const QTextLine line = layout.lineAt(0);
        const QPointF at = runs[0].positions()[0];
        if (first) {
            t.rawFont = runs[0].rawFont();
            t.baseline = at.y();
            t.height = static_cast<int>(line.height());
            first = false;
        } else if (!(runs[0].rawFont() == t.rawFont) || at.y() != t.baseline ||
                   static_cast<int>(line.height()) != t.height) {
            return fTable;
        }
        const auto u = c.unicode();
        t.glyph[u] = runs[0].glyphIndexes()[0];
        t.advance[u] = line.naturalTextWidth();
        t.offset[u] = at.x();
        t.known[u] = true;
    }
    // Every pair, all in one line, must be placed as its characters alone:
    // no kerning, no joining.
    QString pairs;
    for (QChar a : kNumberChars)
        for (QChar b : kNumberChars)
            pairs += QString(a) + b;
    QTextLayout layout;
    layOut(layout, pairs, aFont);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != pairs.size())
        return fTable;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> at = runs[0].positions();
    qreal x = 0;
    // Positions must match exactly. With advances of 7, the third character is expected at 14 plus
    // its own offset; a kerned pair shifts its second character and leaves the table unusable.
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const auto u = pairs[i].unicode();
        if (glyphs[i] != t.glyph[u] || at[i] != QPointF(x + t.offset[u], t.baseline))
            return fTable;
        x += t.advance[u];
    }
    if (layout.lineAt(0).naturalTextWidth() != x)
        return fTable;
    t.usable = true;
    fTable = t;
    return fTable;
}

void TGridCellDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                              const QModelIndex& aIndex) const
{
    const QWidget* widget = aOption.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const auto plainStyle = [this, style] {
        // The name is looked up only when the style differs from the last one seen. As the last
        // operand of the test below, the lambda is not reached by cells already refused for
        // another reason.
        if (style != fStyle) {
            const QString name = style->name();
            fStyle = style;
            fPlainStyle = name.compare("fusion", Qt::CaseInsensitive) == 0 ||
                          name.compare("windows", Qt::CaseInsensitive) == 0;
        }
        return fPlainStyle;
    };
    constexpr auto kOwnState = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    const QVariant value = aIndex.data(Qt::DisplayRole);
    const QVariant alignValue = aIndex.data(Qt::TextAlignmentRole);
    const Qt::Alignment align =
        alignValue.isValid() ? Qt::Alignment(alignValue.toInt()) : aOption.displayAlignment;
    if ((aOption.state & kOwnState) || (aOption.features & QStyleOptionViewItem::Alternate) ||
        aOption.direction != Qt::LeftToRight || value.typeId() != QMetaType::QString ||
        (align != (Qt::AlignRight | Qt::AlignVCenter) && align != (Qt::AlignLeft | Qt::AlignVCenter)) ||
        !plainStyle()) {
        QStyledItemDelegate::paint(aPainter, aOption, aIndex);
        return;
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return;
    const TGlyphTable& t = glyphTable(aOption.font);
    if (!t.usable) {
        QStyledItemDelegate::paint(aPainter, aOption, aIndex);
        return;
    }
    QVarLengthArray<quint32, 32> glyphs(text.size());
    QVarLengthArray<QPointF, 32> positions(text.size());
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto u = text[i].unicode();
        // The range check comes first because the arrays hold 128 entries. A character such as
        // U+2212 would otherwise index past their end.
        if (u >= 128 || !t.known[u]) {
            QStyledItemDelegate::paint(aPainter, aOption, aIndex);
            return;
        }
        glyphs[i] = t.glyph[u];
        positions[i] = QPointF(width + t.offset[u], 0);
        width += t.advance[u];
    }
    // The item view's text rectangle and the line's place in it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = aOption.rect.adjusted(margin, 0, -margin, 0);
    // The base delegate shortens a text that is too wide with an ellipsis, which the glyph table
    // cannot do.
    if (width > textRect.width()) {
        QStyledItemDelegate::paint(aPainter, aOption, aIndex);
        return;
    }
    const int top = textRect.top() + (textRect.height() - t.height) / 2;
    const qreal left = (align & Qt::AlignRight) ? textRect.x() + (textRect.width() - width) : textRect.x();
    // The run points into the arrays above, nothing is copied.
    QGlyphRun run;
    run.setRawFont(t.rawFont);
    run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
    QPalette::ColorGroup group =
        (aOption.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // A disabled cell keeps the disabled colour in an inactive window too; only an enabled one
    // changes to the inactive group.
    if (group == QPalette::Normal && !(aOption.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // The painter goes on to other cells after this one, so its pen is put back below.
    const QPen pen = aPainter->pen();
    aPainter->setPen(aOption.palette.color(group, QPalette::Text));
    aPainter->drawGlyphRun(QPointF(left, top + t.baseline), run);
    aPainter->setPen(pen);
    ++fTableCells;
}

} // namespace lamivex
