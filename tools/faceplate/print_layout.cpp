#include "faceplate/print_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

#include "engine/calculator.h"
#include "windows/calculator/captions.h"
#include "windows/calculator/key_map.h"

namespace jl {

namespace {

// The printed face: Liberation Sans has the metrics of the usual sans face.
const char* const kPrintFace = "Liberation Sans";

const QColor kPrint(214, 218, 224);
const QColor kPrintDim(164, 170, 178);

// Heights in pixels at the Small size; the other sizes scale them.
constexpr double kSecondCaptionPixels = 7.5;
constexpr double kKeyCharacterPixels = 7.5;
constexpr double kLinePixels = 7.5;
// The clear space each side of a second-function caption, at the Small size.
constexpr double kCaptionSpace = 3;
// A legend keeps this far from its key's sides, at the Small size.
constexpr double kLegendMargin = 2.5;

// Second-function captions printed shorter where the full words would have
// to be squeezed out of shape; the window's spoken descriptions keep the
// full words.
const std::pair<const char*, const char*> kShortCaptions[] = {
    {"CrownAngle", "Crown Ang"},
};

enum class KeyGroup { Trade, Unit, Digit, Operator, Memory, Conv, OnClear, Off };

KeyGroup GroupOf(KeyIndex key) {
    if (key <= kDigit9 || key == kPoint) return KeyGroup::Digit;
    if (key == kConv) return KeyGroup::Conv;
    if (key == kOnClear) return KeyGroup::OnClear;
    if (key == kOff) return KeyGroup::Off;
    if (key == kStore || key == kRcl || key == kMemoryPlus) return KeyGroup::Memory;
    if (key == kMeterKey || (key >= kYardsKey && key <= kBackspace)) return KeyGroup::Unit;
    if (key == kPercent || (key >= kMinus && key <= kEquals)) return KeyGroup::Operator;
    return KeyGroup::Trade;
}

QFont PrintFont(double pixels, bool bold = true, bool italic = false) {
    QFont font(QString::fromLatin1(kPrintFace));
    font.setPointSizeF(pixels * 0.75);
    font.setBold(bold);
    font.setItalic(italic);
    // Small type is fitted to the pixel grid, so its strokes stay sharp.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QRectF ToPicture(const PixelRect& r) { return QRectF(r.left - kPhotoLeft, r.top - kPhotoTop, r.width, r.height); }

// What a text's ink covers when drawn with its baseline's left end at 0, 0:
// drawn and measured, so that hinting is taken into account. Pixels of less
// than half the full ink count as bare.
QRectF InkBox(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const int margin = static_cast<int>(std::ceil(metrics.height())) + 2;
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin, 3 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);   // 96 dots per inch, as the faceplates
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(QPointF(margin, 2 * margin), text);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0) return {};
    return QRectF(left - margin, top - 2 * margin, right - left, bottom - top);
}

// A text with its baseline's left end at `origin`, squeezed sideways to
// `maxWidth` when wider.
PrintedText Place(PrintedText::Kind kind, KeyIndex key, const QString& text, const QFont& font, const QColor& colour,
                  QPointF origin, double maxWidth) {
    // On whole pixels, where hinted text is drawn.
    origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    PrintedText t{kind, key, text, font, colour, origin, 1, {}};
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    if (width > maxWidth && width > 0) t.squeeze = maxWidth / width;
    const QRectF ink = InkBox(text, font);
    t.box = QRectF(origin.x() + ink.left() * t.squeeze, origin.y() + ink.top(), ink.width() * t.squeeze, ink.height());
    return t;
}

// A text centred on `centre` sideways: its ink, squeezed to `maxWidth`.
PrintedText PlaceCentred(PrintedText::Kind kind, KeyIndex key, const QString& text, const QFont& font,
                         const QColor& colour, double centre, double baseline, double maxWidth) {
    PrintedText t = Place(kind, key, text, font, colour, QPointF(0, baseline), maxWidth);
    const double shift = std::round(centre - t.box.center().x());
    t.origin.rx() += shift;
    t.box.translate(shift, 0);
    return t;
}

bool HasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The ink box of the letter at `index` of a placed text.
QRectF LetterBox(const PrintedText& t, int index) {
    const QFontMetricsF metrics(t.font);
    const double before = metrics.horizontalAdvance(t.text.left(index));
    const QRectF ink = InkBox(t.text.mid(index, 1), t.font);
    return QRectF(t.origin.x() + (before + ink.left()) * t.squeeze, t.origin.y() + ink.top(), ink.width() * t.squeeze,
                  ink.height());
}

calculator::KeyCaption EntryOf(const std::string& modelCode, KeyIndex key) {
    return calculator::KeyCaptions(modelCode)[static_cast<size_t>(key)];
}

// The narrowest step between two key columns.
double ColumnPitch(const SizeLayout& layout) {
    double pitch = layout.outlineLeft[1] - layout.outlineLeft[0];
    for (size_t c = 1; c + 1 < layout.outlineLeft.size(); ++c) {
        pitch = std::min(pitch, layout.outlineLeft[c + 1] - layout.outlineLeft[c]);
    }
    return pitch;
}

QString SecondCaptionText(const std::string& tableCaption) {
    for (const auto& [full, shorter] : kShortCaptions) {
        if (tableCaption == full) return QString::fromUtf8(shorter);
    }
    return PrintedSecondCaption(tableCaption);
}

std::vector<PrintedText> Lines(const std::string& modelCode, const SizeLayout& layout, double s) {
    std::vector<PrintedText> lines;
    const QRectF glass = ToPicture(layout.glass);
    const double bezelTop = glass.top() - 6 * s;
    const bool trig = modelCode == "K394";
    // The name and a line under it on the top left, beside the solar cell.
    const QFont name = PrintFont(17 * s, true, true);
    const double nameBaseline = bezelTop * 0.52;
    const QString brand = QStringLiteral("Joistline Pro");
    lines.push_back(Place(PrintedText::Kind::Line, -1, brand, name, kPrint, QPointF(glass.left(), nameBaseline),
                          glass.width()));
    if (trig) {
        const double x = glass.left() + QFontMetricsF(name).horizontalAdvance(brand + QLatin1Char(' '));
        lines.push_back(Place(PrintedText::Kind::Line, -1, QStringLiteral("Trig"), name, LookOfKey(kConv).face,
                              QPointF(x, nameBaseline), glass.width()));
    }
    const QString tagline = trig ? QStringLiteral("TRIG  \u00B7  FEET-INCH-FRACTION") : QStringLiteral("FEET-INCH-FRACTION");
    lines.push_back(Place(PrintedText::Kind::Line, -1, tagline, PrintFont(kLinePixels * s), kPrintDim,
                          QPointF(glass.left() + 1, nameBaseline + 12 * s), glass.width() * 0.6));
    // The model code and "construction calculator" beside Off and On/C.
    const QRectF off = ToPicture(layout.offOutline);
    const double baseline = off.center().y() - 1.5 * s;
    lines.push_back(Place(PrintedText::Kind::Line, -1, QString::fromStdString(modelCode), PrintFont(9.5 * s), kPrint,
                          QPointF(glass.left() + 2 * s, baseline), off.left() - glass.left()));
    lines.push_back(Place(PrintedText::Kind::Line, -1, QStringLiteral("CONSTRUCTION CALCULATOR"),
                          PrintFont(kLinePixels * s), kPrintDim,
                          QPointF(glass.left() + 2 * s, baseline + 10 * s), off.left() - glass.left() - 10 * s));
    return lines;
}

PrintedText SecondCaption(const calculator::KeyCaption& entry, KeyIndex key, const SizeLayout& layout, double s) {
    const QRectF r = ToPicture(OutlineRect(layout, key));
    const QFont font = PrintFont(kSecondCaptionPixels * s);
    const double baseline = r.top() - 1.8 * s - QFontMetricsF(font).descent();
    return PlaceCentred(PrintedText::Kind::SecondCaption, key, SecondCaptionText(entry.secondCaption), font,
                        LookOfKey(kConv).face.lighter(108), r.center().x(), baseline,
                        ColumnPitch(layout) - 2 * kCaptionSpace * s);
}

}  // namespace

KeyLook LookOfKey(KeyIndex key) {
    switch (GroupOf(key)) {
        case KeyGroup::Trade: return {QColor(66, 78, 94), QColor(244, 246, 248), 9};
        case KeyGroup::Unit: return {QColor(44, 92, 142), QColor(244, 246, 248), 9};
        case KeyGroup::Digit: return {QColor(228, 228, 222), QColor(24, 24, 26), 14};
        case KeyGroup::Operator: return {QColor(128, 134, 142), QColor(250, 250, 250), 14};
        case KeyGroup::Memory: return {QColor(92, 96, 104), QColor(244, 246, 248), 9};
        case KeyGroup::Conv: return {QColor(232, 132, 32), QColor(30, 20, 12), 10};
        case KeyGroup::OnClear: return {QColor(196, 52, 46), QColor(250, 250, 250), 9};
        case KeyGroup::Off: return {QColor(92, 96, 104), QColor(244, 246, 248), 9};
    }
    return {};
}

double PrintScale(const SizeLayout& layout) { return layout.outlineUpperHeight / LayoutForSize(1).outlineUpperHeight; }

QRectF BackspaceArrowBox(const QRectF& key, double scale) {
    return QRectF(key.center().x() - 8 * scale, key.center().y() - 3.2 * scale, 16 * scale, 6.4 * scale);
}

KeyLegend LegendOf(const std::string& modelCode, const SizeLayout& layout, KeyIndex key) {
    const double s = PrintScale(layout);
    const QRectF r = ToPicture(OutlineRect(layout, key));
    const calculator::KeyCaption& entry = EntryOf(modelCode, key);
    const KeyLook look = LookOfKey(key);
    const QFont font = PrintFont(look.legendPixels * s);
    const QFontMetricsF metrics(font);
    KeyLegend legend;
    if (IsBackspaceCaption(entry.caption)) {
        legend.legend.kind = PrintedText::Kind::Legend;
        legend.legend.key = key;
        legend.legend.colour = look.text;
        legend.legend.box = BackspaceArrowBox(r, s);
        legend.legend.origin = QPointF(legend.legend.box.left(), r.center().y());
    } else {
        const QString text = PrintedCaption(entry.caption);
        // Words sit on a baseline that centres their capitals; signs and
        // digits centre their own ink.
        const QRectF ink = InkBox(text, font);
        const double baseline =
            HasLetters(text) ? r.center().y() + metrics.capHeight() / 2 : r.center().y() - ink.center().y();
        legend.legend = PlaceCentred(PrintedText::Kind::Legend, key, text, font, look.text, r.center().x(), baseline,
                                     r.width() - 2 * kLegendMargin * s);
    }
    // The trig model's Sin, Cos and Tan take no hot key.
    const bool hasHotKey = std::find(kMarkKeys.begin(), kMarkKeys.end(), key) != kMarkKeys.end() &&
                           !(modelCode == "K394" && key >= kLength && key <= kHeight);
    if (!hasHotKey) return legend;
    // The backspace key answers the keyboard's backspace, which its arrow shows.
    if (legend.legend.text.isEmpty()) {
        legend.hotLetter = legend.legend.box;
        return legend;
    }
    const QChar hot = QLatin1Char(KeyMapChar(key));
    const int index = static_cast<int>(legend.legend.text.indexOf(hot, 0, Qt::CaseInsensitive));
    if (index >= 0) {
        legend.hotLetter = LetterBox(legend.legend, index);
        return legend;
    }
    // Printed small on the legend's right, a little below its baseline.
    legend.hasCharacter = true;
    const double baseline =
        (legend.legend.text.isEmpty() ? legend.legend.box.bottom() : legend.legend.origin.y()) + 1.5 * s;
    legend.character = Place(PrintedText::Kind::KeyCharacter, key, QString(hot), PrintFont(kKeyCharacterPixels * s),
                             look.text, QPointF(0, baseline), r.width());
    const double shift = std::round(legend.legend.box.right() + 2.5 * s - legend.character.box.left());
    legend.character.origin.rx() += shift;
    legend.character.box.translate(shift, 0);
    legend.hotLetter = legend.character.box;
    return legend;
}

std::vector<PrintedText> FaceplatePrint(const std::string& modelCode, const SizeLayout& layout) {
    const double s = PrintScale(layout);
    std::vector<PrintedText> print = Lines(modelCode, layout, s);
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        const KeyLegend legend = LegendOf(modelCode, layout, key);
        if (!legend.legend.text.isEmpty()) print.push_back(legend.legend);
        if (legend.hasCharacter) print.push_back(legend.character);
        const calculator::KeyCaption& entry = EntryOf(modelCode, key);
        if (!entry.secondCaption.empty() && key != kOnClear && key != kOff) {
            print.push_back(SecondCaption(entry, key, layout, s));
        }
    }
    return print;
}

PixelRect HotKeyMarkRect(const SizeLayout& layout, KeyIndex key) {
    const double s = PrintScale(layout);
    const QRectF letter = LegendOf("K217", layout, key).hotLetter;
    if (letter.isEmpty()) return {};
    // A bar as wide as the letter, clear of its foot, on whole pixels of
    // the client area as the window shows it.
    const double width = std::max(std::round(letter.width()), 2.0);
    PixelRect mark;
    mark.left = std::round(letter.center().x() - width / 2 + kPhotoLeft);
    mark.top = std::round(letter.bottom() + 1.5 * s + kPhotoTop);
    mark.width = width;
    mark.height = std::max(1.0, std::round(s));
    return mark;
}

std::string HotKeyMarksSource() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2);
    out << "// The hot-key marks under the drawn legends, written by the faceplate tool\n"
           "// (tools/faceplate) where it draws them; rebuilt with the pictures.\n"
           "#include \"windows/calculator/hot_key_marks.h\"\n\n"
           "namespace jl {\n\n"
           "const std::array<std::array<PixelRect, kMarkCount>, kSizeCount> kHotKeyMarks = {{\n";
    for (int size = 1; size <= kSizeCount; ++size) {
        const SizeLayout& layout = LayoutForSize(size);
        out << "    {{  // " << QString::fromLatin1(layout.menuCaption).remove(QLatin1Char('&')).toStdString() << "\n";
        for (KeyIndex key : kMarkKeys) {
            const PixelRect m = HotKeyMarkRect(layout, key);
            out << "        {" << m.left << ", " << m.top << ", " << m.width << ", " << m.height << "},  // key " << key
                << "\n";
        }
        out << "    }},\n";
    }
    out << "}};\n\n}  // namespace jl\n";
    return out.str();
}

QString WriteHotKeyMarks(const QString& path) {
    const std::string source = HotKeyMarksSource();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot make the folder ") + folder;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(source.data(), static_cast<qint64>(source.size())) != static_cast<qint64>(source.size())) {
        return QStringLiteral("cannot write ") + path;
    }
    return {};
}

}  // namespace jl
