/*
 * Turns pasted text into the key presses that would type it. PasteValue hands ReplayPaste to
 * RunWhenIdle. ReplayPaste marks the paste as running, leaves review, clears with On/C, normalises
 * the text, and then walks it one character at a time. Each character becomes presses through
 * CalcKeyPressInCycle: digits, point, fraction bar, Feet, Inch, or a Conv pair. Local flags carry
 * what earlier characters started: feet keyed, exponent begun, sign waiting for a digit.
 */
#include "engine/paste.h"

#include "display/panel.h"
#include "engine/dispatch.h"
#include "engine/review.h"
#include "machine/state.h"
#include "machine/platform.h"

namespace jl {

namespace {

// The search resumes after the inserted text, so a replacement that contains `from` is not matched
// again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Traced example: "5 - 3  1 / 2" first collapses to "5 - 3 1 / 2". The three space removals then
// give "5- 3 1/2". The raised exponent minus becomes "^ -", and a later " -" removal cannot undo
// that because it runs first.
std::string Normalised(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    if (out.empty()) return out;
    ReplaceAll(out, " -", "-");
    ReplaceAll(out, " /", "/");
    ReplaceAll(out, "/ ", "/");
    ReplaceAll(out, std::string(1, kExponentMinus), "^ -");
    return out;
}

struct PastingFlag {
    PastingFlag() { gKey.gbPasting = true; }
    ~PastingFlag() { gKey.gbPasting = false; }
};

void ReplayPaste(const std::string& raw) {
    // The destructor clears gbPasting even when a key raises a CalcError that unwinds out of here.
    const PastingFlag pasting;
    // A paste while the review tape is shown leaves it first, so that the
    // first pasted digit is keyed and not spent ending the review.
    if (gKey.gbTapeReview) ReviewLeave();
    KeyOnClearOutsideCycle();
    const std::string text = Normalised(raw);
    // A space is keyed as Inch only in text containing a slash. A minus after the first character
    // means Feet only in text without a caret.
    const bool hasSlash = text.find('/') != std::string::npos;
    const bool hasCaret = text.find('^') != std::string::npos;
    const char separator = gPlatform ? gPlatform->DecimalSeparator() : '.';
    bool feet = false;
    bool exponent = false;
    bool fractionAfterFeet = false;
    bool negativeExponent = false;
    // A leading minus changes the sign of the number once its first digit is
    // keyed: on the cleared display it would only negate the zero.
    bool signPending = false;
    // Conv then minus is the second function of minus, ChangeSignKey.
    auto changeSign = [] {
        CalcKeyPressInCycle(kConv);
        CalcKeyPressInCycle(kMinus);
    };
    for (size_t index = 0; index < text.size(); ++index) {
        const size_t i = index + 1;   // positions count from 1
        const char c = text[index];
        const char p = index > 0 ? text[index - 1] : '\0';
        // A space before any Feet, in fractional text, keys Inch. For "3 1/2" the presses are 3,
        // Inch, 1, fraction bar, 2.
        if (i > 1 && c == ' ' && p != '-' && !feet && hasSlash) CalcKeyPressInCycle(kInchKey);
        if (c >= '0' && c <= '9') {
            CalcKeyPressInCycle(static_cast<KeyIndex>(c - '0'));
            // The sign changes right after the first digit only; the flag is cleared, so later
            // digits leave it.
            if (signPending) {
                changeSign();
                signPending = false;
            }
        }
        if (c == separator) CalcKeyPressInCycle(kPoint);
        // Conv then fraction bar is ExponentKey.
        if (c == '^') {
            CalcKeyPressInCycle(kConv);
            CalcKeyPressInCycle(kFractionBar);
            exponent = true;
        }
        if (c == '/') {
            CalcKeyPressInCycle(kFractionBar);
            if (feet) fractionAfterFeet = true;
        }
        // "5-3 1/2" gives 5 Feet 3, then Inch at the space, then 1, fraction bar, 2.
        if (c == '-' && i > 1 && !hasCaret) {
            CalcKeyPressInCycle(kFeetKey);
            feet = true;
        }
        if (c == '-' && i == 1) signPending = true;
        // In "1.5^-12" this minus keys nothing by itself; one sign change is pressed after the
        // last digit.
        if (c == '-' && exponent) negativeExponent = true;
        if (i > 1 && c == ' ' && p != '-' && feet && !fractionAfterFeet) CalcKeyPressInCycle(kInchKey);
    }
    // A lone leading minus with no digit after it still changes the sign once at the end.
    if (signPending) changeSign();
    if (negativeExponent) changeSign();
}

}  // namespace

void PasteValue(const std::string& raw) {
    // The lambda holds its own copy of the text, so the paste can run later, after the caller's
    // string is gone.
    RunWhenIdle([raw] { ReplayPaste(raw); });
}

}  // namespace jl
