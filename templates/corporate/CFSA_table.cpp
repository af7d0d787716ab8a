// The financial statement sub-topics, one row each: the wording builder and the quantity asked,
// how an option shows it, the help and text pages, and the worksheet (formula picture, the given
// quantities in declaration order, then those solved for, the asked one last).

#include "templates/corporate/CFSA.h"

namespace marovin {

const FamilyTable<CFSA>& CFSA::Table() {
    // Earnings and cash amounts show whole dollars, earnings per share cents, ratios two
    // decimals. The income statement's sheets work down from sales as far as the figure asked.
    // Every answer is the sheet's formula worked on the figures the question lists
    // (AnswerFromTheQuestion).
    const auto worked = &CFSA::AnswerFromTheQuestion;
    static const FamilyTable<CFSA> table{
        .code = "FSA",
        // The largest figures of the answers (statement figures up to $50 million, and the ratios
        // of one to another) and the 30 % the wrong answers reach beyond them.
        .largestOptions = {.money = 1e8, .number = 1e8},
        .rows =
            {
                {.id = 2500,
                 .wordings = 2,
                 .question = &CFSA::QuestionEPS,
                 .correct = worked,
                 .form = AnswerForm::Money2,
                 .help = "fsa.htm#eps",
                 .text = "fsa.htm",
                 .sheets =
                     {{"XFSA_FSA1", {kNetIncome, kPrefDividends, kStockOutstanding}, {kEPS}}}},
                {.id = 2501,
                 .wordings = 2,
                 .question = &CFSA::QuestionNetIncome,
                 .correct = worked,
                 .form = AnswerForm::Money0,
                 .help = "fsa.htm#ni",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_FSA2",
                             {kSales, kCostOfGoods, kGAExpenses, kDepreciation, kInterest, kTaxes},
                             {kGrossProfit, kEBDIT, kEBIT, kEBT, kNetIncome}}}},
                {.id = 2502,
                 .wordings = 2,
                 .question = &CFSA::QuestionEBIT,
                 .correct = worked,
                 .form = AnswerForm::Money0,
                 .help = "fsa.htm#ebit",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_FSA3",
                             {kSales, kCostOfGoods, kGAExpenses, kDepreciation},
                             {kGrossProfit, kEBDIT, kEBIT}}}},
                {.id = 2503,
                 .wordings = 2,
                 .question = &CFSA::QuestionGrossProfit,
                 .correct = worked,
                 .form = AnswerForm::Money0,
                 .help = "fsa.htm#gp",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_FSA4", {kSales, kCostOfGoods}, {kGrossProfit}}}},
                {.id = 2504,
                 .wordings = 2,
                 .question = &CFSA::QuestionCashFlow,
                 .correct = worked,
                 .form = AnswerForm::Money0,
                 .help = "fsa.htm#cf",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_FSA5", {kNetIncome, kDepreciation}, {kCashFlow}}}},
                {.id = 2505,
                 .wordings = 2,
                 .question = &CFSA::QuestionInvTurnover,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#it",
                 .text = "fsa.htm",
                 // The second sheet serves no wording: only an earlier turnover, stored as
                 // sales over total assets, is declared on it (SheetOf).
                 .sheets = {{"XFSA_RA1", {kSales, kInventory}, {kInvTurnover}},
                            {"XFSA_RA1_TA", {kSales, kTotalAssets}, {kInvTurnover}, Wordings({})}}},
                {.id = 2506,
                 .wordings = 2,
                 .question = &CFSA::QuestionCurrentRatio,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#cr",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA2", {kCurrentAssets, kCurrentLiabilities}, {kCurrentRatio}}}},
                {.id = 2507,
                 .wordings = 2,
                 .question = &CFSA::QuestionWorkCapital,
                 .correct = worked,
                 .form = AnswerForm::Money0,
                 .help = "fsa.htm#nwc",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA3", {kCurrentAssets, kCurrentLiabilities}, {kWorkCapital}}}},
                {.id = 2508,
                 .wordings = 2,
                 .question = &CFSA::QuestionQuickRatio,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#qr",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA4",
                             {kCash, kMarketableSecurities, kReceivables, kCurrentLiabilities},
                             {kQuickRatio}}}},
                {.id = 2509,
                 .wordings = 2,
                 .question = &CFSA::QuestionTotalDebtAssets,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#tda",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA5",
                             {kCurrentLiabilities, kLongTermDebt, kTotalAssets},
                             {kTotalDebtAssetsRatio}}}},
                {.id = 2510,
                 .wordings = 2,
                 .question = &CFSA::QuestionTotalDebtEquity,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#tde",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA6",
                             {kCurrentLiabilities, kLongTermDebt, kShareholdersEquity},
                             {kTotalDebtEquity}}}},
                {.id = 2511,
                 .wordings = 2,
                 .question = &CFSA::QuestionReturnOnEquity,
                 .correct = worked,
                 .form = AnswerForm::Fixed2,
                 .help = "fsa.htm#roe",
                 .text = "fsa.htm",
                 .sheets = {{"XFSA_RA7", {kNetIncome, kShareholdersEquity}, {kReturnOnEquity}}}},
            },
        // An id outside the table is a fault of the program. The question and the correct value
        // say so in a plain box; an option shows nothing; the worksheet opens with nothing on it;
        // a solve and the page windows report the internal error, the pages then opening on the
        // bare folder's index.
        .outside = {.wordings = 2,
                    .numProbs = kSaysNothing,
                    .question = Says("Undefined template"),
                    .correct = Says("Undefined template"),
                    .answer = kSaysNothing,
                    .worksheet = kSaysNothing,
                    .solve = SaysInternalError("FSA:SolveWorksheet: Unknown template id"),
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
