// The menu commands: model, reset, copy and paste, hot keys, always on top,
// closing; and the text Copy makes.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "machine/state.h"
#include "try_expect.h"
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

// A paste mirrors the display once, where it ends: the glass, the exponent
// mark and the spoken reading are those the same value leaves when clicked,
// in either font, also for a paste held back by a message pause.
TEST_F(WindowTest, APasteShowsTheDisplayItsKeysLeaveInEitherFont) {
    ASSERT_TRUE(Start());
    auto glass = [this] {
        return std::vector<std::string>{Shown(kOverlayLeftWord), Shown(kOverlayMain), Shown(kOverlayFraction),
                                        Shown(kOverlayAnnunciators),
                                        window->Overlay(kOverlayMain)->accessibleName().toStdString(),
                                        window->ExpMinusIndicator()->isVisibleTo(window.get()) ? "exp-" : ""};
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("12 3/4 + 1/2 +  5 1/8"));
    for (const int font : {0, 1}) {
        SCOPED_TRACE(font);
        window->FontCommand(font);
        // The paste keys the values only; the last is 5 Inch 1 / 8.
        Click({kOnClear, kOnClear, kDigit5, kInchKey, kDigit1, kFractionBar, kDigit8});
        const auto clicked = glass();
        EXPECT_EQ(clicked[4], "5 1/8 INCH");
        Click({kOnClear, kOnClear});
        window->PasteCommand();
        EXPECT_EQ(glass(), clicked);

        // Pasted during the all-clear message: it runs, and shows, once the
        // key is done.
        Click({kOnClear, kOnClear});
        QTimer::singleShot(50, window.get(), [this] { window->PasteCommand(); });
        Click({kConv, kMultiply});
        EXPECT_EQ(glass(), clicked);
    }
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

// Whether the X11 window manager keeps the window above the others.
bool WindowManagerKeepsAbove(WId id) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_WM_STATE")});
    if (!xprop.waitForFinished(5000)) return false;
    return QString::fromLatin1(xprop.readAllStandardOutput()).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

// Always on Top, and Preferences taking it away and giving it back, change
// the stacking of the window in place: the same native window, shown all
// along, where it was, with the tape window's top in line with it. Only a
// real window system builds native windows anew: the test also runs under
// scripts/under-x11.
TEST_F(WindowTest, AlwaysOnTopIsTheWindowSystemsHintAndASettingChangedInPlace) {
    Preset("ViewTape", "True");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QWindow* native = window->windowHandle();
    const WId id = window->winId();
    const QRect place = window->frameGeometry();
    auto expectInPlace = [&](bool onTop) {
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(window->windowHandle(), native);
        EXPECT_EQ(window->winId(), id);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowHandle()->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(window->frameGeometry(), place);
        EXPECT_EQ(window->Tape()->frameGeometry().top(), window->frameGeometry().top());
        // On X11 (scripts/under-x11) the window manager holds the state.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            JL_TRY_EXPECT_EQ(WindowManagerKeepsAbove(id), onTop);
        }
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        window->AlwaysOnTopAction()->trigger();
        const bool onTop = i % 2 == 0;
        EXPECT_EQ(Stored("AlwaysOnTop"), onTop ? "True" : "False");
        expectInPlace(onTop);
    }
    window->ShowPreferences();
    expectInPlace(false);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window.get() && top != window->Tape() && top->isVisible()) top->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectInPlace(true);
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
