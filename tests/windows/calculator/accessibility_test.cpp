// The window to assistive technology: every pictured key a named button with
// its Conv function, the display's reading as a text that announces its
// changes, and menus a keyboard reaches through their mnemonics.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <set>

#include "engine/key_table.h"
#include "window_fixture.h"
#include "windows/calculator/captions.h"

namespace jl::testing {
namespace {

// Every interface below `root`, depth first.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    // A child the interface cannot return comes back null and is skipped, not walked.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        found.push_back(child);
        Walk(child, found);
    }
}

class AccessibilityTest : public WindowTest {
protected:
    // Builds the whole tree again on each call, so a test sees the interfaces as they stand after
    // a model switch.
    std::vector<QAccessibleInterface*> Tree() {
        std::vector<QAccessibleInterface*> found;
        Walk(QAccessible::queryAccessibleInterface(window.get()), found);
        return found;
    }
    // The buttons of the tree by name.
    std::map<QString, QAccessibleInterface*> Buttons() {
        std::map<QString, QAccessibleInterface*> buttons;
        for (QAccessibleInterface* item : Tree()) {
            if (item->role() == QAccessible::Button) buttons[item->text(QAccessible::Name)] = item;
        }
        return buttons;
    }
    // Found by its description rather than by name, because the name is the changing reading; null
    // when no item has that description.
    QAccessibleInterface* Display() {
        for (QAccessibleInterface* item : Tree()) {
            if (item->text(QAccessible::Description) == QStringLiteral("Display")) return item;
        }
        return nullptr;
    }
    // Presses through the accessibility press action, the path a screen reader takes, not a mouse
    // event; the ASSERT ends only this helper when no button has the name.
    void Press(const QString& name) {
        QAccessibleInterface* button = Buttons()[name];
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessibilityTest, EveryPictureKeyIsAButtonNamedFromTheKeyTable) {
    ASSERT_TRUE(Start());
    // Both models are checked, switching with ModelCommand and reading row 1 of the key table for
    // the trig model and row 0 otherwise.
    for (bool trig : {false, true}) {
        window->ModelCommand(trig);
        const auto buttons = Buttons();
        const auto& row = gMachine.KeyTable[trig ? 1 : 0];
        std::set<QAccessibleInterface*> keys;
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
            const KeyEntry& entry = row[static_cast<size_t>(key)];
            const QString name = SpokenKeyName(entry.Caption);
            ASSERT_FALSE(name.isEmpty()) << "key " << key;
            const auto found = buttons.find(name);
            ASSERT_NE(found, buttons.end()) << name.toStdString();
            EXPECT_EQ(found->second->object(), window->ClickAreaOf(key)) << name.toStdString();
            // On/Clear and Off are left out of the description check; every other key with a
            // second caption must be described as "Conv: " and its printed second caption.
            if (!entry.SecondCaption.empty() && key != kOnClear && key != kOff) {
                EXPECT_EQ(found->second->text(QAccessible::Description),
                          QStringLiteral("Conv: ") + PrintedSecondCaption(entry.SecondCaption))
                    << name.toStdString();
            }
            keys.insert(found->second);
        }
        // The set counts distinct interfaces, so 42 means the pad keys of this model reached 42
        // different buttons.
        EXPECT_EQ(keys.size(), 42u) << "trig " << trig;
    }
    // The loop ends on the trig model, so Sin must be present here while Pitch still carries Slope
    // as its Conv function.
    const auto buttons = Buttons();
    EXPECT_EQ(buttons.count(QStringLiteral("Sin")), 1u);
    EXPECT_EQ(buttons.count(QStringLiteral("Backspace")), 1u);
    EXPECT_EQ(buttons.count(QStringLiteral("Fraction bar")), 1u);
    EXPECT_EQ(buttons.at(QStringLiteral("Pitch"))->text(QAccessible::Description), QStringLiteral("Conv: Slope"));
}

TEST_F(AccessibilityTest, TheDisplaysReadingIsItsNameAfterEveryKey) {
    // The name changes with every key; Qt announces each change of a name to
    // the screen reader (a name-changed event), so this follows every key.
    ASSERT_TRUE(Start());
    QAccessibleInterface* display = Display();
    ASSERT_NE(display, nullptr);
    // A fresh start names the display with its initial reading.
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("0."));
    // The keys pressed through their buttons' press action, as a screen reader does.
    std::vector<std::string> readings;
    // Enters 5 feet 6 3/8 inch, then + and Pitch; the + step leaves the name unchanged, and Pitch
    // with no triangle shows PTCH with 0.00.
    for (const char* key : {"5", "Feet", "6", "Inch", "3", "Fraction bar", "8", "+", "Pitch"}) {
        Press(QString::fromLatin1(key));
        readings.push_back(display->text(QAccessible::Name).toStdString());
    }
    const std::vector<std::string> expected = {
        "5", "5 FEET", "5- 6 FEET", "5- 6 FEET INCH", "5- 6 3 FEET INCH", "5- 6 3/ FEET INCH",
        "5- 6 3/8 FEET INCH", "5- 6 3/8 FEET INCH", "PTCH 0.00 \u00BA"};
    // Comparing the whole list checks the step where the name did not change as well as those
    // where it did.
    EXPECT_EQ(readings, expected);
}

// Mnemonics of a menu's items: each item has one, and no two share it.
void ExpectMnemonics(QMenu* menu, const QString& where) {
    // Letters are compared lower-cased, so P and p clash; each submenu is checked with its own
    // set, so it may reuse a letter of its parent menu.
    std::set<QChar> used;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        // The & must be followed by a character, so one at the end of the text fails here rather
        // than reading past the end.
        ASSERT_TRUE(mark >= 0 && mark + 1 < text.size()) << (where + QStringLiteral(" > ") + text).toStdString();
        EXPECT_TRUE(used.insert(text.at(mark + 1).toLower()).second)
            << (where + QStringLiteral(" > ") + text).toStdString() << " shares its mnemonic";
        if (action->menu()) ExpectMnemonics(action->menu(), where + QStringLiteral(" > ") + text);
    }
}

TEST_F(AccessibilityTest, EveryMenuAndMenuItemHasItsOwnMnemonic) {
    ASSERT_TRUE(Start());
    std::set<QChar> titles;
    for (QAction* action : window->menuBar()->actions()) {
        // Each item on the menu bar must open a menu; a bare action there fails.
        ASSERT_NE(action->menu(), nullptr);
        const QString text = action->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(mark, 0) << text.toStdString();
        EXPECT_TRUE(titles.insert(text.at(mark + 1).toLower()).second) << text.toStdString();
        ExpectMnemonics(action->menu(), text);
    }
    // At least four distinct titles must reach this point, each with its own letter.
    EXPECT_GE(titles.size(), 4u);
}

}  // namespace
}  // namespace jl::testing
