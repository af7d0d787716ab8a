/*
 * Checks the worksheet model: a CForVar's defaults, the variant values its setters hold, and
 * CWorkGrid's limits of 30 rows and 3 columns. The MarovinTest fixture records in dialogs each
 * message box the code under test shows, so cases clear it first and then check what was shown.
 * GridTest builds a 20 x 2 grid with 21 values and 21 titles, one more than its rows, to drive the
 * refusals of AssignColumnVal and AssignRowTitle.
 */
#include "core/CForVar.h"
#include "core/CWorkGrid.h"

#include "support/MarovinTest.h"

#include <vector>

namespace marovin::worksheetmodel_test {
namespace {

using WorkGrid = test::MarovinTest;

TEST(CForVar, ANewVariableIsEmpty) {
    const CForVar v;
    EXPECT_EQ(v.varName(), "");
    EXPECT_TRUE(IsEmpty(v.varVal()));
    EXPECT_EQ(v.varType(), 0);
    EXPECT_FALSE(v.varSolve());
    EXPECT_TRUE(IsEmpty(v.varIncrement()));
    EXPECT_TRUE(IsEmpty(v.varLBound()));
    EXPECT_TRUE(IsEmpty(v.varUBound()));
    EXPECT_EQ(v.varPrefix(), "");
    EXPECT_EQ(v.varSuffix(), "");
    EXPECT_EQ(v.varDecimal(), 0);
    EXPECT_EQ(v.varDisplayMode(), 0);
}

// The setters take a float, an int16_t and a string. VariantToDouble reads each of them as a
// number, the string "30" included, and an increment never set reads as 0. varVal keeps the float
// alternative rather than a converted one.
TEST(CForVar, VariantsHoldWhatWasSet) {
    CForVar v;
    v.setVarVal(1000.5f);
    v.setVarLBound(std::int16_t{1});
    v.setVarUBound(std::string("30"));
    EXPECT_DOUBLE_EQ(VariantToDouble(v.varVal()), 1000.5);
    EXPECT_DOUBLE_EQ(VariantToDouble(v.varLBound()), 1.0);
    EXPECT_DOUBLE_EQ(VariantToDouble(v.varUBound()), 30.0);
    EXPECT_DOUBLE_EQ(VariantToDouble(v.varIncrement()), 0.0);
    EXPECT_TRUE(std::holds_alternative<float>(v.varVal()));
}

TEST_F(WorkGrid, RowsAndColsAreClampedToTheGridsRoom) {
    struct Case {
        bool rows;
        std::int16_t value;
        std::int16_t result;
        const char* message; // "" for none
    };
    // Setting one past the limit stores the limit and shows a single OK box titled "Marovin" with
    // no icon; a value at the limit shows nothing.
    for (const Case c : {Case{true, 30, 30, ""},
                         {true, 31, 30, "CWorkGrid:Rows:  input value exceeds maximum of 30"},
                         {false, 3, 3, ""},
                         {false, 4, 3, "CWorkGrid:Cols:  input value exceeds maximum of 3"}}) {
        SCOPED_TRACE(c.value);
        dialogs.Clear();
        CWorkGrid grid;
        if (c.rows) {
            grid.setRows(c.value);
            EXPECT_EQ(grid.Rows(), c.result);
        } else {
            grid.setCols(c.value);
            EXPECT_EQ(grid.Cols(), c.result);
        }
        // An empty message text means no box is expected.
        if (*c.message) {
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            EXPECT_EQ(dialogs.Shown()[0],
                      (Message{c.message, "Marovin", MsgButtons::Ok, MsgIcon::None}));
        } else {
            EXPECT_TRUE(dialogs.Shown().empty());
        }
    }
}

class GridTest : public test::MarovinTest {
protected:
    // values[i] is 0.5 * (i + 1), running from 0.5 to 10.5, and titles[i] is i as text.
    GridTest() {
        grid.setRows(20);
        grid.setCols(2);
        for (int i = 0; i < 21; ++i) {
            values.push_back(0.5f * static_cast<float>(i + 1));
            titles.push_back(std::to_string(i));
        }
    }
    CWorkGrid grid;
    std::vector<float> values;
    std::vector<std::string> titles;
};

TEST_F(GridTest, AColumnThatFitsIsStoredWithItsTitle) {
    grid.AssignColumnVal(0, values, 20, "Spot Rate");
    for (std::int16_t r = 0; r < 20; ++r) {
        EXPECT_EQ(grid.GetVal(r, 0), 0.5f * static_cast<float>(r + 1));
    }
    EXPECT_EQ(grid.ColTitle(0), "Spot Rate");
    // Five values into column 1 leave row 5 unset, and leaving out the title keeps the column's
    // empty one.
    grid.AssignColumnVal(1, values, 5);
    EXPECT_EQ(grid.ColTitle(1), "") << "no title given: the title stays as it was";
    EXPECT_EQ(grid.GetVal(5, 1), 0.0f) << "a cell never assigned";
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(GridTest, RefusedColumnsStoreNothing) {
    struct Case {
        std::int16_t col;
        std::int16_t size;
        const char* message;
    };
    // A size of 21 exceeds the 20 rows, while columns 2 and -1 fall outside the two columns set.
    // Each refusal shows its one message and writes neither values nor the title.
    for (const Case c : {Case{0, 21, "CWorkGridAssignColumnVal:  invalid row index"},
                         {2, 5, "CWorkGridAssignColumnVal:  invalid column index"},
                         {-1, 5, "CWorkGridAssignColumnVal:  invalid column index"}}) {
        SCOPED_TRACE(c.message);
        dialogs.Clear();
        grid.AssignColumnVal(c.col, values, c.size, "Coupon");
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(grid.GetVal(0, 0), 0.0f);
        EXPECT_EQ(grid.ColTitle(0), "");
    }
    // A grid whose columns were never set refuses even column 0.
    CWorkGrid fresh;
    fresh.AssignColumnVal(0, values, 1);
    EXPECT_EQ(dialogs.Texts().back(), "CWorkGridAssignColumnVal:  invalid column index");
}

TEST_F(GridTest, RowTitlesMustFitTheRows) {
    grid.AssignRowTitle(titles, 20);
    EXPECT_EQ(grid.RowTitle(19), "19");
    EXPECT_TRUE(dialogs.Shown().empty());
    CWorkGrid other;
    other.setRows(20);
    // 21 titles for 20 rows are refused whole, leaving row 0's title empty.
    other.AssignRowTitle(titles, 21);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"CWorkGridAssignRowTitle:  invalid row index"});
    EXPECT_EQ(other.RowTitle(0), "");
}

TEST_F(GridTest, ReadsOutsideTheRoomAreNeutral) {
    // Row 30 lies past the 20 rows set and column 3 past the two columns set; such reads give 0,
    // and titles out of range give an empty text.
    EXPECT_EQ(grid.GetVal(30, 0), 0.0f);
    EXPECT_EQ(grid.GetVal(-1, 0), 0.0f);
    EXPECT_EQ(grid.GetVal(0, 3), 0.0f);
    EXPECT_EQ(grid.RowTitle(-1), "");
    EXPECT_EQ(grid.ColTitle(3), "");
}

} // namespace
} // namespace marovin::worksheetmodel_test
