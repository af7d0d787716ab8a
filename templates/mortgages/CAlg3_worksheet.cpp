// The mortgage worksheet variables and the formulas of the sheets (the sheets themselves are rows
// of the table, CAlg3_table.cpp). Solve reads the inputs back by their position in the sheet's
// order (from 1), recomputes with the model's own procedures in the model's order of arguments
// and roundings, so that the figures as drawn give the problem's answer back, and reports the
// results by number, the one asked for last. It never writes to the template.

#include "templates/mortgages/CAlg3.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"
#include "templates/mortgages/MortgageLoan.h"
#include "templates/mortgages/MortgagePool.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace marovin {
namespace c_alg3_worksheet {
namespace {

WorksheetVar Millions(int key, float value, std::int16_t decimals, const char* picture) {
    return Var(key, value).Decimals(decimals).Prefix("$").Suffix(" mil").Picture(picture);
}

WorksheetVar Percent(int key, float value, std::int16_t decimals, const char* picture) {
    return Var(key, value).Decimals(decimals).Suffix("%").Picture(picture);
}

WorksheetVar Dollars(int key, float value, std::int16_t decimals, const char* picture) {
    return Var(key, value).Decimals(decimals).Prefix("$").Picture(picture);
}

// An amount the student steps in whole units from nothing up to `upper`.
WorksheetVar FromZero(WorksheetVar var, Variant upper) {
    return var.Bounds(WholeBound(0), std::move(upper)).Step(WholeBound(1));
}

} // namespace
} // namespace c_alg3_worksheet

WorksheetVar CAlg3::SheetVariable(int key) const {
    using namespace mortgage;
    const MortgageModel& d = m_Model;
    // The duration and average-life sheets declare their month, term and speed as decimal
    // numbers shown without decimals.
    const auto whole = [this](WorksheetVar var) {
        var.Whole();
        if (m_templateId == 1431 || m_templateId == 1432) {
            var.type = CForVar::kDecimal;
        }
        return var;
    };
    switch (key) {
    case kTermYears:
        return whole(Var(key, d.m_TermYears))
            .Bounds(WholeBound(5), WholeBound(45))
            .Step(WholeBound(1))
            .Suffix(" years")
            .Picture("A3_n");
    case kMortgageRate:
        return c_alg3_worksheet::Percent(key, d.m_MortgageRate, 2, "A3_i")
            .Bounds(0.1, WholeBound(20))
            .Step(0.01);
    case kPassThroughRate:
        return c_alg3_worksheet::Percent(key, d.m_PassThroughRate, 2, "A3_ip")
            .Bounds(0.1, WholeBound(20))
            .Step(0.01);
    case kMonth:
        return whole(Var(key, d.m_Month))
            .Bounds(WholeBound(1), WholeBound(60))
            .Step(WholeBound(1))
            .Prefix("Month ")
            .Picture("A3_t");
    case kPoolBalance:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_PoolBalance, 0, "A3_mbt_1"), WholeBound(500));
    case kPoolPayment:
        return c_alg3_worksheet::Millions(key, d.m_PoolPayment, 3, "A3_mpt");
    case kGrossInterest:
        return c_alg3_worksheet::Millions(key, d.m_GrossInterest, 3, "A3_int");
    case kNetInterest:
        return c_alg3_worksheet::Millions(key, d.m_NetInterest, 3, "A3_int");
    case kSchedPrincipal:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_SchedPrincipal, 3, "A3_spt"), WholeBound(500));
    case kBaseSMM:
        return c_alg3_worksheet::Percent(key, d.m_BaseSMM, 5, "A3_smm");
    case kPSA:
        return whole(Var(key, d.m_PSA))
            .Bounds(WholeBound(50), WholeBound(150))
            .Step(WholeBound(1))
            .Picture("A3_psa");
    case kCPR:
        return c_alg3_worksheet::Percent(key, d.m_CPR, 2, "A3_cpr")
            .Bounds(0.01, WholeBound(15))
            .Step(0.01);
    case kSMM:
        return c_alg3_worksheet::Percent(key, d.m_SMM, 5, "A3_smm");
    case kPrepayment:
        return c_alg3_worksheet::Millions(key, d.m_Prepayment, 3, "A3_pre");
    case kPassThroughCF:
        return c_alg3_worksheet::Millions(key, d.m_PassThroughCF, 3, "A3_cft");
    case kLoanAmount:
        return Var(key, d.m_LoanAmount)
            .Whole()
            .Bounds(std::int32_t{1000}, std::int32_t{3000000})
            .Step(WholeBound(1))
            .Prefix("$")
            .Picture("A3_mb0");
    case kLoanPayment:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Dollars(key, d.m_LoanPayment, 2, "A3_mp"), WholeBound(10000));
    case kLoanInterest:
        return c_alg3_worksheet::Dollars(key, d.m_LoanInterest, 2, "A3_int");
    case kLoanBalance:
        return c_alg3_worksheet::Dollars(key, d.m_LoanBalance, 0, "A3_mbt");
    case kPTI:
        return c_alg3_worksheet::Percent(key, d.m_PTI, 1, "A3_pti");
    case kMonthlyIncome:
        // Incomes run to 3.5 times the largest payment, about $12,100 a month.
        return c_alg3_worksheet::Dollars(key, d.m_MonthlyIncome, 2, "A3_Inc")
            .Bounds(WholeBound(1), WholeBound(20000))
            .Step(WholeBound(1));
    case kLTV:
        return c_alg3_worksheet::Percent(key, d.m_LTV, 1, "A3_ltv");
    case kPropertyValue:
        // Appraised values are drawn from $55,000 to $425,000; a value of 0 has no ratio.
        return c_alg3_worksheet::Dollars(key, d.m_PropertyValue, 0, "A3_MV")
            .Bounds(std::int32_t{1000}, std::int32_t{500000})
            .Step(WholeBound(1));
    case kBaseCPR:
        return c_alg3_worksheet::Percent(key, d.m_BaseCPR, 1, "A3_cpr")
            .Bounds(0.2, WholeBound(6))
            .Step(0.2);
    case kTrancheAShare:
        // Tranche A's share of the pool, which the questions do not print: the sheet shows it so
        // that the tranches can be varied.
        return Var(key, d.m_TrancheAShare)
            .Decimals(2)
            .Bounds(WholeBound(0), WholeBound(14))
            .Step(0.01)
            .Picture("A3_ip");
    case kTrancheAPar:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_TrancheAPar, 2, "A3_mba"), WholeBound(500));
    case kTrancheBPar:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_TrancheBPar, 2, "A3_mbb"), WholeBound(500));
    case kTrancheARate:
        return c_alg3_worksheet::Percent(key, d.m_TrancheARate, 2, "A3_ia")
            .Bounds(WholeBound(0), WholeBound(14))
            .Step(0.01);
    case kTrancheBRate:
        // Up to 6 points above the pass-through rate when tranche A holds three quarters at a
        // coupon 2 points below it.
        return c_alg3_worksheet::Percent(key, d.m_TrancheBRate, 2, "A3_ib")
            .Bounds(WholeBound(0), WholeBound(20))
            .Step(0.01);
    case kTrancheACF:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_TrancheACF, 2, "A3_cft"), WholeBound(500));
    case kTrancheBInterest:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Millions(key, d.m_TrancheBInterest, 2, "A3_cft"), WholeBound(500));
    case kMonthlyYield:
        // Drawn monthly yields lie between 0.58 % and 0.91 %.
        return c_alg3_worksheet::Percent(key, d.m_MonthlyYield, 2, "A3_rmon")
            .Bounds(0.1, WholeBound(20))
            .Step(0.01);
    case kBEY:
        return c_alg3_worksheet::Percent(key, d.m_BEY, 2, "A3_bey")
            .Bounds(WholeBound(1), WholeBound(20))
            .Step(0.01);
    // The duration and average-life sheets work these from the pool they rebuild. The sums of
    // months times money run to tens of thousands, far past the 500 their boxes are declared
    // with; a box solved for is written as worked, never held to its bounds.
    case kPrice:
        return c_alg3_worksheet::FromZero(c_alg3_worksheet::Dollars(key, d.m_Price, 2, "A3_p0"),
                                          WholeBound(500));
    case kTimeWeightedPV:
        return c_alg3_worksheet::FromZero(Var(key, d.m_TimeWeightedPV).Picture("A3_num"),
                                          WholeBound(500));
    case kMacaulayDuration:
        return Var(key, d.m_MacaulayDuration)
            .Bounds(0.1, WholeBound(20))
            .Step(0.1)
            .Suffix(" years")
            .Picture("A3_dur");
    case kTimeWeightedPrincipalPV:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Dollars(key, d.m_TimeWeightedPrincipalPV, 2, "A3_numsp"),
            WholeBound(500));
    case kTimeWeightedPrepayPV:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Dollars(key, d.m_TimeWeightedPrepayPV, 2, "A3_numpr"),
            WholeBound(500));
    case kPrincipalPV:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Dollars(key, d.m_PrincipalPV, 2, "A3_densp"), WholeBound(500));
    case kPrepayPV:
        return c_alg3_worksheet::FromZero(
            c_alg3_worksheet::Dollars(key, d.m_PrepayPV, 2, "A3_denpr"), WholeBound(500));
    default: // kAverageLife
        return Var(key, d.m_AverageLife)
            .Bounds(0.1, WholeBound(20))
            .Step(0.1)
            .Suffix(" years")
            .Picture("A3_al");
    }
}

WorksheetVar CAlg3::FoundVariable(int key) const {
    if (key < kTrancheAShare || key == kBaseCPR) {
        return Solved(SheetVariable(key));
    }
    WorksheetVar var = SheetVariable(key);
    var.solve = true;
    return var;
}

void CAlg3::Solve(const SheetFigures& w) const {
    using namespace mortgage;
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    // A loan amount in whole dollars, halves to the even neighbour.
    const auto dollars = [&w](std::size_t position) {
        return WholeOf<std::int32_t>(w.Value(position)).value_or(0);
    };
    switch (m_templateId) {
    case 1400: // CPR
        w.Report(kSMM, CalcSMM(x(1)));
        break;
    case 1401: // month
        w.Report(kBaseCPR, CalcBaseCPR(x(1)));
        w.Report(kBaseSMM, CalcBaseSMM(x(1)));
        break;
    case 1402: { // standard CPR, PSA: the month is the one whose benchmark CPR that is
        const float month = Int(RoundTo(static_cast<float>(x(1) / 0.2), 0));
        w.Report(kSMM, CalcSMM(CalcCPR(month, x(2))));
        break;
    }
    case 1403: // rate, month, term, balance
        w.Report(kPoolPayment, CalcPoolPayment(12.0f * x(3), x(1), x(2), x(4)));
        break;
    case 1404: // pass-through rate, balance
        w.Report(kNetInterest, CalcMonthInterest(x(1), x(2)));
        break;
    case 1405: // balance, scheduled principal, SMM
        w.Report(kPrepayment, CalcPrepayment(x(1), x(2), x(3)));
        break;
    case 1406: { // rate, pass-through rate, month, term, balance, PSA
        const float smm = CalcSMM(CalcCPR(x(3), x(6)));
        const float payment = CalcPoolPayment(12.0f * x(4), x(1), x(3), x(5));
        const float gross = CalcMonthInterest(x(1), x(5));
        const float net = CalcMonthInterest(x(2), x(5));
        // To the thousand dollars its box and the model hold it to, so that the problem's own
        // figures give its cash flow back to the last digit.
        const float principal = CalcSchedPrincipal(payment, gross);
        const float prepayment = CalcPrepayment(x(5), principal, smm);
        w.Report(kSMM, smm);
        w.Report(kPrepayment, prepayment);
        w.Report(kPoolPayment, payment);
        w.Report(kGrossInterest, gross);
        w.Report(kSchedPrincipal, principal);
        w.Report(kNetInterest, net);
        w.Report(kPassThroughCF, CalcPassThroughCF(net, principal, prepayment));
        break;
    }
    case 1410: // income, payment
        w.ReportFinite(kPTI, CalcPTI(x(2), x(1)));
        break;
    case 1411: // appraised value, loan amount
        w.ReportFinite(kLTV, CalcLTV(dollars(2), x(1)));
        break;
    case 1412: // rate, term, loan amount
        w.Report(kLoanPayment, CalcLoanPayment(12.0f * x(2), x(1), dollars(3)));
        break;
    case 1413: // rate, month, term, loan amount
        w.Report(kLoanInterest, CalcLoanInterest(12.0f * x(3), x(1), x(2), dollars(4)));
        break;
    case 1414: // rate, month, term, loan amount
        w.Report(kLoanBalance, CalcLoanBalance(YearsToMonths(x(3)), x(1), x(2), dollars(4)));
        break;
    default:
        if (m_templateId < 1430) {
            SolveTranches(w);
        } else {
            SolveAnalysis(w);
        }
        break;
    }
}

} // namespace marovin
