// The tape preferences page of the Preferences window: the tape's decimal
// places and trailing zeros of the current model. OK and Cancel unload only
// this page; the Preferences window stays open.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "windows/dialogs/dialog_host.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace jl {

class TapePreferencesPage : public QWidget {
public:
    static constexpr int kOptions = 6;   // "0" to "4" and "Float"

    // `unloadPage` removes the page from the Preferences window.
    TapePreferencesPage(QWidget* parent, const DialogHost& host, std::function<void()> unloadPage);

    void Ok();
    void Cancel();
    void RestoreDefault();

    QRadioButton* PlacesOption(int index) const { return places_[static_cast<size_t>(index)]; }
    QCheckBox* TrailingZeros() const { return trailing_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* RestoreButton() const { return restore_; }

private:
    void Load();
    int ChosenPlaces() const;

    const DialogHost& host_;
    std::function<void()> unloadPage_;
    std::array<QRadioButton*, kOptions> places_{};
    QCheckBox* trailing_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace jl
