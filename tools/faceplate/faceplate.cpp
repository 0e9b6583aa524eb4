/*
 * Paints the calculator's faceplate and its application icons with QPainter. DrawFaceplate builds
 * an image at the layout's size times a pixel ratio and paints it in layer order: the body, the
 * display recess, the solar cell, then the key caps and the printed text taken from the print
 * layout. DrawIcon paints a simplified calculator on a 64-unit square, and WriteIcons saves one
 * PNG per requested size. FaceplateColours gives the same body, glass and segment colours as flat
 * values.
 */
#include "faceplate/faceplate.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "faceplate/print_layout.h"

namespace jl {

namespace {

// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr int kDotsPerMetre = 3780;   // 96 dots per inch: one point is 4/3 pixel

const QColor kBodyTop(60, 64, 70);
const QColor kBodyBottom(31, 33, 37);
const QColor kWindowBackground(255, 255, 255);
const QColor kGlassTop(158, 171, 146);
const QColor kGlassBottom(176, 187, 163);
const QColor kSegment(28, 33, 27);

// Straight per-channel interpolation: t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint. The
// result is always opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Moves a layout rectangle into picture coordinates by subtracting kPhotoLeft and kPhotoTop; width
// and height are unchanged.
QRectF ToPicture(const PixelRect& r) { return QRectF(r.left - kPhotoLeft, r.top - kPhotoTop, r.width, r.height); }

// Draws a printed text where the print layout put it.
void DrawPrinted(QPainter& p, const PrintedText& t) {
    // save and restore keep this text's translation and squeeze from leaking into the next text
    // drawn.
    p.save();
    p.setPen(t.colour);
    p.setFont(t.font);
    p.translate(t.origin);
    // Scaling after the translation narrows the text about its own origin, not about the
    // picture's: a squeeze of 0.9 makes a 100-pixel word 90 pixels wide, still starting at
    // t.origin.
    p.scale(t.squeeze, 1);
    p.drawText(QPointF(0, 0), t.text);
    p.restore();
}

// A fine grain for the moulded plastic, the same on every run, one grain to
// a device pixel at the picture's ratio.
QImage GrainTile(qreal ratio) {
    // A fixed seed and a linear congruential step, wrapping at 2^32 in uint32_t, give the same
    // tile on every run.
    constexpr int kTile = 97;
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    uint32_t state = 0x2545F491u;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte modulo 9 keeps every grain's alpha between 0 and 8 out of 255.
            const int alpha = static_cast<int>((state >> 24) % 9);
            const int shade = (state >> 8) & 1 ? 255 : 0;
            tile.setPixelColor(x, y, QColor(shade, shade, shade, alpha));
        }
    }
    // With the ratio set, the brush lays one texel on each device pixel rather than on each layout
    // pixel.
    tile.setDevicePixelRatio(ratio);
    return tile;
}

void DrawBody(QPainter& p, const SizeLayout& layout, double s) {
    const QRectF body(0, 0, layout.pictureWidth, layout.pictureHeight);
    // Format_RGB32 has no transparency, so the corners outside the rounded body would otherwise
    // keep whatever the image held.
    p.fillRect(body, kWindowBackground);
    const double radius = 18 * s;
    QLinearGradient shade(0, 0, 0, layout.pictureHeight);
    shade.setColorAt(0, kBodyTop);
    shade.setColorAt(1, kBodyBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 15, 17));
    p.drawRoundedRect(body, radius, radius);
    // Inset by one pixel, the shaded face leaves the near-black shape from the step above as a
    // one-pixel edge.
    p.setBrush(shade);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.setBrush(QBrush(GrainTile(p.device()->devicePixelRatioF())));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    // The sides curve away from the light.
    const double side = 9 * s;
    for (bool leftSide : {true, false}) {
        const double x0 = leftSide ? 1 : layout.pictureWidth - 1;
        const double x1 = leftSide ? 1 + side : layout.pictureWidth - 1 - side;
        QLinearGradient curve(x0, 0, x1, 0);
        curve.setColorAt(0, QColor(0, 0, 0, 70));
        curve.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(curve);
        // Each side's gradient pads past x1 with its transparent end colour, so drawing over the
        // whole body darkens only a strip 9*s wide.
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    // The moulded rim: light along the top edge, fading down the sides.
    QLinearGradient rim(0, 0, 0, layout.pictureHeight * 0.5);
    rim.setColorAt(0, QColor(255, 255, 255, 70));
    rim.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.2));
    // Inset 1.8 so the 1.2-wide pen stays inside the body's dark edge.
    p.drawRoundedRect(body.adjusted(1.8, 1.8, -1.8, -1.8), radius - 1.8, radius - 1.8);
}

void DrawDisplay(QPainter& p, const SizeLayout& layout, double s) {
    const QRectF glass = ToPicture(layout.glass);
    const QRectF bezel = glass.adjusted(-6 * s, -6 * s, 6 * s, 6 * s);
    // The recess: dark bezel, a lit lower lip, a shadowed upper lip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 38));
    // Drawn 1.2 lower than the bezel and then mostly covered by it, so only a thin lit lip shows
    // along the bottom.
    p.drawRoundedRect(bezel.adjusted(0, 0, 0, 1.2), 6 * s, 6 * s);
    QLinearGradient bezelShade(bezel.topLeft(), bezel.bottomLeft());
    bezelShade.setColorAt(0, QColor(12, 13, 14));
    bezelShade.setColorAt(1, QColor(30, 32, 35));
    p.setBrush(bezelShade);
    p.drawRoundedRect(bezel, 6 * s, 6 * s);

    QLinearGradient glassShade(glass.topLeft(), glass.bottomLeft());
    glassShade.setColorAt(0, kGlassTop);
    glassShade.setColorAt(1, kGlassBottom);
    p.setBrush(glassShade);
    p.drawRoundedRect(glass, 2 * s, 2 * s);
    // The glass sits below the bezel: its upper and left edges lie in shadow.
    QLinearGradient top(glass.topLeft(), glass.topLeft() + QPointF(0, 5 * s));
    top.setColorAt(0, QColor(0, 0, 0, 90));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(top);
    p.drawRect(QRectF(glass.left(), glass.top(), glass.width(), 5 * s));
    QLinearGradient left(glass.topLeft(), glass.topLeft() + QPointF(3 * s, 0));
    left.setColorAt(0, QColor(0, 0, 0, 60));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(left);
    p.drawRect(QRectF(glass.left(), glass.top(), 3 * s, glass.height()));
    // A faint sheen across the upper right of the glass.
    QLinearGradient sheen(glass.topRight(), glass.topRight() + QPointF(-glass.width() * 0.4, glass.height()));
    sheen.setColorAt(0, QColor(255, 255, 255, 34));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    QPainterPath sheenPath;
    sheenPath.moveTo(glass.right() - glass.width() * 0.45, glass.top());
    sheenPath.lineTo(glass.right(), glass.top());
    sheenPath.lineTo(glass.right(), glass.top() + glass.height() * 0.55);
    sheenPath.closeSubpath();
    // The sheen is a triangle: from 45% of the glass width left of the top-right corner, along the
    // top, down the right edge to 55% of the height.
    p.drawPath(sheenPath);
}

void DrawSolarCell(QPainter& p, const QRectF& cell, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    // The same lip trick as the display bezel: a faint light shape one pixel lower, mostly covered
    // by the dark cell.
    p.drawRoundedRect(cell.adjusted(0, 0, 0, 1), 2 * s, 2 * s);
    p.setBrush(QColor(10, 10, 11));
    p.drawRoundedRect(cell, 2 * s, 2 * s);
    const QRectF inner = cell.adjusted(2 * s, 2 * s, -2 * s, -2 * s);
    QLinearGradient face(inner.topLeft(), inner.bottomRight());
    face.setColorAt(0, QColor(70, 44, 36));
    face.setColorAt(0.5, QColor(46, 28, 24));
    face.setColorAt(1, QColor(62, 38, 32));
    p.setBrush(face);
    p.drawRect(inner);
    // The pen never goes below 0.8 pixels, so the divisions stay visible at small scales.
    p.setPen(QPen(QColor(18, 12, 10), std::max(0.8, 0.8 * s)));
    constexpr int kCells = 4;
    // Four cells need three dividing lines, at a quarter, a half and three quarters of the width.
    for (int i = 1; i < kCells; ++i) {
        const double x = inner.left() + inner.width() * i / kCells;
        p.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
    }
}

// The solar cell on the top right, beside the name.
void DrawSolarCellAbove(QPainter& p, const SizeLayout& layout, double s) {
    const QRectF glass = ToPicture(layout.glass);
    const double bezelTop = glass.top() - 6 * s;
    const double cellWidth = glass.width() * 0.3;
    // The cell fills 26% to 68% of the height above the bezel and is right-aligned with the glass.
    // With the glass top at 106 and s = 1, bezelTop is 100, so the cell runs from 26 to 68.
    DrawSolarCell(p, QRectF(glass.right() - cellWidth, bezelTop * 0.26, cellWidth, bezelTop * 0.42), s);
}

void DrawKeyCap(QPainter& p, const QRectF& r, const QColor& face, double s) {
    // Corners are 18% of the shorter side: a 50 by 40 key gets a radius of 7.2.
    const double radius = std::min(r.width(), r.height()) * 0.18;
    p.setPen(Qt::NoPen);
    // The shadow falls straight down, so the body beside the key stays clean.
    p.setBrush(QColor(0, 0, 0, 120));
    // Shifted 1.6*s down and inset half a pixel at each side, so the shadow shows only below the
    // cap.
    p.drawRoundedRect(r.adjusted(0.5, 1.6 * s, -0.5, 1.6 * s), radius, radius);
    QLinearGradient cap(r.topLeft(), r.bottomLeft());
    cap.setColorAt(0, face.lighter(108));
    cap.setColorAt(0.45, face);
    cap.setColorAt(1, face.darker(118));
    p.setBrush(cap);
    p.setPen(QPen(face.darker(175), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Light from the top left catches the upper and left edges of the cap.
    const double inset = 1.5;
    QPainterPath edge;
    // The highlight starts radius plus inset short of the bottom and ends the same distance before
    // the right edge, so it covers only the lit edges.
    edge.moveTo(r.left() + inset, r.bottom() - radius - inset);
    edge.lineTo(r.left() + inset, r.top() + radius);
    edge.quadTo(r.left() + inset, r.top() + inset, r.left() + radius, r.top() + inset);
    edge.lineTo(r.right() - radius - inset, r.top() + inset);
    p.setBrush(Qt::NoBrush);
    // Light caps, with a lightness above 160, get a stronger highlight so it still shows against
    // them.
    p.setPen(QPen(QColor(255, 255, 255, face.lightness() > 160 ? 170 : 80), 1));
    p.drawPath(edge);
}

void DrawBackspaceArrow(QPainter& p, const QRectF& box, const QColor& colour) {
    // h is half the box height; the head spans the full height and the shaft 70% of it. For a 40
    // by 20 box, h is 10, the head is 15 wide and the shaft runs from 3.5 above to 3.5 below the
    // centre.
    const double h = box.height() / 2;
    const double y = box.center().y();
    const double head = box.width() * 0.375;
    QPainterPath arrow;
    arrow.moveTo(box.left(), y);
    arrow.lineTo(box.left() + head, y - h);
    arrow.lineTo(box.left() + head, y - h * 0.35);
    arrow.lineTo(box.right(), y - h * 0.35);
    arrow.lineTo(box.right(), y + h * 0.35);
    arrow.lineTo(box.left() + head, y + h * 0.35);
    arrow.lineTo(box.left() + head, y + h);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(arrow);
}

// The key caps, the backspace arrow, then everything printed.
void DrawKeysAndPrint(QPainter& p, const std::string& modelCode, const SizeLayout& layout, double s) {
    // Every cap is painted before any text, so the printed labels always lie on top of the keys.
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        const QRectF r = ToPicture(OutlineRect(layout, key));
        DrawKeyCap(p, r, LookOfKey(key).face, s);
        if (key == kBackspace) DrawBackspaceArrow(p, BackspaceArrowBox(r, s), LookOfKey(key).text);
    }
    for (const PrintedText& text : FaceplatePrint(modelCode, layout)) DrawPrinted(p, text);
}

}  // namespace

QColor FaceplateColours::Body(double yInPicture, int pictureHeight) {
    // Matches the body gradient at that height; heights outside the picture clamp to the top or
    // bottom colour, and half the height gives the midpoint.
    return Mix(kBodyTop, kBodyBottom, std::clamp(yInPicture / pictureHeight, 0.0, 1.0));
}

QColor FaceplateColours::KeyFace(KeyIndex key) { return LookOfKey(key).face; }

QColor FaceplateColours::Glass() { return Mix(kGlassTop, kGlassBottom, 0.5); }

QColor FaceplateColours::Segment() { return kSegment; }

QImage DrawIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Unlike the faceplate, the icon keeps transparent corners around the rounded body.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawn on a 64-unit square; the smallest sizes drop the finer details.
    const double unit = pixels / 64.0;
    // At 16 pixels the unit is 0.25, so the 42 by 60 body covers 10.5 by 15 pixels.
    p.scale(unit, unit);
    // Below 32 pixels the reading has two bars instead of three, and the keys are flat without
    // shading or shadow.
    const bool fine = pixels >= 32;
    const QRectF body(11, 2, 42, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 15, 17));
    p.drawRoundedRect(body, 7, 7);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, kBodyTop.lighter(125));
    shade.setColorAt(1, kBodyBottom);
    p.setBrush(shade);
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 6, 6);
    // The display glass with a reading on it.
    const QRectF glass(16, 8, 32, 13);
    QLinearGradient glassShade(glass.topLeft(), glass.bottomLeft());
    glassShade.setColorAt(0, kGlassTop);
    glassShade.setColorAt(1, kGlassBottom);
    p.setBrush(glassShade);
    p.drawRoundedRect(glass, 1.5, 1.5);
    p.setBrush(kSegment);
    const int bars = fine ? 3 : 2;
    for (int i = 0; i < bars; ++i) {
        const double w = 20.0 / bars;
        // The bars share 20 units ending 3 units before the glass's right edge, with 1.2 units of
        // space on each side of every bar; three bars are each about 4.27 wide.
        p.drawRect(QRectF(glass.right() - 3 - (i + 1) * w + 1.2, glass.center().y() - 1.5, w - 2.4, 3));
    }
    // Four rows of three keys: trade keys, the Conv key and units, digits.
    const double keyW = 8.5;
    const double keyH = fine ? 6.5 : 7;
    const double left = 17.5;
    // The column step works out to 10.25, putting the columns at 17.5, 27.75 and 38; the last ends
    // at 46.5, inside the glass, which ends at 48.
    const double gapX = (32 - 3 * keyW) / 2 + keyW - 1.5;
    const double top = 26;
    // With 6.5-unit keys the row step is 8.5 (2 of space plus the key), so the last row ends
    // exactly at 58; with 7-unit keys it also ends at 58.
    const double gapY = (58 - top - 4 * keyH) / 3 + keyH;
    const KeyIndex keys[4][3] = {{kPitch, kRise, kRun},
                                 {kConv, kFeetKey, kInchKey},
                                 {kDigit7, kDigit8, kDigit9},
                                 {kDigit4, kDigit5, kDigit6}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF r(left + column * gapX, top + row * gapY, keyW, keyH);
            const QColor face = LookOfKey(keys[row][column]).face;
            if (fine) {
                DrawKeyCap(p, r, face, 1);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(face);
                p.drawRoundedRect(r, 1.5, 1.5);
            }
        }
    }
    p.end();
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

QString WriteIcons(const QString& folder, const std::vector<int>& sizes) {
    const QDir dir(folder);
    // A folder that already exists is used as it is; otherwise the whole path is created.
    if (!dir.exists() && !QDir().mkpath(folder)) return QStringLiteral("cannot make the folder ") + folder;
    for (int pixels : sizes) {
        // Files written for earlier sizes stay on disk when a later size fails. A repeated size
        // writes the same file again.
        if (pixels <= 0) return QStringLiteral("no icon is %1 pixels wide").arg(pixels);
        const QString file = dir.filePath(QStringLiteral("icon-%1.png").arg(pixels));
        if (!DrawIcon(pixels).save(file, "PNG")) return QStringLiteral("cannot write ") + file;
    }
    // An empty string means every icon was written; an empty size list only makes sure the folder
    // exists.
    return {};
}

QImage DrawFaceplate(const std::string& modelCode, const SizeLayout& layout, int ratio) {
    // The painter draws in layout pixels; the picture's ratio scales them.
    QImage image(layout.pictureWidth * ratio, layout.pictureHeight * ratio, QImage::Format_RGB32);
    // For a 300 by 500 layout at ratio 2 the image is 600 by 1000, while the painter still works
    // in 300 by 500.
    image.setDevicePixelRatio(ratio);
    // The type sizes are in layout pixels: 96 dots per inch at every ratio.
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    const double s = PrintScale(layout);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The order is the painting order: later layers cover earlier ones, so the keys and the print
    // must come last.
    DrawBody(p, layout, s);
    DrawDisplay(p, layout, s);
    DrawSolarCellAbove(p, layout, s);
    DrawKeysAndPrint(p, modelCode, layout, s);
    p.end();
    return image;
}

}  // namespace jl
