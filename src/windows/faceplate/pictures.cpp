/*
 * Draws every picture into a folder, creating it when needed. For each size from 1 to kSizeCount
 * it writes one JPEG faceplate for each model code plus the memory and exponent-minus indicator
 * GIFs, then writes one warning PNG. It stops at the first folder or file that fails and returns a
 * message naming it; files already written stay. It returns an empty string on success.
 */
#include <QDir>

#include "windows/faceplate/faceplate.h"

namespace jl {

namespace {
constexpr int kJpegQuality = 92;
const char* const kModelCodes[] = {"K217", "K394"};
}  // namespace

QString WriteAllPictures(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) return QStringLiteral("cannot make the folder ") + folder;
    for (int size = 1; size <= kSizeCount; ++size) {
        const SizeLayout& layout = LayoutForSize(size);
        for (const char* model : kModelCodes) {
            const QString file = dir.filePath(QString::fromStdString(PictureFile(model, layout)));
            // JPEG at quality 92, named by PictureFile from the model and the size's layout.
            if (!DrawFaceplate(model, layout).save(file, "JPG", kJpegQuality)) return QStringLiteral("cannot write ") + file;
        }
        const QString memory = dir.filePath(QString::fromLatin1(layout.memoryPicture));
        if (!WriteGif(DrawMemoryIndicator(layout), FaceplateColours::Glass(), memory)) {
            return QStringLiteral("cannot write ") + memory;
        }
        const QString minus = dir.filePath(QString::fromLatin1(layout.expMinusPicture));
        if (!WriteGif(DrawExpMinusIndicator(layout), FaceplateColours::Glass(), minus)) {
            return QStringLiteral("cannot write ") + minus;
        }
    }
    const QString warning = dir.filePath(QStringLiteral("warning.png"));
    if (!DrawWarningSign().save(warning, "PNG")) return QStringLiteral("cannot write ") + warning;
    return {};
}

}  // namespace jl
