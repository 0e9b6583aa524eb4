/*
 * Shows the support text, a web link, an e-mail link and the support hours and phones over an
 * information background, laid out at fixed points in a fixed-size window. Each label is sized to
 * its text, and each link is placed just after the plain label before it. Activating a link opens
 * it through the host's shell and reports failure in a message box over this window. The window
 * stays above others while open, and closing it hands the host to ReapplyAlwaysOnTop before the
 * window is deleted.
 */
#include "windows/dialogs/tech_support_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "windows/dialogs/about_window.h"
#include "windows/common/brand_pictures.h"
#include "windows/common/maker_details.h"

namespace jl {

namespace {

constexpr int kWidth = 375;    // 5625 twips
constexpr int kHeight = 285;   // 4275 twips
const QRect kLogo(24, 16, 200, 46);
const QPoint kMainText(24, 72);
const QPoint kVisit(24, 136);
const QPoint kEmail(24, 150);
const QPoint kPhones(24, 173);
const QPoint kOk(136, 240);

// Puts a label at a point and sizes it to its text, so a label placed after it can follow its
// right edge.
QLabel* Text(QWidget* parent, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

TechSupportWindow::TechSupportWindow(const DialogHost& host) : QWidget(host.calculator, Qt::Dialog), host_(host) {
    // Its message boxes stand in front of it, not of the calculator it hides.
    host_.prompts = host.prompts.Over(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(maker::kName) + QStringLiteral(" Technical Support"));
    setFixedSize(kWidth, kHeight);
    PaintInformationBackground(this);

    auto* logo = new QLabel(this);
    logo->setGeometry(kLogo);
    logo->setPixmap(DrawLogo(kLogo.width(), kLogo.height()));

    const QStringList lines = {
        QString::fromUtf8(maker::kName) + QStringLiteral(" provides product and service-related"),
        QStringLiteral("support for the Joistline\u00AE line and related products "),
        QStringLiteral("online and toll-free."),
        QStringLiteral("   "),
        QStringLiteral("Online Support - 24 hours/day, 7 days/week   "),
    };
    mainText_ = Text(this, lines.join(QLatin1Char('\n')), kMainText);

    QLabel* visit = Text(this, QStringLiteral("Visit"), kVisit);
    web_ = LinkLabel(this, QString::fromUtf8(maker::kSupportWeb));
    // The link starts 6 pixels after the right edge of "Visit", on the same line.
    web_->move(visit->geometry().right() + 6, kVisit.y());
    web_->adjustSize();
    // Whatever link the label holds, activating it opens the support web address.
    connect(web_, &QLabel::linkActivated, this, [this] { OpenWebLink(); });

    QLabel* orEmail = Text(this, QStringLiteral("or email "), kEmail);
    // The shown address ends with a period, but OpenEmailLink builds the mailto URL from the
    // address alone.
    email_ = LinkLabel(this, QString::fromUtf8(maker::kSupportEmail) + QLatin1Char('.'));
    email_->move(orEmail->geometry().right() + 2, kEmail.y());
    email_->adjustSize();
    connect(email_, &QLabel::linkActivated, this, [this] { OpenEmailLink(); });

    phones_ = Text(this,
                   QString::fromUtf8(maker::kSupportHours) + QLatin1Char('\n') + QString::fromUtf8(maker::kSupportPhones),
                   kPhones);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->move(kOk);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    SetTopmost(this, true);
}

void TechSupportWindow::OpenWebLink() {
    // The error box stands over this window, since the constructor pointed the prompts at it.
    if (ShellFailed(ShellOpen(host_.shell, QUrl(QString::fromUtf8(maker::kSupportWeb))))) {
        host_.prompts.error(QStringLiteral("Error"), QStringLiteral("URL could not be opened."));
    }
}

void TechSupportWindow::OpenEmailLink() {
    const QUrl address(QStringLiteral("mailto:") + QString::fromUtf8(maker::kSupportEmail));
    if (ShellFailed(ShellOpen(host_.shell, address))) {
        host_.prompts.error(QStringLiteral("Error"), QStringLiteral("Link could not be opened."));
    }
}

void TechSupportWindow::closeEvent(QCloseEvent* event) {
    ReapplyAlwaysOnTop(host_);
    event->accept();
}

}  // namespace jl
