// Joistline Pro: the pictured calculator window. The settings live in the
// per-user INI file of the application named after the executable.
#include <QApplication>
#include <QIcon>

#include "engine/calculator.h"
#include "platform/ini_settings.h"
#include "platform/qt_platform.h"
#include "windows/calculator/calculator_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The desktop entry and the icon the package installs.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.joistline.JoistlinePro"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.joistline.JoistlinePro")));
    const std::string application =
        jl::calculator::ApplicationName(QCoreApplication::applicationFilePath().toStdString(), "joistline-pro");
    jl::QtPlatform platform(jl::IniSettings::ForUser(application));
    jl::WindowSetup setup;
    setup.applicationName = application;
    setup.programFolder = QCoreApplication::applicationDirPath();
    jl::CalculatorWindow window(platform, setup);
    if (!window.Start()) return 1;
    const int status = QApplication::exec();
    platform.SyncSettings();
    return window.Ended() ? 1 : status;
}
