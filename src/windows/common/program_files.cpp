/*
 * Finds a program-folder file by name, ignoring case.
 */
#include "windows/common/program_files.h"

#include <QDir>
#include <QFileInfo>

namespace jl {

QString ProgramFile(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // An exact match is tried first; otherwise the first case-insensitive match in the listing
    // wins, hidden files included.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(file);
    }
    return {};
}

}  // namespace jl
