// The help page and the user guide written by the build: they are in the
// program folder, the guide opens as a PDF document with its pages, a
// contents list and every example's table whole on one page, its keys drawn
// as key caps and the display in the segment faces, and every worked example
// in it gives, through the key player, the display it shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/key_player.h"
#include "faceplate/faceplate.h"
#include "faceplate/print_layout.h"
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
    // The help page's text, read back as a browser would show it.
    QTextDocument shown;
    shown.setHtml(html);
    const QString shownText = shown.toPlainText().simplified();
    for (const WorkedExample& example : WorkedExamples(GuideSource())) {
        for (const ExampleStep& step : example.steps) {
            EXPECT_TRUE(shownText.contains(QString::fromStdString(step.display))) << step.display;
        }
    }
}

// The guide's pages as pdftotext reads them, blanks collapsed (or, with
// `layout`, line by line as they stand on the page).
QStringList PageTexts(bool layout = false) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {UserGuide()});
    const int pages = info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QStringList arguments = {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
        if (layout) arguments << QStringLiteral("-layout");
        const QString text = Poppler(QStringLiteral("pdftotext"), arguments << UserGuide() << QStringLiteral("-"));
        texts << (layout ? text : text.simplified());
    }
    return texts;
}

// The titles of the guide's sections ("## " headings), in order.
QStringList SectionTitles() {
    QStringList titles;
    std::istringstream lines(GuideSource());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("## ", 0) == 0) titles << QString::fromStdString(line.substr(3)).trimmed();
    }
    return titles;
}

// Whether a page, line by line, holds an example's whole table: its heading
// row, then every step's row with its display, in order.
bool HoldsTable(const QString& page, const WorkedExample& example) {
    QStringList lines = page.split(QLatin1Char('\n'));
    for (QString& line : lines) line = line.simplified();
    for (int start = 0; start < lines.size(); ++start) {
        if (lines[start] != QStringLiteral("Press The display shows")) continue;
        int at = start;
        bool whole = true;
        for (const ExampleStep& step : example.steps) {
            const QString display = QString::fromStdString(step.display);
            do {
                ++at;
            } while (at < lines.size() && !lines[at].endsWith(display) && lines[at] != QStringLiteral("Press The display shows"));
            if (at >= lines.size() || !lines[at].endsWith(display)) {
                whole = false;
                break;
            }
        }
        if (whole) return true;
    }
    return false;
}

TEST(UserGuide, EveryExampleTableStaysOnOnePage) {
    const QStringList pages = PageTexts(true);
    ASSERT_GE(pages.size(), 4);
    for (const WorkedExample& example : WorkedExamples(GuideSource())) {
        const bool whole = std::any_of(pages.begin(), pages.end(), [&](const QString& page) { return HoldsTable(page, example); });
        EXPECT_TRUE(whole) << "user_guide.md line " << example.line << ": no page holds the whole table";
    }
}

TEST(UserGuide, TheContentsGiveThePageOfEverySection) {
    const QStringList pages = PageTexts(true);
    const QStringList titles = SectionTitles();
    ASSERT_GE(titles.size(), 10);
    const int contents = static_cast<int>(std::find_if(pages.begin(), pages.end(), [](const QString& page) {
                                               return page.trimmed().startsWith(QStringLiteral("Contents"));
                                           }) - pages.begin());
    ASSERT_LT(contents, pages.size()) << "no page begins with the contents";
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\S.*\\S)\\s{2,}(\\d+)\\s*$"));
    QStringList listed;
    int previous = 0;
    for (const QString& line : pages[contents].split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        // Not the page's footer: the guide's name and the page number.
        if (!match.hasMatch() || match.captured(1).startsWith(QStringLiteral("Joistline Pro for Windows"))) continue;
        const QString title = match.captured(1);
        const int page = match.captured(2).toInt();
        listed << title;
        SCOPED_TRACE(title.toStdString());
        ASSERT_GT(page, contents + 1);
        ASSERT_LE(page, pages.size());
        EXPECT_GE(page, previous);
        previous = page;
        // The section's heading stands on its own line of that page.
        const QStringList lines = pages[page - 1].split(QLatin1Char('\n'));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == title; }));
    }
    EXPECT_EQ(listed, titles);
}

TEST(UserGuide, NoHeadingOrLeadInEndsAPage) {
    const QStringList pages = PageTexts(true);
    const QStringList titles = SectionTitles();
    for (int page = 0; page + 1 < pages.size(); ++page) {
        // The last line above the page's footer.
        QStringList lines = pages[page].split(QLatin1Char('\n'));
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
        // The footer is the lowest line of the guide's name (the title on the
        // first page has it too).
        int footer = static_cast<int>(lines.size()) - 1;
        while (footer >= 0 && !lines[footer].trimmed().startsWith(QStringLiteral("Joistline Pro for Windows"))) --footer;
        ASSERT_GE(footer, 1) << "page " << page + 1 << " has no footer below its text";
        const QString last = lines[footer - 1].trimmed();
        EXPECT_FALSE(titles.contains(last)) << "page " << page + 1 << " ends with the heading " << last.toStdString();
        EXPECT_FALSE(last.endsWith(QLatin1Char(':'))) << "page " << page + 1 << " ends with " << last.toStdString();
    }
}

TEST(UserGuide, KeysAreKeyCapsAndTheDisplayIsInTheSegmentFaces) {
    const QString fonts = Poppler(QStringLiteral("pdffonts"), {UserGuide()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DSEG7Classic"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("DSEG14Classic"))) << fonts.toStdString();
    // In the help page every key press is its caption on its key's colour.
    QFile page(QDir(kProgramDir).filePath(QString::fromLatin1(kHelpPageFile)));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QTextDocument shown;
    shown.setHtml(QString::fromUtf8(page.readAll()));
    std::map<QString, QColor> caps;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString text = it.fragment().text();
            if (text.size() > 2 && text.startsWith(QChar(0xA0)) && text.endsWith(QChar(0xA0))) {
                caps[text.mid(1, text.size() - 2)] = it.fragment().charFormat().background().color();
            }
        }
    }
    const std::pair<const char*, KeyIndex> keys[] = {
        {"Feet", kFeetKey}, {"Conv", kConv}, {"Pitch", kPitch}, {"12", kDigit1}, {"=", kEquals}, {"M+", kMemoryPlus}};
    for (const auto& [caption, key] : keys) {
        ASSERT_EQ(caps.count(QString::fromLatin1(caption)), 1u) << caption << " is not shown as a key";
        EXPECT_EQ(caps[QString::fromLatin1(caption)], LookOfKey(key).face) << caption;
    }
    // In print the keys are drawn in their colours: the page of the first
    // example shows the Feet key's blue on the keys and the glass behind the display.
    const QStringList pages = PageTexts();
    const auto first = std::find_if(pages.begin(), pages.end(), [](const QString& text) {
        return text.contains(QStringLiteral("Press The display shows"));
    });
    ASSERT_NE(first, pages.end());
    const QString number = QString::number(first - pages.begin() + 1);
    QTemporaryDir out;
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                         QStringLiteral("-singlefile"), UserGuide(),
                                         QDir(out.path()).filePath(QStringLiteral("page"))});
    const QImage rendered(QDir(out.path()).filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(rendered.isNull());
    int blue = 0, glass = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            const QColor c = rendered.pixelColor(x, y);
            const auto near = [&c](const QColor& k) {
                return std::abs(c.red() - k.red()) + std::abs(c.green() - k.green()) + std::abs(c.blue() - k.blue()) < 30;
            };
            blue += near(LookOfKey(kFeetKey).face);
            glass += near(FaceplateColours::Glass());
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(glass, 1000);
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
