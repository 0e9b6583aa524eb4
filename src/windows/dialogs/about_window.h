// The About window: logo, product picture, the maker's name as a link and
// the about text, on top of other windows while it is open.
#pragma once

#include <QStringList>
#include <QWidget>

#include "windows/dialogs/dialog_host.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace jl {

class AboutWindow : public QWidget {
public:
    explicit AboutWindow(const DialogHost& host);

    // The window's size, the OK button's top and the scale of the link's and
    // the text's type on a screen of the given twips per pixel.
    struct Layout {
        QSize size;
        int okTop;
        double fontScale;
    };
    static Layout LayoutFor(double twipsPerPixel);

    // The about text, line by line.
    static QStringList AboutLines();
    // A click on the maker's name.
    void OpenMakerLink();

    QLabel* MakerLink() const { return link_; }
    QPlainTextEdit* Text() const { return text_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitText();

    DialogHost host_;
    QLabel* link_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The background of both information windows, their labels and text box.
inline const QColor kInformationBackground(224, 223, 227);

// A label showing `text` as a blue, underlined link.
QLabel* LinkLabel(QWidget* parent, const QString& text);
// Gives the window, and every label and text box on it, the background.
void PaintInformationBackground(QWidget* window);

}  // namespace jl
