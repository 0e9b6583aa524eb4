#include "windows/dialogs/preferences_window.h"

#include <QCloseEvent>
#include <QTabWidget>

#include "engine/calculator.h"
#include "windows/dialogs/calculator_preferences_page.h"
#include "windows/dialogs/tape_preferences_page.h"

namespace jl {

namespace {

// The tab strip: its top and height, and the room below the page.
constexpr int kTabTop = 120;
constexpr int kTabHeight = 600;
constexpr int kBelowPage = 500;

}  // namespace

PreferencesWindow::PreferencesWindow(const DialogHost& host) : QWidget(host.calculator, Qt::Dialog), host_(host) {
    // The pages' questions stand in front of this window.
    host_.prompts = host.prompts.Over(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));

    tabs_ = new QTabWidget(this);
    tabs_->setFont(QFont(QStringLiteral("Arial"), 9));
    tabs_->setDocumentMode(true);
    tabs_->addTab(new QWidget, QStringLiteral("Calculator Preferences "));
    tabs_->addTab(new QWidget, QStringLiteral("Tape Preferences "));
    tabs_->move(0, TwipsToPx(kTabTop));

    // The calculator window gives up its place on top while this one is open.
    SetTopmost(host_.calculator, false);
    SetTopmost(this, true);
    if (host_.calculator) move(host_.calculator->pos());

    if (currentMenu_ == kNoPage) currentMenu_ = kCalculatorPage;
    tabs_->setCurrentIndex(0);
    ShowPage(kCalculatorPage);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });
}

PreferencesWindow::~PreferencesWindow() = default;

void PreferencesWindow::ShowPage(Page page) {
    QWidget* area = tabs_->widget(page == kCalculatorPage ? 0 : 1);
    QWidget* shown = nullptr;
    if (page == kCalculatorPage) {
        calculatorPage_ = new CalculatorPreferencesPage(area, host_, [this] { close(); });
        shown = calculatorPage_;
    } else {
        // OK and Cancel on the tape page unload only the page.
        tapePage_ = new TapePreferencesPage(area, host_, [this] { UnloadPage(); });
        shown = tapePage_;
    }
    shown->move(0, 0);
    shown->show();
    const int height = shown->height() + TwipsToPx(kTabTop + kTabHeight + kBelowPage);
    setFixedSize(shown->width(), height);
    tabs_->resize(shown->width(), height - TwipsToPx(kTabTop));
}

void PreferencesWindow::UnloadPage() {
    // A page is removed once the event that unloads it has been handled.
    if (calculatorPage_) {
        calculatorPage_->hide();
        calculatorPage_->deleteLater();
        calculatorPage_ = nullptr;
    }
    if (tapePage_) {
        // Unloading the tape page by any way other than its OK is its Cancel:
        // nothing is written.
        tapePage_->hide();
        tapePage_->deleteLater();
        tapePage_ = nullptr;
    }
}

void PreferencesWindow::TabChanged(int index) {
    UnloadPage();
    ShowPage(index == 0 ? kCalculatorPage : kTapePage);
    currentMenu_ = static_cast<Page>(index + 1);
    tabs_->resize(width(), tabs_->height());
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        ReapplyAlwaysOnTop(host_);
        UnloadPage();
    }
    event->accept();
}

}  // namespace jl
