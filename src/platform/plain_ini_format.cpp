/*
 * Reads and writes INI lines as a QSettings map of plain text. The reader puts each usable key
 * line in the map under the current section's canonical name, and leaves keys at the top level or
 * under General without a prefix. The writer groups entries by the text before the first slash and
 * writes each group under one section header. Key escapes and value quoting are paired, so a key
 * or value written by one side reads back unchanged through the other.
 */
#include "platform/plain_ini_format.h"

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QStringDecoder>
#include <QStringList>

namespace jl {

namespace {

// One undecodable byte makes the whole line Latin-1, so a line is never decoded partly one way and
// partly the other.
QString LineText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

QString UnescapedKey(const QString& key) {
    QString out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        // A % is an escape only when two hex digits follow it; "a%4" and "a%zz" stay as they are.
        if (key[i] == u'%' && i + 2 < key.size() && HexDigit(key[i + 1]) >= 0 && HexDigit(key[i + 2]) >= 0) {
            out += QChar(HexDigit(key[i + 1]) * 16 + HexDigit(key[i + 2]));
            i += 2;
        } else {
            out += key[i];
        }
    }
    return out;
}

QString EscapedKey(const QString& key) {
    QString out;
    for (QChar c : key) {
        if (c == u'%' || c == u'=' || c == u'\n' || c == u'\r' || c == u'[') {
            // Gives two upper-case hex digits, so "=" becomes %3D, which UnescapedKey turns back.
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

QString UnquotedValue(const QString& value) {
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"')) return value;
    QString out;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        QChar c = value[i];
        // A backslash right before the closing quote stays literal; after any other backslash, n
        // and r give line breaks and every other character stands for itself.
        if (c == u'\\' && i + 2 < value.size()) {
            const QChar next = value[++i];
            c = next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
        }
        out += c;
    }
    return out;
}

QString WrittenValue(const QString& value) {
    // Empty values are never quoted. An inner quote needs no quoting, because a value is unquoted
    // only when it both starts and ends with a quote.
    const bool quote = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace() ||
                                            value.front() == u'"' || value.contains(u'\\') ||
                                            value.contains(u'\n') || value.contains(u'\r'));
    if (!quote) return value;
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    return out + u'"';
}

// The store joins section and key with "/" (and reads "\\" as one too): a
// name holding either could not come back as it was, and is none of ours.
bool JoinsCleanly(const QString& name) { return !name.contains(u'/') && !name.contains(u'\\'); }

bool ReadPlainIni(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    bool sectionUsable = true;
    bool first = true;
    while (!device.atEnd()) {
        QByteArray bytes = device.readLine();
        // The byte-order mark is removed only from the first line.
        if (first && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        first = false;
        const QString line = LineText(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // A bracket line with no closing bracket opens no section, so the keys after it stay
            // in the previous one.
            if (line.endsWith(u']')) {
                section = IniSectionName(line.mid(1, line.size() - 2));
                sectionUsable = JoinsCleanly(section);
            }
            continue;
        }
        if (!sectionUsable) continue;
        const qsizetype equals = line.indexOf(u'=');
        // A line starting with "=" has no key and is skipped, like a line with no "=".
        if (equals <= 0) continue;
        const QString key = UnescapedKey(line.left(equals).trimmed());
        if (key.isEmpty() || !JoinsCleanly(key)) continue;
        const QString value = UnquotedValue(line.mid(equals + 1).trimmed());
        // The comparison follows IniSectionName, so keys under "[general]" also go in without a
        // prefix.
        const bool general = section.isEmpty() || section == QStringLiteral("General");
        map.insert(general ? key : section + u'/' + key, value);
    }
    // What could be read is kept; nothing in a file makes the store fail.
    return true;
}

bool WritePlainIni(QIODevice& device, const QSettings::SettingsMap& map) {
    // Keys by section, in the store's order.
    QMap<QString, QStringList> lines;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& address = it.key();
        const qsizetype slash = address.indexOf(u'/');
        // Split at the first slash; keys with no slash go under [General], which reading maps back
        // to the top level.
        const QString section = slash < 0 ? QStringLiteral("General") : address.left(slash);
        const QString key = slash < 0 ? address : address.mid(slash + 1);
        lines[section] += EscapedKey(key) + u'=' + WrittenValue(it.value().toString());
    }
    QByteArray out;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        // A blank line separates sections, which come out in QMap's sorted key order.
        if (!out.isEmpty()) out += "\n";
        out += "[" + it.key().toUtf8() + "]\n";
        for (const QString& line : it.value()) out += line.toUtf8() + "\n";
    }
    // False on a short write.
    return device.write(out) == out.size();
}

}  // namespace

QString IniSectionName(QString name) {
    // " SETTINGS " becomes "Settings".
    name = name.trimmed().toLower();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QSettings::Format PlainIniFormat() {
    // Registered on the first call only; later calls return the same format. Keys stay
    // case-sensitive, while sections are folded by IniSectionName.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadPlainIni, WritePlainIni, Qt::CaseSensitive);
    return format;
}

}  // namespace jl
