// A running engine with its settings in memory, a plain widget standing in
// for the calculator window, the message boxes answered by the test and a
// shell that opens nothing.
#pragma once

#include <QApplication>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "engine_fixture.h"
#include "windows/dialogs/dialog_host.h"

namespace jl::testing {

class DialogTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calculator = std::make_unique<QWidget>();
        calculator->setGeometry(120, 80, 300, 400);
        calculator->show();
        host.calculator = calculator.get();
        host.alwaysOnTop = [this] { return alwaysOnTop; };
        host.prompts.ask = [this](const QString& title, const QString& text) {
            questions.push_back(title + QStringLiteral(" | ") + text);
            return answerYes;
        };
        host.prompts.error = [this](const QString& title, const QString& text) {
            errors.push_back(title + QStringLiteral(" | ") + text);
        };
        host.shell.defaultApplication = [this](const QString& type) -> std::optional<QString> {
            askedTypes.push_back(type);
            return application;
        };
        host.shell.open = [this](const QUrl& address) {
            opened.push_back(address);
            return opens;
        };
        host.locale = QLocale::c();
    }

    void TearDown() override { calculator.reset(); }

    // Lets deferred deletions and window closes happen.
    static void Settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool CalculatorOnTop() const { return calculator->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    std::unique_ptr<QWidget> calculator;
    DialogHost host;
    bool alwaysOnTop = false;
    bool answerYes = true;
    QStringList questions;
    QStringList errors;
    std::optional<QString> application = QStringLiteral("viewer.desktop");
    bool opens = true;
    QStringList askedTypes;
    std::vector<QUrl> opened;
};

}  // namespace jl::testing
