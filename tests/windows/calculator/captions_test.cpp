// The key captions as the hand-held prints them, from the key table's
// captions: the faceplate tool draws them and the window names its keys by
// them.
#include <gtest/gtest.h>

#include <QString>

#include <utility>

#include "windows/calculator/captions.h"

namespace jl {
namespace {

TEST(PrintedCaptions, DropTheHotKeyMarksAndPrintTheSigns) {
    const std::pair<const char*, const char16_t*> cases[] = {
        {"Rise (&G)", u"Rise"}, {"&Pitch", u"Pitch"}, {"On/&C", u"On/C"},      {"Sin (&$)", u"Sin"},
        {"Cos (&?)", u"Cos"},   {"&*", u"\u00D7"},    {"&/", u"\u00F7"},       {"&-", u"\u2212"},
        {"&\\", u"/"},          {"&%", u"%"},         {"Off (&Z)", u"Off"},    {"Inc&h", u"Inch"},
        {"Miter(&T)", u"Miter"}, {"Jack \t (&J)", u"Jack"}, {"(&G)", u""},      {"Stair (&S", u"Stair (S"},
    };
    for (const auto& [table, printed] : cases) {
        EXPECT_EQ(PrintedCaption(table), QString::fromUtf16(printed)) << table;
    }
    EXPECT_TRUE(IsBackspaceCaption("<== (&K)"));
    EXPECT_EQ(PrintedCaption("<== (&K)"), QString());
    EXPECT_EQ(PrintedSecondCaption("x^2"), QString::fromUtf16(u"x\u00B2"));
}

}  // namespace
}  // namespace jl
