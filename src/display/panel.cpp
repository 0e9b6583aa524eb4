/*
 * Builds the four panel fields (annunciator line, left word, main number and fraction field) and a
 * plain-text reading from the machine state on each refresh. RefreshDisplay composes the main
 * field first, from a pending message, the preference mode, the test pattern, the entry echo or
 * the formatted display register. That step sets flags, the left word, the sign and the extra
 * digits, which the unit annunciators, left field and fraction field then read. ComposeValue loads
 * the display register into X and may rescale, convert or reduce X in place while fitting it. Only
 * changed fields go to the platform, and the annunciators are cleared after each refresh so the
 * next one starts unlit.
 */
#include "display/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "machine/words.h"
#include "machine/calc_error.h"
#include "machine/state.h"
#include "numbers/chain.h"
#include "numbers/entry.h"
#include "numbers/formatting.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "machine/platform.h"

namespace jl {

namespace {

bool& Flag(int index) { return gPanel.gabAnnunciator[static_cast<size_t>(index)]; }

// Points and colons take no digit place on the panel, so widths add one place for each separator.
int CountSeparators(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ':'; }));
}

std::string TrimLeft(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A unit word in the left field; a minus mark in its fourth place stays.
void SetUnitWord(const char* word) {
    // Keeps a minus mark across a word change: with "   _" shown, "ACRE" becomes "ACR_".
    const bool minusMark = gPanel.gsLeftWord.size() >= 4 && gPanel.gsLeftWord[3] == '_';
    gPanel.gsLeftWord = word;
    if (minusMark) gPanel.gsLeftWord[3] = '_';
}

// The inch rule: INCH for a feet value that reaches its inches.
void ApplyInchRule() {
    // While the extra digits occupy the fraction field, INCH is not lit by this rule.
    if (gPanel.gbExtendedDigits) return;
    if (gEntry.gbEntryActive) {
        if (EntryAtInchPart()) Flag(kAnnInch) = true;
    } else if (X().iDim == 1) {
        Flag(kAnnInch) = true;
    }
}

void SetUnitAnnunciators() {
    const DimValue& x = X();
    // Square and cubic marks apply only to units up to kLastLengthUnit.
    if (x.iUnit <= kLastLengthUnit) {
        if (x.iDim == 2) Flag(kAnnSquare) = true;
        if (x.iDim == 3) Flag(kAnnCubic) = true;
    }
    switch (x.iUnit) {
        case kInch: case kDecimalInch: case kInchFraction: Flag(kAnnInch) = true; break;
        case kYard: Flag(kAnnYard) = true; break;
        case kMillimetre: Flag(kAnnMetre) = Flag(kAnnMilli) = true; break;
        case kCentimetre: Flag(kAnnCenti) = Flag(kAnnMetre) = true; break;
        case kMetre: Flag(kAnnMetre) = true; break;
        case kDecimalFeet: Flag(kAnnFeet) = true; break;
        case kFeetInch:
            Flag(kAnnFeet) = true;
            ApplyInchRule();
            break;
        case kFeet:
            Flag(kAnnFeet) = true;
            // With the decimal feet-inch preference on, a kFeet value lights FEET alone.
            if (!gPanel.gbDecimalFeetInch) ApplyInchRule();
            break;
        case kBoardFeet: SetUnitWord("BDFT"); break;
        case kTon: Flag(kAnnTon) = true; break;
        case kPound: case kPoundsPerCubicFoot: Flag(kAnnPoundL) = Flag(kAnnPoundB) = true; break;
        case kKilogram: Flag(kAnnKilogram) = true; break;
        case kAcre: SetUnitWord("ACRE"); break;
        case kMetricTon:
            Flag(kAnnTon) = true;
            SetUnitWord("MET ");
            break;
        case kAcreFoot: SetUnitWord("ACFT"); break;
        default: break;
    }
}

std::string ComposeAnnunciatorLine() {
    std::string line;
    // The memory indicator is worked out again on every refresh. When memory is in use, the line
    // gets no leading place, because ShowMemoryIndicator lights the mark instead; the test pattern
    // puts "M" there, and otherwise it holds a space.
    gPanel.memoryIndicator = false;
    if (Flag(kAnnTestPattern)) {
        line = "M";
    } else if (Reg(kMemoryCount).dValue != 0.0) {
        gPanel.memoryIndicator = true;
    } else {
        line = " ";
    }
    // An unlit word keeps its width as spaces, so the words after it stay in their columns.
    for (size_t i = 0; i < gasAnnunciatorWord.size(); ++i) {
        const std::string word = gasAnnunciatorWord[i];
        line += gPanel.gabAnnunciator[i] ? word : std::string(word.size(), ' ');
    }
    return line;
}

std::string ComposeLeftField() {
    if (Flag(kAnnTestPattern)) return "8888";
    std::string word = gPanel.gsLeftWord;
    word.resize(4, ' ');
    const int parens = gPanel.giPendingParens;
    // Open brackets show only when the first three places of the left word are blank. Two pending
    // give "((" plus a space plus the fourth place. Four give "((((", or "(04_" when the fourth
    // place is taken. Five or more give "(" with two digits of the count mod 100, so 12 gives
    // "(12" and 123 gives "(23", each followed by the fourth place.
    if (parens > 0 && word.compare(0, 3, "   ") == 0) {
        if (parens <= 3) {
            word.replace(0, 3, std::string(static_cast<size_t>(parens), '(') + std::string(3 - static_cast<size_t>(parens), ' '));
        } else if (parens == 4) {
            word = word[3] != ' ' ? "(04_" : "((((";
        } else {
            char count[8];
            std::snprintf(count, sizeof count, "%02d", parens % 100);
            word = std::string("(") + count + word[3];
        }
    }
    return word;
}

std::string ComposeFractionField() {
    std::string n, d, b = "  ";
    const EntryRecord& e = gEntry.gtEntry;
    if (Flag(kAnnTestPattern)) {
        n = "88";
        b = "//";
        d = "88";
    } else if (gPrefs.gbPrefMode && gPrefs.giPrefStep == 0 && gPanel.giDisplayMessage == 0) {
        n = "1";
        b = "/";
        d = std::to_string(DenominatorAt(gPrefs.gixPermanentDenominatorAccuracy));
    } else if (gPanel.gbExtendedDigits) {
        // The extra digits are left out only when they read as zero while the extended flag is lit
        // without money.
        if (ReadNumber(gPanel.gsExtraDigits) != 0.0 || !Flag(kAnnExtended) || Flag(kAnnMoney)) n = gPanel.gsExtraDigits;
        if (Flag(kAnnMoney)) b = "//";
    } else if (X().iUnit == 87 || X().iUnit == 88) {
        // Unit codes 87 and 88 put the degree sign with C or with F in the numerator places.
        n = X().iUnit == 87 ? std::string(1, kDegreeSign) + "C" : std::string(1, kDegreeSign) + "F";
    } else if (Flag(kAnnDegree)) {
        n = std::string(1, kDegreeSign) + " ";
    } else if (gEntry.gbEntryActive) {
        if (e.bExponent || e.bCents) {
            n = e.sSecond;
        } else if (!e.bDms) {
            n = Trim(e.sNumerator);
            d = e.sDenominator;
            // The bar is as wide as the longer of numerator and denominator.
            if (e.bBar) b = std::string(std::max(n.size(), d.size()), '/');
        }
    } else if (gPanel.gdFractionRemainder > 0.0) {
        int den = DisplayedDenominator();
        // With denominator 16 and remainder 0.375, num is 6, and it reduces to 3/8 unless a fixed
        // fraction is set without the reduce flag. A remainder below 1/den floors to 0 and leaves
        // the field blank.
        int num = static_cast<int>(std::floor(den * gPanel.gdFractionRemainder));
        if (num != 0) {
            if (!gPrefs.gbFixedFraction || Flag(kAnnReduceFraction)) {
                while (num % 2 == 0 && den % 2 == 0) {
                    num /= 2;
                    den /= 2;
                }
            }
            n = std::to_string(num);
            d = std::to_string(den);
            b = std::string(std::max(n.size(), d.size()), '/');
        }
    }
    // gsFractionText is the compact form the reading uses, such as "3/8", or the numerator alone
    // when there is no denominator.
    const std::string tn = Trim(n);
    const std::string td = Trim(d);
    if (!tn.empty() && !td.empty()) {
        gPanel.gsFractionText = tn + "/" + td;
    } else {
        gPanel.gsFractionText = tn;
    }
    // Each part is padded to two places, giving six in all; a longer part keeps its full length.
    return PadLeft(n, 2) + PadLeft(b, 2) + PadLeft(d, 2);
}

// The main text while the preference mode is on.
std::string ComposePreferenceText() {
    switch (gPrefs.giPrefStep) {
        case 4: case 5: case 6: case 7: case 8: case 11:
            return gPanel.gsPrefText;
        case 1: case 2:
            // Steps 1 and 2 read preferred-unit slots 2 and 3.
            return gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(gPrefs.giPrefStep + 1)] != 0 ? "0." : "Std";
        case 9:
            return gPrefs.gbIsLinearMetricFloat ? "FL0At" : "0.000";
        case 10:
            return gPrefs.gbIsDegreeFloat ? "FL0At" : "0.00";
        case 3: {
            // Shows headroom inches as feet and inches: 80 gives "6 - 8".
            const long inches = std::lround(Reg(kHeadroom).dValue);
            return std::to_string(inches / 12) + " - " + std::to_string(inches % 12);
        }
        case 0:
            return "0";
        default:
            return ComposeMessage(gPanel.giDisplayMessage);
    }
}

// The decimal display of the work register; returns true when `text` is final.
bool ComposeDecimal(std::string& text) {
    DimValue& x = X();
    // This scales X itself, so all later formatting here reads the scaled value.
    if (IsFeetUnit(x.iUnit)) x.dValue /= FeetScale(x.iDim);
    if (gPanel.gbExtendedDigits) {
        text = FormatExponent();
        // FormatExponent can clear gbExtendedDigits. Testing the flag again tells whether the
        // exponent form held; if not, the decimal form follows.
        if (gPanel.gbExtendedDigits) return true;
    }
    const double v = x.dValue;
    bool toDigitFive = false;
    if (!Flag(kAnnExtended)) {
        std::string pattern = "######";
        if (x.iUnit == kMetre && x.iDim == 1 && !gPrefs.gbIsLinearMetricFloat) {
            pattern = "000";
        } else if (gPanel.gbTwoDecimals) {
            pattern = "00";
        }
        // Values below 99999.995, and any angle or unit code 87 or 88, take the seven-place form.
        // Other values take nine places, and their last two characters move into gsExtraDigits for
        // the fraction field.
        if (v < 99999.995 || IsAngleUnit(x.iUnit) || x.iUnit == 87 || x.iUnit == 88) {
            text = FormatDecimal(v, 7, pattern);
            toDigitFive = true;
        }
    }
    if (!toDigitFive) {
        Flag(kAnnExtended) = true;
        text = FormatDecimal(v, 9, "00");
        if (text.size() >= 2) {
            gPanel.gsExtraDigits = text.substr(text.size() - 2);
            text.resize(text.size() - 2);
        }
        gPanel.gbExtendedDigits = true;
    }
    // A nonzero value that rounds to zero in seven places switches to the exponent form when
    // exponents are enabled.
    if (ReadNumber(text) == 0.0 && v != 0.0 && gPrefs.gbIsExponentEnabled && !Flag(kAnnExtended)) {
        gPanel.gbExtendedDigits = true;
        text = FormatExponent();
        if (gPanel.gbExtendedDigits) return true;
    }
    // Empty text shows the fixed " 0FL0  " pattern.
    if (text.empty()) {
        text = " 0FL0  ";
        return true;
    }
    // The tape writes this decimal to its own number of places.
    gPanel.gdShownMagnitude = v;
    // The value counts as shown in decimal only when neither the extra digits nor the eighth digit
    // are in use.
    gPanel.gbShownAsDecimal = !gPanel.gbExtendedDigits && !Flag(kAnnEighthDigit);
    return false;
}

// The feet limits are the plain limit times 12, 144 and 1728 for linear, square and cubic values:
// 9999999.995 × 12 = 119999999.94.
bool FitsDisplay(const DimValue& v) {
    const double m = std::fabs(v.dValue);
    if (!IsFeetUnit(v.iUnit)) return m < 9999999.995;
    switch (v.iDim) {
        case 2: return m < 1439999999.28;
        case 3: return m < 17279999991.36;
        default: return m < 119999999.94;
    }
}

bool CheckDisplayRange() {
    gPanel.gbExtendedDigits = false;
    DimValue& x = X();
    if (FitsDisplay(x)) return true;
    const DimValue kept = x;
    double step = 10000000.0;
    if (IsFeetUnit(x.iUnit)) step = x.iDim == 2 ? 1440000000.0 : (x.iDim == 3 ? 17280000000.0 : 120000000.0);
    // A value past the limit may still show with a leading half digit. For 12345678 with no feet
    // unit, 12345678 − 10000000 = 2345678 fits, so the eighth digit lights, and X keeps the
    // reduced 2345678 for formatting.
    x.dValue = std::max(0.0, std::fabs(x.dValue) - step);
    if (FitsDisplay(x)) {
        Flag(kAnnEighthDigit) = true;
        if (!IsAngleUnit(x.iUnit) && x.iUnit != 87 && x.iUnit != 88) Flag(kAnnExtended) = true;
        return true;
    }
    // Otherwise X is restored. Exponent form covers any size unless money is shown; false is
    // returned only when neither form applies.
    x = kept;
    if (gPrefs.gbIsExponentEnabled && !Flag(kAnnMoney)) {
        gPanel.gbExtendedDigits = true;
        Flag(kAnnExtended) = false;
        return true;
    }
    return false;
}

bool FitToDisplay() {
    const DimValue kept = X();
    // A value with no unit and no dimension gets only the range check.
    if (X().iDim == 0 && X().iUnit == 0) return CheckDisplayRange();
    int16_t candidate = kept.iUnit;
    // Tries the value's own unit, then each next unit in the UnitInfo chain, until one fits or the
    // chain ends with a negative code. With exponents enabled, only the first unit is tried.
    while (true) {
        X() = kept;
        ConvertUnit(kX, candidate);
        if (CheckDisplayRange()) return true;
        if (gPrefs.gbIsExponentEnabled) return false;
        candidate = UnitInfo(candidate).next;
        if (candidate < 0) return false;
    }
}

// The formatted display register; returns true when `text` is final and
// takes no padding.
bool ComposeValue(std::string& text) {
    LoadX(DisplayRegister());
    DimValue& x = X();
    // The sign is kept in gbNegative and X is made positive; Pad or RefreshDisplay puts the minus
    // back.
    gPanel.gbNegative = x.dValue < 0.0;
    x.dValue = std::fabs(x.dValue);
    const bool fit = FitToDisplay();
    // Too large to show: the refresh fails, and the key cycle shows the
    // overflow as its message.
    if (x.dValue >= 1e77) RaiseCalcError(kMsgOverflow);
    if (!fit) {
        text = " 0FL0  ";
        return true;
    }
    // Formats are tried in order: feet-inch fraction, then degrees-minutes-seconds or degrees,
    // then decimal.
    if (!gPanel.gbExtendedDigits && ShowsAsFraction(x)) text = FormatFeetInch();
    if (text.empty() && IsAngleUnit(x.iUnit)) {
        if (x.iUnit == kDms) {
            text = FormatDms();
            if (text.empty()) {
                // A DMS value that FormatDms cannot show falls back to plain degrees.
                x.iUnit = kDegree;
            } else if (Trim(gPanel.gsLeftWord).empty()) {
                gPanel.gsLeftWord = "DMS ";
            }
        }
        if (x.iUnit == kDegree) {
            Flag(kAnnDegree) = true;
            if (!gPrefs.gbIsDegreeFloat && !Flag(kAnnEighthDigit)) gPanel.gbTwoDecimals = true;
        }
    }
    // The decimal form runs only when no earlier form produced text.
    return text.empty() && ComposeDecimal(text);
}

std::string Pad(std::string text) {
    // A negative text that already fills all seven digit places has no room for a sign. The minus
    // mark goes into the fourth place of the left word instead, and gbNegative is cleared so
    // RefreshDisplay does not write over a digit.
    const size_t target = 7 + static_cast<size_t>(CountSeparators(text));
    if (text.size() < target || !gPanel.gbNegative) return PadLeft(text, target);
    gPanel.gsLeftWord.resize(4, ' ');
    gPanel.gsLeftWord[3] = '_';
    gPanel.gbNegative = false;
    return text;
}

std::string ToShown(std::string text) {
    const char separator = gPlatform ? gPlatform->DecimalSeparator() : '.';
    if (separator != '.') std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

void Show(int index, const std::string& text) {
    std::string& field = gPanel.fields[static_cast<size_t>(index)];
    // fields caches the last text of each field, so only changed fields reach the platform.
    if (field == text) return;
    field = text;
    if (gPlatform) gPlatform->ShowField(index, text);
}

// The panel reading of the main text `t` as composed with its flags.
// The main text of the value a message leaves: a plain zero, or the
// preference mode's own text while the mode is on.
std::string ClearedMainText() {
    if (gPrefs.gbPrefMode) return Pad(ComposePreferenceText());
    return Pad(FormatDecimal(0.0, 7, gPanel.gbTwoDecimals ? "00" : "######"));
}

std::string ComposeReading(std::string t, bool eighthDigit, bool negative) {
    // Mirrors the eighth-digit step of RefreshDisplay: "   123." becomes "000123." and then
    // "1000123.".
    if (eighthDigit) {
        for (char& c : t) {
            if (c != ' ') break;
            c = '0';
        }
        t = "1" + t;
    }
    t = Trim(t);
    if (negative) t = "-" + t;
    // A fraction field holding digits after a decimal mantissa is an
    // exponent; the degree sign of an angle is not.
    const std::string fraction = Trim(gPanel.gsFractionText);
    std::string marker;
    // Marks an exponent when the mantissa has a point that is not its last character: "1.5" with
    // fraction "12" reads "1.5^  12".
    if (!fraction.empty() && fraction.find(kDegreeSign) == std::string::npos && t.find('.') != std::string::npos &&
        t.back() != '.') {
        marker = "^ ";
    }
    return ToShown(t + marker + " " + Trim(gPanel.gsFractionText));
}

}  // namespace

std::string ComposeMessage(int code) {
    // Unknown codes give an empty string.
    if (code == kMsgUnimplemented) return "Unimplemented";
    if (code == kMsgInternal) return "**RunTime** ";
    if (code == kMsgRuntime) {
        const int number = gKey.giRuntimeError;
        // A nonnegative number gets an extra space in place of a sign: 5 gives "**RunTime**  5"
        // and -3 gives "**RunTime** -3".
        return "**RunTime** " + (number >= 0 ? " " + std::to_string(number) : std::to_string(number));
    }
    if (code == kMsgModelVersion || code == kMsgModel) {
        const std::string model = gMachine.giCalcModel == 1 ? "K394" : "K217";
        return code == kMsgModelVersion ? model + " 1.2" : model + "   ";
    }
    if (IsErrorMessage(code)) {
        const std::string word = ErrorLeftWord(code);
        // The code is shown only when the error has no left word; otherwise the left field names
        // the error.
        return Trim(word).empty() ? "Error " + std::to_string(code) : "Error ";
    }
    // Codes 128 to 145 index gasMessageWord from 0.
    if (code >= 128 && code <= 145) return gasMessageWord[static_cast<size_t>(code - 128)];
    return {};
}

namespace {

// The pending message on the panel: its text, with the model's left word or
// the error word and nothing else lit; the message is then shown.
std::string ComposePendingMessage() {
    const int code = gPanel.giDisplayMessage;
    if (code == kMsgModelVersion || code == kMsgModel) {
        gPanel.gsLeftWord = "3_20";
        if (gMachine.gbJumperAnnunciator) Flag(kAnnPer) = true;
    } else if (IsErrorMessage(code)) {
        ClearAnnunciators();
        gPanel.gsLeftWord = ErrorLeftWord(code);
    }
    // Clearing the code shows the message for one refresh only; messageComposed tells
    // RefreshDisplay to base the reading on the value left behind.
    gPanel.giDisplayMessage = 0;
    gPanel.messageComposed = true;
    return ComposeMessage(code);
}

}  // namespace

std::string ComposeMainField() {
    std::string text;
    if (gPanel.giDisplayMessage != 0) {
        text = ComposePendingMessage();
        // Preference steps 4 to 8 and 11 later show this stored message text.
        gPanel.gsPrefText = text;
    } else if (gPrefs.gbPrefMode) {
        text = ComposePreferenceText();
        // The degree places of the preference mode show with the degree mark.
        if (gPrefs.giPrefStep == 10 && !gPrefs.gbIsDegreeFloat) Flag(kAnnDegree) = true;
    } else if (Flag(kAnnTestPattern)) {
        text = "8.8.8.8.8.8.8.";
        gPanel.gabAnnunciator.fill(true);
    } else if (gEntry.gbEntryActive) {
        text = EchoEntry();
        if (gEntry.gtEntry.bDms) gPanel.gsLeftWord = "DMS";
    } else {
        // A final text from ComposeValue goes back unpadded.
        if (ComposeValue(text)) return text;
    }
    return Pad(text);
}

void RefreshDisplay() {
    std::array<std::string, 4> out;
    const int message = gPanel.giDisplayMessage;
    // Per-refresh state is reset before composing, and the main field is composed before the other
    // fields because they read the flags, left word, sign and extra digits it sets. With the power
    // off, all four fields are sent empty and both indicators go off.
    gPanel.messageComposed = false;
    gPanel.gbShownAsDecimal = false;
    if (gKey.gbPowerOn) {
        gPanel.gdFractionRemainder = 0.0;
        gPanel.gbExtendedDigits = false;
        gPanel.gbNegative = false;
        std::string main = ComposeMainField();
        const std::string composed = main;
        // The test pattern lights every flag but shows no leading half digit.
        const bool eighthDigit = Flag(kAnnEighthDigit) && !Flag(kAnnTestPattern);
        if (eighthDigit) {
            for (char& c : main) {
                if (c != ' ') break;
                c = '0';
            }
            main = "1" + main;
        }
        SetUnitAnnunciators();
        out[kAnnunciatorField] = ComposeAnnunciatorLine();
        // An internal fault names its place on the annunciator line.
        if (message == kMsgInternal) out[kAnnunciatorField] = gKey.gsFaultPlace;
        out[kLeftField] = ComposeLeftField();
        out[kFractionField] = ComposeFractionField();
        if (!gEntry.gbEntryActive) {
            // A zero value shows no sign. DMS compares the text; other units need both the main
            // text and the fraction text to read as zero.
            const bool zero = X().iUnit == kDms
                                  ? Trim(main) == "0.00.00"
                                  : ReadNumber(main) == 0.0 && ReadNumber(gPanel.gsFractionText) == 0.0;
            if (zero) gPanel.gbNegative = false;
        }
        if (gPanel.gbNegative) {
            const std::string trimmed = TrimLeft(main);
            const int digits = static_cast<int>(trimmed.size()) - CountSeparators(trimmed);
            // With fewer than seven digit places, the first place of main is a padding blank and
            // takes the sign; otherwise the minus mark goes into the left word and the left field
            // is composed again.
            if (digits < 7) {
                main[0] = '-';
            } else {
                gPanel.gsLeftWord.resize(4, ' ');
                gPanel.gsLeftWord[3] = '_';
                out[kLeftField] = ComposeLeftField();
            }
        }
        out[kMainField] = main;
        if (!gEntry.gbEntryActive) {
            // A minus mark in the left field also counts as negative for the reading.
            const bool minusMark = out[kLeftField].size() == 4 && out[kLeftField][3] == '_';
            if (gPanel.messageComposed) {
                // The reading after a message is that of the value it leaves.
                gPanel.gsDisplayReading = ComposeReading(ClearedMainText(), false, false);
            } else {
                gPanel.gsDisplayReading = ComposeReading(composed, eighthDigit, gPanel.gbNegative || minusMark);
            }
        }
        // Error words in the left field put "Error" alone in the main field.
        const std::string left = Trim(out[kLeftField]);
        if (left == "MATH" || left == "DIM" || left == "TRIG" || left == "ENT" || left == "THRT") {
            out[kMainField] = "Error";
        }
        out[kMainField] = ToShown(out[kMainField]);
    } else {
        gPanel.memoryIndicator = false;
    }
    // The warning lamp lights whenever the annunciator line holds a '^'.
    gPanel.warningIndicator = out[kAnnunciatorField].find('^') != std::string::npos;
    for (int i = 0; i < 4; ++i) Show(i, out[static_cast<size_t>(i)]);
    if (gPlatform) {
        gPlatform->ShowMemoryIndicator(gPanel.memoryIndicator);
        gPlatform->ShowWarningIndicator(gPanel.warningIndicator);
    }
    ClearAnnunciators();
}

}  // namespace jl
