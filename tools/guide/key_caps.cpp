/*
 * Draws the guide's key presses as caps. In print, each cap is an inline text object whose
 * character format carries its caption and colours, and KeyCapObject sizes and paints it from that
 * format. On the help page, a cap is bold caption text on the key's colour. InsertKeyCap takes the
 * colours of the first key KeysForToken gives on the K394 model. UseKeyCaps must register the
 * handler with the document's layout before caps are laid out or drawn.
 */
#include "guide/key_caps.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

#include "cli/key_tokens.h"
#include "faceplate/print_layout.h"
#include "guide/worked_examples.h"

namespace jl {

namespace {

// An object type and property ids, written into each cap's format by InsertKeyCap and read back by
// intrinsicSize and drawObject.
constexpr int kKeyCapType = QTextFormat::UserObject + 1;
constexpr int kCapText = QTextFormat::UserProperty + 1;
constexpr int kCapFace = QTextFormat::UserProperty + 2;
constexpr int kCapInk = QTextFormat::UserProperty + 3;

// The look of the key a token presses first; a number looks like its digits.
KeyLook LookOfToken(const std::string& token) {
    // Every token has a key on the trig model; the look is the same on both.
    const auto keys = KeysForToken(token, "K394");
    // Falls back to the digit 0 key's look when the token yields no keys.
    return LookOfKey(keys && !keys->empty() ? keys->front() : static_cast<KeyIndex>(kDigit0));
}

QFont CapFont(const QTextFormat& format) {
    QFont font = format.toCharFormat().font();
    font.setBold(true);
    // The caption is bold, at 80% of the point size of the text around it.
    font.setPointSizeF(font.pointSizeF() * 0.8);
    return font;
}

}  // namespace

QSizeF KeyCapObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const QFontMetricsF metrics(CapFont(format), doc->documentLayout()->paintDevice());
    // For a line height of 20: the pad is 8 a side, the least width is 30, and the height is 29.
    // The least width keeps a one-letter cap from being narrower than it is tall.
    const double pad = metrics.height() * 0.4;
    const double width = metrics.horizontalAdvance(format.stringProperty(kCapText)) + 2 * pad;
    return QSizeF(std::max(width, metrics.height() * 1.5), metrics.height() * 1.45);
}

void KeyCapObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const QColor face = format.colorProperty(kCapFace);
    const QColor ink = format.colorProperty(kCapInk);
    const double unit = rect.height() / 12;
    // One unit is a twelfth of the cap's height. The inset is larger at the foot, leaving room for
    // the shadow drawn one unit lower.
    const QRectF cap = rect.adjusted(unit * 0.5, unit * 0.3, -unit * 0.5, -unit * 1.3);
    const double radius = cap.height() * 0.22;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The shadow under the key, then the key lit from above.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 90));
    painter->drawRoundedRect(cap.translated(0, unit), radius, radius);
    QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
    shade.setColorAt(0, face.lighter(112));
    shade.setColorAt(1, face.darker(115));
    painter->setBrush(shade);
    painter->setPen(QPen(face.darker(170), unit * 0.5));
    painter->drawRoundedRect(cap, radius, radius);
    painter->setPen(ink);
    painter->setFont(CapFont(format));
    painter->drawText(cap, Qt::AlignCenter, format.stringProperty(kCapText));
    painter->restore();
}

void UseKeyCaps(QTextDocument& document) {
    document.documentLayout()->registerHandler(kKeyCapType, new KeyCapObject(&document));
}

void InsertKeyCap(QTextCursor& cursor, const std::string& token, const QTextCharFormat& base, GuideMedium medium) {
    const KeyLook look = LookOfToken(token);
    const QString caption = QString::fromStdString(KeyCaption(token));
    QTextCharFormat cap = base;
    if (medium == GuideMedium::Print) {
        cap.setObjectType(kKeyCapType);
        cap.setProperty(kCapText, caption);
        cap.setProperty(kCapFace, look.face);
        cap.setProperty(kCapInk, look.text);
        cap.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        // A single object replacement character stands for the cap in the text, and its format
        // carries everything drawObject needs.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), cap);
        return;
    }
    // A caption on the key's colour, a blank wide on either side.
    cap.setBackground(look.face);
    cap.setForeground(look.text);
    cap.setFontWeight(QFont::Bold);
    // No-break spaces pad the caption on both sides.
    cursor.insertText(QChar(0xA0) + caption + QChar(0xA0), cap);
}

}  // namespace jl
