// The calculator as its shells see it: the one way in for the window, its
// dialogs, the key player and any other front end. A shell starts the engine
// on its platform (machine/platform.h, the way out), presses keys, pastes,
// reads what the display shows and the tape's rows, and reads and applies
// the preferences and stored values; it never touches the engine's records.
// Everything runs on one thread; a function called while a key is in its
// cycle (from a platform wait) is held or answered as the contract says.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/dim_value.h"
#include "machine/keys.h"
#include "machine/platform.h"
#include "machine/unit_codes.h"
#include "settings/preference_values.h"
#include "tape/tape_file.h"

namespace jl::calculator {

// The title of the program's windows and of its questions and errors.
inline constexpr char kProgramTitle[] = "Joistline Pro for Windows";

// ---- Start and stop -------------------------------------------------------

// The settings store's application name of a program: its file name without
// folder or extension (or `fallback` when that leaves nothing), followed by
// "_231_big".
std::string ApplicationName(const std::string& programPath, const std::string& fallback);

// Every record back to a program that has not started, with `platform` as
// the way out. Settings may be read and written from here on; nothing is
// built or shown yet.
void Attach(Platform& platform);

// Engine start under the application name: the tables are built, the first
// run writes the defaults of both models and resets, a later run loads the
// saved preferences. The calculator is left off. Requires Attach.
void Start(const std::string& applicationName);

// The program's stop: the memory total and count are written as zero.
void Stop();

// The platform let go; the engine is not used again before the next Attach.
void Detach();

// ---- Keys and commands ----------------------------------------------------

// A key from the pictured keypad or a hot key (0 to 45): the whole key cycle
// with its tape rows, then the key's flash. Called during a message pause,
// the key is held and runs once the key in its cycle has finished.
void PressKey(KeyIndex key);

// True while input is held for the key in its cycle: a platform wait must
// then return early.
bool InputWaiting();

// True while a paste replays its keys (the display is then shown once, when
// the paste ends).
bool Pasting();

// Replays Latin-1 text such as 12.5, 5-3 1/2, 3/4 or 1.5^ -12 as the keys
// that would type it, without tape rows; other characters are skipped.
void Paste(const std::string& latin1Text);

// The model command: off keeping the memory, the model ("K217" or "K394")
// selected with a reset that keeps the settings, its code stored under
// "Calc", and On/C pressed when the display is blank.
void ChooseModel(const std::string& code);

// The model in use: "K217" or "K394" ("" before the first model command).
std::string Model();

// The window's Reset Calculator: a full reset, shown at once.
void Reset();

// The memory total and count written to the store as they stand.
void SaveMemory();

// The Conv flash state forgotten: the next key flashes white.
void ForgetYellowFlash();

// ---- What the display shows -----------------------------------------------

struct Display {
    std::array<std::string, 4> fields;   // left, main, fraction, annunciator line (Latin-1)
    bool memoryIndicator = false;
    bool warningIndicator = false;
    std::string reading;                 // the panel reading, as a screen reader says it
    bool exponentEntry = false;          // the entry has its exponent mark
};

// The display as last composed.
Display Shown();

// One field as last shown: 0 left, 1 main, 2 fraction, 3 annunciator line.
const std::string& Field(int index);

// ---- Copy -----------------------------------------------------------------

// The shown value as a shell displays it, for the text Copy puts on the
// clipboard.
struct ShownValue {
    std::string main;        // the main digits as the shell shows them
    std::string leftWord;    // the left word field
    std::string fraction;    // the fraction field, six characters
    bool exponentEntry = false;   // an exponent is being keyed in
    char separator = '.';    // the user's decimal separator
};

// The shown value in the form Paste reads back: "12 3/4" for 12 with 3/4 (the
// main digits without their aligning blanks), "-5 " for a negative whole
// number, "1.5^ -12" for an exponent; an angle's degree mark is not an
// exponent. Latin-1 text. A pure function of `shown`.
std::string CopyText(const ShownValue& shown);

// ---- Keys of a model ------------------------------------------------------

struct KeyCaption {
    std::string caption;         // the key's legend
    std::string secondCaption;   // its function after Conv
    bool visible = true;
};

// The captions of every key of a model ("K217" or "K394"), indexed by key.
std::array<KeyCaption, kKeyCount> KeyCaptions(const std::string& model);

// ---- Settings -------------------------------------------------------------

// A setting of the program by key, under the application name and the one
// section every setting is kept in; nothing when missing.
std::optional<std::string> ReadSetting(const std::string& key);
void WriteSetting(const std::string& key, const std::string& value);
// A True/False setting: "True" or "False" in any case, blanks around it
// ignored; anything else is no value.
std::optional<bool> ReadBoolSetting(const std::string& key);
// The same reading of a text read from the store some other way.
std::optional<bool> ParseTrueFalse(const std::string& text);
void WriteBoolSetting(const std::string& key, bool value);

// ---- Preferences ----------------------------------------------------------

// The calculator preferences: fraction accuracy, preferred units, the
// exponent, floating metres and degrees, the rafter and stud switches.
using Preferences = CalculatorPreferences;

// The calculator preferences in effect now.
Preferences CurrentPreferences();
// Makes `p` the preferences in effect and writes each to the current model's
// key. An accuracy outside 0..5 keeps the accuracy as it is.
void ApplyPreferences(const Preferences& p);

struct TapePreferences {
    int places = 5;          // 0 to 4 decimal places, 5 Float; -1: the store holds none of them
    bool trailingZeros = false;
};

// The tape preferences of the current model as stored.
TapePreferences StoredTapePreferences();
// The tape preferences in effect at once and stored for the current model.
void ApplyTapePreferences(const TapePreferences& p);

// ---- Stored values --------------------------------------------------------

enum class StoredRow { kLength, kArea, kWeight, kAngle, kHeadroom };

// A stored value as the stored values dialog edits it.
struct StoredValue {
    std::string name;      // "OC", "R-HT", ...
    std::string label;     // the row's caption
    std::string field;     // its name in the dialog's messages
    StoredRow row = StoredRow::kLength;
    bool standardOnly = false;   // the trig model has no such value
    DimValue value;              // as it stands
    DimValue defaultValue;
};

// The dialog's values, top row first, as they stand now.
std::vector<StoredValue> StoredValues();

enum class StoredRefusal { kNone, kNotAboveZero, kAboveFloorLimit, kNegative };

// Why the calculator's Store would refuse `value` as the stored value `name`.
StoredRefusal RefusedStoredValue(const std::string& name, const DimValue& value);

// Makes the values (as StoredValues gave them, with new values) the stored
// values in effect and saves them in the dialog's
// order; values the current model has not are left alone. The weight per
// volume's unit becomes the unit its function cycles from.
void ApplyStoredValues(const std::vector<StoredValue>& values);

// ---- Units ----------------------------------------------------------------

struct UnitName {
    int16_t unit;
    std::string name;   // as a list offers it ("Lbs/Cu Ft", ...)
};

// The units of a weight per volume, from tons per cubic yard to kilograms per
// cubic metre, in the order the function cycles through them.
std::vector<UnitName> WeightPerVolumeUnits();

bool IsFeetUnit(int16_t unit);
bool IsInchUnit(int16_t unit);
bool IsMetricUnit(int16_t unit);
// Inches per storage unit raised to the dimension: 12, 144 or 1728.
double FeetScale(int16_t dim);
// The magnitude of a length-based value in inches (square or cubic inches
// by its dimension); the value itself when it has no length unit.
double InInches(const DimValue& value);

// ---- The paper tape -------------------------------------------------------

// The rows of the tape, row 0 included (always at least one).
std::size_t TapeRowCount();
// One cell's Latin-1 text: column 0 value, 1 unit, 2 label, 3 prefix.
const std::string& TapeCell(std::size_t row, int column);
// Value and label cells are aligned right, unit and prefix left; every cell
// of a loaded row right.
bool TapeCellRightAligned(std::size_t row, int column);
// Back to a blank row 0 alone.
void ClearTape();

// The company box's text when no company was given, and what a load gives.
using jl::kCompanyPlaceholder;
using jl::TapeLoad;

// The tape as its file's bytes, with a company line unless `company` is the
// placeholder.
std::string TapeFileText(const std::string& company);

// A tape file's bytes into the tape, whole or not at all.
TapeLoad LoadTape(const std::string& bytes);

}  // namespace jl::calculator
