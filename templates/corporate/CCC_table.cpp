// The cost-of-capital sub-topics, one row each: the wording builder and the correct value of
// what it asks, how an option shows the answer, the help and text pages, and the worksheet
// (formula picture, the given quantities in declaration order, then the ones solved for, the
// asked one last).
//
// Where the question states other figures in some wordings (the market return or the premium in
// 2300, the pre-tax or the after-tax cost of debt, weights or a debt-to-equity ratio in 2308 and
// 2309), the sheet follows the question: the first sheet that serves the wording is declared.

#include "templates/corporate/CCC.h"

namespace marovin {

const FamilyTable<CCC>& CCC::Table() {
    static const FamilyTable<CCC> table{
        .code = "CC1",
        // The largest figures of the answers (a cost of equity up to 500 %) and the 30 % the wrong
        // answers reach beyond them.
        .largestOptions = {.rate = 1e3},
        .rows =
            {
                {.id = 2300,
                 .wordings = 5,
                 .question = &CCC::WordCostOfEquity1,
                 .correct = AnswerOr<&CCC::m_EquityRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#eq1",
                 .text = "cc.htm",
                 .sheets = {{"XCC_EQ0", {kTBill, kBeta, kMktRate}, {kRate}, Wordings({1, 2})},
                            {"XCC_EQ0", {kTBill, kBeta, kPrem}, {kRate}}}},
                {.id = 2301,
                 .wordings = 3,
                 .question = &CCC::WordCostOfEquity2,
                 .correct = AnswerOr<&CCC::m_EquityRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#eq2",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_EQ1", {kPrice, kD0, kGrowth}, {kD1, kRate})
                                .TitleY("Cost of Equity")}},
                {.id = 2302,
                 .wordings = 3,
                 .question = &CCC::WordCostOfEquity3,
                 .correct = AnswerOr<&CCC::m_EquityRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#eq2",
                 .text = "cc.htm",
                 .sheets =
                     {Sheet("XCC_EQ2", {kPrice, kGrowth, kD1}, {kRate}).TitleY("Cost of Equity")}},
                {.id = 2303,
                 .wordings = 3,
                 .question = &CCC::WordCostOfEquity4,
                 .correct = AnswerOr<&CCC::m_EquityRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#eq3",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_EQ3", {kPrice, kD0, kGrowth, kFlot}, {kD1, kNPrice, kRate})
                                .TitleY("Cost of Equity")}},
                {.id = 2304,
                 .wordings = 3,
                 .question = &CCC::WordCostOfEquity5,
                 .correct = AnswerOr<&CCC::m_EquityRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#eq3",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_EQ4", {kPrice, kGrowth, kD1, kFlot}, {kNPrice, kRate})
                                .TitleY("Cost of Equity")}},
                {.id = 2305,
                 .wordings = 8,
                 .question = &CCC::WordCostOfDebt1,
                 .correct = AnswerOr<&CCC::m_PreRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#db1",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_DB1", {kMktValue, kCoupon, kMat, kFace}, {kPreRate})
                                .TitleY("Cost of Debt")}},
                {.id = 2306,
                 .wordings = 8,
                 .question = &CCC::WordCostOfDebt2,
                 .correct = AnswerOr<&CCC::m_RateCD>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#db1",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_DB2", {kMktValue, kCoupon, kMat, kFace, kTaxRate},
                                  {kPreRate, kRateCD})
                                .TitleY("Cost of Debt")}},
                {.id = 2307,
                 .wordings = 8,
                 .question = &CCC::WordCostOfDebt3,
                 .correct = AnswerOr<&CCC::m_RateCD>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#db2",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_DB3", {kMktValue, kFlot, kCoupon, kMat, kFace, kTaxRate},
                                  {kNetPrice, kPreRate, kRateCD})
                                .TitleY("Cost of Debt")}},
                {.id = 2308,
                 .wordings = 11,
                 .question = &CCC::WordWACC1,
                 .correct = AnswerOr<&CCC::m_WACC>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#wc1",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_WC1", {kCapE, kCapD, kTaxRate, kCostE, kPreCostD},
                                  {kCostD, kWACC}, Wordings({1, 2, 3}))
                                .TitleY("WACC"),
                            Sheet("XCC_WC1", {kCapE, kCapD, kCostE, kCostD}, {kWACC},
                                  Wordings({4, 5, 6}))
                                .TitleY("WACC"),
                            Sheet("XCC_WC1", {kDByE, kTaxRate, kCostE, kPreCostD}, {kCostD, kWACC},
                                  Wordings({7}))
                                .TitleY("WACC"),
                            Sheet("XCC_WC1", {kDByE, kCostE, kCostD}, {kCapE, kCapD, kWACC})
                                .TitleY("WACC")}},
                {.id = 2309,
                 .wordings = 6,
                 .question = &CCC::WordWACC2,
                 .correct = AnswerOr<&CCC::m_WACC>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#wc2",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_WC2",
                                  {kCapE, kCapD, kCapP, kCostE, kPreCostD, kCostP, kTaxRate},
                                  {kCostD, kWACC}, Wordings({1, 2, 3}))
                                .TitleY("WACC"),
                            Sheet("XCC_WC2", {kCapE, kCapD, kCapP, kCostE, kCostD, kCostP}, {kWACC})
                                .TitleY("WACC")}},
                {.id = 2310,
                 .wordings = 3,
                 .question = &CCC::WordWACCStructure1,
                 .correct = AnswerOr<&CCC::m_PreCostD>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#cs1",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_CS1", {kWACC, kCapE, kCapD, kCostE, kTaxRate},
                                  {kCostD, kPreCostD})
                                .TitleY("Capital Structure: Pre-Tax Cost of Debt")}},
                {.id = 2311,
                 .wordings = 3,
                 .question = &CCC::WordWACCStructure2,
                 .correct = AnswerOr<&CCC::m_CostD>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#cs1",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_CS2", {kWACC, kCapE, kCapD, kCostE}, {kCostD})
                                .TitleY("Capital Structure: Cost of Debt")}},
                {.id = 2312,
                 .wordings = 3,
                 .question = &CCC::WordWACCStructure3,
                 .correct = AnswerOr<&CCC::m_CostE>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#cs2",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_CS3", {kWACC, kCapE, kCapD, kPreCostD, kTaxRate},
                                  {kCostD, kCostE})
                                .TitleY("Capital Structure: Cost of Equity")}},
                // A tax rate is given with one decimal, but found with two.
                {.id = 2313,
                 .wordings = 3,
                 .question = &CCC::WordWACCStructure4,
                 .correct = AnswerOr<&CCC::m_TaxRate>,
                 .form = AnswerForm::Percent2,
                 .help = "cc.htm#cs3",
                 .text = "cc.htm",
                 .sheets = {Sheet("XCC_CS4", {kWACC, kCapE, kCapD, kCostE, kPreCostD},
                                  {kCostD, SheetVar(kTaxRate).Decimals(2)})
                                .TitleY("Capital Structure: Tax Rate")}},
            },
        // An id outside the table is a fault of the program. What each member says is this
        // class's own: a plain box from NumProbs, the internal error from the answer and the
        // pages (which still open, on the bare folder), nothing from the question.
        .outside = {.wordings = 0,
                    .numProbs = Says("Undefined local template"),
                    .question = kSaysNothing,
                    .correct = SaysInternalError("CCC:CorrectSolution:  Unknown template"),
                    .answer = kSaysNothing,
                    .worksheet = kSaysNothing,
                    .solve = SaysInternalError("CC1:SolveWorksheet: Unknown template id"),
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
