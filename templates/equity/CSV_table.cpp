// The stock valuation sub-topics (2100-2113) and the mixed and unequal cash flows (1705, 1706,
// 2112, 2113), one row each: the wording builder and the correct value of what it asks, how an
// option shows the answer, the help and text pages, and the worksheet (formula picture, the given
// variables in declaration order, then the ones solved for, the asked one last).
//
// The mixed cash flows are read with the infinite streams, the unequal ones with the finite
// streams; both point to the chapter on discounted cash flows for the text. The stock sub-topics
// pair up on their help anchors, except yield and growth, which each have their own.

#include "templates/equity/CSV.h"

namespace marovin {
const FamilyTable<CSV>& CSV::Table() {
    // A price or a present value is offered to the cent; the streams of 2112 and 2113 then name
    // their unit, $ million. Rates are offered to the hundredth of a percent.
    using enum AnswerForm;
    using S = Sheet;
    // Every answer is what the problem's sheet works out from the figures the question prints.
    const auto pv = AnswerOr<&CSV::m_PresentValue>;
    static const FamilyTable<CSV> table{
        .code = "SV1",
        // The largest figures of the answers (share prices up to $5,000, returns up to 200 %) and
        // the 30 % the wrong answers reach beyond them.
        .largestOptions = {.money = 1e4, .rate = 500},
        // clang-format off
        .rows =
            {
                {2100, 3, &CSV::BuildQuestion2100, pv, Money2, 4, "sv.htm#pg1", "sv.htm",
                 {S{"XSV_PG1", {kNextDividend, kRequired, kGrowth}, {kPrice}}}},
                {2101, 3, &CSV::BuildQuestion2101, pv, Money2, 4, "sv.htm#pg1", "sv.htm",
                 {S{"XSV_PG2", {kAnnualDividend, kRequired, kGrowth}, {kPrice}}}},
                {2102, 3, &CSV::BuildQuestion2102, pv, Money2, 4, "sv.htm#pg2", "sv.htm",
                 {S{"XSV_PG3", {kLastDividend, kRequired, kGrowth}, {kNextDividend, kPrice}}}},
                {2103, 3, &CSV::BuildQuestion2103, pv, Money2, 4, "sv.htm#pg2", "sv.htm",
                 {S{"XSV_PG4", {kNextDividend, kRequired, kGrowth}, {kPrice}}}},
                {2104, 3, &CSV::BuildQuestion2104, pv, Money2, 4, "sv.htm#ps1", "sv.htm",
                 {S{"XSV_PS1",
                   {kYears, kLastDividend, kRequired, kSupernormalGrowth, kHorizonPrice},
                   {kPrice}}}},
                {2105, 3, &CSV::BuildQuestion2105, pv, Money2, 4, "sv.htm#ps1", "sv.htm",
                 {S{"XSV_PS2", {kTableYears, kRequired, kHorizonPrice}, {kPrice}}.WithGrid()}},
                // The supernormal rate beside the long-run one is g1 here; 2104 calls it g.
                {2106, 3, &CSV::BuildQuestion2106, pv, Money2, 4, "sv.htm#ps2", "sv.htm",
                 {S{"XSV_PS3",
                   {kYears, kLastDividend, kRequired, kGrowth, {kSupernormalGrowth, 510}},
                   {kPrice}}}},
                {2107, 3, &CSV::BuildQuestion2107, pv, Money2, 4, "sv.htm#ps2", "sv.htm",
                 {S{"XSV_PS4", {kTableYears, kRequired, kGrowth}, {kPrice}}.WithGrid()}},
                {2108, 3, &CSV::BuildQuestion2108, AnswerOr<&CSV::m_RequiredReturn>, Percent2,
                 4, "sv.htm#yg1", "sv.htm",
                 {S{"XSV_YG1", {kLastDividend, kGrowth, kPrice}, {kNextDividend, kRequired}}}},
                // The quarterly return a price implies, compounded over a year: the effective
                // annual rate.
                {2109, 3, &CSV::BuildQuestion2109, AnswerOr<&CSV::m_RequiredReturn>, Percent2,
                 4, "sv.htm#yg2", "sv.htm",
                 {S{"XSV_YG2", {kQuarterlyDividend, kQuarterlyGrowth, kPrice},
                   {kRequired, kAnnualRate}}}},
                {2110, 3, &CSV::BuildQuestion2110, AnswerOr<&CSV::m_GrowthRate>, Percent2, 4,
                 "sv.htm#gg1", "sv.htm",
                 {S{"XSV_GG1", {kNextDividend, kRequired, kPrice}, {kGrowth}}}},
                {2111, 3, &CSV::BuildQuestion2111, AnswerOr<&CSV::m_GrowthRate>, Percent2, 4,
                 "sv.htm#gg2", "sv.htm",
                 {S{"XSV_GG2", {kLastDividend, kRequired, kPrice}, {kGrowth}}}},
                {1705, 3, &CSV::BuildQuestion1705, pv, Money2, 4, "icf.htm#pvmcf1", "dcf.htm",
                 {S{"XSV_PVAMIX", {kYears, kLastDividend, kRequired, kGrowth}, {{kPrice, 514}}}}},
                {1706, 3, &CSV::BuildQuestion1706, pv, Money2, 4, "icf.htm#pvmcf2", "dcf.htm",
                 {S{"XSV_PVAMIX", {kTableYears, kRequired, kGrowth}, {{kPrice, 514}}}.WithGrid()}},
                // A finite stream in $ million, nothing after the table.
                {2112, 3, &CSV::BuildQuestion2112, pv, Money2Million, 4, "fcf.htm#pvaunq",
                 "dcf.htm",
                 {S{"XSV_PVAUNQ", {{kTableYears, 406}, {kRequired, 303}},
                   {SheetVar(kPrice, 514).Suffix(" mil")}}.WithGrid()}},
                {2113, 3, &CSV::BuildQuestion2113, AnswerOr<&CSV::m_FutureValue>,
                 Money2Million, 4, "fcf.htm#fvaunq", "dcf.htm",
                 {S{"XSV_FVAUNQ", {{kTableYears, 406}, {kRequired, 303}}, {kFutureValue}}
                      .WithGrid()}},
            },
        // clang-format on
        .outside = {.wordings = 3,
                    .numProbs = kSaysNothing,
                    .question = Says("Undefined template"),
                    .correct = Says("Unknown local template"),
                    .answer = Says("Incorrect template"),
                    .worksheet = Says("Unknown local template"),
                    .solve = Says("Unknown local template"),
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
