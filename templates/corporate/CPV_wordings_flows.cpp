// The question texts of the project valuation sub-topics whose money is given as a level yearly
// amount, a growing stream or a table of yearly amounts, six wordings each. Each wording is a
// list of fragments that JoinText puts together (one blank between them, the article before a
// figure chosen from it). The table sub-topics (2401, 2409, 2414) put the year-by-year table
// straight after the last sentence, whatever the wording number: a number the builder does not
// have still shows the table, alone.

#include "templates/corporate/CPV.h"

#include "templates/QuestionText.h"

namespace marovin {

// A level yearly inflow; the net present value asked.
std::string CPV::WordNPV1(std::int16_t probChoice) const {
    // Passing "NPV" as the short measure is what turns on the discount rate in
    // LevelInflowQuestion: that helper tests the short name, not the long one, so the rate
    // sentences appear only for this caller among the three that use it.
    return LevelInflowQuestion(probChoice, "net present value", "NPV");
}

// A level yearly inflow and the net present value; the initial investment asked.
std::string CPV::WordNPV2(std::int16_t probChoice) const {
    // Wordings 1 to 6 turn the usual question around: each quotes the net present value
    // (m_NPVText) beside the level inflow, the life and the rate, and asks for the initial cost,
    // which the table marks from AnswerOr<&CPV::m_InitialCost>.
    switch (probChoice) {
    case 1:
        // Fragments that open with a period or comma, such as ". The net present value is", carry
        // the punctuation that ends the figure before them, so each figure stays a fragment of its
        // own.
        return JoinText({CorpName(), "has decided to invest in a project that will pay back",
                         m_YearsText, "annual cash flows of", m_FirstCashFlowText,
                         "beginning one year from now. The firm's hurdle rate is",
                         m_DiscountRateText, ". The net present value is", m_NPVText,
                         ". What is the initial investment required?"});
    case 2:
        return JoinText({"Find the initial investment required for a project in the", m_Industry,
                         "with", m_YearsText, "annual cash flows of", m_FirstCashFlowText,
                         "beginning one year from now. The project's net present value is",
                         m_NPVText, "and the discount rate is", m_DiscountRateText, "."});
    case 3:
        return JoinText(
            {PersonName(), "is analyzing the expected cash flows of a proposed project at",
             CorpName(), ". The project has a net present value of", m_NPVText,
             "at a discount rate of", m_DiscountRateText,
             ", and it is expected to generate cash inflows of", m_FirstCashFlowText, "a year for",
             m_YearsText, "years. What is the initial investment required?"});
    case 4:
        return JoinText({CorpName(), "has the opportunity to invest in a project in the",
                         m_Industry, "that will pay", m_FirstCashFlowText, "a year for",
                         m_YearsText, "years. If the NPV is", m_NPVText,
                         "and the firm's hurdle rate is", m_DiscountRateText,
                         ", what initial investment is required today?"});
    case 5:
        return JoinText({"Find the initial cost for an investment with a net present value of",
                         m_NPVText, ". The investment pays cash inflows of", m_FirstCashFlowText,
                         "a year for", m_YearsText, "years, and the discount rate is",
                         m_DiscountRateText, "."});
    case 6:
        return JoinText({"Your boss at", CorpName(),
                         "has estimated that a proposed project has a net present value of",
                         m_NPVText, ". The project will generate cash inflows of",
                         m_FirstCashFlowText, "a year for the next", m_YearsText,
                         "years, and the required return is", m_DiscountRateText,
                         ". What is the initial investment for the project?"});
    // Any number outside 1 to 6, including 0 or a negative one, falls here and yields the internal
    // error box instead of a question.
    default:
        return IncorrectProblemNumber();
    }
}

// Yearly inflows in a table; the net present value asked.
std::string CPV::WordNPV3(std::int16_t probChoice) const {
    // The table sub-topic's helper returns the sentences with the year-by-year table appended, so
    // this wording needs no table of its own.
    return CashFlowTableQuestion(probChoice, "net present value", "NPV");
}

// A first-year inflow growing at a steady rate; the net present value asked.
std::string CPV::WordNPV4(std::int16_t probChoice) const {
    // The first-year flow, growth rate and life are quoted here; the yearly stream itself is never
    // printed for this sub-topic.
    return GrowingStreamQuestion(probChoice, "net present value", "NPV");
}

// A level yearly inflow; the internal rate of return asked, no discount rate given.
std::string CPV::WordIRR1(std::int16_t probChoice) const {
    // With "IRR" as the short name the helper's npv flag is false, so every sentence that would
    // carry the discount rate collapses to empty fragments and the question gives no rate.
    return LevelInflowQuestion(probChoice, "internal rate of return", "IRR");
}

// Shared by 2400 and 2407: both wordings print the same cost, inflow and life texts, and only the
// closing question and the optional rate sentence differ between the two measures.
std::string CPV::LevelInflowQuestion(std::int16_t probChoice, const std::string& measure,
                                     const std::string& shortMeasure) const {
    // The comparison is exact, so any short name other than "NPV" (here only "IRR") takes the
    // rate-free branch.
    const bool npv = shortMeasure == "NPV";
    // Holding an empty rate for the IRR case lets every case keep one fragment list for both
    // measures instead of two.
    const std::string rate = npv ? m_DiscountRateText : "";
    switch (probChoice) {
    case 1:
        // For NPV the tail reads "The initial investment required today is" cost, ". If the firm's
        // hurdle rate is" rate ", what is the net present value for this investment?"; for IRR the
        // two middle fragments are empty and the last becomes ". What is the internal rate of
        // return for this investment?".
        return JoinText({CorpName(), "has decided to invest in a project that will pay back",
                         m_YearsText, "annual cash flows of", m_FirstCashFlowText,
                         "beginning one year from now. The initial investment required today is",
                         m_InitialCostText, npv ? ". If the firm's hurdle rate is" : "", rate,
                         std::string(npv ? ", what" : ". What") + " is the " + measure +
                             " for this investment?"});
    case 2:
        // The IRR version swaps the rate sentence for "There are no other cash flows." and passes
        // empty fragments for the rate and the closing period, since that sentence already ends
        // itself.
        return JoinText({"Find the " + shortMeasure + " of an investment with an initial cost of",
                         m_InitialCostText, "and", m_YearsText, "annual cash flows of",
                         m_FirstCashFlowText, "beginning one year from now.",
                         npv ? "The discount rate is" : "There are no other cash flows.", rate,
                         npv ? "." : ""});
    case 3:
        // The rate sentence is three fragments (opening words, rate, period), all empty for IRR,
        // so the question goes straight from the life to "What is the IRR?".
        return JoinText({"Your manager at", CorpName(), "asks you to evaluate a new project in the",
                         m_Industry, ". The project requires an initial investment of",
                         m_InitialCostText, "and is expected to generate cash inflows of",
                         m_FirstCashFlowText, "per year for the next", m_YearsText, "years.",
                         npv ? "The cost of capital is" : "", rate, npv ? "." : "",
                         "What is the " + shortMeasure + "?"});
    case 4:
        // The ending differs in shape as well as measure: NPV continues the rate clause with ",
        // what is the net present value?", while IRR starts a fresh sentence "What is the internal
        // rate of return of the project?".
        return JoinText({CorpName(), "has the opportunity to invest in a project that will pay",
                         m_FirstCashFlowText, "every year for the next", m_YearsText,
                         "years. The project requires an initial investment of", m_InitialCostText,
                         "today.", npv ? "If the project's required rate of return is" : "", rate,
                         npv ? ", what is the " + measure + "?"
                             : "What is the " + measure + " of the project?"});
    case 5:
        // The final "." is shared: for NPV it closes ", and the discount rate is" rate, for IRR it
        // closes the annuity sentence right after "years".
        return JoinText({"Find the " + shortMeasure + " for an investment in the", m_Industry,
                         "with an initial outlay of", m_InitialCostText,
                         ". The investment's cash inflows are an annuity of", m_FirstCashFlowText,
                         "a year for", m_YearsText, "years",
                         npv ? ", and the discount rate is" : "", rate, "."});
    case 6:
        // Like wording 3, the short name is used twice, once in the boss's request and once in the
        // closing question.
        return JoinText(
            {"Your boss at", CorpName(),
             "wants to know the " + shortMeasure + " of a proposed project. The project costs",
             m_InitialCostText, "today and is expected to return", m_FirstCashFlowText,
             "at the end of each of the next", m_YearsText, "years.",
             npv ? "The required return is" : "", rate, npv ? "." : "",
             "What is the " + shortMeasure + "?"});
    // An unknown wording number gets the error text for either measure.
    default:
        return IncorrectProblemNumber();
    }
}

// Yearly inflows in a table; the internal rate of return asked.
std::string CPV::WordIRR3(std::int16_t probChoice) const {
    return CashFlowTableQuestion(probChoice, "internal rate of return", "IRR");
}

// Shared by 2401 and 2409; the text is built into a local string rather than returned from each
// case so that the table can be appended once, after the switch, whatever case ran.
std::string CPV::CashFlowTableQuestion(std::int16_t probChoice, const std::string& measure,
                                       const std::string& shortMeasure) const {
    // Only some cases consult npv or rate; wordings 1, 3 and 4 quote m_DiscountRateText directly,
    // so the IRR versions of those still state a required or hurdle rate.
    const bool npv = shortMeasure == "NPV";
    const std::string rate = npv ? m_DiscountRateText : "";
    std::string question;
    switch (probChoice) {
    case 1:
        // The closing fragment joins the short name to its punctuation: "What is the NPV?" for NPV
        // and "What is the IRR of the project?" otherwise.
        question = JoinText(
            {PersonName(), "is analyzing a new project for", CorpName(),
             ". The accompanying table gives the annual cash inflows expected for the next",
             m_YearsText, "years. The initial investment is", m_InitialCostText,
             "and the required return is", m_DiscountRateText,
             ". What is the " + shortMeasure + (npv ? "?" : " of the project?")});
        break;
    case 2:
        // This wording uses the long measure name; the connective before the life changes so the
        // list reads well: NPV lists the inflows and then adds ", and the discount rate is" rate,
        // while IRR puts the ", and" before the inflows and ends on the final ".".
        question = JoinText({"Find the " + measure + " for the following investment in the",
                             m_Industry, ". The initial cost is", m_InitialCostText,
                             npv ? ", the annual cash inflows for the next"
                                 : ", and the annual cash inflows for the next",
                             m_YearsText, "years are given in the table",
                             npv ? ", and the discount rate is" : "", rate, "."});
        break;
    case 3:
        // Both measures print the hurdle rate here; for IRR it is folded into the table sentence
        // (", and the firm's hurdle rate is" rate) and a new sentence ". What is the IRR of the
        // project?" follows.
        question = JoinText(
            {"The officers of", CorpName(),
             "must decide whether to accept or reject a new project that requires an initial "
             "investment of",
             m_InitialCostText, ". The table gives the cash inflows expected over the next",
             m_YearsText,
             npv ? "years. If the hurdle rate is" : "years, and the firm's hurdle rate is",
             m_DiscountRateText,
             std::string(npv ? ", what" : ". What") + " is the " + shortMeasure +
                 " of the project?"});
        break;
    case 4:
        // Every version of this wording quotes the required return, whatever the measure.
        question = JoinText(
            {"The table below gives the annual cash inflows of a new project in the", m_Industry,
             "for the next", m_YearsText, "years. The project requires an initial investment of",
             m_InitialCostText, "and its required return is", m_DiscountRateText,
             ". What is the project's " + shortMeasure + "?"});
        break;
    case 5:
        // For NPV the closing reads ", find its NPV." after the rate clause; for IRR the rate
        // clause is empty and "Find its IRR." starts a new sentence after "years.".
        question = JoinText({"A new project in the", m_Industry,
                             "requires an initial investment of", m_InitialCostText,
                             "and is expected to produce the cash inflows in the table over the "
                             "next",
                             m_YearsText, "years.", npv ? "If the required return is" : "", rate,
                             std::string(npv ? ", find" : "Find") + " its " + shortMeasure + "."});
        break;
    case 6:
        // As in wording 5, the closing fragment capitalizes its first word only when no rate
        // clause precedes it.
        question =
            JoinText({CorpName(), "must decide whether to accept or reject a new project in the",
                      m_Industry, ". The project costs", m_InitialCostText,
                      "today, and its expected cash inflows for the next", m_YearsText,
                      "years are given in the table.",
                      npv ? "If the appropriate discount rate is" : "", rate,
                      std::string(npv ? ", what" : "What") + " is the " + shortMeasure +
                          " of the project?"});
        break;
    // The error case breaks instead of returning, which keeps it on the path through the table
    // append below.
    default:
        question = IncorrectProblemNumber();
        break;
    }
    // FormatCashFlowTable prints at most kStoredYears rows: a problem with m_Years of 12 would
    // show ten rows, and m_Years of 3 shows three, read from slots 1 to 3 of m_CashFlows.
    return question + FormatCashFlowTable(m_Years);
}

// A first-year inflow growing at a steady rate; the internal rate of return asked. Wordings 2
// and 4 give no discount rate, which a rate of return does not need.
std::string CPV::WordIRR4(std::int16_t probChoice) const {
    // Wordings 1, 3, 5 and 6 of the helper quote m_DiscountRateText directly, so the IRR question
    // still states a rate in those four.
    return GrowingStreamQuestion(probChoice, "internal rate of return", "IRR");
}

// Shared by 2402 and 2410; the growing stream is described only by its first-year flow, the growth
// rate and the life, and the student builds the yearly amounts from those.
std::string CPV::GrowingStreamQuestion(std::int16_t probChoice, const std::string& measure,
                                       const std::string& shortMeasure) const {
    // npv is consulted only by wordings 2 and 4; the other four always print the discount rate.
    const bool npv = shortMeasure == "NPV";
    // The two growth fragments are reused by wordings 1 to 4 in the same place, right after the
    // first-year flow, for example "The cash flow in the first year is" flow ", and cash flows are
    // expected to grow at" growth "for" years "years."; wordings 5 and 6 write their own growth
    // phrase.
    const std::string growth[] = {", and cash flows are expected to grow at", m_GrowthRateText};
    switch (probChoice) {
    case 1:
        // The long measure names the task and the short one closes the question; the discount rate
        // is quoted for both measures.
        return JoinText(
            {"You are assigned to find the " + measure + " for the following investment in the",
             m_Industry, ". The discount rate is", m_DiscountRateText,
             "and the initial investment is", m_InitialCostText,
             ". The cash flow in the first year is", m_FirstCashFlowText, growth[0], growth[1],
             "for", m_YearsText,
             "years. At that time the project will end. What is the " + shortMeasure + "?"});
    case 2:
        // The person's name appears twice, as the one seeking help and in the closing "What NPV
        // will … find"; the rate sentence is three fragments that are all empty for IRR.
        return JoinText(
            {PersonName(), "needs your help with a proposed project in the", m_Industry,
             ". The project requires an initial investment of", m_InitialCostText,
             ". Its cash flow in the first year is", m_FirstCashFlowText, growth[0], growth[1],
             "a year for", m_YearsText, "years, after which the project ends.",
             npv ? "The discount rate is" : "", npv ? m_DiscountRateText : "", npv ? "." : "",
             "What " + shortMeasure + " will", PersonName(), "find for the investment?"});
    case 3:
        // The hurdle rate is quoted whatever the measure asked.
        return JoinText({"The officers of", CorpName(),
                         "must accept or reject an investment opportunity that requires an "
                         "initial outlay of",
                         m_InitialCostText, ". The cash flow in the first year is",
                         m_FirstCashFlowText, growth[0], growth[1], "for", m_YearsText,
                         "years. If the hurdle rate is", m_DiscountRateText,
                         ", what is the " + shortMeasure + " of the investment?"});
    case 4:
        // The rate clause sits between the initial investment and the period; for IRR both
        // fragments are empty, so the text reads "The initial investment is" cost ". The cash flow
        // in the first year is".
        return JoinText({"You have found the " + measure + " of a project in the", m_Industry,
                         ". The initial investment is", m_InitialCostText,
                         npv ? "and the discount rate is" : "", npv ? m_DiscountRateText : "",
                         ". The cash flow in the first year is", m_FirstCashFlowText, growth[0],
                         growth[1], "for", m_YearsText,
                         "years, when the project ends. What is the " + shortMeasure + "?"});
    case 5:
        // This wording gives the growth with its own ", growing at" phrase instead of the shared
        // pair.
        return JoinText({PersonName(), "has analyzed a proposed project in the", m_Industry,
                         ". The project's cash flow in the first year will be", m_FirstCashFlowText,
                         ", growing at", m_GrowthRateText, "a year for", m_YearsText,
                         "years. The initial investment is", m_InitialCostText,
                         "and the required return is", m_DiscountRateText,
                         ". Find the " + shortMeasure + " of the project."});
    case 6:
        // The growth again has its own phrase, and the hurdle rate is quoted for both measures.
        return JoinText({"A new investment opportunity in the", m_Industry,
                         "requires an initial investment of", m_InitialCostText,
                         ". It will produce a cash flow of", m_FirstCashFlowText,
                         "in the first year, and its cash flows will grow at", m_GrowthRateText,
                         "a year for", m_YearsText, "years. If the hurdle rate is",
                         m_DiscountRateText, ", what is the " + shortMeasure + "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// A level yearly inflow; the profitability index asked.
std::string CPV::WordPI1(std::int16_t probChoice) const {
    // Each of the six wordings quotes the discount rate, since the profitability index discounts
    // the inflows; there is no IRR twin, so the cases are written out instead of going through a
    // shared helper.
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(),
                         "has the option of leasing a property. The initial investment required "
                         "will be",
                         m_InitialCostText, ". The net cash inflows expected for the next",
                         m_YearsText, "years are", m_FirstCashFlowText,
                         "annually beginning one year from now. If the firm's cost of capital is",
                         m_DiscountRateText,
                         ", what is the profitability index (PI) for this investment?"});
    case 2:
        return JoinText({"Find the profitability index of an investment with an initial cost of",
                         m_InitialCostText, "and", m_YearsText, "annual cash flows of",
                         m_FirstCashFlowText, "beginning one year from now. The discount rate is",
                         m_DiscountRateText, "."});
    case 3:
        // This wording alone states the definition it asks for: the present value of the future
        // flows divided by the initial investment.
        return JoinText({"The profitability index is the present value of a project's future cash "
                         "flows divided by its initial investment. Your manager at",
                         CorpName(), "asks you for the PI of a new project in the", m_Industry,
                         ". The project requires an initial investment of", m_InitialCostText,
                         "and is expected to generate cash inflows of", m_FirstCashFlowText,
                         "per year for the next", m_YearsText, "years. The cost of capital is",
                         m_DiscountRateText, ". What is the PI?"});
    case 4:
        return JoinText({CorpName(), "has the opportunity to invest in a project that will pay",
                         m_FirstCashFlowText, "every year for the next", m_YearsText,
                         "years. The project requires an initial investment of", m_InitialCostText,
                         "today. If the project's required rate of return is", m_DiscountRateText,
                         ", what is the profitability index?"});
    case 5:
        return JoinText({"Find the PI for an investment in the", m_Industry,
                         "with an initial outlay of", m_InitialCostText,
                         ". The investment's cash inflows are an annuity of", m_FirstCashFlowText,
                         "a year for", m_YearsText, "years, and the discount rate is",
                         m_DiscountRateText, "."});
    case 6:
        // The life comes before the yearly amount here ("years of net cash inflows of"), unlike
        // the other wordings that give the amount first.
        return JoinText(
            {"The retiring chief executive of", CorpName(), "is buying a small business in the",
             m_Industry, ". The business costs", m_InitialCostText, "and is expected to produce",
             m_YearsText, "years of net cash inflows of", m_FirstCashFlowText,
             "a year. The required return is", m_DiscountRateText, ". What is the PI?"});
    default:
        return IncorrectProblemNumber();
    }
}

// A machine's level yearly operating costs; the equivalent annual cost asked.
std::string CPV::WordEAC1(std::int16_t probChoice) const {
    // m_FirstCashFlowText plays the part of a level yearly operating or running cost here, and
    // m_InitialCostText the purchase price; the EAC spreads both over the life at the discount
    // rate.
    switch (probChoice) {
    case 1:
        return JoinText({CorpName(),
                         "needs to replace machinery for daily operations. The acquisition "
                         "manager is trying to decide between two similar machines. The first "
                         "machine will have an initial cost of",
                         m_InitialCostText, "and estimated operating and maintenance costs of",
                         m_FirstCashFlowText, "each year for the next", m_YearsText,
                         "years. If the appropriate discount rate is", m_DiscountRateText,
                         ", what is the equivalent annual cost for the first machine?"});
    case 2:
        return JoinText({"Find the EAC for a machine with an initial cost of", m_InitialCostText,
                         "and", m_YearsText, "annual operating costs of", m_FirstCashFlowText,
                         "beginning one year from now. The discount rate is", m_DiscountRateText,
                         "."});
    case 3:
        return JoinText({"Your manager at", CorpName(),
                         "is replacing equipment and asks you for the EAC of the purchase. The "
                         "new equipment costs",
                         m_InitialCostText, "and will have operating costs of", m_FirstCashFlowText,
                         "a year for the next", m_YearsText, "years. The discount rate is",
                         m_DiscountRateText, ". What is the EAC?"});
    case 4:
        // The corporation's name is quoted twice, as the manager's employer and as the payer of
        // the retainer; the retainer is the initial cost.
        return JoinText({"The maintenance manager at", CorpName(),
                         "is comparing bids for a service contract. The first bid requires that",
                         CorpName(), "pay a retainer of", m_InitialCostText, "now and",
                         m_FirstCashFlowText, "every year for the next", m_YearsText,
                         "years. If the discount rate is", m_DiscountRateText,
                         ", what is the EAC of the first bid?"});
    case 5:
        return JoinText({"Find the EAC for a purchase with an initial cost of", m_InitialCostText,
                         ". The purchase also requires cash outflows of", m_FirstCashFlowText,
                         "a year for", m_YearsText, "years, and the discount rate is",
                         m_DiscountRateText, "."});
    case 6:
        return JoinText(
            {"Your boss at", CorpName(), "wants the EAC of replacement equipment that costs",
             m_InitialCostText, "and will cost", m_FirstCashFlowText, "a year to run for the next",
             m_YearsText, "years. The discount rate is", m_DiscountRateText, ". What is the EAC?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Yearly costs in a table; the equivalent annual cost asked.
std::string CPV::WordEAC2(std::int16_t probChoice) const {
    // Like CashFlowTableQuestion, the sentences go into a local string so that the table can
    // follow once after the switch; the table heading reads as outflows because
    // FormatCashFlowTable checks for id 2414.
    std::string question;
    switch (probChoice) {
    case 1:
        // The retainer is the initial cost, and the amounts in the table are the yearly payments
        // that follow it.
        question = JoinText({"The maintenance manager at", CorpName(),
                             "must choose a new contract for required services. After collecting "
                             "bids from three service providers, he finds that the first bid "
                             "requires that",
                             CorpName(), "pay a retainer of", m_InitialCostText,
                             ", and an amount given in the table every year for the next",
                             m_YearsText, "years. If the discount rate is", m_DiscountRateText,
                             ", what is the EAC of the first bid?"});
        break;
    case 2:
        question =
            JoinText({"Find the EAC for a purchase with an initial cost of", m_InitialCostText,
                      ". The purchase also requires the cash outflows in the table for the "
                      "next",
                      m_YearsText, "years, and the discount rate is", m_DiscountRateText, "."});
        break;
    case 3:
        question = JoinText({"Your boss at", CorpName(),
                             "wants the EAC of replacement equipment that costs", m_InitialCostText,
                             ". The yearly outflows for the next", m_YearsText,
                             "years are given in the table, and the discount rate is",
                             m_DiscountRateText, ". What is the EAC?"});
        break;
    case 4:
        question =
            JoinText({PersonName(), "is analyzing a purchase request for replacement machinery for",
                      CorpName(), ". The machinery costs", m_InitialCostText,
                      "and the yearly outflows for the next", m_YearsText,
                      "years are given in the table. If the discount rate is", m_DiscountRateText,
                      ", what is the EAC?"});
        break;
    case 5:
        question = JoinText({"Find the equivalent annual cost (EAC) for the following purchase. "
                             "The purchase costs",
                             m_InitialCostText,
                             "today and requires the yearly outflows in the table for the next",
                             m_YearsText, "years. The discount rate is", m_DiscountRateText, "."});
        break;
    case 6:
        question = JoinText({"The officers of", CorpName(),
                             "are choosing a transportation system. The first option costs",
                             m_InitialCostText, "today, and its yearly costs for the next",
                             m_YearsText, "years are given in the table. The discount rate is",
                             m_DiscountRateText, ". What is the EAC for the first option?"});
        break;
    default:
        // As in the other table builder, the error case breaks so that the table still follows.
        question = IncorrectProblemNumber();
        break;
    }
    // The rows are the yearly outflows in slots 1 to m_Years, capped at ten, each printed to the
    // thousandth as the sentences print money.
    return question + FormatCashFlowTable(m_Years);
}

} // namespace marovin
