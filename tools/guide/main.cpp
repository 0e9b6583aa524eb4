// Writes the help page and the user guide into the program folder, from the
// guide's one source text: Markdown with its worked examples as tables of key
// caps and display, rendered to HTML and, laid out on pages, to PDF.
//
//     joistline-guide SOURCE FOLDER
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextStream>
#include <QDir>
#include <QUrl>

#include <cstdio>

#include "windows/common/brand_pictures.h"
#include "guide/guide_document.h"
#include "windows/common/help_commands.h"

namespace {

const char* const kTitle = "Joistline Pro for Windows \xE2\x80\x94 User Guide";

// The width in the guide of each picture it shows (the files keep their own
// resolution for printing).
struct PictureWidth {
    const char* file;
    int width;
};
const PictureWidth kPictureWidths[] = {{"guide_logo.png", 300}, {"K217_medium.jpg", 260}};

void SizePictures(QTextDocument& guide) {
    for (QTextBlock block = guide.begin(); block != guide.end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            for (const PictureWidth& p : kPictureWidths) {
                if (picture.name() != QLatin1String(p.file)) continue;
                picture.setWidth(p.width);
                QTextCursor cursor(&guide);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(picture);
            }
        }
    }
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text.toUtf8()) >= 0 && file.flush();
}

// The pictures go into the document itself, so that the printed copy has
// them too; false when one cannot be read.
bool AddPictures(QTextDocument& guide, const QDir& folder) {
    for (const PictureWidth& p : kPictureWidths) {
        QImage picture(folder.filePath(QString::fromLatin1(p.file)));
        if (picture.isNull()) {
            std::fprintf(stderr, "joistline-guide: cannot read %s\n", p.file);
            return false;
        }
        guide.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(p.file)), picture);
    }
    SizePictures(guide);
    return true;
}

// Builds the guide for a medium; false, said on standard error, when it fails.
bool Build(QTextDocument& guide, const std::string& source, jl::GuideMedium medium, const QDir& folder) {
    guide.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    guide.setMetaInformation(QTextDocument::DocumentTitle, QString::fromUtf8(kTitle));
    const QString error = jl::BuildGuide(guide, source, medium);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "joistline-guide: %s\n", qPrintable(error));
        return false;
    }
    return AddPictures(guide, folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: joistline-guide SOURCE FOLDER\n");
        return 2;
    }
    QFile sourceFile(QString::fromLocal8Bit(argv[1]));
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "joistline-guide: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string source = sourceFile.readAll().toStdString();
    const QDir folder(QString::fromLocal8Bit(argv[2]));

    // The logo the guide shows, beside the help page.
    if (!jl::DrawLogo(1200, 276).save(folder.filePath(QStringLiteral("guide_logo.png")))) {
        std::fprintf(stderr, "joistline-guide: cannot write the logo\n");
        return 1;
    }

    QTextDocument page;
    if (!Build(page, source, jl::GuideMedium::HelpPage, folder)) return 1;
    if (!WriteText(folder.filePath(QString::fromLatin1(jl::kHelpPageFile)), page.toHtml())) {
        std::fprintf(stderr, "joistline-guide: cannot write the help page\n");
        return 1;
    }

    const QString pdf = folder.filePath(QString::fromLatin1(jl::kUserGuideFile));
    bool printed = false;
    {
        QPdfWriter writer(pdf);
        writer.setTitle(QString::fromUtf8(kTitle));
        writer.setCreator(QStringLiteral("Joistline Pro"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 16, 18, 12),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        QTextDocument guide;
        // Laid out in the printer's own pixels, so that what is measured is what is printed.
        guide.documentLayout()->setPaintDevice(&writer);
        if (!Build(guide, source, jl::GuideMedium::Print, folder)) return 1;
        jl::PaginateGuide(guide, QSizeF(writer.width(), writer.height()));
        printed = jl::PrintGuide(guide, writer, QString::fromUtf8(kTitle));
    }
    if (!printed || QFile(pdf).size() == 0) {
        std::fprintf(stderr, "joistline-guide: cannot write the user guide\n");
        return 1;
    }
    return 0;
}
