// The question texts of the stock sub-topics (2100-2111), three wordings each: prices under
// constant growth, prices under a few years of supernormal growth, and the return and growth a
// price implies. The table sub-topics (2105, 2107) put the year-by-year dividends under the
// question.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/equity/CSV.h"

#include "templates/QuestionText.h"

namespace marovin {

// Picks one of three wordings by probChoice (1 to 3); any other value, zero and negatives
// included, gives whatever IncorrectProblemNumber returns. A stored problem is worded again
// through this switch, so the number of a case is what ties a problem to its text: reordering or
// renumbering the cases would reword problems already stored, though their figures and answers
// stay the same.
std::string CSV::BuildQuestion2100(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // All three wordings print the same three figures: the next dividend, the growth rate and
        // the required return. The answer therefore does not depend on probChoice, and the sheet
        // reads these figures as D1, r and g to price the stock as D1 / (r - g).
        return JoinText({CorpName(), "is expected to pay a dividend of", m_ForecastDividendText,
                         "next year. Annual dividends are expected to grow at", m_GrowthRateText,
                         "forever. If investors require an annual return of", m_RequiredReturnText,
                         "on", CorpName(), "'s stock, what should the price of the stock be?"});
    // A $2.00 next dividend, a 10 % required return and 4 % growth give 2.00 / (0.10 - 0.04) =
    // 2.00 / 0.06 = $33.33, whichever wording prints them.
    case 2:
        return JoinText({"Analysts forecast that", CorpName(), "will pay a dividend of",
                         m_ForecastDividendText, "next year, and that its dividends will grow at",
                         m_GrowthRateText, "per year forever. What should the price of", CorpName(),
                         "'s stock be if investors require an annual return of",
                         m_RequiredReturnText, "on it?"});
    case 3:
        return JoinText(
            {CorpName(), "anticipates that its dividends will grow at", m_GrowthRateText,
             "per year forever. The market requires a return of", m_RequiredReturnText,
             "on similar securities, and the next dividend is expected to be",
             m_ForecastDividendText, "per share. What should the current price per share be?"});
    default:
        // Reached for any probChoice outside 1 to 3; this builder adds nothing to that text.
        return IncorrectProblemNumber();
    }
}

// The dividend is quarterly and both rates are annual rates compounded every quarter.
std::string CSV::BuildQuestion2101(std::int16_t probChoice) const {
    // The sheet takes four of the quarterly dividends as printed for its annual D1, then prices
    // the stock as that amount over (r - g). A printed $1.20 quarterly dividend becomes $4.80, and
    // with 12 % required and 4 % growth the price is 4.80 / 0.08 = $60.00.
    switch (probChoice) {
    case 1:
        // The quarterly dividend is the only dividend figure in each of the three wordings, so the
        // annual amount is never printed and is left for the student to form.
        return JoinText(
            {CorpName(), "is expected to pay a dividend of", m_QuarterlyDividendText,
             "next quarter. Dividends are expected to grow at an annual growth rate of",
             m_GrowthRateText,
             "compounded every quarter forever. If investors require an annual return of",
             m_RequiredReturnText, "compounded every quarter on", CorpName(),
             "'s stock, what should the price of the stock be?"});
    case 2:
        return JoinText(
            {"Analysts forecast a quarterly dividend of", m_QuarterlyDividendText, "for",
             CorpName(), "in the next period. They expect dividends to grow at an annual rate of",
             m_GrowthRateText, "compounded every quarter forever. What should the price of",
             CorpName(), "'s stock be if investors require an annual return of",
             m_RequiredReturnText, "compounded quarterly?"});
    case 3:
        return JoinText(
            {CorpName(), "anticipates that its dividends will grow at an annual rate of",
             m_GrowthRateText,
             "compounded quarterly forever. The market requires an annual return of",
             m_RequiredReturnText,
             "compounded quarterly on similar securities, and the next quarterly dividend is "
             "expected to be",
             m_QuarterlyDividendText, "per share. What should the current price per share be?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The dividend just paid: the student grows it one year before pricing the stock.
std::string CSV::BuildQuestion2102(std::int16_t probChoice) const {
    // The sheet first works out D1 = D0 (1 + g) and reports it, then prices the stock from it. A
    // $2.00 dividend just paid with 5 % growth gives D1 = $2.10, and with 12 % required the price
    // is 2.10 / 0.07 = $30.00.
    switch (probChoice) {
    case 1:
        // Every wording prints the last dividend, never the next one, so the student has to grow
        // it by one year before dividing.
        return JoinText({"An annual dividend of", m_LastDividendText, "was just paid by",
                         CorpName(), ". The required return on", CorpName(), "'s stock is",
                         m_RequiredReturnText, ". If dividends are expected to grow annually at",
                         m_GrowthRateText, ", at what price should", CorpName(),
                         "'s stock be selling?"});
    case 2:
        return JoinText({CorpName(), "has just paid a dividend of", m_LastDividendText,
                         "per share. If dividends are expected to grow at", m_GrowthRateText,
                         "forever, and if investors require a return of", m_RequiredReturnText,
                         ", what should the price of", CorpName(), "'s stock be?"});
    case 3:
        // The growth rate comes first in this wording, but the figures are the same three, so the
        // sheet's answer matches wordings 1 and 2.
        return JoinText({CorpName(), "'s annual dividend has grown at a steady", m_GrowthRateText,
                         "per year, and this growth is expected to continue indefinitely. The last "
                         "dividend was",
                         m_LastDividendText, "per share, and investors require a return of",
                         m_RequiredReturnText,
                         "on the shares of similar companies. What should the price of", CorpName(),
                         "'s shares be?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The holding period is a distraction: the stock is sold at its fair price, which is the value of
// the dividends after the sale, so the price is the same as for holding it forever. Wording 1
// states no number of years.
std::string CSV::BuildQuestion2103(std::int16_t probChoice) const {
    // The sheet's price for this sub-topic reads only D1, r and g, so the holding years printed in
    // wordings 2 and 3 never enter the answer. Changing m_HoldingYearsText rewords the question
    // without moving the marked option.
    switch (probChoice) {
    case 1:
        // Wording 1 names the investor three times, and wording 3 names one as well; wording 2
        // speaks to the reader as "you" and prints no person's name.
        return JoinText({PersonName(), "is considering buying stock of", CorpName(),
                         "which is expected to pay an annual dividend of", m_ForecastDividendText,
                         "next year. Dividends are expected to grow at", m_GrowthRateText,
                         "forever.", PersonName(),
                         "proposes to hold the stock for the next couple of years and then sell it "
                         "at fair market price. If the required return is",
                         m_RequiredReturnText, ", what should", PersonName(),
                         "pay for the stock?"});
    case 2:
        // The required return is printed last here, after the holding period, but it is the same r
        // as in the other wordings.
        return JoinText({"Analysts forecast that", CorpName(), "will pay an annual dividend of",
                         m_ForecastDividendText,
                         "next year, and you expect its dividends to grow at", m_GrowthRateText,
                         "forever. What should you pay for the stock if you plan to hold it for",
                         m_HoldingYearsText,
                         "years and then sell it at fair market price? Assume that the required "
                         "rate of return is",
                         m_RequiredReturnText, "."});
    case 3:
        return JoinText(
            {CorpName(), "anticipates that its dividends will grow at", m_GrowthRateText,
             "per year forever. The market requires a return of", m_RequiredReturnText,
             "on the stock, and the next dividend is expected to be", m_ForecastDividendText,
             "per share. If", PersonName(), "proposes to hold the stock for", m_HoldingYearsText,
             "years, what is the fair market price of a share?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The price at the end of the supernormal years is given, so no growth follows it.
std::string CSV::BuildQuestion2104(std::int16_t probChoice) const {
    // The sheet sums D0 (1 + g1)^t / (1 + r)^t over the n years and adds the quoted horizon price
    // over (1 + r)^n. For n = 2, D0 = $1.00, g1 = 10 % and r = 10 %, each discounted dividend is
    // 1.00, and a $121 horizon price adds 121 / 1.21 = 100, which gives $102.00.
    switch (probChoice) {
    case 1:
        // Only the supernormal rate is printed here, not the steady growth rate, because the
        // quoted horizon price replaces everything after the forecast years.
        return JoinText({PersonName(),
                         "plans to buy",
                         CorpName(),
                         "stock that just paid a dividend of",
                         m_LastDividendText,
                         ". The dividend is expected to grow at",
                         m_SupernormalGrowthRateText,
                         "for the next",
                         m_ForecastYearsText,
                         "years. At that point in time",
                         PersonName(),
                         "proposes to sell the stock for",
                         m_HorizonPriceText,
                         ". If the required return on",
                         CorpName(),
                         "'s stock is",
                         m_RequiredReturnText,
                         ", at what price should",
                         CorpName(),
                         "'s stock be selling today?"});
    case 2:
        // Wording 1 prints m_ForecastYearsText once, while wordings 2 and 3 print it twice, for
        // the holding period and for the growth period. Both are the single n on the sheet, so the
        // two must never differ.
        return JoinText({PersonName(),
                         "plans to buy",
                         CorpName(),
                         "'s stock and hold it for",
                         m_ForecastYearsText,
                         "years. The stock just paid a dividend of",
                         m_LastDividendText,
                         ", which is expected to grow at",
                         m_SupernormalGrowthRateText,
                         "a year for the next",
                         m_ForecastYearsText,
                         "years.",
                         PersonName(),
                         "will then sell the stock for",
                         m_HorizonPriceText,
                         ". If the required return is",
                         m_RequiredReturnText,
                         ", what should an investor be willing to pay for",
                         CorpName(),
                         "'s stock?"});
    case 3:
        return JoinText({PersonName(),
                         "is considering buying",
                         CorpName(),
                         "'s stock and holding it for",
                         m_ForecastYearsText,
                         "years. The last dividend was",
                         m_LastDividendText,
                         ", and its growth is expected to average",
                         m_SupernormalGrowthRateText,
                         "a year over that time. At the end of the",
                         m_ForecastYearsText,
                         "years",
                         PersonName(),
                         "expects to sell the stock at a fair market price of",
                         m_HorizonPriceText,
                         ". If the required rate of return on",
                         CorpName(),
                         "'s stock is",
                         m_RequiredReturnText,
                         ", what should",
                         PersonName(),
                         "expect to pay for the stock today?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The dividends of the first years come from the table, then the stock is sold at a given price.
// The table follows whatever the wording gave, even no wording at all.
std::string CSV::BuildQuestion2105(std::int16_t probChoice) const {
    // The question is built first and the table is appended at the end, so every case breaks out
    // of the switch rather than returning.
    std::string question;
    switch (probChoice) {
    // The sheet discounts each printed table amount and adds the horizon price over (1 + r)^n.
    // Amounts of $1.10 and $1.21 over n = 2 years at r = 10 % each discount to 1.00, and a $121
    // horizon price adds 100, which gives $102.00.
    case 1:
        question = JoinText({"The following table gives the dividend that", CorpName(),
                             "'s stock is expected to pay over the next", m_ForecastYearsText,
                             "years. After", m_ForecastYearsText, "years", PersonName(),
                             "expects to sell the stock for", m_HorizonPriceText, ". If",
                             PersonName(), "requires a return of", m_RequiredReturnText, "on",
                             CorpName(), "'s stock, what is its fair market price?"});
        break;
    case 2:
        // None of the wordings prints a dividend figure; the amounts reach the student only
        // through the appended table.
        question = JoinText({PersonName(), "is considering buying", CorpName(),
                             "'s stock. The following table gives the dividends that analysts "
                             "project for the stock over the next",
                             m_ForecastYearsText, "years, after which", PersonName(),
                             "expects to sell the stock for", m_HorizonPriceText, ". If",
                             PersonName(), "requires a return of", m_RequiredReturnText, "on",
                             CorpName(), "'s stock, what is the maximum price that", PersonName(),
                             "should pay for the stock?"});
        break;
    case 3:
        question =
            JoinText({PersonName(), "has inherited", CorpName(),
                      "'s stock and plans to sell it. The following table gives the dividends that "
                      "the stock is projected to pay over the next",
                      m_ForecastYearsText,
                      "years. After that the price of the stock is expected to settle at",
                      m_HorizonPriceText, ". If the required return is", m_RequiredReturnText,
                      ", what should", PersonName(), "expect to get for the stock today?"});
        break;
    default:
        question = IncorrectProblemNumber();
        break;
    }
    // This is plain concatenation, so any break between the question and the table must come from
    // BuildCashFlowTable. The table has m_ForecastYears rows, the same count the wording prints,
    // and the sheet bounds its years by that count because it has no amounts past the table.
    return question + BuildCashFlowTable(m_ForecastYears);
}

// After the supernormal years the dividend grows at the steady rate, so the price at that point
// is left for the student to work out.
std::string CSV::BuildQuestion2106(std::int16_t probChoice) const {
    // The sheet grows D0 at g1 for n years, prices the dividend of year n + 1 at the steady rate,
    // and discounts both parts. For D0 = $1.00, g1 = 10 %, n = 2, g = 5 % and r = 10 %, the
    // horizon is 1.21 × 1.05 / 0.05 = 25.41, which discounts to 21.00; adding the two discounted
    // dividends of 1.00 gives $23.00.
    switch (probChoice) {
    case 1:
        // Every wording prints both rates, the supernormal one for the forecast years and the
        // steady one after them, along with the years, the last dividend and the required return.
        // Those are the five figures the sheet reads.
        return JoinText({CorpName(), "just paid an annual dividend of", m_LastDividendText,
                         ". The dividends are expected to grow at", m_SupernormalGrowthRateText,
                         "for the next", m_ForecastYearsText,
                         "years. After that the dividends are expected to grow at a steady rate of",
                         m_GrowthRateText, "forever. If the required return on", CorpName(),
                         "'s stock is", m_RequiredReturnText, ", at what price should", CorpName(),
                         "'s stock be selling?"});
    case 2:
        return JoinText({PersonName(), "plans to buy", CorpName(), "'s stock and hold it for",
                         m_ForecastYearsText, "years. The stock just paid a dividend of",
                         m_LastDividendText, ", which is expected to grow at",
                         m_SupernormalGrowthRateText, "a year for the next", m_ForecastYearsText,
                         "years and at a steady rate of", m_GrowthRateText,
                         "forever after that. If the required return is", m_RequiredReturnText,
                         ", what should you be willing to pay for", CorpName(), "'s stock?"});
    case 3:
        // This wording prints the forecast years twice, for the holding period and for the point
        // of sale, and both must be the same n.
        return JoinText({PersonName(),
                         "is considering buying",
                         CorpName(),
                         "'s stock and holding it for",
                         m_ForecastYearsText,
                         "years. The last dividend was",
                         m_LastDividendText,
                         ", and its growth is expected to average",
                         m_SupernormalGrowthRateText,
                         "a year over that time and then settle to a steady rate of",
                         m_GrowthRateText,
                         "forever.",
                         PersonName(),
                         "plans to sell the stock at fair market price after",
                         m_ForecastYearsText,
                         "years. If the required rate of return on",
                         CorpName(),
                         "stock is",
                         m_RequiredReturnText,
                         ", what should",
                         PersonName(),
                         "expect to pay for the stock?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The dividends of the first years come from the table, then they grow at the steady rate. The
// table follows whatever the wording gave, even no wording at all.
std::string CSV::BuildQuestion2107(std::int16_t probChoice) const {
    // The sheet takes the horizon from the last printed table amount, grown one year at g and
    // divided by (r - g). Amounts of $1.10 and $1.21 with g = 5 % and r = 10 % give a horizon of
    // 1.21 × 1.05 / 0.05 = 25.41, which discounts to 21.00; adding the two discounted amounts of
    // 1.00 gives $23.00.
    std::string question;
    switch (probChoice) {
    case 1:
        // No horizon price is printed here, unlike in 2105; only the steady rate follows the
        // table.
        question =
            JoinText({"The following table gives the dividend that", CorpName(),
                      "is expected to pay over the next", m_ForecastYearsText, "years. After",
                      m_ForecastYearsText, "years", PersonName(),
                      "expects dividends to grow at a steady rate of", m_GrowthRateText,
                      "forever. If", PersonName(), "requires a return of", m_RequiredReturnText,
                      "on", CorpName(), "'s stock, what is the fair market price of the stock?"});
        break;
    case 2:
        question = JoinText(
            {PersonName(), "is considering buying", CorpName(),
             "'s stock. The following table gives the dividends that analysts project for the "
             "stock over the next",
             m_ForecastYearsText,
             "years, after which dividends are expected to grow at a steady rate of",
             m_GrowthRateText, "forever. If", PersonName(), "requires a return of",
             m_RequiredReturnText, "on", CorpName(), "'s stock, what is the maximum price that",
             PersonName(), "should pay for the stock?"});
        break;
    case 3:
        question =
            JoinText({PersonName(), "has inherited", CorpName(),
                      "'s stock and plans to sell it. The following table gives the dividends that "
                      "the stock is projected to pay over the next",
                      m_ForecastYearsText,
                      "years. After that the growth of the dividends is expected to settle to a "
                      "steady rate of",
                      m_GrowthRateText, "forever. If the required return is", m_RequiredReturnText,
                      ", what should", PersonName(), "expect to get for the stock today?"});
        break;
    default:
        question = IncorrectProblemNumber();
        break;
    }
    // As in 2105, the rows come from m_ForecastYears. The horizon is grown from the amount in the
    // last of these rows, so the printed years and the table have to end at the same year.
    return question + BuildCashFlowTable(m_ForecastYears);
}

// The dividend just paid: the student grows it one year before working out the return.
std::string CSV::BuildQuestion2108(std::int16_t probChoice) const {
    // The sheet reports D1 = D0 (1 + g) first and then r = D1 / P0 + g. A $2.00 dividend just paid
    // with 5 % growth gives $2.10, and at a price of $30 the required return is 7 % + 5 % = 12 %.
    switch (probChoice) {
    case 1:
        // Every wording prints the price, the growth and the last dividend, but no required
        // return, since that is the unknown.
        return JoinText({"The stock of", CorpName(), "is selling for", m_PresentValueText,
                         ". The annual dividends are expected to grow at a constant rate of",
                         m_GrowthRateText, "forever. If the last dividend was", m_LastDividendText,
                         ", what is the return that investors require on", CorpName(),
                         "'s stock?"});
    case 2:
        return JoinText({CorpName(), "has just paid an annual dividend of", m_LastDividendText,
                         ". The dividends are expected to grow at a constant rate of",
                         m_GrowthRateText, "forever. If", CorpName(), "'s stock is selling for",
                         m_PresentValueText,
                         ", what is the return that is required by the investors?"});
    case 3:
        return JoinText({CorpName(), "'s annual dividend has grown at a steady", m_GrowthRateText,
                         "per year, and this growth is expected to continue. The last dividend was",
                         m_LastDividendText, "per share. If shares of", CorpName(),
                         "are currently selling for", m_PresentValueText,
                         ", what is the required rate of return on the stock?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Dividend and growth are quarterly; the answer is the effective annual rate of the quarterly
// return, (1 + q)^4 - 1, which the wordings name: four times the quarterly return is another
// reading of an annualized rate.
// The growth is per quarter, as every wording says: a growth rate read as annual is another
// figure.
std::string CSV::BuildQuestion2109(std::int16_t probChoice) const {
    // The next quarterly dividend is used as it stands, with no growing. A $1.00 dividend at a $50
    // price with 1 % quarterly growth gives a quarterly return of 2 % + 1 % = 3 %, and (1.03)^4 -
    // 1 = 12.55 % effective annual. The sheet shows the 3 % in the required return's box and
    // reports the 12.55 % last, as the answer.
    switch (probChoice) {
    case 1:
        // All three wordings print m_QuarterlyGrowthRateText rather than m_GrowthRateText, so the
        // rate the student reads is the per-quarter figure the sheet adds.
        return JoinText({"The stock of", CorpName(), "is selling for", m_PresentValueText,
                         ". The quarterly dividends are expected to grow at a constant rate of",
                         m_QuarterlyGrowthRateText,
                         "per quarter forever. If the next quarterly dividend is expected to be",
                         m_QuarterlyDividendText,
                         ", what is the effective annual required rate of return on", CorpName(),
                         "'s stock?"});
    case 2:
        return JoinText(
            {CorpName(), "is expected to pay a quarterly dividend of", m_QuarterlyDividendText,
             "next quarter. The quarterly dividends are then expected to grow at a constant rate "
             "of",
             m_QuarterlyGrowthRateText, "per quarter forever. If", CorpName(),
             "'s stock is selling for", m_PresentValueText,
             ", what is the effective annual required rate of return?"});
    case 3:
        return JoinText({CorpName(), "'s dividend has grown at a steady", m_QuarterlyGrowthRateText,
                         "per quarter, and this growth is expected to continue. The next quarterly "
                         "dividend is expected to be",
                         m_QuarterlyDividendText, "per share. If shares of", CorpName(),
                         "are currently selling for", m_PresentValueText,
                         ", what is the effective annual required rate of return on the stock?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording 1 asks for the growth and then adds a remark.
std::string CSV::BuildQuestion2110(std::int16_t probChoice) const {
    // The sheet works out g = r - D1 / P0. With r = 12 %, a $2.00 next dividend and a $40 price,
    // the dividend yield is 5 % and the growth is 7 %.
    switch (probChoice) {
    case 1:
        // The closing remark asks for nothing further, so the sheet still reports the growth rate
        // as the only result.
        return JoinText({CorpName(),
                         "has experienced a steady growth in its annual dividend. The next "
                         "dividend is expected to be",
                         m_ForecastDividendText, "per share. If shares of", CorpName(),
                         "are currently selling for", m_PresentValueText,
                         ", and the required rate of return on the stock is", m_RequiredReturnText,
                         ", estimate the rate of growth in dividends experienced by", CorpName(),
                         ". This is also the capital gains yield on the stock."});
    case 2:
        // This wording gives the price last, as the target the growth must reach, but it is the
        // same P0 the sheet divides by.
        return JoinText({CorpName(), "is expected to pay a dividend of", m_ForecastDividendText,
                         "next year. Investors require an annual return of", m_RequiredReturnText,
                         "on the stock. What constant growth rate in dividends (capital gains "
                         "yield) would be required for",
                         CorpName(), "'s stock to sell for", m_PresentValueText, "?"});
    case 3:
        return JoinText(
            {CorpName(), "'s stock sells for", m_PresentValueText,
             "per share. The company is expected to pay a dividend of", m_ForecastDividendText,
             "per share next year, and investors require a return of", m_RequiredReturnText,
             "on similar stocks. Assuming that", CorpName(),
             "'s dividends will grow at a constant rate in the future, estimate the growth rate."});
    default:
        return IncorrectProblemNumber();
    }
}

// The dividend just paid: the growth rate enters both the next dividend and the discount, so the
// student solves P0 = D0 (1 + g) / (r - g) for it.
std::string CSV::BuildQuestion2111(std::int16_t probChoice) const {
    // Solving the formula for g gives g = (P0 r - D0) / (P0 + D0). With P0 = $30, r = 12 % and D0
    // = $2.00, this is (3.60 - 2.00) / 32 = 5 %. As a check, D1 = 2.10 and 2.10 / (0.12 - 0.05) =
    // $30.
    switch (probChoice) {
    case 1:
        // The dividend is the last one paid, unlike in 2110, where the same wordings print the
        // next dividend; using D1 here would answer 2110's formula instead.
        return JoinText({CorpName(),
                         "'s stock has experienced a steady growth in its annual dividend. The "
                         "last dividend paid was",
                         m_LastDividendText, "per share. If shares of", CorpName(),
                         "are currently selling for", m_PresentValueText,
                         ", and the required rate of return on the stock is", m_RequiredReturnText,
                         ", estimate the growth in dividends experienced by", CorpName(),
                         ". This is also the capital gains yield on the stock."});
    case 2:
        return JoinText({CorpName(), "has just paid a dividend of", m_LastDividendText,
                         "per share. Investors require a return of", m_RequiredReturnText,
                         "on the stock. What constant growth rate in dividends (capital gains "
                         "yield) would be required for",
                         CorpName(), "'s stock to sell for", m_PresentValueText, "?"});
    case 3:
        return JoinText(
            {CorpName(), "'s stock sells for", m_PresentValueText,
             "per share. The company has just paid a dividend of", m_LastDividendText,
             "per share, and investors require a return of", m_RequiredReturnText,
             "on similar stocks. Assuming that", CorpName(),
             "'s dividends will grow at a constant rate in the future, estimate the growth rate."});
    default:
        // As in every builder here, only probChoice 1 to 3 produces a question.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
