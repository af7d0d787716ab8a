#pragma once

// The financial statement template (2500-2511): one corporation's balance sheet and income
// statement, drawn whole for every problem, in whole dollars so that they add up exactly as they
// print, and the figures and ratios read off them. The id only picks what is asked, which
// statement items the question lists and which formula the worksheet shows.
//
// Every quantity has a fixed index (0 to 49): the order of the problem record, and the name of
// its worksheet variable. Money is in dollars, the tax rate in percent, ratios and the turnover
// are plain numbers (a current ratio of 1.5 is 1.5), earnings per share dollars per share. Records
// of earlier versions may hold items with cents: they are read and shown as they were.

#include "templates/FamilyTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <initializer_list>
#include <span>
#include <string>

namespace marovin {

class CFSA : public FamilyTemplate<CFSA> {
public:
    // The quantities by index, in the record's order.
    enum Quantity : int {
        kCash,
        kMarketableSecurities,
        kReceivables,
        kInventory,
        kOtherCurrentAssets,
        kCurrentAssets,
        kGrossFixedAssets,
        kOtherFixedAssets, // not depreciated
        kAccumulatedDepreciation,
        kNetFixedAssets,
        kTotalAssets,
        kAccountsPayable,
        kNotesPayable,
        kAccruedExpenses,
        kOtherCurrentLiabilities, // what balances current liabilities
        kCurrentLiabilities,
        kLongTermDebt,
        kPreferredStock,
        kRetainedEarnings,
        kCommonStock, // what balances the balance sheet
        kShareholdersEquity,
        kTotalLiabilitiesAndEquity,
        kSales,
        kCostOfGoods,
        kGrossProfit,
        kGAExpenses,
        kEBDIT,
        kDepreciation,
        kEBIT,
        kInterest,
        kEBT,
        kTaxRate, // percent
        kTaxes,
        kNetIncome,
        kCashFlow,
        kPrefDividends,
        kStockOutstanding, // common shares
        kCommonDividends,
        kAdditionToRetainedEarnings,
        kRetainedEarningsStart,
        kScheduleTax,           // tax on EBT by the corporate schedule
        kScheduleTaxTopBracket, // the part of it in the top bracket reached
        kEPS,
        kInvTurnover,
        kCurrentRatio,
        kWorkCapital,
        kQuickRatio,
        kTotalDebtAssetsRatio,
        kTotalDebtEquity,
        kReturnOnEquity,
        kQuantityCount
    };

    CFSA();

    // The twelve sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CFSA>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // The quantity of index k (0 to 49); 0 for another index.
    float QuantityAt(int k) const;

    // --- Ratios, usable by any caller: worked in double, held as a single as the record stores
    // them. The answers are worked apart from them, in double (AnswerFromTheQuestion). ---------
    // Total debt is current liabilities plus long-term debt throughout. No divisor is guarded:
    // the draw never makes one zero, and the worksheet's bounds keep each at 1 or more.
    static float CalcEPS(float vNetIncome, float vPrefDiv, float vStockOutstanding);
    static float CalcInvTurnover(float vSales, float vInventory);
    static float CalcCurrentRatio(float vCurrentAssets, float vCurrentLiabilities);
    static float CalcWorkCapital(float vCurrentAssets, float vCurrentLiabilities);
    static float CalcQuickRatio(float vCash, float vMarkSec, float vAccReceivables,
                                float vCurrLiabilities);
    static float CalcTotalDebtAssetsRatio(float vCurrLiabilities, float vLTD, float vTotalAssets);
    static float CalcTotalDebtEquity(float vCurrLiabilities, float vLTD, float vTotalOwnersEquity);
    static float CalcReturnOnEquity(float vNetIncome, float vTotalOwnersEquity);

    // The corporate tax schedule on `income` (brackets inclusive at their top), or only the part
    // of it that falls in the top bracket reached.
    static float CalcCorporateTax(float income, bool topBracketOnly);

protected:
    friend class FamilyTemplate<CFSA>;

    // a - b and a + b, worked in double and held as a single, as every line of the statements.
    static float CalcDifference(float a, float b);
    static float CalcSum(float a, float b);

    // Every quantity, in the order of the draw: 24 uniform numbers.
    void DrawStatements();
    // Whether a single holds every quantity to the dollar, as the statements print it.
    bool HeldToTheDollar() const;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // Records written before the turnover was worked over inventory hold sales over total
    // assets in quantity 43 and in their options: such a problem keeps listing total assets,
    // so that its stored answer still follows from what the question shows.
    bool TurnoverOverTotalAssets() const;

    // The worksheet: each variable is named by its quantity's index, which is also its key.
    // An earlier turnover is declared on the sheet it was worked on, sales over total assets,
    // whatever the wording: the sheet follows the stored value, as the question does.
    const Sheet* SheetOf(const SubTopic<CFSA>& row) const;
    WorksheetVar SheetVariable(int key) const;
    void Solve(const SheetFigures& w) const;
    // The figure the id asks for, worked in double from its sheet's given figures, x(i) being the
    // i-th (from 1); nothing for an id outside the class.
    std::optional<double> Worked(const std::function<double(std::size_t)>& x) const;
    // The correct value: Worked on the figures the question lists, settled to the decimal it
    // stands for, so that the option is that figure rounded once with a half away from zero.
    static Variant AnswerFromTheQuestion(const CFSA& t);

    // One line of a question's table of statement items: a label and the quantity it shows.
    struct Item {
        const char* label;
        int quantity;
    };
    // The sentences of wording probChoice asking for `asked` (in lower case, as within a
    // sentence), the line breaks, then the table.
    std::string StatementQuestion(std::int16_t probChoice, const char* asked,
                                  std::span<const Item> items, int lineBreaks = 2) const;
    std::string StatementQuestion(std::int16_t probChoice, const char* asked,
                                  std::initializer_list<Item> items, int lineBreaks = 2) const {
        return StatementQuestion(probChoice, asked,
                                 std::span<const Item>(items.begin(), items.size()), lineBreaks);
    }
    static std::span<const Item> IncomeItems();
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // Wording builders, one per sub-topic.
    std::string QuestionEPS(std::int16_t probChoice) const;             // 2500
    std::string QuestionNetIncome(std::int16_t probChoice) const;       // 2501
    std::string QuestionEBIT(std::int16_t probChoice) const;            // 2502
    std::string QuestionGrossProfit(std::int16_t probChoice) const;     // 2503
    std::string QuestionCashFlow(std::int16_t probChoice) const;        // 2504
    std::string QuestionInvTurnover(std::int16_t probChoice) const;     // 2505
    std::string QuestionCurrentRatio(std::int16_t probChoice) const;    // 2506
    std::string QuestionWorkCapital(std::int16_t probChoice) const;     // 2507
    std::string QuestionQuickRatio(std::int16_t probChoice) const;      // 2508
    std::string QuestionTotalDebtAssets(std::int16_t probChoice) const; // 2509
    std::string QuestionTotalDebtEquity(std::int16_t probChoice) const; // 2510
    std::string QuestionReturnOnEquity(std::int16_t probChoice) const;  // 2511

    // The quantity fields of the record, by index.
    static float CFSA::*Field(int k);

    float m_Cash = 0;
    float m_MarketableSecurities = 0;
    float m_Receivables = 0;
    float m_Inventory = 0;
    float m_OtherCurrentAssets = 0;
    float m_CurrentAssets = 0;
    float m_GrossFixedAssets = 0;
    float m_OtherFixedAssets = 0;
    float m_AccumulatedDepreciation = 0;
    float m_NetFixedAssets = 0;
    float m_TotalAssets = 0;
    float m_AccountsPayable = 0;
    float m_NotesPayable = 0;
    float m_AccruedExpenses = 0;
    float m_OtherCurrentLiabilities = 0;
    float m_CurrentLiabilities = 0;
    float m_LongTermDebt = 0;
    float m_PreferredStock = 0;
    float m_RetainedEarnings = 0;
    float m_CommonStock = 0;
    float m_ShareholdersEquity = 0;
    float m_TotalLiabilitiesAndEquity = 0;
    float m_Sales = 0;
    float m_CostOfGoods = 0;
    float m_GrossProfit = 0;
    float m_GAExpenses = 0;
    float m_EBDIT = 0;
    float m_Depreciation = 0;
    float m_EBIT = 0;
    float m_Interest = 0;
    float m_EBT = 0;
    float m_TaxRate = 0;
    float m_Taxes = 0;
    float m_NetIncome = 0;
    float m_CashFlow = 0;
    float m_PrefDividends = 0;
    float m_StockOutstanding = 0;
    float m_CommonDividends = 0;
    float m_AdditionToRetainedEarnings = 0;
    float m_RetainedEarningsStart = 0;
    float m_ScheduleTax = 0;
    float m_ScheduleTaxTopBracket = 0;
    float m_EPS = 0;
    float m_InvTurnover = 0;
    float m_CurrentRatio = 0;
    float m_WorkCapital = 0;
    float m_QuickRatio = 0;
    float m_TotalDebtAssetsRatio = 0;
    float m_TotalDebtEquity = 0;
    float m_ReturnOnEquity = 0;

    // Display texts by quantity index, rebuilt by FormatForVars; never stored.
    std::array<std::string, kQuantityCount> m_Texts;

    std::int16_t m_CorpIdx = 0;
};

} // namespace marovin
