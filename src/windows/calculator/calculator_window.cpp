#include "windows/calculator/calculator_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QTimer>

#include <cmath>
#include <utility>

#include "engine/calculator.h"
#include "windows/calculator/captions.h"
#include "windows/calculator/hot_key_marks.h"
#include "windows/calculator/key_map.h"
#include "windows/common/keyboard_access.h"
#include "windows/calculator/picture_widgets.h"
#include "windows/common/program_files.h"
#include "windows/dialogs/dialog_host.h"

namespace jl {

namespace {

const char* const kMissingPictureTitle = "Error locating file...";
const char* const kMissingPictureText =
    "One or more of the required .jpg files that accompany this program could not be opened.  Please ensure "
    "accompanying .jpg files are in the same folder as the .exe file.";
const char* const kFirstPicture = "K217_Medium.jpg";
constexpr int kFlashMilliseconds = 500;
constexpr double kTwipsPerPixel = 15;   // the layout's pixels are those of a 96 dots-per-inch screen
// Screen height in pixels from which the Medium layout is chosen by default.
constexpr double kMediumByDefaultFrom = 14500 / kTwipsPerPixel;

int Px(double v) { return static_cast<int>(std::lround(v)); }

// A picture read from its file. Not through QPixmap's own loading, which
// keeps every picture it reads in the pixmap cache: the window shows one
// picture at a time and holds it itself.
QPixmap PictureFromFile(const QString& path) {
    if (path.isEmpty()) return {};
    return QPixmap::fromImage(QImage(path));
}

QRect ToRect(const PixelRect& r) { return QRect(Px(r.left), Px(r.top), Px(r.width), Px(r.height)); }

}  // namespace

CalculatorWindow::CalculatorWindow(QtPlatform& platform, WindowSetup setup)
    : platform_(platform), setup_(std::move(setup)), tapePrompts_(setup_.prompts) {
    if (!setup_.prompts.ask || !setup_.prompts.error) setup_.prompts = WindowPrompts::MessageBoxes(this);
    setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);
    BuildPicture();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Said once a run; the program goes on with the values in effect.
    platform_.SetSaveFailureReport([this](const QString& file, const QString& reason) {
        setup_.prompts.error(QString::fromLatin1(calculator::kProgramTitle),
                             QStringLiteral("The settings could not be saved to %1: %2.\nChanges to the size, the "
                                            "model and the preferences last only until the program ends.")
                                 .arg(file, reason));
    });
}

CalculatorWindow::~CalculatorWindow() {
    platform_.SetSaveFailureReport(nullptr);
    platform_.SetView(nullptr);
    platform_.SetTapeView(nullptr);
}

TapeWindow* CalculatorWindow::Tape() {
    if (!tape_ && !ended_) CreateTapeWindow();
    return tape_.get();
}

void CalculatorWindow::CreateTapeWindow() {
    TapeWindowSetup tape;
    tape.applicationName = setup_.applicationName;
    // The tape window's questions stand over the tape window unless the
    // caller gave prompts of its own.
    tape.prompts = tapePrompts_;
    tape.programFolder = setup_.programFolder;
    tape.chooseFile = setup_.chooseTapeFile;
    tape.printer = setup_.tapePrinter;
    tape.calculatorClosing = [this] { return gbClosing_; };
    tape.closedByUser = [this] {
        tapeAction_->toggle();
        calculator::WriteBoolSetting("ViewTape", tapeAction_->isChecked());
    };
    platform_.SetTapeView(nullptr);
    tape_ = std::make_unique<TapeWindow>(platform_, std::move(tape));
    platform_.SetTapeView(tape_.get());
    Follow();
}

void CalculatorWindow::BuildPicture() {
    area_ = new QWidget(this);
    area_->setAutoFillBackground(true);
    setCentralWidget(area_);
    photo_ = new QLabel(area_);
    photo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) outlines_[static_cast<size_t>(key)] = new KeyOutline(area_);
    const Qt::Alignment alignments[4] = {Qt::AlignRight | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop,
                                         Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignTop};
    for (int i = 0; i < 4; ++i) {
        QLabel* overlay = new QLabel(area_);
        overlay->setTextFormat(Qt::PlainText);
        overlay->setAlignment(alignments[i]);
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette ink = overlay->palette();
        ink.setColor(QPalette::WindowText, QColor(28, 33, 27));
        overlay->setPalette(ink);
        overlays_[static_cast<size_t>(i)] = overlay;
    }
    overlays_[kOverlayFraction]->setWordWrap(true);
    // The whole display as one text for assistive technology: the main
    // overlay's name (SpeakDisplay).
    overlays_[kOverlayMain]->setAccessibleDescription(QStringLiteral("Display"));
    for (QLabel** indicator : {&memory_, &expMinus_, &warning_}) {
        *indicator = new QLabel(area_);
        (*indicator)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*indicator)->hide();
    }
    warning_->setScaledContents(true);
    warning_->setPixmap(QPixmap(QStringLiteral(":/joistline/warning.png")));
    for (size_t i = 0; i < kMarkKeys.size(); ++i) {
        const KeyIndex key = kMarkKeys[i];
        marks_[i] = new HotKeyMark(area_, [this, key] { PressFromPad(key); });
        marks_[i]->raise();
    }
    photo_->lower();
    ClickArea::MakeAccessible();
    // The dialogs and information windows this window opens.
    GiveKeyboardAccessToEveryWindow(this);
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        auto* area = new ClickArea(area_, [this, key] { PressFromPad(key); });
        area->raise();
        clickAreas_[static_cast<size_t>(key)] = area;
        outlines_[static_cast<size_t>(key)]->lower();
    }
    photo_->lower();
}

void CalculatorWindow::NameKeys() {
    const auto captions = calculator::KeyCaptions(trig_ ? "K394" : "K217");
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        const calculator::KeyCaption& entry = captions[static_cast<size_t>(key)];
        ClickArea* area = clickAreas_[static_cast<size_t>(key)];
        area->setAccessibleName(SpokenKeyName(entry.caption));
        const bool second = !entry.secondCaption.empty() && key != kOnClear && key != kOff;
        area->setAccessibleDescription(second ? QStringLiteral("Conv: ") + PrintedSecondCaption(entry.secondCaption)
                                              : QString());
    }
}

QString SpokenKeyName(const std::string& tableCaption) {
    if (IsBackspaceCaption(tableCaption)) return QStringLiteral("Backspace");
    if (tableCaption.rfind("\\", 0) == 0 || tableCaption.rfind("&\\", 0) == 0) return QStringLiteral("Fraction bar");
    return PrintedCaption(tableCaption);
}

QWidget* CalculatorWindow::ClickAreaOf(KeyIndex key) const {
    return key >= 0 && key < kPadKeyCount ? clickAreas_[static_cast<size_t>(key)] : nullptr;
}

KeyOutline* CalculatorWindow::OutlineOf(KeyIndex key) const {
    return key >= 0 && key < kPadKeyCount ? outlines_[static_cast<size_t>(key)] : nullptr;
}

HotKeyMark* CalculatorWindow::MarkOf(KeyIndex key) const {
    for (size_t i = 0; i < kMarkKeys.size(); ++i) {
        if (kMarkKeys[i] == key) return marks_[i];
    }
    return nullptr;
}

std::optional<std::string> CalculatorWindow::ReadWindowSetting(const std::string& key) {
    return calculator::ReadSetting(key);
}

void CalculatorWindow::WriteWindowSetting(const std::string& key, const std::string& value) {
    calculator::WriteSetting(key, value);
}

bool CalculatorWindow::WindowSettingTrue(const std::string& key) {
    return calculator::ReadBoolSetting(key).value_or(false);
}

bool CalculatorWindow::Load() {
    // The hot-key command shows or hides the marks and writes the setting back.
    hotKeysAction_->setChecked(WindowSettingTrue("Hotkeys"));
    HotKeyCommand();
    calculator::ForgetYellowFlash();
    EnableSizesByScreen();
    const QPixmap first = LoadPicture(kFirstPicture);
    if (first.isNull()) {
        MissingPicture();
        return false;
    }
    ShowPhoto(first);
    return true;
}

bool CalculatorWindow::Start() {
    startPictures_.emplace();
    const struct PicturesRead {
        std::optional<std::map<std::string, QPixmap>>& pictures;
        ~PicturesRead() { pictures.reset(); }
    } picturesRead{startPictures_};
    calculator::Attach(platform_);
    platform_.SetView(this);
    if (!Load()) return false;
    calculator::Start(setup_.applicationName);
    // The tape window is made when first needed, on the rows the tape holds
    // by then (the core keeps them meanwhile).
    if (WindowSettingTrue("AlwaysOnTop")) AlwaysOnTopCommand();
    // The tape command shows the tape window as the setting says, once the
    // calculator window is shown.
    tapeAction_->setChecked(WindowSettingTrue("ViewTape"));
    TapeCommand();
    const std::string calc = ReadWindowSetting("Calc").value_or("");
    const std::string size = ReadWindowSetting("Size").value_or("");
    // An empty or unknown "Font" reads as Arial.
    const int font = ReadWindowSetting("Font").value_or("") == "0" ? 0 : 1;
    ModelCommand(calc == "K394");
    if (ended_) return false;
    ApplySize(1);
    if (ended_) return false;
    FontCommand(font);
    if (size == "1" || size == "2" || size == "3") {
        ApplySize(size[0] - '0');
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double height = screen ? screen->geometry().height() : 0;
        ApplySize(height < kMediumByDefaultFrom ? 1 : 2);
    }
    if (ended_) return false;
    PlaceOnScreen();
    Follow();
    show();
    PlaceOnScreen();   // once more, now that the window system's frame is known
    // On a screen of another pixel density the pictures drawn for it are loaded.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { ReloadPictures(); });
    if (tapeAction_->isChecked() && Tape()) {
        tape_->show();
        // The tape stands beside the calculator; the keyboard stays with the
        // calculator, as when the tape is shown before it.
        activateWindow();
    }
    Follow();
    followTimer_ = new QTimer(this);
    followTimer_->setInterval(50);
    connect(followTimer_, &QTimer::timeout, this, [this] { FollowTick(); });
    followTimer_->start();
    if (MainOverlayEmpty()) PressFromPad(kOnClear);
    // A settings file set aside as too large: said once, over the window.
    if (const QString note = platform_.SettingsNote(); !note.isEmpty()) {
        setup_.prompts.error(QString::fromLatin1(calculator::kProgramTitle), note);
    }
    return !ended_;
}

void CalculatorWindow::EnableSizesByScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double height = screen ? screen->geometry().height() : 0;
    for (int size = 1; size <= kSizeCount; ++size) {
        SizeAction(size)->setEnabled(height >= LayoutForSize(size).minimumScreenHeight);
    }
}

void CalculatorWindow::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect whole = screen->geometry();
    layout()->activate();
    adjustSize();
    move(whole.left() + whole.width() / 2 - frameGeometry().width(), whole.top() + 20);
}

int CalculatorWindow::PictureRatio() const { return devicePixelRatioF() > 1 ? 2 : 1; }

QPixmap CalculatorWindow::LoadPicture(const std::string& name) const {
    // Start-up shows the first picture, the model's and the sizes' in turn;
    // each is read from its file once.
    if (startPictures_) {
        // Program files are found without regard to case (K217_Medium.jpg is
        // K217_medium.jpg).
        const std::string key = QString::fromStdString(name).toLower().toStdString();
        const auto found = startPictures_->find(key);
        if (found != startPictures_->end()) return found->second;
        return (*startPictures_)[key] = ReadPicture(name);
    }
    return ReadPicture(name);
}

QPixmap CalculatorWindow::ReadPicture(const std::string& name) const {
    // The picture drawn for a high-density screen when there is one; keys and
    // captions stay sharp and the layout keeps its pixels.
    const int ratio = PictureRatio();
    if (ratio > 1) {
        QPixmap dense = PictureFromFile(ProgramFile(setup_.programFolder, QString::fromStdString(AtRatio(name, ratio))));
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(ratio);
            return dense;
        }
    }
    QPixmap picture = PictureFromFile(ProgramFile(setup_.programFolder, QString::fromStdString(name)));
    picture.setDevicePixelRatio(1);
    return picture;
}

void CalculatorWindow::ShowPhoto(const QPixmap& picture) {
    photo_->setPixmap(picture);
    photo_->setGeometry(QRect(QPoint(Px(kPhotoLeft), Px(kPhotoTop)), picture.deviceIndependentSize().toSize()));
}

void CalculatorWindow::ReloadPictures() {
    if (ended_ || gbClosing_) return;
    if (GetImage()) LoadIndicatorPictures(LayoutForSize(size_));
}

bool CalculatorWindow::GetImage() {
    const SizeLayout& layout = LayoutForSize(size_);
    const QPixmap picture = LoadPicture(PictureFile(trig_ ? "K394" : "K217", layout));
    if (picture.isNull()) {
        MissingPicture();
        return false;
    }
    ShowPhoto(picture);
    warning_->resize(Px(layout.warningWidthTwips / kTwipsPerPixel), Px(layout.warningHeightTwips / kTwipsPerPixel));
    return true;
}

void CalculatorWindow::FitHeight() {
    const SizeLayout& layout = LayoutForSize(size_);
    const int width = Px(layout.windowWidth - 2 * kFrameWidth);
    area_->setFixedSize(width, photo_->geometry().bottom() + 1);
    adjustSize();
}

void CalculatorWindow::ApplySize(int size) {
    if (ended_) return;
    const SizeLayout& layout = LayoutForSize(size);
    size_ = layout.number;
    for (int s = 1; s <= kSizeCount; ++s) SizeAction(s)->setChecked(s == size_);
    ApplyFonts();
    if (!GetImage()) return;
    FitHeight();
    PlaceIndicators(layout);
    LoadIndicatorPictures(layout);
    for (int i = 0; i < 4; ++i) overlays_[static_cast<size_t>(i)]->setGeometry(ToRect(layout.overlays[static_cast<size_t>(i)]));
    PlaceKeys(layout);
    HotKeyAlign(layout);
    WriteWindowSetting("Size", std::to_string(size_));
    // The window grew or shrank about its top left corner, which the follow
    // timer watches: the tape is put beside the new edge here.
    Follow();
}

void CalculatorWindow::PlaceIndicators(const SizeLayout& layout) {
    warning_->move(Px(layout.warning.left), Px(layout.warning.top));
    memory_->move(Px(layout.memory.left), Px(layout.memory.top));
    expMinus_->move(Px(layout.expMinus.left), Px(layout.expMinus.top));
}

void CalculatorWindow::LoadIndicatorPictures(const SizeLayout& layout) {
    // A missing indicator picture leaves the indicator empty.
    for (auto [label, name] : {std::pair{memory_, layout.memoryPicture}, std::pair{expMinus_, layout.expMinusPicture}}) {
        const QPixmap picture = LoadPicture(name);
        label->setPixmap(picture);
        label->resize(picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize());
    }
}

void CalculatorWindow::PlaceKeys(const SizeLayout& layout) {
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        outlines_[static_cast<size_t>(key)]->setGeometry(ToRect(OutlineRect(layout, key)));
        clickAreas_[static_cast<size_t>(key)]->setGeometry(ToRect(ClickRect(layout, key)));
    }
}

void CalculatorWindow::HotKeyAlign(const SizeLayout& layout) {
    // Under the hot letters the faceplate tool drew in this size.
    for (size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->setGeometry(ToRect(kHotKeyMarks[static_cast<size_t>(layout.number - 1)][i]));
    }
}

void CalculatorWindow::PressFromPad(KeyIndex key) {
    if (ended_ || gbClosing_) return;
    calculator::PressKey(key);
    if (calculator::InputWaiting()) platform_.EndWait();
    // A paste held back until this key was done has run now.
    ShowHeldFields();
}

bool CalculatorWindow::PasteRunning() const { return calculator::Pasting(); }

void CalculatorWindow::TypeCharacter(int code) {
    for (KeyIndex key : KeysForTypedChar(code, trig_)) PressFromPad(key);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    QString text = event->text();
    if (text.isEmpty() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) text = QStringLiteral("\r");
    if (text.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    for (const QChar c : text) TypeCharacter(c.unicode());
    event->accept();
}

void CalculatorWindow::FlashKey(int key, bool yellow) {
    if (KeyOutline* outline = OutlineOf(static_cast<KeyIndex>(key))) {
        outline->Flash(yellow ? QColor(Qt::yellow) : QColor(Qt::white), kFlashMilliseconds);
    }
}

void CalculatorWindow::MissingPicture() {
    setup_.prompts.error(QString::fromLatin1(kMissingPictureTitle), QString::fromLatin1(kMissingPictureText));
    EndProgram();
}

void CalculatorWindow::EndProgram() {
    // Closing the last window ends the program's event loop.
    ended_ = true;
    close();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (!gbClosing_ && !ended_) {
        // The memory does not survive to the next run.
        calculator::Stop();
        platform_.SyncSettings();
    }
    gbClosing_ = true;
    if (followTimer_) followTimer_->stop();
    // The tape window goes too, leaving "ViewTape" as it is.
    if (tape_) tape_->close();
    // A message pause in progress ends now; the key in it finishes at once.
    platform_.EndWait();
    event->accept();
}

void CalculatorWindow::Follow() {
    if (!tape_ || tape_->isMinimized()) return;
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect whole = screen->geometry();
    const QRect calculator = frameGeometry();
    const int tapeWidth = tape_->frameGeometry().width();
    const bool fitsRight = calculator.left() + calculator.width() + tapeWidth <= whole.left() + whole.width();
    tape_->move(fitsRight ? calculator.left() + calculator.width() : calculator.left() - tapeWidth, calculator.top());
}

void CalculatorWindow::FollowTick() {
    // The first tick only records; later ticks follow a moved window, so the
    // tape stays where the user put it while the calculator stands still.
    const QPoint now = frameGeometry().topLeft();
    if (lastPosition_ && *lastPosition_ != now) Follow();
    lastPosition_ = now;
}

void CalculatorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimized together; restoring the calculator leaves the tape minimized.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tape_ && tape_->isVisible() &&
        !tape_->isMinimized()) {
        tape_->showMinimized();
    }
}

}  // namespace jl
