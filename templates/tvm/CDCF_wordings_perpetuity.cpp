// The question texts of the perpetuity sub-topics (1700, 1701, 17202, 1703, 1704), five
// wordings each.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/tvm/CDCF.h"

#include "templates/QuestionText.h"

namespace marovin {
namespace cdcf_wordings_perpetuity {
namespace {

// 1700 and 17202 pay once a year by construction; their wordings say so whatever period word a
// damaged record might carry.
const std::string kYear = "year";

// The endowment story of 1704 needs a university; it is always this one.
constexpr const char* kUniversity = "University of Westmarch";

} // namespace
} // namespace cdcf_wordings_perpetuity

// Builds the question for the level perpetuity paid once a year; probChoice picks one of five
// fragment lists, each filled from m_PerpPaymentText and m_RateText. Every wording puts the first
// payment one year out, the ordinary perpetuity, so the answer asked for is payment divided by
// rate: 100 a year at 5% is 100 / 0.05 = 2000.
std::string CDCF::QuestionPerpetuity1(std::int16_t probChoice) const {
    // Only choices 1 to 5 have a wording; 0, negatives and anything above 5 reach the default
    // branch.
    switch (probChoice) {
    case 1:
        // PersonName() is called at each mention, twice in this wording, so the name comes from
        // that method each time rather than from a stored field.
        return JoinText(
            {PersonName(),
             "has the following offer from the local bank: 'For a fixed single payment "
             "made today to the bank, you will be entitled to receive",
             m_PerpPaymentText, "forever every", cdcf_wordings_perpetuity::kYear, "starting one",
             cdcf_wordings_perpetuity::kYear, "from now.' If the discount rate is", m_RateText,
             ", what is the maximum amount", PersonName(), "should pay for the offer?"});
    // A bare question with no story, naming only the payment, the yearly timing and the rate.
    case 2:
        return JoinText({"What is the present value of", m_PerpPaymentText, "received every",
                         cdcf_wordings_perpetuity::kYear, "forever starting one",
                         cdcf_wordings_perpetuity::kYear, "from now at", m_RateText, "?"});
    case 3:
        return JoinText({"Find the present value of a perpetuity of", m_PerpPaymentText,
                         "received every", cdcf_wordings_perpetuity::kYear, "at", m_RateText,
                         "starting one", cdcf_wordings_perpetuity::kYear, "from now."});
    case 4:
        return JoinText({"Compute the present value of", m_PerpPaymentText, "received every",
                         cdcf_wordings_perpetuity::kYear, "if the appropriate rate is", m_RateText,
                         "and you receive the money forever starting one",
                         cdcf_wordings_perpetuity::kYear, "from now."});
    case 5:
        return JoinText({"If the discount rate is", m_RateText,
                         ", what would you be willing to pay for receiving a payment of",
                         m_PerpPaymentText, "every", cdcf_wordings_perpetuity::kYear,
                         "forever starting one", cdcf_wordings_perpetuity::kYear, "from now?"});
    default:
        // The default gives every path a return value; without it a choice outside 1 to 5 would
        // run off the end of a function that must return a string.
        return IncorrectProblemNumber();
    }
}

// Level perpetuity paid every m_PeriodWord, with the rate named as an annual rate compounded at
// the same frequency, so the periodic rate is the annual rate over the periods per year: 50 a
// month at 6% compounded monthly is 50 / 0.005 = 10000.
std::string CDCF::QuestionPerpetuity2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // m_PeriodWord fills both the payment interval and the compounding interval in every
        // wording here, so the two always match and no rate conversion is asked of the reader.
        return JoinText({"What is the present value of a perpetuity of", m_PerpPaymentText,
                         "received every", m_PeriodWord, "forever starting one", m_PeriodWord,
                         "from now at", m_RateText, "compounded every", m_PeriodWord, "?"});
    case 2:
        return JoinText({"Find the present value of a perpetuity of", m_PerpPaymentText,
                         "received every", m_PeriodWord, "at", m_RateText, "compounded every",
                         m_PeriodWord, "starting one", m_PeriodWord, "from now."});
    case 3:
        return JoinText({"Compute the present value of", m_PerpPaymentText, "received every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText, "compounded every",
                         m_PeriodWord, "and you receive the money forever starting one",
                         m_PeriodWord, "from now."});
    case 4:
        // The lottery and retirement stories use the same fields and timing as the plain wordings
        // and only change the setting, so the wording chosen does not change the figure asked.
        return JoinText(
            {PersonName(), "has just won the lottery and has been promised a payment of",
             m_PerpPaymentText, "every", m_PeriodWord, "forever starting one", m_PeriodWord,
             "from today. If the annual interest rate is", m_RateText, "compounded every",
             m_PeriodWord, ", what is the present value of the winnings?"});
    case 5:
        return JoinText({PersonName(), "has just retired and plans to consume", m_PerpPaymentText,
                         "every", m_PeriodWord, "forever starting one", m_PeriodWord,
                         "from today. If the annual interest rate is", m_RateText,
                         "compounded every", m_PeriodWord, ", how much does", PersonName(),
                         "need to have in the retirement account today?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Yearly growth perpetuity: a first payment of m_PerpPaymentText one year out, growing by
// m_GrowthText each year and discounted at m_RateText. The value asked is payment over rate minus
// growth, so 100 at 8% growing 3% is 100 / 0.05 = 2000.
std::string CDCF::QuestionGrowthPerpetuity1(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"What is the present value of a growth perpetuity with a",
                         m_PerpPaymentText, "first payment which grows at an annual", m_GrowthText,
                         "and is received every", cdcf_wordings_perpetuity::kYear, "starting one",
                         cdcf_wordings_perpetuity::kYear, "from now at", m_RateText, "?"});
    case 2:
        // The share count 300 is fixed text, not a field: m_PerpPaymentText is worded as the total
        // dividend on all the shares, so the count does not enter the figure asked.
        return JoinText(
            {"How much should", PersonName(),
             "pay for 300 shares of a stock which are expected to pay a total dividend of",
             m_PerpPaymentText, "next", cdcf_wordings_perpetuity::kYear,
             "and future dividends that grow at an annual rate of", m_GrowthText, ", paid every",
             cdcf_wordings_perpetuity::kYear, ", if the appropriate rate of return on the stock is",
             m_RateText, "?"});
    case 3:
        return JoinText(
            {"Compute the present value of a stream of perpetual payments with a first payment of",
             m_PerpPaymentText, "made one", cdcf_wordings_perpetuity::kYear,
             "from now, where the payments grow at an annual", m_GrowthText,
             "and are invested every", cdcf_wordings_perpetuity::kYear, "at a rate of", m_RateText,
             "."});
    // The rate is placed first here, but the growth is still an annual figure and the payment
    // interval is still kYear, so the figures match the other four wordings.
    case 4:
        return JoinText(
            {"If the interest rate is", m_RateText, ", what is the present value of payments of",
             m_PerpPaymentText, "growing at an annual", m_GrowthText, "that are received every",
             cdcf_wordings_perpetuity::kYear, "forever with the first payment received one",
             cdcf_wordings_perpetuity::kYear, "from now?"});
    case 5:
        // The quote mark opens in this fragment and closes in the "forever.'" fragment, so the
        // offer's terms stay inside the quotation once the fragments are joined.
        return JoinText({"Your investment advisor offers you the following plan: 'Make a fixed "
                         "single payment today. In return receive",
                         m_PerpPaymentText, "one", cdcf_wordings_perpetuity::kYear,
                         "from now, and further payments that grow at an annual", m_GrowthText,
                         "every", cdcf_wordings_perpetuity::kYear,
                         "forever.' If the discount rate is", m_RateText,
                         ", what is the maximum amount you should pay for the offer?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The payments grow by the annual growth rate compounded every period, g / m a period, as the
// rate discounts them by r / m: the wordings say so, since an annual growth read as effective
// gives another figure.
std::string CDCF::QuestionGrowthPerpetuity2(std::int16_t probChoice) const {
    // Every wording names compounding every m_PeriodWord for both the growth and the rate. With
    // 100 a month and 12% and 6% both compounded monthly, the periodic rates are 1% and 0.5%, and
    // the value is 100 / (0.01 − 0.005) = 20000.
    switch (probChoice) {
    case 1:
        return JoinText({"What is the present value of a growth perpetuity with a",
                         m_PerpPaymentText, "first payment and payments that grow at an annual",
                         m_GrowthText, "compounded every", m_PeriodWord, ", and are received every",
                         m_PeriodWord, "forever starting one", m_PeriodWord, "from now at",
                         m_RateText, "compounded every", m_PeriodWord, "?"});
    case 2:
        return JoinText({"Find the present value of a growth perpetuity with a", m_PerpPaymentText,
                         "first payment and payments that grow at an annual", m_GrowthText,
                         "compounded every", m_PeriodWord, "and are received every", m_PeriodWord,
                         "at", m_RateText, "compounded every", m_PeriodWord, "forever starting one",
                         m_PeriodWord, "from now."});
    case 3:
        return JoinText(
            {"Compute the present value of a stream of perpetual payments with a first payment of",
             m_PerpPaymentText, "made one", m_PeriodWord,
             "from now, where the payments grow at an annual", m_GrowthText, "compounded every",
             m_PeriodWord, "and are invested every", m_PeriodWord, "at a rate of", m_RateText,
             "compounded every", m_PeriodWord, "."});
    case 4:
        // The rate is placed before the payments here, but the rate and the growth both still name
        // m_PeriodWord, so the order of the fragments does not change the figures.
        return JoinText({"If the interest rate is", m_RateText, "compounded every", m_PeriodWord,
                         ", what is the present value of a stream of payments of",
                         m_PerpPaymentText, ", growing at an annual", m_GrowthText,
                         "compounded every", m_PeriodWord, ", invested every", m_PeriodWord,
                         "forever with the first payment made one", m_PeriodWord, "from now?"});
    case 5:
        // The retirement story frames the growth as an inflation adjustment to consumption from an
        // account; the figures are the same three texts and the same period word as in the plain
        // wordings.
        return JoinText(
            {PersonName(),
             "has just retired and plans to consume",
             m_PerpPaymentText,
             "every",
             m_PeriodWord,
             "before adjusting for inflation starting one",
             m_PeriodWord,
             "from today. To adjust for inflation,",
             PersonName(),
             "would like the amount to grow at an annual",
             m_GrowthText,
             "compounded every",
             m_PeriodWord,
             ". If the annual interest rate is",
             m_RateText,
             "compounded every",
             m_PeriodWord,
             ", how much does",
             PersonName(),
             "need to have in the retirement account today to meet future cash flow needs?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The growth compounds every period, as in 1703, and the rate asked is the annual percentage rate
// that compounds as often: each wording names it, since an effective rate is another figure.
std::string CDCF::QuestionPerpetuityRate(std::int16_t probChoice) const {
    // Solves backward for the rate: the deposit m_PVPerpText is given and the rate is asked. Since
    // value is payment over periodic rate minus periodic growth, the APR is periods per year times
    // payment over value, plus the growth: 100 a month on 20000 with 6% growth gives 12 × 0.005 +
    // 6% = 12%.
    switch (probChoice) {
    case 1:
        // Only this wording uses kUniversity, placed after the fixed article "the" in the
        // scholarship story.
        return JoinText(
            {PersonName(), "wants to set up a scholarship at the",
             cdcf_wordings_perpetuity::kUniversity, ". The plan is to deposit", m_PVPerpText,
             "in an investment account that will pay the scholarship holders a total payment of",
             m_PerpPaymentText, "one", m_PeriodWord, "from now, and then every", m_PeriodWord,
             "forever an amount that grows at an annual rate of", m_GrowthText, "compounded every",
             m_PeriodWord,
             ". What is the underlying annual percentage rate (APR) on the investment?"});
    case 2:
        return JoinText({"Find the annual percentage rate (APR) on an endowment that pays",
                         m_PerpPaymentText, "every", m_PeriodWord, "forever, growing at an annual",
                         m_GrowthText, "compounded every", m_PeriodWord, ", if the fund contains",
                         m_PVPerpText, "in the investment account today."});
    case 3:
        // In the farmland story the sale price is the amount invested, carried by m_PVPerpText,
        // and "next" period marks the first payment as one period out.
        return JoinText(
            {PersonName(), "proposes to sell their farmland for", m_PVPerpText,
             "and invest the proceeds in stocks.", PersonName(), "expects the investment to pay",
             m_PerpPaymentText, "next", m_PeriodWord, "and an amount that grows at an annual",
             m_GrowthText, "compounded every", m_PeriodWord, ", paid every", m_PeriodWord,
             "subsequently forever. What is the annual percentage rate on the investment?"});
    case 4:
        return JoinText(
            {PersonName(), "has just retired and plans to consume", m_PerpPaymentText, "every",
             m_PeriodWord, "starting one", m_PeriodWord, "from today. To adjust for inflation,",
             PersonName(), "would like the amount to grow at an annual", m_GrowthText,
             "compounded every", m_PeriodWord, ". If", PersonName(), "has", m_PVPerpText,
             "in the retirement account, what is the expected rate of return on the account, as an "
             "annual percentage rate (APR)?"});
    case 5:
        // The quoted plan opens with the single payment, so m_PVPerpText sits inside the
        // quotation, ahead of the payment and growth terms.
        return JoinText({"Your investment advisor offers you the following plan: 'Make a fixed "
                         "single payment of",
                         m_PVPerpText, "today. In return receive", m_PerpPaymentText, "one",
                         m_PeriodWord, "from now, and further payments that grow at an annual",
                         m_GrowthText, "compounded every", m_PeriodWord, "and are paid every",
                         m_PeriodWord,
                         "forever.' What is the expected rate of return on the plan, as an annual "
                         "percentage rate (APR)?"});
    // As in the other builders, a choice outside 1 to 5 returns the IncorrectProblemNumber() text.
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
