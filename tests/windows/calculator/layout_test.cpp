// The layout table: key rectangles from the grid, the two Medium outlines
// off their grid and the picture names.
#include <gtest/gtest.h>

#include "windows/calculator/key_map.h"
#include "windows/calculator/layout.h"

namespace jl {
namespace {

// The outline and the click rectangle are separate figures from the same layout. EXPECT_DOUBLE_EQ
// holds them to the table's fractional pixels, so values such as 28.53 stay unrounded and must
// match almost exactly.
TEST(Layout, KeyRectanglesComeFromTheGridAndTheKeyGroup) {
    const SizeLayout& small = LayoutForSize(1);
    const PixelRect pitch = OutlineRect(small, kPitch);
    EXPECT_DOUBLE_EQ(pitch.left, 28.53);
    EXPECT_DOUBLE_EQ(pitch.top, 210.6);
    EXPECT_DOUBLE_EQ(pitch.height, 24);
    const PixelRect zero = ClickRect(small, kDigit0);
    EXPECT_DOUBLE_EQ(zero.left, 73.33);
    EXPECT_DOUBLE_EQ(zero.top, 470.67);
    EXPECT_DOUBLE_EQ(zero.height, 30);
    const SizeLayout& large = LayoutForSize(3);
    EXPECT_DOUBLE_EQ(OutlineRect(large, kOnClear).left, 315.33);
    EXPECT_DOUBLE_EQ(ClickRect(large, kOff).width, 52.67);
}

TEST(Layout, TwoMediumOutlinesSitHalfAPixelOffTheirGrid) {
    const SizeLayout& medium = LayoutForSize(2);
    EXPECT_DOUBLE_EQ(OutlineRect(medium, kBackspace).left, 281);
    EXPECT_DOUBLE_EQ(OutlineRect(medium, kPercent).left, 281.5);
    EXPECT_DOUBLE_EQ(OutlineRect(medium, kPlus).top, 611);
    EXPECT_DOUBLE_EQ(OutlineRect(medium, kEquals).top, 611.5);
    // Only in Medium.
    EXPECT_DOUBLE_EQ(OutlineRect(LayoutForSize(3), kBackspace).left, 328.13);
}

TEST(Layout, PicturesAndSizes) {
    // The picture name is the model name plus a suffix chosen by the layout: size 2 gives "_large"
    // and size 3 gives "_huge".
    EXPECT_EQ(PictureFile("K217", LayoutForSize(2)), "K217_large.jpg");
    EXPECT_EQ(PictureFile("K394", LayoutForSize(3)), "K394_huge.jpg");
    // AtRatio puts "@2x" just before the extension, for jpg and gif alike. Ratio 1 returns the
    // name unchanged.
    EXPECT_EQ(AtRatio("K394_huge.jpg", 2), "K394_huge@2x.jpg");
    EXPECT_EQ(AtRatio("exp_minus_small.gif", 2), "exp_minus_small@2x.gif");
    EXPECT_EQ(AtRatio("m_large.gif", 1), "m_large.gif");
    // An unknown size returns the very same layout object as size 1, compared here by address.
    EXPECT_EQ(&LayoutForSize(7), &LayoutForSize(1));
}

TEST(KeyMap, TypedCharactersPressTheirKeys) {
    struct Case {
        int code;
        bool trig;
        std::vector<KeyIndex> keys;
    };
    // An empty key list means the character presses nothing. Upper and lower case press the same
    // key, 13 presses Equals and 8 presses Backspace. 'l' presses Length only when trig is false,
    // while a digit works on both models.
    const Case cases[] = {
        {'P', false, {kPitch}},     {'p', false, {kPitch}},        {13, false, {kEquals}},
        {'K', false, {}},           {'k', false, {}},              {8, false, {kBackspace}},
        {'?', false, {}},           {'l', false, {kLength}},       {'l', true, {}},
        {'W', true, {}},            {'h', true, {}},               {'7', true, {kDigit7}},
        {'\\', false, {kFractionBar}}, {'%', false, {kPercent}},   {'o', false, {kOnClear}},
        {'z', false, {}},           {'b', false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeysForTypedChar(c.code, c.trig), c.keys) << "character " << c.code << (c.trig ? " on K394" : "");
    }
    // KeyMapChar can return a character, such as 'k' or '?', whose typing presses nothing in the
    // cases above.
    EXPECT_EQ(KeyMapChar(kBackspace), 'k');
    EXPECT_EQ(KeyMapChar(kStore), '?');
}

}  // namespace
}  // namespace jl
