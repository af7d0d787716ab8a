/*
 * Makes members of CSV public for the tests through using-declarations and adds nothing, so a
 * TestableCSV behaves as a CSV in the same state. Beyond the fields, the Draw methods, CalcPeriod,
 * BuildCashFlowTable and each BuildQuestion method are opened, so a test can run one step at a
 * time on inputs it set itself.
 */
#pragma once

// CSV with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw.

#include "templates/equity/CSV.h"

namespace marovin::test {

// A using-declaration opens every overload of a method name at once. Most inputs are paired with a
// Text field of the same stem, and m_CashFlows and m_CashFlowTexts are opened as a pair of their
// own. Each name must remain declared in CSV and reachable from a derived class for the header to
// compile.
class TestableCSV : public CSV {
public:
    using CSV::BuildCashFlowTable;
    using CSV::BuildQuestion1705;
    using CSV::BuildQuestion1706;
    using CSV::BuildQuestion2100;
    using CSV::BuildQuestion2101;
    using CSV::BuildQuestion2102;
    using CSV::BuildQuestion2103;
    using CSV::BuildQuestion2104;
    using CSV::BuildQuestion2105;
    using CSV::BuildQuestion2106;
    using CSV::BuildQuestion2107;
    using CSV::BuildQuestion2108;
    using CSV::BuildQuestion2109;
    using CSV::BuildQuestion2110;
    using CSV::BuildQuestion2111;
    using CSV::BuildQuestion2112;
    using CSV::BuildQuestion2113;
    using CSV::CalcPeriod;
    using CSV::CorpName;
    using CSV::CorrectSolution;
    using CSV::DrawForecastYears;
    using CSV::DrawGrowthRate;
    using CSV::DrawLastDividend;
    using CSV::DrawRequiredReturn;
    using CSV::DrawSupernormalGrowthRate;
    using CSV::m_CashFlows;
    using CSV::m_CashFlowTexts;
    using CSV::m_CorpIdx;
    using CSV::m_ForecastDividend;
    using CSV::m_ForecastDividendText;
    using CSV::m_ForecastYears;
    using CSV::m_ForecastYearsText;
    using CSV::m_FutureValue;
    using CSV::m_GrowthRate;
    using CSV::m_GrowthRateText;
    using CSV::m_HoldingYears;
    using CSV::m_HoldingYearsText;
    using CSV::m_HorizonPrice;
    using CSV::m_HorizonPriceText;
    using CSV::m_LastDividend;
    using CSV::m_LastDividendText;
    using CSV::m_NameIdx;
    using CSV::m_PeriodIndex;
    using CSV::m_PresentValue;
    using CSV::m_PresentValueText;
    using CSV::m_QuarterlyDividend;
    using CSV::m_QuarterlyDividendText;
    using CSV::m_QuarterlyGrowthRate;
    using CSV::m_QuarterlyGrowthRateText;
    using CSV::m_QuarterlyReturn;
    using CSV::m_RequiredReturn;
    using CSV::m_RequiredReturnText;
    using CSV::m_SupernormalGrowthRate;
    using CSV::m_SupernormalGrowthRateText;
    using CSV::PersonName;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
