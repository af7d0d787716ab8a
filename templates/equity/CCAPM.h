#pragma once

// The Capital Asset Pricing Model template (2000-2008): the risk-free rate, the market return,
// the market risk premium, a stock's expected return and beta, a buy-or-sell decision against a
// forecast, and portfolio betas. One draw (InitForVars) fills every field for every id; the id
// only picks the weights, what the question states and what is asked. Rates are annual
// percentages (15.23 means 15.23 %), betas plain numbers, weights whole percents.

#include "templates/FamilyTemplate.h"

#include <cstdint>
#include <optional>
#include <string>

namespace marovin {

class CCAPM : public FamilyTemplate<CCAPM> {
public:
    CCAPM();

    // The nine sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CCAPM>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures (each a function of its arguments alone) ---------------------
    // Draws take one Rnd() each.
    static float DrawTBillRate();
    static float DrawMarketRate();
    static float DrawForecast(float expectedReturn);
    static float DrawAssetBeta();
    // The weights of the portfolio ids: one or two draws, none for the other ids.
    static void DrawWeights(std::int16_t templateId, std::int16_t& w1, std::int16_t& w2,
                            std::int16_t& w3);
    static float CalcDifference(float a, float b);
    static float CalcBeta(float a, float b, float c);
    // 2 (sell) when a >= b, else 1 (buy).
    static std::int16_t CalcDecision(float a, float b);
    static float CalcWeightedAverage3(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1,
                                      float x2, float x3);

    // The figures a CAPM sheet works from: rates in percent, betas, the weights as whole
    // percents. A problem's are the figures its question prints; the worksheet's, what its boxes
    // hold.
    struct Figures {
        double tBill = 0;
        double market = 0;
        double premium = 0;
        double ret = 0;
        double beta = 0;
        double x1 = 0;
        double x2 = 0;
        double x3 = 0;
        double beta1 = 0;
        double beta2 = 0;
        double beta3 = 0;
        double betaP = 0;
    };

protected:
    friend class FamilyTemplate<CCAPM>;

    // Every field but the names, in the order of the draw.
    void DrawProblem();

    // The figures as the question prints them: rates to the hundredth, betas to the thousandth.
    Figures PrintedFigures() const;
    // What `f` gives in double precision (Settled), as the question is worked by hand (`sheet`
    // false) or as the problem's sheet works it from its boxes (`sheet` true): the quantity
    // asked, or for the decision the required return it rests on; nothing where the figures
    // divide by zero. The two differ only where the sheet's boxes hold a figure the question
    // leaves to be worked (2002's market return).
    std::optional<double> Worked(const Figures& f, bool sheet) const;
    // 2002: wordings 3 and 4 print the market return; the others leave it to the stock.
    bool PremiumQuestionPrintsMarket() const;
    // The correct value: what the printed figures give, as the problem's own sheet solves it.
    static Variant AnswerFromTheQuestion(const CCAPM& t);

    void AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) override;
    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // The worksheet: the quantities a CAPM sheet can show, each variable as given, and the
    // formulas of the sheets.
    enum SheetKey : int {
        kTBill,
        kMktRate,
        kPrem,
        kRet,
        kBeta,
        kX1,
        kX2,
        kX3,
        kBeta1,
        kBeta2,
        kBeta3,
        kBetaP
    };
    WorksheetVar SheetVariable(int key) const;
    // The quantity asked shows the decimals of its option.
    WorksheetVar FoundVariable(int key) const;
    void Solve(const SheetFigures& w) const;

    float m_TBill = 0;   // risk-free rate
    float m_MktRate = 0; // expected market return
    float m_Prem = 0;    // market risk premium
    float m_Ret = 0;     // the stock's expected (required) return
    float m_Forecast = 0;
    std::int16_t m_Decision = 0; // 1 buy, 2 sell
    float m_Beta = 0;
    std::int16_t m_X1 = 0;
    std::int16_t m_X2 = 0;
    std::int16_t m_X3 = 0;
    float m_Beta1 = 0;
    float m_Beta2 = 0;
    float m_Beta3 = 0;
    float m_BetaP = 0;
    std::int16_t m_NameIdx = 0;
    std::int16_t m_CorpIdx = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_TBillText;
    std::string m_MktRateText;
    std::string m_PremText;
    std::string m_RetText;
    std::string m_ForecastText;
    std::string m_BetaText;
    std::string m_X1Text;
    std::string m_X2Text;
    std::string m_X3Text;
    std::string m_Beta1Text;
    std::string m_Beta2Text;
    std::string m_Beta3Text;
    std::string m_BetaPText;

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "".
    std::string QuestionRiskFreeRate(std::int16_t probChoice) const;   // 2000
    std::string QuestionMarketRate(std::int16_t probChoice) const;     // 2001
    std::string QuestionMarketPremium(std::int16_t probChoice) const;  // 2002
    std::string QuestionExpectedReturn(std::int16_t probChoice) const; // 2003
    std::string QuestionStockBeta(std::int16_t probChoice) const;      // 2004
    std::string QuestionBuyOrSell(std::int16_t probChoice) const;      // 2005
    std::string QuestionPortfolioBeta2(std::int16_t probChoice) const; // 2006
    std::string QuestionPortfolioBeta3(std::int16_t probChoice) const; // 2007
    std::string QuestionThirdStockBeta(std::int16_t probChoice) const; // 2008
};

} // namespace marovin
