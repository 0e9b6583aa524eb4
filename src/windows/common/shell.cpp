#include "windows/common/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace jl {

namespace {

constexpr int kAskMilliseconds = 5000;

// The desktop's answer to "which application opens TYPE"; the type is passed
// as one argument, never through a command line.
std::optional<QString> XdgDefaultApplication(const QString& mimeType) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted(kAskMilliseconds) || !query.waitForFinished(kAskMilliseconds)) {
        query.kill();
        query.waitForFinished(kAskMilliseconds);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

QString MimeTypeOf(const QUrl& address) {
    if (address.isLocalFile()) return QMimeDatabase().mimeTypeForFile(address.toLocalFile()).name();
    return QStringLiteral("x-scheme-handler/") + address.scheme();
}

}  // namespace

Shell Shell::Desktop() {
    Shell shell;
    shell.defaultApplication = XdgDefaultApplication;
    shell.open = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    return shell;
}

int ShellOpen(const Shell& shell, const QUrl& address) {
    if (!address.isValid() || address.isEmpty()) return kShellFailed;
    if (address.isLocalFile() && !QFileInfo(address.toLocalFile()).isFile()) return kShellFileNotFound;
    // When the desktop cannot be asked, the opener's own answer has to do.
    const auto application = shell.defaultApplication ? shell.defaultApplication(MimeTypeOf(address)) : std::nullopt;
    if (application && application->isEmpty()) return kShellNoApplication;
    if (!shell.open || !shell.open(address)) return kShellFailed;
    return kShellOpened;
}

}  // namespace jl
