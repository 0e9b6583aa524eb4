// Where the faceplate's print goes: the key legends, the characters printed
// small beside legends that lack their key's character, the second-function
// captions and the lines beside the display, each with its font and the box
// its ink covers. It is worked out before anything is drawn, so that the
// drawing, the hot-key marks handed to the window and the tests read the
// same places. Needs a QGuiApplication (fonts).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

#include "machine/keys.h"
#include "windows/calculator/layout.h"

namespace jl {

// One printed text, in picture pixels (the picture's top left is 0, 0).
struct PrintedText {
    enum class Kind { Legend, KeyCharacter, SecondCaption, Line };
    Kind kind = Kind::Line;
    KeyIndex key = -1;    // the key of a legend, key character or caption
    QString text;
    QFont font;
    QColor colour;
    QPointF origin;       // the left end of the baseline
    double squeeze = 1;   // the sideways scale; 1 when the text fits
    QRectF box;           // what its ink covers
};

// A key's printed legend and the place of its hot key.
struct KeyLegend {
    // The legend centred on the key; on the backspace key an empty text whose
    // box is the drawn arrow's.
    PrintedText legend;
    // The key's character, printed small beside the legend when the legend
    // does not hold it (Circ is typed "e").
    bool hasCharacter = false;
    PrintedText character;
    // The ink box of the hot letter, in the legend or the character beside
    // it (the backspace key's arrow, for the keyboard's backspace); empty
    // when the key has no hot key on this model.
    QRectF hotLetter;
};

// A key's colours and the height of its legend at the Small size.
struct KeyLook {
    QColor face;
    QColor text;
    double legendPixels;
};
KeyLook LookOfKey(KeyIndex key);

// The print of a size relative to the Small size.
double PrintScale(const SizeLayout& layout);

// The legend of a pad key (0 to 41) of a model code ("K217", "K394").
KeyLegend LegendOf(const std::string& modelCode, const SizeLayout& layout, KeyIndex key);

// Everything printed on a faceplate: the lines beside the display, then
// every key's legend, key character and second-function caption.
std::vector<PrintedText> FaceplatePrint(const std::string& modelCode, const SizeLayout& layout);

// The backspace key's arrow inside a key's outline (picture pixels).
QRectF BackspaceArrowBox(const QRectF& key, double scale);

// The hot-key mark of a key of kMarkKeys: a bar under its hot letter, in
// client-area pixels, from the standard model's legends (the trig model
// shows no marks where its legends differ).
PixelRect HotKeyMarkRect(const SizeLayout& layout, KeyIndex key);

// The C++ source of the window's mark table (every size, in the order of
// kMarkKeys), and writing it to a file; an empty text, or what failed.
std::string HotKeyMarksSource();
QString WriteHotKeyMarks(const QString& path);

}  // namespace jl
