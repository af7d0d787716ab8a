// Every stored figure of every family holds only what the family's draws can give, with room. A
// record holding a figure outside its field's range, or whose figures rebuilt for the question
// would leave theirs, is damaged: the review passes over it without a word of its own (the problem
// window says the one damaged-record message) and shows the records after it as ever. No freshly
// drawn problem is ever refused for it.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/RecordFields.h"
#include "templates/TestableCAlg3.h"
#include "templates/TestableCAlg4.h"
#include "templates/TestableCBV.h"
#include "templates/TestableCCAPM.h"
#include "templates/TestableCCC.h"
#include "templates/TestableCDCF.h"
#include "templates/TestableCFSA.h"
#include "templates/TestableCIR.h"
#include "templates/TestableCPD.h"
#include "templates/TestableCPV.h"
#include "templates/TestableCSV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marovin::figureranges_test {
namespace {

using Bond = test::TestableCBV;
using Term = test::TestableCIR;
using CashFlow = test::TestableCDCF;
using Stock = test::TestableCSV;
using Capm = test::TestableCCAPM;
using Portfolio = test::TestableCPD;
using CostOfCapital = test::TestableCCC;
using Project = test::TestableCPV;
using Statements = test::TestableCFSA;
using Mortgage = test::TestableCAlg3;
using Callable = test::TestableCAlg4;

// The figures damaged files were seen to hold: a figure just below the reader's own limit of
// 1e12, either way, and one too small for a single to hold in full.
constexpr float kHuge = 9.99e11f;
constexpr float kTiny = 1e-40f;

// --- The kit's range --------------------------------------------------------------------------

struct HeldCase {
    const char* name;
    FigureRange range;
    double figure;
    bool held;
};

void PrintTo(const HeldCase& c, std::ostream* os) {
    *os << c.name;
}

class FigureRangeHolds : public testing::TestWithParam<HeldCase> {};

TEST_P(FigureRangeHolds, AFigureWithinBothEndsAndHeldInFull) {
    EXPECT_EQ(GetParam().range.Holds(GetParam().figure), GetParam().held);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureRangeHolds,
    testing::Values(HeldCase{"Inside", {0.5, 200}, 12.5, true},
                    HeldCase{"AtTheLowEndAsASingle", {0.3, 70}, static_cast<double>(0.3f), true},
                    HeldCase{"AtTheHighEndAsASingle", {0.3, 70}, 70.0, true},
                    HeldCase{"JustBelowTheLowEnd",
                             {0.3, 70},
                             static_cast<double>(std::nextafter(0.3f, 0.0f)),
                             false},
                    HeldCase{"JustAboveTheHighEnd",
                             {0.3, 70},
                             static_cast<double>(std::nextafter(70.0f, 100.0f)),
                             false},
                    HeldCase{"ZeroWhereTheRangeHasIt", {0, 100}, 0.0, true},
                    HeldCase{"MinusZeroWhereTheRangeHasIt", {0, 100}, -0.0, true},
                    HeldCase{"ZeroWhereItHasNot", {0.5, 200}, 0.0, false},
                    HeldCase{"ANegativeFigureWhereTheRangeHasOne", {-5, 50}, -0.2, true},
                    HeldCase{"ANegativeFigureWhereItHasNone", {0, 100}, -0.01, false},
                    HeldCase{
                        "TheSmallestFullSingle", {0, 1}, std::numeric_limits<float>::min(), true},
                    HeldCase{"ASingleTooSmallToHoldInFull", {0, 1}, 1e-40, false},
                    HeldCase{"ANegativeOneTooSmall", {-1, 1}, -1e-40, false},
                    HeldCase{"NotANumber", {-1e6, 1e6}, kNaN, false},
                    HeldCase{"Infinity", {-1e6, 1e6}, kInf, false},
                    HeldCase{"MinusInfinity", {-1e6, 1e6}, -kInf, false},
                    HeldCase{"BelowTheReadersLimit", {-1e6, 1e6}, 9.99e11, false},
                    HeldCase{"BelowTheReadersLimitTheOtherWay", {-1e6, 1e6}, -9.99e11, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

// --- Every stored figure of every family ------------------------------------------------------

// A stored figure of a family: where it is in a problem, and the range the family states for it.
template <typename T> struct Figure {
    const char* name;
    float& (*field)(T&);
    double low;
    double high;
};

#define FIGURE(T, path, low, high)                                                                 \
    Figure<T> {                                                                                    \
#path, [](T & t) -> float& { return t.path; }, low, high                                   \
    }

// The single nearest a range's end, and the nearest full single beyond it.
float AtEnd(double end) {
    return static_cast<float>(end);
}

float Beyond(double end, float direction) {
    const float next = std::nextafter(AtEnd(end), direction);
    const bool heldInFull = next == 0.0f || std::abs(next) >= std::numeric_limits<float>::min();
    return heldInFull ? next : std::copysign(std::numeric_limits<float>::min(), next);
}

// The figures a field is set to and whether its record must read as sound: the ends of its range
// and just beyond them, the hostile figures of a damaged file.
template <typename T> std::vector<std::pair<float, bool>> TriedFigures(const Figure<T>& f) {
    return {{AtEnd(f.low), true},
            {AtEnd(f.high), true},
            {Beyond(f.low, -std::numeric_limits<float>::infinity()), false},
            {Beyond(f.high, std::numeric_limits<float>::infinity()), false},
            {kHuge, false},
            {-kHuge, false},
            {kTiny, false}};
}

class FamilyRecords : public test::MarovinTest {
protected:
    // A problem of `id` as a run draws it, from the generator seeded with `seed`.
    template <typename T> T Drawn(std::int16_t id, std::uint32_t seed) {
        SeedRandom(seed);
        T t = test::DrawProblem<T>(names, id, 1);
        t.FormatForVars();
        return t;
    }

    // The problems written, in order, as the records of a new file of a run, and its path. A
    // run's own file waits for no sync, which the tens of thousands of records the sweeps write
    // would otherwise each wait for; its records are the same bytes as a save file's.
    std::string WriteRun(std::initializer_list<TemplateClass*> problems) {
        CFile file;
        file.OpenFileTempSave();
        EXPECT_TRUE(file.IsFileOpen());
        std::int16_t number = 0;
        for (TemplateClass* t : problems) {
            test::RecordingAnswerMarkers unanswered(t->numAns());
            file.FileOutProblemBinary(&unanswered, *t, ++number);
        }
        file.CloseFile();
        return file.Name();
    }

    // The file reviewed as the problem window walks it: for each record, what is shown, or
    // nothing for a record passed over.
    std::vector<std::optional<ProblemText>> Reviewed(const std::string& path) {
        std::vector<std::optional<ProblemText>> shown;
        CFile file;
        file.setName(path);
        file.setWarning(false);
        CTemplate ids;
        EXPECT_TRUE(file.OpenFileReview(ids));
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            std::string code;
            EXPECT_TRUE(file.ReadProblemFileFormName(code));
            const std::int16_t id = ids.GetTemplateID(i);
            const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
            t->SetListObject(&names);
            t->setTemplateId(id);
            test::RecordingAnswerMarkers markers(t->numAns());
            shown.push_back(RunStoredProblem(*t, [&] {
                std::int16_t number = 0;
                return file.FileInProblemBinary(&markers, *t, true, number);
            }));
        }
        file.CloseFile();
        return shown;
    }

    // Each figure set in turn to each figure tried, in a problem of `id` written between two
    // sound ones (of a family quick to draw): the record reads as sound exactly when the figure
    // lies within its range, says nothing of its own, and the record after it shows its question.
    template <typename T>
    void ExpectEachFigureInItsRange(std::int16_t id, std::span<const Figure<T>> figures) {
        Capm before = Drawn<Capm>(2006, 11);
        const T drawn = Drawn<T>(id, 12);
        Capm after = Drawn<Capm>(2007, 13);
        const std::string afterQuestion = after.GenerateQuestion();
        for (const Figure<T>& f : figures) {
            for (const auto& [figure, sound] : TriedFigures(f)) {
                SCOPED_TRACE(testing::Message() << f.name << " = " << figure);
                T odd = drawn;
                f.field(odd) = figure;
                const std::string path = WriteRun({&before, &odd, &after});
                const std::string bytes = test::ReadBytes(path);
                const std::vector<std::optional<ProblemText>> shown = Reviewed(path);
                ASSERT_EQ(shown.size(), 3u);
                EXPECT_TRUE(shown[0].has_value());
                EXPECT_EQ(shown[1].has_value(), sound);
                ASSERT_TRUE(shown[2].has_value()) << "the record after it is still shown";
                EXPECT_EQ(shown[2]->question, afterQuestion);
                EXPECT_TRUE(dialogs.Shown().empty()) << "the window alone says why";
                EXPECT_EQ(test::ReadBytes(path), bytes) << "reading writes nothing";
                std::filesystem::remove(path);
            }
        }
    }

    // Where the runs' files are made (it is the temporary folder while the test runs).
    test::TempFolder folder;
    CNameList names;
};
const Figure<Bond> kBondFigures[] = {
    FIGURE(Bond, m_CouponRate, 0.5, 200),
    FIGURE(Bond, m_MarketYield, 0.5, 200),
    FIGURE(Bond, m_CouponPayment, 2, 1000),
    FIGURE(Bond, m_FaceValue, 100, 10000),
    FIGURE(Bond, m_BondPrice, 50, 20000),
    FIGURE(Bond, m_YieldToMaturity, 0.5, 200),
    FIGURE(Bond, m_EquivalentAnnualYield, 0.5, 200),
    FIGURE(Bond, m_CurrentYield, 0.5, 200),
    FIGURE(Bond, m_CallPrice, 100, 20000),
    FIGURE(Bond, m_YieldToCall, -100, 500),
    FIGURE(Bond, m_YieldToWorst, -100, 200),
    FIGURE(Bond, m_PeriodFraction, 0.01, 1),
    FIGURE(Bond, m_CleanPrice, 50, 20000),
    FIGURE(Bond, m_FullPrice, 50, 20000),
    FIGURE(Bond, m_HorizonYield, 0.5, 100),
    FIGURE(Bond, m_ReinvestmentRate, 0.5, 200),
    FIGURE(Bond, m_SalePrice, 50, 20000),
    FIGURE(Bond, m_TotalReturnToMaturity, -100, 200),
    FIGURE(Bond, m_TotalReturnToHorizon, -100, 500),
    FIGURE(Bond, m_OneBasisPoint, -0.1, 0.1),
    FIGURE(Bond, m_PriceValueBasisPoint, 0.02, 20),
    FIGURE(Bond, m_PercentPriceChange, -20, 20),
    FIGURE(Bond, m_MacaulayDuration, 0.5, 500),
    FIGURE(Bond, m_ModifiedDuration, 0.5, 500),
    FIGURE(Bond, m_AnnualDuration, 0.2, 200),
    FIGURE(Bond, m_PercentChangeByDuration, -20, 20),
    FIGURE(Bond, m_DollarChangeByDuration, -200, 200),
    FIGURE(Bond, m_Convexity, 5, 10000),
    FIGURE(Bond, m_AnnualConvexity, 2, 5000),
    FIGURE(Bond, m_PercentChangeDurConv, -500, 1000),
    FIGURE(Bond, m_PriceYieldDown, 50, 20000),
    FIGURE(Bond, m_PriceYieldUp, 50, 20000),
    FIGURE(Bond, m_ApproxDuration, 0.2, 200),
    FIGURE(Bond, m_ApproxConvexity, -10000, 10000),
};
const Figure<Term> kTermFigures[] = {
    FIGURE(Term, m_BondYield, 0.5, 200),       FIGURE(Term, m_TreasuryYield, 0.2, 200),
    FIGURE(Term, m_YieldSpreadBP, 5, 5000),    FIGURE(Term, m_RelativeSpread, 0.2, 1000),
    FIGURE(Term, m_YieldRatio, 10, 2000),      FIGURE(Term, m_TaxRate, 2.5, 100),
    FIGURE(Term, m_AfterTaxYield, 0.2, 200),   FIGURE(Term, m_EquivTaxableYield, 0.5, 500),
    FIGURE(Term, m_SpotRate[0], 0.2, 200),     FIGURE(Term, m_SpotRate[19], 0.2, 200),
    FIGURE(Term, m_ParCoupon[0], 0.2, 200),    FIGURE(Term, m_ParCoupon[19], 0.2, 200),
    FIGURE(Term, m_ForwardRate[0], 0.2, 200),  FIGURE(Term, m_ForwardRate[19], 0.2, 200),
    FIGURE(Term, m_MarketCoupon[0], 0.2, 200), FIGURE(Term, m_MarketCoupon[19], 0.2, 200),
};
const Figure<CashFlow> kCashFlowFigures[] = {
    FIGURE(CashFlow, m_Rate, 0.5, 200),   FIGURE(CashFlow, m_APR, 0.5, 200),
    FIGURE(CashFlow, m_EAR, 0.5, 200),    FIGURE(CashFlow, m_PeriodRate, 0.0001, 2),
    FIGURE(CashFlow, m_Years, 0.05, 500), FIGURE(CashFlow, m_PV, 50, 50000),
    FIGURE(CashFlow, m_FV, 50, 2e6),      FIGURE(CashFlow, m_PVA, 0, 2e6),
    FIGURE(CashFlow, m_PVADue, 0, 2e6),   FIGURE(CashFlow, m_FVA, 0, 2e7),
    FIGURE(CashFlow, m_FVADue, 0, 2e7),   FIGURE(CashFlow, m_PerpPayment, 0.5, 5e5),
    FIGURE(CashFlow, m_Growth, 0, 100),   FIGURE(CashFlow, m_PVPerp, 200, 5e8),
};
const Figure<Stock> kStockFigures[] = {
    FIGURE(Stock, m_LastDividend, 0.2, 100),      FIGURE(Stock, m_ForecastDividend, 0.2, 200),
    FIGURE(Stock, m_GrowthRate, 0.2, 100),        FIGURE(Stock, m_SupernormalGrowthRate, 0, 100),
    FIGURE(Stock, m_CashFlows[0], 0.2, 100),      FIGURE(Stock, m_CashFlows[1], 0.2, 100),
    FIGURE(Stock, m_HorizonPrice, 0, 5000),       FIGURE(Stock, m_PresentValue, 0.5, 2000),
    FIGURE(Stock, m_QuarterlyDividend, 0.05, 50), FIGURE(Stock, m_QuarterlyGrowthRate, 0.05, 20),
    FIGURE(Stock, m_QuarterlyReturn, 0.002, 5),   FIGURE(Stock, m_RequiredReturn, 1, 200),
    FIGURE(Stock, m_FutureValue, 0.5, 5000),
};
const Figure<Capm> kCapmFigures[] = {
    FIGURE(Capm, m_TBill, 0.3, 70),     FIGURE(Capm, m_MktRate, 1, 200),
    FIGURE(Capm, m_Prem, 0.2, 200),     FIGURE(Capm, m_Ret, 1, 200),
    FIGURE(Capm, m_Forecast, 0.5, 500), FIGURE(Capm, m_Beta, 0.02, 50),
    FIGURE(Capm, m_Beta1, -5, 50),      FIGURE(Capm, m_Beta2, -5, 50),
    FIGURE(Capm, m_Beta3, -5, 50),      FIGURE(Capm, m_BetaP, -5, 50),
};
const Figure<Portfolio> kPortfolioFigures[] = {
    FIGURE(Portfolio, m_StockRet1, 1, 200),     FIGURE(Portfolio, m_IndexRet1, 1, 200),
    FIGURE(Portfolio, m_StockRet2, 0.2, 100),   FIGURE(Portfolio, m_IndexRet2, 0.2, 100),
    FIGURE(Portfolio, m_StockRet3, 0.5, 200),   FIGURE(Portfolio, m_IndexRet3, 0.5, 200),
    FIGURE(Portfolio, m_StockExpRet, 0.5, 200), FIGURE(Portfolio, m_IndexExpRet, 0.5, 200),
    FIGURE(Portfolio, m_StockVar, 0, 500),      FIGURE(Portfolio, m_IndexVar, 0, 500),
    FIGURE(Portfolio, m_StockStdDev, 0, 100),   FIGURE(Portfolio, m_IndexStdDev, 0, 100),
    FIGURE(Portfolio, m_Covariance, -5, 5),     FIGURE(Portfolio, m_ExpRet1, 0.5, 200),
    FIGURE(Portfolio, m_ExpRet2, 0.5, 200),     FIGURE(Portfolio, m_ExpRet3, 0.5, 200),
    FIGURE(Portfolio, m_PortExpRet, 0.5, 200),  FIGURE(Portfolio, m_StdDev1, 1, 500),
    FIGURE(Portfolio, m_StdDev2, 1, 500),       FIGURE(Portfolio, m_Var1, 0.002, 2),
    FIGURE(Portfolio, m_Var2, 0.002, 2),        FIGURE(Portfolio, m_Correl, -1, 1),
    FIGURE(Portfolio, m_Cov12, -1, 2),          FIGURE(Portfolio, m_PortVar, 0, 2),
    FIGURE(Portfolio, m_PortStdDev, 0, 5),
};
const Figure<CostOfCapital> kCostOfCapitalFigures[] = {
    FIGURE(CostOfCapital, m_TBill, 0.3, 70),       FIGURE(CostOfCapital, m_MktRate, 1, 200),
    FIGURE(CostOfCapital, m_Beta, 0.05, 20),       FIGURE(CostOfCapital, m_Prem, 0.5, 200),
    FIGURE(CostOfCapital, m_Growth, 0.3, 70),      FIGURE(CostOfCapital, m_D0, 0.3, 60),
    FIGURE(CostOfCapital, m_D1, 0.3, 70),          FIGURE(CostOfCapital, m_Price, 2.5, 750),
    FIGURE(CostOfCapital, m_NPrice, 2, 750),       FIGURE(CostOfCapital, m_EquityRate, 0.5, 500),
    FIGURE(CostOfCapital, m_ProjectBeta, -5, 50),  FIGURE(CostOfCapital, m_Flot, 0, 100),
    FIGURE(CostOfCapital, m_TaxRate, 0, 100),      FIGURE(CostOfCapital, m_DebtFlot, 0, 100),
    FIGURE(CostOfCapital, m_CouponRate, 0.5, 200), FIGURE(CostOfCapital, m_Coupon, 5, 2000),
    FIGURE(CostOfCapital, m_PreRate, 0.5, 200),    FIGURE(CostOfCapital, m_NetPrice, 20, 50000),
    FIGURE(CostOfCapital, m_MktValue, 20, 50000),  FIGURE(CostOfCapital, m_RateCD, 0.2, 200),
    FIGURE(CostOfCapital, m_CapD, 1.5, 100),       FIGURE(CostOfCapital, m_CapP, 0, 100),
    FIGURE(CostOfCapital, m_CapE, 3, 100),         FIGURE(CostOfCapital, m_DByE, 1, 2000),
    FIGURE(CostOfCapital, m_OldDByE, 2, 600),      FIGURE(CostOfCapital, m_PreCostD, 0.5, 100),
    FIGURE(CostOfCapital, m_CostD, 0.2, 100),      FIGURE(CostOfCapital, m_CostP, 1, 120),
    FIGURE(CostOfCapital, m_CostE, 1, 200),        FIGURE(CostOfCapital, m_WACC, 0.5, 200),
};
const Figure<Project> kProjectFigures[] = {
    FIGURE(Project, m_DiscountRate, 0.5, 200),  FIGURE(Project, m_GrowthRate, 0.3, 70),
    FIGURE(Project, m_TaxRate, 3, 100),         FIGURE(Project, m_InitialCost, 0.5, 100),
    FIGURE(Project, m_BookValue, 0.1, 50),      FIGURE(Project, m_MarketValue, 0.1, 50),
    FIGURE(Project, m_Depreciation, 0, 20),     FIGURE(Project, m_Revenues, 0.5, 100),
    FIGURE(Project, m_Costs, 0.2, 100),         FIGURE(Project, m_Payables, 0.1, 20),
    FIGURE(Project, m_Receivables, 0.1, 50),    FIGURE(Project, m_Inventories, 0.1, 20),
    FIGURE(Project, m_WorkingCapital, 0.1, 50), FIGURE(Project, m_OperatingCashFlow, 0.05, 50),
    FIGURE(Project, m_FirstCashFlow, -10, 50),  FIGURE(Project, m_NPV, -100, 500),
    FIGURE(Project, m_IRR, -100, 1000),         FIGURE(Project, m_PI, 0, 50),
    FIGURE(Project, m_AnnuityFactor, 0.2, 100), FIGURE(Project, m_PVCosts, 1, 500),
    FIGURE(Project, m_EAC, 0.2, 100),
};
const Figure<Mortgage> kMortgageFigures[] = {
    FIGURE(Mortgage, m_Model.m_MortgageRate, 0.5, 200),
    FIGURE(Mortgage, m_Model.m_PassThroughRate, 0.5, 200),
    FIGURE(Mortgage, m_Model.m_PoolBalance, 10, 5000),
    FIGURE(Mortgage, m_Model.m_PoolPayment, 0.05, 100),
    FIGURE(Mortgage, m_Model.m_GrossInterest, 0.05, 50),
    FIGURE(Mortgage, m_Model.m_NetInterest, 0.05, 50),
    FIGURE(Mortgage, m_Model.m_SchedPrincipal, 0.01, 100),
    FIGURE(Mortgage, m_Model.m_BaseCPR, 0.1, 100),
    FIGURE(Mortgage, m_Model.m_BaseSMM, 0.005, 10),
    FIGURE(Mortgage, m_Model.m_CPR, 0.05, 100),
    FIGURE(Mortgage, m_Model.m_SMM, 0.002, 10),
    FIGURE(Mortgage, m_Model.m_SurvivalAtMonth, 0.05, 1),
    FIGURE(Mortgage, m_Model.m_Prepayment, 0.005, 50),
    FIGURE(Mortgage, m_Model.m_PassThroughCF, 0.05, 200),
    FIGURE(Mortgage, m_Model.m_CPRSchedule[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_CPRSchedule[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMSchedule[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMSchedule[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_Survival[0], 0, 1),
    FIGURE(Mortgage, m_Model.m_Survival[119], 0, 1),
    FIGURE(Mortgage, m_Model.m_LoanPayment, 20, 50000),
    FIGURE(Mortgage, m_Model.m_LoanInterest, 20, 50000),
    FIGURE(Mortgage, m_Model.m_LoanBalance, 2000, 5e6),
    FIGURE(Mortgage, m_Model.m_PTI, 2, 1000),
    FIGURE(Mortgage, m_Model.m_MonthlyIncome, 50, 2e5),
    FIGURE(Mortgage, m_Model.m_LTV, 5, 1000),
    FIGURE(Mortgage, m_Model.m_PropertyValue, 5000, 5e6),
    FIGURE(Mortgage, m_Model.m_TrancheAShare, 0.02, 1),
    FIGURE(Mortgage, m_Model.m_TrancheAPar, 2, 5000),
    FIGURE(Mortgage, m_Model.m_TrancheBPar, 2, 5000),
    FIGURE(Mortgage, m_Model.m_TrancheARate, 0.2, 200),
    FIGURE(Mortgage, m_Model.m_TrancheBRate, 0.02, 200),
    FIGURE(Mortgage, m_Model.m_TrancheACF, 0.02, 200),
    FIGURE(Mortgage, m_Model.m_TrancheBInterest, 0, 50),
    FIGURE(Mortgage, m_Model.m_OrigPayment, 0.05, 200),
    FIGURE(Mortgage, m_Model.m_OrigBalance, 10, 10000),
    FIGURE(Mortgage, m_Model.m_NoPrepayPrincipal[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_NoPrepayPrincipal[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_PrincipalSchedule[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_PrincipalSchedule[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_PaymentSchedule[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_PaymentSchedule[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_BalanceSchedule[0], 0, 10000),
    FIGURE(Mortgage, m_Model.m_BalanceSchedule[119], 0, 10000),
    FIGURE(Mortgage, m_Model.m_CashFlowSchedule[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_CashFlowSchedule[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_CFYield, 0.5, 200),
    FIGURE(Mortgage, m_Model.m_MonthlyYield, 0.05, 20),
    FIGURE(Mortgage, m_Model.m_Price, 5, 10000),
    FIGURE(Mortgage, m_Model.m_BEY, 0.5, 200),
    FIGURE(Mortgage, m_Model.m_TimeWeightedPV, 200, 5e5),
    FIGURE(Mortgage, m_Model.m_MacaulayDuration, 0.2, 100),
    FIGURE(Mortgage, m_Model.m_TimeWeightedPrincipalPV, 100, 5e5),
    FIGURE(Mortgage, m_Model.m_TimeWeightedPrepayPV, 20, 2e5),
    FIGURE(Mortgage, m_Model.m_PrincipalPV, 1, 5000),
    FIGURE(Mortgage, m_Model.m_PrepayPV, 0.5, 2000),
    FIGURE(Mortgage, m_Model.m_AverageLife, 0.2, 200),
    FIGURE(Mortgage, m_Model.m_YieldShift, 0.0001, 0.1),
    FIGURE(Mortgage, m_Model.m_YieldUp, 0.05, 10),
    FIGURE(Mortgage, m_Model.m_YieldDown, 0.05, 10),
    FIGURE(Mortgage, m_Model.m_CPRScheduleUp[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_CPRScheduleUp[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_CPRScheduleDown[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_CPRScheduleDown[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMScheduleUp[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMScheduleUp[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMScheduleDown[0], 0, 100),
    FIGURE(Mortgage, m_Model.m_SMMScheduleDown[119], 0, 100),
    FIGURE(Mortgage, m_Model.m_SurvivalUp[0], 0, 1),
    FIGURE(Mortgage, m_Model.m_SurvivalUp[119], 0, 1),
    FIGURE(Mortgage, m_Model.m_SurvivalDown[0], 0, 1),
    FIGURE(Mortgage, m_Model.m_SurvivalDown[119], 0, 1),
    FIGURE(Mortgage, m_Model.m_CashFlowUp[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_CashFlowUp[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_CashFlowDown[0], 0, 200),
    FIGURE(Mortgage, m_Model.m_CashFlowDown[119], 0, 200),
    FIGURE(Mortgage, m_Model.m_PriceUp, 5, 10000),
    FIGURE(Mortgage, m_Model.m_PriceDown, 5, 10000),
    FIGURE(Mortgage, m_Model.m_EffDuration, -500, 1000),
    FIGURE(Mortgage, m_Model.m_EffConvexity, -5e6, 5e6),
    FIGURE(Mortgage, m_Model.m_ReinvestRate, 0.05, 20),
    FIGURE(Mortgage, m_Model.m_HorizonPrice, 5, 10000),
    FIGURE(Mortgage, m_Model.m_TotalReturn, -100, 200),
};
const Figure<Callable> kCallableFigures[] = {
    FIGURE(Callable, m_Bond.couponRate, 0.5, 200),
    FIGURE(Callable, m_Bond.yield, 0.5, 200),
    FIGURE(Callable, m_Bond.coupon, 2, 1000),
    FIGURE(Callable, m_Bond.parValue, 100, 10000),
    FIGURE(Callable, m_Bond.treePrice, 50, 20000),
    FIGURE(Callable, m_Bond.price, 50, 20000),
    FIGURE(Callable, m_Bond.yieldToMaturity, 0.5, 200),
    FIGURE(Callable, m_Bond.callPrice, 50, 20000),
    FIGURE(Callable, m_Bond.yearsToCall, 0.2, 100),
    FIGURE(Callable, m_Bond.yieldToCall, -100, 200),
    FIGURE(Callable, m_Bond.yieldToWorst, -100, 200),
    FIGURE(Callable, m_Bond.macaulayDuration, 0.5, 100),
    FIGURE(Callable, m_Bond.modifiedDuration, 0.5, 100),
    FIGURE(Callable, m_Bond.convexity, 2, 1000),
    FIGURE(Callable, m_Bond.priceYieldDown, 50, 20000),
    FIGURE(Callable, m_Bond.priceYieldUp, 50, 20000),
    FIGURE(Callable, m_Bond.marketDuration, 0.5, 100),
    FIGURE(Callable, m_Bond.marketConvexity, -5000, 5000),
    FIGURE(Callable, m_Bond.growthRate, 0.2, 100),
    FIGURE(Callable, m_Bond.volatility, 2, 1000),
    FIGURE(Callable, m_Bond.upFactor, 0.1, 20),
    FIGURE(Callable, m_Bond.downFactor, 0.05, 1),
    FIGURE(Callable, m_Bond.growthFactor, 0.1, 20),
    FIGURE(Callable, m_Bond.upProbability, 0, 1),
    FIGURE(Callable, m_Bond.callValue, 0, 5000),
    FIGURE(Callable, m_Bond.callValueUp, 0, 5000),
    FIGURE(Callable, m_Bond.callValueDown, 0, 5000),
    FIGURE(Callable, m_Bond.bondValue, 50, 20000),
    FIGURE(Callable, m_Bond.bondValueUp, 50, 20000),
    FIGURE(Callable, m_Bond.bondValueDown, 50, 20000),
    FIGURE(Callable, m_Bond.callableValue, 50, 20000),
    FIGURE(Callable, m_Bond.yieldDropPoints, 0, 5000),
    FIGURE(Callable, m_Bond.intrinsicValue, 0, 5000),
    FIGURE(Callable, m_Bond.timeValue, -1000, 1000),
    FIGURE(Callable, m_Bond.optCallValue, 0, 5000),
    FIGURE(Callable, m_Bond.optBondValue, 50, 20000),
    FIGURE(Callable, m_Bond.optCallableValue, 50, 20000),
    FIGURE(Callable, m_Bond.optCallValueUp, 0, 5000),
    FIGURE(Callable, m_Bond.optBondValueUp, 50, 20000),
    FIGURE(Callable, m_Bond.optCallValueDown, 0, 5000),
    FIGURE(Callable, m_Bond.optBondValueDown, 50, 20000),
    FIGURE(Callable, m_Bond.deltaUp, 0, 10),
    FIGURE(Callable, m_Bond.deltaDown, 0, 10),
    FIGURE(Callable, m_Bond.gamma, -10, 10),
    FIGURE(Callable, m_Bond.optionAdjDuration, -50, 50),
    FIGURE(Callable, m_Bond.optionAdjConvexity, -1e5, 1e3),
};
const Figure<Statements> kStatementsFigures[] = {
    FIGURE(Statements, At(CFSA::kCash), 1e4, 3e6),
    FIGURE(Statements, At(CFSA::kMarketableSecurities), 1e4, 1e7),
    FIGURE(Statements, At(CFSA::kReceivables), 2e4, 2e7),
    FIGURE(Statements, At(CFSA::kInventory), 2e4, 2e7),
    FIGURE(Statements, At(CFSA::kOtherCurrentAssets), 5e3, 5e6),
    FIGURE(Statements, At(CFSA::kCurrentAssets), 5e4, 5e7),
    FIGURE(Statements, At(CFSA::kGrossFixedAssets), 1e5, 2e8),
    FIGURE(Statements, At(CFSA::kOtherFixedAssets), 5e4, 1e8),
    FIGURE(Statements, At(CFSA::kAccumulatedDepreciation), 2e4, 1e8),
    FIGURE(Statements, At(CFSA::kNetFixedAssets), 1e5, 2e8),
    FIGURE(Statements, At(CFSA::kTotalAssets), 2e5, 2e8),
    FIGURE(Statements, At(CFSA::kAccountsPayable), 1e4, 1e7),
    FIGURE(Statements, At(CFSA::kNotesPayable), 2e3, 2e6),
    FIGURE(Statements, At(CFSA::kAccruedExpenses), 2e3, 2e6),
    FIGURE(Statements, At(CFSA::kOtherCurrentLiabilities), 2e4, 5e7),
    FIGURE(Statements, At(CFSA::kCurrentLiabilities), 2e4, 5e7),
    FIGURE(Statements, At(CFSA::kLongTermDebt), 1e4, 5e7),
    FIGURE(Statements, At(CFSA::kPreferredStock), 2e3, 1e7),
    FIGURE(Statements, At(CFSA::kRetainedEarnings), -5e7, 5e7),
    FIGURE(Statements, At(CFSA::kCommonStock), 5e4, 1e8),
    FIGURE(Statements, At(CFSA::kShareholdersEquity), 1e5, 2e8),
    FIGURE(Statements, At(CFSA::kTotalLiabilitiesAndEquity), 2e5, 2e8),
    FIGURE(Statements, At(CFSA::kSales), 2e4, 1e8),
    FIGURE(Statements, At(CFSA::kCostOfGoods), 1e4, 5e7),
    FIGURE(Statements, At(CFSA::kGrossProfit), 2e4, 5e7),
    FIGURE(Statements, At(CFSA::kGAExpenses), 2e3, 2e7),
    FIGURE(Statements, At(CFSA::kEBDIT), 1e4, 5e7),
    FIGURE(Statements, At(CFSA::kDepreciation), 5e3, 2e7),
    FIGURE(Statements, At(CFSA::kEBIT), 1e4, 5e7),
    FIGURE(Statements, At(CFSA::kInterest), 2e3, 1e7),
    FIGURE(Statements, At(CFSA::kEBT), -5e7, 5e7),
    FIGURE(Statements, At(CFSA::kTaxRate), 3, 100),
    FIGURE(Statements, At(CFSA::kTaxes), 0, 2e7),
    FIGURE(Statements, At(CFSA::kNetIncome), -5e7, 5e7),
    FIGURE(Statements, At(CFSA::kCashFlow), 1e4, 5e7),
    FIGURE(Statements, At(CFSA::kPrefDividends), 100, 1e6),
    FIGURE(Statements, At(CFSA::kStockOutstanding), 2e3, 1e7),
    FIGURE(Statements, At(CFSA::kCommonDividends), 200, 1e6),
    FIGURE(Statements, At(CFSA::kAdditionToRetainedEarnings), -5e7, 5e7),
    FIGURE(Statements, At(CFSA::kRetainedEarningsStart), -5e7, 5e7),
    FIGURE(Statements, At(CFSA::kScheduleTax), -1e7, 1e7),
    FIGURE(Statements, At(CFSA::kScheduleTaxTopBracket), -1e7, 1e7),
    FIGURE(Statements, At(CFSA::kEPS), -100, 100),
    FIGURE(Statements, At(CFSA::kInvTurnover), 0.02, 200),
    FIGURE(Statements, At(CFSA::kCurrentRatio), 0.1, 20),
    FIGURE(Statements, At(CFSA::kWorkCapital), 5e3, 2e7),
    FIGURE(Statements, At(CFSA::kQuickRatio), 0.02, 20),
    FIGURE(Statements, At(CFSA::kTotalDebtAssetsRatio), 0.02, 10),
    FIGURE(Statements, At(CFSA::kTotalDebtEquity), 0.02, 20),
    FIGURE(Statements, At(CFSA::kReturnOnEquity), -5, 5),
};

#undef FIGURE

// The family's id whose record every stored figure of the table is tried in: a table id where
// only those store their amounts, and a project whose yearly flows do not grow, so that a figure
// at its range's end rebuilds flows no problem leaves.
TEST_F(FamilyRecords, BondFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Bond>(1000, kBondFigures);
}

TEST_F(FamilyRecords, TermStructureFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Term>(1300, kTermFigures);
}

TEST_F(FamilyRecords, CashFlowFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<CashFlow>(1601, kCashFlowFigures);
}

TEST_F(FamilyRecords, StockFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Stock>(2105, kStockFigures);
}

TEST_F(FamilyRecords, CapmFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Capm>(2006, kCapmFigures);
}

TEST_F(FamilyRecords, PortfolioFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Portfolio>(2200, kPortfolioFigures);
}

TEST_F(FamilyRecords, CostOfCapitalFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<CostOfCapital>(2300, kCostOfCapitalFigures);
}

TEST_F(FamilyRecords, ProjectFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Project>(2400, kProjectFigures);
}

TEST_F(FamilyRecords, StatementFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Statements>(2500, kStatementsFigures);
}

TEST_F(FamilyRecords, MortgageFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Mortgage>(1400, kMortgageFigures);
}

TEST_F(FamilyRecords, CallableBondFiguresHoldTheirRanges) {
    ExpectEachFigureInItsRange<Callable>(1800, kCallableFigures);
}

// --- Figures a question shows rebuilt -------------------------------------------------------

// A project whose yearly flows grow (2402, 2410) or grow with noise of up to $2 million either
// way (2401, 2409, 2414) rebuilds them from its stored growth, operating cash flow and life of
// five to nine years: year t brings about ocf x (1 + g)^(t - 1). The draws give flows below
// $11 million; flows past $100 million show no drawn problem, and a growth beyond its range
// builds "1.512232E+07".
struct RebuiltCase {
    const char* name;
    std::int16_t id;
    std::int16_t years;
    float growth; // %
    float operatingCashFlow;
    bool sound;
};

void PrintTo(const RebuiltCase& c, std::ostream* os) {
    *os << c.name;
}

class RebuiltFlows : public FamilyRecords, public testing::WithParamInterface<RebuiltCase> {};

TEST_P(RebuiltFlows, ThatNoDrawGivesMakeTheRecordDamaged) {
    const RebuiltCase& c = GetParam();
    Project before = Drawn<Project>(c.id, 21);
    Project odd = Drawn<Project>(c.id, 22);
    Project after = Drawn<Project>(c.id, 23);
    const std::string afterQuestion = after.GenerateQuestion();
    odd.m_Years = c.years;
    odd.m_GrowthRate = c.growth;
    odd.m_OperatingCashFlow = c.operatingCashFlow;
    odd.m_FirstCashFlow = c.operatingCashFlow;
    const std::string path = WriteRun({&before, &odd, &after});
    const std::vector<std::optional<ProblemText>> shown = Reviewed(path);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].has_value());
    EXPECT_EQ(shown[1].has_value(), c.sound);
    ASSERT_TRUE(shown[2].has_value());
    EXPECT_EQ(shown[2]->question, afterQuestion);
    EXPECT_TRUE(dialogs.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Projects, RebuiltFlows,
    testing::Values(
        // The largest flows a draw gives: $4.6 million x 1.07^8 = $7.9 million.
        RebuiltCase{"GrowingAsDrawn", 2402, 9, 7.0f, 4.6f, true},
        RebuiltCase{"NoisyAsDrawn", 2401, 9, 7.0f, 4.6f, true},
        // At the top of the growth's range: $0.2 million x 1.7^8 = $14 million.
        RebuiltCase{"FastGrowthOfASmallFlow", 2410, 9, 70.0f, 0.2f, true},
        // $4 million x 1.7^8 = $279 million in the ninth year, from inputs all in range.
        RebuiltCase{"FastGrowthOverNineYears", 2402, 9, 70.0f, 4.0f, false},
        RebuiltCase{"FastNoisyGrowthOverNineYears", 2409, 9, 70.0f, 4.0f, false},
        RebuiltCase{"FastOutflowGrowthOverNineYears", 2414, 9, 70.0f, 4.0f, false},
        // $4 million x 1.7^4 = $33 million, give or take two, in the fifth and last year.
        RebuiltCase{"FastGrowthOverFiveYears", 2401, 5, 70.0f, 4.0f, true},
        // $50 million x 1.07^4 = $65.5 million in the fifth year.
        RebuiltCase{"TheLargestFlowOverFiveYears", 2402, 5, 7.0f, 50.0f, true},
        // $50 million x 1.07^8 = $86 million, give or take two.
        RebuiltCase{"TheLargestFlowGrowingAsDrawn", 2401, 9, 7.0f, 50.0f, true},
        // The growths of a damaged file: "1.512232E+07 ... 6.109568E+11" and "Inf".
        RebuiltCase{"TwentyThousandPercent", 2401, 9, 20000.0f, 4.0f, false},
        RebuiltCase{"AGrowthBelowTheReadersLimit", 2409, 9, kHuge, 4.0f, false},
        RebuiltCase{"AGrowthOfAFlowBelowTheReadersLimit", 2414, 5, 5.0f, kHuge, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

// --- No drawn problem is refused --------------------------------------------------------------

// Draws per id and wording. The callable-bond and mortgage draws build rate trees and pools,
// twenty to forty times the work of the others, and take fewer.
std::uint32_t DrawsFor(const std::string& code) {
    return code == "AL4" || code == "AL3" ? 10 : 60;
}

TEST_F(FamilyRecords, EveryNewProblemOfEveryIdAndWordingReadsBackSound) {
    for (const std::int16_t id : ServedTemplateIds()) {
        SCOPED_TRACE(id);
        std::string path;
        std::vector<std::string> questions;
        {
            CFile file;
            file.OpenFileTempSave();
            ASSERT_TRUE(file.IsFileOpen());
            path = file.Name();
            std::int16_t number = 0;
            test::ForEveryNewProblem(names, {id}, DrawsFor(GetClassFromTemplate(id)->Name()), 4099u,
                                     [&](TemplateClass& t, const ProblemText& shown, std::int16_t,
                                         std::int16_t, std::uint32_t) {
                                         test::RecordingAnswerMarkers unanswered(t.numAns());
                                         file.FileOutProblemBinary(&unanswered, t, ++number);
                                         questions.push_back(shown.question);
                                     });
            file.CloseFile();
        }
        const std::vector<std::optional<ProblemText>> reviewed = Reviewed(path);
        ASSERT_EQ(reviewed.size(), questions.size());
        for (std::size_t i = 0; i < reviewed.size(); ++i) {
            ASSERT_TRUE(reviewed[i].has_value()) << "record " << i + 1 << ": " << questions[i];
            EXPECT_EQ(reviewed[i]->question, questions[i]);
        }
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::figureranges_test
