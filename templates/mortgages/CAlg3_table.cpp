// The mortgage sub-topics, one row each: the wording builder and the correct value of what it
// asks, how an option shows the answer, the help and text pages, and the worksheet (formula
// picture, the given quantities in declaration order, then the ones solved for). The pictures
// are pictures of the aide folder, named by their file there; the program carries them among its
// own.

#include "templates/mortgages/CAlg3.h"

#include "templates/mortgages/CmoTranches.h"

#include <vector>

namespace marovin {

namespace c_alg3_table {
namespace {

template <auto Field> constexpr auto Model = &CAlg3::ModelValue<Field>;

} // namespace
} // namespace c_alg3_table

Variant CAlg3::AccrualCashFlow(const CAlg3& t) {
    const mortgage::MortgageModel& d = t.m_Model;
    return mortgage::CalcAccrualCF(d.m_SchedPrincipal, d.m_Prepayment, d.m_TrancheAPar,
                                   d.m_TrancheARate, d.m_TrancheBPar, d.m_TrancheBRate);
}

const FamilyTable<CAlg3>& CAlg3::Table() {
    using mortgage::MortgageModel;
    using S = Sheet;
    using V = SheetVar;
    // Every question, option and worksheet looks its row up here, many times a problem: the
    // variables the rows share are made once, with the table.
    // A result the loan sheets bound as the student might type it.
    const auto loanResult = [](int key, int upper, double step) {
        return V(key).Bounds(WholeBound(1), std::int32_t{upper}).Step(step);
    };
    // The loan sheets take rates from 1 % (an annual percentage rate) and terms to 50 years.
    static const V loanRate = V(kMortgageRate, "A3_apr").Lower(WholeBound(1));
    static const V loanTerm = V(kTermYears).Upper(WholeBound(50));
    // The SMM is an input of the prepayment sheet, drawn from 0.04177 to 0.78284.
    static const V smmInput = V(kSMM, "A3_smmt").Bounds(0.00001, WholeBound(1)).Step(0.00001);
    // A month's money in millions the student steps in whole millions up to $500 million.
    const auto poolMoney = [](int key) {
        return V(key).Bounds(WholeBound(0), WholeBound(500)).Step(WholeBound(1));
    };
    // The CMO sheets: rates from 0.01 %, months without their label, money in millions.
    static const V cmoRate = V(kMortgageRate).Bounds(0.01, WholeBound(14));
    static const V month = V(kMonth).Bounds(WholeBound(4), WholeBound(45)).Prefix("");
    static const V cmoTerm = V(kTermYears).Bounds(WholeBound(4), WholeBound(45));
    static const V cmoBalance = V(kPoolBalance);
    // The CMO sheets work the month's pool from its rate, month, term, speed and balance, and the
    // tranches from tranche A's coupon and share.
    static const std::vector<V> cmoGiven = {cmoRate,    month,         cmoTerm,       kPSA,
                                            cmoBalance, kTrancheARate, kTrancheAShare};
    // The cash-flow sheet works the month's SMM on the way to its prepayment.
    static const V monthSMM = V(kSMM, "A3_smmt");
    // The duration and average-life sheets rebuild the pool over a term of their own bounds.
    const auto analysisTerm = [](int lower, int upper) {
        return V(kTermYears).Bounds(WholeBound(lower), WholeBound(upper));
    };
    // clang-format off
    static const FamilyTable<CAlg3> table{
        .code = "AL3",
        // The largest figures of the answers (loan balances and effective convexities up to 5
        // million, rates up to 200 %, lives and durations up to 200 years) and the 30 % the
        // wrong answers reach beyond them.
        .largestOptions = {.money = 1e7, .rate = 500, .periods = 500, .number = 1e7},
        .rows = {
            {.id = 1400, .wordings = 5, .question = &CAlg3::QuestionSMM,
             .correct = c_alg3_table::Model<&MortgageModel::m_SMM>, .form = AnswerForm::Percent5,
             .help = "Help7.htm#TMP_MP_SMM1", .text = "Text7a.htm",
             .sheets = {S("T7_smm1", {kCPR}, {kSMM})}},
            {.id = 1401, .wordings = 5, .question = &CAlg3::QuestionBaseSMM,
             .correct = c_alg3_table::Model<&MortgageModel::m_BaseSMM>, .form = AnswerForm::Percent5,
             .help = "Help7.htm#TMP_MP_SMM2", .text = "Text7a.htm",
             .sheets = {S("T7_smm2", {V(kMonth).Upper(WholeBound(360))},
                          {V(kBaseCPR).Decimals(2), kBaseSMM})}},
            {.id = 1402, .wordings = 5, .question = &CAlg3::QuestionPSASMM,
             .correct = c_alg3_table::Model<&MortgageModel::m_SMM>, .form = AnswerForm::Percent5,
             .help = "Help7.htm#TMP_MP_SMM3", .text = "Text7a.htm",
             .sheets = {S("T7_smm3", {kBaseCPR, kPSA}, {kSMM})}},
            {.id = 1403, .wordings = 5, .question = &CAlg3::QuestionPoolPayment,
             .correct = c_alg3_table::Model<&MortgageModel::m_PoolPayment>, .form = AnswerForm::Money3Million,
             .help = "Help7.htm#TMP_MP_MB1", .text = "Text7b.htm",
             .sheets = {S("T7_mb1", {kMortgageRate, kMonth, kTermYears, kPoolBalance},
                          {kPoolPayment})}},
            {.id = 1404, .wordings = 5, .question = &CAlg3::QuestionNetInterest,
             .correct = c_alg3_table::Model<&MortgageModel::m_NetInterest>, .form = AnswerForm::Money3Million,
             .help = "Help7.htm#TMP_MP_MB2", .text = "Text7b.htm",
             .sheets = {S("T7_mb2", {kPassThroughRate, kPoolBalance},
                          {kNetInterest})}},
            {.id = 1405, .wordings = 5, .question = &CAlg3::QuestionPrepayment,
             .correct = c_alg3_table::Model<&MortgageModel::m_Prepayment>, .form = AnswerForm::Money3Million,
             .help = "Help7.htm#TMP_MP_MB3", .text = "Text7c.htm",
             .sheets = {S("T7_mb3", {kPoolBalance, kSchedPrincipal, smmInput},
                          {kPrepayment})}},
            // Every result the sheet works is reported, the flow last.
            {.id = 1406, .wordings = 5, .question = &CAlg3::QuestionPassThroughCF,
             .correct = c_alg3_table::Model<&MortgageModel::m_PassThroughCF>, .form = AnswerForm::Money3Million,
             .help = "Help7.htm#TMP_MP_MB4", .text = "Text7c.htm",
             .sheets = {S("T7_mb4",
                          {V(kMortgageRate).Bounds(WholeBound(0), WholeBound(14)),
                           V(kPassThroughRate).Bounds(WholeBound(0), WholeBound(14)),
                           V(kMonth).Bounds(WholeBound(4), WholeBound(45)),
                           V(kTermYears).Lower(WholeBound(4)),
                           kPoolBalance, kPSA},
                          {monthSMM, kPrepayment, kPoolPayment, kGrossInterest, kSchedPrincipal,
                           V(kNetInterest, "A3_intz"), kPassThroughCF})}},
            {.id = 1410, .wordings = 5, .question = &CAlg3::QuestionPTI,
             .correct = c_alg3_table::Model<&MortgageModel::m_PTI>, .form = AnswerForm::Percent1,
             .help = "Help6.htm#TMP_MP_PT1", .text = "Text6a.htm",
             .sheets = {S("T6_pt1", {kMonthlyIncome, kLoanPayment}, {kPTI})}},
            {.id = 1411, .wordings = 4, .question = &CAlg3::QuestionLTV,
             .correct = c_alg3_table::Model<&MortgageModel::m_LTV>, .form = AnswerForm::Percent1,
             .help = "Help6.htm#TMP_MP_LT1", .text = "Text6a.htm",
             .sheets = {S("T6_lt1", {kPropertyValue, V(kLoanAmount).Lower(WholeBound(0))
                                                             .Upper(std::int32_t{300000})},
                          {kLTV})}},
            {.id = 1412, .wordings = 5, .question = &CAlg3::QuestionLoanPayment,
             .correct = c_alg3_table::Model<&MortgageModel::m_LoanPayment>, .form = AnswerForm::Money2,
             .help = "Help6.htm#TMP_MP_FM1", .text = "Text6b.htm",
             .sheets = {S("T6_fm1",
                          {loanRate, V(loanTerm).Lower(WholeBound(1)), kLoanAmount},
                          {loanResult(kLoanPayment, 100000, 1.0)})}},
            {.id = 1413, .wordings = 5, .question = &CAlg3::QuestionLoanInterest,
             .correct = c_alg3_table::Model<&MortgageModel::m_LoanInterest>, .form = AnswerForm::Money2,
             .help = "Help6.htm#TMP_MP_FM2", .text = "Text6b.htm",
             .sheets = {S("T6_fm2", {loanRate, kMonth, loanTerm, kLoanAmount},
                          {loanResult(kLoanInterest, 100000, 0.01)})}},
            {.id = 1414, .wordings = 5, .question = &CAlg3::QuestionLoanBalance,
             .correct = c_alg3_table::Model<&MortgageModel::m_LoanBalance>, .form = AnswerForm::Money0,
             .help = "Help6.htm#TMP_MP_FM3", .text = "Text6b.htm",
             .sheets = {S("T6_fm3", {loanRate, kMonth, loanTerm, kLoanAmount},
                          {loanResult(kLoanBalance, 3000000, 1.0)})}},
            {.id = 1420, .wordings = 6, .question = &CAlg3::QuestionSeqPay1,
             .correct = c_alg3_table::Model<&MortgageModel::m_TrancheACF>, .form = AnswerForm::Money2Million,
             .help = "Help8.htm#TMP_MP_TR1", .text = "Text8a.htm",
             .sheets = {S("T8_tr1",
                          {cmoRate, month, V(kTermYears).Bounds(WholeBound(10), WholeBound(20)),
                           kPSA, cmoBalance, kTrancheARate, kTrancheAShare},
                          {poolMoney(kPrepayment), kTrancheAPar, kTrancheACF})}},
            {.id = 1421, .wordings = 6, .question = &CAlg3::QuestionSeqPay2,
             .correct = c_alg3_table::Model<&MortgageModel::m_TrancheACF>, .form = AnswerForm::Money2Million,
             .help = "Help8.htm#TMP_MP_TR2", .text = "Text8b.htm",
             .sheets = {S("T8_tr2", cmoGiven,
                          {poolMoney(kSchedPrincipal), kTrancheAPar, kTrancheACF})}},
            {.id = 1422, .wordings = 6, .question = &CAlg3::QuestionSeqPay3,
             .correct = c_alg3_table::Model<&MortgageModel::m_TrancheBInterest>,
             .form = AnswerForm::Money2Million,
             .help = "Help8.htm#TMP_MP_TR3", .text = "Text8c.htm",
             .sheets = {S("T8_tr3",
                          {cmoRate, month, cmoTerm, kPSA, kTrancheARate, kTrancheAShare},
                          {kTrancheBRate, kTrancheBPar, kTrancheBInterest})}},
            {.id = 1423, .wordings = 6, .question = &CAlg3::QuestionAccrual1,
             .correct = &CAlg3::AccrualCashFlow, .form = AnswerForm::Money3Million,
             .help = "Help8.htm#TMP_MP_TR4", .text = "Text8d.htm",
             .sheets = {S("T8_tr4", cmoGiven,
                          {poolMoney(kPrepayment), kTrancheBRate, kTrancheAPar, kTrancheBPar,
                           poolMoney(kPassThroughCF)})}},
            {.id = 1424, .wordings = 6, .question = &CAlg3::QuestionAccrual2,
             .correct = &CAlg3::AccrualCashFlow, .form = AnswerForm::Money3Million,
             .help = "Help8.htm#TMP_MP_TR5", .text = "Text8e.htm",
             .sheets = {S("T8_tr5", cmoGiven,
                          {poolMoney(kSchedPrincipal), kTrancheBRate, kTrancheAPar, kTrancheBPar,
                           poolMoney(kPassThroughCF)})}},
            {.id = 1430, .wordings = 6, .question = &CAlg3::QuestionCFYield,
             .correct = c_alg3_table::Model<&MortgageModel::m_BEY>, .form = AnswerForm::Percent2,
             .help = "Help10.htm#TMP_MP_CFY1", .text = "Text10a.htm",
             .sheets = {S("T9_cf1", {kMonthlyYield}, {kBEY})}},
            {.id = 1431, .wordings = 5, .question = &CAlg3::QuestionMacaulay,
             .correct = c_alg3_table::Model<&MortgageModel::m_MacaulayDuration>, .form = AnswerForm::Years2,
             .help = "Help10.htm#TMP_MP_MD1", .text = "Text10a.htm",
             .sheets = {S("T9_cd1",
                          {kMortgageRate, month, analysisTerm(1, 30), kPSA},
                          {kTimeWeightedPV, kPrice, kMacaulayDuration})}},
            {.id = 1432, .wordings = 5, .question = &CAlg3::QuestionAverageLife,
             .correct = c_alg3_table::Model<&MortgageModel::m_AverageLife>, .form = AnswerForm::Years2,
             .help = "Help10.htm#TMP_MP_AL1", .text = "Text10a.htm",
             .sheets = {S("T9_al1",
                          {kMortgageRate, month, analysisTerm(4, 45), kPSA},
                          {kPrincipalPV, kPrepayPV, kTimeWeightedPrincipalPV,
                           kTimeWeightedPrepayPV, kAverageLife})}},
            {.id = 1433, .wordings = 5, .question = &CAlg3::QuestionTotalReturn,
             .correct = c_alg3_table::Model<&MortgageModel::m_TotalReturn>, .form = AnswerForm::Percent2,
             .help = "Help10.htm#TMP_MP_TO1", .text = "Text10a.htm",
             .sheets = {NotAvailable()}},
            {.id = 1434, .wordings = 5, .question = &CAlg3::QuestionTotalReturn,
             .correct = c_alg3_table::Model<&MortgageModel::m_TotalReturn>, .form = AnswerForm::Percent2,
             .help = "Help10.htm#TMP_MP_TO2", .text = "Text10a.htm",
             .sheets = {NotAvailable()}},
            {.id = 1435, .wordings = 5, .question = &CAlg3::QuestionEffDuration,
             .correct = c_alg3_table::Model<&MortgageModel::m_EffDuration>, .form = AnswerForm::Years2,
             .help = "Help10.htm#TMP_MP_ED1", .text = "Text10a.htm",
             .sheets = {NotAvailable()}},
            {.id = 1436, .wordings = 5, .question = &CAlg3::QuestionEffConvexity,
             .correct = c_alg3_table::Model<&MortgageModel::m_EffConvexity>, .form = AnswerForm::Fixed2,
             .help = "Help10.htm#TMP_MP_EC1", .text = "Text10a.htm",
             .sheets = {NotAvailable()}},
        },
        // clang-format on
        // Only an object whose id was never set reaches the members with an id outside the
        // table (the factory makes this class for its own ids alone). The worksheet then
        // declares nothing and the window reports it; the pages open on the bare folders' index.
        .outside = {.wordings = 5,
                    .numProbs = kSaysNothing,
                    .question = Says("Undefined template"),
                    .correct = Says("Encountered Error #5.1"),
                    .answer = Says("Incorrect template"),
                    .worksheet = kSaysNothing,
                    .solve = kSaysNothing,
                    .help = Says("Undefined template"),
                    .text = Says("Undefined template")},
        .choiceBelowOne = Says("AL3:GenerateQuestion:  invalid m_ProbChoice)"),
        .pictures = SheetPictures::AideFiles,
    };
    return table;
}

} // namespace marovin
