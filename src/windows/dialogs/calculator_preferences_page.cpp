/*
 * Builds the calculator preferences page from the tables below, loads the engine's current
 * preferences into its controls, and writes them back on OK. Each check box reaches a bool of
 * calculator::Preferences through a member pointer, read the other way where the box is inverted.
 * The unit lists carry their unit codes as item data. Load and Chosen mirror each other, and
 * Chosen starts from the current preferences, so fields without a control pass through untouched.
 * OK and a confirmed Restore Default apply the choice and call closeWindow_; Cancel only calls it.
 */
#include "windows/dialogs/calculator_preferences_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

#include "engine/calculator.h"

namespace jl {

namespace {

// The switches of the "Miscellaneous" group, top to bottom; an inverted box is
// checked when its preference is off.
struct PreferenceCheck {
    const char* caption;
    bool calculator::Preferences::*preference;
    bool inverted;
};

// Entry i pairs with checks_[i]; for example "Irregular Jack Spacing On Center" is checked when
// rafterAlignmentDifferent is false.
const PreferenceCheck kPreferenceChecks[CalculatorPreferencesPage::kChecks] = {
    {"Exponent Enabled", &calculator::Preferences::exponent, false},
    {"Floating Pt Meters", &calculator::Preferences::metricFloat, false},
    {"Floating Pt Degrees", &calculator::Preferences::degreeFloat, false},
    {"Irregular Jack Spacing On Center", &calculator::Preferences::rafterAlignmentDifferent, true},
    {"Rafters Ascending", &calculator::Preferences::rafterAscending, false},
    {"Rake Ascending", &calculator::Preferences::rakeAscending, false},
    {"Arched Wall Outside", &calculator::Preferences::archStudInside, true},
    {"Standard Fractional Mode", &calculator::Preferences::fixedFraction, true},
};

struct ListItem {
    const char* text;
    int16_t unit;
};

// The preferred-unit lists by dimension (lengths, areas, volumes): item text
// and the unit code it stands for.
const std::array<std::vector<ListItem>, CalculatorPreferencesPage::kLists> kUnitLists = {{
    {{"Standard", 0}, {"Feet Inches", 8}, {"Feet", 2}, {"Inches", 1}, {"Meters", 6}},
    {{"Standard", 0}, {"Feet", 2}, {"Yards", 3}, {"Meters", 6}},
    {{"Standard", 0}, {"Feet", 2}, {"Yards", 3}, {"Meters", 6}},
}};

// Indexed like kUnitLists and lists_: 0 linear, 1 area, 2 volume.
const char* const kListCaptions[CalculatorPreferencesPage::kLists] = {"Linear", "Area", "Volume"};
// The option's index is also the accuracy value stored: 0 is 1/2" and 5 is 1/64".
const char* const kAccuracyCaptions[6] = {"1/2\"", "1/4\"", "1/8\"", "1/16\"", "1/32\"", "1/64\""};

// What "Restore &Default" puts in the controls.
constexpr int kDefaultAccuracy = 3;

}  // namespace

CalculatorPreferencesPage::CalculatorPreferencesPage(QWidget* parent, const DialogHost& host,
                                                     std::function<void()> closeWindow)
    : QWidget(parent), host_(host), closeWindow_(std::move(closeWindow)) {
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The page is 7305 by 4695 twips: (7305 + 7) / 15 = 487 by (4695 + 7) / 15 = 313 pixels.
    setFixedSize(TwipsToPx(7305), TwipsToPx(4695));

    auto* fraction = new QGroupBox(QStringLiteral("Fraction Accuracy"), this);
    fraction->setGeometry(TwipsToPx(240), TwipsToPx(240), TwipsToPx(3015), TwipsToPx(1575));
    auto* accuracyGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kAccuracyCaptions[i]), fraction);
        // 1/2, 1/4 and 1/8 on the left, 1/16, 1/32 and 1/64 on the right.
        option->setGeometry(i < 3 ? 16 : 110, 24 + (i % 3) * 24, 80, 20);
        // The group makes the six options exclusive, so at most one is checked.
        accuracyGroup->addButton(option, i);
        accuracy_[static_cast<size_t>(i)] = option;
    }

    auto* units = new QGroupBox(QStringLiteral("Preferred Units"), this);
    units->setGeometry(TwipsToPx(240), TwipsToPx(1920), TwipsToPx(3015), TwipsToPx(1935));
    // The linear list spans the group; the area and volume lists sit side by side below it, each
    // caption 18 pixels above its list.
    const QRect listPlaces[kLists] = {{16, 40, TwipsToPx(2535), 24}, {16, 92, 80, 24}, {106, 92, 80, 24}};
    for (size_t l = 0; l < kLists; ++l) {
        auto* caption = new QLabel(QString::fromLatin1(kListCaptions[l]), units);
        caption->move(listPlaces[l].left(), listPlaces[l].top() - 18);
        auto* list = new QComboBox(units);
        list->setGeometry(listPlaces[l]);
        // The unit code rides along as item data, so Load finds an item by code and not by row.
        for (const ListItem& item : kUnitLists[l]) list->addItem(QString::fromLatin1(item.text), item.unit);
        lists_[l] = list;
    }

    auto* misc = new QGroupBox(QStringLiteral("Miscellaneous"), this);
    misc->setGeometry(TwipsToPx(3480), TwipsToPx(240), TwipsToPx(3495), TwipsToPx(3615));
    for (int i = 0; i < kChecks; ++i) {
        auto* check = new QCheckBox(QString::fromLatin1(kPreferenceChecks[i].caption), misc);
        check->setGeometry(16, 26 + i * 26, TwipsToPx(3495) - 24, 22);
        checks_[static_cast<size_t>(i)] = check;
    }

    // The buttons sit 40 pixels above the bottom edge: 313 - 40 = 273.
    const int buttonsTop = height() - 40;
    restore_ = new QPushButton(QStringLiteral("Restore &Default"), this);
    restore_->setGeometry(TwipsToPx(240), buttonsTop, 120, 28);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setGeometry(width() - 232, buttonsTop, 100, 28);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setGeometry(width() - 120, buttonsTop, 100, 28);
    connect(restore_, &QPushButton::clicked, this, [this] { RestoreDefault(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });

    // Runs last, once every control it fills exists.
    Load();
}

// Needs the exact caption; nullptr when no box has it.
QCheckBox* CalculatorPreferencesPage::CheckCaptioned(const QString& caption) const {
    for (QCheckBox* check : checks_) {
        if (check->text() == caption) return check;
    }
    return nullptr;
}

void CalculatorPreferencesPage::Load() {
    const calculator::Preferences p = calculator::CurrentPreferences();
    for (int i = 0; i < kChecks; ++i) {
        const PreferenceCheck& c = kPreferenceChecks[i];
        // A box is checked when its preference differs from inverted, so an inverted box is
        // unchecked while its preference is true.
        checks_[static_cast<size_t>(i)]->setChecked((p.*c.preference) != c.inverted);
    }
    for (int i = 0; i < 6; ++i) accuracy_[static_cast<size_t>(i)]->setChecked(i == p.accuracy);
    // A unit that no item stands for selects nothing.
    for (size_t l : {size_t{1}, size_t{2}, size_t{0}}) lists_[l]->setCurrentIndex(lists_[l]->findData(p.preferredUnits[l]));
}

calculator::Preferences CalculatorPreferencesPage::Chosen() const {
    // Starts from the current preferences, so a field the page does not show keeps its value, and
    // so does accuracy when no option is checked.
    calculator::Preferences p = calculator::CurrentPreferences();
    for (int i = 0; i < 6; ++i) {
        if (accuracy_[static_cast<size_t>(i)]->isChecked()) p.accuracy = static_cast<int16_t>(i);
    }
    for (size_t l = 0; l < kLists; ++l) {
        const int index = lists_[l]->currentIndex();
        // An empty selection (-1) stores 0, the Standard code. Otherwise the row's code comes from
        // the table, e.g. area row 2 stores 3 (Yards).
        p.preferredUnits[l] = index < 0 ? int16_t{0} : kUnitLists[l][static_cast<size_t>(index)].unit;
    }
    for (int i = 0; i < kChecks; ++i) {
        const PreferenceCheck& c = kPreferenceChecks[i];
        p.*c.preference = checks_[static_cast<size_t>(i)]->isChecked() != c.inverted;
    }
    return p;
}

void CalculatorPreferencesPage::Ok() {
    // The preferences are applied before closeWindow_, which may unload this page.
    calculator::ApplyPreferences(Chosen());
    closeWindow_();
}

void CalculatorPreferencesPage::Cancel() { closeWindow_(); }

void CalculatorPreferencesPage::RestoreDefault() {
    // No or Cancel leaves the controls and the preferences untouched.
    if (!host_.prompts.ask(QString::fromLatin1(calculator::kProgramTitle), QStringLiteral("Reset preferences?"))) return;
    // Every preference off: the inverted boxes checked, the others not.
    for (int i = 0; i < kChecks; ++i) checks_[static_cast<size_t>(i)]->setChecked(kPreferenceChecks[i].inverted);
    // Index 3 is the 1/16" option.
    accuracy_[kDefaultAccuracy]->setChecked(true);
    // Row 0 is Standard, unit code 0, in all three lists.
    for (QComboBox* list : lists_) list->setCurrentIndex(0);
    // The defaults are written at once, and the window closes as it does for OK.
    Ok();
}

}  // namespace jl
