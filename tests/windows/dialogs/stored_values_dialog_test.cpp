// The stored values dialog: load, validation, storing and the defaults.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialog_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"
#include "windows/dialogs/stored_values_dialog.h"

namespace jl::testing {
namespace {

// Open keeps the dialog in a QPointer, so tests can tell whether OK, Cancel or restore has deleted
// it.
class StoredValuesDialogTest : public DialogTest {
protected:
    StoredValuesDialog* Open() {
        dialog = new StoredValuesDialog(host);
        dialog->show();
        return dialog;
    }
    // RowCaptioned finds a row by its caption; these helpers return that row's edit and unit list.
    QLineEdit* Text(const char* row) const { return dialog->RowCaptioned(QString::fromLatin1(row)).text; }
    QComboBox* Units(const char* row) const { return dialog->RowCaptioned(QString::fromLatin1(row)).units; }
    void Click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    // The three stored keys of a value: value, unit and dimension.
    std::string Saved(const std::string& name, const std::string& model = "K217") {
        // For example, Saved("OC") joins the keys "OC-K217", "OC unit-K217" and "OC dim-K217" with
        // spaces, giving "18 8 1".
        return Stored(name + "-" + model) + " " + Stored(name + " unit-" + model) + " " + Stored(name + " dim-" + model);
    }
    QPointer<StoredValuesDialog> dialog;
};

TEST_F(StoredValuesDialogTest, LoadsTheRegistersInTheirListUnits) {
    Reg(22) = DimValue{18, 1, kFeetInch, 0, -1, false};     // 1-1/2 feet
    Reg(13) = DimValue{190, 1, kMillimetre, 0, -1, false};
    Reg(57) = DimValue{1, 1, kYard, 0, -1, false};           // a yard: not in the list, read in inches
    // 288 square inches divided by 144 gives the 2 square feet the row shows.
    Reg(6) = DimValue{288, 2, kFeet, 0, -1, false};          // 2 square feet
    Reg(kWeightPerVolume) = DimValue{2.5, 0, kPound, 0, -1, false};
    Reg(kHeadroom) = DimValue{87, 1, kFeetInch, 0, -1, false};
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Joistline Pro for Windows"));
    EXPECT_EQ(Text("On Center")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Units("On Center")->currentText(), QStringLiteral("Feet"));
    EXPECT_EQ(Text("Desired Riser")->text(), QStringLiteral("190"));
    EXPECT_EQ(Units("Desired Riser")->currentText(), QStringLiteral("Millimeters"));
    EXPECT_EQ(Text("Desired Tread")->text(), QStringLiteral("36"));
    EXPECT_EQ(Units("Desired Tread")->currentText(), QStringLiteral("Inches"));
    EXPECT_EQ(Text("Footing Area")->text(), QStringLiteral("2"));
    EXPECT_EQ(Units("Footing Area")->currentText(), QStringLiteral("Sq Feet"));
    EXPECT_EQ(Units("Weight")->currentText(), QStringLiteral("Lbs/Cu Yard"));
    EXPECT_EQ(Text("Spring Angle Degrees")->text(), QStringLiteral("45"));
    EXPECT_EQ(dialog->Headroom()->count(), 181);
    EXPECT_EQ(dialog->Headroom()->currentIndex(), 87);
    // The index counts inches: 87 is 7 × 12 + 3, and index 180 is 15 × 12, so the 181 entries run
    // from 0 to 180.
    EXPECT_EQ(dialog->Headroom()->currentText(), QStringLiteral("7 Feet - 3 Inch"));
    EXPECT_EQ(dialog->Headroom()->itemText(180), QStringLiteral("15 Feet - 0 Inch"));
    EXPECT_EQ(dialog->pos(), calculator->pos());

    // OK keeps 1-1/2 feet as 18 inches in feet and inches.
    ASSERT_TRUE(dialog->Ok());
    // The register still holds 18, and the saved dimension is 1.
    EXPECT_EQ(Saved("OC"), "18 8 1");
    EXPECT_EQ(Reg(22).dValue, 18);
    // Ok may either delete the dialog later or only hide it; both pass.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(StoredValuesDialogTest, OkStoresEveryValueWithItsUnitAndDimension) {
    Open();
    Text("Desired Riser")->setText(QStringLiteral("190"));
    Units("Desired Riser")->setCurrentIndex(2);   // Millimeters
    Text("Block Area")->setText(QStringLiteral("0.5"));
    Units("Block Area")->setCurrentIndex(1);      // Sq Feet
    Text("Weight")->setText(QStringLiteral("90"));
    Units("Weight")->setCurrentIndex(2);          // Lbs/Cu Foot
    dialog->Headroom()->setCurrentIndex(84);
    Text("Spring Angle Degrees")->setText(QStringLiteral("38"));
    Text("Floor Height")->setText(QStringLiteral("9.5"));
    Units("Floor Height")->setCurrentIndex(1);    // Feet
    // Clicking the button, rather than calling Ok, exercises the button's own path before
    // settling.
    Click(dialog->OkButton());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Saved("R-HT"), "190 4 1");
    // 0.5 square feet is stored as 72 square inches, 0.5 × 144.
    EXPECT_EQ(Saved("B-AR"), "72 2 2");
    EXPECT_EQ(Saved("WTVol"), "90 55 0");
    EXPECT_EQ(Stored("gixCurrentWeightPerCubic-K217"), "55");
    // Choosing Lbs/Cu Foot also sets the current weight key to 55, equal to kPoundsPerCubicFoot in
    // the engine.
    EXPECT_EQ(gPrefs.gixCurrentWeightPerCubic, kPoundsPerCubicFoot);
    // Headroom index 84, 7 feet in inches, is stored as it stands.
    EXPECT_EQ(Saved("HDRM"), "84 8 1");
    EXPECT_EQ(Saved("SPRG"), "38 58 0");
    // 9.5 feet is stored as 114 inches, 9.5 × 12.
    EXPECT_EQ(Saved("FLOR"), "114 8 1");
    // On Center was not touched and saves 16, the same value a restore writes.
    EXPECT_EQ(Saved("OC"), "16 10 1");
    // The stair function works in millimetres at once: Rcl 7 shows the riser.
    Press("rcl 7");
    EXPECT_EQ(Left(), "R-HT");
    EXPECT_EQ(Trimmed(Main()), "190.");
}

TEST_F(StoredValuesDialogTest, ValidationStopsAtTheFirstBadFieldWithItsMessage) {
    struct Case {
        const char* row;
        const char* text;
        const char* message;
    };
    // numeric holds a %1 placeholder that arg fills with the field's name.
    const char* const numeric = "Please enter a numeric value for \"%1\"";
    const Case cases[] = {
        {"On Center", "", numeric},
        {"Desired Riser", "abc", numeric},
        {"Desired Tread", "12x", numeric},     // a prefix that parses is not a number
        {"Footing Area", "1,5", numeric},      // not this locale's separator
        {"Block Area", "1e999", numeric},
        {"Block Length", "-", numeric},
        {"Weight", " ", numeric},
        {"Floor Height", "ten", numeric},
        {"Spring Angle Degrees", "45 deg", numeric},
        // What the calculator's own Store refuses.
        {"On Center", "0", "Please enter a value greater than zero for \"%1\""},
        {"Desired Riser", "-7.5", "Please enter a value greater than zero for \"%1\""},
        {"Block Area", "0", "Please enter a value greater than zero for \"%1\""},
        {"Weight", "0", "Please enter a value greater than zero for \"%1\""},
        {"Floor Height", "181", "Please enter a value of at most 15 feet for \"%1\""},
        {"Spring Angle Degrees", "-1", "Please enter a value of zero or more for \"%1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " '" + c.text + "'");
        // Each case gets a fresh dialog, made active so that the focus check on the bad field can
        // pass.
        Open();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        Text(c.row)->setText(QString::fromLatin1(c.text));
        // A later bad field is not reached.
        Text("Spring Angle Degrees")->setText(c.row == std::string("Spring Angle Degrees") ? QString::fromLatin1(c.text)
                                                                                          : QStringLiteral("x"));
        // The settings copy shows that a refused OK writes no key, not even for the fields before
        // the bad one.
        const auto settings = platform.settings;
        errors.clear();
        EXPECT_FALSE(dialog->Ok());
        QString field = QString::fromLatin1(c.row);
        // The spring angle row's caption ends in "Degrees", but the message names the field
        // "Spring Angle".
        if (field == QStringLiteral("Spring Angle Degrees")) field = QStringLiteral("Spring Angle");
        EXPECT_EQ(errors, QStringList{QStringLiteral("Joistline Pro for Windows | ") +
                                      QString::fromLatin1(c.message).arg(field)});
        // The bad field receives the focus.
        EXPECT_TRUE(Text(c.row)->hasFocus());
        EXPECT_EQ(platform.settings, settings);
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
        Settle();
    }
    // Up to 15 feet the floor height is taken, in any unit.
    Open();
    // 4572 millimetres is exactly 15 feet (15 × 12 × 25.4), the limit, while 181 inches was
    // refused above.
    Text("Floor Height")->setText(QStringLiteral("4572"));
    Units("Floor Height")->setCurrentIndex(2);
    EXPECT_TRUE(dialog->Ok());
}

TEST_F(StoredValuesDialogTest, NumbersFollowTheLocaleSeparator) {
    // This locale uses a comma as its decimal separator, so 7.75 shows as "7,75" and a point is
    // refused.
    host.locale = QLocale(QLocale::German, QLocale::Germany);
    Reg(13) = DimValue{7.75, 1, kInchFraction, 0, -1, false};
    Open();
    EXPECT_EQ(Text("Desired Riser")->text(), QStringLiteral("7,75"));
    Text("Desired Riser")->setText(QStringLiteral("7,5"));
    Text("Desired Tread")->setText(QStringLiteral("10.5"));
    EXPECT_FALSE(dialog->Ok());
    EXPECT_EQ(errors.last(), QStringLiteral("Joistline Pro for Windows | Please enter a numeric value for \"Desired Tread\""));
    Text("Desired Tread")->setText(QStringLiteral("10,25"));
    EXPECT_TRUE(dialog->Ok());
    // The stored values use a point whatever the locale.
    EXPECT_EQ(Saved("R-HT"), "7.5 10 1");
    EXPECT_EQ(Saved("T-WD"), "10.25 10 1");
}

TEST_F(StoredValuesDialogTest, TheTrigFormHidesTheBlockRowsAndIsShorter) {
    Open();
    const int standardHeight = dialog->height();
    const int standardFloorTop = dialog->RowCaptioned(QStringLiteral("Floor Height")).label->y();
    dialog->close();
    Settle();
    Start("K394");
    Open();
    // The K394 form is 72 pixels shorter, and the rows below the hidden ones move up by the same
    // 72.
    EXPECT_EQ(dialog->height(), standardHeight - 72);
    EXPECT_EQ(dialog->RowCaptioned(QStringLiteral("Floor Height")).label->y(), standardFloorTop - 72);
    for (const char* row : {"Footing Area", "Block Area", "Block Length"}) {
        EXPECT_FALSE(dialog->RowCaptioned(QString::fromLatin1(row)).label->isVisible()) << row;
        EXPECT_FALSE(Text(row)->isVisible()) << row;
        Text(row)->setText(QStringLiteral("not asked for"));
    }
    const std::string footing = Saved("F-AR", "K394");
    // Text in the hidden rows is neither validated nor stored: Ok succeeds, and F-AR keeps its
    // earlier value.
    EXPECT_TRUE(dialog->Ok());
    EXPECT_EQ(Saved("F-AR", "K394"), footing);
    EXPECT_EQ(Saved("OC", "K394"), "16 10 1");
}

TEST_F(StoredValuesDialogTest, RestoreDefaultAskedNoChangesNothingAndYesSavesTheDefaults) {
    // Non-default values make the effect of the restore visible; On Center loads as 24.
    Reg(22) = DimValue{24, 1, kInchFraction, 0, -1, false};
    Reg(kWeightPerVolume) = DimValue{3000, 0, kPound, 0, -1, false};
    Open();
    Text("Desired Riser")->setText(QStringLiteral("8"));
    answerYes = false;
    const auto settings = platform.settings;
    // No keeps both the edited riser and the loaded on-center value, and writes no key.
    Click(dialog->RestoreButton());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Joistline Pro for Windows | Reset stored values?")});
    EXPECT_EQ(Text("Desired Riser")->text(), QStringLiteral("8"));
    EXPECT_EQ(Text("On Center")->text(), QStringLiteral("24"));
    EXPECT_EQ(platform.settings, settings);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());

    answerYes = true;
    Click(dialog->RestoreButton());
    // Yes saves the defaults and closes the dialog; register 22 returns to 16, matching the saved
    // "OC".
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Saved("OC"), "16 10 1");
    EXPECT_EQ(Saved("R-HT"), "7.5 10 1");
    EXPECT_EQ(Saved("F-AR"), "264 1 2");
    EXPECT_EQ(Saved("WTVol"), "1.5 53 0");
    EXPECT_EQ(Saved("HDRM"), "80 8 1");
    EXPECT_EQ(Saved("SPRG"), "45 58 0");
    EXPECT_EQ(Reg(22).dValue, 16);
}

TEST_F(StoredValuesDialogTest, ClosingPutsTheCalculatorBackOnTop) {
    alwaysOnTop = true;
    Open();
    // Cancel also reapplies the host's always-on-top setting.
    Click(dialog->CancelButton());
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(CalculatorOnTop());
    // The hint is cleared by hand, then with alwaysOnTop false closing must leave it clear.
    SetTopmost(calculator.get(), false);
    alwaysOnTop = false;
    Open();
    dialog->close();
    Settle();
    EXPECT_FALSE(CalculatorOnTop());
}

}  // namespace
}  // namespace jl::testing
