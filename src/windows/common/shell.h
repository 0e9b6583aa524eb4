// The system shell: hands a file or a web or mail address to the desktop.
// The desktop opener reports success as soon as it has started something, so
// the shell first asks the desktop which application opens the file's type
// (or the address's scheme) and reports when there is none.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace jl {

// The outcome of handing something to the shell, as numbers above 32 for
// success and 32 or less for failure.
enum ShellResult : int {
    kShellFileNotFound = 2,
    kShellFailed = 5,
    kShellNoApplication = 31,   // no application is set for the file's type
    kShellOpened = 42,
};

inline bool ShellFailed(int result) { return result <= 32; }

struct Shell {
    // The application the desktop opens a MIME type with: empty when none is
    // set, nothing when the desktop could not be asked.
    std::function<std::optional<QString>(const QString& mimeType)> defaultApplication;
    // Hands the address to the desktop; false when that failed.
    std::function<bool(const QUrl& address)> open;

    // The desktop's own: `xdg-mime query default TYPE` and QDesktopServices.
    static Shell Desktop();
};

// Opens a local file or an address: kShellFileNotFound for a missing file,
// kShellNoApplication when the desktop has no application for it,
// kShellFailed when the desktop could not start it, else kShellOpened.
int ShellOpen(const Shell& shell, const QUrl& address);

}  // namespace jl
