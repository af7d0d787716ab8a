/*
 * Makes members of CPV public for the tests through using-declarations, adding nothing, so a
 * TestableCPV behaves as a CPV in the same state. A test may set the project inputs and
 * m_CashFlows directly, call FillCashFlows, FormatCashFlowTable, a Word method or CorrectSolution,
 * and read m_Answers, m_CorrectIdx and m_ProbChoice from TemplateBase.
 */
#pragma once

// CPV with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw.

#include "templates/corporate/CPV.h"

namespace marovin::test {

// Only three TemplateBase members are opened here, and m_NumAns is not among them. Most inputs
// come with a Text field of the same stem, while results such as m_IRR, m_PI and m_EAC are opened
// without one. Any name that CPV renames or makes private stops this header compiling.
class TestableCPV : public CPV {
public:
    using CPV::CorpName;
    using CPV::CorrectSolution;
    using CPV::FillCashFlows;
    using CPV::FormatCashFlowTable;
    using CPV::m_AnnuityFactor;
    using CPV::m_BookValue;
    using CPV::m_BookValueText;
    using CPV::m_CashFlows;
    using CPV::m_CorpIdx;
    using CPV::m_Costs;
    using CPV::m_CostsText;
    using CPV::m_Depreciation;
    using CPV::m_DepreciationText;
    using CPV::m_DiscountRate;
    using CPV::m_DiscountRateText;
    using CPV::m_EAC;
    using CPV::m_FirstCashFlow;
    using CPV::m_FirstCashFlowText;
    using CPV::m_GrowthRate;
    using CPV::m_GrowthRateText;
    using CPV::m_Industry;
    using CPV::m_InitialCost;
    using CPV::m_InitialCostText;
    using CPV::m_Inventories;
    using CPV::m_InventoriesText;
    using CPV::m_IRR;
    using CPV::m_MarketValue;
    using CPV::m_MarketValueText;
    using CPV::m_NameIdx;
    using CPV::m_NPV;
    using CPV::m_NPVText;
    using CPV::m_OperatingCashFlow;
    using CPV::m_Payables;
    using CPV::m_PayablesText;
    using CPV::m_PI;
    using CPV::m_PVCosts;
    using CPV::m_Receivables;
    using CPV::m_ReceivablesText;
    using CPV::m_Revenues;
    using CPV::m_RevenuesText;
    using CPV::m_TaxRate;
    using CPV::m_TaxRateText;
    using CPV::m_WorkingCapital;
    using CPV::m_WorkingCapitalText;
    using CPV::m_Years;
    using CPV::m_YearsText;
    using CPV::PersonName;
    using CPV::WordEAC1;
    using CPV::WordEAC2;
    using CPV::WordIRR1;
    using CPV::WordIRR2;
    using CPV::WordIRR3;
    using CPV::WordIRR4;
    using CPV::WordNPV1;
    using CPV::WordNPV2;
    using CPV::WordNPV3;
    using CPV::WordNPV4;
    using CPV::WordPI1;
    using CPV::WordPI2;
    using CPV::WordProjectNPV1;
    using CPV::WordProjectNPV2;
    using CPV::WordProjectNPV3;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
