// The worksheet variables of the cash-flow sub-topics and how the unknown is solved from the
// values the worksheet holds (the sheets themselves are rows of the table, CDCF_table.cpp). The
// declaration order is the contract between the two: Solve reads its inputs by position.

#include "templates/tvm/CDCF.h"

#include "platform/Numbers.h"
#include "platform/finance.h"

#include <cmath>
#include <optional>

namespace marovin {
namespace {

// Rates are drawn on a grid of tenths; the worksheet holds the rate the student reads ("6.0%"),
// not its nearest single, so solving gives the figure a hand computation gives.
double Tenths(float value) {
    return std::round(static_cast<double>(value) * 10.0) / 10.0;
}

// A dollar amount from $1 up, in whole dollars.
WorksheetVar Dollars(int key, Variant value, double upper) {
    return Var(key, std::move(value)).Decimals(0).Bounds(1.0, upper).Step(1.0).Prefix("$");
}

WorksheetVar Percent(int key, double value, double lower, double upper) {
    return Var(key, value).Decimals(1).Bounds(lower, upper).Step(0.1).Suffix("%");
}

// Which wordings of 1608-1611 state the annuity's present value (the others its future value).
bool PresentValueForm(std::int16_t id, std::int16_t choice) {
    if (id == 1608 || id == 1609) {
        return choice != 5;
    }
    return choice == 1 || choice == 2;
}

// m or a payment as the whole number the formulas take (halves to even); a value the worksheet
// lets through but no whole number of that width holds gives 0 rather than end the program.
double Whole16(double x) {
    return WholeOf<std::int16_t>(x).value_or(0);
}

double Whole32(double x) {
    return WholeOf<std::int32_t>(x).value_or(0);
}

// The effective annual rate, in percent, of an APR in percent compounded m times a year.
double EffectiveRate(double apr, double m) {
    const double periods = Whole16(m);
    return 100.0 * (std::pow(1.0 + apr / (100.0 * periods), periods) - 1.0);
}

} // namespace

// Every variable but the periods a year and the perpetuity's payment is a decimal; the bounds and
// steps go over as doubles.
WorksheetVar CDCF::SheetVariable(int key) const {
    switch (key) {
    case kRate:
        return RepaysLoan(Percent(kRate, Tenths(m_Rate), 0.1, 50.0), kRate);
    case kRateAboveGrowth:
        // A growing perpetuity divides by the rate less the growth.
        return Percent(kRate, Tenths(m_Rate), Tenths(m_Growth) + 0.1, 50.0)
            .PlotAwayFrom(Tenths(m_Growth));
    case kPeriodsPerYear:
        return Var(kPeriodsPerYear, m_PeriodsPerYear).Whole().Bounds(1.0, 365.0).Step(1.0);
    case kYears:
        // A single amount compounded within the year may be held for half a year.
        return Var(kYears, m_Years).Decimals(1).Bounds(0.5, 100.0).Step(1.0).Suffix(" years");
    case kPV:
        return Dollars(kPV, m_PV, 100000.0);
    case kPVBelowFV:
        return Dollars(kPV, m_PV, m_FV);
    case kFV:
        return Dollars(kFV, m_FV, 1000000.0);
    case kFVAbovePV:
        return Dollars(kFV, m_FV, 1000000.0).Bounds(static_cast<double>(m_PV), 1000000.0);
    case kPayment:
        return RepaysLoan(Dollars(kPayment, m_Payment, 100000.0), kPayment);
    case kPVA:
        return Dollars(kPVA, m_PVA, 1000000.0);
    case kPVAWithinPayments:
        // A loan is worth less than the payments that repay it, added up.
        return RepaysLoan(Dollars(kPVA, m_PVA, static_cast<double>(m_Years) * m_Payment),
                          kPVAWithinPayments);
    case kPVADue:
        return Dollars(kPVADue, m_PVADue, 1000000.0).Step(0.0);
    case kFVA:
        // Twenty years of $13,200 a year at 14 % compounded weekly come to about $1.45 million.
        return Dollars(kFVA, m_FVA, 2000000.0);
    case kFVADue:
        return Dollars(kFVADue, m_FVADue, 1000000.0).Step(0.0);
    case kPerpPayment:
        return Dollars(kPerpPayment, m_PerpPayment, 100000.0).Whole();
    case kGrowth: {
        // Drawn from 3.0 % to 7.0 %, and always below the rate.
        WorksheetVar growth = Percent(kGrowth, Tenths(m_Growth), 0.1, Tenths(m_Rate) - 0.1);
        // Beside the rate of a growing perpetuity, the growth keeps away from it.
        if (m_templateId == 17202 || m_templateId == 1703) {
            growth.PlotAwayFrom(Tenths(m_Rate));
        }
        return growth;
    }
    default: // kPVPerp
        return Dollars(kPVPerp, m_PVPerp, 1000000.0);
    }
}

WorksheetVar CDCF::RepaysLoan(WorksheetVar var, int key) const {
    // The years that repay a loan grow without end as the payment falls to the interest: a
    // graph of the loan, the payment or the rate keeps to the side where the payment covers it.
    if (m_templateId != 1611 || !PresentValueForm(m_templateId, m_ProbChoice)) {
        return var;
    }
    const double rate = Tenths(m_Rate) / 100.0;
    const double loan = std::round(m_PVA);
    const double payment = std::round(m_Payment);
    if (!(rate > 0.0 && loan > 0.0)) {
        return var;
    }
    switch (key) {
    case kPayment:
        return var.PlotAwayFrom(loan * rate);
    case kPVAWithinPayments:
        return var.PlotAwayFrom(payment / rate);
    default:
        return var.PlotAwayFrom(100.0 * payment / loan);
    }
}

WorksheetVar CDCF::FoundVariable(int key) const {
    WorksheetVar var = SheetVariable(key);
    var.solve = true;
    var.step = var.prefix == "$" ? 0.0 : (key == kYears ? 1.0 : 0.1);
    return var;
}

// Every sub-topic is solved in double precision from the values the worksheet holds and
// reported as a single (the payment of 1610 as a whole number), so the worksheet agrees to the
// cent with the answer the problem was drawn with.
void CDCF::Solve(const SheetFigures& w) const {
    const std::int16_t id = m_templateId;
    const auto report = [&w](int key, double value) { w.Report(key, value); };
    const double v1 = w.Value(1);
    const double v2 = w.Value(2);
    const double v3 = w.Value(3);
    const double v4 = w.Value(4);
    const bool presentForm = PresentValueForm(id, m_ProbChoice);

    switch (id) {
    case 1500:
        report(6, v1 * std::pow(1.0 + v2 / 100.0, v3));
        break;
    case 1501: {
        const double m = Whole16(v4);
        report(6, v1 * std::pow(1.0 + v2 / (100.0 * m), m * v3));
        break;
    }
    case 1502:
        report(5, v1 / std::pow(1.0 + v2 / 100.0, v3));
        break;
    case 1503:
        report(5, v1 / std::pow(1.0 + v2 / (100.0 * v4), v3 * v4));
        break;
    case 1504:
        report(0, 100.0 * (std::pow(v1 / v2, 1.0 / v3) - 1.0));
        break;
    case 1505:
    case 1506: {
        const double apr = 100.0 * v4 * (std::pow(v1 / v2, 1.0 / (v3 * v4)) - 1.0);
        report(0, id == 1505 ? apr : EffectiveRate(apr, v4));
        break;
    }
    case 1600:
    case 1601:
    case 1602:
    case 1603:
    case 1604:
    case 1605:
    case 1606:
    case 1607:
    case 1612:
    case 1613: {
        const bool yearly = id <= 1603;
        const double m = yearly ? 1.0 : Whole16(v4);
        const double i = v2 / (100.0 * m);
        const double periods = m * v3;
        const double pva = Whole32(v1) * (1.0 - std::pow(1.0 + i, -periods)) / i;
        const double fva = pva * std::pow(1.0 + i, periods);
        const bool future = id == 1600 || id == 1601 || id == 1604 || id == 1605 || id == 1612;
        report(future ? 10 : 8, future ? fva : pva);
        if (id == 1612) {
            report(11, (1.0 + i) * fva);
        } else if (id == 1613) {
            report(9, (1.0 + i) * pva);
        }
        break;
    }
    case 1608:
    case 1609: {
        // A rate that cannot be found, or more periods than a 16-bit count holds, reports 0.
        double rho = 0.0;
        const double periods = std::nearbyint(v3 * v4);
        if (periods >= 1.0 && periods <= 32767.0) {
            const std::optional<double> rate =
                presentForm ? Rate(periods, id == 1608 ? -v2 : v2, id == 1608 ? v1 : -v1)
                            : Rate(periods, -v2, 0.0, v1);
            rho = rate.value_or(0.0);
        }
        const double apr = rho * 100.0 * v4;
        report(0, id == 1608 ? apr : EffectiveRate(apr, v4));
        break;
    }
    case 1610: {
        const double i = v2 / (100.0 * Whole16(v4));
        const double growth = std::pow(1.0 + i, v4 * v3);
        const double c = presentForm ? v1 * i / (1.0 - 1.0 / growth) : v1 * i / (growth - 1.0);
        w.ReportValue("7", WholeOf<std::int32_t>(c).value_or(0));
        break;
    }
    case 1611: {
        // No number of years repays a loan whose interest the payment does not cover: 0.
        const std::optional<double> n =
            presentForm ? NPer(v3 / 100.0, v2, -v1) : NPer(v3 / 100.0, -v2, 0.0, v1);
        report(4, Whole16(n.value_or(0.0)));
        break;
    }
    case 1700:
        report(14, v1 / (v2 / 100.0));
        break;
    case 1701:
        report(14, v1 / (v2 / (100.0 * v3)));
        break;
    case 17202:
    case 1703: {
        // A rate equal to the growth has no present value; nothing is reported.
        const double m = id == 1703 ? v4 : 1.0;
        if (v2 != v3) {
            report(14, v1 / ((v2 - v3) / (100.0 * m)));
        }
        break;
    }
    default: // 1704
        report(0, 100.0 * v4 * (v2 / v1 + v3 / (100.0 * v4)));
        break;
    }
}

} // namespace marovin
