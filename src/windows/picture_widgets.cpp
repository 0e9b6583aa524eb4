/*
 * Builds the widgets laid over the calculator's picture. A click area shows a pointing-hand
 * cursor. A key outline ignores the mouse and hides itself when its single-shot timer runs out. A
 * hot-key mark is a light underscore with no margins.
 */
#include "windows/picture_widgets.h"

#include <QPainter>
#include <QTimer>

namespace jl {

ClickArea::ClickArea(QWidget* parent, std::function<void()> press) : Pressable<QWidget>(parent, std::move(press)) {
    setCursor(Qt::PointingHandCursor);
}

KeyOutline::KeyOutline(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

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
    // Inset by half a pixel so the 1-pixel line falls on pixel centres; the radius is a fifth of
    // the shorter side, e.g. 40 by 20 gives 39 by 19 and a radius of 3.8.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(r.width(), r.height()) * 0.2;
    p.drawRoundedRect(r, radius, radius);
}

HotKeyMark::HotKeyMark(QWidget* parent, std::function<void()> press) : Pressable<QLabel>(parent, std::move(press)) {
    setText(QStringLiteral("_"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

}  // namespace jl
