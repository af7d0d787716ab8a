// The callable-bond sub-topics, one row each: the wording builder and the correct value of what
// it asks, how an option shows the answer, the help page (the class has no text page), and the
// worksheet: the formula picture, the given variables by their number (CAlg4.h) in declaration
// order, then the ones solved for, the asked one last. Pictures are named as files of the aide
// folder ("A1_price" is ZavAidePath + "A1_price.wmf"); the worksheet finds them among the program's
// pictures by their base name.
//
// The market duration is in years, as the duration of a bond is everywhere else in the program.
// Delta is offered to five decimals and gamma to seven: gamma is the change of delta per dollar
// of bond value, a figure of a few thousandths.

#include "templates/options/CAlg4.h"

namespace marovin {

const FamilyTable<CAlg4>& CAlg4::Table() {
    using enum AnswerForm;
    using A = callable::Asked;
    using B = callable::CallableBondProblem;
    using S = Sheet;
    static const FamilyTable<CAlg4> table{
        .code = "AL4",
        // The largest figures of the answers (prices up to $20,000, yields up to 200 %, years up to
        // 100, option-adjusted convexities to -100,000) and the 30 % the wrong answers reach
        // beyond them.
        .largestOptions = {.money = 3e4, .rate = 500, .periods = 200, .number = 2e5},
        // clang-format off
        .rows =
            {
                {1800, 5, &CAlg4::QuestionYieldToCall, Worked<A::YieldToCall, &B::yieldToCall>, Percent2, 4,
                 "Help9.htm#TMP_YC1", kNoPage,
                 {S{"T10_yc1", {{kYearsToCall, "A1_cally"}, {kCoupon, "A1_cpn"},
                                    {kCallPrice, "A1_callf"}, {kPrice, "A1_price"}},
                    {{kYieldToCall, "A1_ytc"}}}}},
                {1801, 4, &CAlg4::QuestionYieldToWorst, Worked<A::YieldToWorst, &B::yieldToWorst>, Percent2, 4,
                 "Help9.htm#TMP_YC2", kNoPage,
                 {S{"T10_yc2", {{kYearsToCall, "A1_cally"}, {kYears, "A1_mat"},
                                    {kCallPrice, "A1_callf"}, {kParValue, "A1_fvalu"},
                                    {kCoupon, "A1_cpn"}, {kPrice, "A1_price"}},
                    {{kYieldToCall, "A1_ytc"}, {kYieldToMaturity, "A1_ytm"},
                     {kYieldToWorst, "A1_ytw"}}}}},
                {1802, 5, &CAlg4::QuestionMarketDuration, Worked<A::MarketDuration, &B::marketDuration>, Years2, 4,
                 "Help9.htm#TMP_MD1", kNoPage,
                 {S{"T10_md1", {{kRateShift, "A1_chgyd"}, {kYield, "A4_r"},
                                    {kPrice, "A1_price"}},
                    {{kPriceYieldUp, "A1_pplus"}, {kPriceYieldDown, "A1_ppmin"},
                     {kMarketDuration, "A1_dur"}}}}},
                {1803, 5, &CAlg4::QuestionMarketConvexity, Worked<A::MarketConvexity, &B::marketConvexity>, Fixed2, 4,
                 "Help9.htm#TMP_MC1", kNoPage,
                 {S{"T10_mc1", {{kRateShift, "A1_chgyd"}, {kYield, "A4_r"},
                                    {kPrice, "A1_price"}},
                    {{kPriceYieldUp, "A1_pplus"}, {kPriceYieldDown, "A1_ppmin"},
                     {kMarketConvexity, "A1_conv"}}}}},
                {1804, 5, &CAlg4::QuestionDelta, Worked<A::Delta, &B::deltaUp>, Fixed5, 4,
                 "Help9.htm#TMP_DEL1", kNoPage,
                 {S{"T10_del1", {{kOptCallValueUp, "A4_Cneg"}, {kOptCallValue, "A4_c"},
                                     {kOptBondValueUp, "A4_pnncb"},
                                     {kOptBondValue, "A4_Pncb"}},
                    {{kDeltaUp, "A4_delta"}}}}},
                {1805, 5, &CAlg4::QuestionGamma, Worked<A::Gamma, &B::gamma>, Fixed7, 4,
                 "Help9.htm#TMP_GAM1", kNoPage,
                 {S{"T10_gam1", {{kOptCallValueUp, "A4_Cneg"}, {kOptCallValue, "A4_c"},
                                     {kOptCallValueDown, "A4_Cpos"},
                                     {kOptBondValueUp, "A4_pnncb"},
                                     {kOptBondValue, "A4_Pncb"},
                                     {kOptBondValueDown, "A4_ppncb"}},
                    {{kGamma, "A4_gama"}}}}},
                {1806, 5, &CAlg4::QuestionCallValueFactors, Worked<A::CallValueFromFactors, &B::callValue>, Money2, 4,
                 "Help9.htm#TMP_CP1", kNoPage,
                 {S{"T10_cp1", {{kTreeYears, "A1_mat"}, {kCouponRate, "A1_cpnrt"},
                                    {kYield, "A4_r"}, {kUpFactor, "A4_u"},
                                    {kDownFactor, "A4_d"}, {kGrowthFactor, "A4_a"},
                                    {kUpProbability, "A4_prob"}, {kCallPrice, "A1_callf"}},
                    {{kBondValueUp, "A4_b12"}, {kCallValue, "A4_c"}}}}},
                {1807, 5, &CAlg4::QuestionCallValueVolatility, Worked<A::CallValueFromRates, &B::callValue>, Money2, 4,
                 "Help9.htm#TMP_CP2", kNoPage,
                 {S{"T10_cp2", {{kTreeYears, "A1_mat"}, {kCouponRate, "A1_cpnrt"},
                                    {kYield, "A4_r"}, {kGrowthRate, "A4_g"},
                                    {kVolatility, "A4_s"}, {kCallPrice, "A1_callf"}},
                    {{kBondValueUp, "A4_b12"}, {kCallValue, "A4_c11"}}}}},
                {1808, 5, &CAlg4::QuestionCallableFactors, Worked<A::CallableValueFromFactors, &B::callableValue>, Money2, 4,
                 "Help9.htm#TMP_CB1", kNoPage,
                 {S{"T10_cb1", {{kTreeYears, "A1_mat"}, {kCouponRate, "A1_cpnrt"},
                                    {kYield, "A4_r"}, {kUpFactor, "A4_u"},
                                    {kDownFactor, "A4_d"}, {kGrowthFactor, "A4_a"},
                                    {kUpProbability, "A4_prob"}, {kCallPrice, "A1_callf"}},
                    {{kBondValueUp, "A4_b12"}, {kCallValue, "A4_c11"},
                     {kCallableValue, "A4_pcb"}}}}},
                {1809, 5, &CAlg4::QuestionCallableVolatility, Worked<A::CallableValueFromRates, &B::callableValue>, Money2, 4,
                 "Help9.htm#TMP_CB2", kNoPage,
                 {S{"T10_cb2", {{kTreeYears, "A1_mat"}, {kCouponRate, "A1_cpnrt"},
                                    {kYield, "A4_r"}, {kGrowthRate, "A4_g"},
                                    {kVolatility, "A4_s"}, {kCallPrice, "A1_callf"}},
                    {{kBondValueUp, "A4_b12"}, {kCallValue, "A4_c11"},
                     {kCallableValue, "A4_pcb"}}}}},
                {1810, 5, &CAlg4::QuestionIntrinsicValue, Worked<A::IntrinsicValue, &B::intrinsicValue>, Money2, 4,
                 "Help9.htm#TMP_IV1", kNoPage,
                 {S{"T10_iv1", {{kBondValue, "A4_b11"}, {kCallPrice, "A1_callf"}},
                    {{kIntrinsicValue, "A4_cv"}}}}},
                {1811, 5, &CAlg4::QuestionTimeValue, Worked<A::TimeValue, &B::timeValue>, Money2, 4,
                 "Help9.htm#TMP_IV2", kNoPage,
                 {S{"T10_iv2", {{kBondValue, "A4_b11"}, {kCallValue, "A4_c11"},
                                    {kCallPrice, "A1_callf"}},
                    {{kTimeValue, "A4_ctv"}}}}},
                {1812, 5, &CAlg4::QuestionOptionAdjDuration, Worked<A::OptionAdjDuration, &B::optionAdjDuration>,
                 Fixed2, 4, "Help9.htm#TMP_OAD1", kNoPage,
                 {S{"T10_oad1", {{kOptBondValue, "A4_Pncb"},
                                     {kModifiedDuration, "A4_durnc"},
                                     {kOptCallableValue, "A4_pcb"},
                                     {kDeltaUp, "A4_delta"}},
                    {{kOptionAdjDuration, "A4_dur"}}}}},
                {1813, 5, &CAlg4::QuestionOptionAdjConvexity, Worked<A::OptionAdjConvexity, &B::optionAdjConvexity>,
                 Fixed2, 4, "Help9.htm#TMP_OAC1", kNoPage,
                 {S{"T10_oac1", {{kOptBondValue, "A4_Pncb"},
                                     {kModifiedDuration, "A4_durnc"},
                                     {kConvexity, "A4_cvncb"},
                                     {kOptCallableValue, "A4_pcb"},
                                     {kDeltaUp, "A4_delta"}, {kGamma, "A4_gama"}},
                    {{kOptionAdjConvexity, "A4_conv"}}}}},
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
        .pictures = SheetPictures::AideFiles,
    };
    return table;
}

} // namespace marovin
