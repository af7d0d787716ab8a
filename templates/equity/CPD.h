#pragma once

// The portfolio diversification template (2200-2212): one stock over two or three states of
// nature (its expected return, variance, standard deviation, and covariance with a market index),
// the expected return of a portfolio of two or three stocks, and the variance of a two-stock
// portfolio. One draw (InitForVars) fills every field for every id, so a stored problem holds
// all of them; the id picks only the weights and what is asked. Returns and standard deviations
// are percents (16.25 means 16.25 %), weights and probabilities whole percents; the state
// variance is in percent squared, the state covariance in percent squared over 100, and the
// portfolio variances and covariance are decimals.

#include "templates/FamilyTemplate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CPD : public FamilyTemplate<CPD> {
public:
    CPD();

    // The thirteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CPD>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures (each a function of its arguments alone) ---------------------
    // Draws take one Rnd() each.
    static float DrawReturnState1();
    static float DrawReturnState2();
    static float DrawReturnState3();
    static float DrawExpectedReturn();
    static float DrawStdDev(float expectedReturn);
    static float DrawCorrelation();
    // The probabilities or weights of the id: two draws, none for an id outside the family
    // (which leaves the weights as they are).
    static void DrawWeights(std::int16_t templateId, std::int16_t& w1, std::int16_t& w2,
                            std::int16_t& w3);
    // The market index's name, with its article: one draw.
    static std::string CalcCorp2();
    // The names of the good, the bad and the normal state: one draw.
    static void CalcState(std::string& state1, std::string& state2, std::string& state3);

    // Weights are whole percents.
    static float CalcWeightedAverage3(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1,
                                      float x2, float x3);
    static float CalcVariance(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1, float x2,
                              float x3, float mean);
    static float CalcStdDev(float variance);
    // Percent squared over 100.
    static float CalcCovariance(std::int16_t w1, std::int16_t w2, std::int16_t w3, float a1,
                                float a2, float a3, float b1, float b2, float b3, float meanA,
                                float meanB);
    // A standard deviation in percent to a variance as a decimal.
    static float CalcVarFromStdDev(float stdDev);
    static float CalcCovFromCorrel(float s1, float s2, float correl);
    static float CalcPortfolioVar(std::int16_t w1, std::int16_t w2, float cov, float varA,
                                  float varB);

protected:
    friend class FamilyTemplate<CPD>;

    // Every field but the names, in the order of the draw.
    void DrawProblem();

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;
    bool WordsAsWritten() const override;
    // The period index follows the correct slot.
    void FieldsBeforeAnswers(RecordFields& r) override;

    // The worksheet variables, keyed by the number each is named by on the sheet.
    enum SheetKey : int {
        kWeight1 = 4,
        kWeight2 = 5,
        kWeight3 = 6,
        kStockRet1 = 7,
        kIndexRet1 = 8,
        kStockRet2 = 9,
        kIndexRet2 = 10,
        kStockRet3 = 11,
        kIndexRet3 = 12,
        kStockExpRet = 13,
        kIndexExpRet = 14,
        kStockVar = 15,
        kStockStdDev = 17,
        kCovariance = 19,
        kExpRet1 = 20,
        kExpRet2 = 21,
        kExpRet3 = 22,
        kPortExpRet = 23,
        kVar1 = 26,
        kVar2 = 27,
        kCorrel = 28,
        kCov12 = 29,
        kPortVar = 30,
    };
    WorksheetVar SheetVariable(int key) const;
    WorksheetVar TwoStockShares(WorksheetVar weight, int other) const;
    void Solve(const SheetFigures& w) const;

    // The figures a portfolio sheet works from: probabilities and weights as whole percents,
    // returns and deviations in percent, the assets' variances and covariance as decimals. A
    // problem's are the figures its question prints; the worksheet's, what its boxes hold.
    struct Figures {
        std::array<double, 3> weight{};
        std::array<double, 3> stock{};    // a stock's return in each state
        std::array<double, 3> index{};    // the index's return in each state
        std::array<double, 3> expected{}; // each stock's expected return
        double portfolio = 0;             // the portfolio's expected return
        double var1 = 0;
        double var2 = 0;
        double correl = 0;
        double cov12 = 0;
    };
    // A result of a sheet by the key of its variable; nothing where the figures give none.
    struct SheetResult {
        int key;
        std::optional<double> value;
    };
    // Whether the question gives the assets' standard deviations rather than their variances
    // (2211 and 2212 but for wordings 1 and 3): the sheet then holds their squares, exactly.
    bool PrintsDeviations() const;
    // The figures as the question prints them.
    Figures PrintedFigures() const;
    // What the sheet of the problem's id works out from `f`, in double precision (Settled), the
    // quantity asked last.
    std::vector<SheetResult> Worked(const Figures& f) const;
    // The correct value: what the printed figures give, as the problem's own sheet solves it.
    static Variant AnswerFromTheQuestion(const CPD& t);

    std::string m_IndexName;
    std::string m_StateName1; // the good state
    std::string m_StateName2; // the bad state
    std::string m_StateName3; // the normal state
    std::int16_t m_Weight1 = 0;
    std::int16_t m_Weight2 = 0;
    std::int16_t m_Weight3 = 0;

    // One stock and the market index over the states.
    float m_StockRet1 = 0;
    float m_StockRet2 = 0;
    float m_StockRet3 = 0;
    float m_IndexRet1 = 0;
    float m_IndexRet2 = 0;
    float m_IndexRet3 = 0;
    float m_StockExpRet = 0;
    float m_IndexExpRet = 0;
    float m_StockVar = 0;
    float m_IndexVar = 0;
    float m_StockStdDev = 0;
    float m_IndexStdDev = 0;
    float m_Covariance = 0;

    // The portfolio of stocks.
    float m_ExpRet1 = 0;
    float m_ExpRet2 = 0;
    float m_ExpRet3 = 0;
    float m_PortExpRet = 0;
    float m_StdDev1 = 0;
    float m_StdDev2 = 0;
    float m_Var1 = 0;
    float m_Var2 = 0;
    float m_Correl = 0;
    float m_Cov12 = 0;
    float m_PortVar = 0;
    float m_PortStdDev = 0; // stored, shown nowhere

    std::int16_t m_NameIdx = 0;
    std::int16_t m_CorpIdx = 0;
    std::int16_t m_PeriodIdx = 0; // stored, read by nothing else

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_Weight1Text;
    std::string m_Weight2Text;
    std::string m_Weight3Text;
    std::string m_StockRet1Text;
    std::string m_StockRet2Text;
    std::string m_StockRet3Text;
    std::string m_IndexRet1Text;
    std::string m_IndexRet2Text;
    std::string m_IndexRet3Text;
    std::string m_ExpRet1Text;
    std::string m_ExpRet2Text;
    std::string m_ExpRet3Text;
    std::string m_PortExpRetText;
    std::string m_StdDev1Text;
    std::string m_StdDev2Text;
    std::string m_Var1Text;
    std::string m_Var2Text;
    std::string m_Cov12Text;
    std::string m_CorrelText;

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // The question followed by the unit its answer is given in, where a reader could take
    // another: a stock's variance in percent squared, its covariance with the index in percent
    // squared over 100, a portfolio's variance as a decimal. No question, no unit.
    std::string WithAnswerUnit(const std::string& question) const;

    // The table of states the covariance questions end with: two line breaks, a header and one
    // row per state of the id, columns parted by tabs.
    std::string BuildStateTable() const;

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "" (the covariance
    // builders still give their table).
    std::string WordExpectedReturnTwoStates(std::int16_t probChoice) const;     // 2200
    std::string WordExpectedReturnThreeStates(std::int16_t probChoice) const;   // 2201
    std::string WordVarianceTwoStates(std::int16_t probChoice) const;           // 2202
    std::string WordVarianceThreeStates(std::int16_t probChoice) const;         // 2203
    std::string WordStdDevTwoStates(std::int16_t probChoice) const;             // 2204
    std::string WordStdDevThreeStates(std::int16_t probChoice) const;           // 2205
    std::string WordCovarianceTwoStates(std::int16_t probChoice) const;         // 2206
    std::string WordCovarianceThreeStates(std::int16_t probChoice) const;       // 2207
    std::string WordPortfolioReturnTwoStocks(std::int16_t probChoice) const;    // 2208
    std::string WordPortfolioReturnThreeStocks(std::int16_t probChoice) const;  // 2209
    std::string WordThirdStockReturn(std::int16_t probChoice) const;            // 2210
    std::string WordPortfolioVarianceFromCov(std::int16_t probChoice) const;    // 2211
    std::string WordPortfolioVarianceFromCorrel(std::int16_t probChoice) const; // 2212
};

} // namespace marovin
