/*
 * Builds a form with one row for each stored value of the current model, fills it from those
 * values, and on OK turns every shown row back into a value, checks it and applies the whole set
 * at once. values_ and rows_ share indexes, so ShowValue, Ok and Refused look up both by the same
 * i. Load runs last in the constructor, after every widget exists. Length and area rows shown in
 * feet are divided by FeetScale on the way in and multiplied by it on the way out. Rows hidden by
 * trig_ are neither read nor restored.
 */
#include "windows/dialogs/stored_values_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/calculator.h"

namespace jl {

namespace {

using calculator::StoredRow;

// Pairs a unit list caption with the unit code kept as the item's data, which Ok reads back
// through currentData.
struct UnitItem {
    const char* text;
    int16_t unit;
};

const UnitItem kLengthUnits[] = {
    {"Inches", kInchFraction}, {"Feet", kFeetInch}, {"Millimeters", kMillimetre},
    {"Centimeters", kCentimetre}, {"Meters", kMetre},
};
const UnitItem kAreaUnits[] = {
    {"Sq Inches", kInch}, {"Sq Feet", kFeet}, {"Sq Millimeters", kMillimetre},
    {"Sq Centimeters", kCentimetre}, {"Sq Meters", kMetre},
};
// Both unit tables put feet second, so this index means feet for length and area rows alike;
// ShowValue selects it and Ok scales by FeetScale when it is chosen.
constexpr int kFeetItem = 1;   // "Feet" and "Sq Feet"

// The headroom list: 0 feet 0 inches to 15 feet 0 inches by the inch.
constexpr int kHeadroomItems = 181;

// Geometry in pixels: one row per 24, the trig model's form 72 shorter.
constexpr int kRowPitch = 24;
constexpr int kTop = 12;
// The number of rows trig_ hides; the rows below them and the button row both move up by this many
// pitches, 3 × 24 = 72 pixels.
constexpr int kHiddenRows = 3;

// The dimension a row's value carries: 2 for area, 1 for length, 0 for angle, weight and headroom;
// Ok writes it into iDim, except for headroom, where Ok sets 1 itself.
int16_t RowDimension(StoredRow kind) { return kind == StoredRow::kArea ? 2 : kind == StoredRow::kLength ? 1 : 0; }

// The headroom list's item of the default headroom.
int DefaultHeadroomItem(const calculator::StoredValue& headroom) {
    // Item k of the headroom list is k inches, so rounding the default to whole inches gives its
    // index, e.g. 63.4 inches gives item 63, shown as "5 Feet - 3 Inch".
    return static_cast<int>(std::round(calculator::InInches(headroom.defaultValue)));
}

bool HasUnitList(StoredRow kind) { return kind == StoredRow::kLength || kind == StoredRow::kArea || kind == StoredRow::kWeight; }

}  // namespace

StoredValuesDialog::StoredValuesDialog(const DialogHost& host)
    : QWidget(host.calculator, Qt::Dialog), host_(host), trig_(calculator::Model() == "K394"), values_(calculator::StoredValues()) {
    // host_ is the dialog's own copy, so pointing its prompts at this dialog and changing its
    // locale options leave the caller's host as it was.
    host_.prompts = host.prompts.Over(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(calculator::kProgramTitle));
    host_.locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);

    const size_t count = values_.size();
    rows_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const calculator::StoredValue& spec = values_[i];
        Row& row = rows_[i];
        // On the trig model the footing and block rows are hidden and every
        // row below them moves up.
        const bool hidden = trig_ && spec.standardOnly;
        // Only rows after index 5 move up; e.g. row 7 under trig_ sits at 12 + 7 × 24 − 72 = 108.
        const int shift = trig_ && i > 5 ? kHiddenRows * kRowPitch : 0;
        const int top = kTop + static_cast<int>(i) * kRowPitch - shift;
        row.label = new QLabel(QString::fromLatin1(spec.label.c_str()), this);
        row.label->setGeometry(12, top, 140, 22);
        if (spec.row == StoredRow::kHeadroom) {
            headroom_ = new QComboBox(this);
            headroom_->setGeometry(156, top, 226, 22);
            for (int k = 0; k < kHeadroomItems; ++k) {
                headroom_->addItem(QStringLiteral("%1 Feet - %2 Inch").arg(k / 12).arg(k % 12));
            }
            row.units = headroom_;
        } else {
            row.text = new QLineEdit(this);
            row.text->setGeometry(156, top, 90, 22);
        }
        if (HasUnitList(spec.row)) {
            row.units = new QComboBox(this);
            row.units->setGeometry(252, top, 130, 22);
            if (spec.row == StoredRow::kWeight) {
                for (const calculator::UnitName& unit : calculator::WeightPerVolumeUnits()) {
                    row.units->addItem(QString::fromLatin1(unit.name.c_str()), unit.unit);
                }
            } else {
                for (const UnitItem& item : spec.row == StoredRow::kArea ? kAreaUnits : kLengthUnits) {
                    row.units->addItem(QString::fromLatin1(item.text), item.unit);
                }
            }
        }
        for (QWidget* w : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.text),
                           static_cast<QWidget*>(row.units)}) {
            if (w && hidden) w->hide();
        }
    }

    // The buttons sit 12 pixels below the last row; e.g. ten rows without trig_ put them at 12 +
    // 240 + 12 = 264 and make the window 304 high.
    const int buttonsTop = kTop + static_cast<int>(count) * kRowPitch + 12 - (trig_ ? kHiddenRows * kRowPitch : 0);
    restore_ = new QPushButton(QStringLiteral("Restore &Default"), this);
    restore_->setGeometry(12, buttonsTop, 120, 28);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setGeometry(194, buttonsTop, 90, 28);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setGeometry(292, buttonsTop, 90, 28);
    connect(restore_, &QPushButton::clicked, this, [this] { RestoreDefault(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { close(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    setFixedSize(394, buttonsTop + 28 + 12);

    // At the calculator window's top-left corner, above it.
    if (host_.calculator) move(host_.calculator->pos());
    Load();
}

StoredValuesDialog::Row StoredValuesDialog::RowCaptioned(const QString& caption) const {
    for (const Row& row : rows_) {
        if (row.label->text() == caption) return row;
    }
    return {};
}

void StoredValuesDialog::Load() {
    for (size_t i = 0; i < values_.size(); ++i) ShowValue(i);
}

void StoredValuesDialog::ShowValue(size_t i) {
    const calculator::StoredValue& spec = values_[i];
    const Row& row = rows_[i];
    const DimValue& v = spec.value;
    auto number = [this](double value) { return host_.locale.toString(value, 'g', 15); };
    switch (spec.row) {
        case StoredRow::kHeadroom: {
            const double inches = std::round(calculator::InInches(v));
            // A stored headroom that rounds below 0 or above 180 inches falls back to the default
            // item.
            headroom_->setCurrentIndex(inches >= 0 && inches < kHeadroomItems ? static_cast<int>(inches) : DefaultHeadroomItem(spec));
            return;
        }
        case StoredRow::kAngle: row.text->setText(number(v.dValue)); return;
        case StoredRow::kWeight:
            row.text->setText(number(v.dValue));
            // findData gives −1 for a unit not in the list; clamping to 0 selects the first weight
            // unit instead.
            row.units->setCurrentIndex(std::max(0, row.units->findData(v.iUnit)));
            return;
        case StoredRow::kLength:
        case StoredRow::kArea: {
            // Feet read in feet, inches and metric units as they are; a unit
            // the list does not offer (yards) reads in inches.
            const int16_t dim = RowDimension(spec.row);
            // A value in feet is stored scaled by FeetScale of its dimension; dividing by it shows
            // feet in the box, and Ok multiplies it back.
            if (calculator::IsFeetUnit(v.iUnit)) {
                row.text->setText(number(v.dValue / calculator::FeetScale(dim)));
                row.units->setCurrentIndex(kFeetItem);
            } else if (calculator::IsMetricUnit(v.iUnit)) {
                row.text->setText(number(v.dValue));
                row.units->setCurrentIndex(row.units->findData(v.iUnit));
            } else {
                row.text->setText(number(calculator::IsInchUnit(v.iUnit) ? v.dValue : calculator::InInches(v)));
                row.units->setCurrentIndex(0);
            }
            return;
        }
    }
}

// Fills %1 with the field's name, shows the message over the dialog and puts focus on the row's
// text box so the entry can be corrected.
bool StoredValuesDialog::Refused(size_t i, const QString& why) {
    const QString message = why.arg(QString::fromLatin1(values_[i].field.c_str()));
    host_.prompts.error(QString::fromLatin1(calculator::kProgramTitle), message);
    rows_[i].text->setFocus();
    return true;
}

// Works on a copy, so a refusal returns false with values_ and the calculator untouched and the
// dialog still open; only after every shown row passes are all values applied together.
bool StoredValuesDialog::Ok() {
    // Every field is checked before anything is stored; the first bad one
    // stops the check.
    std::vector<calculator::StoredValue> values = values_;
    for (size_t i = 0; i < values.size(); ++i) {
        const calculator::StoredValue& spec = values_[i];
        const Row& row = rows_[i];
        if (trig_ && spec.standardOnly) continue;
        DimValue v = spec.value;
        if (spec.row == StoredRow::kHeadroom) {
            v.dValue = headroom_->currentIndex();
            v.iDim = 1;
            values[i].value = v;
            continue;
        }
        bool numeric = false;
        const double number = host_.locale.toDouble(row.text->text(), &numeric);
        // Empty, non-numeric, grouped, infinite and NaN input are refused here, before
        // RefusedStoredValue sees the value.
        if (!numeric || !std::isfinite(number)) {
            Refused(i, QStringLiteral("Please enter a numeric value for \"%1\""));
            return false;
        }
        v.dValue = number;
        v.iDim = RowDimension(spec.row);
        if (spec.row == StoredRow::kAngle) {
            v.iUnit = kDegree;
        } else {
            v.iUnit = static_cast<int16_t>(row.units->currentData().toInt());
            // Weight rows have no feet item, so only length and area rows are scaled.
            if (spec.row != StoredRow::kWeight && row.units->currentIndex() == kFeetItem) v.dValue *= calculator::FeetScale(v.iDim);
        }
        switch (calculator::RefusedStoredValue(spec.name, v)) {
            case calculator::StoredRefusal::kNone: break;
            case calculator::StoredRefusal::kNotAboveZero:
                Refused(i, QStringLiteral("Please enter a value greater than zero for \"%1\""));
                return false;
            case calculator::StoredRefusal::kAboveFloorLimit:
                Refused(i, QStringLiteral("Please enter a value of at most 15 feet for \"%1\""));
                return false;
            case calculator::StoredRefusal::kNegative:
                Refused(i, QStringLiteral("Please enter a value of zero or more for \"%1\""));
                return false;
        }
        values[i].value = v;
    }
    calculator::ApplyStoredValues(values);
    values_ = values;
    close();
    return true;
}

// Headroom returns to its default item even under trig_; every other shown row gets its default
// number with the first unit of its list. Ok then checks and stores them as if OK were pressed,
// leaving the dialog open if any is refused.
void StoredValuesDialog::RestoreDefault() {
    if (!host_.prompts.ask(QString::fromLatin1(calculator::kProgramTitle), QStringLiteral("Reset stored values?"))) return;
    for (size_t i = 0; i < values_.size(); ++i) {
        const calculator::StoredValue& spec = values_[i];
        if (spec.row == StoredRow::kHeadroom) {
            headroom_->setCurrentIndex(DefaultHeadroomItem(spec));
            continue;
        }
        if (trig_ && spec.standardOnly) continue;
        rows_[i].text->setText(host_.locale.toString(spec.defaultValue.dValue, 'g', 15));
        if (rows_[i].units) rows_[i].units->setCurrentIndex(0);
    }
    Ok();
}

// With WA_DeleteOnClose an accepted close also deletes the dialog, so this runs for OK, Cancel and
// the title bar's close button alike.
void StoredValuesDialog::closeEvent(QCloseEvent* event) {
    ReapplyAlwaysOnTop(host_);
    event->accept();
}

}  // namespace jl
