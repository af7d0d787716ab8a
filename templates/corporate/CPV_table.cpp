// The project valuation sub-topics, one row each: the wording builder and the correct value of
// what it asks, how an option shows the answer, the help and text pages, and the worksheet
// (formula picture, the given quantities in declaration order, then those solved for).
//
// Project NPV II and Profitability Index II quote the working capital itself in wordings 1 to 4
// and its three parts in wordings 5 and 6; Project NPV III works the depreciation out from the
// cost, book value and life but for wording 5, which prints it. The worksheet follows the
// question.

#include "templates/corporate/CPV.h"

namespace marovin {
namespace cpv_table {
namespace {

SubTopic<CPV> SubTopicRow(int id, std::string (CPV::*question)(std::int16_t) const,
                          Variant (*correct)(const CPV&), AnswerForm form, const char* help,
                          std::vector<Sheet> sheets) {
    return {.id = static_cast<std::int16_t>(id),
            .wordings = 6,
            .question = question,
            .correct = correct,
            .form = form,
            .help = help,
            .text = "pv.htm",
            .sheets = std::move(sheets)};
}

} // namespace
} // namespace cpv_table

const FamilyTable<CPV>& CPV::Table() {
    constexpr AnswerForm money = AnswerForm::Money3Million;
    constexpr AnswerForm percent = AnswerForm::Percent2;
    constexpr AnswerForm ratio = AnswerForm::Fixed2;
    // Each answer is worked from the figures the question prints (AnswerFromTheQuestion).
    const auto npv = AnswerOr<&CPV::m_NPV>;
    const auto irr = AnswerOr<&CPV::m_IRR>;
    const auto pi = AnswerOr<&CPV::m_PI>;
    const auto eac = AnswerOr<&CPV::m_EAC>;
    const WordingSet quoted = Wordings({1, 2, 3, 4});
    static const FamilyTable<CPV> table{
        .code = "PV1",
        // The largest figures of the answers (rates of return up to 1,000 %, values up to $500
        // million, profitability indices up to 50) and the 30 % the wrong answers reach beyond
        // them.
        .largestOptions = {.money = 1e3, .rate = 2e3, .number = 100},
        .rows =
            {
                cpv_table::SubTopicRow(2400, &CPV::WordNPV1, npv, money, "pv.htm#npv1",
                                       {{"XPV_NCF1", {kCF0, kCF1, kN, kRate}, {kPVIFA, kNPV}}}),
                cpv_table::SubTopicRow(2401, &CPV::WordNPV3, npv, money, "pv.htm#npv2",
                                       {Sheet{"XPV_NCF3", {kCF0, kN, kRate}, {kNPV}}.WithGrid()}),
                cpv_table::SubTopicRow(
                    2402, &CPV::WordNPV4, npv, money, "pv.htm#npv2",
                    {{"XPV_NCF4", {kCF0, kCF1, kRate, kN, kGrowth}, {kPVIFA, kNPV}}}),
                cpv_table::SubTopicRow(2403, &CPV::WordNPV2, AnswerOr<&CPV::m_InitialCost>, money,
                                       "pv.htm#npv1",
                                       {{"XPV_NCF2", {kCF1, kN, kRate, kNPV}, {kPVIFA, kCF0}}}),
                cpv_table::SubTopicRow(2404, &CPV::WordProjectNPV1, npv, money, "pv.htm#npr",
                                       {{"XPV_NPR1",
                                         {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc},
                                         {kP1, kPVIFA, kNPV}}}),
                cpv_table::SubTopicRow(
                    2405, &CPV::WordProjectNPV2, npv, money, "pv.htm#npr",
                    {{"XPV_NPR2",
                      {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc, kWC},
                      {kP1, kPVIFA, kNPV},
                      quoted},
                     {"XPV_NPR2",
                      {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc, kIP, kAP, kAR},
                      {kWC, kP1, kPVIFA, kNPV}}}),
                cpv_table::SubTopicRow(2406, &CPV::WordProjectNPV3, npv, money, "pv.htm#npr",
                                       {{"XPV_NPR3",
                                         {kCF0, kN, kBV, kMV, kRev1, kCost1, kRate, kTc},
                                         {kDep1, kP1, kNPV}}}),
                cpv_table::SubTopicRow(2407, &CPV::WordIRR1, irr, percent, "pv.htm#irr",
                                       {{"XPV_RCF1", {kCF0, kCF1, kN}, {kIRR}}}),
                cpv_table::SubTopicRow(
                    2408, &CPV::WordIRR2, irr, percent, "pv.htm#irr",
                    {{"XPV_RPR1", {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc}, {kP1, kIRR}}}),
                cpv_table::SubTopicRow(2409, &CPV::WordIRR3, irr, percent, "pv.htm#irr",
                                       {Sheet{"XPV_RCF3", {kCF0, kN}, {kIRR}}.WithGrid()}),
                cpv_table::SubTopicRow(
                    2410, &CPV::WordIRR4, irr, percent, "pv.htm#irr",
                    {{"XPV_RCF4", {kCF0, kCF1, kRate, kGrowth, kN}, {kRPrime, kIRR}}}),
                cpv_table::SubTopicRow(2411, &CPV::WordPI1, pi, ratio, "pv.htm#pi",
                                       {{"XPV_PCF1", {kCF0, kCF1, kRate, kN}, {kPI}}}),
                cpv_table::SubTopicRow(
                    2412, &CPV::WordPI2, pi, ratio, "pv.htm#pi",
                    {{"XPV_PPR2",
                      {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc, kWC},
                      {kP1, kPI},
                      quoted},
                     {"XPV_PPR2",
                      {kCF0, kRev1, kCost1, kDep1, kN, kRate, kTc, kIP, kAP, kAR},
                      {kWC, kP1, kPI}}}),
                cpv_table::SubTopicRow(2413, &CPV::WordEAC1, eac, money, "pv.htm#eac",
                                       {{"XPV_ECF1", {kCF0, kCF1, kN, kRate}, {kEAC}}}),
                cpv_table::SubTopicRow(2414, &CPV::WordEAC2, eac, money, "pv.htm#eac",
                                       {Sheet{"XPV_ECF3", {kCF0, kN, kRate}, {kEAC}}.WithGrid()}),
            },
        // An id outside the table is a fault of the program: the question, the correct value
        // and the pages report it as the internal error, the worksheet says it knows no such
        // template, and the rest say nothing.
        .outside = {.wordings = 6,
                    .numProbs = kSaysNothing,
                    .question = kSaysUnknownId,
                    .correct = kSaysUnknownId,
                    .answer = kSaysNothing,
                    .worksheet = SaysInternalError("Unknown template"),
                    .solve = kSaysNothing,
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
