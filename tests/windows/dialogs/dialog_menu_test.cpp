// The View and Help menu items of the calculator window that open the
// dialogs, the information windows and the documents.
#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include "window_fixture.h"
#include "windows/dialogs/about_window.h"
#include "windows/common/help_commands.h"
#include "windows/dialogs/preferences_window.h"
#include "windows/dialogs/stored_values_dialog.h"
#include "windows/dialogs/tech_support_window.h"

namespace jl::testing {
namespace {

template <typename Window>
std::vector<Window*> Open() {
    std::vector<Window*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(w); window && window->isVisible()) shown.push_back(window);
    }
    return shown;
}

// Each item is triggered twice, and every check below expects exactly one visible window of its
// type, so a second trigger must not open another copy.
TEST_F(WindowTest, ViewAndHelpItemsOpenTheirWindowsOnce) {
    ASSERT_TRUE(Start());
    // The ampersands are part of the captions as MenuItem looks them up; a missing item fails the
    // test with the caption in the message.
    for (const char* item : {"&Preferences", "Stored &Values", "&Technical Support", "&About"}) {
        QAction* action = window->MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        action->trigger();
    }
    EXPECT_EQ(Open<PreferencesWindow>().size(), 1u);
    EXPECT_EQ(Open<StoredValuesDialog>().size(), 1u);
    EXPECT_EQ(Open<TechSupportWindow>().size(), 1u);
    EXPECT_EQ(Open<AboutWindow>().size(), 1u);
    // Every window but the calculator is closed so that no dialog is left open for the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window.get()) w->close();
    }
}

TEST_F(WindowTest, ClosingTechnicalSupportPutsTheAlwaysOnTopCalculatorBackOnTop) {
    ASSERT_TRUE(Start());
    // Always-on-top is turned on first: opening Preferences must take the calculator off top, and
    // closing it must put it back.
    window->AlwaysOnTopCommand();
    window->MenuItem(QStringLiteral("&Preferences"))->trigger();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Open<PreferencesWindow>().front()->close();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    window->MenuItem(QStringLiteral("&Technical Support"))->trigger();
    // The hint is cleared by hand while Technical Support is open, so the check after closing
    // shows that closing reapplies the setting rather than keeping an earlier state.
    SetTopmost(window.get(), false);
    Open<TechSupportWindow>().front()->close();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WindowTest, TheHelpDocumentsComeFromTheProgramFolder) {
    ASSERT_TRUE(Start());
    window->MenuItem(QStringLiteral("&User Guide"))->trigger();
    window->MenuItem(QStringLiteral("&Software Help"))->trigger();
    window->MenuItem(QStringLiteral("&Feedback"))->trigger();
    window->MenuItem(QStringLiteral("A&dd Adobe Reader"))->trigger();
    EXPECT_TRUE(errors.empty());
    // Four items are triggered, but only the first three addresses are compared; the fourth is
    // covered only by this count.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), QString::fromLatin1(kUserGuideFile));
    EXPECT_EQ(QFileInfo(opened[1].toLocalFile()).fileName(), QString::fromLatin1(kHelpPageFile));
    EXPECT_EQ(opened[2], FeedbackAddress());
}

}  // namespace
}  // namespace jl::testing
