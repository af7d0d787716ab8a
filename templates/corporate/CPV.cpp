// The project valuation draw, the yearly flows, the results computed from them, and the class's
// block of the problem record. Every input is drawn for every id, in one fixed order, so a
// stored record always holds all of them; the id decides which depreciation and which stream
// are used and which result is asked.

#include "templates/corporate/CPV.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/finance.h"
#include "templates/RecordFields.h"
#include "templates/SubTopicTable.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace marovin {
namespace cpv {
namespace {

// The industries of the projects: the draw names one, and a record names one of these.
constexpr std::array<const char*, 9> kIndustries = {"electronic industry",
                                                    "software industry",
                                                    "computer manufacturing business",
                                                    "electronic components industry",
                                                    "video games industry",
                                                    "auto parts business",
                                                    "retail industry",
                                                    "chemical industry",
                                                    "fertilizer industry"};

bool IsNoisy(std::int16_t id) {
    return OneOf(id, {2401, 2409, 2414});
}
bool IsGrowing(std::int16_t id) {
    return OneOf(id, {2402, 2410});
}
bool HasWorkingCapital(std::int16_t id) {
    return OneOf(id, {2405, 2412});
}
bool IsRateOfReturn(std::int16_t id) {
    return id >= 2407 && id <= 2410;
}

// (1 + rate)^year in double precision, a whole exponent.
double Growth(float rate, int year) {
    return std::pow(1.0 + static_cast<double>(rate), year);
}

// The noise generator of the noisy streams (splitmix64): a draw in [0, 1) with 24 bits, as the
// program's generator gives.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : m_state(seed) {}
    float Next() {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / 16777216.0f;
    }

private:
    std::uint64_t m_state;
};

// FNV-1a over bytes.
class SeedHash {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash = (m_hash ^ bytes[i]) * 0x100000001B3ull;
        }
    }
    void Add(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        const unsigned char le[4] = {
            static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
        Add(le, sizeof le);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ull;
};

} // namespace
} // namespace cpv

CPV::CPV() : FamilyTemplate(0) {}

void CPV::InitForVars() {
    // A problem whose rate of return cannot be found is drawn again, whole, as is one whose
    // answer cannot give four options that read apart, or whose printed figures no rate of
    // return fits.
    for (int draws = 1;; ++draws) {
        const bool found = DrawProblem();
        if ((found && (!Serves(m_templateId) ||
                       (CorrectValueReadsApart() && AnswerFromTheQuestion().has_value()))) ||
            draws >= kMaxDrawRounds) {
            break;
        }
    }
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

bool CPV::DrawProblem() {
    m_Industry = DrawIndustry();
    m_Years = DrawYears();
    m_DiscountRate = DrawOnGrid(71, 20, 0.1, 10);
    m_GrowthRate = DrawOnGrid(41, 20, 0.1, 5);
    m_TaxRate = DrawOnGrid(201, 100, 0.1, 40);
    m_InitialCost = DrawOnGrid(2500, 1200, 0.001, 8.5);
    m_BookValue = DrawOnGrid(1600, 500, 0.001, 1.5);
    m_MarketValue = DrawOnGrid(1600, 500, 0.001, 1.5);
    m_Depreciation = CalcDepreciation(m_InitialCost, m_BookValue, m_Years);
    m_Revenues = DrawOnGrid(2100, 1000, 0.001, 8.5);
    m_Costs = DrawOnGrid(2100, 1000, 0.001, 4.5);
    m_Payables = DrawOnGrid(410, 200, 0.001, 1.2);
    m_Receivables = DrawOnGrid(410, 200, 0.001, 1.8);
    m_Inventories = DrawOnGrid(410, 200, 0.001, 1.2);
    m_WorkingCapital = CalcSumLess(m_Receivables, m_Inventories, m_Payables);
    m_OperatingCashFlow =
        CalcOperatingCashFlow(m_Revenues, m_Costs, m_TaxRate / 100.0f, m_Depreciation);
    m_FirstCashFlow = CalcFirstCashFlow(m_OperatingCashFlow, m_WorkingCapital);
    FillCashFlows(true);
    m_NPV = CalcNPV(m_InitialCost, m_DiscountRate / 100.0f, m_Years);
    if (!CalcIRR(m_IRR, m_Years, m_InitialCost)) {
        return false;
    }
    ComputeResults();
    return true;
}

void CPV::ComputeResults() {
    const float rate = m_DiscountRate / 100.0f;
    m_PI = CalcProfitabilityIndex(m_InitialCost, m_Years, rate);
    m_AnnuityFactor = CalcAnnuityFactor(rate, m_Years);
    m_PVCosts = CalcPVCosts(m_InitialCost, rate, m_Years);
    m_EAC = CalcEAC(m_PVCosts, m_AnnuityFactor);
}

// --- Draws --------------------------------------------------------------------------------------

std::string CPV::DrawIndustry() {
    const auto at = static_cast<std::size_t>(Int(Rnd() * 9.0f));
    return cpv::kIndustries[at];
}

std::int16_t CPV::DrawYears() {
    return static_cast<std::int16_t>(10.0f - Int(Rnd() * 5.0f + 1.0f));
}

float CPV::DrawOnGrid(float points, double below, double step, double centre) {
    const double k = Int(Rnd() * points);
    return static_cast<float>((k - below) * step + centre);
}

// --- Procedures ---------------------------------------------------------------------------------

float CPV::CalcDepreciation(float cost, float bookValue, std::int16_t years) const {
    if (OneOf(m_templateId, {2404, 2405, 2408, 2412})) {
        return static_cast<float>(static_cast<double>(cost) / years);
    }
    if (m_templateId == 2406) {
        return static_cast<float>((static_cast<double>(cost) - bookValue) / years);
    }
    return 0.0f;
}

float CPV::CalcSumLess(float a, float b, float c) {
    return static_cast<float>(static_cast<double>(a) + b - c);
}

float CPV::CalcOperatingCashFlow(float revenues, float costs, float tax, float depreciation) {
    return static_cast<float>((static_cast<double>(revenues) - costs) * (1.0 - tax) +
                              static_cast<double>(tax) * depreciation);
}

float CPV::CalcFirstCashFlow(float operatingCashFlow, float workingCapital) const {
    if (cpv::HasWorkingCapital(m_templateId)) {
        return static_cast<float>(static_cast<double>(operatingCashFlow) - workingCapital);
    }
    return Serves(m_templateId) ? operatingCashFlow : 0.0f;
}

std::uint64_t CPV::NoiseSeed() const {
    cpv::SeedHash hash;
    const unsigned char years[2] = {static_cast<unsigned char>(m_Years),
                                    static_cast<unsigned char>(m_Years >> 8)};
    hash.Add(years, sizeof years);
    hash.Add(m_Industry.data(), m_Industry.size());
    for (const float x :
         {m_DiscountRate, m_GrowthRate, m_TaxRate, m_InitialCost, m_BookValue, m_MarketValue,
          m_Revenues, m_Costs, m_Payables, m_Receivables, m_Inventories}) {
        hash.Add(x);
    }
    return hash.Value();
}

void CPV::FillCashFlows(bool drawn) {
    m_CashFlows.fill(0.0f);
    const std::int16_t n = std::min(m_Years, kStoredYears);
    if (n < 1) {
        return;
    }
    const float g = m_GrowthRate / 100.0f;
    const float tax = m_TaxRate / 100.0f;
    const double ocf = m_OperatingCashFlow;
    m_CashFlows[1] = m_FirstCashFlow;
    if (!Serves(m_templateId)) {
        return;
    }
    cpv::NoiseSource noise(NoiseSeed());
    for (int i = 2; i <= n; ++i) {
        double flow = ocf;
        if (cpv::IsGrowing(m_templateId)) {
            flow = ocf * cpv::Growth(g, i - 1);
        } else if (cpv::IsNoisy(m_templateId)) {
            if (drawn) {
                // The draw the program's sequence has always spent on this year.
                [[maybe_unused]] const float spent = Rnd();
            }
            flow = ocf * cpv::Growth(g, i - 1) + (Int(noise.Next() * 4100.0f) - 2000.0) * 0.001;
        } else if (i == m_Years && cpv::HasWorkingCapital(m_templateId)) {
            flow = ocf + m_WorkingCapital;
        } else if (i == m_Years && m_templateId == 2406) {
            flow = ocf + m_MarketValue -
                   (static_cast<double>(m_MarketValue) - m_BookValue) * static_cast<double>(tax);
        }
        m_CashFlows[static_cast<std::size_t>(i)] = static_cast<float>(flow);
    }
}

float CPV::DiscountedSum(const Flows& flows, float rate, std::int16_t years) {
    float sum = 0.0f;
    const int n = std::min<int>(years, kStoredYears);
    for (int t = 1; t <= n; ++t) {
        sum = static_cast<float>(sum + flows[static_cast<std::size_t>(t)] / cpv::Growth(rate, t));
    }
    return sum;
}

float CPV::CalcNPV(float cost, float rate, std::int16_t years) const {
    return DiscountedSum(m_CashFlows, rate, years) - cost;
}

float CPV::CalcProfitabilityIndex(float cost, std::int16_t years, float rate) const {
    return DiscountedSum(m_CashFlows, rate, years) / cost;
}

float CPV::CalcPVCosts(float cost, float rate, std::int16_t years) const {
    return cost + DiscountedSum(m_CashFlows, rate, years);
}

float CPV::CalcAnnuityFactor(float rate, std::int16_t years) {
    return static_cast<float>((1.0 - 1.0 / cpv::Growth(rate, years)) * (1.0 / rate));
}

float CPV::CalcEAC(float pvCosts, float annuityFactor) {
    return pvCosts / annuityFactor;
}

std::optional<double> CPV::RateOfReturn(float cost, const Flows& flows, std::int16_t years) {
    std::array<double, 21> values{};
    values[0] = -static_cast<double>(cost);
    const int n = std::min<int>(years, kStoredYears);
    for (int t = 1; t <= n; ++t) {
        values[static_cast<std::size_t>(t)] = flows[static_cast<std::size_t>(t)];
    }
    return IRR(std::span<const double>(values), 0.1);
}

bool CPV::CalcIRR(float& irr, std::int16_t years, float cost) const {
    if (!cpv::IsRateOfReturn(m_templateId)) {
        irr = 0.0f;
        return true;
    }
    const std::optional<double> rate = RateOfReturn(cost, m_CashFlows, years);
    irr = rate ? static_cast<float>(*rate * 100.0) : 0.0f;
    return rate.has_value();
}

// --- The record ---------------------------------------------------------------------------------

// 96 bytes besides the industry and the option texts. The block holds no yearly flows: they are
// rebuilt from the inputs it holds (RebuildFromRecord). A life past the ten years the flows can
// hold is no drawn problem: the record is damaged. Each figure's range is its draw's with an
// order of magnitude of room, within what its meaning allows: the discount rate draws 8.0 to
// 15.0 %, growth 3.0 to 7.0 %, tax 30.0 to 50.0 %, money in millions $1 to $10 million; the
// depreciation and the rate of return are 0 where the id works none, the first flow of the
// working-capital stories and the net present value may be losses, and no rate of return lies
// below -100 %.
void CPV::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId).Text(m_Industry).Integer(m_Years);
    if (r.Reading() && (m_Years < 0 || m_Years > kStoredYears)) {
        r.File().RejectRecord();
    }
    r.Single(m_DiscountRate, {0.5, 200})
        .Single(m_GrowthRate, {0.3, 70})
        .Single(m_TaxRate, {3, 100})
        .Single(m_InitialCost, {0.5, 100})
        .Single(m_BookValue, {0.1, 50})
        .Single(m_MarketValue, {0.1, 50})
        .Single(m_Depreciation, {0, 20})
        .Single(m_Revenues, {0.5, 100})
        .Single(m_Costs, {0.2, 100})
        .Single(m_Payables, {0.1, 20})
        .Single(m_Receivables, {0.1, 50})
        .Single(m_Inventories, {0.1, 20})
        .Single(m_WorkingCapital, {0.1, 50})
        .Single(m_OperatingCashFlow, {0.05, 50})
        .Single(m_FirstCashFlow, {-10, 50})
        .Single(m_NPV, {-100, 500})
        .Single(m_IRR, {-100, 1000})
        .Single(m_PI, {0, 50})
        .Single(m_AnnuityFactor, {0.2, 100})
        .Single(m_PVCosts, {1, 500})
        .Single(m_EAC, {0.2, 100})
        .Integer(m_NameIdx)
        .Integer(m_CorpIdx);
}

// The yearly flows the question's table and the worksheet show, rebuilt as the draw built them.
// The draws give flows from a loss of $1.5 million to $11 million a year (growth, noise and the
// last year's recovered capital included); inputs at the ends of their ranges can build flows no
// problem shows (a 70 % growth over nine years), and such a record is damaged.
void CPV::RebuildFromRecord(RecordFields& r) {
    FillCashFlows(false);
    for (std::int16_t year = 1; year <= std::min(m_Years, kStoredYears); ++year) {
        r.Rebuilt(m_CashFlows[static_cast<std::size_t>(year)], {-20, 100});
    }
}

// As InitForVars draws them: a project of 5 to 9 years.
bool CPV::WholeNumbersAsDrawn() const {
    return Within(m_Years, 5, 9) && NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

bool CPV::WordsAsWritten() const {
    return OneOfWords(m_Industry, cpv::kIndustries);
}

} // namespace marovin
