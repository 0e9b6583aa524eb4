// The menu commands: model, reset, copy and paste, hot keys, always on top,
// closing; and the text Copy makes.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>

#include "machine/state.h"
#include "window_fixture.h"
#include "engine/calculator.h"

namespace jl::testing {
namespace {

QImage Picture(const char* name) {
    return QImage(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR)).filePath(QString::fromLatin1(name)))
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(WindowTest, TheTrigModelShowsItsPictureAndHidesTheLengthWidthHeightMarks) {
    Preset("Hotkeys", "True");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window->MarkOf(kLength)->isVisible());
    window->ModelCommand(true);
    EXPECT_TRUE(window->ModelAction(true)->isChecked());
    EXPECT_FALSE(window->ModelAction(false)->isChecked());
    EXPECT_EQ(Stored("Calc"), "K394");
    EXPECT_EQ(window->Photo()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), Picture("K394_medium.jpg"));
    for (KeyIndex key : {kLength, kWidth, kHeight}) EXPECT_FALSE(window->MarkOf(key)->isVisible()) << key;
    EXPECT_TRUE(window->MarkOf(kPitch)->isVisible());
    EXPECT_EQ(Trimmed(kOverlayMain), "0.");   // switched off and on again
    window->ModelCommand(false);
    for (KeyIndex key : {kLength, kWidth, kHeight}) EXPECT_TRUE(window->MarkOf(key)->isVisible()) << key;
    EXPECT_EQ(window->Photo()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), Picture("K217_medium.jpg"));
}

TEST_F(WindowTest, BackToTheStandardModelTheMarksShowOnlyWithHotKeysOn) {
    Preset("Calc", "K394");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window->TrigModel());
    EXPECT_FALSE(window->HotKeysAction()->isChecked());
    window->ModelCommand(false);
    EXPECT_FALSE(window->MarkOf(kLength)->isVisible());
    window->HotKeysAction()->trigger();
    EXPECT_TRUE(window->MarkOf(kLength)->isVisible());
    EXPECT_EQ(Stored("Hotkeys"), "True");
    window->HotKeysAction()->trigger();
    EXPECT_FALSE(window->MarkOf(kPitch)->isVisible());
    EXPECT_EQ(Stored("Hotkeys"), "False");
}

TEST_F(WindowTest, CopyOfTwelveAndThreeQuartersPastesBack) {
    ASSERT_TRUE(Start());
    Click({kDigit1, kDigit2, kInchKey, kDigit3, kFractionBar, kDigit4});
    window->CopyCommand();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12 3/4"));
    Click({kOnClear, kOnClear});
    EXPECT_EQ(Trimmed(kOverlayMain), "0.");
    window->PasteCommand();
    EXPECT_EQ(Shown(kOverlayMain), "     12");
    EXPECT_EQ(Shown(kOverlayFraction), " 3\n--\n 4");
}

TEST_F(WindowTest, ResetAsksAndWritesTheMemoryWhateverTheAnswer) {
    ASSERT_TRUE(Start());
    Click({kDigit5, kMemoryPlus});
    answerYes = false;
    window->ResetCommand();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QStringLiteral("Joistline Pro for Windows | Reset calculator?"));
    EXPECT_EQ(Stored("eMem1-K217"), "5");
    EXPECT_EQ(Stored("eMemoryCount-K217"), "1");
    answerYes = true;
    window->ResetCommand();
    EXPECT_EQ(Stored("eMem1-K217"), "0");
    EXPECT_EQ(Shown(kOverlayFraction), "");
}

TEST_F(WindowTest, ClosingWritesTheMemoryAsZero) {
    ASSERT_TRUE(Start());
    Click({kDigit8, kMemoryPlus});
    EXPECT_EQ(Stored("eMem1-K217"), "8");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Stored("eMem1-K217"), "0");
    EXPECT_EQ(Stored("eMemoryCount-K217"), "0");
}

TEST_F(WindowTest, AlwaysOnTopIsTheWindowSystemsHintAndASetting) {
    ASSERT_TRUE(Start());
    window->AlwaysOnTopAction()->trigger();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Stored("AlwaysOnTop"), "True");
    EXPECT_TRUE(window->isVisible());
    window->AlwaysOnTopAction()->trigger();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Stored("AlwaysOnTop"), "False");
}

TEST_F(WindowTest, AWindowWithoutMaximizeButtonPlacedLeftOfTheMiddle) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->width(), window->PictureArea()->width());
    EXPECT_EQ(window->frameGeometry().right() + 1, screen.width() / 2);
    EXPECT_EQ(window->frameGeometry().top(), 20);
}

TEST(CopyText, FollowsTheDisplay) {
    struct Case {
        calculator::ShownValue shown;
        const char* copied;
    };
    const Case cases[] = {
        {{"     12", "    ", " 3//4 ", false, '.'}, "12 3/4"},
        {{"     12", "    ", "      ", false, '.'}, "12 "},
        {{"", "", "", false, '.'}, " "},
        {{"      5", "   _", "      ", false, '.'}, "-5 "},
        {{"1.5\xAF", "    ", "12    ", false, '.'}, "1.5^ - 12"},
        {{"2.50000", "    ", "12    ", false, '.'}, "2.50000^  12"},
        {{"2,5", "    ", "12    ", false, ','}, "2,5^  12"},
        {{"  45.30", "    ", "  \xBA   ", false, '.'}, "45.30 \xBA"},
        {{"    1.5", "    ", "      ", true, '.'}, "1.5^  "},
        {{"     3.", "    ", "12    ", false, '.'}, "3. 12"},
    };
    for (const Case& c : cases) EXPECT_EQ(calculator::CopyText(c.shown), c.copied) << c.shown.main;
}

}  // namespace
}  // namespace jl::testing
