// The calculator preferences page of the Preferences window: fraction
// accuracy, preferred units and the miscellaneous switches of the current
// model. OK writes them to the settings store and the running engine.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "engine/calculator.h"
#include "windows/dialogs/dialog_host.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace jl {

class CalculatorPreferencesPage : public QWidget {
public:
    static constexpr int kChecks = 8;
    static constexpr int kLists = 3;   // Linear, Area, Volume

    // `closeWindow` closes the page and the Preferences window.
    CalculatorPreferencesPage(QWidget* parent, const DialogHost& host, std::function<void()> closeWindow);

    // The buttons.
    void Ok();
    void Cancel();
    void RestoreDefault();

    // The controls, for the tests.
    QRadioButton* AccuracyOption(int index) const { return accuracy_[static_cast<size_t>(index)]; }
    QComboBox* UnitList(int dim) const { return lists_[static_cast<size_t>(dim - 1)]; }
    QCheckBox* Check(int index) const { return checks_[static_cast<size_t>(index)]; }
    QCheckBox* CheckCaptioned(const QString& caption) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* RestoreButton() const { return restore_; }

private:
    void Load();
    calculator::Preferences Chosen() const;

    const DialogHost& host_;
    std::function<void()> closeWindow_;
    std::array<QRadioButton*, 6> accuracy_{};
    std::array<QComboBox*, kLists> lists_{};
    std::array<QCheckBox*, kChecks> checks_{};
    QPushButton* restore_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace jl
