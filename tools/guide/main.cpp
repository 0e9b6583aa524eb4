// Writes the help page and the user guide into the program folder, from the
// guide's one source text: Markdown with its worked examples as tables,
// rendered to HTML and, page by page, to PDF.
//
//     joistline-guide SOURCE FOLDER
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextStream>
#include <QDir>
#include <QUrl>

#include <cstdio>

#include "windows/common/brand_pictures.h"
#include "guide/worked_examples.h"
#include "windows/common/help_commands.h"

namespace {

const char* const kTitle = "Joistline Pro for Windows \xE2\x80\x94 User Guide";

// The width in the guide of each picture it shows (the files keep their own
// resolution for printing).
struct PictureWidth {
    const char* file;
    int width;
};
const PictureWidth kPictureWidths[] = {{"guide_logo.png", 300}, {"K217_medium.jpg", 170}};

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: joistline-guide SOURCE FOLDER\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "joistline-guide: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string markdown = jl::RenderWorkedExamples(source.readAll().toStdString());
    const QDir folder(QString::fromLocal8Bit(argv[2]));

    // The logo the guide shows, beside the help page.
    if (!jl::DrawLogo(1200, 276).save(folder.filePath(QStringLiteral("guide_logo.png")))) {
        std::fprintf(stderr, "joistline-guide: cannot write the logo\n");
        return 1;
    }

    QTextDocument guide;
    guide.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
    guide.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    guide.setMetaInformation(QTextDocument::DocumentTitle, QString::fromUtf8(kTitle));
    guide.setMarkdown(QString::fromStdString(markdown), QTextDocument::MarkdownDialectGitHub);
    // The pictures go into the document itself, so that the printed copy has them too.
    for (const PictureWidth& p : kPictureWidths) {
        QImage picture(folder.filePath(QString::fromLatin1(p.file)));
        if (picture.isNull()) {
            std::fprintf(stderr, "joistline-guide: cannot read %s\n", p.file);
            return 1;
        }
        guide.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(p.file)), picture);
    }
    SizePictures(guide);

    if (!WriteText(folder.filePath(QString::fromLatin1(jl::kHelpPageFile)), guide.toHtml())) {
        std::fprintf(stderr, "joistline-guide: cannot write the help page\n");
        return 1;
    }

    const QString pdf = folder.filePath(QString::fromLatin1(jl::kUserGuideFile));
    {
        QPdfWriter writer(pdf);
        writer.setTitle(QString::fromUtf8(kTitle));
        writer.setCreator(QStringLiteral("Joistline Pro"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        guide.print(&writer);
    }
    if (QFile(pdf).size() == 0) {
        std::fprintf(stderr, "joistline-guide: cannot write the user guide\n");
        return 1;
    }
    return 0;
}
