// The worksheet variables of the cash-flow sub-topics and how the unknown is solved from the
// values the worksheet holds (the sheets themselves are rows of the table, CDCF_table.cpp). The
// figures arrive in the order the sheet declares them, and the formulas read each by the number
// that names its variable, wherever the sheet puts it. A given figure is declared as the question
// prints it (a future value of $1,234.56 as $1,235, a weekly payment of $9.46 as $9), and the
// correct answer is what the problem's own sheet works out from those figures: the student who
// works the question by hand, the worksheet solved without edits and the marked option all agree.

#include "templates/tvm/CDCF.h"

#include "platform/Numbers.h"
#include "platform/finance.h"
#include "templates/QuestionText.h"

#include <cmath>
#include <optional>

namespace marovin {
namespace cdcf_worksheet {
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

// An amount as the question prints it, to the dollar.
double WholeDollars(float amount) {
    return AsShown(amount, 0);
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
} // namespace cdcf_worksheet

// Every variable but the periods a year and the perpetuity's payment is a decimal; the bounds and
// steps go over as doubles.
WorksheetVar CDCF::SheetVariable(int key) const {
    switch (key) {
    case kRate:
        return cdcf_worksheet::Percent(kRate, cdcf_worksheet::Tenths(m_Rate), 0.1, 50.0);
    case kRateAboveGrowth:
        // A growing perpetuity divides by the rate less the growth.
        return cdcf_worksheet::Percent(kRate, cdcf_worksheet::Tenths(m_Rate),
                                       cdcf_worksheet::Tenths(m_Growth) + 0.1, 50.0);
    case kPeriodsPerYear:
        return Var(kPeriodsPerYear, m_PeriodsPerYear).Whole().Bounds(1.0, 365.0).Step(1.0);
    case kYears:
        // A single amount compounded within the year may be held for half a year.
        return Var(kYears, m_Years).Decimals(1).Bounds(0.5, 100.0).Step(1.0).Suffix(" years");
    case kPV:
        return cdcf_worksheet::Dollars(kPV, cdcf_worksheet::WholeDollars(m_PV), 100000.0);
    case kPVBelowFV:
        return cdcf_worksheet::Dollars(kPV, cdcf_worksheet::WholeDollars(m_PV),
                                       cdcf_worksheet::WholeDollars(m_FV));
    case kFV:
        return cdcf_worksheet::Dollars(kFV, cdcf_worksheet::WholeDollars(m_FV), 1000000.0);
    case kFVAbovePV:
        return cdcf_worksheet::Dollars(kFV, cdcf_worksheet::WholeDollars(m_FV), 1000000.0)
            .Bounds(cdcf_worksheet::WholeDollars(m_PV), 1000000.0);
    case kPayment:
        return cdcf_worksheet::Dollars(kPayment, m_Payment, 100000.0);
    case kPVA:
        return cdcf_worksheet::Dollars(kPVA, cdcf_worksheet::WholeDollars(m_PVA), 1000000.0);
    case kPVAWithinPayments:
        // A loan is worth less than the payments that repay it, added up.
        return cdcf_worksheet::Dollars(kPVA, cdcf_worksheet::WholeDollars(m_PVA),
                                       static_cast<double>(m_Years) * m_Payment);
    case kPVADue:
        return cdcf_worksheet::Dollars(kPVADue, cdcf_worksheet::WholeDollars(m_PVADue), 1000000.0)
            .Step(0.0);
    case kFVA:
        // Twenty years of $13,200 a year at 14 % compounded weekly come to about $1.45 million.
        return cdcf_worksheet::Dollars(kFVA, cdcf_worksheet::WholeDollars(m_FVA), 2000000.0);
    case kFVADue:
        return cdcf_worksheet::Dollars(kFVADue, cdcf_worksheet::WholeDollars(m_FVADue), 1000000.0)
            .Step(0.0);
    case kPerpPayment:
        return cdcf_worksheet::Dollars(kPerpPayment, cdcf_worksheet::WholeDollars(m_PerpPayment),
                                       100000.0)
            .Whole();
    case kGrowth:
        // Drawn from 3.0 % to 7.0 %, and always below the rate.
        return cdcf_worksheet::Percent(kGrowth, cdcf_worksheet::Tenths(m_Growth), 0.1,
                                       cdcf_worksheet::Tenths(m_Rate) - 0.1);
    default: // kPVPerp
        return cdcf_worksheet::Dollars(kPVPerp, cdcf_worksheet::WholeDollars(m_PVPerp), 1000000.0);
    }
}

WorksheetVar CDCF::FoundVariable(int key) const {
    WorksheetVar var = SheetVariable(key);
    var.solve = true;
    var.step = var.prefix == "$" ? 0.0 : (key == kYears ? 1.0 : 0.1);
    return var;
}

// Every sub-topic is solved in double precision from the values the worksheet holds; the asked
// figure is reported rounded once to its box (the payment of 1610 as a whole number), so the
// worksheet reads what the marked option reads.
void CDCF::Solve(const SheetFigures& w) const {
    const std::vector<SheetResult> results =
        SheetResults([&w](std::size_t i) { return w.Value(i); });
    for (std::size_t k = 0; k < results.size(); ++k) {
        const SheetResult& r = results[k];
        if (m_templateId == 1610) {
            if (r.value) {
                w.ReportValue("7", WholeOf<std::int32_t>(RoundedOnce(*r.value, 0)).value_or(0));
            }
        } else if (m_templateId == 1611) {
            // Whole years, a half going up as the option's does.
            if (r.value) {
                w.Report(r.number, RoundedOnce(*r.value, 0));
            }
        } else if (k + 1 == results.size()) {
            w.ReportRounded(r.number, r.value);
        } else if (r.value) {
            w.Report(r.number, *r.value);
        }
    }
}

std::optional<double> CDCF::AnswerFromTheQuestion() const {
    return LastResultOfTheDeclaredSheet([this](const Item& item) { return SheetResults(item); });
}

std::vector<CDCF::SheetResult> CDCF::SheetResults(const Item& item) const {
    const std::int16_t id = m_templateId;
    // A given figure by the number that names its variable.
    const auto v = [&](SheetKey number) { return item(GivenPosition(std::to_string(number))); };
    const bool presentForm = cdcf_worksheet::PresentValueForm(id, m_ProbChoice);
    const auto settled = [](double x) { return std::optional<double>(Settled(x)); };

    switch (id) {
    case 1500:
        return {{kFV, settled(v(kPV) * std::pow(1.0 + v(kRate) / 100.0, v(kYears)))}};
    case 1501: {
        const double m = cdcf_worksheet::Whole16(v(kPeriodsPerYear));
        return {{kFV, settled(v(kPV) * std::pow(1.0 + v(kRate) / (100.0 * m), m * v(kYears)))}};
    }
    case 1502:
        return {{kPV, settled(v(kFV) / std::pow(1.0 + v(kRate) / 100.0, v(kYears)))}};
    case 1503: {
        const double m = v(kPeriodsPerYear);
        return {{kPV, settled(v(kFV) / std::pow(1.0 + v(kRate) / (100.0 * m), v(kYears) * m))}};
    }
    case 1504:
        return {{kRate, settled(100.0 * (std::pow(v(kFV) / v(kPV), 1.0 / v(kYears)) - 1.0))}};
    case 1505:
    case 1506: {
        const double m = v(kPeriodsPerYear);
        const double apr = 100.0 * m * (std::pow(v(kFV) / v(kPV), 1.0 / (v(kYears) * m)) - 1.0);
        return {{kRate, settled(id == 1505 ? apr : cdcf_worksheet::EffectiveRate(apr, m))}};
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
        const double m = yearly ? 1.0 : cdcf_worksheet::Whole16(v(kPeriodsPerYear));
        const double i = v(kRate) / (100.0 * m);
        const double periods = m * v(kYears);
        const double pva =
            cdcf_worksheet::Whole32(v(kPayment)) * (1.0 - std::pow(1.0 + i, -periods)) / i;
        const double fva = pva * std::pow(1.0 + i, periods);
        const bool future = id == 1600 || id == 1601 || id == 1604 || id == 1605 || id == 1612;
        std::vector<SheetResult> results{{future ? kFVA : kPVA, settled(future ? fva : pva)}};
        if (id == 1612) {
            results.push_back({kFVADue, settled((1.0 + i) * fva)});
        } else if (id == 1613) {
            results.push_back({kPVADue, settled((1.0 + i) * pva)});
        }
        return results;
    }
    case 1608:
    case 1609: {
        const double m = v(kPeriodsPerYear);
        const double payment = v(kPayment);
        // Whole periods.
        const double periods = std::nearbyint(v(kYears) * m);
        // A rate that cannot be found, or more periods than a 16-bit count holds, gives 0.
        std::optional<double> rate;
        if (periods >= 1.0 && periods <= 32767.0) {
            rate = !presentForm ? Rate(periods, -payment, 0.0, v(kFVA))
                   : id == 1608 ? Rate(periods, -payment, v(kPVA))
                                : Rate(periods, payment, -v(kPVA));
        }
        const double apr = rate.value_or(0.0) * 100.0 * m;
        return {{kRate, settled(id == 1608 ? apr : cdcf_worksheet::EffectiveRate(apr, m))}};
    }
    case 1610: {
        const double i = v(kRate) / (100.0 * cdcf_worksheet::Whole16(v(kPeriodsPerYear)));
        const double growth = std::pow(1.0 + i, v(kPeriodsPerYear) * v(kYears));
        return {{kPayment, settled(presentForm ? v(kPVA) * i / (1.0 - 1.0 / growth)
                                               : v(kFVA) * i / (growth - 1.0))}};
    }
    case 1611: {
        // No number of years repays a loan whose interest the payment does not cover: no figure,
        // and the box keeps its "?".
        const double rate = v(kRate) / 100.0;
        const std::optional<double> n = presentForm ? NPer(rate, v(kPayment), -v(kPVA))
                                                    : NPer(rate, -v(kPayment), 0.0, v(kFVA));
        return {{kYears, n ? settled(*n) : std::nullopt}};
    }
    case 1700:
        return {{kPVPerp, settled(v(kPerpPayment) / (v(kRate) / 100.0))}};
    case 1701:
        return {{kPVPerp, settled(v(kPerpPayment) / (v(kRate) / (100.0 * v(kPeriodsPerYear))))}};
    case 17202:
    case 1703: {
        // A rate equal to the growth has no present value.
        const double m = id == 1703 ? v(kPeriodsPerYear) : 1.0;
        if (v(kRate) == v(kGrowth)) {
            return {{kPVPerp, std::nullopt}};
        }
        return {{kPVPerp, settled(v(kPerpPayment) / ((v(kRate) - v(kGrowth)) / (100.0 * m)))}};
    }
    case 1704: {
        const double m = v(kPeriodsPerYear);
        return {{kRate,
                 settled(100.0 * m * (v(kPerpPayment) / v(kPVPerp) + v(kGrowth) / (100.0 * m)))}};
    }
    default:
        return {};
    }
}

} // namespace marovin
