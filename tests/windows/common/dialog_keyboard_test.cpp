// The dialogs and information windows with the keyboard alone: every button,
// option, check box, tab and labelled field has a mnemonic of its own, fields
// are named by their labels, and Tab reaches every control once.
#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <map>

#include "window_fixture.h"
#include "windows/common/keyboard_access.h"

namespace jl::testing {
namespace {

QChar Mnemonic(const QString& text) {
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < text.size() ? text[mark + 1].toLower() : QChar();
}

// The window's mnemonics, each with the caption that carries it; a caption
// without one, or a mnemonic used twice, fails.
void ExpectOwnMnemonics(QWidget* top) {
    std::map<QChar, QString> used;
    const auto check = [&](const QString& caption) {
        const QChar mark = Mnemonic(caption);
        EXPECT_FALSE(mark.isNull()) << top->windowTitle().toStdString() << ": " << caption.toStdString();
        if (mark.isNull()) return;
        const auto [at, fresh] = used.emplace(mark, caption);
        EXPECT_TRUE(fresh) << caption.toStdString() << " and " << at->second.toStdString() << " share a mnemonic";
    };
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) check(button->text());
    }
    for (QTabBar* bar : top->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) check(bar->tabText(i));
    }
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy()) check(label->text());
    }
}

// Tab from the window's first control visits every control that takes the
// focus by Tab, each once.
void ExpectTabReachesEveryControl(QWidget* top) {
    std::vector<QWidget*> controls;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) controls.push_back(w);
    }
    std::map<QWidget*, int> visits;
    QWidget* w = top;
    for (int step = 0; step < 1000; ++step) {
        w = w->nextInFocusChain();
        if (w == top) break;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) ++visits[w];
    }
    for (QWidget* control : controls) {
        EXPECT_EQ(visits[control], 1) << top->windowTitle().toStdString() << ": " << control->metaObject()->className();
    }
}

class DialogKeyboardTest : public WindowTest {
protected:
    // The window the command opened.
    QWidget* Open(void (CalculatorWindow::*command)()) {
        (window.get()->*command)();
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible() && !top->inherits("QMenu")) return top;
        }
        return nullptr;
    }
};

TEST_F(DialogKeyboardTest, EveryDialogHasItsOwnMnemonicsAndATabOrderThroughEveryControl) {
    ASSERT_TRUE(Start());
    for (auto command : {&CalculatorWindow::ShowStoredValues, &CalculatorWindow::ShowTechSupport,
                         &CalculatorWindow::ShowAbout, &CalculatorWindow::ShowPreferences}) {
        QWidget* top = Open(command);
        ASSERT_NE(top, nullptr);
        ExpectOwnMnemonics(top);
        ExpectTabReachesEveryControl(top);
        if (auto* tabs = top->findChild<QTabWidget*>()) {
            // The other page of the Preferences window.
            tabs->setCurrentIndex(1);
            QApplication::processEvents();
            ExpectOwnMnemonics(top);
            ExpectTabReachesEveryControl(top);
        }
        top->close();
        QApplication::processEvents();
    }
}

TEST_F(DialogKeyboardTest, EveryStoredValueFieldIsNamedByItsLabel) {
    ASSERT_TRUE(Start());
    QWidget* top = Open(&CalculatorWindow::ShowStoredValues);
    ASSERT_NE(top, nullptr);
    int named = 0;
    for (QLineEdit* field : top->findChildren<QLineEdit*>()) {
        if (!field->isVisible()) continue;
        bool labelled = false;
        for (QLabel* label : top->findChildren<QLabel*>()) labelled = labelled || label->buddy() == field;
        EXPECT_TRUE(labelled) << "a field at " << field->y();
        named += labelled ? 1 : 0;
    }
    EXPECT_GE(named, 8);
    top->close();
}

TEST(KeyboardAccess, KeepsGivenMnemonicsAndChangesNothingTheSecondTime) {
    QWidget window;
    auto* ok = new QPushButton(QStringLiteral("&OK"), &window);
    auto* other = new QPushButton(QStringLiteral("Open Other"), &window);
    auto* digits = new QPushButton(QStringLiteral("1/2\""), &window);
    auto* symbols = new QPushButton(QStringLiteral("%"), &window);
    GiveKeyboardAccess(&window);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_EQ(other->text(), QStringLiteral("O&pen Other"));   // O is taken, at both words' starts
    EXPECT_EQ(digits->text(), QStringLiteral("1/&2\""));   // a fraction by its denominator
    EXPECT_EQ(symbols->text(), QStringLiteral("%"));           // nothing to mark
    GiveKeyboardAccess(&window);
    EXPECT_EQ(other->text(), QStringLiteral("O&pen Other"));
}

}  // namespace
}  // namespace jl::testing
