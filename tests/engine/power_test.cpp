// Start-up, power, the clears, the resets and the model displays.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

// Hides EngineTest's const Stored with one that returns a reference into the in-memory store, so a
// test can plant a setting before Start reads it.
class PowerTest : public EngineTest {
protected:
    std::string& Stored(const std::string& key) { return platform.settings[SettingAddress(key)]; }
    bool IsStored(const std::string& key) const { return platform.settings.count(SettingAddress(key)) == 1; }
};

// SetUp's Start ran on an empty store, so this is the first run: defaults are written for both
// models although only K217 was chosen.
TEST_F(PowerTest, FirstRunWritesTheDefaultsOfBothModels) {
    for (const std::string model : {"K217", "K394"}) {
        SCOPED_TRACE(model);
        EXPECT_EQ(Stored("gbIsRakeAscending-" + model), "False");
        EXPECT_EQ(Stored("gbFixedFraction-" + model), "False");
        EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-" + model), "3");
        EXPECT_EQ(Stored("OC-" + model), "16");
        EXPECT_EQ(Stored("R-HT-" + model), "7.5");
    }
    EXPECT_EQ(Stored("Calc"), "K217");
    // The start-up leaves the calculator on and cleared.
    EXPECT_TRUE(gKey.gbPowerOn);
    EXPECT_EQ(Main(), "      0.");
}

// EngineStart alone leaves power off with blank fields, so in the other tests the calculator is on
// because of Start's ChooseModel step.
TEST_F(PowerTest, EngineStartLeavesTheCalculatorOff) {
    FreshEngineState(platform);
    EngineStart(kApp);
    EXPECT_FALSE(gKey.gbPowerOn);
    EXPECT_EQ(Main(), "");
    EXPECT_EQ(Left(), "");
}

TEST_F(PowerTest, LaterRunLoadsTheSavedPreferences) {
    // Planted before Start, and FreshEngineState keeps the store, so Start loads these as saved
    // preferences; the permanent accuracy also becomes the working one.
    Stored("gixPermanentDenominatorAccuracy-K217") = "5";
    Stored("gbFixedFraction-K217") = "True";
    Start("K217");
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 5);
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 5);
    EXPECT_TRUE(gPrefs.gbFixedFraction);
    EXPECT_EQ(Stored("gbFixedFraction-K217"), "True");
}

TEST_F(PowerTest, UnknownModelCodeRunsTheStandardModel) {
    // EngineStart is called directly because Start's ChooseModel would overwrite the planted code.
    Stored("Calc") = "K999";
    FreshEngineState(platform);
    EngineStart(kApp);
    EXPECT_EQ(gMachine.gsCalc, "K217");
    EXPECT_EQ(gMachine.giCalcModel, 0);
}

TEST_F(PowerTest, ModelSelectionThroughTheJumpers) {
    ChooseModel("K394");
    EXPECT_EQ(gMachine.giCalcModel, 1);
    EXPECT_EQ(gMachine.giModelFlags, 1);
    EXPECT_EQ(Stored("Calc"), "K394");
    EXPECT_TRUE(gKey.gbPowerOn);

    // Row 2 of the model menu sets JP2 only.
    EXPECT_FALSE(gMachine.jumpers[0]);
    // Jumper indices run one below the JP number: index 1 is JP2.
    EXPECT_TRUE(gMachine.jumpers[1]);
    EXPECT_FALSE(gMachine.jumpers[2]);
    EXPECT_FALSE(gMachine.jumpers[4]);

    // JP1 with JP2 is no trig model.
    ChooseModel("K217");
    SelectModel(3);
    EXPECT_EQ(gMachine.giCalcModel, 0);
}

TEST_F(PowerTest, OnClearClearsTheEntryThenEverything) {
    Press("5 feet 6");
    // Planted directly so the two On/C presses can be told apart: the entry clear keeps Last Right
    // and sixty-fourths, the clear all drops them.
    Reg(kLastRight) = DimValue{7, 0, 0, 0, -1, false};
    gPrefs.gixDenominatorAccuracy = 5;
    gPrefs.gbSixtyFourths = true;

    Press("on/c");   // clear entry
    EXPECT_FALSE(gEntry.gbEntryActive);
    EXPECT_EQ(Main(), "      0.");
    // The entry clear resets the working denominator accuracy to the permanent 3 and stores it
    // under the model's key.
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);
    EXPECT_EQ(Stored("gixDenominatorAccuracy-K217"), "3");
    EXPECT_TRUE(gPrefs.gbSixtyFourths);
    EXPECT_EQ(Reg(kLastRight).dValue, 7);

    Press("on/c");   // clear all
    EXPECT_FALSE(gPrefs.gbSixtyFourths);
    EXPECT_EQ(Reg(kLastRight).dValue, 0);

    Reg(kLastRight) = DimValue{7, 0, 0, 0, -1, false};
    Press("on/c");   // a third press clears all again
    EXPECT_EQ(Reg(kLastRight).dValue, 0);
}

TEST_F(PowerTest, OffClearsMemory) {
    Reg(kMemoryTotal) = DimValue{5, 0, 0, 0, -1, false};
    Reg(kMemoryCount) = DimValue{1, 0, 0, 0, -1, false};
    // The registers were written directly, not through a key, so only this refresh updates the
    // memory indicator.
    RefreshDisplay();
    EXPECT_TRUE(platform.memoryShown);
    Press("off");
    EXPECT_FALSE(platform.memoryShown);
    // Off drops the indicator at once; once switched back on, both memory registers are zero and
    // saved as "0".
    Press("on/c");
    EXPECT_EQ(Reg(kMemoryTotal).dValue, 0);
    EXPECT_EQ(Reg(kMemoryCount).dValue, 0);
    EXPECT_EQ(Stored("eMem1-K217"), "0");
    EXPECT_EQ(Stored("eMemoryCount-K217"), "0");
}

// Keeps what the display showed while the engine waited.
class PausePlatform : public MemoryPlatform {
public:
    // Snapshots all four display fields at each wait, after the base Wait has kept its own
    // accounting such as waitedMs.
    void Wait(int milliseconds) override {
        MemoryPlatform::Wait(milliseconds);
        shownDuringWait.push_back(fields);
    }
    std::vector<std::array<std::string, 4>> shownDuringWait;
};

class AllClearTest : public PowerTest {
protected:
    // Presses Conv x on a platform that records the message pause.
    PausePlatform PressAllClear() {
        // The global platform points at this copy for the one key, so what Conv x writes lands in
        // its settings; it is pointed back before returning so later presses reach the fixture's
        // platform.
        PausePlatform pause;
        pause.settings = platform.settings;
        gPlatform = &pause;
        Press("conv x");
        gPlatform = &platform;
        return pause;
    }
};

// Conv x is the all clear: one 1000 ms wait with the message in the left and main fields, then
// memory, Last Right and the entry are cleared.
TEST_F(AllClearTest, ShowsClearedForOneSecond) {
    Reg(kMemoryTotal) = DimValue{5, 0, 0, 0, -1, false};
    Reg(kMemoryCount) = DimValue{1, 0, 0, 0, -1, false};
    Reg(kLastRight) = DimValue{7, 0, 0, 0, -1, false};
    Press("5");
    const PausePlatform pause = PressAllClear();
    EXPECT_EQ(pause.waitedMs, 1000);
    ASSERT_EQ(pause.shownDuringWait.size(), 1u);
    EXPECT_EQ(pause.shownDuringWait[0][kLeftField], "ALL");
    EXPECT_EQ(pause.shownDuringWait[0][kMainField], " CLEArEd");
    EXPECT_EQ(pause.shownDuringWait[0][kFractionField], "");
    EXPECT_EQ(pause.shownDuringWait[0][kAnnunciatorField], "");
    // The display after the key replaces the message.
    EXPECT_EQ(Main(), "      0.");
    EXPECT_EQ(Reg(kMemoryTotal).dValue, 0);
    EXPECT_EQ(Reg(kMemoryCount).dValue, 0);
    EXPECT_EQ(Reg(kLastRight).dValue, 0);
    EXPECT_FALSE(gEntry.gbEntryActive);
}

TEST_F(AllClearTest, NoPauseWithoutTheOneSecondJumper) {
    // With jumpers[5] cleared there is no wait, yet the key still ends on the cleared display.
    gMachine.jumpers[5] = false;
    const PausePlatform pause = PressAllClear();
    EXPECT_EQ(pause.waitedMs, 0);
    EXPECT_EQ(Main(), "      0.");
}

TEST_F(AllClearTest, PutsTheStoredValuesBack) {
    Stored("OC-K217") = "24";
    const PausePlatform pause = PressAllClear();
    // Read from the returned copy, since the rewrite of OC to 16 and M1 to 0 went to the swapped
    // platform.
    EXPECT_EQ(pause.settings.at(kApp + "/settings/OC-K217"), "16");
    EXPECT_EQ(pause.settings.at(kApp + "/settings/M1-K217"), "0");
}

TEST_F(PowerTest, HardwareResetRestoresAndSavesTheDefaults) {
    Stored("OC-K217") = "24";
    Stored("gbFixedFraction-K217") = "True";
    Stored("gixPermanentDenominatorAccuracy-K217") = "5";
    Start("K217");
    ASSERT_TRUE(gPrefs.gbFixedFraction);
    // Set in memory only, to show the reset also restores preferences that were never stored.
    gPrefs.gbIsLinearMetricFloat = true;

    HardwareResetCommand();
    EXPECT_FALSE(gPrefs.gbFixedFraction);
    EXPECT_FALSE(gPrefs.gbIsLinearMetricFloat);
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 3);
    EXPECT_EQ(Stored("OC-K217"), "16");
    EXPECT_EQ(Stored("gbFixedFraction-K217"), "False");
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K217"), "3");
    // The power stays as it was.
    EXPECT_TRUE(gKey.gbPowerOn);
    EXPECT_EQ(Main(), "      0.");

    // A reset while off does not switch the calculator on.
    Press("off");
    HardwareResetCommand();
    EXPECT_FALSE(gKey.gbPowerOn);
}

TEST_F(PowerTest, EqualsThenPlusTwiceAfterAFullResetShowsTheVersion) {
    // Conv x first, so = is the first key after the reset; + + then shows the model code and
    // version.
    Press("conv x = + +");
    EXPECT_EQ(Main(), "K217 1.2");
    EXPECT_EQ(Left(), "3_20");

    Start("K394");
    HardwareResetCommand();
    Press("= + +");
    EXPECT_EQ(Main(), "K394 1.2");
}

TEST_F(PowerTest, VersionNeedsEqualsAsTheFirstKeyAfterTheReset) {
    // A digit between the reset and = breaks the sequence.
    Press("conv x 5 = + +");
    EXPECT_NE(Main(), "K217 1.2");
}

TEST_F(PowerTest, EqualsThenMinusCyclesThroughTheModelDisplays) {
    // After = - -, each further minus steps a three-display cycle and comes back to 8888.
    Press("conv x = - -");
    EXPECT_EQ(Left(), "8888");
    Press("-");
    EXPECT_EQ(Main(), "K217   ");
    EXPECT_EQ(Left(), "3_20");
    Press("-");
    EXPECT_EQ(Main(), "-   2.31");
    EXPECT_EQ(Left(), "BLD ");
    Press("-");
    EXPECT_EQ(Left(), "8888");
}

TEST_F(PowerTest, RclTimesShowsTheModel) {
    // Rcl x reaches the model display of that cycle without any reset.
    Press("rcl x");
    EXPECT_EQ(Main(), "K217   ");
    EXPECT_EQ(Left(), "3_20");
}

TEST_F(PowerTest, JumperFourLightsPerWithTheModelDisplay) {
    // Set before the reset; with it, Per lights alongside the version.
    gMachine.jumpers[3] = true;
    HardwareResetCommand();
    Press("= + +");
    EXPECT_EQ(Main(), "K217 1.2");
    EXPECT_TRUE(Lit("Per"));
}

}  // namespace
}  // namespace jl::testing
