// What the student reads of a mortgage problem: the display texts the wordings quote. They are
// rebuilt from the stored fields each time, never kept in the record, so a problem read back
// from a file reads as when it was drawn.

#include "templates/mortgages/CAlg3.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"
#include "templates/mortgages/MbsAnalytics.h"

namespace marovin {
namespace c_alg3_texts {
namespace {

// "$2.784 million": pool money, which the questions quote in millions.
std::string Millions(float value, std::int16_t decimals) {
    return FormatMillions(FixedText(value, decimals));
}

// The flows of a holding period as the total-return questions list them: "$1.234 million,
// $1.229 million and $1.225 million", three decimals, no thousands separator.
std::string FlowList(const mortgage::MortgageModel& d) {
    std::string list;
    const int first = d.m_Month;
    const int last = d.m_Month + d.m_HorizonMonths - 1;
    for (int i = first; i <= last; ++i) {
        const float flow = i >= 0 && i < mortgage::kScheduleMonths
                               ? d.m_CashFlowSchedule[static_cast<std::size_t>(i)]
                               : 0.0f;
        if (i > first) {
            list += i == last ? " and " : ", ";
        }
        list += Millions(flow, mortgage::kListedFlowDecimals);
    }
    return list;
}

} // namespace
} // namespace c_alg3_texts

void CAlg3::FormatForVars() {
    const mortgage::MortgageModel& d = m_Model;
    m_TermYearsText = WholeText(d.m_TermYears);
    m_MortgageRateText = PercentText(d.m_MortgageRate, 2);
    m_PassThroughRateText = PercentText(d.m_PassThroughRate, 2);
    m_MonthText = WholeText(d.m_Month);
    // The balance is drawn in whole millions and shown as drawn.
    m_PoolBalanceText = FormatMillions(GeneralText(d.m_PoolBalance));
    m_SchedPrincipalText = c_alg3_texts::Millions(d.m_SchedPrincipal, 3);
    m_BaseCPRText = PercentText(d.m_BaseCPR, 2);
    m_PSAText = WholeText(d.m_PSA);
    m_CPRText = PercentText(d.m_CPR, 2);
    m_SMMText = PercentText(d.m_SMM, 5);
    // The prepayment is printed to the three decimals it is worked to, as where it is asked for.
    m_PrepaymentText = c_alg3_texts::Millions(d.m_Prepayment, 3);

    m_LoanAmountText = MoneyText(static_cast<float>(d.m_LoanAmount), 0);
    m_LoanPaymentText = MoneyText(d.m_LoanPayment, 2);
    m_MonthlyIncomeText = MoneyText(d.m_MonthlyIncome, 2);
    m_PropertyValueText = MoneyText(d.m_PropertyValue, 0);

    // A tranche's balance is a whole number of twentieths of a balance in tens of millions: it
    // never has a third decimal.
    m_TrancheAParText = c_alg3_texts::Millions(d.m_TrancheAPar, 2);
    m_TrancheBParText = c_alg3_texts::Millions(d.m_TrancheBPar, 2);
    m_TrancheARateText = PercentText(d.m_TrancheARate, 2);
    m_TrancheBRateText = PercentText(d.m_TrancheBRate, 2);

    // Prices show the decimals they are kept to: four where the question differences them for
    // the convexity, cents otherwise. The analysis questions quote them in millions, as the
    // pool's money, and their sums in the millions the prices are in.
    const std::int16_t priceDecimals = mortgage::GetPriceDecimals(m_templateId);
    const bool inMillions = m_templateId >= 1431;
    const auto price = [&](float value) {
        return inMillions ? c_alg3_texts::Millions(value, priceDecimals)
                          : PrefixDollar(FixedText(value, priceDecimals));
    };
    m_MonthlyYieldText = PercentText(d.m_MonthlyYield, 2);
    m_PriceText = price(d.m_Price);
    // Each month's flow is weighted by its months from today: the sum is in dollar-months of the
    // money the price is quoted in, millions, and over the price gives months.
    m_TimeWeightedPVText = GeneralText(d.m_TimeWeightedPV) + " million dollar-months";
    m_TimeWeightedPrincipalPVText =
        FixedText(d.m_TimeWeightedPrincipalPV, 2) + " million dollar-months";
    m_TimeWeightedPrepayPVText = FixedText(d.m_TimeWeightedPrepayPV, 2) + " million dollar-months";
    m_PrincipalPVText = c_alg3_texts::Millions(d.m_PrincipalPV, 2);
    m_PrepayPVText = c_alg3_texts::Millions(d.m_PrepayPV, 2);
    m_PSAUpText = WholeText(d.m_PSAUp);
    m_PSADownText = WholeText(d.m_PSADown);
    m_YieldUpText = PercentText(d.m_YieldUp, 4);
    m_YieldDownText = PercentText(d.m_YieldDown, 4);
    m_YieldUpPlainText = GeneralText(d.m_YieldUp);
    m_YieldDownPlainText = GeneralText(d.m_YieldDown);
    m_PriceUpText = price(d.m_PriceUp);
    m_PriceDownText = price(d.m_PriceDown);
    m_HorizonMonthsText = WholeText(d.m_HorizonMonths);
    m_ReinvestRateText = PercentText(d.m_ReinvestRate, 2);
    m_HorizonPriceText = price(d.m_HorizonPrice);
    m_HorizonCashFlowsText = c_alg3_texts::FlowList(d);
    m_HorizonCountText = d.m_HorizonMonths == 3 ? "three" : "four";
}

} // namespace marovin
