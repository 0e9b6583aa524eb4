// The help page and the user guide written by the build: they are in the
// program folder, the guide opens as a PDF document with its pages, and every
// worked example in it gives, through the key player, the display it shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

#include "cli/key_player.h"
#include "guide/worked_examples.h"
#include "windows/common/help_commands.h"

namespace jl::testing {
namespace {

const QString kProgramDir = QStringLiteral(JOISTLINE_PROGRAM_DIR);

std::string GuideSource() {
    QFile file(QStringLiteral(JOISTLINE_GUIDE_SOURCE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << JOISTLINE_GUIDE_SOURCE;
    return file.readAll().toStdString();
}

QString UserGuide() { return QDir(kProgramDir).filePath(QString::fromLatin1(kUserGuideFile)); }

// Runs a poppler tool; its standard output, or a failure.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess run;
    run.start(tool, arguments);
    EXPECT_TRUE(run.waitForFinished(60000)) << tool.toStdString() << " did not run (poppler-utils)";
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The lines the key player prints with --trace, one per key token.
std::vector<std::string> Trace(const WorkedExample& example) {
    std::vector<std::string> args = {"--model", example.model, "--trace"};
    for (const ExampleStep& step : example.steps) {
        std::istringstream tokens(step.keys);
        std::string token;
        while (tokens >> token) args.push_back(token);
    }
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunKeyPlayer("joistline-keys", args, in, out, err), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    return fields;
}

TEST(UserGuide, EveryWorkedExampleShowsWhatTheKeyPlayerShows) {
    const auto examples = WorkedExamples(GuideSource());
    ASSERT_GE(examples.size(), 25u);
    for (const WorkedExample& example : examples) {
        const auto lines = Trace(example);
        size_t tokens = 0;
        for (const ExampleStep& step : example.steps) {
            SCOPED_TRACE("user_guide.md line " + std::to_string(example.line) + ": " + step.keys);
            ASSERT_FALSE(step.display.empty()) << "a step without \"->\" and its display";
            std::istringstream keys(step.keys);
            for (std::string token; keys >> token;) ++tokens;
            ASSERT_LE(tokens, lines.size());
            // The key player prints the display fields as they are, in UTF-8.
            const auto f = Fields(lines[tokens - 1]);
            ASSERT_GE(f.size(), 5u);
            EXPECT_EQ(GuideDisplay(f[1], f[2], f[3], f[4]), step.display);
        }
    }
}

TEST(UserGuide, TheHelpPageAndTheGuideAreBesideTheProgramWithTheExamples) {
    const QString help = QDir(kProgramDir).filePath(QString::fromLatin1(kHelpPageFile));
    ASSERT_TRUE(QFileInfo(help).isFile());
    ASSERT_TRUE(QFileInfo(UserGuide()).isFile());
    QFile page(help);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const QString text = Poppler(QStringLiteral("pdftotext"), {UserGuide(), QStringLiteral("-")});
    for (const char* words : {"Pressing keys", "Stairs", "Hot keys", "Stored values", "Preferences"}) {
        EXPECT_TRUE(html.contains(QString::fromLatin1(words))) << words;
        EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words;
    }
    for (const WorkedExample& example : WorkedExamples(GuideSource())) {
        for (const ExampleStep& step : example.steps) {
            EXPECT_TRUE(html.contains(QString::fromStdString(step.display).toHtmlEscaped())) << step.display;
        }
    }
}

TEST(UserGuide, OpensAsAPdfDocumentWithItsPages) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {UserGuide()});
    EXPECT_TRUE(info.contains(QStringLiteral("Joistline Pro for Windows"))) << info.toStdString();
    const QString pages = info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    EXPECT_GE(pages.toInt(), 4) << info.toStdString();
    // The first page renders as a picture.
    QTemporaryDir out;
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), UserGuide(), QDir(out.path()).filePath(QStringLiteral("page"))});
    const QStringList rendered = QDir(out.path()).entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(rendered.size(), 1);
    EXPECT_GT(QFileInfo(QDir(out.path()).filePath(rendered.front())).size(), 1000);
}

}  // namespace
}  // namespace jl::testing
