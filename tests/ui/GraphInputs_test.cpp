// Which inputs the graphsheet offers as its axis, for every served sub-topic in every wording. A
// worksheet's inputs may all be chosen, flat line or not, except the few declared to stay off
// the axis: the face value the bond valuation and yield sheets fix at $1,000, the par value of
// the yield-to-worst sheet of a callable bond, and the risk-free rate and the weights of the CAPM
// sheets. The table is written from each family's worksheet declarations, sub-topic by
// sub-topic, never read back from the sheets; where a sheet takes other figures than the
// family's declaration gives it, because its question prints those, the row says so.

#include "worksheet/frmGraph.h"

#include "core/EquationForm.h"
#include "core/TemplateClass.h"
#include "support/DrawnGraphsheet.h"
#include "support/Sweeps.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/WorksheetLayout.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marovin {
namespace {

struct Offer {
    std::int16_t id;
    WordingSet wordings;
    // The inputs offered, in declaration order; none where the sub-topic has no worksheet.
    const char* inputs;
};

constexpr WordingSet kAll = kEveryWording;

const Offer kOffers[] = {
    // Bond valuation, yields and price volatility. The valuation and yield sheets fix the face
    // value at $1,000 and keep it off the axis; the volatility sheets that declare it leave it
    // free.
    {1000, kAll, "Coupon Rate Maturity"},
    {1001, kAll, "Coupon Rate Maturity"},
    {1002, kAll, "Rate Maturity"},
    {1003, kAll, "Coupon Rate Maturity DaysNext"},
    {1004, kAll, "Coupon DaysNext"},
    {1005, kAll, "Coupon Rate Maturity DaysNext"},
    {1006, kAll, "MarkVal Rate Maturity"},
    {1007, kAll, "MarkVal Rate Maturity"},
    // Two wordings give the yield to maturity and the years for the coupon rate, and the sheet
    // follows them.
    {1100, Wordings({1, 2}), "MarkVal Rate Maturity"},
    {1100, kAll, "MarkVal CouponRate"},
    {1101, kAll, "MarkVal Coupon Maturity"},
    {1102, kAll, "MarkVal Coupon Maturity"},
    {1103, kAll, "MarkVal Coupon CallPrice CallYears"},
    {1104, kAll, "MarkVal Coupon Maturity CallYears CallPrice"},
    {1105, kAll, "MarkVal Coupon Maturity ReinvestRate"},
    {1106, kAll, "Coupon Maturity Horizon YTMSale"},
    {1107, kAll, "MarkVal Coupon Maturity ReinvestRate Horizon YTMSale"},
    {1200, kAll, "MarkVal Coupon Maturity Rate"},
    {1201, kAll, "MarkVal Coupon Maturity Rate SmallChangeInBasisPoints"},
    {1202, kAll, "CouponRate Rate Maturity FaceVal"},
    {1203, kAll, "CouponRate Rate Maturity FaceVal"},
    {1204, kAll, "CouponRate Rate Maturity FaceVal"},
    {1205, kAll, "CouponRate Rate Maturity SmallChangeInBasisPoints"},
    {1206, kAll, "CouponRate Rate Maturity SmallChangeInBasisPoints"},
    {1207, kAll, "CouponRate Rate Maturity FaceVal"},
    {1208, kAll, "CouponRate Rate Maturity FaceVal"},
    {1209, kAll, "CouponRate Rate Maturity LargeChangeInBasisPoints"},
    {1210, kAll, "CouponRate Rate Maturity SmallIncInBasisPoints"},
    {1211, kAll, "CouponRate Rate Maturity SmallIncInBasisPoints"},
    {1212, kAll, "CouponRate Rate Maturity SmallIncInBasisPoints"},
    {1213, kAll, "CouponRate Rate Maturity SmallIncInBasisPoints"},
    // Term structure: yields, tax rate, spot rates, par and market coupons, forward rates.
    {1300, kAll, "1 2"},
    {1301, kAll, "1 2"},
    {1302, kAll, "1 2"},
    {1303, kAll, "1 6"},
    {1304, kAll, "1 6"},
    {1305, kAll, "9 10 18"},
    {1306, kAll, "9 10 11 19"},
    {1307, kAll, "9 10 11 12 20"},
    {1308, kAll, "9 10 31"},
    {1309, kAll, "9 10 11 32"},
    {1310, kAll, "9 10 11 12 33"},
    {1311, kAll, "10 11"},
    {1312, kAll, "11 12"},
    {1313, kAll, "13 14"},
    {1314, kAll, "23 24 25"},
    {1315, kAll, "23 24 25 26"},
    // Mortgages: the pool, the loan, the CMO tranches and the security's analytics.
    {1400, kAll, "12"},
    {1401, kAll, "4"},
    {1402, kAll, "32 11"},
    {1403, kAll, "2 4 0 5"},
    {1404, kAll, "3 5"},
    {1405, kAll, "5 9 13"},
    // The question gives the month's prepayment and no speed.
    {1406, kAll, "2 3 4 0 5 15"},
    {1410, kAll, "22 18"},
    {1411, kAll, "24 17"},
    {1412, kAll, "2 0 17"},
    {1413, kAll, "2 4 0 17"},
    {1414, kAll, "2 4 0 17"},
    // The tranche sheets take the balances, coupons and month's figures their questions print,
    // never tranche A's share.
    {1420, kAll, "2 4 0 5 15 26 28"},
    {1421, kAll, "4 11 5 9 26 28"},
    {1422, kAll, "29 27"},
    {1423, kAll, "2 4 0 5 15 26 28 27 29"},
    {1424, kAll, "4 11 5 9 26 28 27 29"},
    {1430, kAll, "40"},
    {1431, kAll, "2 4 0 11"},
    {1432, kAll, "2 4 0 11"},
    {1433, kAll, nullptr},
    {1434, kAll, nullptr},
    {1435, kAll, nullptr},
    {1436, kAll, nullptr},
    // Time value of money: single flows, annuities and perpetuities.
    {1500, kAll, "5 0 4"},
    {1501, kAll, "5 0 4 1"},
    {1502, kAll, "6 0 4"},
    {1503, kAll, "6 0 4 1"},
    {1504, kAll, "6 5 4"},
    {1505, kAll, "6 5 4 1"},
    {1506, kAll, "6 5 4 1"},
    {1600, kAll, "7 0 4"},
    {1601, kAll, "7 0 4"},
    {1602, kAll, "7 0 4"},
    {1603, kAll, "7 0 4"},
    {1604, kAll, "7 0 4 1"},
    {1605, kAll, "7 0 4 1"},
    {1606, kAll, "7 0 4 1"},
    {1607, kAll, "7 0 4 1"},
    {1608, Wordings({5}), "10 7 4 1"},
    {1608, kAll, "8 7 4 1"},
    {1609, Wordings({5}), "10 7 4 1"},
    {1609, kAll, "8 7 4 1"},
    {1610, Wordings({1, 2}), "8 0 4 1"},
    {1610, kAll, "10 0 4 1"},
    {1611, Wordings({1, 2}), "8 7 0"},
    {1611, kAll, "10 7 0"},
    {1612, kAll, "7 0 4 1"},
    {1613, kAll, "7 0 4 1"},
    {1700, kAll, "12 0"},
    {1701, kAll, "12 0 1"},
    {17202, kAll, "12 0 13"},
    {1703, kAll, "12 0 13 1"},
    {1704, kAll, "14 12 13 1"},
    {1705, kAll, "5 0 11 3"},
    {1706, kAll, "5 11 3"},
    // Bonds with embedded options. The market duration and convexity sheets take the three
    // prices their questions quote, with the shift they came with.
    {1800, kAll, "3 2 4 1"},
    {1801, kAll, "3 7 4 2 1"},
    {1802, kAll, "10 1 8 9"},
    {1803, kAll, "10 1 8 9"},
    {1804, kAll, "13 15 17 16"},
    {1805, kAll, "13 15 14 17 16 18"},
    {1806, kAll, "25 26 11 21 22 23 24 4"},
    {1807, kAll, "25 26 11 29 30 4"},
    {1808, kAll, "25 26 11 21 22 23 24 4"},
    {1809, kAll, "25 26 11 29 30 4"},
    {1810, kAll, "28 4"},
    {1811, kAll, "28 31 4"},
    {1812, kAll, "16 37 35 19"},
    {1813, kAll, "16 37 38 35 19 20"},
    // The CAPM. The risk-free rate and the weights stay off the axis.
    {2000, Wordings({1, 2, 3}), "Ret Beta MktRate"},
    {2000, kAll, "Ret Beta Prem"},
    {2001, kAll, "Ret Beta"},
    // Three wordings leave the market return to be worked from the stock.
    {2002, Wordings({1, 2, 5}), "Ret Beta"},
    {2002, kAll, "MktRate"},
    {2003, Wordings({1, 2, 3}), "MktRate Beta"},
    {2003, kAll, "Prem Beta"},
    {2004, Wordings({1, 4, 5}), "Ret MktRate Prem"},
    {2004, kAll, "Ret Prem"},
    {2005, kAll, "MktRate Beta"},
    {2006, kAll, "Beta1 Beta2"},
    {2007, kAll, "Beta1 Beta2 Beta3"},
    {2008, kAll, "Beta1 Beta2 BetaP"},
    // Stock valuation.
    {2100, kAll, "1 11 3"},
    {2101, kAll, "8 11 3"},
    {2102, kAll, "0 11 3"},
    {2103, kAll, "1 11 3"},
    {2104, kAll, "5 0 11 4 6"},
    {2105, kAll, "5 11 6"},
    {2106, kAll, "5 0 11 3 4"},
    {2107, kAll, "5 11 3"},
    {2108, kAll, "0 3 7"},
    {2109, kAll, "8 9 7"},
    {2110, kAll, "1 11 7"},
    {2111, kAll, "0 11 7"},
    {2112, kAll, "5 11"},
    {2113, kAll, "5 11"},
    // Portfolio diversification.
    {2200, kAll, "4 5 7 9"},
    {2201, kAll, "4 5 6 7 9 11"},
    {2202, kAll, "4 5 7 9"},
    {2203, kAll, "4 5 6 7 9 11"},
    {2204, kAll, "4 5 7 9"},
    {2205, kAll, "4 5 6 7 9 11"},
    {2206, kAll, "4 5 7 9 8 10"},
    {2207, kAll, "4 5 6 7 9 11 8 10 12"},
    {2208, kAll, "4 5 20 21"},
    {2209, kAll, "4 5 6 20 21 22"},
    {2210, kAll, "4 5 6 20 21 23"},
    {2211, kAll, "4 5 26 27 29"},
    {2212, kAll, "4 5 26 27 28"},
    // Cost of capital: every input, the bonds' face value of $1,000 included.
    {2300, Wordings({1, 2}), "TBill Beta MktRate"},
    {2300, kAll, "TBill Beta Prem"},
    {2301, kAll, "Price D0 Growth"},
    {2302, kAll, "Price Growth D1"},
    {2303, kAll, "Price D0 Growth Flot"},
    {2304, kAll, "Price Growth D1 Flot"},
    {2305, kAll, "MktValue Coupon Mat 1000"},
    {2306, kAll, "MktValue Coupon Mat 1000 TaxRate"},
    {2307, kAll, "MktValue Flot Coupon Mat 1000 TaxRate"},
    {2308, Wordings({1, 2, 3}), "CapE CapD TaxRate CostE PreCostD"},
    {2308, Wordings({4, 5, 6}), "CapE CapD CostE CostD"},
    {2308, Wordings({7}), "DByE TaxRate CostE PreCostD"},
    {2308, kAll, "DByE CostE CostD"},
    {2309, Wordings({1, 2, 3}), "CapE CapD CapP CostE PreCostD CostP TaxRate"},
    {2309, kAll, "CapE CapD CapP CostE CostD CostP"},
    {2310, kAll, "WACC CapE CapD CostE TaxRate"},
    {2311, kAll, "WACC CapE CapD CostE"},
    {2312, kAll, "WACC CapE CapD PreCostD TaxRate"},
    {2313, kAll, "WACC CapE CapD CostE PreCostD"},
    // Project valuation: every input, the years of a cash-flow table and the discount rate a
    // rate of return does not read included.
    {2400, kAll, "CF0 CF1 N Rate"},
    {2401, kAll, "CF0 N Rate"},
    {2402, kAll, "CF0 CF1 Rate N Growth"},
    {2403, kAll, "CF1 N Rate NPV"},
    {2404, kAll, "CF0 Rev1 Cost1 Dep1 N Rate Tc"},
    {2405, Wordings({5, 6}), "CF0 Rev1 Cost1 Dep1 N Rate Tc IP AP AR"},
    {2405, kAll, "CF0 Rev1 Cost1 Dep1 N Rate Tc WC"},
    // Wording 5 prints the depreciation.
    {2406, Wordings({5}), "CF0 N BV MV Rev1 Cost1 Dep1 Rate Tc"},
    {2406, kAll, "CF0 N BV MV Rev1 Cost1 Rate Tc"},
    {2407, kAll, "CF0 CF1 N"},
    {2408, kAll, "CF0 Rev1 Cost1 Dep1 N Rate Tc"},
    {2409, kAll, "CF0 N"},
    {2410, kAll, "CF0 CF1 Rate Growth N"},
    {2411, kAll, "CF0 CF1 Rate N"},
    {2412, Wordings({5, 6}), "CF0 Rev1 Cost1 Dep1 N Rate Tc IP AP AR"},
    {2412, kAll, "CF0 Rev1 Cost1 Dep1 N Rate Tc WC"},
    {2413, kAll, "CF0 CF1 N Rate"},
    {2414, kAll, "CF0 N Rate"},
    // Financial statements. The inventory turnover is the sales over the inventory.
    {2500, kAll, "33 35 36"},
    {2501, kAll, "22 23 25 27 29 32"},
    {2502, kAll, "22 23 25 27"},
    {2503, kAll, "22 23"},
    {2504, kAll, "33 27"},
    {2505, kAll, "22 3"},
    {2506, kAll, "5 15"},
    {2507, kAll, "5 15"},
    {2508, kAll, "0 1 2 15"},
    {2509, kAll, "15 16 10"},
    {2510, kAll, "15 16 20"},
    {2511, kAll, "33 20"},
};

// The row of `id` that serves `wording`: the first that names the wording, else its row for
// every wording.
const Offer* OfferFor(std::int16_t id, std::int16_t wording) {
    for (const Offer& o : kOffers) {
        if (o.id == id && (o.wordings >> wording & 1U) != 0) {
            return &o;
        }
    }
    return nullptr;
}

class GraphInputs : public test::DrawnGraphsheet {
protected:
    // The inputs a graphsheet on a new problem of `id` in `wording` offers, blank-separated.
    std::string OfferedOn(std::int16_t id, std::int16_t wording) {
        std::string offered;
        for (const std::string& name :
             Offered(Open(id, wording, test::kSeed + static_cast<std::uint32_t>(id)))) {
            offered += (offered.empty() ? "" : " ") + name;
        }
        return offered;
    }
};

TEST_F(GraphInputs, EveryServedSubTopicOffersItsDeclaredInputs) {
    for (const std::int16_t id : ServedTemplateIds()) {
        std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        const std::int16_t wordings = probe->NumProbs();
        for (std::int16_t wording = 1; wording <= wordings; ++wording) {
            if (!test::SweepVisits(id, wording, wordings)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const Offer* expected = OfferFor(id, wording);
            ASSERT_NE(expected, nullptr) << "no row for the sub-topic";
            const std::string offered = OfferedOn(id, wording);
            if (expected->inputs == nullptr) {
                EXPECT_FALSE(graph && graph->isVisible());
                EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kWorksheetNotAvailable});
            } else {
                ASSERT_TRUE(graph && graph->isVisible());
                EXPECT_EQ(offered, expected->inputs);
            }
            dialogs.Clear();
        }
    }
}

// Every row names a served sub-topic: a row cannot stand for one that no longer exists.
TEST_F(GraphInputs, EveryRowIsAServedSubTopic) {
    const std::vector<std::int16_t> served = ServedTemplateIds();
    for (const Offer& o : kOffers) {
        EXPECT_NE(std::find(served.begin(), served.end(), o.id), served.end()) << o.id;
    }
}

} // namespace
} // namespace marovin
