// The calculator window: start-up, click areas, sizes, typed characters and
// a settings file that cannot be trusted.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cmath>

#include "machine/state.h"
#include "try_expect.h"
#include "window_fixture.h"
#include "windows/calculator/hot_key_marks.h"
#include "windows/calculator/layout.h"
#include "windows/common/program_files.h"

namespace jl::testing {
namespace {

// std::lround rounds halves away from zero: a layout edge of 75.5 becomes 76 and 75.4 becomes 75.
int Px(double v) { return static_cast<int>(std::lround(v)); }
// Rounds each of the four fields on its own, so the width is rounded as given rather than taken
// from rounded edges.
QRect Rounded(const PixelRect& r) { return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height)); }

TEST_F(WindowTest, StartsSwitchedOnWithTheSmallPictureOnAFirstRun) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Joistline Pro for Windows"));
    EXPECT_EQ(Trimmed(kOverlayMain), "0.");
    EXPECT_TRUE(gKey.gbPowerOn);
    EXPECT_EQ(Stored("Calc"), "K217");
    // The offscreen screen is 800 pixels high: Small by default; Large is not offered.
    EXPECT_EQ(window->CurrentSize(), 1);
    EXPECT_EQ(Stored("Size"), "1");
    EXPECT_TRUE(window->SizeAction(1)->isEnabled());
    EXPECT_TRUE(window->SizeAction(2)->isEnabled());
    EXPECT_FALSE(window->SizeAction(3)->isEnabled());
    EXPECT_FALSE(window->CalculatorFont());   // an empty "Font" reads as Arial
    EXPECT_EQ(window->Photo()->pixmap().size(), QSize(280, 524));
    // The client area ends at the picture's bottom edge.
    EXPECT_EQ(window->PictureArea()->height(), 2 + 524);
}

TEST_F(WindowTest, EveryClickAreaPressesItsKey) {
    ASSERT_TRUE(Start());
    for (int size = 1; size <= kSizeCount; ++size) {
        window->ApplySize(size);
        const SizeLayout& layout = LayoutForSize(size);
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
            // The centre of the rounded click rectangle must hit-test to that key's own click
            // area, so no two areas overlap at a centre.
            const QPoint centre = Rounded(ClickRect(layout, key)).center();
            QWidget* hit = window->PictureArea()->childAt(centre);
            ASSERT_EQ(hit, window->ClickAreaOf(key)) << "size " << size << " key " << key;
            // Clears every lit outline first, so the check below sees only the key just pressed.
            PutOutlinesOut();
            // Odd keys get the right button and even keys the left, so both buttons are shown to
            // press keys; only a release is sent.
            QTest::mouseRelease(hit, key % 2 ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                                hit->mapFrom(window->PictureArea(), centre));
            EXPECT_EQ(LitOutlines(), std::vector<KeyIndex>{key}) << "size " << size;
        }
    }
}

TEST_F(WindowTest, AHotKeyMarkPressesItsKey) {
    ASSERT_TRUE(Start());
    PutOutlinesOut();
    HotKeyMark* mark = window->MarkOf(kPitch);
    // A release on the mark alone presses the key it belongs to.
    QTest::mouseRelease(mark, Qt::LeftButton, Qt::NoModifier, mark->rect().center());
    EXPECT_EQ(LitOutlines(), std::vector<KeyIndex>{kPitch});
}

TEST_F(WindowTest, TheHotKeyMarksStandWhereTheFaceplateToolMeasuredThemInEverySize) {
    ASSERT_TRUE(Start());
    for (int size = 1; size <= kSizeCount; ++size) {
        window->ApplySize(size);
        for (KeyIndex key : kMarkKeys) {
            const QRect mark = window->MarkOf(key)->geometry();
            // MarkRect gives a pointer, dereferenced here for keys in kMarkKeys; a key without a
            // mark gets null, as digit 5 does at size 2 below.
            EXPECT_EQ(mark, Rounded(*MarkRect(size, key))) << "key " << key << " size " << size;
            // A bar in the lower half of its own key, under the legend.
            const QRect outline = Rounded(OutlineRect(LayoutForSize(size), key));
            // Each mark lies inside its key's outline, below the outline's centre, at least 2
            // pixels wide and narrower than half the outline.
            EXPECT_TRUE(outline.contains(mark)) << "key " << key << " size " << size;
            EXPECT_GT(mark.top(), outline.center().y()) << "key " << key << " size " << size;
            EXPECT_GE(mark.width(), 2) << "key " << key << " size " << size;
            EXPECT_LT(mark.width(), outline.width() / 2) << "key " << key << " size " << size;
        }
    }
    EXPECT_EQ(MarkRect(2, kDigit5), nullptr);
}

TEST_F(WindowTest, TheConvKeyAndTheKeyAfterItFlashYellow) {
    ASSERT_TRUE(Start());
    Click({kConv});
    // Conv lights yellow, the key after it lights yellow too, and the next plain key lights white.
    EXPECT_EQ(window->OutlineOf(kConv)->Colour(), QColor(Qt::yellow));
    Click({kFeetKey});
    EXPECT_EQ(window->OutlineOf(kFeetKey)->Colour(), QColor(Qt::yellow));
    Click({kDigit5});
    EXPECT_EQ(window->OutlineOf(kDigit5)->Colour(), QColor(Qt::white));
    // The flash ends by itself and never blocks.
    QTRY_VERIFY_WITH_TIMEOUT(!window->OutlineOf(kDigit5)->Lit(), 2000);
}

TEST_F(WindowTest, ASizeIsACompleteRelayout) {
    ASSERT_TRUE(Start());
    struct Spot {
        int size;
        QRect main;
        QRect fraction;
        QRect zeroClick;
        QRect plusOutline;
        QPoint memory;
        QSize picture;
    };
    // Per size: the main and fraction overlays, the click area of 0, the outline of +, the memory
    // indicator's position and the picture size.
    const Spot spots[] = {
        {1, {76, 94, 147, 31}, {240, 76, 28, 52}, {73, 471, 41, 30}, {218, 473, 36, 25}, {28, 121}, {280, 524}},
        {2, {98, 123, 190, 40}, {307, 98, 37, 67}, {95, 608, 53, 39}, {282, 611, 46, 32}, {37, 156}, {365, 678}},
        {3, {114, 144, 221, 47}, {353, 113, 43, 79}, {110, 708, 61, 47}, {328, 712, 54, 39}, {43, 181}, {426, 792}},
    };
    for (const Spot& s : spots) {
        window->ApplySize(s.size);
        EXPECT_EQ(window->CurrentSize(), s.size);
        EXPECT_EQ(Stored("Size"), std::to_string(s.size));
        EXPECT_TRUE(window->SizeAction(s.size)->isChecked());
        EXPECT_EQ(window->Overlay(kOverlayMain)->geometry(), s.main) << "size " << s.size;
        EXPECT_EQ(window->Overlay(kOverlayFraction)->geometry(), s.fraction) << "size " << s.size;
        EXPECT_EQ(window->ClickAreaOf(kDigit0)->geometry(), s.zeroClick) << "size " << s.size;
        EXPECT_EQ(window->OutlineOf(kPlus)->geometry(), s.plusOutline) << "size " << s.size;
        EXPECT_EQ(window->MemoryIndicator()->pos(), s.memory) << "size " << s.size;
        EXPECT_EQ(window->Photo()->pixmap().size(), s.picture) << "size " << s.size;
        // The picture area is 6 pixels narrower than the layout's window width and 2 pixels taller
        // than the picture, for example 2 + 678 = 680 at size 2.
        EXPECT_EQ(window->PictureArea()->size(),
                  QSize(Px(LayoutForSize(s.size).windowWidth - 6), 2 + s.picture.height()));
        // The main overlay's font is 20 pixels scaled by the first font factor of the size,
        // rounded.
        EXPECT_EQ(window->Overlay(kOverlayMain)->font().pixelSize(), Px(20 * LayoutForSize(s.size).fontFactors[0]));
    }
    // The size items are exclusive: after the loop ends on size 3, size 1 is no longer checked.
    EXPECT_FALSE(window->SizeAction(1)->isChecked());
}

TEST_F(WindowTest, ASavedLargeSizeAppliesEvenWhenItsItemIsDisabled) {
    Preset("Calc", "K217");
    Preset("Size", "3");
    ASSERT_TRUE(Start());
    EXPECT_EQ(window->CurrentSize(), 3);
    EXPECT_TRUE(window->SizeAction(3)->isChecked());
    // The saved size is applied although its menu item stays disabled on this screen.
    EXPECT_FALSE(window->SizeAction(3)->isEnabled());
    EXPECT_EQ(window->Photo()->pixmap().size(), QSize(426, 792));
}

TEST_F(WindowTest, TypedCharactersPressTheirKeys) {
    ASSERT_TRUE(Start());
    struct Case {
        Qt::Key key;
        QString text;
        std::vector<KeyIndex> lit;
    };
    // Upper and lower case press the same key, K and ? press nothing, and Return and backslash
    // press = and the fraction bar.
    const Case cases[] = {
        {Qt::Key_P, QStringLiteral("P"), {kPitch}},        {Qt::Key_P, QStringLiteral("p"), {kPitch}},
        {Qt::Key_Return, QStringLiteral("\r"), {kEquals}}, {Qt::Key_K, QStringLiteral("K"), {}},
        {Qt::Key_K, QStringLiteral("k"), {}},              {Qt::Key_Backspace, QStringLiteral("\b"), {kBackspace}},
        {Qt::Key_Question, QStringLiteral("?"), {}},       {Qt::Key_L, QStringLiteral("l"), {kLength}},
        {Qt::Key_7, QStringLiteral("7"), {kDigit7}},       {Qt::Key_Backslash, QStringLiteral("\\"), {kFractionBar}},
    };
    for (const Case& c : cases) {
        PutOutlinesOut();
        // Sent straight to the window with sendEvent, so the event does not depend on which widget
        // has focus.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QCoreApplication::sendEvent(window.get(), &press);
        EXPECT_EQ(LitOutlines(), c.lit) << c.text.toStdString();
    }
    // On the trig model the Length, Width and Height letters press nothing,
    // while a click on the same place presses the key there.
    window->ModelCommand(true);
    PutOutlinesOut();
    QTest::keyClicks(window.get(), QStringLiteral("lwh"));
    // No letter of the three lights any outline on the trig model.
    EXPECT_TRUE(LitOutlines().empty());
    Click({kLength});
    EXPECT_EQ(LitOutlines(), std::vector<KeyIndex>{kLength});
}

TEST_F(WindowTest, AMissingPictureShowsTheMessageAndEndsTheProgram) {
    QTemporaryDir empty;
    // Start reports failure when no picture is found, records exactly one message and leaves the
    // window ended and hidden.
    EXPECT_FALSE(Start(empty.path()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QStringLiteral(
                             "Error locating file... | One or more of the required .jpg files that accompany this "
                             "program could not be opened.  Please ensure accompanying .jpg files are in the same "
                             "folder as the .exe file."));
    EXPECT_TRUE(window->Ended());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, APictureMissingAtASizeChangeEndsTheProgram) {
    QTemporaryDir partial;
    // Copies only the size-2 picture and two small images, so the start succeeds and the switch to
    // size 3 finds its picture missing.
    for (const char* name : {"K217_medium.jpg", "m_small.gif", "exp_minus_small.gif"}) {
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR)).filePath(QString::fromLatin1(name)),
                                QDir(partial.path()).filePath(QString::fromLatin1(name))));
    }
    ASSERT_TRUE(Start(partial.path()));
    window->ApplySize(3);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(window->Ended());
    // A click after the end must run nothing; the test only needs it to return.
    Click({kDigit5});   // nothing runs any more
}

TEST_F(WindowTest, ProgramFilesAreFoundWithoutRegardToCase) {
    const QString programFolder = QStringLiteral(JOISTLINE_PROGRAM_DIR);
    // The name on disk is returned whatever the case asked for; a file that does not exist gives
    // an empty string.
    EXPECT_TRUE(ProgramFile(programFolder, QStringLiteral("K217_Medium.jpg")).endsWith(QStringLiteral("K217_medium.jpg")));
    EXPECT_TRUE(ProgramFile(programFolder, QStringLiteral("M_SMALL.GIF")).endsWith(QStringLiteral("m_small.gif")));
    EXPECT_EQ(ProgramFile(programFolder, QStringLiteral("K999_medium.jpg")), QString());
}

TEST_F(WindowTest, ADamagedSettingsFileNeverStopsTheWindow) {
    QFile damaged(SettingsPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Written with its length: the text holds zero bytes.
    static const char kDamaged[] = "\xff\xfe[Settings\nCalc=K3\x01\nSize=banana\nFont=\"\nHotkeys\n=True\n\x00\x00\n";
    // The trailing terminator is dropped from the count, so the file holds exactly the listed
    // bytes.
    damaged.write(kDamaged, sizeof kDamaged - 1);
    damaged.close();
    ASSERT_TRUE(Start());
    // The window still starts and takes keys after reading the damaged file.
    Click({kDigit4, kDigit2});
    EXPECT_EQ(Trimmed(kOverlayMain), "42");
}

TEST_F(WindowTest, AnUnwritableSettingsFileIsReportedOnceAndTheValuesStayInEffect) {
    // Files that cannot be written even by the superuser.
    const QString blocker = QDir(folder.path()).filePath(QStringLiteral("blocked"));
    QFile plain(blocker);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString asFolder = QDir(folder.path()).filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(asFolder));
    // Two paths that cannot be written: one runs through a plain file as though it were a folder,
    // and one is itself a folder.
    const std::pair<QString, QString> cases[] = {
        {blocker + QStringLiteral("/s.ini"), blocker + QStringLiteral(" is not a folder")},
        {asFolder, QStringLiteral("it is a folder")},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.toStdString());
        // Each case starts from a new window on its own settings path with no messages recorded.
        settingsFile = file;
        errors.clear();
        window.reset();
        ASSERT_TRUE(Start());
        JL_TRY_EXPECT_EQ(errors.size(), size_t{1});
        ASSERT_EQ(errors.size(), 1u);
        // The message names the file and the reason after a colon and ends with a full stop.
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Joistline Pro for Windows | The settings could not be saved to ") +
                                         file + QStringLiteral(": ") + reason + QLatin1Char('.')))
            << errors[0].toStdString();

        // Once a run: later changes go on quietly, and hold for the run.
        Click({kDigit7});
        EXPECT_EQ(Trimmed(kOverlayMain), "7");
        window->ApplySize(2);
        window->ModelCommand(true);
        window->AlwaysOnTopCommand();
        // Lets queued work run before the settings are read back.
        QTest::qWait(20);
        // Size and model read back with their new values although nothing reached the file, and
        // SyncSettings still reports failure.
        EXPECT_EQ(platform->ReadSetting("", "Settings", "Size"), "2");
        EXPECT_EQ(platform->ReadSetting("", "Settings", "Calc"), "K394");
        EXPECT_FALSE(platform->SyncSettings());
        EXPECT_TRUE(window->close());
        // Further changes and the close add no second message.
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(WindowTest, ASettingsFileFarBeyondAnyRealSizeIsSetAsideAndTheUserToldOnce) {
    const struct {
        const char* name;
        QByteArray text;
        bool setAside;
    } cases[] = {
        {"ManyJunkKeys", "[Settings]\nCalc=K394\n" + QByteArray("k=v\n").repeated(300000), true},
        {"OneHugeValue", "[Settings]\nCalc=K394\nCompanyInfo=" + QByteArray(2 << 20, 'x') + "\n", true},
        {"LargeButReadable", "[Settings]\nCalc=K394\nCompanyInfo=" + QByteArray(900000, 'x') + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty folder, so nothing from the case before is found there.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        errors.clear();
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        const QString aside = SettingsPath() + QStringLiteral(".too-large");

        ASSERT_TRUE(Start());
        // Set aside whole, the window on its defaults (the standard model).
        EXPECT_EQ(QFile::exists(aside), c.setAside);
        EXPECT_EQ(Trimmed(kOverlayMain), "0.");
        // A set-aside file leaves the standard model K217; a file read as normal keeps its K394.
        EXPECT_EQ(gMachine.gsCalc, c.setAside ? "K217" : "K394");
        if (c.setAside) {
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            // The file set aside must be the one found, byte for byte.
            EXPECT_EQ(kept.readAll(), c.text);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Joistline Pro for Windows | The settings file ")));
            EXPECT_TRUE(errors[0].contains(QStringLiteral("set aside as ") + aside)) << errors[0].toStdString();
        } else {
            EXPECT_TRUE(errors.empty());
        }
        // Told once: the next start reads the file the program wrote.
        window->close();
        // TearDown runs by hand between the two starts of a case, and again at the end before the
        // next case writes its file.
        TearDown();
        errors.clear();
        ASSERT_TRUE(Start());
        EXPECT_TRUE(errors.empty());
        TearDown();
    }
}

TEST_F(WindowTest, AnUnwritableSettingsFileNeverStopsTheWindow) {
    // The settings file's folder is a file: nothing can be written there.
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Builds platform and window by hand, with a settings path that runs through a plain file, an
    // ask prompt that always answers yes and an error prompt that drops each message.
    platform = std::make_unique<QtPlatform>(std::make_unique<IniSettings>(blocker.fileName() + QStringLiteral("/s.ini")));
    WindowSetup setup;
    setup.applicationName = "joistline-window-tests_231_big";
    setup.programFolder = QStringLiteral(JOISTLINE_PROGRAM_DIR);
    setup.prompts.ask = [](const QString&, const QString&) { return true; };
    setup.prompts.error = [](const QString&, const QString&) {};
    window = std::make_unique<CalculatorWindow>(*platform, setup);
    ASSERT_TRUE(window->Start());
    Click({kDigit7});
    EXPECT_EQ(Trimmed(kOverlayMain), "7");
    window->ApplySize(1);
    // The size change still applies while the save fails, and the window closes normally.
    EXPECT_FALSE(platform->SyncSettings());
    EXPECT_TRUE(window->close());
}

TEST_F(WindowTest, ClosingDuringAMessagePauseEndsCleanly) {
    ASSERT_TRUE(Start());
    // The close comes 50 ms into the pause, while the message is still shown.
    QTimer::singleShot(50, window.get(), [this] { window->close(); });
    QElapsedTimer clock;
    clock.start();
    Click({kConv, kMultiply});   // all clear shows its message for a second
    // Under 900 ms shows that the close cut the pause short instead of waiting out the second.
    EXPECT_LT(clock.elapsed(), 900);
    EXPECT_FALSE(window->isVisible());
    // The memory is written as 0 on the way out, after the all clear.
    EXPECT_EQ(Stored("eMem1-K217"), "0");
}

TEST_F(WindowTest, AKeyDuringAMessagePauseEndsItAndRunsAfter) {
    ASSERT_TRUE(Start());
    // The key arrives 50 ms into the pause, ends it and is then processed, so the display shows 9.
    QTimer::singleShot(50, window.get(), [this] { Click({kDigit9}); });
    QElapsedTimer clock;
    clock.start();
    Click({kConv, kMultiply});
    EXPECT_LT(clock.elapsed(), 900);
    EXPECT_EQ(Trimmed(kOverlayMain), "9");
}

}  // namespace
}  // namespace jl::testing
