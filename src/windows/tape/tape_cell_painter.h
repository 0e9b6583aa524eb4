// Paints the cells of the tape grid. A long tape is scrolled and grows one
// row at a time, and every step repaints the whole visible grid, so the cells
// are drawn from a table of the grid font's glyphs for the 256 Latin-1
// characters (the tape holds nothing else) instead of being shaped anew each
// time. A cell with a character the font lacks is drawn the ordinary way.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>

#include <array>

namespace jl {

class TapeCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the cell's text in one line, aligned as the model says and cut
    // off at the cell's edges, over the selection colour when selected.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width in pixels of `text` in one line of `font`, as the cells are
    // drawn; a double, since a long text's width passes what an int holds.
    double TextWidth(const QString& text, const QFont& font) const;

private:
    // The width of `text` from the glyph table; only for drawable text.
    qreal TableWidth(const QString& text) const;
    // Whether every character of `text` is in the glyph table of `font`.
    bool Drawable(const QString& text, const QFont& font) const;
    // The glyph table for `font`, built when the font is new.
    bool Prepare(const QFont& font) const;

    mutable QFont font_;
    mutable QRawFont raw_;
    mutable bool ready_ = false;   // the table holds every Latin-1 glyph of `font_`
    mutable std::array<quint32, 256> glyphs_{};
    mutable std::array<qreal, 256> advances_{};
};

}  // namespace jl
