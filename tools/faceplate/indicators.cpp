/*
 * Draws the display's indicator pictures as antialiased vector shapes in the segment colour on
 * transparent pictures: the memory M, the exponent minus and the warning triangle. The first two
 * are sized from a size's font factors and drawn at a device pixel ratio, with coordinates kept in
 * layout pixels. The warning sign is drawn at ratio 1.
 */
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "faceplate/faceplate.h"

namespace jl {

namespace {

// A transparent picture of width x height layout pixels at a ratio.
QImage Transparent(int width, int height, int ratio = 1) {
    // The buffer is in device pixels. Setting the ratio lets the painter work in layout pixels, so
    // the same coordinates serve every ratio.
    QImage image(width * ratio, height * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage DrawMemoryIndicator(const SizeLayout& layout, int ratio) {
    // As tall as the capitals of the left word's letters.
    const double letter = std::round(20 * layout.fontFactors[kOverlayLeftWord] * 0.7);
    // With a font factor of 1, letter = 14, so the picture is 16 by 15 layout pixels.
    QImage image = Transparent(static_cast<int>(letter) + 2, static_cast<int>(letter) + 1, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An upright "M" of four strokes, drawn like the display's segments.
    const double w = letter * 0.95;
    const double stroke = std::max(1.6, letter * 0.17);
    // The flat-capped stroke is centred on the path, so insetting by half its width keeps the ends
    // inside the picture.
    const double left = 1 + stroke / 2;
    const double right = left + w - stroke;
    const double top = 0.5 + stroke / 2;
    const double bottom = letter - stroke / 2 + 0.5;
    QPainterPath m;
    m.moveTo(left, bottom);
    m.lineTo(left, top);
    m.lineTo((left + right) / 2, top + (bottom - top) * 0.55);
    m.lineTo(right, top);
    m.lineTo(right, bottom);
    p.setPen(QPen(FaceplateColours::Segment(), stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(m);
    p.end();
    return image;
}

QImage DrawExpMinusIndicator(const SizeLayout& layout, int ratio) {
    // A segment as long as half a main digit, as thick as its strokes.
    const double digit = 20 * layout.fontFactors[kOverlayMain];
    const int length = static_cast<int>(std::lround(digit * 0.42));
    // At a factor of 1 the digit is 20: length 8, thickness max(2, 2) = 2, giving a 10 by 4
    // picture with one pixel of margin round the bar.
    const int thickness = std::max(2, static_cast<int>(std::lround(digit * 0.11)));
    QImage image = Transparent(length + 2, thickness + 2, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FaceplateColours::Segment());
    // With half the thickness, the sloping edges at each end meet at mid-height and make the
    // segment's pointed ends.
    const double bevel = thickness / 2.0;
    QPainterPath bar;
    bar.moveTo(1, 1 + bevel);
    bar.lineTo(1 + bevel, 1);
    bar.lineTo(1 + length - bevel, 1);
    bar.lineTo(1 + length, 1 + bevel);
    bar.lineTo(1 + length - bevel, 1 + thickness);
    bar.lineTo(1 + bevel, 1 + thickness);
    bar.closeSubpath();
    p.drawPath(bar);
    p.end();
    return image;
}

QImage DrawWarningSign() {
    constexpr int kWidth = 50;
    constexpr int kHeight = 44;
    QImage image = Transparent(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // Corners sit 3 pixels in, so the 4.5-wide round-joined outline stays inside the 50 by 44
    // picture.
    triangle.moveTo(kWidth / 2.0, 3);
    triangle.lineTo(kWidth - 3, kHeight - 3);
    triangle.lineTo(3, kHeight - 3);
    triangle.closeSubpath();
    p.setPen(QPen(FaceplateColours::Segment(), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(FaceplateColours::Segment());
    p.drawRoundedRect(QRectF(kWidth / 2.0 - 2.5, 15, 5, 15), 2, 2);
    p.drawEllipse(QPointF(kWidth / 2.0, 35), 2.8, 2.8);
    p.end();
    return image;
}

}  // namespace jl
