// The calculator window's three size layouts as data: window size, display
// font factors, overlay rectangles, indicator positions, key outlines and
// click areas, all in pixels of the window's client area.
// The faceplate tool draws its pictures from the same table, so every pictured
// key lies under its click area and the display glass under the overlays.
// Standard C++ only: read by the build-time tool, the window and the tests.
#pragma once

#include <array>
#include <string>

#include "machine/keys.h"

namespace jl {

struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct PixelPoint {
    double left = 0;
    double top = 0;
};

// The display overlays, in the order of the layout table.
enum Overlay : int { kOverlayMain = 0, kOverlayLeftWord = 1, kOverlayFraction = 2, kOverlayAnnunciators = 3 };

constexpr int kSizeCount = 3;
constexpr int kPadKeyCount = 42;   // keys 0 to 41 have a click area
constexpr int kMarkCount = 22;

// The picture's top-left corner in the client area (15 and 30 twips).
constexpr double kPhotoLeft = 1;
constexpr double kPhotoTop = 2;
// The window frame the table's outer sizes include, per side, in pixels.
constexpr double kFrameWidth = 3;

struct SizeLayout {
    int number;                      // 1 Small, 2 Medium, 3 Large: the "Size" value
    const char* menuCaption;         // "&Small", "&Medium", "&Large"
    const char* photoSuffix;         // "_medium", "_large", "_huge"
    const char* memoryPicture;       // "m_small.gif", ...
    const char* expMinusPicture;     // "exp_minus_small.gif", ...
    double minimumScreenHeight;      // the size item is enabled from this screen height in pixels
    double windowHeight;             // outer window size before the height is refitted to the picture
    double windowWidth;
    double warningWidthTwips;
    double warningHeightTwips;
    std::array<double, 4> fontFactors;           // main digits, left word, fraction, annunciator line
    std::array<PixelRect, 4> overlays;           // by Overlay
    PixelPoint warning;
    PixelPoint memory;
    PixelPoint expMinus;
    std::array<double, 5> outlineLeft;           // by column
    std::array<double, 8> outlineTop;            // by row 1..8
    double outlineUpperWidth, outlineUpperHeight;   // keys 20-39
    double outlineLowerWidth, outlineLowerHeight;   // keys 0-19
    std::array<double, 5> clickLeft;
    std::array<double, 8> clickTop;
    double clickUpperWidth, clickUpperHeight;
    double clickLowerWidth, clickLowerHeight;
    PixelRect offOutline, offClick, onOutline, onClick;
    // The drawn picture: its natural size and the display glass inside it
    // (client-area pixels, like everything above).
    int pictureWidth;
    int pictureHeight;
    PixelRect glass;
};

// The layout of size 1, 2 or 3 (anything else reads as Small).
const SizeLayout& LayoutForSize(int size);

// The key grid: eight rows of five columns for keys 0 to 39, same in every size.
constexpr int kGridRows = 8;
constexpr int kGridColumns = 5;
extern const std::array<std::array<KeyIndex, kGridColumns>, kGridRows> kKeyGrid;

// The keys that have a hot-key mark, in the order of the marks' table
// (hot_key_marks.h), which the faceplate tool writes under its legends.
extern const std::array<KeyIndex, kMarkCount> kMarkKeys;

// A pad key's outline and click area in a size (keys 0 to 41).
PixelRect OutlineRect(const SizeLayout& layout, KeyIndex key);
PixelRect ClickRect(const SizeLayout& layout, KeyIndex key);
// The picture file of a model code in a size, e.g. "K217_large.jpg".
std::string PictureFile(const std::string& modelCode, const SizeLayout& layout);
// The name of a picture drawn for `ratio` device pixels per layout pixel:
// "K217_large@2x.jpg" for 2, the name itself for 1.
std::string AtRatio(const std::string& file, int ratio);
// The ratios the pictures are drawn at.
inline constexpr int kPictureRatios[] = {1, 2};

}  // namespace jl
