// Blocks, footings, drywall, studs, roofing and weight per volume.
#include <cmath>

#include "display/panel.h"
#include "machine/calc_error.h"
#include "numbers/store_or_recall.h"
#include "numbers/arithmetic.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "settings/store.h"
#include "settings/stored_values.h"
#include "trade/materials.h"
#include "trade/right_angle.h"
#include "trade/trade_common.h"

namespace jl {

namespace {

// Every materials key takes its input in kLastKeyed, and studs and roof keep their results in
// kWorkReg54, so each press of these keys replaces the values of the others.
constexpr int kInputReg = kLastKeyed;
constexpr int kResultReg = kWorkReg54;
constexpr double kSquareFoot = 144.0;                    // square inches
constexpr double kCubicYardInCubicMetres = 0.764554857984;
// The phase a weight-per-volume press leaves, so that Conv 0 right after it
// goes on cycling the unit.
// The phase of a studs press: a Conv 5 right after the digit 5 is a first press.
constexpr int16_t kPhaseStuds = 54;

// The unit must lie in the length-unit range, so an area qualifies only when it is kept in a
// length-based unit.
bool IsLengthBased(const DimValue& v, int16_t dim) { return v.iDim == dim && v.iUnit >= 1 && v.iUnit <= kLastLengthUnit; }

void ShowStoredRegister(int r, const char* word) {
    LoadX(r);
    gPanel.gabAnnunciator[kAnnStored] = true;
    SetLeftWord(word);
}

void ShowInput(const char* word) {
    LoadX(kInputReg);
    SetLeftWord(word);
}

// The positive input; a zero becomes 0 inches.
void MakeInputPositive() {
    // A zero becomes a length so that KeyBlock, which forces step 0 for zero, divides it by the
    // block length instead of raising DIM for a plain value.
    DimValue& v = Reg(kInputReg);
    v.dValue = std::fabs(v.dValue);
    if (v.dValue == 0.0) v = DimValue{0.0, kLengthDim, kInch, 0, -1, false};
}

// Block input: the keyed value, else L x H when there is a height, else L.
void BlockInput() {
    StoreOrRecall(kInputReg);
    // When nothing was keyed, the room's length times its height becomes the input, or the length
    // alone when the height is 0.
    if (!PressWasEntered()) {
        ApplyRoomUnit(true);
        if (Reg(kHeightReg).dValue != 0.0) {
            KeyOperateOn(kLengthReg, kHeightReg, kOpMultiply | kOperandUnitToX | kOperandUnitToY, false);
        } else {
            LoadX(kLengthReg);
        }
        StoreX(kInputReg);
    }
    MakeInputPositive();
}

void StoreBlockValue() {
    const DimValue& input = Reg(kInputReg);
    int r = 0;
    const char* word = "";
    // The input's dimension picks the register: a length fills the block length and an area the
    // face area, which Rcl 4 then shows in turn.
    if (IsLengthBased(input, kLengthDim)) {
        r = kBlockLengthReg;
        word = "B-LN";
    } else if (IsLengthBased(input, kAreaDim)) {
        r = kBlockAreaReg;
        word = "B-AR";
    } else {
        RaiseCalcError(kMsgForm);
    }
    // A zero block would make every later count fail.
    if (input.dValue == 0.0) RaiseCalcError(kMsgForm);
    Reg(r) = input;
    SaveStoredValue(word, r);
    ShowStoredRegister(r, word);
}

// Sheets of the current drywall size (an area input) or 4-foot widths (a length).
double DrywallSheets(const DimValue& input) {
    // 4608, 5184 and 6912 square inches are 48 × 96, 48 × 108 and 48 × 144, matching the words
    // 4X8, 4X9 and 4X12 that giSheetSize indexes.
    static const double kSheetArea[] = {4608.0, 5184.0, 6912.0};
    const double inches = InInches(input);
    if (input.iDim == kAreaDim) return inches / kSheetArea[gTrade.giSheetSize];
    // A length counts 48-inch widths: 20 feet is 240 / 48 = 5 sheets.
    return inches / 48.0;
}

void NextSheetSize() { gTrade.giSheetSize = static_cast<int16_t>((gTrade.giSheetSize + 1) % 3); }

// The first press of the studs: a count for a length, a length for a count.
void CountStuds() {
    const DimValue input = Reg(kInputReg);
    const DimValue oc = Reg(kOnCentreReg);
    if (IsLengthBased(input, kLengthDim)) {
        const double spacing = InInches(oc);
        if (spacing == 0.0) RaiseCalcError(kMsgMath);
        // Rounding to hundredths before ceil stops float noise from adding a stud, and the +1
        // closes the run. At 16 inches, 120 inches gives 7.5 → 8 + 1 = 9, and 96 gives 6.00 → 7.
        const double quotient = std::round(InInches(input) / spacing * 100.0) / 100.0;
        SetXPlain(std::ceil(quotient) + 1.0);
        // gbStudsFromLength tells KeyStuds which of result and input carries the STUD and LNTH
        // labels.
        gTrade.gbStudsFromLength = true;
    } else {
        const double n = std::trunc(input.dValue);
        // A count of 1 or less shows a fixed 1.75 inches. Otherwise n studs span n - 1 spacings: 9
        // at 16 inches is 128 inches, shown as about 10.67 feet.
        if (n - 1.0 <= 0.0) {
            X() = DimValue{1.75, kLengthDim, kInch, 0, -1, false};
        } else {
            X() = oc;
            X().dValue *= n - 1.0;
            ConvertUnit(kX, kFeet);
        }
        gTrade.gbStudsFromLength = false;
    }
    StoreX(kResultReg);
}

void RoofAreas() {
    SolveRightAngle(-1);
    StoreOrRecall(kResultReg);
    if (!PressWasEntered()) {
        ApplyRoomUnit(false);
        KeyOperateOn(kLengthReg, kWidthReg, kOpMultiply, false);
        StoreX(kResultReg);
    }
    DimValue& plan = Reg(kResultReg);
    const int16_t c = DimensionClass(plan);
    // A plain plan area is taken as square feet: it is scaled by kSquareFoot and marked as an area
    // in feet.
    if (IsPlain(plan)) {
        plan = DimValue{plan.dValue * kSquareFoot, kAreaDim, kFeet, 0, -1, false};
    } else if (c == kLengthClass || c == kVolumeClass) {
        RaiseCalcError(kMsgDimension);
    } else if (c != kAreaClass) {
        RaiseCalcError(kMsgForm);
    }
    plan.dValue = std::fabs(plan.dValue);
    LoadX(kPitchReg);
    // Roof area = plan × sqrt(pitch² + 1); a pitch of 0.5 gives about 1.118, so a 1000 square foot
    // plan makes about 1118 of roof.
    KeyOperate(kOpRootOfSquarePlusOne);
    CopyRegister(kX, kY);
    LoadX(kResultReg);
    KeyOperate(kOpMultiply);
    X().dValue = std::fabs(X().dValue);
    StoreX(kInputReg);
}

void ShowRoofCount(double perUnit, const char* word) {
    // The roof area in inches is divided by the area per unit; SQRS uses 14400, which is 100 ×
    // kSquareFoot.
    SetXPlain(InInches(Reg(kInputReg)) / perUnit);
    gPanel.gbTwoDecimals = true;
    SetLeftWord(word);
}

// The density in register 4 shown in the weight-per-volume unit `unit`:
// the weight by the unit table, the volume from cubic yards (tons and
// pounds) or cubic metres (metric) to the other.
void ShowDensityIn(int16_t unit) {
    LoadX(kWeightPerVolume);
    const auto metricBasis = [](int16_t u) { return u == kMetricTon || u == kKilogram; };
    const bool wasMetric = metricBasis(X().iUnit);
    ConvertUnit(kX, unit);
    // The volume factor applies only when the basis crosses between metric (metric ton, kilogram)
    // and the rest; moving from metric to tons multiplies by 0.7646.
    if (!wasMetric && metricBasis(unit)) X().dValue /= kCubicYardInCubicMetres;
    if (wasMetric && !metricBasis(unit)) X().dValue *= kCubicYardInCubicMetres;
}

// 0 pressed again in a run of weight-per-volume presses.
bool IsWeightVolumeRepeat() { return gKey.giKeyRepeat > 0 && gKey.giPrevKeyPhase == kPhaseWeightVolume; }

}  // namespace

void KeyBlock() {
    if (gMachine.giCalcModel != 0) return;
    if (ModifierPending(kModRcl)) {
        // Rcl 4 and Rcl 4 again: the face area, then the length.
        MarkPrefixRun(kModRcl);
        // Even repeats recall the face area, odd repeats the length.
        if (gKey.giKeyRepeat % 2 == 0) {
            KeyStoredValue(kBlockAreaReg, "B-AR");
        } else {
            KeyStoredValue(kBlockLengthReg, "B-LN");
        }
        return;
    }
    const bool store = ModifierPending(kModStore);
    // Input is taken only on the first press or a store, so repeats reuse kInputReg.
    if (gKey.giKeyRepeat == 0 || store) BlockInput();
    if (store) {
        StoreBlockValue();
        return;
    }
    const DimValue input = Reg(kInputReg);
    const bool area = IsLengthBased(input, kAreaDim);
    // Three-step cycle: blocks, the stored block, then the input. A zero input stays on step 0.
    const int count = input.dValue == 0.0 ? 0 : gKey.giKeyRepeat % 3;
    gPanel.gsLeftWord = "    ";
    switch (count) {
        case 0:
            if (IsPlain(input)) RaiseCalcError(kMsgDimension);
            if (!area && !IsLengthBased(input, kLengthDim)) RaiseCalcError(kMsgForm);
            // 40 feet of wall with 16-inch blocks: 480 / 16 = 30 blocks.
            KeyOperateOn(kInputReg, area ? kBlockAreaReg : kBlockLengthReg, kOpDivide, false);
            SetLeftWord("BLKS");
            return;
        case 1: ShowStoredRegister(area ? kBlockAreaReg : kBlockLengthReg, area ? "B-AR" : "B-LN"); return;
        default: ShowInput(area ? "AREA" : "LNTH"); return;
    }
}

void KeyFooting() {
    if (gKey.giKeyRepeat == 0) TakeInput(kInputReg);
    const DimValue input = Reg(kInputReg);
    int count = gKey.giKeyRepeat % 3;
    if (count == 0) {
        // A zero length has no volume, so the press shows the footing area and repeat 1 carries
        // the cycle on from that step.
        if (input.dValue == 0.0) {
            count = 1;
            gKey.giKeyRepeat = 1;
        } else {
            if (!IsLengthBased(input, kLengthDim)) RaiseCalcError(kMsgDimension);
            KeyOperateOn(kInputReg, kFootingArea, kOpMultiply, false);
            // Concrete has a positive volume whichever way the length was keyed.
            X().dValue = std::fabs(X().dValue);
            SetLeftWord("FTG ");
            return;
        }
    }
    if (count == 1) {
        ShowStoredRegister(kFootingArea, "F-AR");
    } else {
        ShowInput("LNTH");
    }
}

void KeyDrywall() {
    if (gKey.giKeyRepeat == 0) {
        TakeInput(kInputReg);
        DimValue& input = Reg(kInputReg);
        if (!IsLengthBased(input, kLengthDim) && !IsLengthBased(input, kAreaDim)) RaiseCalcError(kMsgDimension);
        input.dValue = std::fabs(input.dValue);
    }
    const DimValue input = Reg(kInputReg);
    const int count = gKey.giKeyRepeat % 4;
    // Every repeat except the first moves the sheet size, including the input step, so the presses
    // run 4X8, 4X9, 4X12, input, 4X8 and end on the starting size.
    if (count != 0) NextSheetSize();
    if (count == 3) {
        LoadX(kInputReg);
        ShowAsFreshEntry(input.iDim == kAreaDim ? "AREA" : "LNTH");
        return;
    }
    static const char* const kWords[] = {"4X8 ", "4X9 ", "4X12"};
    SetXPlain(DrywallSheets(input));
    ShowAsFreshEntry(kWords[gTrade.giSheetSize]);
}

void KeyStuds() {
    // A Conv 5 that does not follow a studs press starts over, even when it repeats the digit 5.
    if (gKey.giPrevKeyPhase != kPhaseStuds) gKey.giKeyRepeat = 0;
    MarkPrefixRun(kModConv);
    gKey.giKeyPhase = kPhaseStuds;
    if (gKey.giKeyRepeat == 0) {
        TakeInput(kInputReg);
        DimValue& input = Reg(kInputReg);
        if (!IsLengthBased(input, kLengthDim) && !IsPlain(input)) RaiseCalcError(kMsgDimension);
        input.dValue = std::fabs(input.dValue);
        if (input.dValue == 0.0) {
            // Nothing to count: the spacing, as Rcl 5 shows it.
            ClearModifiers(kModStore);
            SetModifiers(kModRcl);
            KeyStoredValue(kOnCentreReg, "OC  ");
            return;
        }
        CountStuds();
    }
    const bool fromLength = gTrade.gbStudsFromLength;
    // Labels of result and input swap with the direction CountStuds took.
    switch (gKey.giKeyRepeat % 3) {
        case 0:
            LoadX(kResultReg);
            ShowAsFreshEntry(fromLength ? "STUD" : "LNTH");
            return;
        case 1:
            LoadX(kOnCentreReg);
            gPanel.gabAnnunciator[kAnnStored] = true;
            ShowAsFreshEntry("SToc");
            return;
        default:
            LoadX(kInputReg);
            ShowAsFreshEntry(fromLength ? "LNTH" : "STUD");
            return;
    }
}

void KeyRoof() {
    if (gKey.giKeyRepeat == 0) RoofAreas();
    // Seven steps: roof area, squares, bundles, bundle size, 4X8 sheets, pitch as inches per foot,
    // plan area.
    const int count = gKey.giKeyRepeat % 7;
    switch (count) {
        case 0: ShowInput("ROOF"); return;
        case 1: ShowRoofCount(14400.0, "SQRS"); return;
        case 2: ShowRoofCount(4800.0, "BNDL"); return;
        case 3:
            X() = DimValue{4800.0, kAreaDim, kFeet, 0, -1, false};
            gPanel.gbTwoDecimals = true;
            SetLeftWord("B-SZ");
            return;
        case 4: ShowRoofCount(4608.0, "4X8 "); return;
        case 5:
            SetXInchesPerFoot(Reg(kPitchReg).dValue);
            gPanel.gabAnnunciator[kAnnStored] = true;
            SetLeftWord("PTCH");
            return;
        default:
            LoadX(kResultReg);
            SetLeftWord("PLAN");
            return;
    }
}

bool ContinueConvDigitRun(int digit) {
    // The same digit as the key before (a repeat) in a run that began with Conv.
    if (!gKey.gbPrefixRun || gKey.giKeyRepeat == 0) return false;
    if (digit == 0 && gKey.giPrevKeyPhase == kPhaseWeightVolume) {
        KeyWeightVolume();
        return true;
    }
    if (digit == 5 && gKey.giPrevKeyPhase == kPhaseStuds) {
        KeyStuds();
        return true;
    }
    return false;
}

void KeyWeightVolume() {
    // A recall or a store never moves the saved unit.
    const bool again = IsWeightVolumeRepeat() && !ModifierPending(kModRcl | kModStore);
    gKey.gbPrefixRun = true;
    gKey.giKeyPhase = kPhaseWeightVolume;
    int16_t& unit = gPrefs.gixCurrentWeightPerCubic;
    StoreOrRecall(kWeightPerVolume);
    if (PressWasEntered()) {
        DimValue& v = Reg(kWeightPerVolume);
        // An entered density must be plain and non-zero; otherwise Y goes back into the register
        // and an error is raised.
        if (!IsPlain(v)) {
            CopyRegister(kY, kWeightPerVolume);
            RaiseCalcError(kMsgDimension);
        }
        if (v.dValue == 0.0) {
            CopyRegister(kY, kWeightPerVolume);
            RaiseCalcError(kMsgForm);
        }
        v = DimValue{std::fabs(v.dValue), 0, unit, 0, -1, false};
        WriteStoredValue("WTVol", v);
        LoadX(kWeightPerVolume);
    } else {
        if (again) {
            // Each plain repeat moves one unit on, wrapping from kilogram back to ton, and saves
            // the choice.
            unit = static_cast<int16_t>(unit >= kKilogram ? kTon : unit + 1);
            WriteModelInt("gixCurrentWeightPerCubic-", unit);
        }
        ClearModifiers(kModRcl);
        ShowDensityIn(unit);
    }
    auto& a = gPanel.gabAnnunciator;
    a[kAnnPer] = a[kAnnCubic] = a[kAnnStored] = true;
    const int16_t shown = X().iUnit;
    // Metric units light the metre annunciator, pounds per cubic foot the feet annunciator, and
    // any other unit the yard annunciator.
    if (shown == kMetricTon || shown == kKilogram) {
        a[kAnnMetre] = true;
    } else if (shown == kPoundsPerCubicFoot) {
        a[kAnnFeet] = true;
    } else {
        a[kAnnYard] = true;
    }
    SetLeftWord("    ");
}

}  // namespace jl
