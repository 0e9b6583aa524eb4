// The calculator window started on the offscreen platform with a settings
// file of its own, for the window benchmarks.
#pragma once

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/ini_settings.h"
#include "platform/qt_platform.h"
#include "windows/calculator/calculator_window.h"

namespace jl::bench {

struct Calculator {
    QTemporaryDir folder;
    jl::QtPlatform platform{std::make_unique<jl::IniSettings>(folder.filePath(QStringLiteral("settings.ini")))};
    std::unique_ptr<jl::CalculatorWindow> window;
    QString tapeFile;   // what the tape window's file dialogs choose

    Calculator() {
        jl::WindowSetup setup;
        setup.applicationName = "joistline-bench_231_big";
        setup.programFolder = QStringLiteral(JOISTLINE_PROGRAM_DIR);
        setup.prompts.ask = [](const QString&, const QString&) { return false; };
        setup.prompts.error = [](const QString&, const QString&) {};
        setup.chooseTapeFile = [this](QWidget*, bool, const QString&, const QString&, const QString&) {
            return tapeFile;
        };
        window = std::make_unique<jl::CalculatorWindow>(platform, setup);
        window->Start();
    }

    void Release(jl::KeyIndex key) {
        QWidget* area = window->ClickAreaOf(key);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    }
};

}  // namespace jl::bench
