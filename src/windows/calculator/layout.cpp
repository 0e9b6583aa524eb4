/*
 * Turns the per-size tables into rectangles for each pad key, and model codes into picture file
 * names. Keys 0 to 39 are found by their place in kKeyGrid: the column picks outlineLeft or
 * clickLeft, the row picks outlineTop or clickTop, and UpperGroup picks the upper or lower width
 * and height. Off and On/C skip the grid and take their own rectangles. LayoutForSize turns any
 * size number into one of the three layouts, so the lookups never index past the table.
 */
#include "windows/calculator/layout.h"

namespace jl {

namespace {

// Positions in pixels of the client area; see SizeLayout for the fields.
const std::array<SizeLayout, kSizeCount> kLayouts = {{
    {
        1, "&Small", "_medium", "m_small.gif", "exp_minus_small.gif", 600, 641.75, 287, 232, 203,
        {1.2, 0.733333, 0.666667, 0.467777},
        {{{76, 93.94, 147.2, 31}, {30.4, 78.2, 50.33, 27}, {239.6, 76, 28.46, 52}, {1, 125, 305.13, 14}}},
        {46.93, 102.1}, {27.5, 121}, {208, 78},
        {28.53, 75.73, 122.67, 170.67, 217.93},
        {210.6, 246.5, 282.5, 318.65, 355.66, 394.7, 433.55, 472.6},
        36, 24, 36, 24.67,
        {25.87, 73.33, 120, 166.67, 215.47},
        {208.33, 244, 280, 316, 353.3, 392.2, 430.67, 470.67},
        40.67, 28.67, 40.67, 30,
        {161.53, 170.43, 30, 23.33}, {159.67, 166.95, 36, 28.67},
        {209.07, 170.2, 44, 24}, {206.67, 167.53, 50, 28.67},
        280, 524, {20, 69, 250, 76},
    },
    {
        2, "&Medium", "_large", "m_medium.gif", "exp_minus_medium.gif", 768, 799, 372, 304, 266,
        {1.466667, 1.066667, 1, 0.6},
        {{{98.2, 123, 190.2, 40.2}, {39.2, 101.13, 65.07, 35}, {306.6, 97.87, 36.8, 67.4}, {44.27, 162.4, 280.4, 18.13}}},
        {65.3, 133.2}, {37, 156}, {269, 103},
        {37, 98, 159, 221, 281.5},
        {271, 318.4, 364.8, 411.8, 460.5, 510.6, 560.5, 611.5},
        46, 30.6, 46, 32,
        {33.87, 95.07, 155.93, 216.53, 278.13},
        {268.33, 314.67, 361.33, 408, 455.93, 507, 556.67, 607.73},
        52.6, 37.3, 52.6, 38.6,
        {208.9, 219.5, 39.3, 29.3}, {205.33, 216, 46.6, 36},
        {270.4, 219.5, 56.6, 30.6}, {266.67, 216, 64, 37.3},
        365, 678, {28, 90, 322, 97},
    },
    {
        3, "&Large", "_huge", "m_large.gif", "exp_minus_large.gif", 966.66667, 911.47, 433, 376, 329,
        {1.866667, 1.266667, 1.2, 0.66667},
        {{{114.27, 143.53, 221.33, 46.87}, {45.67, 117.2, 75.73, 40.8}, {352.6, 113.2, 42.8, 78.53},
          {53.67, 188.87, 308.4, 21.13}}},
        {70, 150.87}, {43, 181}, {313, 118},
        {42.53, 113.73, 184.6, 256.53, 328.13},
        {316.13, 371.33, 425.07, 480, 536.33, 593.97, 652.8, 712.33},
        54, 36, 54, 39,
        {39.2, 110.4, 181.27, 253.2, 324.8},
        {311.33, 366, 420.67, 474.67, 531.33, 590, 648.4, 707.8},
        60.67, 44, 60.67, 46.67,
        {244.33, 256.33, 44, 36}, {241, 251.33, 52.67, 44},
        {315.33, 256.33, 64, 36}, {312, 251.33, 72.67, 44},
        426, 792, {35, 105, 370, 113},
    },
}};

// Medium: two outlines sit half a pixel off their column or row.
constexpr double kMediumBackspaceOutlineLeft = 281;
// Used only by OutlineRect, so click areas keep the grid values. On Medium, backspace (column 4)
// would take outlineLeft 281.5 and becomes 281; plus (row 7) would take outlineTop 611.5 and
// becomes 611.
constexpr double kMediumPlusOutlineTop = 611;

// A grid cell. Row -1, the default, marks a key that is not in the grid.
struct GridPlace {
    int row = -1;   // 0..7
    int column = -1;
};

// Scans all forty cells in order. Off, On/C and any index outside the grid fall through to the
// default place with row -1.
GridPlace PlaceOf(KeyIndex key) {
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            if (kKeyGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] == key) return {r, c};
        }
    }
    return {};
}

// Keys from kPitch up use the upper widths and heights. Off and On/C are also above kPitch, but
// both callers return their own rectangles before asking.
bool UpperGroup(KeyIndex key) { return key >= kPitch; }

}  // namespace

// The row index goes into outlineTop and clickTop, and the column index into outlineLeft and
// clickLeft. Moving a key here moves both its outline and its click area in every size.
const std::array<std::array<KeyIndex, kGridColumns>, kGridRows> kKeyGrid = {{
    {kPitch, kRise, kRun, kDiag, kHipValley},
    {kMiter, kStair, kArc, kCirc, kJack},
    {kMeterKey, kLength, kWidth, kHeight, kPercent},
    {kYardsKey, kFeetKey, kInchKey, kFractionBar, kBackspace},
    {kConv, kDigit7, kDigit8, kDigit9, kDivide},
    {kStore, kDigit4, kDigit5, kDigit6, kMultiply},
    {kRcl, kDigit1, kDigit2, kDigit3, kMinus},
    {kMemoryPlus, kDigit0, kPoint, kEquals, kPlus},
}};

// MarkRect pairs position i here with column i of kHotKeyMarks. Reordering this list without
// regenerating that table puts bars under the wrong keys.
const std::array<KeyIndex, kMarkCount> kMarkKeys = {
    kOnClear, kPitch, kRise, kRun, kDiag, kHipValley, kMiter, kStair, kArc, kCirc, kJack,
    kMeterKey, kLength, kWidth, kHeight, kPercent, kYardsKey, kFeetKey, kInchKey, kFractionBar,
    kBackspace, kConv,
};

// Size 0, 4 or a negative size all read as Small (index 0), never out of range.
const SizeLayout& LayoutForSize(int size) {
    if (size < 1 || size > kSizeCount) size = 1;
    return kLayouts[static_cast<size_t>(size - 1)];
}

// Small, kDigit7 (row 4, column 1, lower group): left 75.73, top 355.66, width 36, height 24.67.
PixelRect OutlineRect(const SizeLayout& layout, KeyIndex key) {
    if (key == kOff) return layout.offOutline;
    if (key == kOnClear) return layout.onOutline;
    const GridPlace place = PlaceOf(key);
    // A key with no place gets an all-zero rectangle.
    if (place.row < 0) return {};
    PixelRect r;
    r.left = layout.outlineLeft[static_cast<size_t>(place.column)];
    r.top = layout.outlineTop[static_cast<size_t>(place.row)];
    r.width = UpperGroup(key) ? layout.outlineUpperWidth : layout.outlineLowerWidth;
    r.height = UpperGroup(key) ? layout.outlineUpperHeight : layout.outlineLowerHeight;
    if (layout.number == 2 && key == kBackspace) r.left = kMediumBackspaceOutlineLeft;
    if (layout.number == 2 && key == kPlus) r.top = kMediumPlusOutlineTop;
    return r;
}

// Same lookup as OutlineRect from the click columns. No Medium offsets apply here.
PixelRect ClickRect(const SizeLayout& layout, KeyIndex key) {
    if (key == kOff) return layout.offClick;
    if (key == kOnClear) return layout.onClick;
    const GridPlace place = PlaceOf(key);
    if (place.row < 0) return {};
    PixelRect r;
    r.left = layout.clickLeft[static_cast<size_t>(place.column)];
    r.top = layout.clickTop[static_cast<size_t>(place.row)];
    r.width = UpperGroup(key) ? layout.clickUpperWidth : layout.clickLowerWidth;
    r.height = UpperGroup(key) ? layout.clickUpperHeight : layout.clickLowerHeight;
    return r;
}

// "K217" with the Medium layout gives "K217_large.jpg".
std::string PictureFile(const std::string& modelCode, const SizeLayout& layout) {
    return modelCode + layout.photoSuffix + ".jpg";
}

std::string AtRatio(const std::string& file, int ratio) {
    if (ratio == 1) return file;
    const size_t dot = file.rfind('.');
    const size_t stem = dot == std::string::npos ? file.size() : dot;
    return file.substr(0, stem) + "@" + std::to_string(ratio) + "x" + file.substr(stem);
}

}  // namespace jl
