/*
 * Lets the user pick the tape's decimal places, from 0 to 4 or float, and whether trailing zeros
 * show, reading the stored choice on construction. Ok stores the choice through
 * ApplyTapePreferences and then calls unloadPage_. Cancel calls unloadPage_ without storing.
 * RestoreDefault sets the defaults and goes through Ok. The page keeps only a reference to the
 * host, so the host must outlive it.
 */
#include "windows/dialogs/tape_preferences_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <utility>

#include "engine/calculator.h"

namespace jl {

namespace {

// Index i is the places value stored for that option, so "0" stores 0 and "Float" stores 5.
const char* const kPlacesCaptions[TapePreferencesPage::kOptions] = {"0", "1", "2", "3", "4", "Float"};
constexpr int kFloatOption = 5;

}  // namespace

TapePreferencesPage::TapePreferencesPage(QWidget* parent, const DialogHost& host, std::function<void()> unloadPage)
    : QWidget(parent), host_(host), unloadPage_(std::move(unloadPage)) {
    setFont(QFont(QStringLiteral("Arial"), 9));
    setFixedSize(TwipsToPx(5160), TwipsToPx(3180));

    auto* group = new QGroupBox(QStringLiteral("Decimal Places"), this);
    group->setGeometry(TwipsToPx(240), TwipsToPx(240), TwipsToPx(4680), TwipsToPx(1920));
    for (int i = 0; i < kOptions; ++i) {
        // The options are not exclusive by themselves, so that a saved value
        // that matches none of them can leave every one clear.
        auto* option = new QRadioButton(QString::fromLatin1(kPlacesCaptions[i]), group);
        option->setAutoExclusive(false);
        option->setGeometry(i < 3 ? 24 : 160, 24 + (i % 3) * 24, 100, 20);
        // Checking one option unchecks the others by hand; the false toggles this sends return at
        // once.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            for (int other = 0; other < kOptions; ++other) {
                if (other != i) places_[static_cast<size_t>(other)]->setChecked(false);
            }
        });
        places_[static_cast<size_t>(i)] = option;
    }
    trailing_ = new QCheckBox(QStringLiteral("Trailing 0's"), group);
    trailing_->setGeometry(24, 24 + 3 * 24, 160, 20);

    const int buttonsTop = height() - 40;
    restore_ = new QPushButton(QStringLiteral("Restore &Default"), this);
    restore_->setGeometry(TwipsToPx(240), buttonsTop, 120, 28);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setGeometry(width() - 192, buttonsTop, 84, 28);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setGeometry(width() - 100, buttonsTop, 84, 28);
    connect(restore_, &QPushButton::clicked, this, [this] { RestoreDefault(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });

    Load();
}

void TapePreferencesPage::Load() {
    const calculator::TapePreferences stored = calculator::StoredTapePreferences();
    // A stored places value outside 0 to 5 leaves every option clear.
    for (int i = 0; i < kOptions; ++i) places_[static_cast<size_t>(i)]->setChecked(stored.places == i);
    trailing_->setChecked(stored.trailingZeros);
}

int TapePreferencesPage::ChosenPlaces() const {
    for (int i = 0; i < kOptions; ++i) {
        if (places_[static_cast<size_t>(i)]->isChecked()) return i;
    }
    // With no option checked, Ok stores 0 places.
    return 0;
}

void TapePreferencesPage::Ok() {
    calculator::ApplyTapePreferences({ChosenPlaces(), trailing_->isChecked()});
    unloadPage_();
}

void TapePreferencesPage::Cancel() { unloadPage_(); }

void TapePreferencesPage::RestoreDefault() {
    if (!host_.prompts.ask(QString::fromLatin1(calculator::kProgramTitle), QStringLiteral("Reset tape preferences?"))) return;
    // Float and no trailing zeros are the defaults; Ok then stores them and unloads the page.
    places_[kFloatOption]->setChecked(true);
    trailing_->setChecked(false);
    Ok();
}

}  // namespace jl
