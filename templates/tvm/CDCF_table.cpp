// The time-value-of-money sub-topics, one row each: single cash flows (1500-1506), annuities
// (1600-1613) and perpetuities (1700, 1701, 17202, 1703, 1704). A row holds the wording builder
// and the correct value of what it asks, how an option shows the answer, the help and text
// pages, and the worksheet: the formula picture and the variables by number with the picture
// each shows there, the one solved for last. Solve (CDCF_worksheet.cpp) reads the given figures
// by the numbers of their variables, whatever their order.
//
// Where the question states the annuity's present value rather than its future value (1608 and
// 1609 but for wording 5, 1610 and 1611 in wordings 1 and 2), the sheet follows the question.
//
// Each answer is what the problem's sheet works out from the figures the question prints
// (AnswerOr): amounts in whole dollars, rates to the tenth, as the sheet declares them.

#include "templates/tvm/CDCF.h"

namespace marovin {

namespace cdcf_table {
namespace {

using S = Sheet;
using V = SheetVar;

} // namespace
} // namespace cdcf_table

std::vector<SubTopic<CDCF>> CDCF::SingleRows() {
    using enum AnswerForm;
    const auto fv = AnswerOr<&CDCF::m_FV>;
    const auto pv = AnswerOr<&CDCF::m_PV>;
    // A present value solved for steps by a dollar, as an amount entered does.
    const cdcf_table::V pvFound = cdcf_table::V(kPV, 102).Step(1.0);
    // clang-format off
    return {
        // Single cash flows.
        {1500, 5, &CDCF::QuestionFutureValue1, fv, Money0, 4, "scf.htm#fvs1",
         "dcf.htm#dcf1", {cdcf_table::S{"XDCF_SFV1", {{kPV, 102}, {kRate, 105}, {kYears, 103}},
                            {{kFV, 101}}}}},
        {1501, 5, &CDCF::QuestionFutureValue2, fv, Money0, 4, "scf.htm#fvs2",
         "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SFV2", {{kPV, 102}, {kRate, 105}, {kYears, 103}, {kPeriodsPerYear, 104}},
            {{kFV, 101}}}}},
        {1502, 5, &CDCF::QuestionPresentValue1, pv, Money0, 4, "scf.htm#pvs1",
         "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SPV1", {{kFV, 101}, {kRate, 105}, {kYears, 103}}, {pvFound}}}},
        {1503, 5, &CDCF::QuestionPresentValue2, pv, Money0, 4, "scf.htm#pvs2",
         "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SPV2", {{kFV, 101}, {kRate, 105}, {kYears, 103}, {kPeriodsPerYear, 104}},
            {pvFound}}}},
        {1504, 5, &CDCF::QuestionDiscountRate, AnswerOr<&CDCF::m_Rate>, Percent1, 4,
         "scf.htm#rts1", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SRT1", {{kFVAbovePV, 101}, {kPVBelowFV, 102}, {kYears, 103}},
            {{kRate, 105}}}}},
        {1505, 5, &CDCF::QuestionAPR, AnswerOr<&CDCF::m_APR>, Percent1, 4,
         "scf.htm#rts2", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SRTAP",
            {{kFVAbovePV, 101}, {kPVBelowFV, 102}, {kYears, 103}, {kPeriodsPerYear, 104}},
            {{kRate, 106}}}}},
        {1506, 5, &CDCF::QuestionEAR, AnswerOr<&CDCF::m_EAR>, Percent1, 4,
         "scf.htm#rts2", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_SRTEA",
            {{kFVAbovePV, 101}, {kPVBelowFV, 102}, {kYears, 103}, {kPeriodsPerYear, 104}},
            {{kRate, 107}}}}},
    };
    // clang-format on
}

std::vector<SubTopic<CDCF>> CDCF::AnnuityRows() {
    using enum AnswerForm;
    const auto fva = AnswerOr<&CDCF::m_FVA>;
    const auto pva = AnswerOr<&CDCF::m_PVA>;
    // The annuity's figures as the sheets of 1600-1613 show them.
    const cdcf_table::V payment{kPayment, 204};
    const cdcf_table::V rate{kRate, 203};
    const cdcf_table::V years{kYears, 202};
    const cdcf_table::V periods{kPeriodsPerYear, 205};
    const cdcf_table::V annuityPV{kPVA, 206};
    const cdcf_table::V annuityFV{kFVA, 201};
    // clang-format off
    return {
        // Annuities.
        {1600, 5, &CDCF::QuestionAnnuityFutureValue1, fva, Money0, 4, "fcf.htm#fva1",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_AFV1", {payment, rate, years}, {annuityFV}}}},
        {1601, 5, &CDCF::QuestionAnnuityFutureValue2, fva, Money0, 4, "fcf.htm#fva1",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_AFV1", {payment, rate, years}, {annuityFV}}}},
        {1602, 5, &CDCF::QuestionAnnuityPresentValue1, pva, Money0, 4, "fcf.htm#pva1",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_APV1", {payment, rate, years}, {annuityPV}}}},
        {1603, 5, &CDCF::QuestionAnnuityPresentValue2, pva, Money0, 4, "fcf.htm#pva1",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_APV1", {payment, rate, years}, {annuityPV}}}},
        {1604, 5, &CDCF::QuestionAnnuityFutureValue3, fva, Money0, 4, "fcf.htm#fva2",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_AFV2", {payment, rate, years, periods}, {annuityFV}}}},
        {1605, 5, &CDCF::QuestionAnnuityFutureValue4, fva, Money0, 4, "fcf.htm#fva2",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_AFV2", {payment, rate, years, periods}, {annuityFV}}}},
        {1606, 5, &CDCF::QuestionAnnuityPresentValue3, pva, Money0, 4, "fcf.htm#pva2",
         "dcf.htm#dcf2", {cdcf_table::S{"XDCF_APV2", {payment, rate, years, periods}, {annuityPV}}}},
        {1607, 5, &CDCF::QuestionAnnuityPresentValue4, pva, Money0, 4, "fcf.htm#pva2",
         "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_APV2", {cdcf_table::V(payment).Upper(1000000.0), rate, years, periods},
            {annuityPV}}}},
        {1608, 5, &CDCF::QuestionAnnuityDiscountRate, AnswerOr<&CDCF::m_APR>, Percent1,
         4, "fcf.htm#rta1", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_ARTAF", {annuityFV, payment, years, periods}, {{kRate, 207}},
            Wordings({5})},
          cdcf_table::S{"XDCF_ARTAP", {cdcf_table::V(annuityPV).Lower(13000.0), payment, years, periods},
            {{kRate, 207}}}}},
        {1609, 5, &CDCF::QuestionAnnuityEAR, AnswerOr<&CDCF::m_EAR>, Percent1, 4,
         "fcf.htm#rta2", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_ARTEF", {annuityFV, payment, years, periods}, {{kRate, 208}},
            Wordings({5})},
          cdcf_table::S{"XDCF_ARTEP", {annuityPV, payment, years, periods}, {{kRate, 208}}}}},
        {1610, 5, &CDCF::QuestionAnnuityPayment, AnswerOr<&CDCF::m_Payment>, Money0, 4,
         "fcf.htm#pma1", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_APM_P", {annuityPV, rate, years, periods}, {payment}, Wordings({1, 2})},
          cdcf_table::S{"XDCF_APM_F", {annuityFV, rate, years, periods}, {payment}}}},
        {1611, 5, &CDCF::QuestionAnnuityTime, AnswerOr<&CDCF::m_Years>, Years0, 4,
         "fcf.htm#tma1", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_ATM_P", {{kPVAWithinPayments, 206}, payment, rate},
            {cdcf_table::V(years).Decimals(0)}, Wordings({1, 2})},
          cdcf_table::S{"XDCF_ATM_F", {annuityFV, payment, rate}, {cdcf_table::V(years).Decimals(0)}}}},
        {1612, 4, &CDCF::QuestionAnnuityDueFutureValue, AnswerOr<&CDCF::m_FVADue>,
         Money0, 4, "fcf.htm#fva1due", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_FVA1Due", {payment, rate, years, periods},
            {annuityFV, {kFVADue, 210}}}}},
        {1613, 3, &CDCF::QuestionAnnuityDuePresentValue, AnswerOr<&CDCF::m_PVADue>,
         Money0, 4, "fcf.htm#pva1due", "dcf.htm#dcf2",
         {cdcf_table::S{"XDCF_PVA1Due", {payment, rate, years, periods},
            {annuityPV, {kPVADue, 211}}}}},
    };
    // clang-format on
}

std::vector<SubTopic<CDCF>> CDCF::PerpetuityRows() {
    using enum AnswerForm;
    const auto perpetuity = AnswerOr<&CDCF::m_PVPerp>;
    // clang-format off
    return {
        // Perpetuities.
        {1700, 5, &CDCF::QuestionPerpetuity1, perpetuity, Money0, 4, "icf.htm#pvp1",
         "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_PVP1", {{kPerpPayment, 302}, cdcf_table::V(kRate, 303).Lower(5.0)},
            {{kPVPerp, 301}}}}},
        {1701, 5, &CDCF::QuestionPerpetuity2, perpetuity, Money0, 4, "icf.htm#pvp1",
         "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_PVP1",
            {{kPerpPayment, 302}, cdcf_table::V(kRate, 303).Lower(5.0), {kPeriodsPerYear, 305}},
            {{kPVPerp, 301}}}}},
        {17202, 5, &CDCF::QuestionGrowthPerpetuity1, perpetuity, Money0, 4,
         "icf.htm#pvp2", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_PVP2", {{kPerpPayment, 302}, {kRateAboveGrowth, 303}, {kGrowth, 304}},
            {{kPVPerp, 301}}}}},
        {1703, 5, &CDCF::QuestionGrowthPerpetuity2, perpetuity, Money0, 4,
         "icf.htm#pvp2", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_PVP2",
            {{kPerpPayment, 302}, {kRateAboveGrowth, 303}, {kGrowth, 304},
             {kPeriodsPerYear, 305}},
            {{kPVPerp, 301}}}}},
        // The fund is a year's payments over a rate that may lie a tenth of a point above the
        // growth: up to $29 million.
        {1704, 5, &CDCF::QuestionPerpetuityRate, AnswerOr<&CDCF::m_Rate>, Percent1, 4,
         "icf.htm#rt1", "dcf.htm#dcf1",
         {cdcf_table::S{"XDCF_PAPR",
            {cdcf_table::V(kPVPerp, 301).Upper(100000000.0), cdcf_table::V(kPerpPayment, 302).Upper(1000000.0),
             {kGrowth, 304}, {kPeriodsPerYear, 305}},
            {cdcf_table::V(kRate, 306).Lower(0.2)}}}},
    };
    // clang-format on
}

const FamilyTable<CDCF>& CDCF::Table() {
    static const FamilyTable<CDCF> table{
        .code = "DCF",
        // The largest figures of the answers (a growing perpetuity worth up to $500 million, rates
        // up to 200 %, terms up to 500 years) and the 30 % the wrong answers reach beyond them.
        .largestOptions = {.money = 1e9, .rate = 500, .periods = 1e3},
        .rows = JoinedRows({SingleRows(), AnnuityRows(), PerpetuityRows()}),
        .outside = {.wordings = 5,
                    .numProbs = kSaysNothing,
                    .question = Says("Undefined template"),
                    .correct = Says("Undefined template"),
                    .answer = Says("Unknown template"),
                    .worksheet = kSaysUnknownId,
                    .solve = Says("Undefined template"),
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = Says("CDCF:GenerateQuestion:  invalid m_ProbChoice)"),
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
