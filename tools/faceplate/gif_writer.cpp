/*
 * Saves a picture as a one-frame GIF. The palette holds the backdrop at index 0, which is also the
 * transparent colour, then sixteen steps from the backdrop to the picture's one ink colour.
 * WriteGif finds the ink, builds the palette and writes the screen descriptor, a control extension
 * naming index 0 transparent and the image descriptor. It then maps each pixel's alpha to a step,
 * line by line. A failing giflib call stops the writing.
 */
#include <gif_lib.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "faceplate/faceplate.h"

namespace jl {

namespace {

constexpr int kLevels = 16;            // colours from the backdrop to the picture's colour
constexpr int kTransparentIndex = 0;
constexpr int kOpaqueFrom = 64;        // alpha below a quarter is transparent

// Closes a file that is left open when writing stops early.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// The picture's one ink colour: the colour of its most opaque pixel.
QColor InkOf(const QImage& image) {
    // An empty picture keeps black. The comparison is strict, so among equally opaque pixels the
    // first in reading order wins.
    QColor ink = Qt::black;
    int best = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best) {
                best = c.alpha();
                ink = c;
            }
        }
    }
    // Only the hue is kept: each pixel's opacity is carried by its palette step.
    ink.setAlpha(255);
    return ink;
}

}  // namespace

bool WriteGif(const QImage& source, const QColor& backdrop, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QColor ink = InkOf(image);
    // Index 0 and steps 1 to 16 fill 17 entries; the rest stay zero and are never indexed.
    std::array<GifColorType, 32> colours{};   // a power of two, as GIF wants
    colours[kTransparentIndex] = {static_cast<GifByteType>(backdrop.red()), static_cast<GifByteType>(backdrop.green()),
                                  static_cast<GifByteType>(backdrop.blue())};
    for (int level = 1; level <= kLevels; ++level) {
        // Level 8 gives t = 0.5, halfway between backdrop and ink; level 16 is the ink itself.
        // Adding 0.5 rounds to the nearest byte.
        const double t = static_cast<double>(level) / kLevels;
        auto blend = [t](int from, int to) { return static_cast<GifByteType>(from + (to - from) * t + 0.5); };
        colours[static_cast<size_t>(level)] = {blend(backdrop.red(), ink.red()), blend(backdrop.green(), ink.green()),
                                               blend(backdrop.blue(), ink.blue())};
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    if (map == nullptr) return false;
    int error = 0;
    const QByteArray file = QFile::encodeName(path);
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(file.constData(), false, &error));
    bool ok = gif != nullptr;
    if (ok) {
        EGifSetGifVersion(gif.get(), true);
        ok = EGifPutScreenDesc(gif.get(), image.width(), image.height(), 8, kTransparentIndex, map) == GIF_OK;
    }
    // Freed on both paths, whether or not the file opened.
    GifFreeMapObject(map);
    if (ok) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = kTransparentIndex;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()),
                              extension.data()) == GIF_OK &&
             EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    }
    std::vector<GifPixelType> line(static_cast<size_t>(image.width()));
    for (int y = 0; ok && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // Alpha 255 gives (4080 + 127) / 255 = 16, the full ink; alpha 64 gives 1151 / 255 =
            // 4. The max keeps any shown pixel off index 0.
            line[static_cast<size_t>(x)] = alpha < kOpaqueFrom
                                               ? static_cast<GifPixelType>(kTransparentIndex)
                                               : static_cast<GifPixelType>(std::max(1, (alpha * kLevels + 127) / 255));
        }
        ok = EGifPutLine(gif.get(), line.data(), image.width()) == GIF_OK;
    }
    if (!gif) return false;
    // Taken from the guard so that the close's own result counts toward success and the deleter
    // does not close the file again.
    GifFileType* raw = gif.release();
    ok = EGifCloseFile(raw, &error) == GIF_OK && ok;
    // giflib creates its files for the owner alone; pictures are for everyone.
    return ok && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::ReadOther);
}

}  // namespace jl
