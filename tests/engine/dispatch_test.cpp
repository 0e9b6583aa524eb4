// The dispatcher: power gate, prefix keys, key repeats, unit-key history,
// the key flash, the trig model's keys and keys without an operation.
#include "engine/dispatch.h"
#include "engine/key_table.h"
#include "engine_fixture.h"
#include "engine/paste.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

using DispatchTest = EngineTest;

// True while the given modifier bit is set in the pending prefixes.
bool Pending(int16_t bit) { return (gKey.giModifiers & bit) != 0; }

// Puts the calculator off with an entry, so the keys after must leave that entry alone.
TEST_F(DispatchTest, KeysWhileOffLeaveEverythingAsItWas) {
    Press("12.5 off");
    const EntryRecord entry = gEntry.gtEntry;
    Press("7 feet conv store . bksp x 00");
    EXPECT_FALSE(gKey.gbPowerOn);
    EXPECT_EQ(gEntry.gtEntry.sDigits, entry.sDigits);
    EXPECT_EQ(gEntry.gtEntry.iEntryUnit, 0);
    EXPECT_EQ(gKey.giModifiers & (kModConv | kModStore), 0);
    EXPECT_EQ(Main(), "");
    // on/c powers the calculator back on and shows zero.
    Press("on/c");
    EXPECT_TRUE(gKey.gbPowerOn);
    EXPECT_EQ(Main(), "      0.");
}

// A second conv cancels the first, so the 5 after it enters as a plain digit.
TEST_F(DispatchTest, ConvTwiceLeavesNothingPending) {
    Press("conv");
    EXPECT_TRUE(Pending(kModConv));
    EXPECT_EQ(Left(), "CONV");
    Press("conv");
    EXPECT_FALSE(Pending(kModConv));
    EXPECT_EQ(Left(), "    ");
    Press("5");
    EXPECT_EQ(Main(), "      5");
}

// store and rcl replace each other as the pending prefix, and a second store clears it.
TEST_F(DispatchTest, StoreAndRclCancelEachOther) {
    Press("store");
    EXPECT_TRUE(Pending(kModStore));
    EXPECT_EQ(Left(), "STOR");
    Press("rcl");
    EXPECT_TRUE(Pending(kModRcl));
    EXPECT_FALSE(Pending(kModStore));
    EXPECT_EQ(Left(), "RCL ");
    Press("store");
    EXPECT_TRUE(Pending(kModStore));
    EXPECT_FALSE(Pending(kModRcl));
    EXPECT_EQ(Left(), "STOR");
    Press("store");
    EXPECT_FALSE(Pending(kModStore));
}

TEST_F(DispatchTest, PrefixKeysAreNeverTheLastKey) {
    // Prefix keys change neither the last key nor the repeat count, so 5 stays the last key.
    Press("5 conv conv store store rcl");
    EXPECT_EQ(gKey.giLastKey, kDigit5);
    EXPECT_EQ(gKey.giKeyRepeat, 0);
}

TEST_F(DispatchTest, RepeatsCountPressesOfOneKeyInARow) {
    // The count is of presses after the first: three 5s give 2, and another key resets it to 0.
    Press("5 5 5");
    EXPECT_EQ(gKey.giKeyRepeat, 2);
    Press("6");
    EXPECT_EQ(gKey.giKeyRepeat, 0);
    Press("on/c on/c");
    EXPECT_EQ(gKey.giLastKey, kOnClear);
    EXPECT_EQ(gKey.giKeyRepeat, 1);
}

// A second feet in a row sets the toggle and the again flag, and a third clears the toggle; none
// of these moves the last key from 5.
TEST_F(DispatchTest, UnitKeyRunTogglesWithoutTouchingTheLastKey) {
    Press("5 feet");
    EXPECT_EQ(gKey.giLastUnitKey, kFeetKey);
    EXPECT_TRUE(gKey.gbUnitKey);
    EXPECT_FALSE(gKey.gbUnitToggle);
    EXPECT_EQ(gKey.giLastKey, kDigit5);
    Press("feet");
    EXPECT_TRUE(gKey.gbUnitToggle);
    EXPECT_TRUE(gKey.gbUnitAgain);
    EXPECT_EQ(gKey.giLastKey, kDigit5);
    EXPECT_EQ(gKey.giKeyRepeat, 0);
    Press("feet");
    EXPECT_FALSE(gKey.gbUnitToggle);

    // Another key in between ends the unit run.
    Press("on/c 5 feet 6");
    EXPECT_EQ(gKey.giLastUnitKey, kNoKey);
    EXPECT_FALSE(gKey.gbUnitKey);
    Press("feet");
    EXPECT_FALSE(gKey.gbUnitToggle);
    EXPECT_FALSE(gKey.gbUnitAgain);
}

TEST_F(DispatchTest, DigitsAreUnitKeysOnlyAfterConv) {
    Press("5");
    EXPECT_FALSE(gKey.gbUnitKey);
    EXPECT_EQ(gKey.giLastUnitKey, kNoKey);
}

// conv and the key right after it flash yellow; after two convs the 7 still flashes yellow, and
// the 8 after it does not.
TEST_F(DispatchTest, ConvAndTheKeyAfterItFlashYellow) {
    const struct {
        KeyIndex key;
        bool yellow;
    } presses[] = {
        {kDigit5, false}, {kConv, true}, {kMinus, true},  {kDigit6, false},
        {kConv, true},    {kConv, true}, {kDigit7, true}, {kDigit8, false},
    };
    for (const auto& p : presses) {
        CalcKeyPressFromPad(p.key);
        EXPECT_EQ(platform.lastFlashKey, p.key);
        EXPECT_EQ(platform.lastFlashYellow, p.yellow) << "key " << p.key;
    }
}

// A platform whose one-second pause lets the user press keys, as the
// window's wait does: they reach the engine while the key is in its cycle.
class PressingPlatform : public MemoryPlatform {
public:
    // Keys play first, then any paste, both from inside the pause, and the queues are cleared
    // afterwards so a later pause does not replay them; whether input is held is recorded as the
    // pause returns.
    void Wait(int milliseconds) override {
        MemoryPlatform::Wait(milliseconds);
        ++waits;
        for (KeyIndex key : keysDuringWait) CalcKeyPressFromPad(key);
        if (!pasteDuringWait.empty()) PasteValue(pasteDuringWait);
        keysDuringWait.clear();
        pasteDuringWait.clear();
        heldWhenReturning = InputHeld();
    }
    std::vector<KeyIndex> keysDuringWait;
    std::string pasteDuringWait;
    int waits = 0;
    bool heldWhenReturning = false;
};

class HeldKeysTest : public EngineTest {
protected:
    // Starts the engine on the pressing platform so its pauses can inject keys during a key's
    // cycle.
    void SetUp() override {
        FreshEngineState(pressing);
        EngineStart(kApp);
        ChooseModel("K217");
    }
    PressingPlatform pressing;
};

// Right after a clear, conv 4 sets the accuracy and pauses once; the keys typed meanwhile are held
// and run afterwards, leaving 2 shown and 5 + 2 pending.
TEST_F(HeldKeysTest, ADigitTypedDuringTheAccuracyDisplayIsKeyedAfterIt) {
    Press("on/c");
    pressing.keysDuringWait = {kDigit5, kPlus, kDigit2};
    Press("conv 4");   // right after a clear: 1/4 shows for a second
    EXPECT_EQ(pressing.waits, 1);
    EXPECT_TRUE(pressing.heldWhenReturning);
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 1);
    EXPECT_EQ(Shown(), "2");
    Press("=");
    EXPECT_EQ(Shown(), "7.");
}

// The all-clear runs first and clears the memory of 9; the 7 m+ keyed during its pause runs
// afterwards and leaves memory at 7.
TEST_F(HeldKeysTest, MemoryAddedDuringTheAllClearPauseIsKept) {
    Press("9 m+");
    pressing.keysDuringWait = {kDigit7, kMemoryPlus};
    Press("conv x");
    EXPECT_EQ(pressing.waits, 1);
    EXPECT_DOUBLE_EQ(Reg(kMemoryTotal).dValue, 7.0);
    EXPECT_EQ(Shown(), "7.");
}

TEST_F(HeldKeysTest, APasteDuringAPauseRunsAfterTheKey) {
    pressing.pasteDuringWait = "5-3 1/2";
    Press("conv x");
    EXPECT_EQ(Shown(), "5- 3");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 2");
}

// The second all-clear gets its own pause only after the first finishes, so two pauses happen and
// the cycle ends with nothing held.
TEST_F(HeldKeysTest, NoPauseWhileInputIsAlreadyHeld) {
    // Two all-clears typed during one pause: the second runs after the
    // first and pauses in its turn; nothing runs nested.
    pressing.keysDuringWait = {kConv, kMultiply};
    Press("conv x");
    EXPECT_EQ(pressing.waits, 2);
    EXPECT_FALSE(gKey.cycleRunning);
    EXPECT_FALSE(InputHeld());
}

// Tries both models, eight prefix orders, every key index and four starting states, pressing each
// twice, and checks that nothing shows Unimplemented or RunTime.
TEST_F(DispatchTest, EveryKeyOfBothModelsHasAnOperation) {
    const std::vector<std::vector<KeyIndex>> prefixes = {
        {}, {kConv}, {kStore}, {kRcl}, {kConv, kStore}, {kConv, kRcl}, {kStore, kConv}, {kRcl, kConv},
    };
    for (const char* model : {"K217", "K394"}) {
        Start(model);
        for (const auto& prefix : prefixes) {
            for (KeyIndex key = 0; key < kKeyCount; ++key) {
                for (const char* before : {"", "5", "5 feet", "2 + 3 ="}) {
                    SCOPED_TRACE(std::string(model) + " key " + std::to_string(key) + " after '" + before + "'");
                    // Three on/c presses reset the state before each starting sequence is keyed.
                    Press(std::string("on/c on/c on/c ") + before);
                    for (int press = 0; press < 2; ++press) {
                        for (KeyIndex p : prefix) CalcKeyPress(p);
                        CalcKeyPress(key);
                        EXPECT_NE(Trimmed(Main()), "Unimplemented");
                        EXPECT_EQ(Main().find("RunTime"), std::string::npos) << Main();
                    }
                }
            }
        }
    }
}

// Either prefix followed by + enters pi, labels it PI and clears both prefixes.
TEST_F(DispatchTest, PiFromConvOrRcl) {
    for (const char* keys : {"conv +", "rcl +"}) {
        SCOPED_TRACE(keys);
        Press(std::string("on/c ") + keys);
        EXPECT_EQ(Main(), "3.141593");
        EXPECT_EQ(Left(), "PI  ");
        EXPECT_EQ(DisplayValue().dValue, 3.14159265359);
        EXPECT_EQ(gKey.giModifiers & (kModConv | kModRcl), 0);
    }
}

// Accuracy index 2 shows 1/8 with STD in the left field; index 3 with the fixed-fraction flag
// shows 1/16 with its own left word.
TEST_F(DispatchTest, RclFractionBarShowsTheAccuracy) {
    gPrefs.gixDenominatorAccuracy = 2;
    Press("rcl \\");
    EXPECT_EQ(Left(), "STD ");
    EXPECT_EQ(Main(), "      0");
    EXPECT_EQ(Fraction(), " 1 / 8");

    gPrefs.gbFixedFraction = true;
    gPrefs.gixDenominatorAccuracy = 3;
    Press("rcl \\");
    EXPECT_EQ(Left(), "CN5T");
    EXPECT_EQ(gPanel.gsFractionText, "1/16");
}

TEST_F(DispatchTest, StandardModelKeyTable) {
    // The standard model's table: which keys carry second captions and unit roles, and which trig
    // keys are hidden.
    const KeyEntry& length = gMachine.shownKeys[kLength];
    EXPECT_EQ(length.Caption, "Length (&O)");
    EXPECT_EQ(length.SecondCaption, "Block");
    EXPECT_EQ(gMachine.shownKeys[4].SecondCaption, "lbs Bl Area");
    EXPECT_TRUE(gMachine.shownKeys[kFeetKey].IsUnitKey);
    EXPECT_TRUE(gMachine.shownKeys[kFeetKey].IsSecondUnitKey);
    EXPECT_FALSE(gMachine.shownKeys[kDigit1].IsUnitKey);
    EXPECT_TRUE(gMachine.shownKeys[kDigit1].IsSecondUnitKey);
    EXPECT_FALSE(gMachine.shownKeys[kDigit5].IsSecondUnitKey);
    EXPECT_TRUE(gMachine.shownKeys[kPoint].IsSecondUnitKey);
    EXPECT_EQ(gMachine.shownKeys[kOnClear].SecondCaption, "");
    for (KeyIndex k : {kSin, kCos, kTan, kDoubleZero}) EXPECT_FALSE(gMachine.shownKeys[k].Visible) << k;
    EXPECT_TRUE(gMachine.shownKeys[kLength].Visible);
}

TEST_F(DispatchTest, TrigModelPutsSineCosineAndTangentOnTheAreaKeys) {
    // On K394 the model index is 1, and the area keys carry the trig captions.
    Start("K394");
    EXPECT_EQ(gMachine.giCalcModel, 1);
    EXPECT_EQ(gMachine.shownKeys[kLength].Caption, "Sin (&$)");
    EXPECT_EQ(gMachine.shownKeys[kLength].SecondCaption, "ArcSine");
    EXPECT_EQ(gMachine.shownKeys[kWidth].Caption, "Cos (&?)");
    EXPECT_EQ(gMachine.shownKeys[kHeight].SecondCaption, "ArcTan");
    EXPECT_EQ(gMachine.shownKeys[4].SecondCaption, "lbs");
    EXPECT_EQ(gMachine.shownKeys[6].SecondCaption, "Tons");
    EXPECT_FALSE(gMachine.shownKeys[kSin].Visible);
    // The pressed index stays the last key.
    Press("length");
    // Pressing length on K394 records kLength itself as the last key.
    EXPECT_EQ(gKey.giLastKey, kLength);
}

TEST_F(DispatchTest, MessageEndsTheEntryAndThePrefixes) {
    // A message shown on refresh ends the 5 feet entry, clears every pending prefix and resets X
    // to 0 with no unit.
    Press("5 feet conv");
    gPanel.giDisplayMessage = 128;
    RefreshShowingFailure();
    EXPECT_EQ(Main(), "  nonE ");
    EXPECT_FALSE(gEntry.gbEntryActive);
    EXPECT_EQ(gKey.giModifiers & (kModConv | kModRcl | kModStore), 0);
    EXPECT_EQ(X().dValue, 0.0);
    EXPECT_EQ(X().iUnit, kNoUnit);
}

}  // namespace
}  // namespace jl::testing
