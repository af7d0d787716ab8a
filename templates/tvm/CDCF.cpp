// The time-value-of-money draw and the class's fields of the problem record.

#include "templates/tvm/CDCF.h"

#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/QuestionText.h"
#include "templates/RecordFields.h"
#include "templates/SubTopicTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

namespace marovin {
namespace cdcf {
namespace {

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

// The single cash flows, whose questions give the term in words.
bool IsSingleCashFlow(std::int16_t id) {
    return id >= 1500 && id <= 1506;
}

// The items of amount category k.
std::span<const char* const> ItemsOf(std::int16_t k) {
    if (k == 1) {
        return kSmallItems;
    }
    if (k == 2) {
        return kMediumItems;
    }
    return kLargeItems;
}

// The terms the single cash flows give in words.
struct TermInWords {
    float years;
    const char* words;
};
constexpr std::array<TermInWords, 8> kTermsInWords = {{{0.5f, "half a year"},
                                                       {1.0f, "one year"},
                                                       {1.5f, "one and a half years"},
                                                       {2.0f, "two years"},
                                                       {2.5f, "two and a half years"},
                                                       {3.0f, "three years"},
                                                       {3.5f, "three and a half years"},
                                                       {4.0f, "four years"}}};

// Terms as earlier versions worded them; their records show them as they were written.
constexpr std::array<TermInWords, 1> kEarlierTermsInWords = {{{2.5f, "two and half years"}}};

std::string YearsInWords(float n) {
    for (const TermInWords& w : kTermsInWords) {
        if (w.years == n) {
            return w.words;
        }
    }
    return "";
}

// The compounding of a drawn code 1-4: yearly, quarterly, monthly or weekly.
std::int16_t PeriodsPerYear(int code) {
    switch (code) {
    case 1:
        return 1;
    case 2:
        return 4;
    case 3:
        return 12;
    case 4:
        return 52;
    default:
        MsgBox("Unknown code");
        return 0;
    }
}

std::string PeriodWord(std::int16_t periodsPerYear) {
    switch (periodsPerYear) {
    case 1:
        return "year";
    case 4:
        return "quarter";
    case 12:
        return "month";
    case 52:
        return "week";
    default:
        MsgBox("Unknown period");
        return "";
    }
}

// The term of sub-topic `id` for amount category k: whole or half years for the single cash
// flows, by the category for the annuities and perpetuities.
float DrawYears(std::int16_t id, std::int16_t k, std::int16_t periodsPerYear) {
    if (IsSingleCashFlow(id)) {
        if (k == 1 && periodsPerYear == 1) {
            return DrawSingle(2.0f) + 1.0f;
        }
        if (k == 2 && periodsPerYear == 1) {
            return DrawSingle(3.0f) + 2.0f;
        }
        if (k == 1 && periodsPerYear > 1) {
            return (DrawSingle(4.0f) + 1.0f) * 0.5f;
        }
        if (k == 2 && periodsPerYear > 1) {
            return (DrawSingle(4.0f) + 5.0f) * 0.5f;
        }
        MsgBox("Unknown years");
        return 0.0f;
    }
    if (OneOf(id, {1600, 1602, 1604, 1606, 1612, 1613})) {
        return Int(3.0f * Rnd() + 1.0f) + 1.0f;
    }
    if (OneOf(id, {1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611})) {
        return DrawSingle(11.0f) - 5.0f + 15.0f;
    }
    if (OneOf(id, {1700, 1701, 1703, 1704, 17202})) {
        return k == 1 ? Int(3.0f * Rnd() + 1.0f) + 1.0f : Int(20.0f * Rnd() - 10.0f) + 20.0f;
    }
    MsgBox("Unknown template");
    return 0.0f;
}

// A thing bought in the stories, from the list of amount category k.
std::string DrawItem(std::int16_t k) {
    const std::span<const char* const> items = ItemsOf(k);
    return items[static_cast<std::size_t>(DrawSingle(static_cast<float>(items.size())))];
}

} // namespace
} // namespace cdcf

CDCF::CDCF() : FamilyTemplate(0) {}

void CDCF::InitForVars() {
    const std::int16_t id = m_templateId;

    // 1. Rate: 6.0 to 14.0 in steps of 0.1. The results below are worked from the drawn decimal
    // rate, not from its nearest single: a student checking 720 / (6.0% - 5.9%) by hand gets
    // $720,000, and so must the answer.
    const double r = (DrawSingle(81.0f) - 40.0f) * 0.1 + 10.0;
    m_Rate = static_cast<float>(r);

    // 2. Compounding: the code is always drawn, then some ids compound yearly whatever it was.
    m_PeriodsPerYear = cdcf::PeriodsPerYear(static_cast<int>(DrawSingle(4.0f)) + 1);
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
    m_AmountClass = static_cast<std::int16_t>(DrawSingle(2.0f) + 1.0f);
    if (OneOf(id, {1600, 1602, 1604, 1606, 1612, 1613})) {
        m_AmountClass = 2;
    } else if (OneOf(id, {1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611})) {
        m_AmountClass = 3;
    }
    const std::int16_t k = m_AmountClass;

    // 7. Term.
    m_Years = cdcf::DrawYears(id, k, m_PeriodsPerYear);
    const double n = m_Years;

    // 8-9. The period word, and the item from the list of the amount category.
    m_PeriodWord = cdcf::PeriodWord(m_PeriodsPerYear);
    m_Item = cdcf::DrawItem(k);

    // 10-12. A single amount and its future value.
    m_PV = (Int(51.0f * Rnd() - 25.0f) * 10.0f + 750.0f) * static_cast<float>(k);
    const double growth = std::pow(1.0 + i, m * n);
    m_FV = static_cast<float>(m_PV * growth);
    m_YearsWords = cdcf::YearsInWords(m_Years);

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

    // 18-20. The perpetuity; its growth stays below the rate. The payment is the annual amount
    // spread over the periods and paid in whole dollars, as the question prints it, so that the
    // fund of 1704 is worth what the printed payment is worth.
    const double perpPayment =
        std::round(k == 1 ? (Int(40.0f * Rnd() - 20.0f) * 12.0f + 720.0f) / m
                          : (Int(20.0f * Rnd() - 10.0f) * 1000.0f + 20000.0f) / m);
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
    // Amounts in whole dollars, rates to a tenth as they are drawn.
    m_PVText = MoneyText(m_PV, 0);
    m_FVText = MoneyText(m_FV, 0);
    m_PVAText = MoneyText(m_PVA, 0);
    m_PVADueText = MoneyText(m_PVADue, 0);
    m_FVAText = MoneyText(m_FVA, 0);
    m_FVADueText = MoneyText(m_FVADue, 0);
    m_PVPerpText = MoneyText(m_PVPerp, 0);
    m_PerpPaymentText = MoneyText(m_PerpPayment, 0);
    m_PaymentText = MoneyText(static_cast<float>(m_Payment), 0);
    m_RateText = PercentText(m_Rate, 1);
    m_GrowthText = PercentText(m_Growth, 1);
    m_YearsText = FixedText(m_Years, 0);
}

// The years text a stored record brought is written back as it came: a record rewritten in place
// must keep its length. Each figure's range is its draw's with an order of magnitude of room: the
// rate draws 6.0 to 14.0 %, the term half a year to 29 years, the single amount $500 to $3,000,
// the perpetuity's payment $9 to $29,000 a period and its growth 3.0 to 7.0 % (0 where none is
// drawn); the annuity's values are 0 for the small amounts, which have no annuity, and a
// perpetuity growing 0.1 % below its rate is worth up to $29 million.
void CDCF::RecordBlock(RecordFields& r) {
    r.StoredId(m_templateId)
        .Single(m_Rate, {0.5, 200})
        .Single(m_APR, {0.5, 200})
        .Single(m_EAR, {0.5, 200})
        .Integer(m_PeriodsPerYear)
        .Single(m_PeriodRate, {0.0001, 2})
        .Integer(m_AmountClass)
        .Single(m_Years, {0.05, 500})
        .Single(m_PV, {50, 50000})
        .Single(m_FV, {50, 2e6})
        .Long(m_Payment)
        .Single(m_PVA, {0, 2e6})
        .Single(m_PVADue, {0, 2e6})
        .Single(m_FVA, {0, 2e7})
        .Single(m_FVADue, {0, 2e7})
        .Single(m_PerpPayment, {0.5, 5e5})
        .Single(m_Growth, {0, 100})
        .Single(m_PVPerp, {200, 5e8})
        .Text(m_PeriodWord)
        .Text(m_Item)
        .Text(m_YearsWords)
        .KeptText(m_YearsText, m_StoredYearsText)
        .Integer(m_NameIdx);
}

// As InitForVars draws them: the payment is none for small amounts, and the annual amount of its
// class spread over the periods otherwise ($360 to $480, $8,400 to $13,200 a year).
bool CDCF::WholeNumbersAsDrawn() const {
    const int m = m_PeriodsPerYear;
    const bool payment = m_AmountClass == 1   ? m_Payment == 0
                         : m_AmountClass == 2 ? m_Payment >= 7 && m_Payment <= 480
                                              : m_Payment >= 162 && m_Payment <= 13200;
    return (m == 1 || m == 4 || m == 12 || m == 52) && Within(m_AmountClass, 1, 3) && payment &&
           NameIndex(m_NameIdx, CNameList::kNameCount);
}

// A period's word, an item of the stories and a term in words (none but where a single cash
// flow's question gives it so) as the draw writes them. The years text a record keeps is never
// shown (the question shows the years themselves) and goes back as it came: whatever it holds,
// it cannot stand in a question.
bool CDCF::WordsAsWritten() const {
    const auto named = [this](const cdcf::TermInWords& w) { return m_YearsWords == w.words; };
    const bool term =
        std::any_of(cdcf::kTermsInWords.begin(), cdcf::kTermsInWords.end(), named) ||
        std::any_of(cdcf::kEarlierTermsInWords.begin(), cdcf::kEarlierTermsInWords.end(), named) ||
        (m_YearsWords.empty() && !cdcf::IsSingleCashFlow(m_templateId));
    // The compounding codes 1-4 the draw names its periods by.
    const auto period = [this](int code) {
        return m_PeriodWord == cdcf::PeriodWord(cdcf::PeriodsPerYear(code));
    };
    const auto item = [this](std::int16_t k) { return OneOfWords(m_Item, cdcf::ItemsOf(k)); };
    return (period(1) || period(2) || period(3) || period(4)) && (item(1) || item(2) || item(3)) &&
           term;
}

} // namespace marovin
