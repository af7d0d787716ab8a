/*
 * Checks CBV's answers and its file record through TestableCBV, which exposes the template's
 * fields. SetBond gives every field a different value, so a field used in another's place is
 * detected. AnswerFields pairs each of the thirty ids with the field its correct solution returns.
 * StoredIntegers and StoredSingles give the byte offset of each stored field in the written block.
 * The answer tests check the correct value and its formatting, the dialogs shown for ids outside
 * the class, and how evenly the correct slot is spread. The record tests check the block layout, a
 * round trip through a temporary file, and which id survives a read.
 */
#include "templates/bonds/CBV.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/OptionFigure.h"
#include "templates/RecordTest.h"
#include "templates/TestableCBV.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace marovin::cbv_record_test {
namespace {

using test::At;
using test::Options;
using test::TestableCBV;

// A bond with a different value in every field, so that a field answered, written or read in
// another's place shows. The values need not agree with each other: nothing here recomputes
// them.
void SetBond(TestableCBV& t) {
    t.m_YearsToMaturity = 12;
    t.m_CouponRate = 9.25f;
    t.m_MarketYield = 10.4f;
    t.m_CouponPayment = 46.25f;
    t.m_FaceValue = 1000.0f;
    t.m_BondPrice = 921.87f;
    t.m_PercentPriceQuote = 92.187f;
    t.m_ZeroCouponValue = 294.6138f;
    t.m_YieldToMaturity = 10.41f;
    t.m_EquivalentAnnualYield = 10.68091f;
    t.m_CurrentYield = 10.03396f;
    t.m_CallPrice = 1085.0f;
    t.m_YearsToCall = 4;
    t.m_YieldToCall = 11.93f;
    t.m_YieldToWorst = 10.39f;
    t.m_DaysToNextCoupon = 70;
    t.m_DaysSinceCoupon = 110;
    t.m_AccruedInterest = 28.26f;
    t.m_PeriodFraction = 0.3888889f;
    t.m_CleanPrice = 928.14f;
    t.m_FullPrice = 956.4f;
    t.m_HorizonYears = 5;
    t.m_HorizonYield = 7.85f;
    t.m_ReinvestmentRate = 13.2f;
    t.m_SalePrice = 1081.63f;
    t.m_TotalReturnToMaturity = 11.37f;
    t.m_TotalReturnToHorizon = 14.56f;
    // The direction, the signed change and the one basis point all carry a minus sign here, while
    // m_SmallChangeBP stays positive, so a sign copied into the wrong field shows up.
    t.m_YieldDirection = -1;
    t.m_LargeChangeBP = -150;
    t.m_SmallChangeBP = 6;
    t.m_SignedSmallChangeBP = -6;
    t.m_OneBasisPoint = -0.01f;
    // Nine letters long, like the other direction word, so the offsets from 110 on hold for both;
    // in the block this word takes bytes 100 to 109 together with its closing '#'.
    t.m_DirectionWord = "decreases";
    t.m_PriceValueBasisPoint = 0.6894531f;
    t.m_PercentPriceChange = 0.4478123f;
    t.m_MacaulayDuration = 15.42f;
    t.m_ModifiedDuration = 14.64f;
    t.m_AnnualDuration = 7.71f;
    t.m_PercentChangeByDuration = 0.8784f;
    t.m_DollarChangeByDuration = 8.097707f;
    t.m_Convexity = 312.56f;
    t.m_AnnualConvexity = 78.14f;
    t.m_PercentChangeDurConv = 23.47635f;
    t.m_PriceYieldDown = 927.24f;
    t.m_PriceYieldUp = 916.53f;
    t.m_ApproxDuration = 19.3709f;
    t.m_ApproxConvexity = 264.5f;
    // These four indexes are the last stored integers before the choice and correct index, at
    // offsets 166 to 172.
    t.m_NameIdx = 17;
    t.m_FemaleIdx = 7;
    t.m_MaleIdx = 8;
    t.m_CorpIdx = 3;
}

// The thirty ids and the result each asks for.
struct AnswerField {
    std::int16_t id;
    // Pointer to a float member, so a test reads the expected result as t.*field without naming
    // the member.
    float TestableCBV::*field;
};

// Built once and shared by every test; EachIdAnswersWithItsResultInItsUnit pairs its cases with
// these entries by position. 1210 and 1211 both answer with m_ApproxDuration, and 1212 and 1213
// both answer with m_ApproxConvexity.
const std::vector<AnswerField>& AnswerFields() {
    static const std::vector<AnswerField> fields = {
        {1000, &TestableCBV::m_BondPrice},
        {1001, &TestableCBV::m_PercentPriceQuote},
        {1002, &TestableCBV::m_ZeroCouponValue},
        {1003, &TestableCBV::m_CleanPrice},
        {1004, &TestableCBV::m_AccruedInterest},
        {1005, &TestableCBV::m_FullPrice},
        {1006, &TestableCBV::m_CouponPayment},
        {1007, &TestableCBV::m_CouponRate},
        {1100, &TestableCBV::m_CurrentYield},
        {1101, &TestableCBV::m_YieldToMaturity},
        {1102, &TestableCBV::m_EquivalentAnnualYield},
        {1103, &TestableCBV::m_YieldToCall},
        {1104, &TestableCBV::m_YieldToWorst},
        {1105, &TestableCBV::m_TotalReturnToMaturity},
        {1106, &TestableCBV::m_SalePrice},
        {1107, &TestableCBV::m_TotalReturnToHorizon},
        {1200, &TestableCBV::m_PriceValueBasisPoint},
        {1201, &TestableCBV::m_PercentPriceChange},
        {1202, &TestableCBV::m_MacaulayDuration},
        {1203, &TestableCBV::m_ModifiedDuration},
        {1204, &TestableCBV::m_AnnualDuration},
        {1205, &TestableCBV::m_PercentChangeByDuration},
        {1206, &TestableCBV::m_DollarChangeByDuration},
        {1207, &TestableCBV::m_Convexity},
        {1208, &TestableCBV::m_AnnualConvexity},
        {1209, &TestableCBV::m_PercentChangeDurConv},
        {1210, &TestableCBV::m_ApproxDuration},
        {1211, &TestableCBV::m_ApproxDuration},
        {1212, &TestableCBV::m_ApproxConvexity},
        {1213, &TestableCBV::m_ApproxConvexity},
    };
    return fields;
}

// Where each stored number stands in the block, counted from its first byte. From 110 on the
// offsets assume a nine-letter direction word, as both words are.
template <typename T> using Stored = test::Stored<TestableCBV, T>;

// Integers take two bytes each: the id sits at 0, so the years to maturity start at 2. The correct
// index at 176 ends the fixed part of the block at 178, where the answers begin.
const std::vector<Stored<std::int16_t>>& StoredIntegers() {
    static const std::vector<Stored<std::int16_t>> fields = {
        {2, &TestableCBV::m_YearsToMaturity},
        {40, &TestableCBV::m_YearsToCall},
        {50, &TestableCBV::m_DaysToNextCoupon},
        {52, &TestableCBV::m_DaysSinceCoupon},
        {66, &TestableCBV::m_HorizonYears},
        {88, &TestableCBV::m_YieldDirection},
        {90, &TestableCBV::m_LargeChangeBP},
        {92, &TestableCBV::m_SmallChangeBP},
        {94, &TestableCBV::m_SignedSmallChangeBP},
        {166, &TestableCBV::m_NameIdx},
        {168, &TestableCBV::m_FemaleIdx},
        {170, &TestableCBV::m_MaleIdx},
        {172, &TestableCBV::m_CorpIdx},
        {174, &TestableCBV::m_ProbChoice},
        {176, &TestableCBV::m_CorrectIdx},
    };
    return fields;
}

// Singles take four bytes each: the call price fills 36 to 39, the two-byte years to call fills 40
// and 41, and the next single starts at 42. m_OneBasisPoint ends at 99, just before the direction
// word at 100.
const std::vector<Stored<float>>& StoredSingles() {
    static const std::vector<Stored<float>> fields = {
        {4, &TestableCBV::m_CouponRate},
        {8, &TestableCBV::m_MarketYield},
        {12, &TestableCBV::m_CouponPayment},
        {16, &TestableCBV::m_FaceValue},
        {20, &TestableCBV::m_BondPrice},
        {24, &TestableCBV::m_YieldToMaturity},
        {28, &TestableCBV::m_EquivalentAnnualYield},
        {32, &TestableCBV::m_CurrentYield},
        {36, &TestableCBV::m_CallPrice},
        {42, &TestableCBV::m_YieldToCall},
        {46, &TestableCBV::m_YieldToWorst},
        {54, &TestableCBV::m_PeriodFraction},
        {58, &TestableCBV::m_CleanPrice},
        {62, &TestableCBV::m_FullPrice},
        {68, &TestableCBV::m_HorizonYield},
        {72, &TestableCBV::m_ReinvestmentRate},
        {76, &TestableCBV::m_SalePrice},
        {80, &TestableCBV::m_TotalReturnToMaturity},
        {84, &TestableCBV::m_TotalReturnToHorizon},
        {96, &TestableCBV::m_OneBasisPoint},
        {110, &TestableCBV::m_PriceValueBasisPoint},
        {114, &TestableCBV::m_PercentPriceChange},
        {118, &TestableCBV::m_MacaulayDuration},
        {122, &TestableCBV::m_ModifiedDuration},
        {126, &TestableCBV::m_AnnualDuration},
        {130, &TestableCBV::m_PercentChangeByDuration},
        {134, &TestableCBV::m_DollarChangeByDuration},
        {138, &TestableCBV::m_Convexity},
        {142, &TestableCBV::m_AnnualConvexity},
        {146, &TestableCBV::m_PercentChangeDurConv},
        {150, &TestableCBV::m_PriceYieldDown},
        {154, &TestableCBV::m_PriceYieldUp},
        {158, &TestableCBV::m_ApproxDuration},
        {162, &TestableCBV::m_ApproxConvexity},
    };
    return fields;
}

// --- Answers --------------------------------------------------------------------------------

class BondAnswers : public test::MarovinTest {};

// slot is the raw text placed in answer slot 1, and shown is what FormatAnswer must make of it for
// that id's unit, as the id's own tests expect.
TEST_F(BondAnswers, EachIdAnswersWithItsResultInItsUnit) {
    struct Case {
        std::int16_t id;
        const char* slot;
        const char* shown;
    };
    // Dollars and percents to the cent, the volatility percents to the thousandth, durations
    // in half-years or years, the rest as bare numbers.
    const Case cases[] = {
        {1000, "1024.573", "$1,024.57"},
        {1001, "102.4573", "102.46%"},
        {1002, "57.30451", "$57.30"},
        {1003, "987.6612", "$987.66"},
        {1004, "27.5", "$27.50"},
        {1005, "1051.08", "$1,051.08"},
        {1006, "47.5", "$47.50"},
        {1007, "9.87", "9.87%"},
        {1100, "10.21341", "10.21%"},
        {1101, "9.5", "9.50%"},
        {1102, "9.725625", "9.73%"},
        {1103, "11.06", "11.06%"},
        {1104, "8.996", "9.00%"},
        {1105, "12", "12.00%"},
        {1106, "1123.4", "$1,123.40"},
        {1107, "14.3781", "14.38%"},
        {1200, "0.6894531", "$0.69"},
        {1201, "0.4478123", "0.448%"},
        {1202, "13.0213", "13.02 half-yrs"},
        {1203, "12.38", "12.38"},
        {1204, "6.51", "6.51 years"},
        {1205, "-0.4952", "-0.495%"},
        {1206, "-4.9512", "$-4.95"},
        {1207, "232.87", "232.87"},
        {1208, "58.2175", "58.22"}, // in years squared, which the question says
        {1209, "-17.96432", "-17.96%"},
        {1210, "12.37498", "12.37 years"},
        {1211, "9", "9.00 years"},
        {1212, "187.5", "187.50"},
        {1213, "-2.5", "-2.50"},
    };
    // The cases are matched to AnswerFields by index, so both lists must be the same length and,
    // as checked below, in the same id order.
    ASSERT_EQ(std::size(cases), AnswerFields().size());
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const AnswerField& answer = AnswerFields()[k];
        SCOPED_TRACE(c.id);
        ASSERT_EQ(answer.id, c.id);
        TestableCBV t;
        SetBond(t);
        t.setTemplateId(c.id);
        // The result must be held as a float equal to the id's field; SetBond gives every field a
        // distinct value, so a neighbouring field would fail this check.
        const Variant correct = t.CorrectSolution();
        ASSERT_TRUE(std::holds_alternative<float>(correct));
        EXPECT_FLOAT_EQ(std::get<float>(correct), t.*answer.field);

        // Only slot 1 carries the case's text, so the other slots cannot affect the formatted
        // result.
        t.m_Answers = {"0", c.slot, "0", "0"};
        EXPECT_EQ(t.FormatAnswer(1), c.shown);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Each range is probed one id either side of its ends (999 and 1008, 1099 and 1108, 1199 and
// 1214), plus -1 and 1500.
TEST_F(BondAnswers, IdsOutsideTheClassAreReported) {
    const std::int16_t ids[] = {-1, 999, 1008, 1099, 1108, 1199, 1214, 1500};
    for (const std::int16_t id : ids) {
        SCOPED_TRACE(id);
        // Cleared for each id, so the expected pair of messages is compared against this id's
        // messages alone.
        dialogs.Clear();
        TestableCBV t;
        SetBond(t);
        t.setTemplateId(id);
        t.m_Answers = {"1", "2", "3", "4"};
        EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
        EXPECT_EQ(t.FormatAnswer(0), "");
        // Between them, CorrectSolution and FormatAnswer must show exactly these two messages, in
        // this order: a critical internal error and then a plain notice.
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{
                      {"CBV:CorrectSolution:  Unknown template", "Marovin internal error",
                       MsgButtons::Ok, MsgIcon::Critical},
                      {"Incorrect template", kProgramTitle, MsgButtons::Ok, MsgIcon::None}}));
    }
}

// Each id is built 200 times; correctIn counts how often each of the four slots holds the correct
// answer.
TEST_F(BondAnswers, TheCorrectSlotIsDrawnEvenlyAndTheOptionsDiffer) {
    constexpr int kProblemsPerId = 200;
    std::array<int, 4> correctIn{};
    for (const AnswerField& answer : AnswerFields()) {
        for (int k = 0; k < kProblemsPerId; ++k) {
            SCOPED_TRACE(testing::Message() << "id " << answer.id << ", problem " << k);
            TestableCBV t;
            SetBond(t);
            t.setTemplateId(answer.id);
            t.BuildAnswers();
            // BuildAnswers must place the correct answer in slot 0 to 3, or the counting step
            // below would index outside correctIn.
            ASSERT_GE(t.CorrectIdx(), 0);
            ASSERT_LT(t.CorrectIdx(), 4);
            ++correctIn[static_cast<std::size_t>(t.CorrectIdx())];
            // The correct option is the field rounded once to the option.
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      test::OptionOnce(*test::FormOf(answer.id), t.*answer.field));
            const std::vector<std::string> options = Options(t);
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u)
                << options[0] << " | " << options[1] << " | " << options[2] << " | " << options[3];
        }
    }
    // 6000 problems: a quarter each is 1500, give or take about 34; 150 is over four times that.
    const int problems = kProblemsPerId * static_cast<int>(AnswerFields().size());
    for (const int count : correctIn) {
        EXPECT_NEAR(count, problems / 4, 150);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The record -----------------------------------------------------------------------------

using BondRecord = test::RecordTest;

// The block holds the id at 0, the integers and singles at their listed offsets and the direction
// word at 100, followed from 178 by the answers, each ending in '#'.
TEST_F(BondRecord, TheBlockHoldsEachStoredFieldAtItsOffset) {
    TestableCBV t;
    SetBond(t);
    t.setTemplateId(1005);
    t.m_ProbChoice = 4;
    t.m_CorrectIdx = 2;
    t.m_Answers = {"1051.08", "956.4", "841.5", "1147.68"};
    // WriteBlock returns the bytes written and how far the writer says it advanced; the two must
    // agree.
    const auto [bytes, advanced] = test::WriteBlock(t);

    // 8 + 6 + 6 + 8 = 28 bytes, so the whole block is 178 + 28 = 206.
    const std::string answers = "1051.08#956.4#841.5#1147.68#";
    EXPECT_EQ(advanced, 178 + static_cast<std::int32_t>(answers.size()));
    ASSERT_EQ(bytes.size(), 178 + answers.size());
    EXPECT_EQ(At<std::int16_t>(bytes, 0), 1005);
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredIntegers());
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredSingles());
    EXPECT_EQ(bytes.substr(100, 10), "decreases#");
    EXPECT_EQ(bytes.substr(178), answers);
}

TEST_F(BondRecord, AProblemReadBackIsTheProblemWritten) {
    CFile file;
    file.OpenFileTempSave();
    test::RecordingAnswerMarkers window;
    for (const AnswerField& answer : AnswerFields()) {
        SCOPED_TRACE(answer.id);
        TestableCBV t;
        t.SetListObject(&names);
        SetBond(t);
        t.setTemplateId(answer.id);
        // Spreads the wordings across ids, and 1 + id % NumProbs always falls between 1 and
        // NumProbs.
        t.setProblemChoice(static_cast<std::int16_t>(1 + answer.id % t.NumProbs()));
        std::string question;
        // A question is generated only for ids CBV serves; for any other id the options alone are
        // compared after the read.
        if (CBV::Serves(answer.id)) {
            t.FormatForVars();
            question = t.GenerateQuestion();
            EXPECT_FALSE(question.empty());
        }
        t.BuildAnswers();
        file.FileOutProblemBinary(&window, t, 1);

        file.AdjustOpenFilePtr(); // back to the start of the record just written
        std::string code;
        ASSERT_TRUE(file.ReadProblemFileFormName(code));
        EXPECT_EQ(code, "BV1");
        TestableCBV back;
        back.SetListObject(&names);
        back.setTemplateId(answer.id);
        ScriptedRandom noDraws;
        // A scripted random source is installed for the read, so the copy can only take its values
        // from the record.
        ScopedRandomSource guard(noDraws);
        std::int16_t number = 0;
        EXPECT_TRUE(file.FileInProblemBinary(nullptr, back, false, number))
            << "the block read is as long as the block written";

        // Every stored integer and single, including the choice and correct index, must come back
        // equal.
        test::ExpectStoredAlike(back, t, StoredIntegers());
        test::ExpectStoredAlike(back, t, StoredSingles());
        EXPECT_EQ(back.m_DirectionWord, "decreases");
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(back.templateId(), answer.id);
        // Not stored: the worksheet solves for them.
        EXPECT_EQ(back.m_PercentPriceQuote, 0.0f);
        EXPECT_EQ(back.m_ZeroCouponValue, 0.0f);
        EXPECT_EQ(back.m_AccruedInterest, 0.0f);

        // The options are rebuilt from the stored answers and must match whether or not a question
        // exists for the id.
        EXPECT_EQ(Options(back), Options(t));
        if (CBV::Serves(answer.id)) {
            back.FormatForVars();
            EXPECT_EQ(back.GenerateQuestion(), question);
        }
    }
    file.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The block written carries id 1000, and 1203 is the other id handed to the helper together with
// the form name and the first answer, so the check can tell which of the two ids a read keeps.
TEST_F(BondRecord, TheIdInTheBlockIsPassedOver) {
    TestableCBV t;
    SetBond(t);
    t.setTemplateId(1000);
    t.m_Answers = {"921.87", "1014.057", "737.496", "829.683"};
    TestableCBV back;
    test::ExpectTheWindowsIdKept(t, back, 1203, "BV1", "921.87");
}

} // namespace
} // namespace marovin::cbv_record_test
