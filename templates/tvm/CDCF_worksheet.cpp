// The worksheet of the cash-flow sub-topics: which formula and variables a problem declares,
// and how the unknown is solved from the values the worksheet holds. The declaration order is
// the contract between the two: SolveEquation reads its inputs by position.

#include "CDCF.h"

#include "core/EquationForm.h"
#include "platform/Dialogs.h"
#include "platform/finance.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace marovin {
namespace {

// One worksheet variable as DisplayEquation declares it.
struct Declaration {
    int key;
    Variant value;
    std::int16_t type;
    std::int16_t decimals;
    bool solve;
    double lower;
    double upper;
    double step;
    const char* prefix;
    const char* suffix;
    int picture;
};

struct Layout {
    const char* formula = nullptr;
    std::vector<Declaration> vars;

    Declaration& operator[](int key) {
        for (Declaration& d : vars) {
            if (d.key == key) {
                return d;
            }
        }
        return vars.front();
    }
};

// Rates are drawn on a grid of tenths; the worksheet holds the rate the student reads ("6.0%"),
// not its nearest single, so solving gives the figure a hand computation gives.
double Tenths(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

// The presentation of one variable, by its key, as a given value. As an unknown it is solved
// for and steps by 0 for a dollar amount, 0.1 for a rate and 1 for years.
Declaration Variable(int key, bool solve, int picture, float rate, std::int16_t periods,
                     float years, float pv, float fv, std::int32_t payment, float pva,
                     float pvaDue, float fva, float fvaDue, float perpPayment, float growth,
                     float pvPerp) {
    Declaration d{};
    switch (key) {
    case 0: d = {0, Tenths(rate), 1, 1, solve, 0.1, 50, 0.1, "", "%", picture}; break;
    case 1: d = {1, periods, 0, 0, solve, 1, 365, 1, "", "", picture}; break;
    case 4: d = {4, years, 1, 1, solve, 1, 100, 1, "", " years", picture}; break;
    case 5: d = {5, pv, 1, 0, solve, 1, 100000, 1, "$", "", picture}; break;
    case 6: d = {6, fv, 1, 0, solve, 1, 1000000, 1, "$", "", picture}; break;
    case 7: d = {7, payment, 1, 0, solve, 1, 100000, 1, "$", "", picture}; break;
    case 8: d = {8, pva, 1, 0, solve, 1, 1000000, 1, "$", "", picture}; break;
    case 9: d = {9, pvaDue, 1, 0, solve, 1, 1000000, 0, "$", "", picture}; break;
    case 10: d = {10, fva, 1, 0, solve, 1, 1000000, 1, "$", "", picture}; break;
    case 11: d = {11, fvaDue, 1, 0, solve, 1, 1000000, 0, "$", "", picture}; break;
    case 12: d = {12, perpPayment, 0, 0, solve, 1, 100000, 1, "$", "", picture}; break;
    case 13: d = {13, Tenths(growth), 1, 1, solve, 5, Tenths(rate) - 0.1, 0.1, "", "%", picture};
        break;
    case 14: d = {14, pvPerp, 1, 0, solve, 1, 1000000, 1, "$", "", picture}; break;
    default: break;
    }
    if (solve) {
        d.step = d.prefix[0] == '$' ? 0.0 : (key == 4 ? 1.0 : 0.1);
    }
    return d;
}

// Which wordings of 1608-1611 state the annuity's present value (the others its future value).
bool PresentValueForm(std::int16_t id, std::int16_t choice) {
    if (id == 1608 || id == 1609) {
        return choice != 5;
    }
    return choice == 1 || choice == 2;
}

double At(const std::vector<CForVar>& vars, std::size_t position) {
    return position <= vars.size() ? VariantToDouble(vars[position - 1].varVal()) : 0.0;
}

// m or a payment as the whole number the formulas take (halves to even); a value the worksheet
// lets through but no whole number of that width holds gives 0 rather than end the program.
template <typename T> double Whole(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return 0.0;
    }
    return r;
}

} // namespace

void CDCF::DisplayEquation(EquationForm& frm) {
    const std::int16_t id = m_templateId;
    auto var = [this](int key, int picture, bool solve = false) {
        return Variable(key, solve, picture, m_Rate, m_PeriodsPerYear, m_Years, m_PV, m_FV,
                        m_Payment, m_PVA, m_PVADue, m_FVA, m_FVADue, m_PerpPayment, m_Growth,
                        m_PVPerp);
    };
    const bool presentForm = PresentValueForm(id, m_ProbChoice);
    Layout l;
    switch (id) {
    case 1500: l = {"XDCF_SFV1", {var(5, 102), var(0, 105), var(4, 103), var(6, 101, true)}}; break;
    case 1501:
        l = {"XDCF_SFV2", {var(5, 102), var(0, 105), var(4, 103), var(1, 104), var(6, 101, true)}};
        break;
    case 1502:
    case 1503:
        l = {id == 1502 ? "XDCF_SPV1" : "XDCF_SPV2", {var(6, 101), var(0, 105), var(4, 103)}};
        if (id == 1503) {
            l.vars.push_back(var(1, 104));
        }
        l.vars.push_back(var(5, 102, true));
        l[5].step = 1;
        break;
    case 1504:
    case 1505:
    case 1506:
        l.formula = id == 1504 ? "XDCF_SRT1" : (id == 1505 ? "XDCF_SRTAP" : "XDCF_SRTEA");
        l.vars = {var(6, 101), var(5, 102), var(4, 103)};
        if (id != 1504) {
            l.vars.push_back(var(1, 104));
        }
        l.vars.push_back(var(0, id == 1504 ? 105 : (id == 1505 ? 106 : 107), true));
        l[6].lower = m_PV;
        l[5].upper = m_FV;
        break;
    case 1600:
    case 1601:
        l = {"XDCF_AFV1", {var(7, 204), var(0, 203), var(4, 202), var(10, 201, true)}};
        break;
    case 1602:
    case 1603:
        l = {"XDCF_APV1", {var(7, 204), var(0, 203), var(4, 202), var(8, 206, true)}};
        break;
    case 1604:
    case 1605:
        l = {"XDCF_AFV2",
             {var(7, 204), var(0, 203), var(4, 202), var(1, 205), var(10, 201, true)}};
        break;
    case 1606:
    case 1607:
        l = {"XDCF_APV2",
             {var(7, 204), var(0, 203), var(4, 202), var(1, 205), var(8, 206, true)}};
        if (id == 1607) {
            l[7].upper = 1000000;
        }
        break;
    case 1608:
    case 1609: {
        const bool apr = id == 1608;
        l.formula = presentForm ? (apr ? "XDCF_ARTAP" : "XDCF_ARTEP")
                                : (apr ? "XDCF_ARTAF" : "XDCF_ARTEF");
        l.vars = {presentForm ? var(8, 206) : var(10, 201), var(7, 204), var(4, 202),
                  var(1, 205), var(0, apr ? 207 : 208, true)};
        if (apr && presentForm) {
            l[8].lower = 13000;
        }
        break;
    }
    case 1610:
        l = {presentForm ? "XDCF_APM_P" : "XDCF_APM_F",
             {presentForm ? var(8, 206) : var(10, 201), var(0, 203), var(4, 202), var(1, 205),
              var(7, 204, true)}};
        break;
    case 1611:
        l = {presentForm ? "XDCF_ATM_P" : "XDCF_ATM_F",
             {presentForm ? var(8, 206) : var(10, 201), var(7, 204), var(0, 203),
              var(4, 202, true)}};
        if (presentForm) {
            l[8].upper = 0.5 * static_cast<double>(m_Years) * m_Payment;
        }
        l[4].decimals = 0;
        break;
    case 1612:
        l = {"XDCF_FVA1Due", {var(7, 204), var(0, 203), var(4, 202), var(1, 205),
                              var(10, 201, true), var(11, 210, true)}};
        break;
    case 1613:
        l = {"XDCF_PVA1Due", {var(7, 204), var(0, 203), var(4, 202), var(1, 205),
                              var(8, 206, true), var(9, 211, true)}};
        break;
    case 1700:
    case 1701:
        l = {"XDCF_PVP1", {var(12, 302), var(0, 303)}};
        if (id == 1701) {
            l.vars.push_back(var(1, 305));
        }
        l.vars.push_back(var(14, 301, true));
        l[0].lower = 5;
        break;
    case 17202:
    case 1703:
        l = {"XDCF_PVP2", {var(12, 302), var(0, 303), var(13, 304)}};
        if (id == 1703) {
            l.vars.push_back(var(1, 305));
        }
        l.vars.push_back(var(14, 301, true));
        l[0].lower = Tenths(m_Growth) + 0.1;
        break;
    case 1704:
        l = {"XDCF_PAPR", {var(14, 301), var(12, 302), var(13, 304), var(1, 305),
                           var(0, 306, true)}};
        l[14].upper = 100000;
        l[12].upper = 1000000;
        l[0].lower = 0.2;
        break;
    default:
        UnknownTemplateId("DisplayEquation");
        frm.Show();
        return;
    }

    frm.SetFormulaResourceId(std::string(l.formula));
    for (const Declaration& d : l.vars) {
        frm.AddVarAndResource(std::to_string(d.key), d.value, d.type, d.decimals, d.solve,
                              d.lower, d.upper, d.step, d.prefix, d.suffix,
                              static_cast<std::int16_t>(d.picture), 1);
    }
    frm.Titles("", "");
    frm.Show();
}

// Every sub-topic is solved in double precision from the values the worksheet holds and
// reported as a single (the payment of 1610 as a whole number), so the worksheet agrees to the
// cent with the answer the problem was drawn with.
void CDCF::SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) {
    const std::int16_t id = m_templateId;
    const auto report = [&frm](int key, double value) {
        frm.AssignVal(std::to_string(key), static_cast<float>(value));
    };
    const double v1 = At(vars, 1);
    const double v2 = At(vars, 2);
    const double v3 = At(vars, 3);
    const double v4 = At(vars, 4);
    const bool presentForm = PresentValueForm(id, m_ProbChoice);

    switch (id) {
    case 1500:
        report(6, v1 * std::pow(1.0 + v2 / 100.0, v3));
        break;
    case 1501: {
        const double m = Whole<std::int16_t>(v4);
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
        if (id == 1505) {
            report(0, apr);
        } else {
            const double m = Whole<std::int16_t>(v4);
            report(0, 100.0 * (std::pow(1.0 + apr / (100.0 * m), m) - 1.0));
        }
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
        const double m = yearly ? 1.0 : Whole<std::int16_t>(v4);
        const double i = v2 / (100.0 * m);
        const double periods = m * v3;
        const double pva = Whole<std::int32_t>(v1) * (1.0 - std::pow(1.0 + i, -periods)) / i;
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
        if (id == 1608) {
            report(0, apr);
        } else {
            const double m = Whole<std::int16_t>(v4);
            report(0, 100.0 * (std::pow(1.0 + apr / (100.0 * m), m) - 1.0));
        }
        break;
    }
    case 1610: {
        const double i = v2 / (100.0 * Whole<std::int16_t>(v4));
        const double growth = std::pow(1.0 + i, v4 * v3);
        const double c = presentForm ? v1 * i / (1.0 - 1.0 / growth) : v1 * i / (growth - 1.0);
        frm.AssignVal("7", static_cast<std::int32_t>(Whole<std::int32_t>(c)));
        break;
    }
    case 1611: {
        // No number of years repays a loan whose interest the payment does not cover: 0.
        const std::optional<double> n = presentForm ? NPer(v3 / 100.0, v2, -v1)
                                                    : NPer(v3 / 100.0, -v2, 0.0, v1);
        report(4, Whole<std::int16_t>(n.value_or(0.0)));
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
    case 1704:
        report(0, 100.0 * v4 * (v2 / v1 + v3 / (100.0 * v4)));
        break;
    default:
        MsgBox("Undefined template");
        break;
    }
}

} // namespace marovin
