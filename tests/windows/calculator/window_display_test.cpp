// The display mirror: the stacked fraction, the faces, upper-casing with
// Arial, the degree mark, the exponent minus and the error word.
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>

#include <utility>

#include "window_fixture.h"

namespace jl::testing {
namespace {

// MirrorDisplay(2, ...) fills the fraction overlay as three lines: the field's first two
// characters, a bar, and its last two. "15//16" and " 3 / 8" both get the "--" bar, a whole
// number's field "12    " gets a blank bar and denominator, and an empty field still gives three
// lines of two spaces.
TEST_F(WindowTest, TheFractionStacksNumeratorBarAndDenominator) {
    ASSERT_TRUE(Start());
    const std::pair<const char*, const char*> cases[] = {
        {"15//16", "15\n--\n16"},
        {" 3 / 8", " 3\n--\n 8"},
        {"12    ", "12\n  \n  "},
        {"", "  \n  \n  "},
    };
    for (const auto& [field, stacked] : cases) {
        window->MirrorDisplay(2, field);
        EXPECT_EQ(Shown(kOverlayFraction), stacked) << '"' << field << '"';
    }
}

TEST_F(WindowTest, ArialUpperCasesTheMainDigitsAndTheCalculatorFaceDoesNot) {
    ASSERT_TRUE(Start());
    // Face 1 upper-cases the main digits and stores "1" under Font. Going back to face 0 shows the
    // mirrored text uncased, so the window keeps the engine's text and re-renders it on each font
    // change.
    window->FontCommand(1);
    window->MirrorDisplay(1, " rE5Et ");
    EXPECT_EQ(Shown(kOverlayMain), " RE5ET ");
    EXPECT_EQ(Stored("Font"), "1");
    window->FontCommand(0);
    EXPECT_EQ(Shown(kOverlayMain), " rE5Et ");
    EXPECT_EQ(Stored("Font"), "0");
    EXPECT_TRUE(window->FontAction(0)->isChecked());
    EXPECT_FALSE(window->FontAction(1)->isChecked());
    EXPECT_EQ(window->Overlay(kOverlayMain)->font().family(), QStringLiteral("DSEG7 Classic"));
    EXPECT_EQ(window->Overlay(kOverlayLeftWord)->font().family(), QStringLiteral("DSEG14 Classic"));
    EXPECT_EQ(QFontInfo(window->Overlay(kOverlayAnnunciators)->font()).family(), QStringLiteral("Liberation Sans"));
}

// A fraction field holding only the degree mark byte takes Arial in either face. The next real
// fraction returns the overlay to DSEG7 Classic.
TEST_F(WindowTest, ALoneDegreeMarkTakesArialEvenWithTheCalculatorFace) {
    ASSERT_TRUE(Start());
    window->FontCommand(0);
    window->MirrorDisplay(2, "  \xBA   ");
    EXPECT_EQ(window->Overlay(kOverlayFraction)->font().family(), QStringLiteral("Arial"));
    window->MirrorDisplay(2, " 3 / 8");
    EXPECT_EQ(window->Overlay(kOverlayFraction)->font().family(), QStringLiteral("DSEG7 Classic"));
}

// With face 0 the exponent minus byte 0xAF moves to its own indicator, and the main text shows the
// face's blank digit '!' in its place. Face 1 hides the indicator and keeps the character as
// U+00AF. A later value without the byte hides the indicator again.
TEST_F(WindowTest, TheExponentMinusShowsOnlyWithTheCalculatorFace) {
    ASSERT_TRUE(Start());
    window->FontCommand(0);
    window->MirrorDisplay(1, "2.5\xAF");
    EXPECT_TRUE(window->ExpMinusIndicator()->isVisible());
    EXPECT_EQ(Shown(kOverlayMain), "2.5!");   // the segment face's blank digit
    window->FontCommand(1);
    EXPECT_FALSE(window->ExpMinusIndicator()->isVisible());
    EXPECT_EQ(window->Overlay(kOverlayMain)->text(), QStringLiteral("2.5\u00AF"));
    window->FontCommand(0);
    window->MirrorDisplay(1, "2.5");
    EXPECT_FALSE(window->ExpMinusIndicator()->isVisible());
}

// Because the first face in the list is missing, all three overlays use Arial even though Font is
// preset to 0, and the font menu is hidden. The exponent minus then stays in the text with no '!'
// substitution.
TEST_F(WindowTest, AMissingDisplayFaceFallsBackToArialAndHidesTheFontMenu) {
    faces = {QStringLiteral("No Such Segment Face"), QStringLiteral("DSEG14 Classic")};
    Preset("Calc", "K217");
    Preset("Font", "0");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(window->FontMenu()->menuAction()->isVisible());
    for (int overlay : {kOverlayMain, kOverlayLeftWord, kOverlayFraction}) {
        EXPECT_EQ(window->Overlay(overlay)->font().family(), QStringLiteral("Arial")) << overlay;
    }
    window->MirrorDisplay(1, "2.5\xAF");
    EXPECT_EQ(Shown(kOverlayMain), "2.5\xC2\xAF");   // as the engine wrote it, in UTF-8
}

// The first three 5-foot factors make a volume, and multiplying that by a fourth length gives the
// dimension error.
TEST_F(WindowTest, ADimensionErrorShowsErrorInTheMainDigits) {
    ASSERT_TRUE(Start());
    // A volume times a length has no dimension.
    Click({kDigit5, kFeetKey, kMultiply, kDigit5, kFeetKey, kMultiply, kDigit5, kFeetKey, kMultiply, kDigit5,
           kFeetKey, kEquals});
    EXPECT_EQ(Shown(kOverlayLeftWord), "DIM ");
    EXPECT_EQ(Shown(kOverlayMain), "ERROR");   // Arial upper-cases
}

TEST_F(WindowTest, TheMemoryAndWarningIndicatorsFollowTheEngine) {
    ASSERT_TRUE(Start());
    Click({kDigit5, kMemoryPlus});
    EXPECT_TRUE(window->MemoryIndicator()->isVisible());
    EXPECT_FALSE(window->MemoryIndicator()->pixmap().isNull());
    window->ShowWarningIndicator(true);
    EXPECT_TRUE(window->WarningIndicator()->isVisible());
    EXPECT_FALSE(window->WarningIndicator()->pixmap().isNull());   // the drawn sign from the resources
    // The indicator's pixel size is checked exactly at the Small layout.
    EXPECT_EQ(window->WarningIndicator()->size(), QSize(15, 14));   // 232 x 203 twips at the Small size
}

TEST_F(WindowTest, TypedDigitsReachTheDisplayWithTheirUnits) {
    ASSERT_TRUE(Start());
    window->FontCommand(0);
    // Typed characters go through the key map, so '\\' presses the fraction bar. The display then
    // reads as feet and inches, with 3/8 stacked in the fraction overlay.
    QTest::keyClicks(window.get(), QStringLiteral("5f6i3\\8"));
    EXPECT_EQ(Shown(kOverlayMain), "   5- 6");
    EXPECT_EQ(Shown(kOverlayFraction), " 3\n--\n 8");
    EXPECT_NE(Shown(kOverlayAnnunciators).find("FEET"), std::string::npos);
}

}  // namespace
}  // namespace jl::testing
