// The guide's key caps: a key press drawn as a small key in the colours of
// the drawn calculator's key, with its caption as text. In the printed guide
// a cap is an object of the document drawn as a rounded key; in the help
// page, a caption on the key's colour.
#pragma once

#include <QColor>
#include <QObject>
#include <QTextCursor>
#include <QTextObjectInterface>

#include <string>

namespace jl {

// Where the guide goes: the help page (HTML) or the printed guide (PDF).
enum class GuideMedium { HelpPage, Print };

// Draws the key caps of the printed guide; registered with a document's
// layout by UseKeyCaps.
class KeyCapObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                    const QTextFormat& format) override;
};

// Lets a document to be printed draw key caps.
void UseKeyCaps(QTextDocument& document);

// Inserts the key cap of a key-player token (a key name or a number) at the
// cursor, in the character format `base`.
void InsertKeyCap(QTextCursor& cursor, const std::string& token, const QTextCharFormat& base, GuideMedium medium);

}  // namespace jl
