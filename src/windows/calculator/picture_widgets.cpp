/*
 * Implements the widgets laid over the picture. Click areas become accessible buttons through a
 * factory installed once. Key outlines show on a flash and hide through their own single-shot
 * timer. Hot-key marks paint a flat grey bar over the whole widget.
 */
#include "windows/calculator/picture_widgets.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace jl {

namespace {

// A click area as a push button: its name and description are the widget's,
// and its press action presses the key.
class ClickAreaAccessible : public QAccessibleWidget {
public:
    // The Button role lets a screen reader announce the area as a push button.
    explicit ClickAreaAccessible(ClickArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    // Any action other than the press action is ignored.
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<ClickArea*>(widget())->Press();
    }
};

// Returns null for any other object, so Qt goes on to its other factories for it.
QAccessibleInterface* ClickAreaFactory(const QString&, QObject* object) {
    if (auto* area = dynamic_cast<ClickArea*>(object)) return new ClickAreaAccessible(area);
    return nullptr;
}

}  // namespace

void ClickArea::MakeAccessible() {
    // The static's initializer runs once per program, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ClickAreaFactory);
        return true;
    }();
    (void)installed;
}

ClickArea::ClickArea(QWidget* parent, std::function<void()> press) : Pressable<QWidget>(parent, std::move(press)) {
    setCursor(Qt::PointingHandCursor);
}

// Transparent for mouse events, so presses pass through to the click area beneath. The timer is
// the widget's child and is deleted with it.
KeyOutline::KeyOutline(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

// Raising keeps the outline above sibling widgets. Calling start again on the running single-shot
// timer restarts its time.
void KeyOutline::Flash(const QColor& colour, int milliseconds) {
    colour_ = colour;
    raise();
    show();
    update();
    timer_->start(milliseconds);
}

void KeyOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel pen inside the widget. The radius is a fifth of the
    // shorter side: 36 by 24.67 gives about 4.7.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(r.width(), r.height()) * 0.2;
    p.drawRoundedRect(r, radius, radius);
}

HotKeyMark::HotKeyMark(QWidget* parent, std::function<void()> press) : Pressable<QWidget>(parent, std::move(press)) {
    // The fill covers the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HotKeyMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
}

}  // namespace jl
