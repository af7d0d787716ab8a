#include "CDCF.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "core/ReferencePage.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace marovin {
namespace {

bool OneOf(std::int16_t id, std::initializer_list<int> ids) {
    for (int x : ids) {
        if (x == id) {
            return true;
        }
    }
    return false;
}

// Int(n x rnd) as the draws write it: a whole number 0 .. n - 1.
float Draw(float n) {
    return Int(n * Rnd());
}

// Things bought in the stories, by amount category.
constexpr std::array<const char*, 16> kSmallItems = {
    "camping equipment", "guitar",           "video camera", "camera",
    "mountain bike",     "television set",   "CD player",    "exercise equipment",
    "sofa set",          "antique lamp set", "chandelier",   "cruise ticket to Alaska",
    "laser printer",     "color scanner",    "fax machine",  "snow tractor"};
constexpr std::array<const char*, 8> kMediumItems = {
    "personal computer", "piano",        "camping trailer", "cruise tickets to the Bahamas",
    "motorcycle",        "lawn tractor", "big screen TV",   "surround sound system"};
// The car makes are our own fictitious ones.
constexpr std::array<const char*, 6> kLargeItems = {"Aurelian sedan",   "yacht",           "RV",
                                                    "Vantara roadster", "Montclair coupe", "house"};

std::string YearsInWords(float n) {
    struct Words {
        float years;
        const char* words;
    };
    constexpr Words kWords[] = {{0.5f, "half a year"},
                                {1.0f, "one year"},
                                {1.5f, "one and a half years"},
                                {2.0f, "two years"},
                                {2.5f, "two and a half years"},
                                {3.0f, "three years"},
                                {3.5f, "three and a half years"},
                                {4.0f, "four years"}};
    for (const Words& w : kWords) {
        if (w.years == n) {
            return w.words;
        }
    }
    return "";
}

std::string DollarText(float value) {
    return PrefixDollar(AddThousandsSeparators(FormatDecimals(value, 0)));
}

std::string PercentText(float value) {
    return SuffixPercent(FormatDecimals(value, 1));
}

} // namespace

CDCF::CDCF() : TemplateBase(0) {}

bool CDCF::Serves(std::int16_t id) {
    return (id >= 1500 && id <= 1506) || (id >= 1600 && id <= 1613) ||
           OneOf(id, {1700, 1701, 1703, 1704, 17202});
}

std::int16_t CDCF::NumProbs() const {
    switch (m_templateId) {
    case 1612:
        return 4;
    case 1613:
        return 3;
    default:
        return 5;
    }
}

void CDCF::InitForVars() {
    const std::int16_t id = m_templateId;

    // 1. Rate: 6.0 to 14.0 in steps of 0.1. The results below are worked from the drawn decimal
    // rate, not from its nearest single: a student checking 720 / (6.0% - 5.9%) by hand gets
    // $720,000, and so must the answer.
    const double r = (Draw(81.0f) - 40.0f) * 0.1 + 10.0;
    m_Rate = static_cast<float>(r);

    // 2. Compounding: the code is always drawn, then some ids compound yearly whatever it was.
    const int code = static_cast<int>(Draw(4.0f)) + 1;
    switch (code) {
    case 1:
        m_PeriodsPerYear = 1;
        break;
    case 2:
        m_PeriodsPerYear = 4;
        break;
    case 3:
        m_PeriodsPerYear = 12;
        break;
    case 4:
        m_PeriodsPerYear = 52;
        break;
    default:
        MsgBox("Unknown code");
        m_PeriodsPerYear = 0;
    }
    if (OneOf(id, {1500, 1502, 1504, 1600, 1601, 1602, 1603, 1610, 1611, 1700, 17202})) {
        m_PeriodsPerYear = 1;
    }
    const double m = m_PeriodsPerYear;

    // 3-5. Rates.
    m_APR = m_Rate;
    m_EAR = static_cast<float>((std::pow(1.0 + r / 100.0 / m, m) - 1.0) * 100.0);
    const double i = r / 100.0 / m;
    m_PeriodRate = static_cast<float>(i);

    // 6. Amount category: drawn, then fixed for the annuity ids.
    m_AmountClass = static_cast<std::int16_t>(Draw(2.0f) + 1.0f);
    if (OneOf(id, {1600, 1602, 1604, 1606, 1612, 1613})) {
        m_AmountClass = 2;
    } else if (OneOf(id, {1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611})) {
        m_AmountClass = 3;
    }
    const std::int16_t k = m_AmountClass;

    // 7. Term.
    if (id >= 1500 && id <= 1506) {
        if (k == 1 && m_PeriodsPerYear == 1) {
            m_Years = Draw(2.0f) + 1.0f;
        } else if (k == 2 && m_PeriodsPerYear == 1) {
            m_Years = Draw(3.0f) + 2.0f;
        } else if (k == 1 && m_PeriodsPerYear > 1) {
            m_Years = (Draw(4.0f) + 1.0f) * 0.5f;
        } else if (k == 2 && m_PeriodsPerYear > 1) {
            m_Years = (Draw(4.0f) + 5.0f) * 0.5f;
        } else {
            MsgBox("Unknown years");
            m_Years = 0.0f;
        }
    } else if (OneOf(id, {1600, 1602, 1604, 1606, 1612, 1613})) {
        m_Years = Int(3.0f * Rnd() + 1.0f) + 1.0f;
    } else if (OneOf(id, {1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611})) {
        m_Years = Draw(11.0f) - 5.0f + 15.0f;
    } else if (OneOf(id, {1700, 1701, 1703, 1704, 17202})) {
        m_Years = k == 1 ? Int(3.0f * Rnd() + 1.0f) + 1.0f : Int(20.0f * Rnd() - 10.0f) + 20.0f;
    } else {
        MsgBox("Unknown template");
        m_Years = 0.0f;
    }
    const double n = m_Years;

    // 8. Period word.
    switch (m_PeriodsPerYear) {
    case 1:
        m_PeriodWord = "year";
        break;
    case 4:
        m_PeriodWord = "quarter";
        break;
    case 12:
        m_PeriodWord = "month";
        break;
    case 52:
        m_PeriodWord = "week";
        break;
    default:
        MsgBox("Unknown period");
        m_PeriodWord.clear();
    }

    // 9. Item, from the list of the amount category.
    if (k == 1) {
        m_Item = kSmallItems[static_cast<std::size_t>(Draw(kSmallItems.size()))];
    } else if (k == 2) {
        m_Item = kMediumItems[static_cast<std::size_t>(Draw(kMediumItems.size()))];
    } else {
        m_Item = kLargeItems[static_cast<std::size_t>(Draw(kLargeItems.size()))];
    }

    // 10-12. A single amount and its future value.
    m_PV = (Int(51.0f * Rnd() - 25.0f) * 10.0f + 750.0f) * static_cast<float>(k);
    const double growth = std::pow(1.0 + i, m * n);
    m_FV = static_cast<float>(m_PV * growth);
    m_YearsWords = YearsInWords(m_Years);

    // 13-17. The annuity: the payment is the annual amount spread over the periods, rounded to
    // whole dollars (halves to even).
    m_Payment = 0;
    if (k == 2) {
        const float annual = Int(11.0f * Rnd() - 5.0f) * 12.0f + 420.0f;
        m_Payment = CLng(static_cast<double>(annual) / m);
    } else if (k == 3) {
        const float annual = Int(41.0f * Rnd() - 20.0f) * 120.0f + 10800.0f;
        m_Payment = CLng(static_cast<double>(annual) / m);
    }
    const double pva = (1.0 - std::pow(1.0 + i, -(m * n))) * (m_Payment / i);
    m_PVA = static_cast<float>(pva);
    m_PVADue = static_cast<float>((1.0 + i) * pva);
    m_FVA = static_cast<float>(growth * pva);
    m_FVADue = static_cast<float>((1.0 + i) * growth * pva);

    // 18-20. The perpetuity; its growth stays below the rate.
    const double perpPayment = k == 1 ? (Int(40.0f * Rnd() - 20.0f) * 12.0f + 720.0f) / m
                                      : (Int(20.0f * Rnd() - 10.0f) * 1000.0f + 20000.0f) / m;
    m_PerpPayment = static_cast<float>(perpPayment);
    double g = 0.0;
    if (id != 1700 && id != 1701) {
        do {
            g = Int(41.0f * Rnd() - 20.0f) * 0.1 + 5.0;
        } while (static_cast<float>(g) >= m_Rate);
    }
    m_Growth = static_cast<float>(g);
    m_PVPerp = static_cast<float>(perpPayment / (i - g / (100.0 * m)));

    // 21. The person of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
}

void CDCF::FormatForVars() {
    m_PVText = DollarText(m_PV);
    m_FVText = DollarText(m_FV);
    m_PVAText = DollarText(m_PVA);
    m_PVADueText = DollarText(m_PVADue);
    m_FVAText = DollarText(m_FVA);
    m_FVADueText = DollarText(m_FVADue);
    m_PVPerpText = DollarText(m_PVPerp);
    m_PerpPaymentText = DollarText(m_PerpPayment);
    m_PaymentText = DollarText(static_cast<float>(m_Payment));
    m_RateText = PercentText(m_Rate);
    m_GrowthText = PercentText(m_Growth);
    m_YearsText = FormatDecimals(m_Years, 0);
}

std::string CDCF::GenerateQuestion() {
    if (m_ProbChoice < 1) {
        MsgBox("CDCF:GenerateQuestion:  invalid m_ProbChoice)");
    }
    const std::int16_t c = m_ProbChoice;
    switch (m_templateId) {
    case 1500:
        return QuestionFutureValue1(c);
    case 1501:
        return QuestionFutureValue2(c);
    case 1502:
        return QuestionPresentValue1(c);
    case 1503:
        return QuestionPresentValue2(c);
    case 1504:
        return QuestionDiscountRate(c);
    case 1505:
        return QuestionAPR(c);
    case 1506:
        return QuestionEAR(c);
    case 1600:
        return QuestionAnnuityFutureValue1(c);
    case 1601:
        return QuestionAnnuityFutureValue2(c);
    case 1602:
        return QuestionAnnuityPresentValue1(c);
    case 1603:
        return QuestionAnnuityPresentValue2(c);
    case 1604:
        return QuestionAnnuityFutureValue3(c);
    case 1605:
        return QuestionAnnuityFutureValue4(c);
    case 1606:
        return QuestionAnnuityPresentValue3(c);
    case 1607:
        return QuestionAnnuityPresentValue4(c);
    case 1608:
        return QuestionAnnuityDiscountRate(c);
    case 1609:
        return QuestionAnnuityEAR(c);
    case 1610:
        return QuestionAnnuityPayment(c);
    case 1611:
        return QuestionAnnuityTime(c);
    case 1612:
        return QuestionAnnuityDueFutureValue(c);
    case 1613:
        return QuestionAnnuityDuePresentValue(c);
    case 1700:
        return QuestionPerpetuity1(c);
    case 1701:
        return QuestionPerpetuity2(c);
    case 17202:
        return QuestionGrowthPerpetuity1(c);
    case 1703:
        return QuestionGrowthPerpetuity2(c);
    case 1704:
        return QuestionPerpetuityRate(c);
    default:
        MsgBox("Undefined template");
        return "";
    }
}

Variant CDCF::CorrectSolution() {
    switch (m_templateId) {
    case 1500:
    case 1501:
        return m_FV;
    case 1502:
    case 1503:
        return m_PV;
    case 1504:
    case 1704:
        return m_Rate;
    case 1505:
    case 1608:
        return m_APR;
    case 1506:
    case 1609:
        return m_EAR;
    case 1600:
    case 1601:
    case 1604:
    case 1605:
        return m_FVA;
    case 1602:
    case 1603:
    case 1606:
    case 1607:
        return m_PVA;
    case 1610:
        return m_Payment;
    case 1611:
        return m_Years;
    case 1612:
        return m_FVADue;
    case 1613:
        return m_PVADue;
    case 1700:
    case 1701:
    case 1703:
    case 17202:
        return m_PVPerp;
    default:
        MsgBox("Undefined template");
        return {};
    }
}

std::string CDCF::FormatAnswer(std::int16_t objIndex) {
    const float value = AnswerValue(objIndex);
    const std::int16_t id = m_templateId;
    if ((id >= 1500 && id <= 1503) || (id >= 1600 && id <= 1607) ||
        OneOf(id, {1610, 1612, 1613, 1700, 1701, 1703, 17202})) {
        return DollarText(value);
    }
    if (OneOf(id, {1504, 1505, 1506, 1608, 1609, 1704})) {
        return PercentText(value);
    }
    if (id == 1611) {
        return SuffixYears(FormatDecimals(value, 0));
    }
    MsgBox("Unknown template");
    return "";
}

bool CDCF::DisplayZavHelp(ReferencePage& frm) {
    struct Page {
        int first;
        int last;
        const char* page;
    };
    constexpr Page kPages[] = {
        {1500, 1500, "scf.htm#fvs1"},    {1501, 1501, "scf.htm#fvs2"},
        {1502, 1502, "scf.htm#pvs1"},    {1503, 1503, "scf.htm#pvs2"},
        {1504, 1504, "scf.htm#rts1"},    {1505, 1506, "scf.htm#rts2"},
        {1600, 1601, "fcf.htm#fva1"},    {1602, 1603, "fcf.htm#pva1"},
        {1604, 1605, "fcf.htm#fva2"},    {1606, 1607, "fcf.htm#pva2"},
        {1608, 1608, "fcf.htm#rta1"},    {1609, 1609, "fcf.htm#rta2"},
        {1610, 1610, "fcf.htm#pma1"},    {1611, 1611, "fcf.htm#tma1"},
        {1612, 1612, "fcf.htm#fva1due"}, {1613, 1613, "fcf.htm#pva1due"},
        {1700, 1701, "icf.htm#pvp1"},    {1703, 1703, "icf.htm#pvp2"},
        {17202, 17202, "icf.htm#pvp2"},  {1704, 1704, "icf.htm#rt1"},
    };
    std::string page;
    for (const Page& p : kPages) {
        if (m_templateId >= p.first && m_templateId <= p.last) {
            page = p.page;
        }
    }
    if (page.empty()) {
        UnknownTemplateId("DisplayZavHelp");
    }
    frm.setZavHelp(true);
    frm.setPage(PageAddress(Folders().ZavHelpPath, page));
    frm.Show();
    return true;
}

bool CDCF::DisplayZavText(ReferencePage& frm) {
    std::string page;
    if ((m_templateId >= 1500 && m_templateId <= 1506) ||
        OneOf(m_templateId, {1700, 1701, 1703, 1704, 17202})) {
        page = "dcf.htm#dcf1";
    } else if (m_templateId >= 1600 && m_templateId <= 1613) {
        page = "dcf.htm#dcf2";
    } else {
        UnknownTemplateId("DisplayZavText");
    }
    frm.setZavText(true);
    frm.setPage(PageAddress(Folders().ZavTextPath, page));
    frm.Show();
    return true;
}

void CDCF::FileOutProblemBinary(CFile& file) {
    file.PutInteger(m_templateId);
    file.PutSingle(m_Rate);
    file.PutSingle(m_APR);
    file.PutSingle(m_EAR);
    file.PutInteger(m_PeriodsPerYear);
    file.PutSingle(m_PeriodRate);
    file.PutInteger(m_AmountClass);
    file.PutSingle(m_Years);
    file.PutSingle(m_PV);
    file.PutSingle(m_FV);
    file.PutLong(m_Payment);
    file.PutSingle(m_PVA);
    file.PutSingle(m_PVADue);
    file.PutSingle(m_FVA);
    file.PutSingle(m_FVADue);
    file.PutSingle(m_PerpPayment);
    file.PutSingle(m_Growth);
    file.PutSingle(m_PVPerp);
    file.FileOutStringBinary(m_PeriodWord);
    file.FileOutStringBinary(m_Item);
    file.FileOutStringBinary(m_YearsWords);
    file.FileOutStringBinary(m_StoredYearsText ? *m_StoredYearsText : m_YearsText);
    file.PutInteger(m_NameIdx);
    FileOutChoiceAndAnswers(file);
}

void CDCF::FileInProblemBinary(CFile& file) {
    m_templateId = file.GetInteger();
    m_Rate = file.GetSingle();
    m_APR = file.GetSingle();
    m_EAR = file.GetSingle();
    m_PeriodsPerYear = file.GetInteger();
    m_PeriodRate = file.GetSingle();
    m_AmountClass = file.GetInteger();
    m_Years = file.GetSingle();
    m_PV = file.GetSingle();
    m_FV = file.GetSingle();
    m_Payment = file.GetLong();
    m_PVA = file.GetSingle();
    m_PVADue = file.GetSingle();
    m_FVA = file.GetSingle();
    m_FVADue = file.GetSingle();
    m_PerpPayment = file.GetSingle();
    m_Growth = file.GetSingle();
    m_PVPerp = file.GetSingle();
    m_PeriodWord = file.FileInStringBinary();
    m_Item = file.FileInStringBinary();
    m_YearsWords = file.FileInStringBinary();
    m_YearsText = file.FileInStringBinary();
    m_StoredYearsText = m_YearsText;
    m_NameIdx = file.GetInteger();
    FileInChoiceAndAnswers(file);
}

} // namespace marovin
