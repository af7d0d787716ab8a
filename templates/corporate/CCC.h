#pragma once

// The cost-of-capital template (2300-2313): the cost of common equity by CAPM and by constant
// dividend growth (with and without flotation costs), the cost of debt from a bond's price
// (before and after tax, with and without flotation costs), the weighted average cost of capital
// of two and three sources, and the WACC run backwards to the one figure a capital structure
// leaves open. One draw (InitForVars) fills every field for every id; the id picks what the
// question states and what it asks. Rates, weights and ratios are percentages (15.25 means
// 15.25 %), money is in dollars, a bond has a $1000 face and pays one coupon a year.

#include "templates/FamilyTemplate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CCC : public FamilyTemplate<CCC> {
public:
    CCC();

    // The fourteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CCC>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures (each a function of its arguments alone) ---------------------
    static float CalcDifference(float a, float b);
    static float CalcD1(float a, float b);                  // (b + 1) a
    static float CalcNetOf(float a, float b);               // a (1 - b)
    static float CalcEquityRate(float a, float b, float c); // (a / b + c) x 100
    static float CalcBeta(float a, float b, float c);       // (a - b) / (c - b)
    static float CalcCoupon(float a);                       // a x 1000
    // The price of a $1000 bond paying coupon c a year for n years at yield y (a fraction).
    static float CalcBondPrice(float c, float y, std::int16_t n);
    static float CalcGrossPrice(float a, float b);   // a / (1 - b)
    static float CalcCapE(float a, float b);         // 100 - a - b, weights in percent
    static float CalcRatioPercent(float a, float b); // a / b x 100
    // a/100 d + b/100 e + c/100 f: the weighted average of three costs, weights in percent.
    static float CalcWACC(float a, float b, float c, float d, float e, float f);
    // The yield to maturity, as a fraction, of a $1000 bond bought at `price` that pays `coupon`
    // for `years` years; nothing where no rate prices it so.
    static std::optional<double> BondYield(std::int16_t years, double coupon, double price);

    // One result of a worksheet: its variable's name and its figure, nothing where the figures
    // on the sheet have no answer.
    struct SheetResult {
        std::string name;
        std::optional<double> value;
    };
    // The results of the current problem's sheet worked in double precision from its inputs,
    // item(name) being the figure of the declared variable of that name, in the order they are
    // reported; the asked one is last.
    std::vector<SheetResult>
    SheetResults(const std::function<double(const std::string&)>& item) const;

protected:
    friend class FamilyTemplate<CCC>;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // The correct value: what the problem's own sheet gives in double precision from the figures
    // the question shows, settled to the decimal it stands for, so the answer follows from the
    // question as the student reads it and a half goes away from zero.
    Variant AnswerFromTheQuestion() const;
    // That answer, or the drawn field should the sheet have none (a bond no yield prices, which
    // no drawn bond is).
    template <auto Field> static Variant AnswerOr(const CCC& t) {
        const Variant shown = t.AnswerFromTheQuestion();
        return IsEmpty(shown) ? Variant{t.*Field} : shown;
    }

    enum SheetKey : int {
        kTBill,
        kBeta,
        kMktRate,
        kPrem,
        kRate,
        kPrice,
        kD0,
        kD1,
        kGrowth,
        kFlot,
        kNPrice,
        kMktValue,
        kCoupon,
        kMat,
        kFace,
        kTaxRate,
        kNetPrice,
        kPreRate,
        kRateCD,
        kCapE,
        kCapD,
        kCapP,
        kDByE,
        kCostE,
        kPreCostD,
        kCostD,
        kCostP,
        kWACC
    };
    WorksheetVar SheetVariable(int key) const;
    void Solve(const SheetFigures& w) const;

    // The cost-of-equity group.
    float m_TBill = 0;
    float m_MktRate = 0;
    float m_Beta = 0; // the firm's own equity beta, quoted beside a project's
    float m_Prem = 0;
    float m_Growth = 0;
    float m_D0 = 0;
    float m_D1 = 0;
    float m_Price = 0;
    float m_NPrice = 0;
    float m_EquityRate = 0;
    float m_ProjectBeta = 0; // the beta under which CAPM gives m_EquityRate
    float m_Flot = 0;
    // The cost-of-debt group.
    float m_TaxRate = 0;
    float m_DebtFlot = 0;
    std::int16_t m_Mat = 0;
    float m_CouponRate = 0;
    float m_Coupon = 0;
    float m_PreRate = 0;
    float m_NetPrice = 0;
    float m_MktValue = 0;
    float m_RateCD = 0;
    // The capital-structure group.
    float m_CapD = 0;
    float m_CapP = 0;
    float m_CapE = 0;
    float m_DByE = 0;
    float m_OldDByE = 0;
    float m_PreCostD = 0;
    float m_CostD = 0;
    float m_CostP = 0;
    float m_CostE = 0;
    float m_WACC = 0;
    std::int16_t m_CorpIdx = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_TBillStr;
    std::string m_MktRateStr;
    std::string m_PremStr;
    std::string m_GrowthStr;
    std::string m_FlotStr;
    std::string m_BetaStr;
    std::string m_ProjectBetaStr;
    std::string m_D0Str;
    std::string m_D1Str;
    std::string m_PriceStr;
    std::string m_TaxRateStr;
    std::string m_DebtFlotStr;
    std::string m_CouponRateStr;
    std::string m_MatStr;
    std::string m_CouponStr;
    std::string m_MktValueStr;
    std::string m_CapDStr;
    std::string m_CapPStr;
    std::string m_CapEStr;
    std::string m_DByEStr;
    std::string m_OldDByEStr;
    std::string m_PreCostDStr;
    std::string m_CostDStr;
    std::string m_CostPStr;
    std::string m_CostEStr;
    std::string m_WACCStr;

    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "".
    // The settings several wordings share, without their question.
    std::string StockSetting(const char* dividendIs, const std::string& dividend) const;
    std::string ProjectSetting(const char* plan, const char* dividendIs,
                               const std::string& dividend) const;
    // The bond of the cost-of-debt wordings 2 to 8, without its question.
    std::string BondSetting(std::int16_t probChoice) const;
    std::string WordCostOfEquity1(std::int16_t probChoice) const;  // 2300
    std::string WordCostOfEquity2(std::int16_t probChoice) const;  // 2301
    std::string WordCostOfEquity3(std::int16_t probChoice) const;  // 2302
    std::string WordCostOfEquity4(std::int16_t probChoice) const;  // 2303
    std::string WordCostOfEquity5(std::int16_t probChoice) const;  // 2304
    std::string WordCostOfDebt1(std::int16_t probChoice) const;    // 2305
    std::string WordCostOfDebt2(std::int16_t probChoice) const;    // 2306
    std::string WordCostOfDebt3(std::int16_t probChoice) const;    // 2307
    std::string WordWACC1(std::int16_t probChoice) const;          // 2308
    std::string WordWACC2(std::int16_t probChoice) const;          // 2309
    std::string WordWACCStructure1(std::int16_t probChoice) const; // 2310
    std::string WordWACCStructure2(std::int16_t probChoice) const; // 2311
    std::string WordWACCStructure3(std::int16_t probChoice) const; // 2312
    std::string WordWACCStructure4(std::int16_t probChoice) const; // 2313
};

} // namespace marovin
