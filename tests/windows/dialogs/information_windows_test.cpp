// The About and technical support windows, and the Help menu's documents and
// pages handed to the shell.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "dialog_fixture.h"
#include "front_dialog.h"
#include "windows/dialogs/about_window.h"
#include "windows/common/help_commands.h"
#include "windows/common/maker_details.h"
#include "windows/dialogs/tech_support_window.h"

namespace jl::testing {
namespace {

// The empty subclass gives these tests their own suite name on the DialogTest fixture.
class InformationWindowsTest : public DialogTest {};

TEST_F(InformationWindowsTest, AboutShowsTheVersionOnTopAndLeavesTheCalculatorAsItWas) {
    // With the host reporting always-on-top, the About window itself must carry the stay-on-top
    // hint.
    alwaysOnTop = true;
    // The QPointer turns null once the window is deleted, which the check after the OK click
    // relies on.
    QPointer<AboutWindow> about = new AboutWindow(host);
    about->show();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Joistline Pro Software "));
    EXPECT_EQ(about->size(), QSize(420, 326));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(224, 223, 227));
    // The text is split on newlines and must hold exactly nine lines; index 2 is a spacer line of
    // three spaces.
    const QStringList lines = about->Text()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("Joistline\u00AE Pro for Windows v3.1.0"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("K217")) && lines[1].contains(QStringLiteral("K394")) &&
                lines[1].contains(QStringLiteral("3.1")));
    EXPECT_EQ(lines[2], QStringLiteral("   "));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("For technical assistance, please contact the Technical Support "
                                                    "Department at ")));
    EXPECT_TRUE(about->Text()->isReadOnly());
    // The text fits its box: no scroll bar, the last line in view.
    QApplication::processEvents();
    // Events were processed just before this line so that the layout has run and the scroll bar
    // and cursor geometry reflect the size shown.
    EXPECT_FALSE(about->Text()->verticalScrollBar()->isVisible());
    QTextCursor end(about->Text()->document());
    end.movePosition(QTextCursor::End);
    // The cursor rectangle at the end of the document lying within the viewport height means the
    // last line is visible without scrolling.
    EXPECT_LE(about->Text()->cursorRect(end).bottom(), about->Text()->viewport()->height());
    // The text box must end above the OK button, whose x is then checked against 210, half of the
    // 420-pixel width.
    EXPECT_LE(about->Text()->geometry().bottom(), about->OkButton()->y());
    // The OK button is centred.
    EXPECT_EQ(about->OkButton()->x(), 210 - about->OkButton()->width() / 2);

    // On a 120 dots-per-inch screen: 420 x 370 pixels, the type at 12/15.
    const AboutWindow::Layout wide = AboutWindow::LayoutFor(12);
    EXPECT_EQ(wide.size, QSize(420, 370));
    EXPECT_EQ(wide.okTop, 288);
    // 12 divided by 15 gives 0.8; EXPECT_DOUBLE_EQ allows a few units in the last place, so the
    // computed quotient still matches.
    EXPECT_DOUBLE_EQ(wide.fontScale, 0.8);

    // The fixture's shell.open records each address and returns opens, so this first call succeeds
    // and adds one entry.
    about->OpenMakerLink();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(maker::kWeb)));
    EXPECT_TRUE(errors.isEmpty());
    // With opens false the shell reports failure; the window must report it through prompts.error,
    // which the fixture records as "title | text".
    opens = false;
    about->OpenMakerLink();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error | URL could not be opened.")});

    QTest::mouseClick(about->OkButton(), Qt::LeftButton);
    // Settle runs the deferred deletion, and only after it does the QPointer read null.
    Settle();
    EXPECT_TRUE(about.isNull());
    // The host reports always-on-top, yet the calculator must stay without the hint, unlike after
    // Technical Support below.
    EXPECT_FALSE(CalculatorOnTop()) << "closing the About window does not touch the calculator's place";
}

TEST_F(InformationWindowsTest, TechnicalSupportLinksAndClosingReappliesAlwaysOnTop) {
    alwaysOnTop = true;
    QPointer<TechSupportWindow> support = new TechSupportWindow(host);
    support->show();
    EXPECT_EQ(support->windowTitle(), QString::fromUtf8(maker::kName) + QStringLiteral(" Technical Support"));
    EXPECT_TRUE(support->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The main label must hold five newline-separated lines.
    EXPECT_EQ(support->MainText()->text().split(QLatin1Char('\n')).size(), 5);
    EXPECT_TRUE(support->EmailLink()->text().contains(QString::fromUtf8(maker::kSupportEmail) + QLatin1Char('.')));

    // The web link goes first and the email link second; the fixture records both addresses in
    // call order.
    support->OpenWebLink();
    support->OpenEmailLink();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(maker::kSupportWeb)));
    EXPECT_EQ(opened[1].toString(), QStringLiteral("mailto:") + QString::fromUtf8(maker::kSupportEmail));
    // The email link asks the default application for the mailto handler type, and askedTypes
    // records that query.
    EXPECT_EQ(askedTypes.last(), QStringLiteral("x-scheme-handler/mailto"));
    // No mail program.
    application = QString();
    // An empty string, unlike nullopt, means the desktop answered with no handler; both links fail
    // although opens is still true, each with its own text.
    support->OpenEmailLink();
    support->OpenWebLink();
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error | Link could not be opened."),
                                   QStringLiteral("Error | URL could not be opened.")}));

    // The fixture never set the hint on the calculator, so it is absent before the click.
    EXPECT_FALSE(CalculatorOnTop());
    QTest::mouseClick(support->OkButton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(support.isNull());
    // Closing Technical Support, unlike About, reapplies the hint because the host reports
    // alwaysOnTop.
    EXPECT_TRUE(CalculatorOnTop());
}

// With no browser or mail program, every link of the information windows
// reports in a box in front of its own window, kept on top as that window
// is: behind it, the box would hold the whole program unseen.
TEST_F(InformationWindowsTest, LinkFailuresStandInFrontOfTheirWindow) {
    // Real message boxes owned by the calculator replace the recording prompts, so the box that
    // comes up can be inspected.
    host.prompts = WindowPrompts::MessageBoxes(calculator.get());
    // An empty application makes every link below fail, so each follow produces an error box.
    application = QString();
    QPointer<AboutWindow> about = new AboutWindow(host);
    QPointer<TechSupportWindow> support = new TechSupportWindow(host);
    // Each entry pairs the window expected to own the box with the action that follows its link;
    // the support window appears twice, once for each of its links.
    const std::pair<QWidget*, std::function<void()>> links[] = {
        {about, [&] { about->OpenMakerLink(); }},
        {support, [&] { support->OpenWebLink(); }},
        {support, [&] { support->OpenEmailLink(); }},
    };
    for (const auto& [window, follow] : links) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        const FrontDialog box = DialogOf(follow);
        ASSERT_TRUE(box.shown);
        EXPECT_STREQ(box.className, "QMessageBox");
        // The owner must be the link's own window, not the calculator that was passed to
        // MessageBoxes.
        EXPECT_EQ(box.ownerWindow, window);
        EXPECT_TRUE(box.onTop);
        EXPECT_TRUE(box.modal);
    }
    about->close();
    support->close();
    Settle();

    // A box of the calculator itself stands on top only while one of the
    // program's windows is.
    for (const bool onTop : {false, true}) {
        // The calculator's own hint is set directly in each pass, and the box's on-top state must
        // match it.
        calculator->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        calculator->show();
        // OpenFeedback takes only the host, so its box is expected to belong to the calculator.
        const FrontDialog box = DialogOf([&] { OpenFeedback(host); });
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.ownerWindow, calculator.get());
        EXPECT_EQ(box.onTop, onTop);
    }
}

// The host's program folder points at a fresh temporary directory, so each test controls which
// document files exist.
class HelpCommandsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        host.programFolder = folder.path();
    }
    void Place(const char* name) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Place writes a minimal PDF header line into the named file, opening it write-only;
        // failure to create it fails the test.
        file.write("%PDF-1.4\n");
    }
    // QTemporaryDir deletes the directory and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(HelpCommandsTest, UserGuideReportsAMissingReaderAndAnyOtherFailure) {
    struct Case {
        bool present;
        std::optional<QString> application;   // nothing: the desktop cannot be asked
        bool opens;
        const char* error;                     // "" when none
    };
    // Only an empty application string gives the missing-reader message; a nullopt answer still
    // opens the guide, while a failing open or a missing file gives the generic message.
    const Case cases[] = {
        {true, QStringLiteral("reader.desktop"), true, ""},
        {true, std::nullopt, true, ""},
        {true, QString(), true, "Please install Adobe Reader."},
        {true, QStringLiteral("reader.desktop"), false, "User guide could not be opened."},
        {true, std::nullopt, false, "User guide could not be opened."},
        {false, QStringLiteral("reader.desktop"), true, "User guide could not be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The file is removed first so that each case starts from a known state; removing a
        // missing file just returns false.
        QFile::remove(QDir(folder.path()).filePath(QString::fromLatin1(kUserGuideFile)));
        if (c.present) Place(kUserGuideFile);
        application = c.application;
        opens = c.opens;
        errors.clear();
        opened.clear();
        OpenUserGuide(host);
        // c.error is never null; an empty literal marks the success cases.
        if (*c.error) {
            EXPECT_EQ(errors, QStringList{QStringLiteral("Error | ") + QString::fromLatin1(c.error)});
        } else {
            EXPECT_TRUE(errors.isEmpty());
            ASSERT_EQ(opened.size(), 1u);
            // On success the opened address must be a local file inside the temporary folder.
            EXPECT_EQ(opened[0].toLocalFile(), QDir(folder.path()).filePath(QStringLiteral("UGK217E-G_P904.pdf")));
        }
    }
    // The first query of the loop is for the PDF type; first() is used because later cases add
    // further entries.
    EXPECT_EQ(askedTypes.first(), QStringLiteral("application/pdf"));
}

TEST_F(HelpCommandsTest, HelpPageReportsEveryFailure) {
    struct Case {
        bool present;
        std::optional<QString> application;   // nothing: the desktop cannot be asked
        bool opens;
        bool fails;
    };
    // Unlike the user guide, an empty application here gives the same single message as every
    // other failure.
    const Case cases[] = {
        {true, QStringLiteral("browser.desktop"), true, false},
        {true, std::nullopt, true, false},
        {true, QString(), true, true},   // no browser is set
        {true, QStringLiteral("browser.desktop"), false, true},
        {false, QStringLiteral("browser.desktop"), true, true},
    };
    for (const Case& c : cases) {
        // c.application may be nullopt, so value_or supplies a readable placeholder for the trace.
        SCOPED_TRACE(::testing::Message() << c.present << " " << c.application.value_or(QStringLiteral("<none>")).toStdString()
                                          << " " << c.opens);
        QFile::remove(QDir(folder.path()).filePath(QString::fromLatin1(kHelpPageFile)));
        if (c.present) Place(kHelpPageFile);
        application = c.application;
        opens = c.opens;
        errors.clear();
        opened.clear();
        OpenSoftwareHelp(host);
        if (c.fails) {
            EXPECT_EQ(errors, QStringList{QStringLiteral("Error | Help page could not be opened.")});
        } else {
            EXPECT_TRUE(errors.isEmpty());
            ASSERT_EQ(opened.size(), 1u);
            // A successful open has queried the HTML type.
            EXPECT_EQ(askedTypes.last(), QStringLiteral("text/html"));
        }
    }
}

TEST_F(HelpCommandsTest, FeedbackAndReaderPage) {
    // With opens false every shell open fails, yet both commands still hand their address to the
    // shell, as the last recorded address shows.
    opens = false;

    const QUrl feedback = FeedbackAddress();
    EXPECT_EQ(feedback.path(), QStringLiteral("/prodreview/"));
    EXPECT_EQ(QUrlQuery(feedback).queryItemValue(QStringLiteral("product")), QString::fromUtf8(maker::kProductNumber));
    OpenFeedback(host);
    OpenPdfReaderPage(host);
    // Feedback reports with its own message, while the reader page uses the generic URL message.
    EXPECT_EQ(errors, (QStringList{QStringLiteral("Error | Feedback form could not be opened."),
                                   QStringLiteral("Error | URL could not be opened.")}));
    EXPECT_EQ(opened.back(), QUrl(QString::fromUtf8(maker::kPdfReaderWeb)));
}

}  // namespace
}  // namespace jl::testing
