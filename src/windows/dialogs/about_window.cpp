#include "windows/dialogs/about_window.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "windows/common/brand_pictures.h"
#include "windows/common/maker_details.h"

namespace jl {

namespace {

const QRect kLogo(16, 8, 200, 46);
const QRect kProduct(232, 8, 176, 90);
const QPoint kLink(16, 80);
const QRect kText(16, 120, 334, 149);
const char* const kThreeSpaces = "   ";

}  // namespace

QLabel* LinkLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"link\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                       .arg(text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(false);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void PaintInformationBackground(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kInformationBackground);
    palette.setColor(QPalette::Base, kInformationBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // The small type the positions are made for.
    window->setFont(QFont(QStringLiteral("Arial"), 8));
}

AboutWindow::Layout AboutWindow::LayoutFor(double twipsPerPixel) {
    // At 96 dots per inch the twips of the form; on any other screen the
    // window keeps these pixels and its text shrinks by the same ratio.
    if (twipsPerPixel == 15) return Layout{QSize(420, 326), 280, 1.0};
    return Layout{QSize(420, 370), 288, twipsPerPixel / 15};
}

QStringList AboutWindow::AboutLines() {
    return {
        QStringLiteral("Joistline\u00AE Pro for Windows v") + QString::fromLatin1(maker::kVersion),
        QStringLiteral("Emulates the Joistline Pro K217 and the Joistline Pro Trig K394, each with firmware version 3.1"),
        QString::fromLatin1(kThreeSpaces),
        QString::fromLatin1(kThreeSpaces),
        QString::fromUtf8(maker::kTrademark),
        QString::fromLatin1(kThreeSpaces),
        QString::fromLatin1(kThreeSpaces),
        QStringLiteral("For technical assistance, please contact the Technical Support Department at ") +
            QString::fromUtf8(maker::kSupportPhones),
        QString(),
    };
}

AboutWindow::AboutWindow(const DialogHost& host) : QWidget(host.calculator, Qt::Dialog), host_(host) {
    // Its message boxes stand in front of it, not of the calculator it hides.
    host_.prompts = host.prompts.Over(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Joistline Pro Software "));
    PaintInformationBackground(this);
    const Layout layout = LayoutFor(1440.0 / std::max(1, logicalDpiX()));
    setFixedSize(layout.size);

    auto* logo = new QLabel(this);
    logo->setGeometry(kLogo);
    logo->setPixmap(DrawLogo(kLogo.width(), kLogo.height()));
    auto* product = new QLabel(this);
    product->setGeometry(kProduct);
    product->setAlignment(Qt::AlignCenter);
    product->setPixmap(ProductPicture(host_.programFolder, kProduct.width(), kProduct.height()));

    link_ = LinkLabel(this, QString::fromUtf8(maker::kName));
    link_->move(kLink);
    link_->adjustSize();
    connect(link_, &QLabel::linkActivated, this, [this] { OpenMakerLink(); });
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * layout.fontScale);
    link_->setFont(small);

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(kText);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setPalette(palette());
    text_->setFont(small);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->adjustSize();
    // Centred: half the inner width less half the button's width.
    ok_->move(width() / 2 - ok_->width() / 2, layout.okTop);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    SetTopmost(this, true);
    text_->setPlainText(AboutLines().join(QLatin1Char('\n')));
}

void AboutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitText();
}

void AboutWindow::FitText() {
    // The box grows until its text needs no scroll bar, down to the OK
    // button at most; text still taller is set smaller until it fits. The
    // text box's own reckoning decides, so it is asked once it is shown.
    const int room = ok_->y() - kText.top() - 4;
    QScrollBar* bar = text_->verticalScrollBar();
    for (;;) {
        while (bar->maximum() > 0 && text_->height() < room) text_->resize(text_->width(), text_->height() + 1);
        QFont font = text_->font();
        if (bar->maximum() == 0 || font.pointSizeF() <= 4) return;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        text_->setFont(font);
        text_->resize(kText.size());
    }
}

void AboutWindow::OpenMakerLink() {
    if (ShellFailed(ShellOpen(host_.shell, QUrl(QString::fromUtf8(maker::kWeb))))) {
        host_.prompts.error(QStringLiteral("Error"), QStringLiteral("URL could not be opened."));
    }
}

}  // namespace jl
