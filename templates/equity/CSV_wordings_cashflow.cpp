// The question texts of the cash-flow sub-topics that share the stock valuation machinery: the
// mixed cash flows (1705, 1706) and the unequal cash flows (2112, 2113), three wordings each.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.
// A corporation's name may end in "Inc.": JoinText then lets its full stop close the sentence.
//
// The table sub-topics (1706, 2112, 2113) put the year-by-year table straight after the last
// sentence, whatever the wording number: a number the builder does not have still shows the
// table, alone.

#include "templates/equity/CSV.h"

#include "templates/QuestionText.h"

namespace marovin {

// An annual amount steady for the forecast years, then growing at the constant rate forever.
std::string CSV::BuildQuestion1705(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"An investment just paid an annual amount of", m_LastDividendText,
                         ". The cash payments are expected to remain steady for the next",
                         m_ForecastYearsText,
                         "years. After that the cash flows are expected to grow at a rate of",
                         m_GrowthRateText, "forever. If the required return on the investment is",
                         m_RequiredReturnText, ", what is its present value?"});
    case 2:
        return JoinText({PersonName(), "is buying", CorpName(), "'s stock to hold for the next",
                         m_ForecastYearsText, "years, and you are thinking of doing the same.",
                         CorpName(), "just paid a dividend of", m_LastDividendText,
                         ", which is expected to remain steady for the next", m_ForecastYearsText,
                         "years. After that the dividend is expected to grow at a rate of",
                         m_GrowthRateText, "forever. If the required return is",
                         m_RequiredReturnText, ", what should you be willing to pay for",
                         CorpName(), "'s stock?"});
    case 3:
        return JoinText(
            {PersonName(), "is considering an investment for the next", m_ForecastYearsText,
             "years. Its last annual payment of", m_LastDividendText,
             "is expected to continue unchanged during that time, after which the payments should "
             "rise at a steady rate of",
             m_GrowthRateText, "forever.", PersonName(),
             "plans to sell the investment at its fair market price after", m_ForecastYearsText,
             "years. If the required rate of return on the investment is", m_RequiredReturnText,
             ", what should", PersonName(), "expect to pay for it?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Cash flows in millions from the table for the forecast years, then constant growth forever.
std::string CSV::BuildQuestion1706(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    case 1:
        question = JoinText({"The following table gives the cash flows (in millions) that",
                             CorpName(), "expects over the next", m_ForecastYearsText,
                             "years. After", m_ForecastYearsText, "years", CorpName(),
                             "expects its cash flows to grow at a steady rate of", m_GrowthRateText,
                             "forever. If the required rate of return is", m_RequiredReturnText,
                             ", what is the present value of the expected cash flows?"});
        break;
    case 2:
        question = JoinText({PersonName(), "is examining the cash flows that", CorpName(),
                             "is expected to generate. The analysts' projections for the next",
                             m_ForecastYearsText,
                             "years, in millions, are given in the table below. After that the "
                             "cash flows are expected to grow at a steady rate of",
                             m_GrowthRateText, "forever. If", PersonName(), "requires a return of",
                             m_RequiredReturnText, "on", CorpName(),
                             ", what is the present value of the expected cash flows?"});
        break;
    case 3:
        question =
            JoinText({PersonName(), "has inherited", CorpName(),
                      "and is estimating the value of its operating cash flows in millions. The "
                      "cash flows projected for the next",
                      m_ForecastYearsText,
                      "years are given in the table below. After that, growth is expected to "
                      "settle to a steady rate of",
                      m_GrowthRateText, "forever. If the required return is", m_RequiredReturnText,
                      ", what is the present value of the cash flows?"});
        break;
    default:
        question = IncorrectProblemNumber();
        break;
    }
    return question + BuildCashFlowTable(m_ForecastYears);
}

// The present value of the cash flows in millions of the table; nothing follows them.
std::string CSV::BuildQuestion2112(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    case 1:
        question =
            JoinText({"The following table gives the cash flows in millions that an investment is "
                      "expected to pay over the next",
                      m_ForecastYearsText, "years. If", PersonName(), "requires a return of",
                      m_RequiredReturnText, "on the investment, what is its present value?"});
        break;
    case 2:
        question =
            JoinText({PersonName(), "is considering investing in", CorpName(),
                      ", and the analysts' projections of the investment's cash payoffs in "
                      "millions over the next",
                      m_ForecastYearsText, "years are given in the table below. If", PersonName(),
                      "requires a return of", m_RequiredReturnText, "on", CorpName(),
                      "'s investment, what is the maximum price in millions that", PersonName(),
                      "should pay for it?"});
        break;
    case 3:
        question = JoinText({PersonName(), "has inherited an investment in", CorpName(),
                             "and plans to sell it. The cash flows in millions that the investment "
                             "is projected to pay over the next",
                             m_ForecastYearsText,
                             "years are given in the table below. If the required return is",
                             m_RequiredReturnText, ", what should", PersonName(),
                             "expect to get in millions for the investment today?"});
        break;
    default:
        question = IncorrectProblemNumber();
        break;
    }
    return question + BuildCashFlowTable(m_ForecastYears);
}

// The future value, at the end of the last year, of the cash flows in millions of the table.
std::string CSV::BuildQuestion2113(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    case 1:
        question =
            JoinText({"The following table gives the cash flows in millions that an investment is "
                      "expected to pay over the next",
                      m_ForecastYearsText, "years. If", PersonName(), "requires a return of",
                      m_RequiredReturnText, "on the investment, what is its future value?"});
        break;
    case 2:
        question =
            JoinText({PersonName(), "is thinking of investing in", CorpName(),
                      ", and the cash payoffs in millions that the analysts project for the next",
                      m_ForecastYearsText, "years are listed in the table below. If", PersonName(),
                      "requires a return of", m_RequiredReturnText, "on", CorpName(),
                      "'s investment, what is its future value in millions?"});
        break;
    case 3:
        question = JoinText(
            {PersonName(), "has inherited an investment in", CorpName(), "and plans to sell it in",
             m_ForecastYearsText,
             "years. The cash flows in millions that the investment will pay over those",
             m_ForecastYearsText, "years are given in the table below. If the required return is",
             m_RequiredReturnText, ", what should", PersonName(),
             "expect to get in millions for the investment?"});
        break;
    default:
        question = IncorrectProblemNumber();
        break;
    }
    return question + BuildCashFlowTable(m_ForecastYears);
}

} // namespace marovin
