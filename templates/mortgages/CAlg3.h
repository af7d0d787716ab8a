#pragma once

// The mortgage template (class code "AL3"): a pool of mortgages seen in one month and the
// pass-through security on it (1400-1406), a single level-payment loan (1410-1414), a two-tranche
// CMO on the pool (1420-1424) and the security's analytics (1430-1436). One draw
// (DrawMortgageModel, MortgageModel.h) fills every figure of every sub-topic; the id only picks
// what the question shows and asks. This class adds the names the stories are told with, the
// display texts, the wordings, the worksheets and the record block.

#include "templates/FamilyTemplate.h"
#include "templates/mortgages/MortgageModel.h"

#include <cstdint>
#include <string>

namespace marovin {

class CAlg3 : public FamilyTemplate<CAlg3> {
public:
    CAlg3();

    // The sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CAlg3>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // The correct value that is a figure of the model.
    template <auto Field> static Variant ModelValue(const CAlg3& t) { return t.m_Model.*Field; }
    // Tranche A's cash flow when tranche B accrues, from the tranches as the accrual questions
    // print them: no accrual question prints the pass-through rate that the pool's own cash
    // flow is worked at, and tranche B's coupon enters at its two printed decimals.
    static Variant AccrualCashFlow(const CAlg3& t);

protected:
    friend class FamilyTemplate<CAlg3>;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // The worksheet variables, keyed by the number each is declared under.
    enum SheetKey : int {
        kTermYears = 0,
        kMortgageRate = 2,
        kPassThroughRate = 3,
        kMonth = 4,
        kPoolBalance = 5,
        kPoolPayment = 6,
        kGrossInterest = 7,
        kNetInterest = 8,
        kSchedPrincipal = 9,
        kBaseSMM = 10,
        kPSA = 11,
        kCPR = 12,
        kSMM = 13,
        kPrepayment = 15,
        kPassThroughCF = 16,
        kLoanAmount = 17,
        kLoanPayment = 18,
        kLoanInterest = 19,
        kLoanBalance = 20,
        kPTI = 21,
        kMonthlyIncome = 22,
        kLTV = 23,
        kPropertyValue = 24,
        kTrancheAShare = 25,
        kTrancheAPar = 26,
        kTrancheBPar = 27,
        kTrancheARate = 28,
        kTrancheBRate = 29,
        kTrancheACF = 30,
        kTrancheBInterest = 31,
        kBaseCPR = 32,
        kMonthlyYield = 40,
        kPrice = 41,
        kBEY = 42,
        kTimeWeightedPV = 43,
        kMacaulayDuration = 44,
        kTimeWeightedPrincipalPV = 45,
        kTimeWeightedPrepayPV = 46,
        kPrincipalPV = 47,
        kPrepayPV = 48,
        kAverageLife = 49,
    };
    WorksheetVar SheetVariable(int key) const;
    // The tranche and analysis figures keep their bounds when solved for.
    WorksheetVar FoundVariable(int key) const;
    void Solve(const SheetFigures& w) const;
    // The CMO sheets (1420-1424) and the analysis sheets (1430-1432).
    void SolveTranches(const SheetFigures& w) const;
    void SolveAnalysis(const SheetFigures& w) const;

    mortgage::MortgageModel m_Model;
    // How many times the last InitForVars drew the model: it draws again, up to kMaxDrawRounds
    // times, while the answer cannot give options that read apart or the effective measures lie
    // outside a textbook's range. Never stored.
    int m_DrawRounds = 0;
    std::int16_t m_NameIdx = 0;
    std::int16_t m_FemaleIdx = 0;
    std::int16_t m_MaleIdx = 0;
    std::int16_t m_BankIdx = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_TermYearsText;
    std::string m_MortgageRateText;
    std::string m_PassThroughRateText;
    std::string m_MonthText;
    std::string m_PoolBalanceText;
    std::string m_SchedPrincipalText;
    std::string m_BaseCPRText;
    std::string m_PSAText;
    std::string m_CPRText;
    std::string m_SMMText;
    std::string m_PrepaymentText;
    std::string m_LoanAmountText;
    std::string m_LoanPaymentText;
    std::string m_MonthlyIncomeText;
    std::string m_PropertyValueText;
    std::string m_TrancheAParText;
    std::string m_TrancheBParText;
    std::string m_TrancheARateText;
    std::string m_TrancheBRateText;
    std::string m_MonthlyYieldText;
    std::string m_PriceText;
    std::string m_TimeWeightedPVText;
    std::string m_TimeWeightedPrincipalPVText;
    std::string m_TimeWeightedPrepayPVText;
    std::string m_PrincipalPVText;
    std::string m_PrepayPVText;
    std::string m_PSAUpText;
    std::string m_PSADownText;
    std::string m_YieldUpText;
    std::string m_YieldDownText;
    std::string m_YieldUpPlainText; // "0.7583": the yield as a plain number, no percent sign
    std::string m_YieldDownPlainText;
    std::string m_PriceUpText;
    std::string m_PriceDownText;
    std::string m_HorizonMonthsText;
    std::string m_ReinvestRateText;
    std::string m_HorizonPriceText;
    // "$1.234 million, $1.229 million and $1.225 million"
    std::string m_HorizonCashFlowsText;
    std::string m_HorizonCountText; // "three" or "four"

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& FemaleName() const { return TemplateBase::FemaleName(m_FemaleIdx); }
    const std::string& MaleName() const { return TemplateBase::MaleName(m_MaleIdx); }
    const std::string& BankName() const { return TemplateBase::BankName(m_BankIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number
    // the builder does not serve shows "Incorrect problem number" and gives "".
    std::string QuestionSMM(std::int16_t probChoice) const;           // 1400
    std::string QuestionBaseSMM(std::int16_t probChoice) const;       // 1401
    std::string QuestionPSASMM(std::int16_t probChoice) const;        // 1402
    std::string QuestionPoolPayment(std::int16_t probChoice) const;   // 1403
    std::string QuestionNetInterest(std::int16_t probChoice) const;   // 1404
    std::string QuestionPrepayment(std::int16_t probChoice) const;    // 1405
    std::string QuestionPassThroughCF(std::int16_t probChoice) const; // 1406
    std::string QuestionPTI(std::int16_t probChoice) const;           // 1410
    std::string QuestionLTV(std::int16_t probChoice) const;           // 1411
    std::string QuestionLoanPayment(std::int16_t probChoice) const;   // 1412
    std::string QuestionLoanInterest(std::int16_t probChoice) const;  // 1413
    std::string QuestionLoanBalance(std::int16_t probChoice) const;   // 1414
    std::string QuestionSeqPay1(std::int16_t probChoice) const;       // 1420
    std::string QuestionSeqPay2(std::int16_t probChoice) const;       // 1421
    std::string QuestionSeqPay3(std::int16_t probChoice) const;       // 1422
    std::string QuestionAccrual1(std::int16_t probChoice) const;      // 1423
    std::string QuestionAccrual2(std::int16_t probChoice) const;      // 1424
    std::string QuestionCFYield(std::int16_t probChoice) const;       // 1430
    std::string QuestionMacaulay(std::int16_t probChoice) const;      // 1431
    std::string QuestionAverageLife(std::int16_t probChoice) const;   // 1432
    std::string QuestionTotalReturn(std::int16_t probChoice) const;   // 1433, 1434
    std::string QuestionEffDuration(std::int16_t probChoice) const;   // 1435
    std::string QuestionEffConvexity(std::int16_t probChoice) const;  // 1436
    // The effective measures' wordings, with the measure named.
    std::string QuestionEffective(std::int16_t probChoice, const char* measure) const;
    // The stories of the month's cash flows, before RoundedAsWorked says how the figures the
    // student works out on the way are rounded.
    std::string PassThroughCFStory(std::int16_t probChoice) const;
    std::string SeqPay1Story(std::int16_t probChoice) const;
    std::string SeqPay2Story(std::int16_t probChoice) const;
    std::string Accrual1Story(std::int16_t probChoice) const;
    std::string Accrual2Story(std::int16_t probChoice) const;
    // A question of the month's cash flows with the sentence that says which figures the answer
    // takes rounded (CAlg3_names.h); no text for a wording the builder does not have.
    std::string RoundedAsWorked(const std::string& question) const;
};

} // namespace marovin
