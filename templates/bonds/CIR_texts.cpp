// What the student reads of a yield-spread or term-structure problem: the display texts the
// wordings quote, the question of the current id, and the help and text pages. The texts are
// rebuilt from the stored fields each time, never kept in the record, so a problem read back from
// a file reads as when it was drawn. The wordings themselves live in CIR_wordings_spread.cpp
// (1300-1307) and CIR_wordings_arbitrage.cpp (1308-1315).

#include "templates/bonds/CIR.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "core/ReferencePage.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <string>

namespace marovin {
namespace {

const std::string kNoName;

std::string PercentText(float value) {
    return SuffixPercent(FormatDecimals(value, 2));
}

// The spread keeps the float's own digits: yields of 6.00 and 5.44 read "55.99999 basis points"
// here, while the answer option rounds the same value to "56 basis points".
std::string BasisPointsText(float value) {
    return SuffixBasisPoints(GeneralText(value));
}

// A price per 100 of face value, never in the thousands.
std::string PriceText(float value) {
    return PrefixDollar(FormatDecimals(value, 2));
}

void FormatCurve(const CIR::Curve& values, CIR::CurveTexts& texts) {
    for (std::size_t i = 0; i < CIR::kPeriods; ++i) {
        texts[i] = PercentText(values[i]);
    }
}

struct Page {
    int first;
    int last;
    const char* page;
};

// The help pages: one anchor per sub-topic for the spreads and tax yields, one shared by each
// family of the term structure.
constexpr Page kHelpPages[] = {
    {1300, 1300, "Help5.htm#TMP_IR_YS1"}, {1301, 1301, "Help5.htm#TMP_IR_YS2"},
    {1302, 1302, "Help5.htm#TMP_IR_YS3"}, {1303, 1303, "Help5.htm#TMP_IR_YT1"},
    {1304, 1304, "Help5.htm#TMP_IR_YT2"}, {1305, 1307, "Help5.htm#TMP_IR_TS"},
    {1308, 1310, "Help5.htm#TMP_IR_AB"},  {1311, 1315, "Help5.htm#TMP_IR_FR"},
};

// The arbitrage problems are read in the chapter on spot rates, where strips are explained.
constexpr Page kTextPages[] = {
    {1300, 1302, "Text5b.htm"},
    {1303, 1304, "Text5c.htm"},
    {1305, 1310, "Text5d.htm"},
    {1311, 1315, "Text5e.htm"},
};

// An id outside the tables is reported, and gets the bare folder: the reference window then
// shows the index of the pages, so the student still lands somewhere useful.
template <std::size_t N> std::string PageOf(const Page (&pages)[N], std::int16_t id) {
    for (const Page& p : pages) {
        if (id >= p.first && id <= p.last) {
            return p.page;
        }
    }
    MsgBox("Undefined template");
    return "";
}

} // namespace

const std::string& CIR::MuniName() const {
    return m_NameList ? m_NameList->Muni(m_MuniIdx) : kNoName;
}

void CIR::FormatForVars() {
    m_BondYieldText = PercentText(m_BondYield);
    m_TreasuryYieldText = PercentText(m_TreasuryYield);
    m_YieldSpreadText = BasisPointsText(m_YieldSpreadBP);
    m_RelativeSpreadText = PercentText(m_RelativeSpread);
    m_YieldRatioText = PercentText(m_YieldRatio);
    m_TaxRateText = PercentText(m_TaxRate);
    m_AfterTaxYieldText = PercentText(m_AfterTaxYield);
    m_EquivTaxableYieldText = PercentText(m_EquivTaxableYield);
    m_TreasuryPriceText = PriceText(m_TreasuryPrice);
    m_ArbitrageAnswerText = m_ArbitrageAnswer;
    FormatCurve(m_SpotRate, m_SpotRateText);
    FormatCurve(m_ParCoupon, m_ParCouponText);
    FormatCurve(m_ForwardRate, m_ForwardRateText);
    FormatCurve(m_MarketCoupon, m_MarketCouponText);
}

// A wording number below one is reported here and then again by the builder, which gives no
// text for it; the problem window shows whatever comes back.
std::string CIR::GenerateQuestion() {
    if (m_ProbChoice < 1) {
        MsgBox("CIR:GenerateQuestion:  invalid m_ProbChoice)");
    }
    const std::int16_t c = m_ProbChoice;
    switch (m_templateId) {
    case 1300:
        return QuestionYieldSpread(c);
    case 1301:
        return QuestionRelativeSpread(c);
    case 1302:
        return QuestionYieldRatio(c);
    case 1303:
        return QuestionAfterTaxYield(c);
    case 1304:
        return QuestionEquivTaxableYield(c);
    case 1305:
        return QuestionSpotRate1(c);
    case 1306:
        return QuestionSpotRate2(c);
    case 1307:
        return QuestionSpotRate3(c);
    case 1308:
        return QuestionArbitrage1(c);
    case 1309:
        return QuestionArbitrage2(c);
    case 1310:
        return QuestionArbitrage3(c);
    case 1311:
        return QuestionForwardRate1(c);
    case 1312:
        return QuestionForwardRate2(c);
    case 1313:
        return QuestionForwardRate3(c);
    case 1314:
        return QuestionForwardRate4(c);
    case 1315:
        return QuestionForwardRate5(c);
    default:
        MsgBox("Undefined template");
        return "";
    }
}

bool CIR::DisplayZavHelp(ReferencePage& frm) {
    const std::string page = PageOf(kHelpPages, m_templateId);
    frm.setZavHelp(true);
    frm.setPage(PageAddress(Folders().ZavHelpPath, page));
    frm.Show();
    return true;
}

bool CIR::DisplayZavText(ReferencePage& frm) {
    const std::string page = PageOf(kTextPages, m_templateId);
    frm.setZavText(true);
    frm.setPage(PageAddress(Folders().ZavTextPath, page));
    frm.Show();
    return true;
}

} // namespace marovin
