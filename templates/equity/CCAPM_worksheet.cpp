// The CAPM worksheets and their solver. DisplayEquation declares the formula picture of the id
// and one variable per quantity the question states, the unknown last; SolveEquation reads the
// inputs back by their position in that order (from 1) and reports the unknown by name. The
// graphsheet calls SolveEquation once per plotted point, so the solver works only from the
// figures on the sheet and never writes to the template: the problem and its answers stay as
// drawn whatever the student does there.
//
// Where the question states the market risk premium instead of the market return (2000 and 2003
// wordings 4 and 5, 2004 wordings 2 and 3), the sheet follows the question, and the solver reads
// the positions of that sheet.

#include "templates/equity/CCAPM.h"

#include "core/CForVar.h"
#include "core/EquationForm.h"
#include "platform/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marovin {
namespace {

// The quantities a CAPM worksheet can show.
enum class Quantity { TBill, MktRate, Prem, Ret, Beta, X1, X2, X3, Beta1, Beta2, Beta3, BetaP };

// A quantity's declaration. Bounds and steps keep the number type the window is handed: whole
// numbers as 16-bit integers, the fractional ones as doubles.
struct Declaration {
    const char* name;
    Variant value;
    std::int16_t type;
    std::int16_t decimals;
    bool solve;
    Variant lower;
    Variant upper;
    Variant step;
    const char* suffix;
    std::int16_t picture;
    std::int16_t displayMode;
};

Variant Whole(int value) {
    return static_cast<std::int16_t>(value);
}

Declaration RateInput(const char* name, float value, int upper, int picture) {
    return {name,
            value,
            CForVar::kDecimal,
            2,
            false,
            0.1,
            Whole(upper),
            0.1,
            "%",
            static_cast<std::int16_t>(picture),
            1};
}

// Betas of the stocks and of the portfolio alike; negative betas occur.
Declaration BetaInput(const char* name, float value, int picture) {
    return {name,
            value,
            CForVar::kDecimal,
            3,
            false,
            Whole(-1),
            Whole(3),
            0.01,
            "",
            static_cast<std::int16_t>(picture),
            1};
}

// Weights are whole percents, kept off the graphsheet's axis like the risk-free rate. The half
// step lets the up-down buttons pass through values the solver rounds back to a whole percent.
Declaration WeightInput(const char* name, std::int16_t value, int upper, int picture) {
    return {name,
            value,
            CForVar::kWhole,
            0,
            false,
            Whole(1),
            Whole(upper),
            0.5,
            "%",
            static_cast<std::int16_t>(picture),
            CForVar::kNotPlottable};
}

// A zero divisor has no answer (a beta of exactly 1 leaves the risk-free rate undetermined, a
// beta of 0 the market return): no figure, so the solved box keeps its "?" rather than showing
// an infinity.
std::optional<double> Quotient(double numerator, double divisor) {
    if (divisor == 0.0) {
        return std::nullopt;
    }
    return numerator / divisor;
}

// The worksheet figures by position, and the window to report to.
class Worksheet {
public:
    Worksheet(EquationForm& frm, const std::vector<CForVar>& vars) : m_frm(frm), m_vars(vars) {}

    // Rates and betas are singles, as the template holds them. The window has always declared
    // the item; were it missing, 0 is read rather than reaching past the list.
    double Single(std::size_t position) const {
        return static_cast<double>(static_cast<float>(Value(position)));
    }
    // A weight in whole percents: the sheet may hold a half from the up-down buttons, which goes
    // to the even neighbour (40.5 is 40, 41.5 is 42).
    double Weight(std::size_t position) const { return CInt(Value(position)) / 100.0; }

    void Report(const char* varName, std::optional<double> value) const {
        if (value) {
            m_frm.AssignVal(varName, static_cast<float>(*value));
        }
    }

private:
    double Value(std::size_t position) const {
        return position >= 1 && position <= m_vars.size()
                   ? VariantToDouble(m_vars[position - 1].varVal())
                   : 0.0;
    }

    EquationForm& m_frm;
    const std::vector<CForVar>& m_vars;
};

bool StatesMarketReturn(std::int16_t probChoice) {
    return probChoice >= 1 && probChoice <= 3;
}

// The stock-beta questions that state the market return state the premium as well; the sheet
// shows both, and the beta is worked from the premium alone.
bool StatesBothForBeta(std::int16_t probChoice) {
    return probChoice == 1 || probChoice == 4 || probChoice == 5;
}

} // namespace

void CCAPM::DisplayEquation(EquationForm& frm) {
    const auto declared = [this](Quantity q) -> Declaration {
        switch (q) {
        case Quantity::TBill: {
            // The risk-free rate is the base of every relation, not a figure to plot against.
            Declaration d = RateInput("TBill", m_TBill, 10, 803);
            d.displayMode = CForVar::kNotPlottable;
            return d;
        }
        case Quantity::MktRate:
            return RateInput("MktRate", m_MktRate, 30, 802);
        case Quantity::Prem:
            return RateInput("Prem", m_Prem, 20, 804);
        case Quantity::Ret:
            // Drawn from 12.00 to 18.09 %; the bounds are also the graphsheet's default range,
            // so the top is the market return's.
            return RateInput("Ret", m_Ret, 30, 801);
        case Quantity::Beta:
            return BetaInput("Beta", m_Beta, 805);
        case Quantity::X1:
            return WeightInput("X1", m_X1, 99, 810);
        case Quantity::X2:
            return WeightInput("X2", m_X2, 99, 811);
        case Quantity::X3:
            return WeightInput("X3", m_X3, 98, 812);
        case Quantity::Beta1:
            return BetaInput("Beta1", m_Beta1, 807);
        case Quantity::Beta2:
            return BetaInput("Beta2", m_Beta2, 808);
        case Quantity::Beta3:
            return BetaInput("Beta3", m_Beta3, 809);
        case Quantity::BetaP:
            return BetaInput("BetaP", m_BetaP, 806);
        }
        return {};
    };

    using enum Quantity;
    const bool market = StatesMarketReturn(m_ProbChoice);
    const char* formula = nullptr;
    std::vector<Quantity> given;
    Quantity unknown = TBill;
    switch (m_templateId) {
    case 2000:
        formula = "XCAPM_CPF1";
        given = {Ret, Beta, market ? MktRate : Prem};
        unknown = TBill;
        break;
    case 2001:
        formula = "XCAPM_CPM1";
        given = {TBill, Ret, Beta};
        unknown = MktRate;
        break;
    case 2002:
        formula = "XCAPM_CPM2";
        given = {MktRate, TBill};
        unknown = Prem;
        break;
    case 2003:
        formula = "XCAPM_CPA1";
        given = {TBill, market ? MktRate : Prem, Beta};
        unknown = Ret;
        break;
    case 2004:
        formula = "XCAPM_CPA2";
        given = StatesBothForBeta(m_ProbChoice) ? std::vector<Quantity>{TBill, Ret, MktRate, Prem}
                                                : std::vector<Quantity>{TBill, Ret, Prem};
        unknown = Beta;
        break;
    case 2005:
        // The decision rests on the required return: the student works it out here and compares
        // it with the forecast the question gives.
        formula = "XCAPM_CPA2P";
        given = {TBill, MktRate, Beta};
        unknown = Ret;
        break;
    case 2006:
        formula = "XCAPM_CPP1";
        given = {X1, X2, Beta1, Beta2};
        unknown = BetaP;
        break;
    case 2007:
        formula = "XCAPM_CPP2";
        given = {X1, X2, X3, Beta1, Beta2, Beta3};
        unknown = BetaP;
        break;
    case 2008:
        formula = "XCAPM_CPP2I";
        given = {X1, X2, X3, Beta1, Beta2, BetaP};
        unknown = Beta3;
        break;
    default:
        // Nothing is declared; the window reports a worksheet without variables when it loads.
        UnknownTemplateId("DisplayEquation");
        frm.Show();
        return;
    }

    std::vector<Declaration> vars;
    for (const Quantity q : given) {
        vars.push_back(declared(q));
    }
    // The unknown shows "?" until solved; its bounds and step never show, since a solved box can
    // be neither edited nor stepped.
    Declaration solved = declared(unknown);
    solved.solve = true;
    solved.lower = Whole(0);
    solved.upper = Whole(0);
    solved.step = Whole(0);
    vars.push_back(solved);

    frm.SetFormulaResourceId(std::string(formula));
    for (const Declaration& d : vars) {
        frm.AddVarAndResource(d.name, d.value, d.type, d.decimals, d.solve, d.lower, d.upper,
                              d.step, "", d.suffix, d.picture, d.displayMode);
    }
    frm.Titles("", "");
    frm.Show();
}

void CCAPM::SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) {
    // Worked in double from the single figures on the sheet, then kept as a single like every
    // CAPM figure. The weights are taken as entered: they need not add up to 100.
    const Worksheet w(frm, vars);
    const bool market = StatesMarketReturn(m_ProbChoice);
    switch (m_templateId) {
    case 2000:
        if (market) { // Ret, Beta, MktRate
            w.Report("TBill", Quotient(w.Single(1) - w.Single(3) * w.Single(2), 1.0 - w.Single(2)));
        } else { // Ret, Beta, Prem
            w.Report("TBill", w.Single(1) - w.Single(3) * w.Single(2));
        }
        break;
    case 2001: // TBill, Ret, Beta
        if (const auto q = Quotient(w.Single(2) - w.Single(1), w.Single(3))) {
            w.Report("MktRate", *q + w.Single(1));
        }
        break;
    case 2002: // MktRate, TBill
        w.Report("Prem", w.Single(1) - w.Single(2));
        break;
    case 2003:
        if (market) { // TBill, MktRate, Beta
            w.Report("Ret", (w.Single(2) - w.Single(1)) * w.Single(3) + w.Single(1));
        } else { // TBill, Prem, Beta
            w.Report("Ret", w.Single(2) * w.Single(3) + w.Single(1));
        }
        break;
    case 2004: {
        // TBill, Ret, then MktRate and Prem or Prem alone. A market return on the sheet is shown
        // for the question's sake; moving it does not move the beta.
        const std::size_t prem = StatesBothForBeta(m_ProbChoice) ? 4 : 3;
        w.Report("Beta", Quotient(w.Single(2) - w.Single(1), w.Single(prem)));
        break;
    }
    case 2005: // TBill, MktRate, Beta
        w.Report("Ret", w.Single(1) + w.Single(3) * (w.Single(2) - w.Single(1)));
        break;
    case 2006: // X1, X2, Beta1, Beta2
        w.Report("BetaP", w.Weight(2) * w.Single(4) + w.Weight(1) * w.Single(3));
        break;
    case 2007: // X1, X2, X3, Beta1, Beta2, Beta3
        w.Report("BetaP",
                 w.Weight(2) * w.Single(5) + w.Weight(1) * w.Single(4) + w.Weight(3) * w.Single(6));
        break;
    case 2008: // X1, X2, X3, Beta1, Beta2, BetaP
        w.Report("Beta3",
                 Quotient(w.Single(6) - (w.Weight(2) * w.Single(5) + w.Weight(1) * w.Single(4)),
                          w.Weight(3)));
        break;
    default:
        UnknownTemplateId("SolveEquation");
        break;
    }
}

} // namespace marovin
