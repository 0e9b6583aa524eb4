/*
 * Paints and measures tape cells from a table of glyph indexes and advances for the 256 Latin-1
 * characters, built once per font by Prepare. Drawable checks that a text is entirely in that
 * table, and TableWidth sums advances from it. paint and TextWidth both use the table when
 * Drawable allows and Qt's ordinary text drawing and metrics otherwise, so measuring and painting
 * agree. The table lives in mutable members and is rebuilt whenever a different font comes in.
 */
#include "windows/tape/tape_cell_painter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

#include <cmath>

namespace jl {

bool TapeCellPainter::Prepare(const QFont& font) const {
    // The table is reused for the same font; a font whose raw form was invalid is tried again on
    // each call.
    if (raw_.isValid() && font == font_) return ready_;
    font_ = font;
    raw_ = QRawFont::fromFont(font);
    ready_ = false;
    if (!raw_.isValid()) return false;
    QString latin1(256, QChar());
    for (int c = 0; c < 256; ++c) latin1[c] = QChar(c);
    int count = 256;
    // Glyph 0 marks a character the font lacks; Drawable refuses any text containing one.
    if (!raw_.glyphIndexesForChars(latin1.constData(), 256, glyphs_.data(), &count) || count != 256) return false;
    QVector<quint32> indexes(glyphs_.begin(), glyphs_.end());
    const QVector<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
    if (advances.size() != 256) return false;
    for (int c = 0; c < 256; ++c) advances_[static_cast<size_t>(c)] = advances[c].x();
    ready_ = true;
    return true;
}

bool TapeCellPainter::Drawable(const QString& text, const QFont& font) const {
    if (!Prepare(font)) return false;
    for (QChar ch : text) {
        if (ch.unicode() >= 256 || glyphs_[ch.unicode()] == 0) return false;
    }
    return true;
}

qreal TapeCellPainter::TableWidth(const QString& text) const {
    qreal width = 0;
    // No range check is made, so only text Drawable accepted may be passed.
    for (QChar ch : text) width += advances_[ch.unicode()];
    return width;
}

double TapeCellPainter::TextWidth(const QString& text, const QFont& font) const {
    // Both paths round to whole pixels, and text the table cannot draw is measured the same way it
    // is painted.
    if (!Drawable(text, font)) return std::round(QFontMetricsF(font).horizontalAdvance(text));
    return std::round(TableWidth(text));
}

void TapeCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active)  ? QPalette::Normal
                                                                                 : QPalette::Inactive;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QRect box = option.rect.adjusted(3, 0, -3, 0);   // the cell's inner margin
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    if (!Drawable(text, option.font)) {
        painter->save();
        painter->setFont(option.font);
        painter->drawText(box, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
        painter->restore();
        return;
    }

    // QRect::right() is the last pixel inside, so right() + 1 is the box's edge and right-aligned
    // text ends exactly there.
    qreal x = (alignment & Qt::AlignRight) ? box.right() + 1 - TableWidth(text) : box.left();
    // Centres ascent plus descent in the box: a 20-pixel box with ascent 12 and descent 4 puts the
    // baseline at top + 2 + 12.
    const qreal baseline = box.top() + (box.height() - (raw_.ascent() + raw_.descent())) / 2 + raw_.ascent();
    // Only the glyphs that lie wholly inside the cell are drawn.
    QVarLengthArray<quint32, 32> glyphs;
    QVarLengthArray<QPointF, 32> positions;
    for (QChar ch : text) {
        const qreal advance = advances_[ch.unicode()];
        // A glyph partly outside the box is skipped whole, so an overlong right-aligned text loses
        // its leftmost characters.
        if (x >= box.left() && x + advance <= box.right() + 1) {
            glyphs.append(glyphs_[ch.unicode()]);
            positions.append(QPointF(x, baseline));
        }
        x += advance;
    }
    if (glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
    // The positions are already in cell coordinates, so the run is drawn at the origin.
    painter->drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace jl
