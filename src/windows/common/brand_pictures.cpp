/*
 * Paints the program's logo into a transparent pixmap and loads the product picture from the
 * program folder. Neither function keeps any state, so each call builds a new pixmap.
 */
#include "windows/common/brand_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "windows/common/program_files.h"

namespace jl {

namespace {

const QColor kLogoBlue(24, 56, 112);
const QColor kLogoYellow(246, 196, 48);

}  // namespace

QPixmap DrawLogo(int width, int height) {
    QPixmap logo(width, height);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    // A badge with a small truss: top chord, bottom chord and webs.
    const QRectF badge(0, 0, height * 1.3, height);
    p.setPen(Qt::NoPen);
    p.setBrush(kLogoBlue);
    p.drawRoundedRect(badge, height * 0.15, height * 0.15);
    // The pen is never thinner than 1.5 pixels; at height 40 it is 2.8 pixels.
    QPen chord(kLogoYellow, std::max(1.5, height * 0.07));
    chord.setCapStyle(Qt::RoundCap);
    p.setPen(chord);
    // The chords run from 14% to 86% of the badge width, at a quarter and three quarters of the
    // height. The webs are two diagonals up to the apex, a centre post, and a V from the quarter
    // points at mid-height down to the bottom centre.
    const double l = badge.width() * 0.14, r = badge.width() * 0.86, top = height * 0.25, bottom = height * 0.75;
    QPainterPath truss;
    truss.moveTo(l, bottom);
    truss.lineTo(r, bottom);
    truss.moveTo(l, bottom);
    truss.lineTo((l + r) / 2, top);
    truss.lineTo(r, bottom);
    truss.moveTo((l + r) / 2, top);
    truss.lineTo((l + r) / 2, bottom);
    truss.moveTo((3 * l + r) / 4, (top + bottom) / 2);
    truss.lineTo((l + r) / 2, bottom);
    truss.lineTo((l + 3 * r) / 4, (top + bottom) / 2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(truss);
    // The name, in two weights.
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    bold.setPixelSize(static_cast<int>(height * 0.55));
    p.setFont(bold);
    p.setPen(kLogoBlue);
    // The text starts 0.2 heights past the badge; anything beyond the pixmap's right edge is
    // clipped.
    const QRectF text(badge.width() + height * 0.2, 0, width - badge.width(), height);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Joistline"));
    return logo;
}

QPixmap ProductPicture(const QString& programFolder, int width, int height) {
    const QString file = ProgramFile(programFolder, QStringLiteral("K217_Medium.jpg"));
    QImage picture;
    // A file that is not found, or one that cannot be read, gives a null pixmap.
    if (file.isEmpty() || !picture.load(file)) return {};
    // The aspect ratio is kept, so one side may come out smaller than asked.
    return QPixmap::fromImage(picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace jl
