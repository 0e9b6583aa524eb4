// The tape window's Save, Load and Print: the tape file through the core's
// tape file code, the print on the system's default printer.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "platform/file_io.h"
#include "engine/calculator.h"
#include "windows/common/latin1_text.h"
#include "windows/common/window_prompts.h"
#include "windows/dialogs/dialog_host.h"
#include "windows/tape/tape_window.h"

namespace jl {

namespace {

const char* const kFilter = "Text Files (*.txt);;All files (*.*)";
const char* const kPrintError = "Error In Printing File";
// The company text wraps in lines no wider than this many pixels of a
// 96 dots-per-inch screen.
constexpr double kCompanyLineWidth = 730;
constexpr double kCompanyPoints = 13;
constexpr double kRowPoints = 9;
// Space between the printed columns, in points.
constexpr double kColumnGap = 18;

// The hourglass while a file or the printer is at work.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

std::string PathText(const QString& path) { return QFile::encodeName(path).toStdString(); }

QFont PrintFont(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    return font;
}

// The page's printing: a line at a time from the top of the printable area,
// a new page when the next line would not fit.
class TapePage {
public:
    TapePage(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {
        height_ = painter.viewport().height();
    }

    void SetFont(double points) { painter_.setFont(PrintFont(points)); }

    // Starts a line of the given height; false when a new page failed.
    bool NextLine(double lineHeight) {
        if (y_ > 0 && y_ + lineHeight > height_) {
            if (!printer_.newPage()) return false;
            y_ = 0;
        }
        top_ = y_;
        y_ += lineHeight;
        return true;
    }
    double Top() const { return top_; }

private:
    QPrinter& printer_;
    QPainter& painter_;
    double height_ = 0;
    double y_ = 0;
    double top_ = 0;
};

// NextWord: the text trimmed; the word is what stands before its first
// blank, the rest what follows it, trimmed.
std::pair<QString, QString> NextWord(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0) return {trimmed, QString()};
    return {trimmed.left(blank), TrimBlanks(trimmed.mid(blank + 1))};
}

// PrintWrapped: the text in lines no wider than `width`; a word that does
// not fit on an empty line stands alone on its own. Line breaks typed into
// the company box stay inside their words.
bool PrintWrapped(TapePage& page, QPainter& painter, const QString& text, double width) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    auto printLine = [&](const QString& line) {
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::AlignTop, line);
        if (!page.NextLine(std::max(box.height(), metrics.lineSpacing()))) return false;
        painter.drawText(QRectF(0, page.Top(), width * 4, box.height() + metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignTop, line);
        return true;
    };
    QString line;
    QString word;
    QString rest;
    std::tie(word, rest) = NextWord(text);
    while (!word.isEmpty()) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line holding a line break is as wide as its widest part.
        const double longerWidth =
            metrics.boundingRect(QRectF(0, 0, 1e9, 1e9), Qt::AlignLeft | Qt::AlignTop, longer).width();
        if (line.isEmpty() || longerWidth <= width) {
            line = longer;
        } else {
            if (!printLine(line)) return false;
            line = word;
        }
        std::tie(word, rest) = NextWord(rest);
    }
    return printLine(line);
}

bool PrintRows(QPrinter& printer, const std::string& company) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    TapePage page(printer, painter);
    if (TrimBlanks(FromLatin1(company)) != QLatin1String(calculator::kCompanyPlaceholder)) {
        page.SetFont(kCompanyPoints);
        const double width = kCompanyLineWidth * printer.resolution() / 96.0;
        if (!PrintWrapped(page, painter, FromLatin1(company), width)) return false;
        if (!page.NextLine(QFontMetricsF(painter.font(), painter.device()).lineSpacing())) return false;
    }
    page.SetFont(kRowPoints);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Each row is its four cells, each followed by a tab; the tabs stand for
    // columns as wide as their widest cell.
    std::array<double, 4> widths{};
    for (std::size_t r = 0; r < calculator::TapeRowCount(); ++r) {
        for (int c = 0; c < 4; ++c) {
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], metrics.horizontalAdvance(FromLatin1(calculator::TapeCell(r, c))));
        }
    }
    const double gap = kColumnGap * printer.resolution() / 72.0;
    for (std::size_t r = 0; r < calculator::TapeRowCount(); ++r) {
        if (!page.NextLine(metrics.lineSpacing())) return false;
        double left = 0;
        for (int c = 0; c < 4; ++c) {
            const double width = widths[static_cast<size_t>(c)];
            const Qt::Alignment side = calculator::TapeCellRightAligned(r, c) ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(QRectF(left, page.Top(), width, metrics.lineSpacing()), side | Qt::AlignVCenter,
                             FromLatin1(calculator::TapeCell(r, c)));
            left += width + gap;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

std::unique_ptr<QPrinter> DefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString ChooseTapeFile(QWidget* owner, bool save, const QString& title, const QString& folder, const QString& filter) {
    QFileDialog dialog(nullptr, title, folder, filter);
    StandInFront(&dialog, owner);
    // The desktop's own dialog runs outside the program and cannot be kept
    // in front of a window that is kept on top; the program's own can.
    if (dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The save dialog asks before an existing file is replaced (its default).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

void TapeWindow::PrintTape() {
    bool printed = false;
    {
        BusyPointer busy;
        std::unique_ptr<QPrinter> printer = setup_.printer();
        printed = printer && printer->isValid() && PrintRows(*printer, CompanyText());
    }
    if (!printed) setup_.prompts.error(QString::fromLatin1(calculator::kProgramTitle), QString::fromLatin1(kPrintError));
}

void TapeWindow::SaveTape() {
    const QString path = setup_.chooseFile(this, true, QStringLiteral("Save Tape"), FirstFolder(),
                                           QString::fromLatin1(kFilter));
    if (path.isEmpty()) return;
    std::string error;
    bool saved = false;
    {
        BusyPointer busy;
        // The old file stays as it was unless every byte was written.
        saved = ReplaceFile(PathText(path), calculator::TapeFileText(CompanyText()), error);
    }
    if (!saved) {
        setup_.prompts.error(QString::fromLatin1(calculator::kProgramTitle),
                             QStringLiteral("The tape could not be saved to %1: %2")
                                 .arg(path, QString::fromUtf8(error.c_str())));
    }
}

void TapeWindow::LoadTape() {
    // The tape is cleared only once a file has been read: a cancelled or
    // failed load leaves it as it was.
    const QString path = setup_.chooseFile(this, false, QStringLiteral("Open Tape"), FirstFolder(),
                                           QString::fromLatin1(kFilter));
    if (path.isEmpty()) return;
    std::string error;
    TapeLoad load;
    {
        BusyPointer busy;
        std::string bytes;
        if (ReadWholeFile(PathText(path), bytes, error, kLargestTapeFile)) {
            // The grid hears of the loaded rows at once (ShowWholeTape), not
            // of every row and cell on the way.
            TapeView* view = platform_.CurrentTapeView();
            platform_.SetTapeView(nullptr);
            load = calculator::LoadTape(bytes);
            platform_.SetTapeView(view);
            error = load.error;
            if (load.loaded && view == this) ShowWholeTape();
        }
    }
    if (!load.loaded) {
        setup_.prompts.error(QString::fromLatin1(calculator::kProgramTitle),
                             QStringLiteral("The tape could not be loaded from %1: %2")
                                 .arg(path, QString::fromUtf8(error.c_str())));
        return;
    }
    if (load.company) company_->setPlainText(FromLatin1(*load.company));
}

}  // namespace jl
