// A calculator window started on the offscreen platform with a settings file
// of its own in a temporary folder, and the message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "machine/state.h"
#include "platform/ini_settings.h"
#include "platform/qt_platform.h"
#include "windows/calculator/calculator_window.h"
#include "windows/calculator/picture_widgets.h"

namespace jl::testing {

class WindowTest : public ::testing::Test {
protected:
    // Writes settings before the window starts ("Settings" section).
    void Preset(const std::string& key, const std::string& value) {
        IniSettings file(SettingsPath());
        file.Write("Settings", key, value);
        file.Sync();
    }

    // Starts the window; false when the program ended.
    bool Start(const QString& programFolder = QStringLiteral(JOISTLINE_PROGRAM_DIR)) {
        platform = std::make_unique<QtPlatform>(std::make_unique<IniSettings>(SettingsPath()));
        WindowSetup setup;
        setup.applicationName = "joistline-window-tests_231_big";
        setup.programFolder = programFolder;
        if (!faces.first.isEmpty()) {
            setup.sevenSegmentFace = faces.first;
            setup.fourteenSegmentFace = faces.second;
        }
        if (!realMessageBoxes) {
            setup.prompts.ask = [this](const QString& title, const QString& text) {
                questions.push_back(title + QStringLiteral(" | ") + text);
                return answerYes;
            };
            setup.prompts.error = [this](const QString& title, const QString& text) {
                errors.push_back(title + QStringLiteral(" | ") + text);
            };
        }
        // The shell opens nothing in a test; it records what it was handed.
        setup.shell.defaultApplication = [](const QString&) { return std::optional<QString>(QStringLiteral("app")); };
        setup.shell.open = [this](const QUrl& address) {
            opened.push_back(address);
            return true;
        };
        // The tape's file dialogs answer with `chosenFile`; its printer
        // writes a PDF file, or is missing when `printerMissing` is set.
        setup.chooseTapeFile = [this](QWidget*, bool save, const QString& title, const QString& startFolder,
                                      const QString& filter) {
            fileDialogs.push_back((save ? QStringLiteral("save | ") : QStringLiteral("open | ")) + title +
                                  QStringLiteral(" | ") + startFolder + QStringLiteral(" | ") + filter);
            return chosenFile;
        };
        setup.tapePrinter = [this]() -> std::unique_ptr<QPrinter> {
            if (printerMissing) return nullptr;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(PrintedPath());
            return printer;
        };
        window = std::make_unique<CalculatorWindow>(*platform, setup);
        return window->Start();
    }

    void TearDown() override {
        window.reset();
        platform.reset();
    }

    QString PrintedPath() const { return QDir(folder.path()).filePath(QStringLiteral("printed.pdf")); }

    QString SettingsPath() const {
        return settingsFile.isEmpty() ? QDir(folder.path()).filePath(QStringLiteral("settings.ini")) : settingsFile;
    }

    // A setting as written to the file so far, or "<missing>".
    std::string Stored(const std::string& key) {
        if (platform) platform->SyncSettings();
        IniSettings file(SettingsPath());
        return file.Read("Settings", key).value_or("<missing>");
    }

    // Keys by index, as clicks on their pictured keys.
    void Click(std::initializer_list<KeyIndex> keys) {
        for (KeyIndex key : keys) ReleaseOn(key);
    }
    void ReleaseOn(KeyIndex key) {
        QWidget* area = window->ClickAreaOf(key);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    }

    std::string Shown(int overlay) const { return window->Overlay(overlay)->text().toStdString(); }
    // The overlay's text without the blanks that align it.
    std::string Trimmed(int overlay) const { return window->Overlay(overlay)->text().trimmed().toStdString(); }

    // The keys whose outlines are lit, after the outlines were put out.
    void PutOutlinesOut() {
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) window->OutlineOf(key)->hide();
    }
    std::vector<KeyIndex> LitOutlines() const {
        std::vector<KeyIndex> lit;
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
            if (window->OutlineOf(key)->Lit()) lit.push_back(key);
        }
        return lit;
    }

    QTemporaryDir folder;
    QString settingsFile;   // another settings file than the folder's settings.ini
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<CalculatorWindow> window;
    std::vector<QString> questions;
    std::vector<QString> errors;
    bool answerYes = true;
    bool realMessageBoxes = false;   // the window's own message boxes instead of the recorders
    std::pair<QString, QString> faces;   // other display faces than the installed ones
    std::vector<QUrl> opened;
    QStringList fileDialogs;
    QString chosenFile;
    bool printerMissing = false;
};

}  // namespace jl::testing
