#pragma once

// The time-value-of-money template: single cash flows (1500-1506), annuities (1600-1613) and
// perpetuities (1700, 1701, 17202, 1703, 1704). One draw (InitForVars) fills every input and
// result any of its 26 sub-topics needs; the wordings, the answers, the record and the
// worksheet then only pick from these fields. Amounts are singles computed in double precision
// and stored as singles; rates marked percent hold 8.5 for 8.5 %.

#include "templates/FamilyTemplate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CDCF : public FamilyTemplate<CDCF> {
public:
    CDCF();

    // The 26 sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CDCF>& Table();

    void InitForVars() override;
    void FormatForVars() override;

protected:
    friend class FamilyTemplate<CDCF>;

    // The table's rows: single cash flows, annuities, perpetuities.
    static std::vector<SubTopic<CDCF>> SingleRows();
    static std::vector<SubTopic<CDCF>> AnnuityRows();
    static std::vector<SubTopic<CDCF>> PerpetuityRows();

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;
    bool WordsAsWritten() const override;

    // The worksheet variables are named by number: 0 the rate, 1 the periods a year, 4 the
    // years, 5 the present value, 6 the future value, 7 the payment, 8 and 9 the present value
    // of the annuity and of the annuity due, 10 and 11 their future values, 12 the perpetuity's
    // payment, 13 its growth and 14 its present value. A key of 100 and more declares the
    // variable of its number with a bound taken from the problem.
    enum SheetKey : int {
        kRate = 0,
        kPeriodsPerYear = 1,
        kYears = 4,
        kPV = 5,
        kFV = 6,
        kPayment = 7,
        kPVA = 8,
        kPVADue = 9,
        kFVA = 10,
        kFVADue = 11,
        kPerpPayment = 12,
        kGrowth = 13,
        kPVPerp = 14,
        kRateAboveGrowth = 100, // the perpetuity's rate, kept above its growth
        kPVBelowFV = 105,       // the amount that grows into the future value
        kFVAbovePV = 106,
        kPVAWithinPayments = 108, // no more than the payments a loan of it repays
    };
    WorksheetVar SheetVariable(int key) const;
    // A variable solved for keeps its bounds; it steps by nothing for a dollar amount, by a year
    // for the years and by a tenth for a rate.
    WorksheetVar FoundVariable(int key) const;
    void Solve(const SheetFigures& w) const;

    // A result of a sheet by the number of its variable; nothing where the figures give none.
    struct SheetResult {
        int number;
        std::optional<double> value;
    };
    // What the problem's sheet works out, in double precision (Settled), from its given figures,
    // the quantity asked last.
    // `item` gives the figures by their position in the declared sheet (from 1); the formulas
    // read each by the number that names its variable.
    using Item = std::function<double(std::size_t)>;
    std::vector<SheetResult> SheetResults(const Item& item) const;
    // The answer the figures the question prints give: the problem's own sheet solved from the
    // figures it declares, which are those. Nothing where they give none.
    std::optional<double> AnswerFromTheQuestion() const;
    // That answer, or the drawn field should the printed figures have none (a rate no payments
    // at the rounded amounts can reach).
    template <auto Field> static Variant AnswerOr(const CDCF& t) {
        const std::optional<double> shown = t.AnswerFromTheQuestion();
        return shown ? Variant{*shown} : Variant{t.*Field};
    }

    // Inputs and results (all in the record but the display texts).
    float m_Rate = 0;                  // stated annual rate r, percent
    float m_APR = 0;                   // always equal to m_Rate
    float m_EAR = 0;                   // effective annual rate, percent
    std::int16_t m_PeriodsPerYear = 0; // m: 1, 4, 12 or 52
    float m_PeriodRate = 0;            // i = r / 100 / m, a fraction
    std::int16_t m_AmountClass = 0;    // k: 1 small, 2 medium, 3 large
    float m_Years = 0;                 // term n, whole or half years
    std::string m_PeriodWord;          // "year", "quarter", "month", "week"
    std::string m_Item;                // the thing bought in the stories
    float m_PV = 0;
    float m_FV = 0;
    std::string m_YearsWords;   // n in words up to four years, else ""
    std::int32_t m_Payment = 0; // annuity payment per period, whole dollars
    float m_PVA = 0;
    float m_PVADue = 0;
    float m_FVA = 0;
    float m_FVADue = 0;
    std::string m_YearsText; // n with no decimals, rebuilt by FormatForVars
    // The years text as a stored record holds it, written back unchanged: a record rewritten in
    // place must keep its length, whatever text the record brought.
    std::optional<std::string> m_StoredYearsText;
    float m_PerpPayment = 0; // perpetuity payment per period C
    float m_Growth = 0;      // growth rate g, percent a year, below r
    float m_PVPerp = 0;
    std::int16_t m_NameIdx = 0;

    // Display texts, rebuilt by FormatForVars.
    std::string m_RateText;
    std::string m_PVText;
    std::string m_FVText;
    std::string m_PaymentText;
    std::string m_PVAText;
    std::string m_PVADueText;
    std::string m_FVAText;
    std::string m_FVADueText;
    std::string m_PerpPaymentText;
    std::string m_GrowthText;
    std::string m_PVPerpText;

    // The person named in the stories.
    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "".
    std::string QuestionFutureValue1(std::int16_t probChoice) const;           // 1500
    std::string QuestionFutureValue2(std::int16_t probChoice) const;           // 1501
    std::string QuestionPresentValue1(std::int16_t probChoice) const;          // 1502
    std::string QuestionPresentValue2(std::int16_t probChoice) const;          // 1503
    std::string QuestionDiscountRate(std::int16_t probChoice) const;           // 1504
    std::string QuestionAPR(std::int16_t probChoice) const;                    // 1505
    std::string QuestionEAR(std::int16_t probChoice) const;                    // 1506
    std::string QuestionAnnuityFutureValue1(std::int16_t probChoice) const;    // 1600
    std::string QuestionAnnuityFutureValue2(std::int16_t probChoice) const;    // 1601
    std::string QuestionAnnuityPresentValue1(std::int16_t probChoice) const;   // 1602
    std::string QuestionAnnuityPresentValue2(std::int16_t probChoice) const;   // 1603
    std::string QuestionAnnuityFutureValue3(std::int16_t probChoice) const;    // 1604
    std::string QuestionAnnuityFutureValue4(std::int16_t probChoice) const;    // 1605
    std::string QuestionAnnuityPresentValue3(std::int16_t probChoice) const;   // 1606
    std::string QuestionAnnuityPresentValue4(std::int16_t probChoice) const;   // 1607
    std::string QuestionAnnuityDiscountRate(std::int16_t probChoice) const;    // 1608
    std::string QuestionAnnuityEAR(std::int16_t probChoice) const;             // 1609
    std::string QuestionAnnuityPayment(std::int16_t probChoice) const;         // 1610
    std::string QuestionAnnuityTime(std::int16_t probChoice) const;            // 1611
    std::string QuestionAnnuityDueFutureValue(std::int16_t probChoice) const;  // 1612
    std::string QuestionAnnuityDuePresentValue(std::int16_t probChoice) const; // 1613
    std::string QuestionPerpetuity1(std::int16_t probChoice) const;            // 1700
    std::string QuestionPerpetuity2(std::int16_t probChoice) const;            // 1701
    std::string QuestionGrowthPerpetuity1(std::int16_t probChoice) const;      // 17202
    std::string QuestionGrowthPerpetuity2(std::int16_t probChoice) const;      // 1703
    std::string QuestionPerpetuityRate(std::int16_t probChoice) const;         // 1704
    // Shared by the annuity-value builders.
    std::string QuestionAnnuityFutureValueAnnual(std::int16_t probChoice) const;
    std::string QuestionAnnuityFutureValueCompounded(std::int16_t probChoice) const;
    std::string QuestionAnnuityPresentValueAnnual(std::int16_t probChoice) const;
    std::string QuestionAnnuityPresentValueCompounded(std::int16_t probChoice) const;
    // The stories of 1608 and 1609, asking for `rate` (with `shortRate` where the question names
    // it).
    std::string AnnualRateQuestion(std::int16_t probChoice, const std::string& rate,
                                   const std::string& shortRate) const;
};

} // namespace marovin
