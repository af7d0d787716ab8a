#include "templates/bonds/CBV.h"

#include "core/CFile.h"
#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "templates/QuestionText.h"

#include <optional>

namespace marovin {
namespace {

// How an option shows its number: the unit of the result each id asks for.
enum class OptionForm { Dollars, Percent2, Percent3, HalfYears, Plain, Years };

std::optional<OptionForm> FormOf(std::int16_t id) {
    switch (id) {
    case 1000:
    case 1002:
    case 1003:
    case 1004:
    case 1005:
    case 1006:
    case 1106:
    case 1200:
    case 1206:
        return OptionForm::Dollars;
    case 1001:
    case 1007:
    case 1100:
    case 1101:
    case 1102:
    case 1103:
    case 1104:
    case 1105:
    case 1107:
    case 1209:
        return OptionForm::Percent2;
    case 1201:
    case 1205:
        // Price changes for a few basis points are fractions of a percent: a third decimal
        // keeps the options apart.
        return OptionForm::Percent3;
    case 1202:
        return OptionForm::HalfYears;
    case 1203:
    case 1207:
    case 1212:
    case 1213:
        return OptionForm::Plain;
    case 1204:
    case 1208:
    case 1210: // a change of the annual yield gives the approximate duration in years
    case 1211:
        return OptionForm::Years;
    default:
        return std::nullopt;
    }
}

} // namespace

Variant CBV::CorrectSolution() {
    switch (m_templateId) {
    case 1000:
        return m_BondPrice;
    case 1001:
        return m_PercentPriceQuote;
    case 1002:
        return m_ZeroCouponValue;
    case 1003:
        return m_CleanPrice;
    case 1004:
        return m_AccruedInterest;
    case 1005:
        return m_FullPrice;
    case 1006:
        return m_CouponPayment;
    case 1007:
        return m_CouponRate;
    case 1100:
        return m_CurrentYield;
    case 1101:
        return m_YieldToMaturity;
    case 1102:
        return m_EquivalentAnnualYield;
    case 1103:
        return m_YieldToCall;
    case 1104:
        return m_YieldToWorst;
    case 1105:
        return m_TotalReturnToMaturity;
    case 1106:
        return m_SalePrice;
    case 1107:
        return m_TotalReturnToHorizon;
    case 1200:
        return m_PriceValueBasisPoint;
    case 1201:
        return m_PercentPriceChange;
    case 1202:
        return m_MacaulayDuration;
    case 1203:
        return m_ModifiedDuration;
    case 1204:
        return m_AnnualDuration;
    case 1205:
        return m_PercentChangeByDuration;
    case 1206:
        return m_DollarChangeByDuration;
    case 1207:
        return m_Convexity;
    case 1208:
        return m_AnnualConvexity;
    case 1209:
        return m_PercentChangeDurConv;
    case 1210:
    case 1211:
        return m_ApproxDuration;
    case 1212:
    case 1213:
        return m_ApproxConvexity;
    default:
        // The factory never hands the class an id it does not serve: reaching here is a fault
        // of the program, never of the student.
        MsgBox("CBV:CorrectSolution:  Unknown template", MsgButtons::Ok, MsgIcon::Critical,
               "Marovin internal error");
        return {};
    }
}

std::string CBV::FormatAnswer(std::int16_t objIndex) {
    const std::optional<OptionForm> form = FormOf(m_templateId);
    if (!form) {
        MsgBox("Incorrect template");
        return "";
    }
    // The slot keeps the unrounded value; units and rounding belong to the display only.
    const float value = AnswerValue(objIndex);
    switch (*form) {
    case OptionForm::Dollars:
        return MoneyText(value, 2);
    case OptionForm::Percent2:
        return PercentText(value, 2);
    case OptionForm::Percent3:
        return PercentText(value, 3);
    case OptionForm::HalfYears:
        return SuffixHalfYears(FixedText(value, 2));
    case OptionForm::Plain:
        return FixedText(value, 2);
    case OptionForm::Years:
        return SuffixYears(FixedText(value, 2));
    }
    return "";
}

// The block's byte layout is part of the problem-file format: stored problems are read back by
// position, so the order below never changes. The price quote, the zero-coupon value and the
// accrued interest are left out (every wording of a stored problem reads without them, and the
// worksheet solves for them), so a record read back holds 0 in all three.
void CBV::FileOutProblemBinary(CFile& file) {
    file.PutInteger(m_templateId);
    file.PutInteger(m_YearsToMaturity);
    file.PutSingle(m_CouponRate);
    file.PutSingle(m_MarketYield);
    file.PutSingle(m_CouponPayment);
    file.PutSingle(m_FaceValue);
    file.PutSingle(m_BondPrice);
    file.PutSingle(m_YieldToMaturity);
    file.PutSingle(m_EquivalentAnnualYield);
    file.PutSingle(m_CurrentYield);
    file.PutSingle(m_CallPrice);
    file.PutInteger(m_YearsToCall);
    file.PutSingle(m_YieldToCall);
    file.PutSingle(m_YieldToWorst);
    file.PutInteger(m_DaysToNextCoupon);
    file.PutInteger(m_DaysSinceCoupon);
    file.PutSingle(m_PeriodFraction);
    file.PutSingle(m_CleanPrice);
    file.PutSingle(m_FullPrice);
    file.PutInteger(m_HorizonYears);
    file.PutSingle(m_HorizonYield);
    file.PutSingle(m_ReinvestmentRate);
    file.PutSingle(m_SalePrice);
    file.PutSingle(m_TotalReturnToMaturity);
    file.PutSingle(m_TotalReturnToHorizon);
    file.PutInteger(m_YieldDirection);
    file.PutInteger(m_LargeChangeBP);
    file.PutInteger(m_SmallChangeBP);
    file.PutInteger(m_SignedSmallChangeBP);
    file.PutSingle(m_OneBasisPoint);
    file.FileOutStringBinary(m_DirectionWord);
    file.PutSingle(m_PriceValueBasisPoint);
    file.PutSingle(m_PercentPriceChange);
    file.PutSingle(m_MacaulayDuration);
    file.PutSingle(m_ModifiedDuration);
    file.PutSingle(m_AnnualDuration);
    file.PutSingle(m_PercentChangeByDuration);
    file.PutSingle(m_DollarChangeByDuration);
    file.PutSingle(m_Convexity);
    file.PutSingle(m_AnnualConvexity);
    file.PutSingle(m_PercentChangeDurConv);
    file.PutSingle(m_PriceYieldDown);
    file.PutSingle(m_PriceYieldUp);
    file.PutSingle(m_ApproxDuration);
    file.PutSingle(m_ApproxConvexity);
    file.PutInteger(m_NameIdx);
    file.PutInteger(m_FemaleIdx);
    file.PutInteger(m_MaleIdx);
    file.PutInteger(m_CorpIdx);
    FileOutChoiceAndAnswers(file);
}

void CBV::FileInProblemBinary(CFile& file) {
    // The problem window has set the id from this very record before it calls here; the copy
    // in the block is only passed over.
    [[maybe_unused]] const std::int16_t storedId = file.GetInteger();
    m_YearsToMaturity = file.GetInteger();
    m_CouponRate = file.GetSingle();
    m_MarketYield = file.GetSingle();
    m_CouponPayment = file.GetSingle();
    m_FaceValue = file.GetSingle();
    m_BondPrice = file.GetSingle();
    m_YieldToMaturity = file.GetSingle();
    m_EquivalentAnnualYield = file.GetSingle();
    m_CurrentYield = file.GetSingle();
    m_CallPrice = file.GetSingle();
    m_YearsToCall = file.GetInteger();
    m_YieldToCall = file.GetSingle();
    m_YieldToWorst = file.GetSingle();
    m_DaysToNextCoupon = file.GetInteger();
    m_DaysSinceCoupon = file.GetInteger();
    m_PeriodFraction = file.GetSingle();
    m_CleanPrice = file.GetSingle();
    m_FullPrice = file.GetSingle();
    m_HorizonYears = file.GetInteger();
    m_HorizonYield = file.GetSingle();
    m_ReinvestmentRate = file.GetSingle();
    m_SalePrice = file.GetSingle();
    m_TotalReturnToMaturity = file.GetSingle();
    m_TotalReturnToHorizon = file.GetSingle();
    m_YieldDirection = file.GetInteger();
    m_LargeChangeBP = file.GetInteger();
    m_SmallChangeBP = file.GetInteger();
    m_SignedSmallChangeBP = file.GetInteger();
    m_OneBasisPoint = file.GetSingle();
    m_DirectionWord = file.FileInStringBinary();
    m_PriceValueBasisPoint = file.GetSingle();
    m_PercentPriceChange = file.GetSingle();
    m_MacaulayDuration = file.GetSingle();
    m_ModifiedDuration = file.GetSingle();
    m_AnnualDuration = file.GetSingle();
    m_PercentChangeByDuration = file.GetSingle();
    m_DollarChangeByDuration = file.GetSingle();
    m_Convexity = file.GetSingle();
    m_AnnualConvexity = file.GetSingle();
    m_PercentChangeDurConv = file.GetSingle();
    m_PriceYieldDown = file.GetSingle();
    m_PriceYieldUp = file.GetSingle();
    m_ApproxDuration = file.GetSingle();
    m_ApproxConvexity = file.GetSingle();
    m_NameIdx = file.GetInteger();
    m_FemaleIdx = file.GetInteger();
    m_MaleIdx = file.GetInteger();
    m_CorpIdx = file.GetInteger();
    FileInChoiceAndAnswers(file);
}

} // namespace marovin
