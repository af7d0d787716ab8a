#include "templates/tvm/CDCF.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProblemRunner.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/RecordTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCDCF.h"

#include <cmath>
#include <cstring>
#include <set>

namespace marovin::cdcf_test {
namespace {

using test::OnGrid;
using test::Options;
using test::TestableCDCF;

// Every id the factory answers with the cash-flow template.
std::vector<std::int16_t> CashFlowIds() {
    return test::ServedIdsOf("DCF");
}

// The correct value of a problem, worked out here from its inputs as its question prints them:
// amounts in whole dollars, rates to the tenth (the decimal rate, not its nearest single).
double ExpectedAnswer(const TestableCDCF& t) {
    const double r = std::round(t.m_Rate * 10.0) / 10.0;
    const double g = std::round(t.m_Growth * 10.0) / 10.0;
    const double m = t.m_PeriodsPerYear;
    const double i = r / 100.0 / m;
    const double periods = m * t.m_Years;
    const auto dollars = [](float amount) { return std::round(static_cast<double>(amount)); };
    const double pv = dollars(t.m_PV);
    const double fv = dollars(t.m_FV);
    const double pva = t.m_Payment * (1.0 - std::pow(1.0 + i, -periods)) / i;
    const double fva = pva * std::pow(1.0 + i, periods);
    // Which sum of the payments 1608-1611 print: what is borrowed, or what is saved up.
    const std::int16_t id = t.templateId();
    const bool borrowed =
        id == 1608 || id == 1609 ? t.ProblemChoice() != 5 : t.ProblemChoice() <= 2;
    const double sum = borrowed ? dollars(t.m_PVA) : dollars(t.m_FVA);
    const auto sumAt = [&](double rate) {
        const double growth = std::pow(1.0 + rate, periods);
        return t.m_Payment * (borrowed ? (1.0 - 1.0 / growth) : (growth - 1.0)) / rate;
    };
    // The rate per period at which the payments come to the printed sum.
    const auto rateOfPayments = [&] {
        double low = 1e-9;
        double high = 1.0;
        for (int step = 0; step < 200; ++step) {
            const double mid = (low + high) / 2.0;
            ((sumAt(mid) > sum) == borrowed ? low : high) = mid;
        }
        return (low + high) / 2.0;
    };
    switch (id) {
    case 1500:
    case 1501:
        return pv * std::pow(1.0 + i, periods);
    case 1502:
    case 1503:
        return fv / std::pow(1.0 + i, periods);
    case 1504:
    case 1506:
        return (std::pow(fv / pv, 1.0 / t.m_Years) - 1.0) * 100.0;
    case 1505:
        return (std::pow(fv / pv, 1.0 / periods) - 1.0) * m * 100.0;
    case 1608:
        return rateOfPayments() * m * 100.0;
    case 1609:
        return (std::pow(1.0 + rateOfPayments(), m) - 1.0) * 100.0;
    case 1600:
    case 1601:
    case 1604:
    case 1605:
        return fva;
    case 1602:
    case 1603:
    case 1606:
    case 1607:
        return pva;
    case 1610:
        return sum / (sumAt(i) / t.m_Payment);
    case 1611:
        return (borrowed ? -std::log(1.0 - sum * i / t.m_Payment)
                         : std::log(1.0 + sum * i / t.m_Payment)) /
               std::log(1.0 + i) / m;
    case 1612:
        return fva * (1.0 + i);
    case 1613:
        return pva * (1.0 + i);
    case 1704:
        return 100.0 * m * dollars(t.m_PerpPayment) / dollars(t.m_PVPerp) + g;
    default: // perpetuities: C / (r - g) per period
        return dollars(t.m_PerpPayment) * 100.0 * m / (r - g);
    }
}

class CashFlowProblems : public test::MarovinTest {
protected:
    // A new problem as the problem window makes one, in a chosen wording.
    void Generate(TestableCDCF& t, std::int16_t id, std::int16_t wording) {
        t.SetListObject(&names);
        t.setTemplateId(id);
        RunNewProblem(t, wording);
    }

    CNameList names;
    test::TempFolder folder;
};

TEST_F(CashFlowProblems, TheFactoryServesAllTwentySixIds) {
    EXPECT_EQ(CashFlowIds().size(), 26u);
}

TEST_F(CashFlowProblems, EveryIdAndWordingGivesASoundProblemThatSurvivesTheFile) {
    for (const std::int16_t id : CashFlowIds()) {
        TestableCDCF probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "id " << id << ", wording " << wording << ", seed " << seed);
                SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
                TestableCDCF t;
                t.SetListObject(&names);
                t.setTemplateId(id);
                const ProblemText shown = RunNewProblem(t, wording);
                const std::string& question = shown.question;
                ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                EXPECT_FALSE(question.empty());

                // Inputs on their grids.
                EXPECT_TRUE(OnGrid(t.m_Rate, 6.0, 14.0, 0.1)) << t.m_Rate;
                EXPECT_EQ(t.m_APR, t.m_Rate);
                EXPECT_TRUE(std::set<int>({1, 4, 12, 52}).count(t.m_PeriodsPerYear));
                const int k = t.m_AmountClass;
                EXPECT_TRUE(OnGrid(t.m_PV, 500.0 * k, 1000.0 * k, 10.0 * k)) << t.m_PV;
                EXPECT_TRUE(t.m_Growth == 0.0f || OnGrid(t.m_Growth, 3.0, 7.0, 0.1));
                EXPECT_LT(t.m_Growth, t.m_Rate);
                EXPECT_GE(t.m_NameIdx, 0);
                EXPECT_LT(t.m_NameIdx, 146);

                // The correct option holds the correct value, the others differ from it and
                // from each other as the student reads them.
                const double expected = ExpectedAnswer(t);
                EXPECT_GT(expected, 0.0);
                EXPECT_TRUE(std::isfinite(expected));
                const double correct = VariantToDouble(t.CorrectSolution());
                // Worked in double and settled to twelve digits; the rates of 1608 and 1609 are
                // found to the accuracy of the solver.
                EXPECT_NEAR(correct, expected, std::abs(expected) * 1e-9);
                const std::vector<std::string>& options = shown.options;
                EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u)
                    << options[0] << " | " << options[1] << " | " << options[2] << " | "
                    << options[3];

                // Written and read back: the same question, options and correct slot, no draw.
                TestableCDCF back;
                back.SetListObject(&names);
                back.setTemplateId(id);
                ASSERT_TRUE(test::RoundTrip(t, back, "DCF"));
                back.FormatForVars();
                EXPECT_EQ(back.GenerateQuestion(), question);
                EXPECT_EQ(Options(back), options);
                EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
            }
        }
    }
}

// --- Draws with chosen values ---------------------------------------------------------------

// The draw that makes Int(n * u) + offset equal a wanted value.
float U(double wanted, double n, double offset = 0.0) {
    return static_cast<float>((wanted - offset + 0.5) / n);
}

TEST_F(CashFlowProblems, ThousandDollarsAtTenPercentForTwoYears) {
    ScriptedRandom draws{
        U(0, 81, -40),  // rate 10.0
        0.0f,           // compounding code (1500 compounds yearly anyway)
        0.0f,           // amount category 1
        U(2, 2, 1),     // 2 years
        0.0f,           // item
        U(25, 51, -25), // PV 1000
        0.5f,           // perpetuity payment
        0.5f,           // growth
        0.0f,           // name
    };
    ScopedRandomSource guard(draws);
    TestableCDCF t;
    t.SetListObject(&names);
    t.setTemplateId(1500);
    t.InitForVars();
    t.FormatForVars();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_FLOAT_EQ(t.m_Rate, 10.0f);
    EXPECT_EQ(t.m_PeriodsPerYear, 1);
    EXPECT_EQ(t.m_PeriodWord, "year");
    EXPECT_FLOAT_EQ(t.m_Years, 2.0f);
    EXPECT_EQ(t.m_YearsWords, "two years");
    EXPECT_FLOAT_EQ(t.m_PV, 1000.0f);
    EXPECT_FLOAT_EQ(t.m_FV, 1210.0f);
    EXPECT_EQ(t.m_FVText, "$1,210");
    EXPECT_EQ(t.m_RateText, "10.0%");
    EXPECT_EQ(t.m_Item, "camping equipment");
    EXPECT_EQ(t.m_Payment, 0);
}

TEST_F(CashFlowProblems, EightPercentCompoundedQuarterly) {
    // Rate 8.0, quarters, amount category 2, 3 years; then item, PV, payment, perpetuity,
    // growth and name.
    ScriptedRandom draws{
        U(-20, 81, -40), U(2, 4, 1), 0.9f, U(1, 4), 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f};
    ScopedRandomSource guard(draws);
    TestableCDCF t;
    t.SetListObject(&names);
    t.setTemplateId(1501);
    t.InitForVars();
    t.FormatForVars();
    EXPECT_FLOAT_EQ(t.m_Rate, 8.0f);
    EXPECT_EQ(t.m_PeriodsPerYear, 4);
    EXPECT_EQ(t.m_PeriodWord, "quarter");
    EXPECT_FLOAT_EQ(t.m_PeriodRate, 0.02f);
    EXPECT_NEAR(t.m_EAR, 8.243216, 1e-5);
    EXPECT_EQ(t.m_AmountClass, 2);
    EXPECT_FLOAT_EQ(t.m_Years, 3.0f) << "k = 2 with quarters: (Int(4u) + 5) / 2";
    EXPECT_EQ(t.m_YearsText, "3");
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(CashFlowProblems, AnnuityPaymentsAreTheAnnualAmountSpreadOverThePeriods) {
    // 1607 with weeks: 8400 a year is 161.54 a week, paid as 162.
    ScriptedRandom draws{0.5f, U(4, 4, 1), 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f};
    ScopedRandomSource guard(draws);
    TestableCDCF t;
    t.SetListObject(&names);
    t.setTemplateId(1607);
    t.InitForVars();
    EXPECT_EQ(t.m_PeriodsPerYear, 52);
    EXPECT_EQ(t.m_AmountClass, 3);
    EXPECT_FLOAT_EQ(t.m_Years, 10.0f);
    EXPECT_EQ(t.m_Payment, 162);
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(CashFlowProblems, GrowthIsDrawnAgainUntilItIsBelowTheRate) {
    // Rate 6.0; growth 6.5 and 6.0 are refused, 5.9 is kept.
    ScriptedRandom draws{U(-40, 81, -40), 0.0f,           0.0f,          0.0f, 0.0f, 0.5f, 0.5f,
                         U(15, 41, -20),  U(10, 41, -20), U(9, 41, -20), 0.0f};
    ScopedRandomSource guard(draws);
    TestableCDCF t;
    t.SetListObject(&names);
    t.setTemplateId(1703);
    t.InitForVars();
    EXPECT_FLOAT_EQ(t.m_Rate, 6.0f);
    EXPECT_FLOAT_EQ(t.m_Growth, 5.9f);
    EXPECT_EQ(draws.Remaining(), 0u);
    // 720 a year at 6.0% growing 5.9%: $720,000, to the last digit the single holds.
    EXPECT_FLOAT_EQ(t.m_PerpPayment, 720.0f);
    EXPECT_NEAR(t.m_PVPerp, 720000.0, 0.07);
}

TEST_F(CashFlowProblems, PerpetuitiesWithoutGrowthDrawNone) {
    for (std::int16_t id : {std::int16_t{1700}, std::int16_t{1701}}) {
        SCOPED_TRACE(id);
        ScriptedRandom draws{0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
        ScopedRandomSource guard(draws);
        TestableCDCF t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(t.m_Growth, 0.0f);
        EXPECT_NEAR(t.m_PVPerp, t.m_PerpPayment / t.m_PeriodRate, 0.01);
    }
}

// --- Answers and their texts ----------------------------------------------------------------

TEST_F(CashFlowProblems, OptionTextsByKindOfAnswer) {
    const test::ShownOption cases[] = {
        {1610, "9600", "$9,600"},         {1504, "8.5", "8.5%"},        {1504, "7.65", "7.7%"},
        {1611, "15", "15 years"},         {1611, "10.5", "11 years"},   {1611, "19.5", "20 years"},
        {1700, "2.9E+07", "$29,000,000"}, {1613, "12345.5", "$12,346"}, {1609, "8.243216", "8.2%"}};
    test::ExpectOptionsShown<TestableCDCF>(cases, {"", "", "", ""}, 0);
}

TEST_F(CashFlowProblems, UnservedIdsAreReportedAndGiveEmptyTexts) {
    TestableCDCF t;
    t.setTemplateId(1702);
    t.setProblemChoice(1);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(t.FormatAnswer(0), "");
    EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
    t.setProblemChoice(0);
    t.setTemplateId(1500);
    t.GenerateQuestion();
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{
                  "Undefined template", "Unknown template", "Undefined template",
                  "CDCF:GenerateQuestion:  invalid m_ProbChoice)", "Incorrect problem number"}));
}

using CashFlowPages = test::ReferencePagesTest;

TEST_F(CashFlowPages, ReferencePagesByTemplateId) {
    const auto unknown = [](const char* member) {
        return Message{std::string("DCF:") + member + ": Unknown template id",
                       "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    };
    ExpectPagesByTemplateId<CDCF>({{1500, "scf.htm#fvs1", "dcf.htm#dcf1"},
                                   {1505, "scf.htm#rts2", "dcf.htm#dcf1"},
                                   {1506, "scf.htm#rts2", "dcf.htm#dcf1"},
                                   {1612, "fcf.htm#fva1due", "dcf.htm#dcf2"},
                                   {1703, "icf.htm#pvp2", "dcf.htm#dcf1"},
                                   {17202, "icf.htm#pvp2", "dcf.htm#dcf1"},
                                   {1704, "icf.htm#rt1", "dcf.htm#dcf1"},
                                   {999, "", ""}},
                                  {unknown("DisplayZavHelp"), unknown("DisplayZavText")});
}

TEST_F(CashFlowProblems, TheRecordBlockHasSixtySixBytesBeforeItsFirstText) {
    TestableCDCF t;
    t.setTemplateId(1605);
    t.m_PeriodWord = "month";
    t.m_Item = "piano";
    t.m_YearsWords = "";
    t.m_YearsText = "15";
    t.m_Answers = {"1", "2", "3", "4"};
    const std::string bytes = test::WriteBlock(t).bytes;
    EXPECT_EQ(bytes.substr(66), "month#piano##15#" + std::string(6, '\0') + "1#2#3#4#");
    std::int16_t id = 0;
    std::memcpy(&id, bytes.data(), 2);
    EXPECT_EQ(id, 1605);
}

TEST_F(CashFlowProblems, AStoredYearsTextIsShownRebuiltAndWrittenBackAsItWasRead) {
    // A record rewritten in place must keep its length, so the text goes back as it came even
    // where it does not read as the years do; the question shows the years themselves.
    for (const char* stored : {"15", "15.0", "", "fifteen"}) {
        SCOPED_TRACE(stored);
        TestableCDCF t;
        t.SetListObject(&names);
        t.setTemplateId(1601);
        t.InitForVars(); // the figures the ones below leave, as a draw gives them
        t.setProblemChoice(1);
        t.m_Rate = 8.0f;
        t.m_PeriodsPerYear = 1;
        t.m_AmountClass = 3; // as 1601 draws it
        t.m_Years = 15.0f;
        t.m_Payment = 500;
        t.m_PeriodWord = "year";
        t.m_YearsText = stored;
        t.m_Answers = {"1", "2", "3", "4"};
        const std::string written = test::WriteBlock(t).bytes;

        TestableCDCF back;
        back.SetListObject(&names);
        back.setTemplateId(1601);
        ASSERT_TRUE(test::RoundTrip(t, back, "DCF"));
        back.FormatForVars();
        EXPECT_NE(back.GenerateQuestion().find(" 15 years"), std::string::npos);
        EXPECT_EQ(test::WriteBlock(back).bytes, written);
    }
}

TEST_F(CashFlowProblems, ANewProblemStoresItsYearsWithoutDecimals) {
    TestableCDCF t;
    Generate(t, 1601, 1);
    const std::string text = FormatDecimals(t.m_Years, 0) + "#";
    EXPECT_NE(test::WriteBlock(t).bytes.find("#" + text), std::string::npos);
}

} // namespace
} // namespace marovin::cdcf_test
