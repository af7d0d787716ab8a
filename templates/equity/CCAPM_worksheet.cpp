// The CAPM worksheet variables and the formulas of the sheets (the sheets themselves are rows of
// the table, CCAPM_table.cpp). Solve reads the inputs back by their position in the sheet's
// order (from 1) and reports the unknown by name. The graphsheet calls it once per plotted point,
// so it works only from the figures on the sheet and never writes to the template: the problem
// and its answers stay as drawn whatever the student does there.

#include "templates/equity/CCAPM.h"

#include "platform/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace marovin {
namespace {

WorksheetVar RateInput(const char* name, float value, int upper, int picture) {
    return Var(name, value).Bounds(0.1, WholeBound(upper)).Step(0.1).Suffix("%").Picture(picture);
}

// Betas of the stocks and of the portfolio alike; negative betas occur.
WorksheetVar BetaInput(const char* name, float value, int picture) {
    return Var(name, value)
        .Decimals(3)
        .Bounds(WholeBound(-1), WholeBound(3))
        .Step(0.01)
        .Picture(picture);
}

// Weights are whole percents, kept off the graphsheet's axis like the risk-free rate. The half
// step lets the up-down buttons pass through values the solver rounds back to a whole percent.
WorksheetVar WeightInput(const char* name, std::int16_t value, int upper, int picture) {
    return Var(name, value)
        .Whole()
        .Bounds(WholeBound(1), WholeBound(upper))
        .Step(0.5)
        .Suffix("%")
        .Picture(picture)
        .NotPlottable();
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

bool StatesMarketReturn(std::int16_t probChoice) {
    return probChoice >= 1 && probChoice <= 3;
}

// The stock-beta questions that state the market return state the premium as well; the sheet
// shows both, and the beta is worked from the premium alone.
bool StatesBothForBeta(std::int16_t probChoice) {
    return probChoice == 1 || probChoice == 4 || probChoice == 5;
}

} // namespace

WorksheetVar CCAPM::SheetVariable(int key) const {
    switch (key) {
    case kTBill:
        // The risk-free rate is the base of every relation, not a figure to plot against.
        return RateInput("TBill", m_TBill, 10, 803).NotPlottable();
    case kMktRate:
        return RateInput("MktRate", m_MktRate, 30, 802);
    case kPrem:
        return RateInput("Prem", m_Prem, 20, 804);
    case kRet:
        // Drawn from 12.00 to 18.09 %; the bounds are also the graphsheet's default range, so
        // the top is the market return's.
        return RateInput("Ret", m_Ret, 30, 801);
    case kBeta: {
        WorksheetVar beta = BetaInput("Beta", m_Beta, 805);
        // The risk-free rate from the market return divides by 1 - beta, the market return by
        // beta: a graph keeps to the drawn beta's side of the pole.
        if (m_templateId == 2000 && StatesMarketReturn(m_ProbChoice)) {
            beta.PlotAwayFrom(1.0);
        } else if (m_templateId == 2001) {
            beta.PlotAwayFrom(0.0);
        }
        return beta;
    }
    case kX1:
        return WeightInput("X1", m_X1, 99, 810);
    case kX2:
        return WeightInput("X2", m_X2, 99, 811);
    case kX3:
        return WeightInput("X3", m_X3, 98, 812);
    case kBeta1:
        return BetaInput("Beta1", m_Beta1, 807);
    case kBeta2:
        return BetaInput("Beta2", m_Beta2, 808);
    case kBeta3:
        return BetaInput("Beta3", m_Beta3, 809);
    default:
        return BetaInput("BetaP", m_BetaP, 806);
    }
}

void CCAPM::Solve(const SheetFigures& w) const {
    // Worked in double from the single figures on the sheet, then kept as a single like every
    // CAPM figure. The weights are taken as entered (they need not add up to 100), each as a
    // whole percent: a half from the up-down buttons goes to the even neighbour.
    const auto x = [&w](std::size_t position) { return static_cast<double>(w.Single(position)); };
    const auto weight = [&w](std::size_t position) { return w.Whole(position) / 100.0; };
    const bool market = StatesMarketReturn(m_ProbChoice);
    switch (m_templateId) {
    case 2000:
        if (market) { // Ret, Beta, MktRate
            w.Report("TBill", Quotient(x(1) - x(3) * x(2), 1.0 - x(2)));
        } else { // Ret, Beta, Prem
            w.Report("TBill", x(1) - x(3) * x(2));
        }
        break;
    case 2001: // TBill, Ret, Beta
        if (const auto q = Quotient(x(2) - x(1), x(3))) {
            w.Report("MktRate", *q + x(1));
        }
        break;
    case 2002: // MktRate, TBill
        w.Report("Prem", x(1) - x(2));
        break;
    case 2003:
        if (market) { // TBill, MktRate, Beta
            w.Report("Ret", (x(2) - x(1)) * x(3) + x(1));
        } else { // TBill, Prem, Beta
            w.Report("Ret", x(2) * x(3) + x(1));
        }
        break;
    case 2004: {
        // TBill, Ret, then MktRate and Prem or Prem alone. A market return on the sheet is shown
        // for the question's sake; moving it does not move the beta.
        const std::size_t prem = StatesBothForBeta(m_ProbChoice) ? 4 : 3;
        w.Report("Beta", Quotient(x(2) - x(1), x(prem)));
        break;
    }
    case 2005: // TBill, MktRate, Beta
        w.Report("Ret", x(1) + x(3) * (x(2) - x(1)));
        break;
    case 2006: // X1, X2, Beta1, Beta2
        w.Report("BetaP", weight(2) * x(4) + weight(1) * x(3));
        break;
    case 2007: // X1, X2, X3, Beta1, Beta2, Beta3
        w.Report("BetaP", weight(2) * x(5) + weight(1) * x(4) + weight(3) * x(6));
        break;
    default: // 2008: X1, X2, X3, Beta1, Beta2, BetaP
        w.Report("Beta3", Quotient(x(6) - (weight(2) * x(5) + weight(1) * x(4)), weight(3)));
        break;
    }
}

} // namespace marovin
