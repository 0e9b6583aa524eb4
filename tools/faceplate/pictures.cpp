/*
 * Ties each picture name the window looks for to a function that draws and writes it. For every
 * size of the layout table these are the faceplates of both models as JPEG and the two indicators
 * as GIF over the glass colour. WriteAllPictures checks the build's list against these names,
 * draws each one at every ratio, then adds the warning sign.
 */
#include <QDir>

#include <algorithm>
#include <functional>
#include <map>

#include "faceplate/faceplate.h"

namespace jl {

namespace {
constexpr int kJpegQuality = 92;
const char* const kModelCodes[] = {"K217", "K394"};

// What draws and writes a picture at a ratio into a file.
using PictureWriter = std::function<bool(int ratio, const QString& file)>;

// Every picture the window looks for, by its name at ratio 1.
std::map<std::string, PictureWriter> PictureWriters() {
    std::map<std::string, PictureWriter> writers;
    for (int size = 1; size <= kSizeCount; ++size) {
        const SizeLayout& layout = LayoutForSize(size);
        for (const char* model : kModelCodes) {
            // A map keeps only the last writer for a repeated name. The lambdas hold the model and
            // a reference to the size's layout.
            writers[PictureFile(model, layout)] = [model, &layout](int ratio, const QString& file) {
                return DrawFaceplate(model, layout, ratio).save(file, "JPG", kJpegQuality);
            };
        }
        writers[layout.memoryPicture] = [&layout](int ratio, const QString& file) {
            return WriteGif(DrawMemoryIndicator(layout, ratio), FaceplateColours::Glass(), file);
        };
        writers[layout.expMinusPicture] = [&layout](int ratio, const QString& file) {
            return WriteGif(DrawExpMinusIndicator(layout, ratio), FaceplateColours::Glass(), file);
        };
    }
    return writers;
}

}  // namespace

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& entry : PictureWriters()) names.push_back(entry.first);
    return names;
}

QString WriteAllPictures(const QString& folder, const std::vector<std::string>& names) {
    const std::map<std::string, PictureWriter> writers = PictureWriters();
    for (const std::string& name : names) {
        // Both directions are checked before the folder is made or anything is drawn, so a
        // mismatch writes nothing.
        if (writers.count(name) == 0) return QStringLiteral("no picture of the layout is named ") + QString::fromStdString(name);
    }
    for (const auto& entry : writers) {
        if (std::find(names.begin(), names.end(), entry.first) == names.end()) {
            return QStringLiteral("the list of pictures lacks ") + QString::fromStdString(entry.first);
        }
    }
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) return QStringLiteral("cannot make the folder ") + folder;
    // Pictures are drawn in the list's order. Writing stops at the first failure, and files
    // already written stay.
    for (const std::string& name : names) {
        for (int ratio : kPictureRatios) {
            const QString file = dir.filePath(QString::fromStdString(AtRatio(name, ratio)));
            if (!writers.at(name)(ratio, file)) return QStringLiteral("cannot write ") + file;
        }
    }
    const QString warning = dir.filePath(QStringLiteral("warning.png"));
    if (!DrawWarningSign().save(warning, "PNG")) return QStringLiteral("cannot write ") + warning;
    return {};
}

}  // namespace jl
