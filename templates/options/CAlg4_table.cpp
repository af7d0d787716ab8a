// The callable-bond sub-topics, one row each: the wording builder and the correct value of what
// it asks, how an option shows the answer, the help page (the class has no text page), and the
// worksheet: the formula picture, the given variables by their number (CAlg4.h) in declaration
// order, then the ones solved for, the asked one last. Pictures are files of the aide folder.
//
// The market duration is in years, as the duration of a bond is everywhere else in the program.
// Delta is offered to five decimals and gamma to seven: gamma is the change of delta per dollar
// of bond value, a figure of a few thousandths.

#include "templates/options/CAlg4.h"

namespace marovin {

const FamilyTable<CAlg4>& CAlg4::Table() {
    using enum AnswerForm;
    using B = callable::CallableBondProblem;
    using S = Sheet;
    static const FamilyTable<CAlg4> table{
        .code = "AL4",
        // clang-format off
        .rows =
            {
                {1800, 5, &CAlg4::QuestionYieldToCall, Figure<&B::yieldToCall>, Percent2, 4,
                 "Help9.htm#TMP_YC1", kNoPage,
                 {S{"T10_yc1.wmf", {{kYearsToCall, "A1_cally.wmf"}, {kCoupon, "A1_cpn.wmf"},
                                    {kCallPrice, "A1_callf.wmf"}, {kPrice, "A1_price.wmf"}},
                    {{kYieldToCall, "A1_ytc.wmf"}}}}},
                {1801, 4, &CAlg4::QuestionYieldToWorst, Figure<&B::yieldToWorst>, Percent2, 4,
                 "Help9.htm#TMP_YC2", kNoPage,
                 {S{"T10_yc2.wmf", {{kYearsToCall, "A1_cally.wmf"}, {kYears, "A1_mat.wmf"},
                                    {kCallPrice, "A1_callf.wmf"}, {kParValue, "A1_fvalu.wmf"},
                                    {kCoupon, "A1_cpn.wmf"}, {kPrice, "A1_price.wmf"}},
                    {{kYieldToCall, "A1_ytc.wmf"}, {kYieldToMaturity, "A1_ytm.wmf"},
                     {kYieldToWorst, "A1_ytw.wmf"}}}}},
                {1802, 5, &CAlg4::QuestionMarketDuration, Figure<&B::marketDuration>, Years2, 4,
                 "Help9.htm#TMP_MD1", kNoPage,
                 {S{"T10_md1.wmf", {{kRateShift, "A1_chgyd.wmf"}, {kYield, "A4_r.wmf"},
                                    {kPrice, "A1_price.wmf"}},
                    {{kPriceYieldUp, "A1_pplus.wmf"}, {kPriceYieldDown, "A1_ppmin.wmf"},
                     {kMarketDuration, "A1_dur.wmf"}}}}},
                {1803, 5, &CAlg4::QuestionMarketConvexity, Figure<&B::marketConvexity>, Fixed2, 4,
                 "Help9.htm#TMP_MC1", kNoPage,
                 {S{"T10_mc1.wmf", {{kRateShift, "A1_chgyd.wmf"}, {kYield, "A4_r.wmf"},
                                    {kPrice, "A1_price.wmf"}},
                    {{kPriceYieldUp, "A1_pplus.wmf"}, {kPriceYieldDown, "A1_ppmin.wmf"},
                     {kMarketConvexity, "A1_conv.wmf"}}}}},
                {1804, 5, &CAlg4::QuestionDelta, Figure<&B::deltaUp>, Fixed5, 4,
                 "Help9.htm#TMP_DEL1", kNoPage,
                 {S{"T10_del1.wmf", {{kOptCallValueUp, "A4_Cneg.wmf"}, {kOptCallValue, "A4_c.wmf"},
                                     {kOptBondValueUp, "A4_pnncb.wmf"},
                                     {kOptBondValue, "A4_Pncb.wmf"}},
                    {{kDeltaUp, "A4_delta.wmf"}}}}},
                {1805, 5, &CAlg4::QuestionGamma, Figure<&B::gamma>, Fixed7, 4,
                 "Help9.htm#TMP_GAM1", kNoPage,
                 {S{"T10_gam1.wmf", {{kOptCallValueUp, "A4_Cneg.wmf"}, {kOptCallValue, "A4_c.wmf"},
                                     {kOptCallValueDown, "A4_Cpos.wmf"},
                                     {kOptBondValueUp, "A4_pnncb.wmf"},
                                     {kOptBondValue, "A4_Pncb.wmf"},
                                     {kOptBondValueDown, "A4_ppncb.wmf"}},
                    {{kGamma, "A4_gama.wmf"}}}}},
                {1806, 5, &CAlg4::QuestionCallValueFactors, Figure<&B::callValue>, Money2, 4,
                 "Help9.htm#TMP_CP1", kNoPage,
                 {S{"T10_cp1.wmf", {{kTreeYears, "A1_mat.wmf"}, {kCouponRate, "A1_cpnrt.wmf"},
                                    {kYield, "A4_r.wmf"}, {kUpFactor, "A4_u.wmf"},
                                    {kDownFactor, "A4_d.wmf"}, {kGrowthFactor, "A4_a.wmf"},
                                    {kUpProbability, "A4_prob.wmf"}, {kCallPrice, "A1_callf.wmf"}},
                    {{kBondValueUp, "A4_b12.wmf"}, {kCallValue, "A4_c.wmf"}}}}},
                {1807, 5, &CAlg4::QuestionCallValueVolatility, Figure<&B::callValue>, Money2, 4,
                 "Help9.htm#TMP_CP2", kNoPage,
                 {S{"T10_cp2.wmf", {{kTreeYears, "A1_mat.wmf"}, {kCouponRate, "A1_cpnrt.wmf"},
                                    {kYield, "A4_r.wmf"}, {kGrowthRate, "A4_g.wmf"},
                                    {kVolatility, "A4_s.wmf"}, {kCallPrice, "A1_callf.wmf"}},
                    {{kBondValueUp, "A4_b12.wmf"}, {kCallValue, "A4_c11.wmf"}}}}},
                {1808, 5, &CAlg4::QuestionCallableFactors, Figure<&B::callableValue>, Money2, 4,
                 "Help9.htm#TMP_CB1", kNoPage,
                 {S{"T10_cb1.wmf", {{kTreeYears, "A1_mat.wmf"}, {kCouponRate, "A1_cpnrt.wmf"},
                                    {kYield, "A4_r.wmf"}, {kUpFactor, "A4_u.wmf"},
                                    {kDownFactor, "A4_d.wmf"}, {kGrowthFactor, "A4_a.wmf"},
                                    {kUpProbability, "A4_prob.wmf"}, {kCallPrice, "A1_callf.wmf"}},
                    {{kBondValueUp, "A4_b12.wmf"}, {kCallValue, "A4_c11.wmf"},
                     {kCallableValue, "A4_pcb.wmf"}}}}},
                {1809, 5, &CAlg4::QuestionCallableVolatility, Figure<&B::callableValue>, Money2, 4,
                 "Help9.htm#TMP_CB2", kNoPage,
                 {S{"T10_cb2.wmf", {{kTreeYears, "A1_mat.wmf"}, {kCouponRate, "A1_cpnrt.wmf"},
                                    {kYield, "A4_r.wmf"}, {kGrowthRate, "A4_g.wmf"},
                                    {kVolatility, "A4_s.wmf"}, {kCallPrice, "A1_callf.wmf"}},
                    {{kBondValueUp, "A4_b12.wmf"}, {kCallValue, "A4_c11.wmf"},
                     {kCallableValue, "A4_pcb.wmf"}}}}},
                {1810, 5, &CAlg4::QuestionIntrinsicValue, Figure<&B::intrinsicValue>, Money2, 4,
                 "Help9.htm#TMP_IV1", kNoPage,
                 {S{"T10_iv1.wmf", {{kBondValue, "A4_b11.wmf"}, {kCallPrice, "A1_callf.wmf"}},
                    {{kIntrinsicValue, "A4_cv.wmf"}}}}},
                {1811, 5, &CAlg4::QuestionTimeValue, Figure<&B::timeValue>, Money2, 4,
                 "Help9.htm#TMP_IV2", kNoPage,
                 {S{"T10_iv2.wmf", {{kBondValue, "A4_b11.wmf"}, {kCallValue, "A4_c11.wmf"},
                                    {kCallPrice, "A1_callf.wmf"}},
                    {{kTimeValue, "A4_ctv.wmf"}}}}},
                {1812, 5, &CAlg4::QuestionOptionAdjDuration, Figure<&B::optionAdjDuration>,
                 Fixed2, 4, "Help9.htm#TMP_OAD1", kNoPage,
                 {S{"T10_oad1.wmf", {{kOptBondValue, "A4_Pncb.wmf"},
                                     {kModifiedDuration, "A4_durnc.wmf"},
                                     {kOptCallableValue, "A4_pcb.wmf"},
                                     {kDeltaUp, "A4_delta.wmf"}},
                    {{kOptionAdjDuration, "A4_dur.wmf"}}}}},
                {1813, 5, &CAlg4::QuestionOptionAdjConvexity, Figure<&B::optionAdjConvexity>,
                 Fixed2, 4, "Help9.htm#TMP_OAC1", kNoPage,
                 {S{"T10_oac1.wmf", {{kOptBondValue, "A4_Pncb.wmf"},
                                     {kModifiedDuration, "A4_durnc.wmf"},
                                     {kConvexity, "A4_cvncb.wmf"},
                                     {kOptCallableValue, "A4_pcb.wmf"},
                                     {kDeltaUp, "A4_delta.wmf"}, {kGamma, "A4_gama.wmf"}},
                    {{kOptionAdjConvexity, "A4_conv.wmf"}}}}},
            },
        // clang-format on
        // An id outside the table is a fault of the program: the internal error from every
        // member; the page windows then say there is nothing to show.
        .outside = {.wordings = 0,
                    .numProbs = kSaysUnknownId,
                    .question = kSaysUnknownId,
                    .correct = kSaysUnknownId,
                    .answer = kSaysUnknownId,
                    .worksheet = kSaysUnknownId,
                    .solve = kSaysUnknownId,
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = Says("CBP:GenerateQuestion:  invalid m_ProbChoice)"),
        .pictures = SheetPictures::AideImages,
    };
    return table;
}

} // namespace marovin
