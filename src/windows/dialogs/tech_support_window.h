// The technical support window: how to reach the maker's support, with the
// web and e-mail addresses as links. On top of other windows while open;
// closing it puts the calculator window back on top when "&Always on Top" is
// checked.
#pragma once

#include <QWidget>

#include "windows/dialogs/dialog_host.h"

class QLabel;
class QPushButton;

namespace jl {

class TechSupportWindow : public QWidget {
public:
    explicit TechSupportWindow(const DialogHost& host);

    void OpenWebLink();
    void OpenEmailLink();

    QLabel* MainText() const { return mainText_; }
    QLabel* WebLink() const { return web_; }
    QLabel* EmailLink() const { return email_; }
    QLabel* TelephoneText() const { return phones_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DialogHost host_;
    QLabel* mainText_ = nullptr;
    QLabel* web_ = nullptr;
    QLabel* email_ = nullptr;
    QLabel* phones_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace jl
