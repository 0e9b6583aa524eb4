#include "windows/common/keyboard_access.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTabBar>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace jl {

namespace {

// A caption with a place for a mnemonic: read and written through the
// control that shows it.
struct Caption {
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};

// The character after a single "&", or a null character.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Whether the word starting at `i` is the numerator of a fraction ("1/16").
bool StartsNumerator(const QString& text, qsizetype i) {
    while (i < text.size() && text[i].isDigit()) ++i;
    return i < text.size() && text[i] == QLatin1Char('/');
}

// Where to put the mark: a word's first letter or digit when free (a
// fraction's denominator before its numerator), else any free letter or
// digit; -1 when every one is taken.
qsizetype FreePlace(const QString& text, const std::set<QChar>& used) {
    for (int pass = 0; pass < 3; ++pass) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || used.count(c.toLower())) continue;
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (pass < 2 && !wordStart) continue;
            if (pass == 0 && StartsNumerator(text, i)) continue;
            return i;
        }
    }
    return -1;
}

bool IsField(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A label without a buddy names the field that starts just right of it on
// the same line.
void GiveBuddies(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->isVisibleTo(window)) {
            continue;
        }
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        QWidget* nearest = nullptr;
        int gap = 24;   // pixels at most between the label's right edge and the field
        for (QWidget* w : all) {
            if (!IsField(w) || w->parentWidget() != label->parentWidget()) continue;
            const QRect f(w->mapTo(window, QPoint(0, 0)), w->size());
            const int between = f.left() - l.right();
            if (between >= 0 && between < gap && std::abs(f.center().y() - l.center().y()) <= 4) {
                gap = between;
                nearest = w;
            }
        }
        if (nearest) label->setBuddy(nearest);
    }
}

std::vector<Caption> CaptionsOf(QWidget* window) {
    std::vector<Caption> captions;
    // Only what the window shows: a page being replaced may linger hidden.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;
        QPointer<QAbstractButton> b(button);
        captions.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            QPointer<QTabBar> b(bar);
            captions.push_back({[b, i] { return b->tabText(i); }, [b, i](const QString& t) { b->setTabText(i, t); }});
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->buddy() || !label->isVisibleTo(window)) continue;
        QPointer<QLabel> l(label);
        captions.push_back({[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
    }
    return captions;
}

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(QObject* owner) : QObject(owner) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(object)->window();
            if (!qobject_cast<QMenu*>(window) && !qobject_cast<QMainWindow*>(window)) GiveKeyboardAccess(window);
        }
        return false;
    }
};

}  // namespace

void GiveKeyboardAccess(QWidget* window) {
    GiveBuddies(window);
    const std::vector<Caption> captions = CaptionsOf(window);
    std::set<QChar> used;
    for (const Caption& caption : captions) {
        const QChar mark = MnemonicOf(caption.read());
        if (!mark.isNull()) used.insert(mark);
    }
    for (const Caption& caption : captions) {
        const QString text = caption.read();
        if (!MnemonicOf(text).isNull()) continue;
        const qsizetype place = FreePlace(text, used);
        if (place < 0) continue;
        used.insert(text[place].toLower());
        caption.write(text.left(place) + QLatin1Char('&') + text.mid(place));
    }
}

void GiveKeyboardAccessToEveryWindow(QObject* owner) {
    // The filter goes with its owner.
    qApp->installEventFilter(new ShowWatcher(owner));
}

}  // namespace jl
