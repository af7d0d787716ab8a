// The stock valuation draw, the calculation procedures behind every result and the class's
// fields of the problem record. One draw serves all sixteen ids; the id decides
// which draws are taken (the period index, the forecast years, the supernormal rate, the table of
// amounts) and how the dividends, the horizon price and the present value are worked. The
// procedures that branch read only the id (and the table amounts, which the table ids' present
// value sums).
//
// Every figure is a single, and so is nearly every step: the powers of the dividends and the
// discount factor of the horizon price are built by repeated single multiplication. The draw
// makes the figures a question prints with these steps, and a stored problem keeps them; the
// answers and the worksheet work from those figures as printed, in double precision
// (CSV_worksheet.cpp).

#include "templates/equity/CSV.h"

#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/RecordFields.h"

#include <cmath>
#include <string>

namespace marovin {
namespace csv {
namespace {

// How the id shapes the problem. Constant growth has no forecast period; the growth-formula ids
// grow the last dividend through theirs; the table ids draw each forecast amount.
bool IsConstantGrowth(std::int16_t id) {
    return (id >= 2100 && id <= 2103) || (id >= 2108 && id <= 2111);
}

bool IsGrowthFormula(std::int16_t id) {
    return id == 1705 || id == 2104 || id == 2106;
}

bool IsTable(std::int16_t id) {
    return id == 1706 || id == 2105 || id == 2107 || id == 2112 || id == 2113;
}

bool HasForecast(std::int16_t id) {
    return IsGrowthFormula(id) || IsTable(id);
}

// The ids whose horizon price is asked from the dividend after the forecast period: the last
// amount grows one more year before the constant-growth price is taken.
bool GrowsPastTheHorizon(std::int16_t id) {
    return id == 1705 || id == 1706 || id == 2106 || id == 2107;
}

// A finite stream of cash flows: nothing is worth anything after the last amount.
bool IsFiniteStream(std::int16_t id) {
    return id == 2112 || id == 2113;
}

// A lattice point: `centre` plus `steps` steps of `step`, worked in double precision and held as
// a single, so 5.23 is kept as the single nearest it.
float OnLattice(double centre, float steps, double step) {
    return static_cast<float>(steps * step + centre);
}

// (1 + rate)^periods by repeated single multiplication; 1 for no periods.
float CompoundSingle(float rate, std::int16_t periods) {
    const float factor = 1.0f + rate;
    float power = 1.0f;
    for (std::int16_t t = 1; t <= periods; ++t) {
        power = power * factor;
    }
    return power;
}

// The amount of year `year` (1-based) of a table. The worksheet hands the years in and its
// bounds keep them within the table, so a year beyond the slots is a fault of the caller, never
// something to compute on.
float TableAmount(const CSV::Amounts& table, std::int16_t year) {
    if (year < 1 || static_cast<std::size_t>(year) > table.size()) {
        throw MarovinError("CSV:CalcPresentValue: no table amount for year " +
                           GeneralText(std::int32_t{year}));
    }
    return table[static_cast<std::size_t>(year - 1)];
}

} // namespace
} // namespace csv

CSV::CSV() : FamilyTemplate(-1) {}

void CSV::InitForVars() {
    // The draws come in a fixed order; the ones an id does not need are not taken at all, so a
    // seed gives the same problem whenever it is drawn for the same id.
    m_PeriodIndex = CalcPeriod();
    m_ForecastYears = DrawForecastYears();
    m_HoldingYears = static_cast<std::int16_t>(DrawSingle(4.0f) + 4.0f);
    m_RequiredReturn = DrawRequiredReturn();
    m_SupernormalGrowthRate = DrawSupernormalGrowthRate();
    m_GrowthRate = DrawGrowthRate();
    m_QuarterlyGrowthRate = m_GrowthRate / 4.0f;
    m_LastDividend = DrawLastDividend();

    // The procedures take fractions.
    const float g = m_GrowthRate / 100.0f;
    const float gs = m_SupernormalGrowthRate / 100.0f;
    const float k = m_RequiredReturn / 100.0f;

    if (m_ForecastYears == 0) {
        // Constant growth from next year on: the price is the next dividend capitalised.
        m_ForecastDividend = CalcDividendInYear(1, m_LastDividend, g, gs);
        m_HorizonPrice = CalcHorizonPrice(m_ForecastDividend, g, k);
    } else {
        // The dividend of the last forecast year; for the table ids an amount of its own, drawn
        // before the table.
        m_ForecastDividend = CalcDividendInYear(m_ForecastYears, m_LastDividend, g, gs);
        if (csv::IsTable(m_templateId)) {
            for (std::int16_t t = 1; t <= m_ForecastYears; ++t) {
                m_CashFlows[static_cast<std::size_t>(t - 1)] =
                    CalcDividendInYear(t, m_LastDividend, g, g);
            }
            m_HorizonPrice =
                CalcHorizonPrice(m_CashFlows[static_cast<std::size_t>(m_ForecastYears - 1)], g, k);
        } else if (csv::IsGrowthFormula(m_templateId)) {
            m_HorizonPrice = CalcHorizonPrice(m_ForecastDividend, g, k);
        }
    }

    m_QuarterlyDividend = m_ForecastDividend / 4.0f;
    m_PresentValue = CalcPresentValue(m_ForecastYears, m_LastDividend, m_HorizonPrice, k, g, gs);
    m_QuarterlyReturn =
        CalcExpectedReturn(m_QuarterlyDividend, m_PresentValue, m_QuarterlyGrowthRate / 100.0f);
    m_FutureValue = CalcFutureValue(m_PresentValue, k, m_ForecastYears);

    // The investor and the corporation of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

// --- Draws --------------------------------------------------------------------------------------

float CSV::DrawLastDividend() {
    // $3.30 to $5.70 in steps of 5 cents.
    return csv::OnLattice(4.5, DrawSingle(49.0f) - 24.0f, 0.05);
}

float CSV::DrawRequiredReturn() {
    // 12.00 % to 18.00 %: always at least 5 points above the growth rate, so no price divides
    // by a small difference.
    return csv::OnLattice(15.0, DrawSingle(601.0f) - 300.0f, 0.01);
}

float CSV::DrawGrowthRate() {
    return csv::OnLattice(5.0, DrawSingle(401.0f) - 200.0f, 0.01);
}

float CSV::DrawSupernormalGrowthRate() const {
    // The mixed cash flows of 1705 hold their amount steady through the forecast period.
    if (m_templateId == 1705) {
        return 0.0f;
    }
    return csv::OnLattice(9.0, DrawSingle(201.0f) - 100.0f, 0.01);
}

std::int16_t CSV::DrawForecastYears() const {
    if (!csv::HasForecast(m_templateId)) {
        return 0;
    }
    return static_cast<std::int16_t>(DrawSingle(6.0f) + 2.0f);
}

std::int16_t CSV::CalcPeriod() {
    switch (m_templateId) {
    case 2100:
    case 2101:
    case 2104:
    case 2105:
    case 2108:
    case 2110:
    case 2112:
    case 2113:
        return 1;
    case 1705:
    case 1706:
    case 2102:
    case 2103:
    case 2106:
    case 2107:
    case 2109:
    case 2111:
        return m_ProblemTemplate.CalcPeriodIndex(3);
    default:
        MsgBox("CalcPeriod:  unknown template");
        return 0;
    }
}

// --- Calculation procedures ---------------------------------------------------------------------

float CSV::CalcDividendInYear(std::int16_t year, float dividend, float growth,
                              float supernormalGrowth) const {
    if (csv::IsTable(m_templateId)) {
        // Each amount of a table is a draw of its own, $3.30 to $5.70 in steps of 10 cents; the
        // year and the rates play no part.
        return static_cast<float>((DrawSingle(25.0f) - 12.0f) / 10.0 + 4.5);
    }
    if (csv::IsGrowthFormula(m_templateId)) {
        return csv::CompoundSingle(supernormalGrowth, year) * dividend;
    }
    if (csv::IsConstantGrowth(m_templateId)) {
        return csv::CompoundSingle(growth, year) * dividend;
    }
    return 1.0f;
}

float CSV::CalcHorizonPrice(float dividend, float growth, float required) const {
    if (csv::IsFiniteStream(m_templateId)) {
        return 0.0f;
    }
    const float next =
        csv::GrowsPastTheHorizon(m_templateId) ? dividend * (1.0f + growth) : dividend;
    return next / (required - growth);
}

float CSV::CalcPresentValue(std::int16_t years, float dividend, float horizonPrice, float required,
                            float growth, float supernormalGrowth) const {
    if (csv::IsConstantGrowth(m_templateId)) {
        // No forecast period: the price today is the horizon price.
        return horizonPrice;
    }
    if (!csv::HasForecast(m_templateId)) {
        return 0.0f;
    }
    const float onePlusRequired = 1.0f + required;
    float sum = 0.0f;
    for (std::int16_t t = 1; t <= years; ++t) {
        const float amount = csv::IsGrowthFormula(m_templateId)
                                 ? CalcDividendInYear(t, dividend, growth, supernormalGrowth)
                                 : csv::TableAmount(m_CashFlows, t);
        const auto discount = static_cast<float>(std::pow(static_cast<double>(onePlusRequired), t));
        sum = sum + amount / discount;
    }
    return horizonPrice / csv::CompoundSingle(required, years) + sum;
}

float CSV::CalcExpectedReturn(float dividend, float price, float growth) {
    return dividend / price + growth;
}

float CSV::CalcFutureValue(float amount, float rate, std::int16_t years) {
    const double onePlusRate = 1.0f + rate;
    return static_cast<float>(amount * std::pow(onePlusRate, years));
}

// --- The record ---------------------------------------------------------------------------------

// 60 fixed bytes, with the table amounts after the forecast years for the table ids only (4 bytes
// a year), then the option texts. This class never writes more than seven amounts; a block that
// claims more than the table's slots is damaged, and is still read to its stored length so that
// the fields after it line up. The problem window has set the id from this very record before it
// reads the block: the copy in the block is only passed over. Each figure's range is its draw's
// with an order of magnitude of room: dividends and table amounts draw $3.30 to $5.70, growth
// 3.00 to 7.00 %, supernormal growth 8.00 to 10.00 % (0 where none is drawn), the required return
// 12.00 to 18.00 %; the horizon price is 0 for a finite stream.
void CSV::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId)
        .Single(m_LastDividend, {0.2, 100})
        .Single(m_ForecastDividend, {0.2, 200})
        .Integer(m_HoldingYears)
        .Single(m_GrowthRate, {0.2, 100})
        .Single(m_SupernormalGrowthRate, {0, 100})
        .Integer(m_ForecastYears);
    if (csv::IsTable(m_templateId)) {
        r.Singles(m_CashFlows, m_ForecastYears, {0.2, 100});
    }
    r.Single(m_HorizonPrice, {0, 5000})
        .Single(m_PresentValue, {0.5, 2000})
        .Single(m_QuarterlyDividend, {0.05, 50})
        .Single(m_QuarterlyGrowthRate, {0.05, 20})
        .Single(m_QuarterlyReturn, {0.002, 5})
        .Single(m_RequiredReturn, {1, 200})
        .Single(m_FutureValue, {0.5, 5000})
        .Integer(m_NameIdx)
        .Integer(m_CorpIdx)
        .Integer(m_PeriodIndex);
}

// As InitForVars draws them: a forecast of 2 to 7 years, which the ids that ask about one must
// have (a table of no years asks "for the next 0 years"), and a holding of 4 to 7 years.
bool CSV::WholeNumbersAsDrawn() const {
    const bool forecast =
        Within(m_ForecastYears, 2, 7) || (m_ForecastYears == 0 && !csv::HasForecast(m_templateId));
    return forecast && Within(m_HoldingYears, 4, 7) && Within(m_PeriodIndex, 1, 2) &&
           NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
