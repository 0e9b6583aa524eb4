// The display mirror of the calculator window: the engine's four fields on
// the overlays, the stacked fraction, the display faces and the indicators.
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <cmath>

#include "engine/calculator.h"
#include "windows/calculator/calculator_window.h"

namespace jl {

namespace {

const char* const kArial = "Arial";
const char* const kArialTwin = "Liberation Sans";   // Arial's metric twin
constexpr char kExpMinusMark = '\xAF';
constexpr int kPixelsPerFactor = 20;

// Asking the font database lists every family; the answer is kept for the
// run (the display mirror asks after every key).
bool FaceInstalled(const QString& face) {
    if (face == QLatin1String(kArial)) return true;
    static QHash<QString, bool> known;
    const auto found = known.constFind(face);
    if (found != known.constEnd()) return *found;
    return known[face] = QFontDatabase::hasFamily(face);
}

}  // namespace

void CalculatorWindow::ApplyFonts() {
    const SizeLayout& layout = LayoutForSize(size_);
    for (int i = 0; i < 4; ++i) {
        const QString face = faces_[static_cast<size_t>(i)].isEmpty() ? QString::fromLatin1(kArial) : faces_[static_cast<size_t>(i)];
        QFont font(face);
        if (face == QLatin1String(kArial)) font.setFamilies({face, QString::fromLatin1(kArialTwin)});
        font.setPixelSize(static_cast<int>(std::lround(kPixelsPerFactor * layout.fontFactors[static_cast<size_t>(i)])));
        font.setBold(i == kOverlayMain);
        overlays_[static_cast<size_t>(i)]->setFont(font);
    }
}

QString CalculatorWindow::ShownMain(const std::string& main) const {
    const QString text = QString::fromLatin1(main.c_str());
    return calculatorFont_ ? text : text.toUpper();
}

void CalculatorWindow::ShowMain() {
    QString text = ShownMain(mainDigits_);
    // The segment face has no raised minus: its place stays dark ("!" is the
    // face's blank digit) and the exponent-minus picture shows instead.
    if (calculatorFont_ && !fontsMissing_) text.replace(QChar(0xAF), QLatin1Char('!'));
    overlays_[kOverlayMain]->setText(text);
}

bool CalculatorWindow::MainOverlayEmpty() const { return overlays_[kOverlayMain]->text().isEmpty(); }

void CalculatorWindow::MirrorDisplay(int field, const std::string& text) {
    if (field < 0 || field >= static_cast<int>(heldFields_.size())) return;
    if (PasteRunning()) {
        // A paste presses a key for every character; the glass shows where
        // it ends, mirrored once (ShowHeldFields), not every step on the way.
        heldFields_[static_cast<size_t>(field)] = text;
        if (!heldFlush_) {
            heldFlush_ = true;
            QTimer::singleShot(0, this, [this] { ShowHeldFields(); });
        }
        return;
    }
    ShowField(field, text);
    FixFont();
    SpeakDisplay();
}

void CalculatorWindow::ShowHeldFields() {
    heldFlush_ = false;
    bool shown = false;
    for (size_t field = 0; field < heldFields_.size(); ++field) {
        if (!heldFields_[field]) continue;
        ShowField(static_cast<int>(field), *heldFields_[field]);
        heldFields_[field].reset();
        shown = true;
    }
    if (!shown) return;
    FixFont();
    SpeakDisplay();
}

void CalculatorWindow::ShowField(int field, const std::string& text) {
    switch (field) {
        case 0:
            overlays_[kOverlayLeftWord]->setText(QString::fromLatin1(text.c_str()));
            break;
        case 1:
            mainDigits_ = text;
            expMinus_->hide();
            ShowMain();
            if (calculatorFont_ && text.find(kExpMinusMark) != std::string::npos) expMinus_->show();
            break;
        case 2: {
            // Numerator, bar and denominator stacked as on the calculator.
            QString s = QString::fromLatin1(text.c_str()).leftJustified(6, QLatin1Char(' '));
            QString middle = s.mid(2, 2);
            if (middle == QLatin1String("//") || middle == QLatin1String(" /")) middle = QStringLiteral("--");
            overlays_[kOverlayFraction]->setText(s.left(2) + QLatin1Char('\n') + middle + QLatin1Char('\n') + s.mid(4, 2));
            break;
        }
        case 3:
            overlays_[kOverlayAnnunciators]->setText(QString::fromLatin1(text.c_str()));
            break;
        default:
            return;
    }
}

void CalculatorWindow::SpeakDisplay() {
    // What the glass shows, read left to right: the left word, the digits,
    // the fraction on one line and the annunciators. A change of the name
    // is announced to assistive technology.
    QString fraction = overlays_[kOverlayFraction]->text();
    fraction.replace(QStringLiteral("--"), QStringLiteral("/"));
    fraction.remove(QLatin1Char('\n'));
    fraction.remove(QLatin1Char(' '));
    QString main = QString::fromLatin1(mainDigits_.c_str());
    main.replace(QChar(0xAF), QLatin1Char('-'));
    const QString reading = (overlays_[kOverlayLeftWord]->text() + QLatin1Char(' ') + main + QLatin1Char(' ') + fraction +
                             QLatin1Char(' ') + overlays_[kOverlayAnnunciators]->text())
                                .simplified();
    if (overlays_[kOverlayMain]->accessibleName() != reading) overlays_[kOverlayMain]->setAccessibleName(reading);
}

void CalculatorWindow::FixFont() {
    QString face = QString::fromLatin1(kArial);
    if (calculatorFont_ && !fontsMissing_) {
        QString left = overlays_[kOverlayFraction]->text().trimmed();
        left.remove(QStringLiteral("--"));
        left.remove(QLatin1Char('\n'));
        left.remove(QLatin1Char(' '));
        // The seven-segment face has no degree mark.
        if (left != QStringLiteral("\u00B0") && left != QStringLiteral("\u00BA")) face = setup_.sevenSegmentFace;
        if (!FaceInstalled(face)) {
            face = QString::fromLatin1(kArial);
            fontMenu_->menuAction()->setVisible(false);
        }
    }
    if (faces_[kOverlayFraction] != face) {
        faces_[kOverlayFraction] = face;
        ApplyFonts();
    }
    expMinus_->setVisible(calculatorFont_ && mainDigits_.find(kExpMinusMark) != std::string::npos);
}

void CalculatorWindow::FontCommand(int index) {
    calculatorFont_ = index == 0;
    FontAction(0)->setChecked(calculatorFont_);
    FontAction(1)->setChecked(!calculatorFont_);
    WriteWindowSetting("Font", std::to_string(calculatorFont_ ? 0 : 1));
    const QString arial = QString::fromLatin1(kArial);
    if (calculatorFont_) {
        faces_ = {setup_.sevenSegmentFace, setup_.fourteenSegmentFace,
                  setup_.sevenSegmentFace, arial};
    } else {
        faces_ = {arial, arial, arial, arial};
    }
    if (fontsMissing_ || !FaceInstalled(faces_[0]) || !FaceInstalled(faces_[1]) || !FaceInstalled(faces_[2])) {
        // A display face is not installed: Arial for the rest of the run.
        fontsMissing_ = true;
        faces_ = {arial, arial, arial, arial};
        fontMenu_->menuAction()->setVisible(false);
    }
    faces_[kOverlayAnnunciators] = arial;
    ApplyFonts();
    ShowMain();
    FixFont();
}

void CalculatorWindow::ShowMemoryIndicator(bool shown) { memory_->setVisible(shown); }

void CalculatorWindow::ShowWarningIndicator(bool shown) {
    warning_->setVisible(shown);
    if (shown) warning_->raise();
}

}  // namespace jl
