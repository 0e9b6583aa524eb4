// The accumulating memory with its count and statistics, and the memories
// M1 to M3, with what they leave in the settings store.
#include "engine_fixture.h"
#include "machine/registers.h"
#include "numbers/units.h"

namespace jl::testing {
namespace {

// Shortcuts to the register holding the running total and the register counting the values added.
class MemoryTest : public EngineTest {
protected:
    const DimValue& Total() const { return Reg(kMemoryTotal); }
    double Count() const { return Reg(kMemoryCount).dValue; }
};

// 5 feet is held as 60 inches; the plain 3 takes the total's feet and adds 36 inches, giving 96 (8
// feet) after two additions. The K394 entry stays "0", so the other model's memory is untouched.
TEST_F(MemoryTest, PlainNumberTakesTheUnitOfTheTotal) {
    Press("5 feet m+");
    EXPECT_EQ(Left(), "M+  ");
    EXPECT_EQ(Shown(), "5- 0");
    Press("3 m+");
    // The display shows the added value in the memory's unit.
    EXPECT_EQ(Shown(), "3- 0");
    EXPECT_DOUBLE_EQ(Total().dValue, 96.0);
    EXPECT_TRUE(IsFeetUnit(Total().iUnit));
    EXPECT_EQ(Total().iDim, 1);
    EXPECT_EQ(Count(), 2.0);
    EXPECT_TRUE(gPanel.memoryIndicator);
    EXPECT_TRUE(platform.memoryShown);

    // Saved at every change, under the model code.
    EXPECT_EQ(Stored("eMem1-K217"), "96");
    EXPECT_EQ(Stored("eMem1 unit-K217"), std::to_string(Total().iUnit));
    EXPECT_EQ(Stored("eMem1 dim-K217"), "1");
    EXPECT_EQ(Stored("eMemoryCount-K217"), "2");
    EXPECT_EQ(Stored("eMem1-K394"), "0");
}

// The pending 2 + 3 is completed to 5 before it is added. Conv m+ subtracts: 5 - 4 leaves 1, and
// the count still rises to 2.
TEST_F(MemoryTest, MemoryMinusAndACalculationCompletedFirst) {
    Press("2 + 3 m+");
    EXPECT_EQ(Shown(), "5.");
    EXPECT_EQ(Total().dValue, 5.0);
    Press("4 conv m+");
    EXPECT_EQ(Left(), "M-  ");
    EXPECT_EQ(Total().dValue, 1.0);
    EXPECT_EQ(Count(), 2.0);
}

// Square feet cannot join a linear total, so both the registers and the saved settings keep the
// single 5 feet (60 inches).
TEST_F(MemoryTest, AnotherDimensionIsRefusedAndTheMemoryKept) {
    Press("5 feet m+ 2 feet feet m+");
    EXPECT_EQ(Left(), "DIM ");
    EXPECT_EQ(Main(), "Error");
    EXPECT_DOUBLE_EQ(Total().dValue, 60.0);
    EXPECT_EQ(Count(), 1.0);
    EXPECT_EQ(Stored("eMemoryCount-K217"), "1");
    EXPECT_EQ(Stored("eMem1-K217"), "60");
}

// With 96 inches from two additions: the total shows 8- 0, the average 96 / 2 = 48 inches shows 4-
// 0, the count shows 2, and the next m+ starts the cycle again.
TEST_F(MemoryTest, StatisticsCycleTotalAverageCount) {
    Press("5 feet m+ 3 m+ rcl m+");
    EXPECT_EQ(Left(), "TTL ");
    EXPECT_EQ(Shown(), "8- 0");
    EXPECT_TRUE(Lit("STORED"));
    Press("m+");
    EXPECT_EQ(Left(), "AVG ");
    EXPECT_EQ(Shown(), "4- 0");
    Press("m+");
    EXPECT_EQ(Left(), "CNT ");
    EXPECT_EQ(Shown(), "2.");
    Press("m+");
    EXPECT_EQ(Left(), "TTL ");
    EXPECT_EQ(Shown(), "8- 0");
    // Nothing was added by the statistics keys.
    EXPECT_EQ(Count(), 2.0);
    EXPECT_DOUBLE_EQ(Total().dValue, 96.0);
}

// With a count of zero the average shows 0 just like the total.
TEST_F(MemoryTest, StatisticsOfAnEmptyMemory) {
    Press("rcl m+");
    EXPECT_EQ(Left(), "TTL ");
    EXPECT_EQ(Shown(), "0.");
    Press("m+");
    EXPECT_EQ(Left(), "AVG ");
    EXPECT_EQ(Shown(), "0.");
    EXPECT_EQ(Count(), 0.0);
}

// The first rcl shows the total and the second empties total, unit, count, indicator and saved
// settings; the shown 8 feet then takes 1 as 1 foot, giving 9- 0.
TEST_F(MemoryTest, RecallRecallShowsTheTotalAndEmptiesTheMemory) {
    Press("5 feet m+ 3 m+ on/c rcl rcl");
    EXPECT_EQ(Shown(), "8- 0");
    EXPECT_EQ(Total().dValue, 0.0);
    EXPECT_EQ(Total().iUnit, 0);
    EXPECT_EQ(Count(), 0.0);
    EXPECT_FALSE(gPanel.memoryIndicator);
    EXPECT_EQ(Stored("eMem1-K217"), "0");
    EXPECT_EQ(Stored("eMem1 unit-K217"), "0");
    EXPECT_EQ(Stored("eMemoryCount-K217"), "0");
    // The shown total can be calculated with.
    Press("+ 1 =");
    EXPECT_EQ(Shown(), "9- 0");

    // Conv Rcl empties it without showing.
    Press("on/c 4 m+ on/c conv rcl");
    EXPECT_EQ(Count(), 0.0);
    EXPECT_EQ(Shown(), "0.");
}

// 7 feet 6 is saved as 90 inches in M2, 2 1/2 inches in M1 and the plain 4 with unit 0 in M3; the
// other model's M1 stays "0".
TEST_F(MemoryTest, StoreAndRecallTheThreeMemories) {
    Press("7 feet 6 store 2");
    EXPECT_EQ(Left(), "M-2 ");
    EXPECT_TRUE(Lit("STORED"));
    Press("2 inch 1 \\ 2 store 1 4 store 3 on/c on/c rcl 2");
    EXPECT_EQ(Shown(), "7- 6");
    EXPECT_TRUE(Lit("FEET"));
    Press("rcl 1");
    EXPECT_EQ(Shown(), "2");
    EXPECT_EQ(Trimmed(Fraction()), "1 / 2");
    EXPECT_EQ(Stored("M2-K217"), "90");
    EXPECT_EQ(Stored("M2 dim-K217"), "1");
    EXPECT_EQ(Stored("M3-K217"), "4");
    EXPECT_EQ(Stored("M3 unit-K217"), "0");
    EXPECT_EQ(Stored("M1-K394"), "0");

    // A recalled memory is an operand of the pending operation.
    Press("on/c on/c 1 feet + rcl 2 =");
    // 12 inches + 90 inches = 102 inches, shown as 8- 6.
    EXPECT_EQ(Shown(), "8- 6");

    // Store completes the calculation first.
    Press("on/c on/c 2 x 5 store 3 on/c on/c rcl 3");
    EXPECT_EQ(Shown(), "10.");
}

// Off clears the total and count together with their saved values, while M1 keeps both its
// register and its saved 9.
TEST_F(MemoryTest, OffClearsTheTotalButKeepsM1ToM3) {
    Press("5 feet m+ 3 m+ 9 store 1 off on/c");
    EXPECT_EQ(Total().dValue, 0.0);
    EXPECT_EQ(Count(), 0.0);
    EXPECT_FALSE(gPanel.memoryIndicator);
    EXPECT_EQ(Stored("eMemoryCount-K217"), "0");
    Press("rcl 1");
    EXPECT_EQ(Shown(), "9.");
    EXPECT_EQ(Stored("M1-K217"), "9");
}

// Starting again under K217 reloads the saved total, count and M1; starting under K394 reads only
// the keys that carry that model code, which are still empty.
TEST_F(MemoryTest, MemoryComesBackAtTheNextStart) {
    Press("5 feet m+ 3 m+ 9 store 1");
    Start("K217");
    EXPECT_DOUBLE_EQ(Total().dValue, 96.0);
    EXPECT_EQ(Count(), 2.0);
    Press("rcl 1");
    EXPECT_EQ(Shown(), "9.");

    // The other model keeps its own memories.
    Start("K394");
    EXPECT_EQ(Total().dValue, 0.0);
    Press("rcl 1");
    EXPECT_EQ(Shown(), "0.");
}

}  // namespace
}  // namespace jl::testing
