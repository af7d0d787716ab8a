// The CAPM worksheet variables and the formulas of the sheets (the sheets themselves are rows of
// the table, CCAPM_table.cpp). A given figure is declared as the question prints it (a beta held
// as 0.94667 as 0.947), and the correct answer is what the problem's own sheet works out from
// those figures in double precision: the student who works the question by hand, the worksheet
// solved without edits and the marked option all agree.
//
// Solve reads the inputs back by their position in the sheet's order (from 1), which the sheet's
// keys name, and reports the unknown by name. The graphsheet calls it once per plotted point, so
// it works only from the figures on the sheet and never writes to the template: the problem and
// its answers stay as drawn whatever the student does there.

#include "templates/equity/CCAPM.h"

#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace marovin {
namespace ccapm_worksheet {
namespace {

// Rates as printed, to the hundredth of a percent.
WorksheetVar RateInput(const char* name, float value, int upper, int picture) {
    return Var(name, AsShown(value, 2))
        .Bounds(0.1, WholeBound(upper))
        .Step(0.1)
        .Suffix("%")
        .Picture(picture);
}

// Betas of the stocks and of the portfolio alike, as printed to the thousandth; negative betas
// occur.
WorksheetVar BetaInput(const char* name, float value, int picture) {
    return Var(name, AsShown(value, 3))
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
// an infinity. A quotient is settled to the decimal it stands for.
std::optional<double> Quotient(double numerator, double divisor) {
    if (divisor == 0.0) {
        return std::nullopt;
    }
    return Settled(numerator / divisor);
}

} // namespace
} // namespace ccapm_worksheet

bool CCAPM::PremiumQuestionPrintsMarket() const {
    return m_ProbChoice == 3 || m_ProbChoice == 4;
}

namespace ccapm_worksheet {
namespace {

bool StatesMarketReturn(std::int16_t probChoice) {
    return probChoice >= 1 && probChoice <= 3;
}

} // namespace
} // namespace ccapm_worksheet

WorksheetVar CCAPM::SheetVariable(int key) const {
    switch (key) {
    case kTBill:
        // The risk-free rate is the base of every relation, not a figure to plot against.
        return ccapm_worksheet::RateInput("TBill", m_TBill, 10, 803).NotPlottable();
    case kMktRate:
        if (m_templateId == 2002 && !PremiumQuestionPrintsMarket()) {
            // The question leaves the market return to be worked from the stock: the box holds
            // the one its printed figures imply, the risk-free rate plus the premium they give,
            // so that the sheet's premium is the marked one.
            const Figures f = PrintedFigures();
            const std::optional<double> premium =
                ccapm_worksheet::Quotient(f.ret - f.tBill, f.beta);
            WorksheetVar market = ccapm_worksheet::RateInput("MktRate", m_MktRate, 30, 802);
            if (premium) {
                market.value = f.tBill + *premium;
            }
            return market;
        }
        return ccapm_worksheet::RateInput("MktRate", m_MktRate, 30, 802);
    case kPrem:
        return ccapm_worksheet::RateInput("Prem", m_Prem, 20, 804);
    case kRet:
        // Drawn from 12.00 to 18.09 %; the bounds are also the graphsheet's default range, so
        // the top is the market return's.
        return ccapm_worksheet::RateInput("Ret", m_Ret, 30, 801);
    case kBeta:
        return ccapm_worksheet::BetaInput("Beta", m_Beta, 805);
    case kX1:
        return ccapm_worksheet::WeightInput("X1", m_X1, 99, 810);
    case kX2:
        return ccapm_worksheet::WeightInput("X2", m_X2, 99, 811);
    case kX3:
        return ccapm_worksheet::WeightInput("X3", m_X3, 98, 812);
    case kBeta1:
        return ccapm_worksheet::BetaInput("Beta1", m_Beta1, 807);
    case kBeta2:
        return ccapm_worksheet::BetaInput("Beta2", m_Beta2, 808);
    case kBeta3:
        return ccapm_worksheet::BetaInput("Beta3", m_Beta3, 809);
    default:
        return ccapm_worksheet::BetaInput("BetaP", m_BetaP, 806);
    }
}

WorksheetVar CCAPM::FoundVariable(int key) const {
    WorksheetVar var = Solved(SheetVariable(key));
    const SubTopic<CCAPM>* row = Row();
    if (const std::optional<std::int16_t> decimals =
            row ? OptionDecimals(row->form) : std::nullopt) {
        var.decimals = *decimals;
    }
    return var;
}

CCAPM::Figures CCAPM::PrintedFigures() const {
    Figures f;
    f.tBill = AsShown(m_TBill, 2);
    f.market = AsShown(m_MktRate, 2);
    f.premium = AsShown(m_Prem, 2);
    f.ret = AsShown(m_Ret, 2);
    f.beta = AsShown(m_Beta, 3);
    f.x1 = m_X1;
    f.x2 = m_X2;
    f.x3 = m_X3;
    f.beta1 = AsShown(m_Beta1, 3);
    f.beta2 = AsShown(m_Beta2, 3);
    f.beta3 = AsShown(m_Beta3, 3);
    f.betaP = AsShown(m_BetaP, 3);
    return f;
}

std::optional<double> CCAPM::Worked(const Figures& f, bool sheet) const {
    const bool market = ccapm_worksheet::StatesMarketReturn(m_ProbChoice);
    switch (m_templateId) {
    case 2000:
        if (market) {
            return ccapm_worksheet::Quotient(f.ret - f.beta * f.market, 1.0 - f.beta);
        }
        return Settled(f.ret - f.beta * f.premium);
    case 2001:
        if (const std::optional<double> q = ccapm_worksheet::Quotient(f.ret - f.tBill, f.beta)) {
            return Settled(*q + f.tBill);
        }
        return std::nullopt;
    case 2002:
        // Wordings 3 and 4 state the market return; the others leave the premium to be worked
        // back from the stock. The sheet always works it from the market return in its box.
        if (sheet || PremiumQuestionPrintsMarket()) {
            return Settled(f.market - f.tBill);
        }
        return ccapm_worksheet::Quotient(f.ret - f.tBill, f.beta);
    case 2003:
        return Settled(f.tBill + f.beta * (market ? f.market - f.tBill : f.premium));
    case 2004:
        // A market return the question also states is there for the question's sake.
        return ccapm_worksheet::Quotient(f.ret - f.tBill, f.premium);
    case 2005:
        return Settled(f.tBill + f.beta * (f.market - f.tBill));
    case 2006:
        // The second weight is the rest where the question does not give it.
        return Settled((f.x1 * f.beta1 + f.x2 * f.beta2) / 100.0);
    case 2007:
        return Settled((f.x1 * f.beta1 + f.x2 * f.beta2 + f.x3 * f.beta3) / 100.0);
    case 2008:
        return ccapm_worksheet::Quotient(100.0 * f.betaP - f.x1 * f.beta1 - f.x2 * f.beta2, f.x3);
    default:
        return std::nullopt;
    }
}

Variant CCAPM::AnswerFromTheQuestion(const CCAPM& t) {
    const std::optional<double> answer = t.Worked(t.PrintedFigures(), false);
    return answer ? Variant{*answer} : Variant{};
}

void CCAPM::Solve(const SheetFigures& w) const {
    // Worked in double from the figures on the sheet, found by the keys of the problem's sheet.
    // The weights are taken as entered (they need not add up to 100), each as a whole percent:
    // a half from the up-down buttons goes to the even neighbour.
    const SubTopic<CCAPM>* row = Row();
    const Sheet* sheet = row ? SheetOf(*row) : nullptr;
    if (!sheet || sheet->found.empty()) {
        return;
    }
    Figures f;
    const auto figureOf = [&f](int key) -> double& {
        switch (key) {
        case kTBill:
            return f.tBill;
        case kMktRate:
            return f.market;
        case kPrem:
            return f.premium;
        case kRet:
            return f.ret;
        case kBeta:
            return f.beta;
        case kX1:
            return f.x1;
        case kX2:
            return f.x2;
        case kX3:
            return f.x3;
        case kBeta1:
            return f.beta1;
        case kBeta2:
            return f.beta2;
        case kBeta3:
            return f.beta3;
        default:
            return f.betaP;
        }
    };
    std::size_t position = 1;
    for (const SheetVar& v : sheet->given) {
        const bool weight = v.key() == kX1 || v.key() == kX2 || v.key() == kX3;
        figureOf(v.key()) = weight ? static_cast<double>(w.Whole(position)) : w.Value(position);
        ++position;
    }
    w.ReportRounded(SheetVariable(sheet->found.back().key()).name, Worked(f, true));
}

} // namespace marovin
