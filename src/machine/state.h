// The engine's state kept between keys, grouped by subsystem. Every record
// is plain data; the handlers change it. FreshEngineState() brings all of it
// back to the values of a program that has not started yet.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "machine/dim_value.h"
#include "machine/keys.h"
#include "machine/tape_records.h"

namespace jl {

class Platform;

// Key-press cycle, power and reset.
struct KeyCycleState {
    bool gbPowerOn = false;
    int16_t giModifiers = 0;
    KeyIndex giLastKey = kNoKey;
    int16_t giKeyRepeat = 0;
    bool gbPrefixRun = false;
    KeyIndex giLastUnitKey = kNoKey;
    bool gbUnitKey = false;
    bool gbUnitToggle = false;
    bool gbUnitAgain = false;
    bool gbFirstKeyAfterReset = false;
    bool gbEqualsFirst = false;
    int16_t giKeyPhase = 0;
    int16_t giPrevKeyPhase = 0;
    bool gbResultFlag = false;
    bool gbNoReviewRecord = false;
    int16_t giPressKind = 0;
    bool gbPercentResult = false;
    bool gbTapeReview = false;
    bool gbFlashYellow = false;
    bool gbPasting = false;
    int giRuntimeError = 0;
    std::string gsFaultPlace;
    // A key (or a paste) is in its cycle; what arrives meanwhile, from a
    // platform wait that keeps the interface responsive, is held here and
    // runs, in the order it came, once that key has finished.
    bool cycleRunning = false;
    std::deque<std::function<void()>> heldInput;
};

// One row of the key table.
struct KeyEntry {
    std::string Caption;
    std::string SecondCaption;
    bool IsUnitKey = false;
    bool IsSecondUnitKey = false;
    bool IsEnabled = true;
    bool Visible = true;   // set by ApplyKeyTable for the current model
};

constexpr int kModelIndexes = 16;

// The model, its option jumpers and the key table of the machine.
struct MachineState {
    std::string gsAppName;       // settings-store application name
    std::string gsCalc;          // model code, "K217" or "K394"
    int16_t giCalcModel = 0;
    int16_t giModelFlags = 0;
    int16_t giModelSelector = 0;
    // Jumpers 0..7: JP1, JP2, JP3, JP4, JP5, "1 sec dply", "Ignore Unit", hidden.
    std::array<bool, 8> jumpers{false, true, false, false, true, true, false, false};
    bool gbJumperAnnunciator = false;   // JP4 as read by ReadJumpers
    std::array<std::array<KeyEntry, kKeyCount>, kModelIndexes> KeyTable;
    std::array<KeyEntry, kKeyCount> shownKeys;   // captions on the keys now
};

constexpr int kAnnunciatorCount = 31;

// The display panel and what its composition reads.
struct PanelState {
    int16_t giDisplayMessage = 0;
    std::string gsLeftWord = "    ";
    std::array<bool, kAnnunciatorCount> gabAnnunciator{};
    bool gbNegative = false;
    double gdFractionRemainder = 0.0;
    bool gbExtendedDigits = false;
    std::string gsExtraDigits;
    bool gbTwoDecimals = false;
    bool gbDecimalFeetInch = false;
    int16_t giPendingParens = 0;
    std::string gsPrefText;
    std::string gsFractionText;
    std::string gsDisplayReading;
    double gdShownMagnitude = 0.0;   // the decimal on the display at full precision, in its unit
    bool gbShownAsDecimal = false;   // the display shows that decimal (not a fraction, exponent or word)
    std::array<std::string, 4> fields;   // the four fields as last shown
    bool messageComposed = false;   // a message was composed by the refresh in progress
    bool memoryIndicator = false;
    bool warningIndicator = false;
};

// The number being keyed in.
struct EntryRecord {
    std::string sDigits;
    int16_t iStage = 0;
    bool bPoint = false;
    bool bFeetMark = false;
    bool bInchMark = false;
    bool bBar = false;
    bool bDms = false;
    bool bExponent = false;
    bool bExpNegative = false;
    bool bCents = false;
    bool bNegative = false;
    std::string sNumerator;
    std::string sDenominator;
    std::string sSecond;
    int16_t iEntryUnit = 0;
    int16_t iEntryDim = 0;
    int16_t iDecimalCount = 0;
};

struct EntryState {
    EntryRecord gtEntry;
    bool gbEntryActive = false;
    bool clearedSinceKey = false;   // a clear entry happened and no key has been handled since
    bool afterClear = false;        // the key being handled follows a clear entry directly
};

constexpr int kRegisterCount = 80;
constexpr int kSaveStackBase = 48;
constexpr int kSaveStackLimit = 7;   // registers 48..54; 55 upward are fixed roles

struct RegisterState {
    std::array<DimValue, kRegisterCount> gaRegister{};
    int16_t saveDepth = 0;
};

// Chained operations.
struct ChainState {
    int16_t giChainIndex = -1;
    int16_t giLastOperator = -1;
    bool gbAdjustArmed = false;
    bool gbChainOrder = true;
};

// Preferences (per model in the settings store).
struct PrefState {
    int16_t gixDenominatorAccuracy = 3;
    int16_t gixPermanentDenominatorAccuracy = 3;
    bool gbSixtyFourths = false;
    bool gbFixedFraction = false;
    bool gbIsLinearMetricFloat = false;
    bool gbIsDegreeFloat = false;
    bool gbIsExponentEnabled = false;
    bool gbIsPermExponentEnabled = false;
    bool gbIsRafterAlignmentDifferent = false;
    bool gbIsRafterAscending = false;
    bool gbIsArchStudInside = false;
    bool gbIsRakeAscending = false;
    std::array<int16_t, 4> gaixPreferredDisplayUnit{};   // by dimension 1..3
    int16_t gixCurrentWeightPerCubic = 53;
    bool gbPrefMode = false;
    int16_t giPrefStep = 0;
};

constexpr int kReviewSize = 32;

struct ReviewEntry {
    DimValue Value;
    int16_t Operator = -1;
    int16_t Sequence = -1;
};

struct ReviewState {
    std::array<ReviewEntry, kReviewSize> entries{};
    int16_t writePos = 0;
    int16_t viewPos = 0;
    int16_t lastTotalPos = 0;
    int16_t count = 0;
};

// The record of the last registers that received an entered value, kept by
// the right-angle and the arc solver.
struct EntryHistory {
    int16_t oldest = -1;
    int16_t previous = -1;
    int16_t newest = -1;
    bool pending = false;   // an entry was made since the last solve
};

// The trade functions' state between keys.
struct TradeState {
    EntryHistory RightAngleHistory;
    EntryHistory ArcHistory;
    int16_t giPitchFormat = 0;            // 0 inch per foot, 1 degrees, 2 percent grade, 3 slope
    int16_t giIrregularPitchFormat = 0;
    bool gbPitchMetric = false;           // the last solve's pitch came from a metric rise and run
    bool gbArcSolve = false;              // a Rise or Run press tries the arc solver first
    bool gbPitchUndefined = false;        // the last solve gave a run of 0: no pitch
    bool gbJacksDone = false;
    bool gbRakeDone = false;
    int16_t giRoomUnit = -1;              // unit of the first room length; -1 none
    int16_t giSheetSize = 0;              // drywall: 0 4 by 8, 1 4 by 9, 2 4 by 12
    bool gbBlockMode = false;             // Length began its run after Conv
    bool gbStudsFromLength = false;
    bool gbArcOver180 = false;            // the last central angle exceeded 180 degrees
    bool gbArchedWall = false;            // the arched-wall studs are running
};

extern KeyCycleState gKey;
extern MachineState gMachine;
extern PanelState gPanel;
extern EntryState gEntry;
extern RegisterState gRegs;
extern ChainState gChain;
extern PrefState gPrefs;
extern ReviewState gReview;
extern TradeState gTrade;
extern TapeState gTape;
extern Platform* gPlatform;

// The modifier word of the key cycle: Conv, Rcl, Store, fresh value and the
// result-unit requests.
inline bool ModifierPending(int16_t bits) { return (gKey.giModifiers & bits) != 0; }
inline void SetModifiers(int16_t bits) { gKey.giModifiers = static_cast<int16_t>(gKey.giModifiers | bits); }
inline void ClearModifiers(int16_t bits) { gKey.giModifiers = static_cast<int16_t>(gKey.giModifiers & ~bits); }
// The phase of a key that showed the weight per volume.
constexpr int16_t kPhaseWeightVolume = 53;
// The key just handled showed the weight per volume (a density, not a cost).
inline bool ShowsWeightPerVolume() { return gKey.giKeyPhase == kPhaseWeightVolume; }

// Starts or continues a run of presses begun after the prefix `bit` (Conv,
// Rcl or Store): the run's presses count from its first key.
void MarkPrefixRun(int16_t bit);

// Every record back to its initial values, the platform attached, nothing
// built or started yet.
void FreshEngineState(Platform& platform);

}  // namespace jl
