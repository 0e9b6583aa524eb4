// The Preferences window: each control writes its key with the running
// model's code and takes effect in the engine at once.
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "dialog_fixture.h"
#include "settings/preference_values.h"
#include "tape/tape.h"
#include "windows/dialogs/calculator_preferences_page.h"
#include "windows/dialogs/preferences_window.h"
#include "windows/dialogs/tape_preferences_page.h"

namespace jl::testing {
namespace {

// Open keeps the new window in a QPointer, so tests can see when OK, Cancel or restore has deleted
// it.
class PreferencesWindowTest : public DialogTest {
protected:
    PreferencesWindow* Open() {
        window = new PreferencesWindow(host);
        window->show();
        return window;
    }
    CalculatorPreferencesPage* Page() const { return window->CalculatorPage(); }
    // Click settles after the click, so any deferred delete has run before the pointer is checked.
    void Click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    QPointer<PreferencesWindow> window;
};

// Each case ties a check box caption to its key stem, to whether a checked box means the
// preference is off, and to the engine field it drives.
struct CheckCase {
    const char* caption;
    const char* stem;
    bool inverted;
    bool CalculatorPreferences::*engine;
};

const CheckCase kCheckCases[] = {
    {"Exponent Enabled", "gbIsExponentEnabled-", false, &CalculatorPreferences::exponent},
    {"Floating Pt Meters", "gbIsLinearMetricFloat-", false, &CalculatorPreferences::metricFloat},
    {"Floating Pt Degrees", "gbIsDegreeFloat-", false, &CalculatorPreferences::degreeFloat},
    {"Irregular Jack Spacing On Center", "gbIsRafterAlignmentDifferent-", true,
     &CalculatorPreferences::rafterAlignmentDifferent},
    {"Rafters Ascending", "gbIsRafterAscending-", false, &CalculatorPreferences::rafterAscending},
    {"Rake Ascending", "gbIsRakeAscending-", false, &CalculatorPreferences::rakeAscending},
    {"Arched Wall Outside", "gbIsArchStudInside-", true, &CalculatorPreferences::archStudInside},
    {"Standard Fractional Mode", "gbFixedFraction-", true, &CalculatorPreferences::fixedFraction},
};

TEST_F(PreferencesWindowTest, EachCheckBoxWritesItsKeyOfTheRunningModelAndTheEngine) {
    // Both models are run to show that the key written ends in the running model's code and that
    // the other model's key keeps its value.
    for (const char* model : {"K217", "K394"}) {
        for (const CheckCase& c : kCheckCases) {
            SCOPED_TRACE(std::string(model) + " " + c.caption);
            Start(model);
            // For example, stem "gbIsExponentEnabled-" with model K217 gives other as
            // "gbIsExponentEnabled-K394".
            const std::string other = std::string(c.stem) + (std::string(model) == "K217" ? "K394" : "K217");
            const std::string otherBefore = Stored(other);
            // Every preference starts off, so an inverted box shows checked;
            // unchecking it turns the preference on, checking it again off.
            for (bool on : {true, false}) {
                Open();
                QCheckBox* check = Page()->CheckCaptioned(QString::fromLatin1(c.caption));
                ASSERT_NE(check, nullptr);
                // For an inverted box on the pass where on is true, the box starts checked;
                // toggling it clears the box, which must store "True".
                EXPECT_EQ(check->isChecked(), on == c.inverted);
                check->setChecked(!check->isChecked());
                Click(Page()->OkButton());
                EXPECT_EQ(Stored(c.stem + std::string(model)), on ? "True" : "False");
                // The pointer to member reads the same preference in the engine's current
                // preferences that the key names.
                EXPECT_EQ(CurrentPreferences().*c.engine, on);
                EXPECT_EQ(Stored(other), otherBefore);
                EXPECT_TRUE(window.isNull()) << "OK closes the window";
            }
        }
    }
    // The exponent box sets the permanent copy too; a checked "Arched Wall
    // Outside" writes False.
    Open();
    // The loop's last start was K394, so these writes land on the K394 keys.
    Page()->CheckCaptioned(QStringLiteral("Exponent Enabled"))->setChecked(true);
    Page()->CheckCaptioned(QStringLiteral("Arched Wall Outside"))->setChecked(true);
    Click(Page()->OkButton());
    EXPECT_EQ(Stored("gbIsPermExponentEnabled-K394"), "True");
    EXPECT_EQ(Stored("gbIsArchStudInside-K394"), "False");
}

TEST_F(PreferencesWindowTest, AccuracyOptionsSetBothAccuraciesAndTheDisplayFollows) {
    Open();
    // Option 3 is checked at first, the same accuracy a restore writes, as the restore test shows.
    EXPECT_TRUE(Page()->AccuracyOption(3)->isChecked());
    EXPECT_EQ(Page()->AccuracyOption(4)->text(), QStringLiteral("1/32\""));
    Page()->AccuracyOption(4)->setChecked(true);
    Click(Page()->OkButton());
    // Both the current and the permanent accuracy keys receive the same option index.
    EXPECT_EQ(Stored("gixDenominatorAccuracy-K217"), "4");
    EXPECT_EQ(Stored("gixPermanentDenominatorAccuracy-K217"), "4");
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 4);
    EXPECT_EQ(gPrefs.gixPermanentDenominatorAccuracy, 4);
    // With the 1/32" option, adding 1 inch and 1/32 shows the fraction instead of rounding it
    // away.
    Press("1 inch 1 \\ 32 + 0 inch =");
    EXPECT_EQ(Reading(), "1 1/32");
}

TEST_F(PreferencesWindowTest, UnitListsShowAndWriteTheirUnitCodes) {
    // dim indexes gaixPreferredDisplayUnit, engineUnit is its code before opening, choose is the
    // list index picked, and written is the code expected in both the key and the engine.
    struct Case {
        int dim;
        int16_t engineUnit;
        const char* shown;   // "" when no item stands for the unit
        int choose;
        const char* written;
    };
    // For example, dim 1 with engine code 7 matches no item, so the list shows empty text;
    // choosing index 4 then writes 6.
    const Case cases[] = {
        {1, 1, "Inches", 1, "8"},   {1, 0, "Standard", 2, "2"}, {1, 6, "Meters", 3, "1"},
        {1, 7, "", 4, "6"},         {2, 3, "Yards", 1, "2"},    {2, 6, "Meters", 0, "0"},
        {3, 2, "Feet", 2, "3"},     {3, 0, "Standard", 3, "6"},
    };
    for (const Case& c : cases) {
        // The trace value combines dimension and unit, so dim 2 with unit 3 shows as 203.
        SCOPED_TRACE(c.dim * 100 + c.engineUnit);
        gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(c.dim)] = c.engineUnit;
        Open();
        EXPECT_EQ(Page()->UnitList(c.dim)->currentText(), QString::fromLatin1(c.shown));
        Page()->UnitList(c.dim)->setCurrentIndex(c.choose);
        Click(Page()->OkButton());
        EXPECT_EQ(Stored("gaixPreferredDisplayUnit" + std::to_string(c.dim) + "-K217"), c.written);
        EXPECT_EQ(std::to_string(gPrefs.gaixPreferredDisplayUnit[static_cast<size_t>(c.dim)]), c.written);
    }
    // Inches and feet, which only this window offers for lengths, come back
    // with the model's settings.
    Open();
    // By the table, index 3 of the length list writes code 1, the value checked after the restart.
    Page()->UnitList(1)->setCurrentIndex(3);
    Click(Page()->OkButton());
    Start("K217");
    EXPECT_EQ(gPrefs.gaixPreferredDisplayUnit[1], 1);
}

TEST_F(PreferencesWindowTest, RestoreDefaultAskedNoChangesNothingAndYesWritesTheDefaults) {
    // The engine preferences are set directly before opening, so the page shows values that differ
    // from the defaults.
    gPrefs.gbIsRakeAscending = true;
    gPrefs.gbIsArchStudInside = true;
    gPrefs.gixDenominatorAccuracy = 5;
    gPrefs.gaixPreferredDisplayUnit[2] = 6;
    Open();
    const std::string before = Stored("gbIsRakeAscending-K217");
    // Answering No must leave the page's controls and the stored key unchanged and the window
    // open.
    answerYes = false;
    Click(Page()->RestoreButton());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Joistline Pro for Windows | Reset preferences?")});
    EXPECT_TRUE(Page()->CheckCaptioned(QStringLiteral("Rake Ascending"))->isChecked());
    EXPECT_FALSE(Page()->CheckCaptioned(QStringLiteral("Arched Wall Outside"))->isChecked());
    EXPECT_TRUE(Page()->AccuracyOption(5)->isChecked());
    EXPECT_EQ(Stored("gbIsRakeAscending-K217"), before);
    ASSERT_FALSE(window.isNull());

    answerYes = true;
    Click(Page()->RestoreButton());
    // Yes writes the defaults and closes the window: rake and arch False, accuracy 3 and unit 0,
    // in both the keys and the engine.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Stored("gbIsRakeAscending-K217"), "False");
    EXPECT_EQ(Stored("gbIsArchStudInside-K217"), "False");
    EXPECT_EQ(Stored("gixDenominatorAccuracy-K217"), "3");
    EXPECT_EQ(Stored("gaixPreferredDisplayUnit2-K217"), "0");
    EXPECT_FALSE(gPrefs.gbIsRakeAscending);
    EXPECT_EQ(gPrefs.gixDenominatorAccuracy, 3);
}

TEST_F(PreferencesWindowTest, CancelWritesNothing) {
    Open();
    Page()->CheckCaptioned(QStringLiteral("Rake Ascending"))->setChecked(true);
    Page()->AccuracyOption(0)->setChecked(true);
    // The copy of the whole settings map shows that Cancel neither adds nor changes any key.
    const auto settings = platform.settings;
    Click(Page()->CancelButton());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(platform.settings, settings);
    EXPECT_FALSE(gPrefs.gbIsRakeAscending);
}

TEST_F(PreferencesWindowTest, TapePageWritesItsKeysAndUnloadsOnlyItself) {
    Open();
    EXPECT_EQ(window->CurrentMenu(), PreferencesWindow::kCalculatorPage);
    // Switching tabs builds the tape page and unloads the calculator page, so CalculatorPage
    // returns null while the tape tab is current.
    window->Tabs()->setCurrentIndex(1);
    Settle();
    ASSERT_NE(window->TapePage(), nullptr);
    EXPECT_EQ(window->CurrentMenu(), PreferencesWindow::kTapePage);
    EXPECT_EQ(window->CalculatorPage(), nullptr);
    TapePreferencesPage* tape = window->TapePage();
    // The first run wrote Float and no trailing zeros.
    EXPECT_TRUE(tape->PlacesOption(5)->isChecked());
    EXPECT_FALSE(tape->TrailingZeros()->isChecked());
    tape->PlacesOption(2)->setChecked(true);
    // The places options act as one group: selecting 2 unchecks 5.
    EXPECT_FALSE(tape->PlacesOption(5)->isChecked());
    tape->TrailingZeros()->setChecked(true);
    Click(tape->OkButton());
    EXPECT_EQ(Stored("TapeDecimalPlaces-K217"), "2");
    EXPECT_EQ(Stored("TapeTrailingZero-K217"), "True");
    // The tape writes its numbers so from now on.
    EXPECT_EQ(gTape.places, 2);
    EXPECT_TRUE(gTape.trailingZeros);
    ASSERT_FALSE(window.isNull()) << "the window stays open with an empty page area";
    // After OK the tape page is unloaded, but the window stays open.
    EXPECT_EQ(window->TapePage(), nullptr);

    // A value that matches no option selects none; OK then writes 0.
    platform.settings[SettingAddress("TapeDecimalPlaces-K217")] = "7";
    window->Tabs()->setCurrentIndex(0);
    window->Tabs()->setCurrentIndex(1);
    Settle();
    tape = window->TapePage();
    // kOptions bounds the loop, so every option is checked.
    for (int i = 0; i < TapePreferencesPage::kOptions; ++i) EXPECT_FALSE(tape->PlacesOption(i)->isChecked());
    Click(tape->OkButton());
    EXPECT_EQ(Stored("TapeDecimalPlaces-K217"), "0");
}

TEST_F(PreferencesWindowTest, LeavingTheTapeTabDiscardsItsChangesAndRestoreDefaultAsks) {
    Open();
    window->Tabs()->setCurrentIndex(1);
    Settle();
    window->TapePage()->PlacesOption(1)->setChecked(true);
    window->Tabs()->setCurrentIndex(0);
    Settle();
    // The key keeps the first-run value of 5, so leaving the tab discarded the choice of option 1.
    EXPECT_EQ(Stored("TapeDecimalPlaces-K217"), "5");
    ASSERT_NE(window->CalculatorPage(), nullptr);

    window->Tabs()->setCurrentIndex(1);
    Settle();
    window->TapePage()->PlacesOption(0)->setChecked(true);
    answerYes = false;
    Click(window->TapePage()->RestoreButton());
    EXPECT_EQ(questions.last(), QStringLiteral("Joistline Pro for Windows | Reset tape preferences?"));
    // Answering No leaves option 0 selected.
    EXPECT_TRUE(window->TapePage()->PlacesOption(0)->isChecked());
    answerYes = true;
    Click(window->TapePage()->RestoreButton());
    // Yes writes 5 and False, the same values the first run wrote.
    EXPECT_EQ(Stored("TapeDecimalPlaces-K217"), "5");
    EXPECT_EQ(Stored("TapeTrailingZero-K217"), "False");
}

TEST_F(PreferencesWindowTest, TheCalculatorIsNotOnTopWhileTheWindowIsOpen) {
    alwaysOnTop = true;
    // SetTopmost puts the hint on the calculator; opening the window clears it while the window
    // itself stays on top.
    SetTopmost(calculator.get(), true);
    Open();
    EXPECT_FALSE(CalculatorOnTop());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Joistline Pro for Windows"));
    // The window opens at the calculator's position.
    EXPECT_EQ(window->pos(), calculator->pos());
    window->close();
    Settle();
    EXPECT_TRUE(CalculatorOnTop());

    alwaysOnTop = false;
    Open();
    window->close();
    Settle();
    // The calculator had the hint before this pass, yet closing leaves it off: closing applies the
    // host's setting, not the earlier state.
    EXPECT_FALSE(CalculatorOnTop());
}

TEST_F(PreferencesWindowTest, TheWindowTakesThePageSizePlusTheTabStrip) {
    Open();
    EXPECT_EQ(window->width(), TwipsToPx(7305));
    // Each page height is increased by 120 + 600 + 500 twips for the tab strip, while the width
    // equals the page width: 7305 twips for the calculator page and 5160 for the tape page.
    EXPECT_EQ(window->height(), TwipsToPx(4695) + TwipsToPx(120 + 600 + 500));
    window->Tabs()->setCurrentIndex(1);
    Settle();
    EXPECT_EQ(window->width(), TwipsToPx(5160));
    EXPECT_EQ(window->height(), TwipsToPx(3180) + TwipsToPx(120 + 600 + 500));
}

}  // namespace
}  // namespace jl::testing
