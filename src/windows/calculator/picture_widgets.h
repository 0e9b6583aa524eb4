// The small widgets laid over the calculator's picture: invisible click
// areas, the key outlines that flash, and the hot-key marks.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <utility>

class QTimer;

namespace jl {

// A widget that presses a key when a mouse button (any button) is released
// over it.
template <typename Base>
class Pressable : public Base {
public:
    Pressable(QWidget* parent, std::function<void()> press) : Base(parent), press_(std::move(press)) {}
    // Presses the key, as a release over the widget does.
    void Press() {
        if (press_) press_();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        Press();
    }

private:
    std::function<void()> press_;
};

// A transparent, borderless area over a pictured key. To assistive
// technology it is a button named after its key, with the key's Conv
// function as its description, that presses the key.
class ClickArea : public Pressable<QWidget> {
public:
    ClickArea(QWidget* parent, std::function<void()> press);
    // Makes every click area known to assistive technology as a button; once
    // per program, before the first is shown.
    static void MakeAccessible();
};

// A key's rounded outline: hidden at rest, shown for a while when the key
// has been pressed. It never takes the mouse.
class KeyOutline : public QWidget {
public:
    explicit KeyOutline(QWidget* parent);
    // Shows the outline in the colour for `milliseconds`; a new flash of the
    // same outline restarts the time.
    void Flash(const QColor& colour, int milliseconds);
    bool Lit() const { return isVisible(); }
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::white;
    QTimer* timer_;
};

// A hot-key mark: a bar under the hot letter of a key's legend, as wide and
// high as the widget; a release on it presses the key as a click does.
class HotKeyMark : public Pressable<QWidget> {
public:
    HotKeyMark(QWidget* parent, std::function<void()> press);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace jl
