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
    const auto path = [&dir](const std::string& name, int ratio) {
        return dir.filePath(QString::fromStdString(AtRatio(name, ratio)));
    };
    for (int size = 1; size <= kSizeCount; ++size) {
        const SizeLayout& layout = LayoutForSize(size);
        for (int ratio : kPictureRatios) {
            for (const char* model : kModelCodes) {
                const QString file = path(PictureFile(model, layout), ratio);
                if (!DrawFaceplate(model, layout, ratio).save(file, "JPG", kJpegQuality)) {
                    return QStringLiteral("cannot write ") + file;
                }
            }
            const QString memory = path(layout.memoryPicture, ratio);
            if (!WriteGif(DrawMemoryIndicator(layout, ratio), FaceplateColours::Glass(), memory)) {
                return QStringLiteral("cannot write ") + memory;
            }
            const QString minus = path(layout.expMinusPicture, ratio);
            if (!WriteGif(DrawExpMinusIndicator(layout, ratio), FaceplateColours::Glass(), minus)) {
                return QStringLiteral("cannot write ") + minus;
            }
        }
    }
    const QString warning = dir.filePath(QStringLiteral("warning.png"));
    if (!DrawWarningSign().save(warning, "PNG")) return QStringLiteral("cannot write ") + warning;
    return {};
}

}  // namespace jl
