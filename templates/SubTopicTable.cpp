#include "templates/SubTopicTable.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

namespace marovin {

std::string OptionText(AnswerForm form, const std::string& slot) {
    // The slot keeps the unrounded value; units and rounding belong to the display only.
    const float value = ValSingle(slot);
    switch (form) {
    case AnswerForm::Money0:
        return MoneyText(value, 0);
    case AnswerForm::Money2:
        return MoneyText(value, 2);
    case AnswerForm::Money2Million:
        return MoneyText(value, 2) + " million";
    case AnswerForm::Money3:
        return MoneyText(value, 3);
    case AnswerForm::Money3Million:
        return MoneyText(value, 3) + " million";
    case AnswerForm::Percent1:
        return PercentText(value, 1);
    case AnswerForm::Percent2:
        return PercentText(value, 2);
    case AnswerForm::Percent3:
        return PercentText(value, 3);
    case AnswerForm::Percent5:
        return PercentText(value, 5);
    case AnswerForm::BasisPoints:
        // A spread is read in whole basis points: 55.99999 is offered as 56.
        return SuffixBasisPoints(FixedText(value, 0));
    case AnswerForm::Years0:
        return SuffixYears(FixedText(value, 0));
    case AnswerForm::Years2:
        return SuffixYears(FixedText(value, 2));
    case AnswerForm::HalfYears2:
        return SuffixHalfYears(FixedText(value, 2));
    case AnswerForm::Fixed2:
        return FixedText(value, 2);
    case AnswerForm::Fixed4:
        return FixedText(value, 4);
    case AnswerForm::Fixed3Grouped:
        return AddThousandsSeparatorsDecimal(FixedText(value, 3));
    case AnswerForm::Fixed5:
        return FixedText(value, 5);
    case AnswerForm::Fixed7:
        return FixedText(value, 7);
    case AnswerForm::BuyOrSell:
        return value == 1.0f ? "Buy" : value == 2.0f ? "Sell" : "";
    case AnswerForm::SlotText:
        return slot;
    }
    return "";
}

} // namespace marovin
