// The small widgets laid over the calculator's picture: invisible click
// areas, the key outlines that flash, and the hot-key marks.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

class QTimer;

namespace jl {

// A transparent, borderless area over a pictured key; a mouse-button
// release on it (any button) presses the key.
class ClickArea : public QWidget {
public:
    ClickArea(QWidget* parent, std::function<void()> press);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> press_;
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

// A hot-key mark: an underscore under a key's legend; a release on it
// presses the key as a click does.
class HotKeyMark : public QLabel {
public:
    HotKeyMark(QWidget* parent, std::function<void()> press);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> press_;
};

}  // namespace jl
