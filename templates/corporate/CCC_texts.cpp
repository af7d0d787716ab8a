// What the student reads of a cost-of-capital problem: the display texts the wordings quote and
// the wordings of each sub-topic. The texts are rebuilt from the stored fields each time, never
// kept in the record, so a problem read back from a file reads as when it was drawn. Each
// wording is a list of fragments that JoinText puts together.

#include "templates/corporate/CCC.h"

#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <string>

namespace marovin {
namespace ccc_texts {
namespace {

constexpr const char* kInternalEquity =
    "will finance a new project with internally generated equity";
constexpr const char* kNoFlotation =
    "If there are no flotation costs on a new issue of stock, what is the cost of equity capital "
    "for";

} // namespace
} // namespace ccc_texts

// Every text the wordings quote is built here from the stored fields, and the builders read no
// float field directly except m_CostE in one wording, so each figure a question shows comes from
// these calls. The strings start empty, so a wording built before this runs would leave its
// figures blank; it has to run after the fields are set. The answers are worked from these texts'
// figures, so a change of decimals here changes the answers too.
void CCC::FormatForVars() {
    // m_TBill is a whole number after the nearbyint in InitForVars (3 to 7), yet it keeps two
    // decimals like the other rates so the market figures read alike.
    m_TBillStr = PercentText(m_TBill, 2);
    m_MktRateStr = PercentText(m_MktRate, 2);
    m_PremStr = PercentText(m_Prem, 2);
    m_GrowthStr = PercentText(m_Growth, 2);
    m_FlotStr = PercentText(m_Flot, 2);
    // The betas are plain numbers, not percentages. m_Beta is drawn in steps of 0.01 from 0.5 to
    // 1.5, so two decimals show it in full. m_ProjectBeta is derived by CalcBeta and can carry any
    // digits; for example, an equity rate of 13.4 with a T-bill of 5 and a market of 15 gives
    // (13.4 - 5) / (15 - 5) = 0.84.
    m_BetaStr = FixedDigitsText(m_Beta, 2);
    m_ProjectBetaStr = FixedDigitsText(m_ProjectBeta, 2);
    // D0 lies on a 0.1 grid from 3.0 to 6.0. D1 is D0 x (1 + g), for example 4.00 at 5.00 growth
    // gives 4.20. The price moves in steps of 0.125, and all three are shown to two decimals.
    m_D0Str = MoneyText(m_D0, 2);
    m_D1Str = MoneyText(m_D1, 2);
    m_PriceStr = MoneyText(m_Price, 2);
    // This is the only figure shown with one decimal. m_TaxRate is drawn in steps of 0.1 from 30
    // to 50, so one decimal shows it in full. In 2313 it is the asked figure, and there the sheet
    // finds it with two decimals.
    m_TaxRateStr = PercentText(m_TaxRate, 1);
    // m_DebtFlot is nonzero only for 2307, lying from 5 to 10. For the other ids it shows 0, but
    // no other wording quotes it.
    m_DebtFlotStr = PercentText(m_DebtFlot, 2);
    m_CouponRateStr = PercentText(m_CouponRate, 2);
    // For the maturity, k = Int(u x 28) runs from 0 to 27, plus 3, so a bond runs 3 to 30 years,
    // the range WholeNumbersAsDrawn checks.
    m_MatStr = WholeText(m_Mat);
    // The dollar coupon is the coupon rate as a fraction times the $1000 face, so 8.00 gives
    // 80.00. Wording 1 of each bond sub-topic, BondSetting 5 and 7, and wording 5 of 2307 quote
    // the rate; the other bond wordings quote this amount.
    m_CouponStr = MoneyText(m_Coupon, 2);
    // The quoted bond price. Without debt flotation (every id but 2307) CalcGrossPrice divides by
    // 1 - 0, so it equals m_NetPrice. In 2307 it is grossed up, so a net 950 at 5 % flotation is
    // quoted as 1000, and netting the flotation leaves the price that m_PreRate yields.
    m_MktValueStr = MoneyText(m_MktValue, 2);
    // The weights are in percent. m_CapD runs from 15 to 45. m_CapP runs from 8 to 20 and is drawn
    // only for 2309 (0 elsewhere). m_CapE is the rest, so 30 of debt and no preferred leaves 70 of
    // equity.
    m_CapDStr = PercentText(m_CapD, 2);
    m_CapPStr = PercentText(m_CapP, 2);
    m_CapEStr = PercentText(m_CapE, 2);
    // The debt-to-equity ratio is m_CapD / m_CapE x 100, so 30 and 70 give 42.857..., shown to two
    // decimals. Wordings that quote only this ratio leave the weights for the student to recover.
    m_DByEStr = PercentText(m_DByE, 2);
    // The old ratio is drawn from 20 to 60 and enters no result of InitForVars. Only wordings 1
    // and 3 of 2312 quote it, and it is not among that sheet's inputs.
    m_OldDByEStr = PercentText(m_OldDByE, 2);
    m_PreCostDStr = PercentText(m_PreCostD, 2);
    // The after-tax cost is the pre-tax cost x (1 - tax), so 8.00 at 40.0 gives 4.80. For ids that
    // draw no tax rate it equals m_PreCostD.
    m_CostDStr = PercentText(m_CostD, 2);
    m_CostPStr = PercentText(m_CostP, 2);
    m_CostEStr = PercentText(m_CostE, 2);
    // For example, 30 % of debt at 4.80, no preferred and 70 % of equity at 16.00 give 1.44 +
    // 11.20 = 12.64.
    m_WACCStr = PercentText(m_WACC, 2);
}

// --- Cost of equity -----------------------------------------------------------------------------

// The beta the student uses is the project's (1, 4 and 5: the firm's own beta beside it in 4 and
// 5) or the stock's (2 and 3).
std::string CCC::WordCostOfEquity1(std::int16_t probChoice) const {
    // The five cases match .wordings = 5 of row 2300. Wordings 1 and 2 quote the market return,
    // which the first sheet (kMktRate) serves. Wordings 3 to 5 quote the premium, which the second
    // sheet (kPrem) serves.
    switch (probChoice) {
    case 1:
        // CAPM on the shown figures, 5 + 0.84 x (15 - 5) = 13.4, gives back the m_EquityRate the
        // dividend draw produced. That is why the project's beta is the derived one.
        return JoinText({"The treasurer at", CorpName(),
                         "is trying to determine the cost of equity for a new project. The "
                         "project, which will be 100% equity financed, has a beta of",
                         m_ProjectBetaStr, ". The current T-Bill rate is", m_TBillStr,
                         "and the expected market return is", m_MktRateStr,
                         ". What is the cost of equity capital?"});
    case 2:
        // This wording calls it the stock's beta but quotes m_ProjectBetaStr, not m_BetaStr. The
        // answer field is m_EquityRate, and only the derived beta reproduces it under CAPM.
        return JoinText({CorpName(), "has estimated the beta of its common stock at",
                         m_ProjectBetaStr, ". If the risk-free rate is", m_TBillStr,
                         "and the expected return on the market is", m_MktRateStr,
                         ", what is the firm's cost of equity?"});
    case 3:
        // The premium is m_Prem = market rate - T-bill, for example 15 - 5 = 10. It is quoted
        // instead of the market return, so the second sheet serves this wording.
        return JoinText(
            {"The beta of", CorpName(), "stock is", m_ProjectBetaStr,
             ", the market risk premium is", m_PremStr, "and Treasury bills yield", m_TBillStr,
             ". What is your best estimate of the cost of equity capital for", CorpName(), "?"});
    case 4:
        // m_BetaStr is quoted beside the project's beta but takes part in no result. The student
        // must use the project's beta, the only one that reproduces m_EquityRate.
        return JoinText({"The treasurer at", CorpName(), "knows that the equity beta of",
                         CorpName(), "is", m_BetaStr,
                         ". A new project, which will also be 100% equity financed, has a beta of",
                         m_ProjectBetaStr, ". The market risk premium is", m_PremStr,
                         "and the risk-free rate is", m_TBillStr,
                         ". What is the appropriate cost of equity for the project?"});
    case 5:
        // As in wording 4, the firm's own beta is only context. The industry average shown is
        // m_ProjectBeta, the beta the CAPM answer rests on.
        return JoinText({"The treasurer at", CorpName(),
                         "is evaluating a new project outside the firm's line of business. The "
                         "equity beta of",
                         CorpName(), "is", m_BetaStr,
                         ", while the firms of the project's industry, financed mainly by "
                         "equity, have an average beta of",
                         m_ProjectBetaStr, ".", CorpName(),
                         "will finance the project by issuing equity. The market risk premium is",
                         m_PremStr, "and the risk-free rate is", m_TBillStr,
                         ". What is the appropriate cost of equity for the project?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The firm's shares in wording 2 of 2301-2304: their price, a dividend, growth for ever.
std::string CCC::StockSetting(const char* dividendIs, const std::string& dividend) const {
    // The dividend text is D0's or D1's as the caller chooses, with dividendIs naming which.
    // Nothing here mentions flotation; callers append the no-flotation or flotation question after
    // it.
    return JoinText({"The common stock of", CorpName(), "sells for", m_PriceStr, "a share.",
                     dividendIs, dividend, "per share, and dividends are expected to grow at",
                     m_GrowthStr, "a year forever."});
}

// The managers' project in wording 3 of 2301-2303: how they finance it, a dividend, the price
// and steady growth.
std::string CCC::ProjectSetting(const char* plan, const char* dividendIs,
                                const std::string& dividend) const {
    // plan follows the firm's name directly, and dividendIs follows "The firm's", so callers pass
    // lower-case phrases with no possessive, such as "last dividend was".
    return JoinText({"The managers of", CorpName(), plan, ". The firm's", dividendIs, dividend,
                     "per share, its shares sell for", m_PriceStr,
                     ", and dividends grow at a steady", m_GrowthStr, "a year."});
}

// For 2301 the last dividend D0 is given, and the sheet finds D1 and then the rate. For example,
// D0 4.00 and growth 5.00 give D1 4.20; at a price of 50.00 the rate is (4.20 / 50 + 0.05) x 100 =
// 13.4.
std::string CCC::WordCostOfEquity2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(), "just paid an annual dividend of", m_D0Str,
                         "per share on its common stock. The company expects to maintain a "
                         "constant",
                         m_GrowthStr,
                         "growth in dividends indefinitely. With a current share "
                         "price of",
                         m_PriceStr, ", what is the firm's cost of equity?"});
    case 2:
        return JoinText({StockSetting("The last annual dividend was", m_D0Str),
                         ccc_texts::kNoFlotation, CorpName(), "?"});
    case 3:
        return JoinText({ProjectSetting(ccc_texts::kInternalEquity, "last dividend was", m_D0Str),
                         "What is the cost of internal equity for the project?"});
    default:
        return IncorrectProblemNumber();
    }
}

// For 2302 the next dividend D1 is quoted as the display text of the derived m_D1, so its sheet
// has no growth step for the dividend and goes straight to the rate.
std::string CCC::WordCostOfEquity3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"The next annual dividend for", CorpName(), "common stock will be",
                         m_D1Str, "per share. The company expects to maintain a constant",
                         m_GrowthStr,
                         "growth in dividends indefinitely. With a current share price of",
                         m_PriceStr, ", what is the firm's cost of equity?"});
    case 2:
        return JoinText({StockSetting("The next annual dividend is expected to be", m_D1Str),
                         ccc_texts::kNoFlotation, CorpName(), "?"});
    case 3:
        return JoinText(
            {ProjectSetting(ccc_texts::kInternalEquity, "next dividend is expected to be", m_D1Str),
             "What is the cost of internal equity for the project?"});
    default:
        return IncorrectProblemNumber();
    }
}

// 2303 and 2304 are the only ids that draw m_Flot, from 5 to 10. For example, a price of 50.00 at
// 7.50 % nets 46.25, and D1 4.20 with growth 5.00 gives (4.20 / 46.25 + 0.05) x 100 = 14.08.
std::string CCC::WordCostOfEquity4(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {CorpName(), "must determine the cost of capital for a new stock issue. A dividend of",
             m_D0Str,
             "was just paid on its common stock outstanding. The company expects to "
             "maintain a constant",
             m_GrowthStr, "growth in dividends indefinitely. With a current share price of",
             m_PriceStr, "and flotation costs of", m_FlotStr,
             ", what is the firm's cost of equity?"});
    case 2:
        return JoinText({StockSetting("The last dividend was", m_D0Str),
                         "If there are flotation costs of", m_FlotStr,
                         "on a new issue of stock, what is the cost of equity capital for",
                         CorpName(), "?"});
    case 3:
        return JoinText({ProjectSetting("will issue new stock to finance a project",
                                        "last dividend was", m_D0Str),
                         "With flotation costs of", m_FlotStr,
                         ", what is the cost of external equity for the project?"});
    default:
        return IncorrectProblemNumber();
    }
}

std::string CCC::WordCostOfEquity5(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"The next dividend for", CorpName(), "common stock will be", m_D1Str,
                         "per share. The company expects to maintain a constant", m_GrowthStr,
                         "growth in dividends indefinitely. With a current share price of",
                         m_PriceStr, "and flotation costs of", m_FlotStr,
                         ", what is the firm's cost of external equity?"});
    case 2:
        return JoinText({StockSetting("The next dividend is expected to be", m_D1Str),
                         "If there are flotation costs of", m_FlotStr,
                         "on a new issue of stock, what is the cost of equity capital for",
                         CorpName(), "?"});
    case 3:
        // This wording does not use ProjectSetting, since its flotation clause sits in the plan
        // sentence and the price comes after the dividend.
        return JoinText({"The managers of", CorpName(),
                         "will issue new stock to pay for a capital investment, at flotation "
                         "costs of",
                         m_FlotStr,
                         "of the market price. The next dividend on the shares outstanding is "
                         "expected to be",
                         m_D1Str, "per share, the shares sell for", m_PriceStr,
                         ", and dividends grow at a steady", m_GrowthStr,
                         "a year. What is the cost of external equity for the project?"});
    default:
        return IncorrectProblemNumber();
    }
}

// --- Cost of debt -------------------------------------------------------------------------------

// The bond of wordings 2 to 8, the same in the three bond sub-topics except where the issue's
// flotation costs change the story; the after-tax ones add the tax rate to the question.
std::string CCC::BondSetting(std::int16_t probChoice) const {
    // Only numbers 2 to 8 are passed here; each wording spells out its own case 1. The default
    // serves 8, so any other number would also give wording 8's text rather than
    // IncorrectProblemNumber.
    switch (probChoice) {
    case 2:
        return JoinText({"Its bond issue outstanding sells for", m_MktValueStr,
                         ", pays an annual coupon of", m_CouponStr, "and has", m_MatStr,
                         "years to maturity."});
    case 3:
        return JoinText({"To finance a major investment,", CorpName(),
                         "will issue new bonds at a price of", m_MktValueStr,
                         ". The bonds will mature in", m_MatStr,
                         "years and pay an annual coupon of", m_CouponStr, "."});
    case 4:
        return JoinText({"A $1000 par bond with", m_MatStr, "years to maturity sells for",
                         m_MktValueStr, "and pays an annual coupon of", m_CouponStr, "."});
    case 5:
        return JoinText({CorpName(), "has just issued $1000 par bonds that mature in", m_MatStr,
                         "years at a price of", m_MktValueStr,
                         ". The bonds pay an annual coupon rate of", m_CouponRateStr, "."});
    case 6:
        return JoinText({"Your firm plans to issue bonds that mature in", m_MatStr,
                         "years and pay an annual coupon of", m_CouponStr,
                         ". The investment bankers estimate that the bonds will sell for",
                         m_MktValueStr, "."});
    case 7:
        // Wording 7's setting has no price; each caller adds m_MktValueStr in its question.
        return JoinText({"A bond of", CorpName(), "pays an annual coupon rate of", m_CouponRateStr,
                         ", has a par value of $1000 and matures in", m_MatStr, "years."});
    default:
        return JoinText({"Looking up bond prices in the", kFinancialNewspaper,
                         ", you find that the $1000 par bonds of", CorpName(), ", which mature in",
                         m_MatStr, "years, sell for", m_MktValueStr,
                         ". They pay an annual coupon of", m_CouponStr, "."});
    }
}

// The answer field is m_PreRate, the yield at which CalcBondPrice priced the bond. The sheet works
// the yield back from the shown price, coupon and maturity with the $1000 face. The eight cases
// match .wordings = 8.
std::string CCC::WordCostOfDebt1(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {CorpName(), "has a $1000 par value bond outstanding with a current price of",
             m_MktValueStr, ". It has", m_MatStr, "years to maturity, and an annual coupon rate of",
             m_CouponRateStr, ". What is the pre-tax cost of debt?"});
    case 2:
        return JoinText({"Find the pre-tax cost of debt for", CorpName(), ".", BondSetting(2)});
    case 3:
        return JoinText({BondSetting(3), "What is the pre-tax cost of debt for", CorpName(), "?"});
    case 4:
        return JoinText({BondSetting(4), "Find the pre-tax cost of debt."});
    case 5:
        return JoinText({BondSetting(5), "What is the pre-tax cost of debt for the bonds?"});
    case 6:
        return JoinText({BondSetting(6), "What is the pre-tax cost of debt?"});
    case 7:
        // The price closes the question rather than the setting.
        return JoinText({BondSetting(7), "If the bond currently sells for", m_MktValueStr,
                         ", what is the pre-tax cost of debt?"});
    case 8:
        return JoinText({BondSetting(8), "What is", CorpName(), "'s pre-tax cost of debt?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The answer is m_RateCD = m_PreRate x (1 - tax), for example 8.00 at 40.0 gives 4.80. Every
// wording adds the tax rate after the bond.
std::string CCC::WordCostOfDebt2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {CorpName(), "has a $1000 par value bond outstanding with a current price of",
             m_MktValueStr, ", years to maturity", m_MatStr, "years, and an annual coupon rate of",
             m_CouponRateStr, ". If the tax rate is", m_TaxRateStr,
             ", what is the after-tax cost of debt?"});
    case 2:
        return JoinText({"Find the after-tax cost of debt for", CorpName(), ".", BondSetting(2),
                         "The tax rate is", m_TaxRateStr, "."});
    case 3:
        return JoinText({BondSetting(3), "What is the after-tax cost of debt for", CorpName(),
                         "? Assume that the effective tax rate is", m_TaxRateStr, "."});
    case 4:
        return JoinText({BondSetting(4), "Find the after-tax cost of debt assuming a tax rate of",
                         m_TaxRateStr, "."});
    case 5:
    case 6:
        return JoinText({BondSetting(probChoice),
                         "What is the after-tax cost of debt if the appropriate tax rate is",
                         m_TaxRateStr, "?"});
    case 7:
        return JoinText({BondSetting(7), "If the bond currently sells for", m_MktValueStr,
                         ", what is the after-tax cost of debt? Assume that the effective tax "
                         "rate is",
                         m_TaxRateStr, "."});
    case 8:
        return JoinText({BondSetting(8), "What is", CorpName(),
                         "'s after-tax cost of debt assuming an effective tax rate of",
                         m_TaxRateStr, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// 2307 is the only id that draws m_DebtFlot. Wordings 1, 2, 3, 5 and 6 are spelt out because the
// flotation belongs to the issue sentence; 4, 7 and 8 reuse BondSetting and put the flotation in
// the question. Its sheet first nets the quoted price, for example 1000 at 5 % to 950, then finds
// the yield that prices 950.
std::string CCC::WordCostOfDebt3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {CorpName(), "has a $1000 par value bond outstanding with a current price of",
             m_MktValueStr, ", years to maturity", m_MatStr, "years, and an annual coupon rate of",
             m_CouponRateStr, ". If the flotation costs are", m_DebtFlotStr,
             "of bond price and the tax rate is", m_TaxRateStr,
             ", what is the after-tax cost of debt?"});
    case 2:
        return JoinText({"Find the after-tax cost of debt for", CorpName(),
                         ". Its new bonds will sell for", m_MktValueStr,
                         ", pay an annual coupon of", m_CouponStr, "and mature in", m_MatStr,
                         "years. The flotation costs are", m_DebtFlotStr,
                         "of the bond price and the tax rate is", m_TaxRateStr, "."});
    case 3:
        return JoinText({"To finance a major investment,", CorpName(),
                         "will issue new bonds at a price of", m_MktValueStr,
                         ", less flotation costs of", m_DebtFlotStr,
                         "of the bond price. The bonds will mature in", m_MatStr,
                         "years and pay an annual coupon of", m_CouponStr,
                         ". What is the after-tax cost of debt for", CorpName(),
                         "? Assume that the tax rate is", m_TaxRateStr, "."});
    case 4:
        return JoinText({BondSetting(4), "Find the after-tax cost of debt assuming a tax rate of",
                         m_TaxRateStr, "and flotation costs of", m_DebtFlotStr, "of bond price."});
    case 5:
        return JoinText({CorpName(), "is issuing $1000 par bonds that mature in", m_MatStr,
                         "years at a price of", m_MktValueStr, ", and pays flotation costs of",
                         m_DebtFlotStr, "of the bond price. The bonds pay an annual coupon rate of",
                         m_CouponRateStr,
                         ". What is the after-tax cost of debt if the appropriate tax rate is",
                         m_TaxRateStr, "?"});
    case 6:
        return JoinText({"Your firm plans to issue bonds that mature in", m_MatStr,
                         "years and pay an annual coupon of", m_CouponStr,
                         ". The flotation costs will be", m_DebtFlotStr,
                         "of the bond price, and the investment bankers estimate that the bonds "
                         "will sell for",
                         m_MktValueStr,
                         ". What is the after-tax cost of debt if the appropriate tax rate is",
                         m_TaxRateStr, "?"});
    case 7:
        return JoinText({BondSetting(7), "If the bond currently sells for", m_MktValueStr,
                         ", what is the after-tax cost of debt? Assume that the tax rate is",
                         m_TaxRateStr, "and flotation costs are", m_DebtFlotStr, "of bond price."});
    case 8:
        return JoinText({BondSetting(8), "What is", CorpName(),
                         "'s after-tax cost of debt assuming a tax rate of", m_TaxRateStr,
                         "and flotation costs of", m_DebtFlotStr, "of bond price?"});
    default:
        return IncorrectProblemNumber();
    }
}

// --- The weighted average cost of capital -------------------------------------------------------

std::string CCC::WordWACC1(std::int16_t probChoice) const {
    // Wordings 1 to 3 give the weights, the tax rate and the pre-tax cost of debt. Wordings 4 to 6
    // give the weights and the after-tax cost. Wording 7 gives the ratio with the pre-tax cost,
    // and 8 to 11 give the ratio with the after-tax cost. These groups pick the table's four
    // sheets in that order.
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(), "has a target capital structure of", m_CapEStr, "equity and",
                         m_CapDStr, "debt. The marginal tax rate is", m_TaxRateStr,
                         ". The cost of equity capital is", m_CostEStr,
                         "and the pre-tax cost of debt is", m_PreCostDStr, ". What is the WACC for",
                         CorpName(), "?"});
    case 2:
        // Only the debt weight is quoted here (and in wording 6). 2308 draws no preferred, so
        // m_CapP is 0 and "the rest" is exactly m_CapE.
        return JoinText({"The managers of", CorpName(),
                         "are setting the hurdle rate for a new project, to be financed", m_CapDStr,
                         "by debt and the rest by common equity. The cost of equity is", m_CostEStr,
                         ", the pre-tax cost of debt is", m_PreCostDStr,
                         "and the effective tax rate is", m_TaxRateStr, ". What is the WACC?"});
    case 3:
        return JoinText({"Your boss demands a new WACC for your company. The target capital "
                         "structure is",
                         m_CapEStr, "equity and", m_CapDStr, "debt, the cost of equity is",
                         m_CostEStr, "and the pre-tax cost of debt is", m_PreCostDStr,
                         ". With a marginal tax rate of", m_TaxRateStr, ", what is the WACC?"});
    case 4:
        return JoinText({"Find the WACC for", CorpName(),
                         ". Its capital structure is approximately", m_CapEStr, "equity and",
                         m_CapDStr, "debt. The cost of equity is", m_CostEStr,
                         "and the after-tax cost of debt is", m_CostDStr, "."});
    case 5:
        return JoinText({"The optimal capital structure of", CorpName(), "is", m_CapEStr,
                         "equity and", m_CapDStr, "debt. The required return on its stock is",
                         m_CostEStr, "and its after-tax cost of debt is", m_CostDStr,
                         ". What is the WACC for", CorpName(), "?"});
    case 6:
        return JoinText({"You have determined that the cost of equity of your firm is", m_CostEStr,
                         "and its after-tax cost of debt is", m_CostDStr,
                         ". Management finances new investment", m_CapDStr,
                         "with debt and the rest with common equity. What is the weighted "
                         "average cost of capital?"});
    case 7:
        // The debt-to-equity ratio replaces the weights, so the student gets them from it: a ratio
        // of 42.86 means debt is 42.86 / 142.86, about 30 %, of capital.
        return JoinText({CorpName(), "has a debt-to-equity ratio of", m_DByEStr,
                         ". Its cost of equity is", m_CostEStr, ", its pre-tax cost of debt is",
                         m_PreCostDStr, "and its marginal tax rate is", m_TaxRateStr,
                         ". What is the WACC for", CorpName(), "?"});
    case 8:
        return JoinText({"The target debt-to-equity ratio of", CorpName(), "is", m_DByEStr,
                         ". The cost of equity is", m_CostEStr, "and the after-tax cost of debt is",
                         m_CostDStr, ". What is the WACC for", CorpName(), "?"});
    case 9:
        return JoinText({"The managers of", CorpName(),
                         "are setting the hurdle rate for a new project. The optimal "
                         "debt-to-equity ratio is",
                         m_DByEStr, ", the cost of equity is", m_CostEStr,
                         "and the after-tax cost of debt is", m_CostDStr, ". What is the WACC?"});
    case 10:
        return JoinText({"Find the WACC for", CorpName(), ". The debt-to-equity ratio is",
                         m_DByEStr, ", the cost of equity is", m_CostEStr,
                         "and the after-tax cost of debt is", m_CostDStr, "."});
    case 11:
        return JoinText({"If", CorpName(), "has a debt-to-equity ratio of", m_DByEStr,
                         ", a cost of equity capital of", m_CostEStr,
                         ", and an after-tax cost of debt of", m_CostDStr, ", what is the WACC for",
                         CorpName(), "?"});
    default:
        return IncorrectProblemNumber();
    }
}

std::string CCC::WordWACC2(std::int16_t probChoice) const {
    // 2309 is the only id with a preferred weight. Wordings 1 to 3 give the pre-tax cost of debt
    // and the tax rate, which the first sheet serves; 4 to 6 give the after-tax cost, which the
    // second sheet serves.
    switch (probChoice) {
    case 1:
        return JoinText({"Find the WACC for", CorpName(), ". The target capital structure has",
                         m_CapDStr, "debt,", m_CapPStr, "preferred stock, and", m_CapEStr,
                         "common equity. The cost of common stock is", m_CostEStr,
                         ", and the cost of preferred is", m_CostPStr,
                         ". The pre-tax cost of debt is", m_PreCostDStr, "and the tax rate is",
                         m_TaxRateStr, "."});
    case 2:
        return JoinText({CorpName(),
                         "has two marginal costs of capital, the lower of which is financed with "
                         "internal equity. For that one, the cost of equity is",
                         m_CostEStr, ", the pre-tax cost of debt is", m_PreCostDStr,
                         "and the cost of preferred stock is", m_CostPStr, ". With a tax rate of",
                         m_TaxRateStr, ", and a capital structure of", m_CapEStr, "common,",
                         m_CapPStr, "preferred, and", m_CapDStr, "debt, what is the WACC?"});
    case 3:
        return JoinText({"Your manager asks you for the WACC from the following information. "
                         "The cost of common equity is",
                         m_CostEStr, ", the cost of preferred equity is", m_CostPStr,
                         ", the pre-tax cost of debt is", m_PreCostDStr, "and the tax rate is",
                         m_TaxRateStr, ". The target capital structure is", m_CapEStr,
                         "common equity,", m_CapPStr, "preferred stock and", m_CapDStr,
                         "debt. What is the WACC?"});
    case 4:
        // m_CapPStr is not quoted here; the preferred weight is left as 100 - m_CapE - m_CapD,
        // which is how CalcCapE made m_CapE in the first place.
        return JoinText({"Find the WACC for", CorpName(),
                         ". Its capital structure is approximately", m_CapEStr, "equity and",
                         m_CapDStr,
                         "debt, with the remainder in preferred equity. The cost of "
                         "equity is",
                         m_CostEStr, ", the after-tax cost of debt is", m_CostDStr,
                         "and the cost of preferred equity is", m_CostPStr, "."});
    case 5:
        return JoinText({"The optimal capital structure of", CorpName(), "is", m_CapEStr,
                         "common equity,", m_CapPStr, "preferred equity and", m_CapDStr,
                         "debt. The required return on its common stock is", m_CostEStr,
                         ", the cost of preferred is", m_CostPStr,
                         "and the after-tax cost of debt is", m_CostDStr, ". What is the WACC for",
                         CorpName(), "?"});
    case 6:
        return JoinText({"You have determined that the cost of common equity of your firm is",
                         m_CostEStr, ", the cost of its preferred capital is", m_CostPStr,
                         "and its after-tax cost of debt is", m_CostDStr,
                         ". Management finances new investment", m_CapDStr, "with debt,", m_CapPStr,
                         "with preferred stock and the rest with common equity. What is the "
                         "weighted average cost of capital?"});
    default:
        return IncorrectProblemNumber();
    }
}

// --- The WACC run backwards -----------------------------------------------------------------

std::string CCC::WordWACCStructure1(std::int16_t probChoice) const {
    // For 2310 the WACC is given and the pre-tax cost of debt is asked, so the student takes out
    // the equity part, divides by the debt weight, then removes the tax. For example, (12.64 -
    // 0.70 x 16) / 0.30 = 4.80, and 4.80 / (1 - 0.40) = 8.00, the drawn m_PreCostD.
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(), "has a target capital structure of", m_CapEStr, "equity and",
                         m_CapDStr, "debt. The marginal tax rate is", m_TaxRateStr,
                         ". The cost of equity capital is", m_CostEStr, "and the WACC is",
                         m_WACCStr, ". What is the pre-tax cost of debt for", CorpName(), "?"});
    case 2:
        return JoinText({"The managers of", CorpName(),
                         "have set the hurdle rate for a new project at", m_WACCStr,
                         ". The project will be financed", m_CapDStr,
                         "by debt and the rest by common equity, the cost of equity is", m_CostEStr,
                         "and the effective tax rate is", m_TaxRateStr,
                         ". What is the pre-tax cost of debt for", CorpName(), "?"});
    case 3:
        // The cost of equity as a plain number, as the boss wrote it down.
        return JoinText({"Your boss's new WACC calculation is correct except for the pre-tax "
                         "cost of debt. The target capital structure is",
                         m_CapEStr, "equity and", m_CapDStr, "debt, the cost of equity is",
                         GeneralText(m_CostE) + "%", "and the WACC is", m_WACCStr,
                         ". With a marginal tax rate of", m_TaxRateStr,
                         ", what is the pre-tax cost of debt?"});
    default:
        return IncorrectProblemNumber();
    }
}

// For 2311 the asked figure is the after-tax cost itself, so no tax rate is quoted. For example,
// (12.64 - 0.70 x 16) / 0.30 = 4.80.
std::string CCC::WordWACCStructure2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"The WACC for", CorpName(), "is", m_WACCStr,
                         ". The firm has a capital structure of approximately", m_CapEStr,
                         "equity and", m_CapDStr, "debt. The cost of equity is", m_CostEStr,
                         ". What is the after-tax cost of debt?"});
    case 2:
        return JoinText({"The optimal capital structure of", CorpName(), "is", m_CapEStr,
                         "equity and", m_CapDStr, "debt. The required return on the stock of",
                         CorpName(), "is", m_CostEStr, "and its WACC is", m_WACCStr,
                         ". What is the after-tax cost of debt?"});
    case 3:
        return JoinText({"You have determined that the WACC of your firm is", m_WACCStr,
                         "and its cost of equity is", m_CostEStr,
                         ". Management finances new investment", m_CapDStr,
                         "with debt and the rest with common equity. What is the after-tax cost "
                         "of debt?"});
    default:
        return IncorrectProblemNumber();
    }
}

// For 2312 the drawn m_CostE is the answer. The old debt-to-equity ratio in wordings 1 and 3 is
// context only. Wordings 1 and 2 quote just the new debt weight, with equity as the rest.
std::string CCC::WordWACCStructure3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(), "has a debt-equity ratio of", m_OldDByEStr,
                         "and a cost of capital of", m_WACCStr,
                         ". The firm plans to change the amount of debt in the capital structure "
                         "to",
                         m_CapDStr,
                         ", with the rest in common equity. If the pre-tax cost of "
                         "debt is",
                         m_PreCostDStr, "and the marginal tax rate is", m_TaxRateStr,
                         ", what is the cost of equity under the new capital structure?"});
    case 2:
        // This wording quotes no old ratio and no firm name; the WACC is held at its value while
        // debt rises.
        return JoinText({"More debt makes the equity of a firm riskier. Your boss raises the "
                         "share of debt in the capital structure of your firm to",
                         m_CapDStr,
                         ", with the rest in common equity, and expects the WACC to stay at",
                         m_WACCStr, ". The pre-tax cost of debt is", m_PreCostDStr,
                         "and the marginal tax rate is", m_TaxRateStr,
                         ". What is the cost of equity under the new capital structure?"});
    case 3:
        return JoinText(
            {CorpName(), "is changing its capital structure from a debt-equity ratio of",
             m_OldDByEStr, "to", m_CapEStr, "equity and", m_CapDStr,
             "debt. The marginal tax rate of", CorpName(), "is", m_TaxRateStr, ", its WACC is",
             m_WACCStr, "and the pre-tax cost of debt under the new structure is", m_PreCostDStr,
             ". What will be the new cost of equity capital?"});
    default:
        return IncorrectProblemNumber();
    }
}

// For 2313 m_TaxRate, drawn in steps of 0.1, is the answer, so it is never quoted. For example,
// the after-tax cost (12.64 - 0.70 x 16) / 0.30 = 4.80 against a pre-tax 8.00 gives 1 - 4.80 /
// 8.00 = 0.40, that is 40.
std::string CCC::WordWACCStructure4(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(), "has an optimal capital structure of", m_CapEStr, "equity and",
                         m_CapDStr, "debt. The pre-tax cost of debt for", CorpName(), "is",
                         m_PreCostDStr, ". The cost of equity capital is", m_CostEStr,
                         "and the WACC is", m_WACCStr, ". What is the marginal tax rate?"});
    case 2:
        return JoinText({"The managers of", CorpName(),
                         "have set the hurdle rate for a new project at", m_WACCStr,
                         ". The project will be financed", m_CapDStr,
                         "by debt and the rest by common equity, the cost of equity is", m_CostEStr,
                         "and the pre-tax cost of debt is", m_PreCostDStr,
                         ". What is the effective tax rate for", CorpName(), "?"});
    case 3:
        // As in wording 2, only the debt weight is quoted; with no preferred drawn for 2313, the
        // equity weight is 100 minus it.
        return JoinText({"You have determined that the WACC of your firm is", m_WACCStr,
                         ", its cost of equity is", m_CostEStr, "and its pre-tax cost of debt is",
                         m_PreCostDStr, ". Management finances new investment", m_CapDStr,
                         "with debt and the rest with common equity. What is the marginal tax "
                         "rate for your firm?"});
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
