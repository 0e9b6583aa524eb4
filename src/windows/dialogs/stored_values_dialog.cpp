#include "windows/dialogs/stored_values_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>

#include "machine/state.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"

namespace jl {

namespace {

enum class RowKind { kLength, kArea, kWeight, kAngle, kHeadroom };

struct RowSpec {
    const char* label;
    const char* field;         // the name in the validation messages
    const char* stored;        // the stored value's name
    int reg;
    RowKind kind;
    bool standardOnly;         // hidden on the trig model
    double defaultValue;
};

// The rows of the form, top to bottom.
const RowSpec kRows[] = {
    {"On Center", "On Center", "OC", 22, RowKind::kLength, false, 16},
    {"Desired Riser", "Desired Riser", "R-HT", 13, RowKind::kLength, false, 7.5},
    {"Desired Tread", "Desired Tread", "T-WD", 57, RowKind::kLength, false, 10},
    {"Footing Area", "Footing Area", "F-AR", 6, RowKind::kArea, true, 264},
    {"Block Area", "Block Area", "B-AR", 25, RowKind::kArea, true, 128},
    {"Block Length", "Block Length", "B-LN", 47, RowKind::kLength, true, 16},
    {"Weight", "Weight", "WTVol", kWeightPerVolume, RowKind::kWeight, false, 1.5},
    {"Headroom", "Headroom", "HDRM", kHeadroom, RowKind::kHeadroom, false, 80},
    {"Floor Height", "Floor Height", "FLOR", 58, RowKind::kLength, false, 10},
    {"Spring Angle Degrees", "Spring Angle", "SPRG", 26, RowKind::kAngle, false, 45},
};
constexpr size_t kRowCount = std::size(kRows);

// The stored values in the order OK saves them.
const char* const kSaveOrder[] = {"OC", "R-HT", "T-WD", "HDRM", "F-AR", "B-AR", "B-LN", "WTVol", "FLOR", "SPRG"};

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
constexpr int kFeetItem = 1;   // "Feet" and "Sq Feet"

// The headroom list: 0 feet 0 inches to 15 feet 0 inches by the inch.
constexpr int kHeadroomItems = 181;
constexpr int kDefaultHeadroom = 80;

// Geometry in pixels: one row per 24, the trig model's form 72 shorter.
constexpr int kRowPitch = 24;
constexpr int kTop = 12;
constexpr int kHiddenRows = 3;

int16_t RowDimension(RowKind kind) { return kind == RowKind::kArea ? 2 : kind == RowKind::kLength ? 1 : 0; }

bool HasUnitList(RowKind kind) { return kind == RowKind::kLength || kind == RowKind::kArea || kind == RowKind::kWeight; }

}  // namespace

StoredValuesDialog::StoredValuesDialog(const DialogHost& host)
    : QWidget(host.calculator, Qt::Dialog), host_(host), trig_(gMachine.gsCalc == "K394") {
    host_.prompts = host.prompts.Over(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    host_.locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);

    rows_.resize(kRowCount);
    for (size_t i = 0; i < kRowCount; ++i) {
        const RowSpec& spec = kRows[i];
        Row& row = rows_[i];
        // On the trig model the footing and block rows are hidden and every
        // row below them moves up.
        const bool hidden = trig_ && spec.standardOnly;
        const int shift = trig_ && i > 5 ? kHiddenRows * kRowPitch : 0;
        const int top = kTop + static_cast<int>(i) * kRowPitch - shift;
        row.label = new QLabel(QString::fromLatin1(spec.label), this);
        row.label->setGeometry(12, top, 140, 22);
        if (spec.kind == RowKind::kHeadroom) {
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
        if (HasUnitList(spec.kind)) {
            row.units = new QComboBox(this);
            row.units->setGeometry(252, top, 130, 22);
            if (spec.kind == RowKind::kWeight) {
                for (int16_t unit = kTon; unit <= kKilogram; ++unit) {
                    row.units->addItem(QString::fromLatin1(UnitInfo(unit).densityLabel), unit);
                }
            } else {
                for (const UnitItem& item : spec.kind == RowKind::kArea ? kAreaUnits : kLengthUnits) {
                    row.units->addItem(QString::fromLatin1(item.text), item.unit);
                }
            }
        }
        for (QWidget* w : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.text),
                           static_cast<QWidget*>(row.units)}) {
            if (w && hidden) w->hide();
        }
    }

    const int buttonsTop = kTop + static_cast<int>(kRowCount) * kRowPitch + 12 - (trig_ ? kHiddenRows * kRowPitch : 0);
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
    for (size_t i = 0; i < kRowCount; ++i) ShowValue(i);
}

void StoredValuesDialog::ShowValue(size_t i) {
    const RowSpec& spec = kRows[i];
    const Row& row = rows_[i];
    const DimValue& v = Reg(spec.reg);
    auto number = [this](double value) { return host_.locale.toString(value, 'g', 15); };
    switch (spec.kind) {
        case RowKind::kHeadroom: {
            const double inches = std::round(InInches(v));
            headroom_->setCurrentIndex(inches >= 0 && inches < kHeadroomItems ? static_cast<int>(inches) : kDefaultHeadroom);
            return;
        }
        case RowKind::kAngle: row.text->setText(number(v.dValue)); return;
        case RowKind::kWeight:
            row.text->setText(number(v.dValue));
            row.units->setCurrentIndex(std::max(0, row.units->findData(v.iUnit)));
            return;
        case RowKind::kLength:
        case RowKind::kArea: {
            // Feet read in feet, inches and metric units as they are; a unit
            // the list does not offer (yards) reads in inches.
            const int16_t dim = RowDimension(spec.kind);
            if (IsFeetUnit(v.iUnit)) {
                row.text->setText(number(v.dValue / FeetScale(dim)));
                row.units->setCurrentIndex(kFeetItem);
            } else if (IsMetricUnit(v.iUnit)) {
                row.text->setText(number(v.dValue));
                row.units->setCurrentIndex(row.units->findData(v.iUnit));
            } else {
                row.text->setText(number(IsInchUnit(v.iUnit) ? v.dValue : InInches(v)));
                row.units->setCurrentIndex(0);
            }
            return;
        }
    }
}

bool StoredValuesDialog::Refused(size_t i, const QString& why) {
    const QString message = why.arg(QString::fromLatin1(kRows[i].field));
    host_.prompts.error(QString::fromLatin1(kProgramTitle), message);
    rows_[i].text->setFocus();
    return true;
}

bool StoredValuesDialog::Ok() {
    // Every field is checked before anything is stored; the first bad one
    // stops the check.
    std::vector<DimValue> values(kRowCount);
    for (size_t i = 0; i < kRowCount; ++i) {
        const RowSpec& spec = kRows[i];
        const Row& row = rows_[i];
        if (trig_ && spec.standardOnly) continue;
        DimValue v = Reg(spec.reg);
        if (spec.kind == RowKind::kHeadroom) {
            v.dValue = headroom_->currentIndex();
            v.iDim = 1;
            values[i] = v;
            continue;
        }
        bool numeric = false;
        const double number = host_.locale.toDouble(row.text->text(), &numeric);
        if (!numeric || !std::isfinite(number)) {
            Refused(i, QStringLiteral("Please enter a numeric value for \"%1\""));
            return false;
        }
        v.dValue = number;
        v.iDim = RowDimension(spec.kind);
        if (spec.kind == RowKind::kAngle) {
            v.iUnit = kDegree;
        } else {
            v.iUnit = static_cast<int16_t>(row.units->currentData().toInt());
            if (spec.kind != RowKind::kWeight && row.units->currentIndex() == kFeetItem) v.dValue *= FeetScale(v.iDim);
        }
        switch (RefusedStoredValue(spec.stored, v)) {
            case StoredRefusal::kNone: break;
            case StoredRefusal::kNotAboveZero:
                Refused(i, QStringLiteral("Please enter a value greater than zero for \"%1\""));
                return false;
            case StoredRefusal::kAboveFloorLimit:
                Refused(i, QStringLiteral("Please enter a value of at most 15 feet for \"%1\""));
                return false;
            case StoredRefusal::kNegative:
                Refused(i, QStringLiteral("Please enter a value of zero or more for \"%1\""));
                return false;
        }
        values[i] = v;
    }
    for (size_t i = 0; i < kRowCount; ++i) {
        if (!(trig_ && kRows[i].standardOnly)) Reg(kRows[i].reg) = values[i];
    }
    gPrefs.gixCurrentWeightPerCubic = Reg(kWeightPerVolume).iUnit;
    WriteModelInt("gixCurrentWeightPerCubic-", gPrefs.gixCurrentWeightPerCubic);
    for (const char* name : kSaveOrder) {
        for (const RowSpec& spec : kRows) {
            if (name == std::string(spec.stored) && !(trig_ && spec.standardOnly)) SaveStoredValue(spec.stored, spec.reg);
        }
    }
    close();
    return true;
}

void StoredValuesDialog::RestoreDefault() {
    if (!host_.prompts.ask(QString::fromLatin1(kProgramTitle), QStringLiteral("Reset stored values?"))) return;
    for (size_t i = 0; i < kRowCount; ++i) {
        const RowSpec& spec = kRows[i];
        if (spec.kind == RowKind::kHeadroom) {
            headroom_->setCurrentIndex(kDefaultHeadroom);
            continue;
        }
        if (trig_ && spec.standardOnly) continue;
        rows_[i].text->setText(host_.locale.toString(spec.defaultValue, 'g', 15));
        if (rows_[i].units) rows_[i].units->setCurrentIndex(0);
    }
    Ok();
}

void StoredValuesDialog::closeEvent(QCloseEvent* event) {
    ReapplyAlwaysOnTop(host_);
    event->accept();
}

}  // namespace jl
