/*
 * Turns the guide's Markdown source into a styled QTextDocument and, for print, lays it out on
 * pages and paints them. BuildGuide parses the rendered Markdown, colours the headings and gives
 * each level-2 heading a numbered anchor, restyles the source's own tables, swaps each worked
 * example's placeholder paragraph for a table, and then inserts a contents list before the first
 * section. PaginateGuide runs after BuildGuide. It keeps pushing split tables and stranded
 * lead-ins onto the next page, then writes each section's page number into the contents' second
 * column. PrintGuide then paints the one tall layout a page-high slice at a time, with a footer.
 * Custom format properties mark the Contents heading and table, so that later passes can tell them
 * from the source's own.
 */
#include "guide/guide_document.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "faceplate/faceplate.h"
#include "guide/worked_examples.h"

namespace jl {

namespace {

// Custom property ids set to true on formats. kContentsHeading keeps the inserted heading out of
// Sections, and kContentsTable lets ContentsTable find the list again after pagination.
constexpr int kExampleTable = QTextFormat::UserProperty + 10;
constexpr int kContentsTable = QTextFormat::UserProperty + 11;
constexpr int kContentsHeading = QTextFormat::UserProperty + 12;

const char* const kTextFace = "Liberation Sans";
const char* const kDigitFace = "DSEG7 Classic";
const char* const kWordFace = "DSEG14 Classic";
const QColor kHeadingInk(36, 78, 124);
const QColor kTitleInk(31, 33, 37);
const QColor kRule(176, 182, 190);
const QColor kHeaderFill(66, 78, 94);
const QColor kHeaderInk(244, 246, 248);
const QColor kFooterInk(110, 116, 124);
// Room at the foot of every page for the footer, in the document's pixels.
constexpr double kFooterRoom = 36;

// The base character format in the text face, 10 points unless given. Header rows, contents
// entries and the blanks between caps or display words all start from it.
QTextCharFormat TextFormat(double points = 10) {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(kTextFace)});
    format.setFontPointSize(points);
    return format;
}

// Picks the face for each display word: "Error" has letters and gets the fourteen-segment face,
// while "-12.5" has none and gets the seven-segment one.
bool HasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The inserted Contents heading is excluded, so that section indices still match the anchors
// StyleHeadings numbered before Contents existed.
bool IsSection(const QTextBlock& block) {
    return block.blockFormat().headingLevel() == 2 && !block.blockFormat().hasProperty(kContentsHeading);
}

// Index 0 gives "section-1". StyleHeadings and the contents links both call this, so their
// counting must agree.
QString SectionAnchor(int index) { return QStringLiteral("section-%1").arg(index + 1); }

// Blocks come in document order. Callers index titles, links and page numbers by position in this
// list.
std::vector<QTextBlock> Sections(QTextDocument& document) {
    std::vector<QTextBlock> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (IsSection(block)) sections.push_back(block);
    }
    return sections;
}

// Every heading gets an ink: the title ink for level 1, the heading ink otherwise. Only level 2
// gets an anchor, numbered in the same order that Sections later returns.
void StyleHeadings(QTextDocument& document) {
    int section = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        QTextCursor cursor(block);
        // Selects the whole block, so that the merged ink and anchor cover all of the heading's
        // text.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat ink;
        ink.setForeground(level == 1 ? kTitleInk : kHeadingInk);
        if (level == 2) {
            ink.setAnchor(true);
            ink.setAnchorNames({SectionAnchor(section++)});
        }
        cursor.mergeCharFormat(ink);
        QTextBlockFormat spacing;
        // Only section headings get space above them. Every heading gets 6 pixels below.
        spacing.setTopMargin(level == 2 ? 16 : 0);
        spacing.setBottomMargin(6);
        cursor.mergeBlockFormat(spacing);
    }
}

// `property` tags the table so its kind can be recognised later. The collapsed 0.75 border,
// 4-pixel padding and full width give all tables the same ruled look.
QTextTableFormat TableFormat(int property) {
    QTextTableFormat format;
    format.setBorder(0.75);
    format.setBorderBrush(kRule);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(2);
    format.setBottomMargin(8);
    format.setProperty(property, true);
    return format;
}

// setFormat replaces the cell's format rather than merging into it, so only the fill and middle
// alignment remain.
void FillCell(QTextTable* table, int row, int column, const QColor& fill) {
    QTextTableCellFormat format;
    format.setBackground(fill);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(row, column).setFormat(format);
}

// The source's own tables (the hot keys) in the examples' look: rules, a
// filled heading row.
void StyleTables(QTextDocument& document) {
    QTextCharFormat header;
    header.setForeground(kHeaderInk);
    header.setFontWeight(QFont::Bold);
    // Only direct children of the root frame are examined. Because BuildGuide calls this before
    // ExpandExamples, the example tables inserted later are not restyled here.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = TableFormat(QTextFormat::UserProperty);
        format.setHeaderRowCount(1);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            FillCell(table, 0, column, kHeaderFill);
            // Selects the header cell from its first to its last position, so that the bold header
            // ink covers all of its text.
            QTextCursor cell = table->cellAt(0, column).firstCursorPosition();
            cell.setPosition(table->cellAt(0, column).lastPosition(), QTextCursor::KeepAnchor);
            cell.mergeCharFormat(header);
        }
    }
}

// An example's table in place of its placeholder: a heading row, then per
// step the keys as key caps and the display on the glass.
void InsertExampleTable(QTextCursor& cursor, const WorkedExample& example, GuideMedium medium) {
    QTextTableFormat format = TableFormat(kExampleTable);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 55),
                                      QTextLength(QTextLength::PercentageLength, 45)});
    format.setHeaderRowCount(1);
    // One row per step plus the heading row, so an example with no steps yields a table holding
    // only its heading.
    QTextTable* table = cursor.insertTable(static_cast<int>(example.steps.size()) + 1, 2, format);
    QTextCharFormat header = TextFormat(9);
    header.setForeground(kHeaderInk);
    header.setFontWeight(QFont::Bold);
    const char* const headings[] = {"Press", "The display shows"};
    for (int column = 0; column < 2; ++column) {
        FillCell(table, 0, column, kHeaderFill);
        table->cellAt(0, column).firstCursorPosition().insertText(QString::fromLatin1(headings[column]), header);
    }
    // The display's faces: seven segments for numbers, fourteen for words.
    QTextCharFormat digits;
    digits.setFontFamilies({QString::fromLatin1(kDigitFace), QString::fromLatin1(kTextFace)});
    digits.setFontPointSize(9.5);
    digits.setForeground(FaceplateColours::Segment());
    QTextCharFormat words = digits;
    words.setFontFamilies({QString::fromLatin1(kWordFace), QString::fromLatin1(kTextFace)});
    words.setFontPointSize(9);
    for (size_t i = 0; i < example.steps.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        QTextCursor keys = table->cellAt(row, 0).firstCursorPosition();
        // The step's keys are split on whitespace, and each token becomes one cap. For "2 + 3 ="
        // that is four caps, with a text-face blank between each pair.
        std::istringstream tokens(example.steps[i].keys);
        bool first = true;
        for (std::string token; tokens >> token; first = false) {
            if (!first) keys.insertText(QStringLiteral(" "), TextFormat());
            InsertKeyCap(keys, token, TextFormat(), medium);
        }
        FillCell(table, row, 1, FaceplateColours::Glass());
        // The segment face's own blank is narrow: words are set apart by
        // blanks of the text face.
        QTextCursor glass = table->cellAt(row, 1).firstCursorPosition();
        // Splitting on single spaces keeps empty words where spaces repeat, so each extra space
        // still gets its own text-face blank.
        const QStringList shown = QString::fromStdString(example.steps[i].display).split(QLatin1Char(' '));
        for (int w = 0; w < shown.size(); ++w) {
            if (w > 0) glass.insertText(QStringLiteral(" "), TextFormat(10));
            glass.insertText(shown[w], HasLetters(shown[w]) ? words : digits);
        }
    }
}

// Each example is searched for from the document's start by its placeholder paragraph. The first
// example lacking one stops the loop and reports its source line, and the examples before it stay
// expanded.
QString ExpandExamples(QTextDocument& document, const std::vector<WorkedExample>& examples, GuideMedium medium) {
    for (size_t i = 0; i < examples.size(); ++i) {
        const QString placeholder = QString::fromStdString(ExamplePlaceholder(i));
        QTextBlock block = document.begin();
        while (block.isValid() && block.text() != placeholder) block = block.next();
        if (!block.isValid()) return QStringLiteral("no place for the worked example at line %1").arg(examples[i].line);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Empties the placeholder and resets its block format, so that the table sits in a plain
        // paragraph.
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
        InsertExampleTable(cursor, examples[i], medium);
    }
    return {};
}

// The contents before the first section: each section's title (a link on
// the help page) and, in print, its page, written by PaginateGuide.
void InsertContents(QTextDocument& document, GuideMedium medium) {
    const std::vector<QTextBlock> sections = Sections(document);
    // With no level-2 heading there is nothing to list, and no contents are inserted.
    if (sections.empty()) return;
    QStringList titles;
    for (const QTextBlock& section : sections) titles << section.text();
    QTextCursor cursor(sections.front());
    const QTextBlockFormat sectionFormat = sections.front().blockFormat();
    const QTextCharFormat sectionText = sections.front().begin().fragment().charFormat();
    // Splits before the first section. The new empty block above it inherits the section's format
    // and becomes the Contents heading.
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::PreviousBlock);
    QTextBlockFormat heading = sectionFormat;
    heading.setProperty(kContentsHeading, true);
    // In print the contents open a page of their own.
    if (medium == GuideMedium::Print) heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(heading);
    QTextCharFormat title = sectionText;
    title.setAnchor(false);
    title.clearProperty(QTextFormat::AnchorName);
    cursor.insertText(QStringLiteral("Contents"), title);

    QTextTableFormat format = TableFormat(kContentsTable);
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(2);
    if (medium == GuideMedium::Print) {
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                          QTextLength(QTextLength::PercentageLength, 10)});
    }
    // In print a second column is left empty for PaginateGuide's page numbers. The help page has
    // one column of links.
    QTextTable* table = cursor.insertTable(static_cast<int>(sections.size()), medium == GuideMedium::Print ? 2 : 1,
                                           format);
    for (size_t i = 0; i < sections.size(); ++i) {
        QTextCharFormat entry = TextFormat(11);
        if (medium == GuideMedium::HelpPage) {
            entry.setAnchor(true);
            // The third section, for example, links to "#section-3", the anchor StyleHeadings gave
            // it.
            entry.setAnchorHref(QLatin1Char('#') + SectionAnchor(static_cast<int>(i)));
            entry.setForeground(kHeadingInk);
        }
        table->cellAt(static_cast<int>(i), 0).firstCursorPosition().insertText(titles[static_cast<int>(i)], entry);
    }
    // The first section starts the guide's pages after the contents.
    if (medium == GuideMedium::Print) {
        // Sections is looked up again after the insertions. Breaking before the first section
        // gives the contents their own pages.
        QTextCursor first(Sections(document).front());
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        first.mergeBlockFormat(breakBefore);
    }
}

// One element of the guide's main flow: a paragraph or a table.
struct FlowElement {
    // Holds either a block or a table (the other stays empty), and its box is in the document's
    // coordinates.
    QTextBlock block;
    QTextTable* table = nullptr;
    QRectF rect;
};

std::vector<FlowElement> Flow(QTextDocument& document) {
    std::vector<FlowElement> flow;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Walks only the root frame's top-level items. Blank paragraphs are left out, so they neither
    // lead in nor get moved.
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) flow.push_back({{}, table, layout->frameBoundingRect(table)});
        } else if (!it.currentBlock().text().trimmed().isEmpty()) {
            // From its first line: a paragraph that does not fit on a page
            // begins at the next page's top, below where its box begins.
            const QTextBlock block = it.currentBlock();
            QRectF rect = layout->blockBoundingRect(block);
            if (block.layout()->lineCount() > 0) rect.setTop(block.layout()->position().y() + block.layout()->lineAt(0).y());
            flow.push_back({block, nullptr, rect});
        }
    }
    return flow;
}

// A heading, or a line leading in to what follows ("On the K394:").
bool LeadsIn(const FlowElement& e) {
    // Tables never lead in. A paragraph does when it is a heading or when its trimmed text ends
    // with a colon.
    return !e.table && (e.block.blockFormat().headingLevel() > 0 || e.block.text().trimmed().endsWith(QLatin1Char(':')));
}

bool BreaksBefore(const FlowElement& e) {
    // Reads the policy from the table's format or the paragraph's block format, whichever the
    // element holds.
    const auto policy = e.table ? e.table->format().pageBreakPolicy() : e.block.blockFormat().pageBreakPolicy();
    return (policy & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

void BreakBefore(const FlowElement& e) {
    if (e.table) {
        QTextTableFormat format = e.table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        e.table->setFormat(format);
        return;
    }
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A merge keeps the paragraph's other block formatting. The table branch above instead writes
    // back a modified copy of its whole format.
    QTextCursor(e.block).mergeBlockFormat(format);
}

// Moves the first table split between pages, or the first lead-in left at a
// page's foot, to the next page together with its lead-ins; false when the
// pages are as they should be.
bool MoveOneToItsNextPage(QTextDocument& document) {
    document.pageCount();   // lays the whole document out
    const double height = document.pageSize().height();
    // Page index of a document y. With a page height of 3300, y 3299 is page 0 and y 3301 is page
    // 1.
    const auto page = [height](double y) { return static_cast<int>(std::floor(y / height)); };
    const std::vector<FlowElement> flow = Flow(document);
    for (size_t i = 0; i < flow.size(); ++i) {
        const FlowElement& e = flow[i];
        bool apart = false;
        if (e.table) {
            // The ±1 keeps an edge that lies exactly on a page boundary from counting as the next
            // page. A table at least 90% of a page high stays split, since moving it would not
            // help.
            apart = page(e.rect.top() + 1) != page(e.rect.bottom() - 1) && e.rect.height() < height * 0.9;
        } else if (LeadsIn(e) && i + 1 < flow.size()) {
            // A lead-in is stranded when the element after it starts on a later page than the
            // lead-in's first line.
            apart = page(flow[i + 1].rect.top() + 1) != page(e.rect.top() + 1);
        }
        if (!apart) continue;
        size_t first = i;
        while (first > 0 && LeadsIn(flow[first - 1]) && !BreaksBefore(flow[first])) --first;
        // An element that already breaks before it cannot be moved further. Skipping it keeps the
        // caller's loop from reporting the same move forever.
        if (BreaksBefore(flow[first])) continue;
        BreakBefore(flow[first]);
        // Only one break is made per call, because it shifts everything after it. The caller lays
        // the document out again and rechecks.
        return true;
    }
    return false;
}

QTextTable* ContentsTable(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table && table->format().hasProperty(kContentsTable)) return table;
    }
    return nullptr;
}

}  // namespace

// Order matters. The cap handler and the default font are set before the Markdown is parsed, and
// headings and source tables are styled before the example tables exist. The contents are added
// only when every example was expanded.
QString BuildGuide(QTextDocument& document, const std::string& source, GuideMedium medium) {
    if (medium == GuideMedium::Print) UseKeyCaps(document);
    document.setDefaultFont(QFont(QString::fromLatin1(kTextFace), 10));
    document.setMarkdown(QString::fromStdString(RenderWorkedExamples(source)), QTextDocument::MarkdownDialectGitHub);
    StyleHeadings(document);
    StyleTables(document);
    const QString error = ExpandExamples(document, WorkedExamples(source), medium);
    if (error.isEmpty()) InsertContents(document, medium);
    return error;
}

void PaginateGuide(QTextDocument& document, const QSizeF& pageSize) {
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    // Only the bottom margin is kept, which reserves kFooterRoom on every page for the footer
    // PrintGuide draws.
    root.setBottomMargin(kFooterRoom);
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(pageSize);
    // Each move shifts what follows; a guide has a few dozen tables.
    for (int moves = 0; moves < 500 && MoveOneToItsNextPage(document); ++moves) {
    }
    QTextTable* contents = ContentsTable(document);
    // Stops when there are no contents, or when they are the help page's one-column list with no
    // room for numbers.
    if (!contents || contents->columns() < 2) return;
    const std::vector<QTextBlock> sections = Sections(document);
    for (size_t i = 0; i < sections.size() && static_cast<int>(i) < contents->rows(); ++i) {
        const double top = document.documentLayout()->blockBoundingRect(sections[i]).top();
        // Page numbers start at 1. With a page height of 3300 and a block top of 6700, floor(6701
        // / 3300) + 1 gives page 3.
        const int number = static_cast<int>(std::floor((top + 1) / pageSize.height())) + 1;
        QTextCursor cell = contents->cellAt(static_cast<int>(i), 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cell.mergeBlockFormat(right);
        cell.insertText(QString::number(number), TextFormat(11));
    }
}

bool PrintGuide(QTextDocument& document, QPagedPaintDevice& device, const QString& footer) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QSizeF page = document.pageSize();
    const double dpi = device.logicalDpiY();
    QFont footerFont(QString::fromLatin1(kTextFace));
    footerFont.setPointSizeF(8);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // The device starts on its first page, so newPage is called only between pages.
        if (i > 0) device.newPage();
        painter.save();
        // Translating up by i page heights and clipping to one page shows page i's slice of the
        // single layout.
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.setClipRect(QRectF(QPointF(0, 0), page));
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The foot of the page: a rule, the guide's name and the page number.
        const double rule = page.height() - dpi * 0.28;
        painter.setPen(QPen(kRule, dpi / 150));
        painter.drawLine(QPointF(0, rule), QPointF(page.width(), rule));
        painter.setPen(kFooterInk);
        painter.setFont(footerFont);
        const QRectF foot(0, rule + dpi * 0.04, page.width(), dpi * 0.2);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footer);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
    // Ending the painter finishes the device's output, and its result is what PrintGuide reports.
    return painter.end();
}

}  // namespace jl
