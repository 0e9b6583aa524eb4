/*
 * Hands the user guide, the help page, the feedback page and the PDF reader page to the host's
 * shell. Each failure is reported in a prompt titled "Error".
 */
#include "windows/common/help_commands.h"

#include <QDir>
#include <QUrlQuery>

#include "windows/common/maker_details.h"

namespace jl {

namespace {

void ReportFailure(const DialogHost& host, const char* text) {
    host.prompts.error(QStringLiteral("Error"), QString::fromLatin1(text));
}

// The name is joined to the program folder exactly as given. ShellOpen catches a missing file.
QUrl ProgramDocument(const DialogHost& host, const char* name) {
    return QUrl::fromLocalFile(QDir(host.programFolder).filePath(QString::fromLatin1(name)));
}

}  // namespace

void OpenUserGuide(const DialogHost& host) {
    const int result = ShellOpen(host.shell, ProgramDocument(host, kUserGuideFile));
    // A missing PDF application is tested first so that it gets its own message.
    if (result == kShellNoApplication) {
        ReportFailure(host, "Please install Adobe Reader.");
    } else if (ShellFailed(result)) {
        ReportFailure(host, "User guide could not be opened.");
    }
}

void OpenSoftwareHelp(const DialogHost& host) {
    if (ShellFailed(ShellOpen(host.shell, ProgramDocument(host, kHelpPageFile)))) {
        ReportFailure(host, "Help page could not be opened.");
    }
}

QUrl FeedbackAddress() {
    QUrl address(QString::fromUtf8(maker::kFeedbackHost));
    // setPath replaces any path that the host constant carries, and the product number goes in the
    // query.
    address.setPath(QStringLiteral("/prodreview/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), QString::fromUtf8(maker::kProductNumber));
    address.setQuery(query);
    return address;
}

void OpenFeedback(const DialogHost& host) {
    if (ShellFailed(ShellOpen(host.shell, FeedbackAddress()))) ReportFailure(host, "Feedback form could not be opened.");
}

void OpenPdfReaderPage(const DialogHost& host) {
    if (ShellFailed(ShellOpen(host.shell, QUrl(QString::fromUtf8(maker::kPdfReaderWeb))))) {
        ReportFailure(host, "URL could not be opened.");
    }
}

}  // namespace jl
