// The pictures of the information windows: the program's logo, drawn here,
// and the product picture, the standard model's drawn faceplate from the
// program folder.
#pragma once

#include <QPixmap>
#include <QString>

namespace jl {

// The logo: the program's name beside a drawn joist, `width` x `height` pixels.
QPixmap DrawLogo(int width, int height);

// The standard model's picture from the program folder fitted into
// `width` x `height` pixels; a null pixmap when it cannot be read.
QPixmap ProductPicture(const QString& programFolder, int width, int height);

}  // namespace jl
