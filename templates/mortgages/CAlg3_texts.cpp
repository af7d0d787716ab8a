// What the student reads of a mortgage problem: the display texts the wordings quote. They are
// rebuilt from the stored fields each time, never kept in the record, so a problem read back
// from a file reads as when it was drawn.

#include "templates/mortgages/CAlg3.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

namespace marovin {
namespace {

// "$2.784 million": pool money, which the questions quote in millions.
std::string Millions(float value, std::int16_t decimals) {
    return FormatMillions(FixedText(value, decimals));
}

} // namespace

void CAlg3::FormatForVars() {
    const mortgage::MortgageModel& d = m_Model;
    m_TermYearsText = WholeText(d.m_TermYears);
    m_MortgageRateText = PercentText(d.m_MortgageRate, 2);
    m_PassThroughRateText = PercentText(d.m_PassThroughRate, 2);
    m_MonthText = WholeText(d.m_Month);
    // The balance is drawn in whole millions and shown as drawn.
    m_PoolBalanceText = FormatMillions(GeneralText(d.m_PoolBalance));
    m_SchedPrincipalText = Millions(d.m_SchedPrincipal, 3);
    m_BaseCPRText = PercentText(d.m_BaseCPR, 2);
    m_PSAText = WholeText(d.m_PSA);
    m_CPRText = PercentText(d.m_CPR, 2);
    m_SMMText = PercentText(d.m_SMM, 5);
    m_PrepaymentText = Millions(d.m_Prepayment, 2);

    m_LoanAmountText = MoneyText(static_cast<float>(d.m_LoanAmount), 0);
    m_LoanPaymentText = MoneyText(d.m_LoanPayment, 2);
    m_MonthlyIncomeText = MoneyText(d.m_MonthlyIncome, 2);
    m_PropertyValueText = MoneyText(d.m_PropertyValue, 0);
}

} // namespace marovin
