// The drawn calculator: faceplates of both models in three sizes, the display
// indicator pictures and the warning sign. Everything is drawn with vectors
// at the size asked for, from the layout table and the engine's key table,
// so the same build always gives the same pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "machine/keys.h"
#include "windows/calculator/layout.h"

namespace jl {

// The faceplate of a model code ("K217", "K394") in a size, at the natural
// size the window's layout needs times `ratio` device pixels per layout
// pixel (the picture's device pixel ratio). Needs a QGuiApplication (fonts).
QImage DrawFaceplate(const std::string& modelCode, const SizeLayout& layout, int ratio = 1);

// The memory "M" and the exponent minus of a size, in the segment colour on a
// transparent background, at `ratio` device pixels per layout pixel.
QImage DrawMemoryIndicator(const SizeLayout& layout, int ratio = 1);
QImage DrawExpMinusIndicator(const SizeLayout& layout, int ratio = 1);
// The warning triangle, drawn large; the window scales it to each size.
QImage DrawWarningSign();

// Writes a picture with transparency as a GIF: pixels below a quarter of
// full opacity are transparent, the others are blended over `backdrop` (the
// glass the picture is shown on). Returns false when the file cannot be written.
bool WriteGif(const QImage& image, const QColor& backdrop, const QString& path);

// The names, at ratio 1, of every picture the window looks for: the
// faceplates and indicators the layout table names.
std::vector<std::string> PictureNames();
// Draws the pictures `names` into `folder`, each at every ratio of
// kPictureRatios (the warning sign once: the window scales it); returns an
// empty text, or what failed. The names are the build's list of pictures: a
// name the layout table does not know, or a picture of the table missing
// from them, fails before anything is drawn.
QString WriteAllPictures(const QString& folder, const std::vector<std::string>& names);

// The application icon: the hand-held seen from the front, square, on a
// transparent background, `pixels` wide.
QImage DrawIcon(int pixels);
// Draws the icon at each of `sizes` (pixels) into `folder` as "icon-N.png";
// returns an empty text, or what failed.
QString WriteIcons(const QString& folder, const std::vector<int>& sizes);

// The colours of the drawing, for the tests that check a picture.
struct FaceplateColours {
    static QColor Body(double yInPicture, int pictureHeight);   // the body without anything on it
    static QColor KeyFace(KeyIndex key);                         // a key cap's base colour
    static QColor Glass();                                       // the display glass in its middle
    static QColor Segment();                                     // the display's segment colour
};

}  // namespace jl
