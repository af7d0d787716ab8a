// The CAPM sub-topics, one row each: the wording builder and the correct value of what it asks,
// how an option shows the answer, the help and text pages, and the worksheet (formula picture,
// the given quantities in declaration order, then the one solved for).
//
// Where the question states the market risk premium instead of the market return (2000 and 2003
// wordings 4 and 5, 2004 wordings 2 and 3), the sheet follows the question: the first sheet that
// serves the wording is declared, and the solver reads the positions of that sheet.

#include "templates/equity/CCAPM.h"

namespace marovin {

const FamilyTable<CCAPM>& CCAPM::Table() {
    // Rates show one decimal, a decimal fewer than the question states them; betas three.
    // 2003-2005 share one help section: the expected return, the beta and the buy-or-sell test
    // are all read off the same relation.
    // Every answer is worked from the figures the question prints (AnswerFromTheQuestion).
    const auto worked = &CCAPM::AnswerFromTheQuestion;
    static const FamilyTable<CCAPM> table{
        .code = "CAP",
        // The largest figures of the answers (returns up to 200 %, betas up to 50) and the 30 % the
        // wrong answers reach beyond them.
        .largestOptions = {.rate = 300, .number = 100},
        .rows =
            {
                {.id = 2000,
                 .wordings = 5,
                 .question = &CCAPM::QuestionRiskFreeRate,
                 .correct = worked,
                 .form = AnswerForm::Percent1,
                 .help = "capm.htm#cpf",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPF1", {kRet, kBeta, kMktRate}, {kTBill}, Wordings({1, 2, 3})},
                            {"XCAPM_CPF1", {kRet, kBeta, kPrem}, {kTBill}}}},
                {.id = 2001,
                 .wordings = 5,
                 .question = &CCAPM::QuestionMarketRate,
                 .correct = worked,
                 .form = AnswerForm::Percent1,
                 .help = "capm.htm#cpm",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPM1", {kTBill, kRet, kBeta}, {kMktRate}}}},
                {.id = 2002,
                 .wordings = 5,
                 .question = &CCAPM::QuestionMarketPremium,
                 .correct = worked,
                 .form = AnswerForm::Percent1,
                 .help = "capm.htm#cpm",
                 .text = "capm.htm",
                 // Wordings 1, 2 and 5 leave the market return out: its box holds the one the
                 // stock's figures imply.
                 .sheets = {{"XCAPM_CPM2", {kMktRate, kTBill}, {kPrem}}}},
                {.id = 2003,
                 .wordings = 5,
                 .question = &CCAPM::QuestionExpectedReturn,
                 .correct = worked,
                 .form = AnswerForm::Percent1,
                 .help = "capm.htm#cpa1",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPA1", {kTBill, kMktRate, kBeta}, {kRet}, Wordings({1, 2, 3})},
                            {"XCAPM_CPA1", {kTBill, kPrem, kBeta}, {kRet}}}},
                // Every wording gives the premium; 1, 4 and 5 give the market return too, which
                // the sheet shows for the question's sake.
                {.id = 2004,
                 .wordings = 5,
                 .question = &CCAPM::QuestionStockBeta,
                 .correct = worked,
                 .form = AnswerForm::Fixed3Grouped,
                 .help = "capm.htm#cpa1",
                 .text = "capm.htm",
                 .sheets =
                     {{"XCAPM_CPA2", {kTBill, kRet, kMktRate, kPrem}, {kBeta}, Wordings({1, 4, 5})},
                      {"XCAPM_CPA2", {kTBill, kRet, kPrem}, {kBeta}}}},
                // The decision rests on the required return: the student works it out on the
                // sheet and compares it with the forecast the question gives.
                {.id = 2005,
                 .wordings = 5,
                 .question = &CCAPM::QuestionBuyOrSell,
                 .correct = FieldValue<&CCAPM::m_Decision>,
                 .form = AnswerForm::BuyOrSell,
                 .options = 2,
                 .help = "capm.htm#cpa1",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPA2P", {kTBill, kMktRate, kBeta}, {kRet}}}},
                {.id = 2006,
                 .wordings = 5,
                 .question = &CCAPM::QuestionPortfolioBeta2,
                 .correct = worked,
                 .form = AnswerForm::Fixed3Grouped,
                 .help = "capm.htm#cpp",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPP1", {kX1, kX2, kBeta1, kBeta2}, {kBetaP}}}},
                {.id = 2007,
                 .wordings = 5,
                 .question = &CCAPM::QuestionPortfolioBeta3,
                 .correct = worked,
                 .form = AnswerForm::Fixed3Grouped,
                 .help = "capm.htm#cpp",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPP2", {kX1, kX2, kX3, kBeta1, kBeta2, kBeta3}, {kBetaP}}}},
                {.id = 2008,
                 .wordings = 5,
                 .question = &CCAPM::QuestionThirdStockBeta,
                 .correct = worked,
                 .form = AnswerForm::Fixed3Grouped,
                 .help = "capm.htm#cpp",
                 .text = "capm.htm",
                 .sheets = {{"XCAPM_CPP2I", {kX1, kX2, kX3, kBeta1, kBeta2, kBetaP}, {kBeta3}}}},
            },
        // An id outside the table is a fault of the program, reported as the internal error by
        // every member; the page windows still open, on the bare folder's index.
        .outside = {.wordings = 5,
                    .numProbs = kSaysNothing,
                    .question = kSaysUnknownId,
                    .correct = kSaysUnknownId,
                    .answer = kSaysUnknownId,
                    .worksheet = kSaysUnknownId,
                    .solve = kSaysUnknownId,
                    .help = kSaysUnknownId,
                    .text = kSaysUnknownId},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
