// What every worksheet declares, sub-topic by sub-topic and wording by wording: its variables in
// order, which of them are solved for, the bounds of each given one and the display modes. The
// table is written from each family's worksheet tables, never read back from the sheets; where a
// sheet declares something else on purpose, the list of mends beside it says what and which fault
// that mends. A sheet that loses an input, or gains one its tables do not give it, fails here.
//
// A row is written "name[lower,upper]" for a given variable and "name*" for one solved for (its
// bounds are never used: a solved box can be neither edited nor stepped); "#3" follows a variable
// kept off the graphsheet's axis (display mode 3). "?" stands for a bound the tables leave to the
// program (worked from the problem, or the implementer's to choose) and is not compared.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/WorksheetLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace marovin::sheetdeclarations_test {
namespace {

using test::RecordingEquationForm;

// A row or mend with this set matches every wording. DeclarationFor takes the first row in array
// order whose set holds the wording, so a kAll row must come after any narrower row for the same
// id; that is why 1608's Wordings({5}) row stands above its kAll row, and a kAll row placed first
// would hide it.
constexpr WordingSet kAll = kEveryWording;

// One row of the tables: a sub-topic id, the wordings the row serves, and its variables in the row
// notation. An id may take several rows when its wordings declare different sheets, as 2308 does
// with four.
struct Declaration {
    // Compared exactly with ServedTemplateIds by EveryRowIsAServedSubTopic, so every id here must
    // be one the factory serves.
    std::int16_t id;
    // Tested as (wordings >> wording & 1U), so bit n stands for wording n; the test asks from
    // wording 1 up to NumProbs, and no other bits are read.
    WordingSet wordings;
    // The variables in order; empty where the sub-topic has no worksheet.
    const char* vars;
};

// The families' worksheet tables. A sub-topic's first row that names the wording serves it.
const Declaration kDeclarations[] = {
    // Bond valuation, yields and price volatility.
    {1000, kAll, "Coupon[30,70] Rate[6,14] Maturity[1,30] FaceVal[1000,1000]#3 MarkVal*"},
    {1001, kAll, "Coupon[30,70] Rate[6,14] Maturity[1,30] FaceVal[1000,1000]#3 PPQ*"},
    {1002, kAll, "Rate[6,14] Maturity[1,30] FaceVal[1000,1000]#3 ZCMV*"},
    {1003, kAll,
     "Coupon[30,70] Rate[6,14] Maturity[1,30] DaysNext[1,179] FaceVal[1000,1000]#3 CleanPrice*"},
    {1004, kAll, "Coupon[30,70] DaysNext[1,179] AccrInt*"},
    {1005, kAll,
     "Coupon[30,70] Rate[6,14] Maturity[1,30] DaysNext[1,179] FaceVal[1000,1000]#3 CleanPrice* "
     "AccrInt* FullPrice*"},
    {1006, kAll, "MarkVal[500,1500] Rate[6,14] Maturity[1,30] FaceVal[1000,1000]#3 Coupon*"},
    {1007, kAll, "MarkVal[500,1500] Rate[6,14] Maturity[1,30] FaceVal[1000,1000]#3 CouponRate*"},
    {1100, kAll, "MarkVal[500,1500] CouponRate[6,14] CouponYield*"},
    // The price's lower bound is ten times the problem's coupon.
    {1101, kAll, "MarkVal[?,1500] Coupon[30,70] Maturity[2,30] FaceVal[1000,1000]#3 YTM*"},
    {1102, kAll, "MarkVal[500,1500] Coupon[30,70] Maturity[2,30] FaceVal[1000,1000]#3 EAY*"},
    {1103, kAll, "MarkVal[500,1500] Coupon[30,70] CallPrice[1000,1400] CallYears[1,30] YTC*"},
    {1104, kAll,
     "MarkVal[500,1500] Coupon[30,70] Maturity[2,30] FaceVal[1000,1000]#3 CallYears[1,30] "
     "CallPrice[1000,1400] YTM* YTC* YTW*"},
    {1105, kAll,
     "MarkVal[500,1500] Coupon[30,70] Maturity[2,30] ReinvestRate[8,20] TotalReturnToMaturity*"},
    {1106, kAll, "Coupon[30,70] Maturity[2,30] Horizon[1,16] YTMSale[6,14] SalePrice*"},
    {1107, kAll,
     "MarkVal[500,1500] Coupon[30,70] Maturity[1,30] ReinvestRate[8,20] Horizon[1,16] "
     "YTMSale[6,14] TotalReturnToHorizon*"},

    // Bond price volatility.
    {1200, kAll,
     "MarkVal[500,1500] Coupon[30,70] Maturity[1,30] Rate[6,14] PriceOneBasisPointChange*"},
    {1201, kAll,
     "MarkVal[500,1500] Coupon[30,70] Maturity[1,30] Rate[6,14] SmallChangeInBasisPoints[-10,10] "
     "PercentPriceSmallChange*"},
    {1202, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] FaceVal[1,5000] MarkVal* MacaulayDuration*"},
    {1203, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] FaceVal[1,5000] MarkVal* ModifiedDuration*"},
    {1204, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] FaceVal[1,5000] MarkVal* AnnualDuration*"},
    {1205, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[1,30] SmallChangeInBasisPoints[-10,10] MarkVal* "
     "ModifiedDuration* "
     "PerPriceModDurSmallChange*"},
    {1206, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[1,30] SmallChangeInBasisPoints[-10,10] MarkVal* "
     "ModifiedDuration* "
     "PriceModDurationSmallChange*"},
    {1207, kAll, "CouponRate[6,14] Rate[6,14] Maturity[2,30] FaceVal[1,5000] MarkVal* Convexity*"},
    {1208, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] FaceVal[1,5000] MarkVal* AnnualConvexity*"},
    {1209, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] LargeChangeInBasisPoints[-400,400] MarkVal* "
     "ModifiedDuration* Convexity* "
     "PercentPriceLargeChange*"},
    {1210, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] SmallIncInBasisPoints[1,10] MarkVal* PMinus* "
     "PPlus* ApproxDuration*"},
    {1211, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] SmallIncInBasisPoints[1,10] MarkVal* PMinus* "
     "PPlus* ApproxDuration*"},
    {1212, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] SmallIncInBasisPoints[1,10] MarkVal* PMinus* "
     "PPlus* ApproxConvexity*"},
    {1213, kAll,
     "CouponRate[6,14] Rate[6,14] Maturity[2,30] SmallIncInBasisPoints[1,10] MarkVal* PMinus* "
     "PPlus* ApproxConvexity*"},

    // Interest rates: yields from 6 to 14 %, tax rates from 15 to 40 %, the curves from 0 to 1000.
    {1300, kAll, "1[6,14] 2[6,14] 3*"},
    {1301, kAll, "1[6,14] 2[6,14] 4*"},
    {1302, kAll, "1[6,14] 2[6,14] 5*"},
    {1303, kAll, "1[6,14] 6[15,40] 7*"},
    {1304, kAll, "1[6,14] 6[15,40] 8*"},
    {1305, kAll, "9[0,1000] 10[0,1000] 18[0,1000] 11*"},
    {1306, kAll, "9[0,1000] 10[0,1000] 11[0,1000] 19[0,1000] 12*"},
    {1307, kAll, "9[0,1000] 10[0,1000] 11[0,1000] 12[0,1000] 20[0,1000] 13*"},
    {1308, kAll, "9[0,1000] 10[0,1000] 31[0,1000] 38*"},
    {1309, kAll, "9[0,1000] 10[0,1000] 11[0,1000] 32[0,1000] 38*"},
    {1310, kAll, "9[0,1000] 10[0,1000] 11[0,1000] 12[0,1000] 33[0,1000] 38*"},
    {1311, kAll, "10[0,1000] 11[0,1000] 25*"},
    {1312, kAll, "11[0,1000] 12[0,1000] 26*"},
    {1313, kAll, "13[0,1000] 14[0,1000] 28*"},
    {1314, kAll, "23[0,1000] 24[0,1000] 25[0,1000] 11*"},
    {1315, kAll, "23[0,1000] 24[0,1000] 25[0,1000] 26[0,1000] 12*"},

    // Time value of money. Where a bound is another figure of the problem (the present value
    // below the future value, the growth below the rate) it is not compared.
    {1500, kAll, "5[1,100000] 0[0.1,50] 4[1,100] 6*"},
    {1501, kAll, "5[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 6*"},
    {1502, kAll, "6[1,1000000] 0[0.1,50] 4[1,100] 5*"},
    {1503, kAll, "6[1,1000000] 0[0.1,50] 4[1,100] 1[1,365] 5*"},
    {1504, kAll, "6[?,1000000] 5[1,?] 4[1,100] 0*"},
    {1505, kAll, "6[?,1000000] 5[1,?] 4[1,100] 1[1,365] 0*"},
    {1506, kAll, "6[?,1000000] 5[1,?] 4[1,100] 1[1,365] 0*"},
    {1600, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 10*"},
    {1601, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 10*"},
    {1602, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 8*"},
    {1603, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 8*"},
    {1604, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 10*"},
    {1605, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 10*"},
    {1606, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 8*"},
    {1607, kAll, "7[1,1000000] 0[0.1,50] 4[1,100] 1[1,365] 8*"},
    {1608, Wordings({5}), "10[1,1000000] 7[1,100000] 4[1,100] 1[1,365] 0*"},
    {1608, kAll, "8[13000,1000000] 7[1,100000] 4[1,100] 1[1,365] 0*"},
    {1609, Wordings({5}), "10[1,1000000] 7[1,100000] 4[1,100] 1[1,365] 0*"},
    {1609, kAll, "8[1,1000000] 7[1,100000] 4[1,100] 1[1,365] 0*"},
    {1610, Wordings({1, 2}), "8[1,1000000] 0[0.1,50] 4[1,100] 1[1,365] 7*"},
    {1610, kAll, "10[1,1000000] 0[0.1,50] 4[1,100] 1[1,365] 7*"},
    {1611, Wordings({1, 2}), "8[1,?] 7[1,100000] 0[0.1,50] 4*"},
    {1611, kAll, "10[1,1000000] 7[1,100000] 0[0.1,50] 4*"},
    {1612, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 10* 11*"},
    {1613, kAll, "7[1,100000] 0[0.1,50] 4[1,100] 1[1,365] 8* 9*"},
    {1700, kAll, "12[1,100000] 0[5,50] 14*"},
    {1701, kAll, "12[1,100000] 0[5,50] 1[1,365] 14*"},
    {17202, kAll, "12[1,100000] 0[?,50] 13[5,?] 14*"},
    {1703, kAll, "12[1,100000] 0[?,50] 13[5,?] 1[1,365] 14*"},
    {1704, kAll, "14[1,100000] 12[1,1000000] 13[5,?] 1[1,365] 0*"},

    // Mortgages: the pool and its pass-through.
    {1400, kAll, "12[0.01,15] 13*"},
    {1401, kAll, "4[1,360] 32* 10*"},
    {1402, kAll, "32[0.2,6] 11[50,150] 13*"},
    {1403, kAll, "2[0.1,20] 4[1,60] 0[5,45] 5[0,500] 6*"},
    {1404, kAll, "3[0.1,20] 5[0,500] 8*"},
    {1405, kAll, "5[0,500] 9[0,500] 13[1e-05,1] 15*"},
    // The rate's lower bound is the program's to choose.
    {1406, kAll, "2[?,14] 3[0,14] 4[4,45] 0[4,45] 5[0,500] 11[50,150] 13* 15* 6* 7* 9* 8* 16*"},
    // The loan.
    {1410, kAll, "22[1,10000] 18[0,10000] 21*"},
    // The appraised value's bounds are the program's to choose.
    {1411, kAll, "24[?,?] 17[0,300000] 23*"},
    {1412, kAll, "2[1,20] 0[1,50] 17[1000,3000000] 18*"},
    {1413, kAll, "2[1,20] 4[1,60] 0[5,50] 17[1000,3000000] 19*"},
    {1414, kAll, "2[1,20] 4[1,60] 0[5,50] 17[1000,3000000] 20*"},
    // The CMO tranches.
    {1420, kAll, "2[0.01,14] 4[4,45] 0[10,20] 11[50,150] 5[0,500] 28[0,14] 25[0,14] 15* 26* 30*"},
    {1421, kAll, "2[0.01,14] 4[4,45] 0[4,45] 11[50,150] 5[0,500] 28[0,14] 25[0,14] 9* 26* 30*"},
    {1422, kAll, "2[0.01,14] 4[4,45] 0[4,45] 11[50,150] 28[0,14] 25[0,14] 29* 27* 31*"},
    {1423, kAll,
     "2[0.01,14] 4[4,45] 0[4,45] 11[50,150] 5[0,500] 28[0,14] 25[0,14] 15* 29* 26* 27* 16*"},
    {1424, kAll,
     "2[0.01,14] 4[4,45] 0[4,45] 11[50,150] 5[0,500] 28[0,14] 25[0,14] 9* 29* 26* 27* 16*"},
    // The security's analytics; the monthly yield's lower bound is the program's to choose.
    {1430, kAll, "40[?,20] 42*"},
    {1431, kAll, "2[0.1,20] 4[4,45] 0[1,30] 11[50,150] 43* 41* 44*"},
    {1432, kAll, "2[0.1,20] 4[4,45] 0[4,45] 11[50,150] 47* 48* 45* 46* 49*"},
    {1433, kAll, ""},
    {1434, kAll, ""},
    {1435, kAll, ""},
    {1436, kAll, ""},

    // Bonds with embedded options.
    {1800, kAll, "3[1,30] 2[30,70] 4[1000,1400] 1[500,1500] 0*"},
    {1801, kAll, "3[1,30] 7[2,30] 4[1000,1400] 40[1000,1000]#3 2[30,70] 1[500,1500] 0* 6* 5*"},
    {1802, kAll, "10[1,10] 11[6,14] 1[500,1500] 8* 9* 36*"},
    {1803, kAll, "10[1,10] 11[6,14] 1[500,1500] 8* 9* 12*"},
    {1804, kAll, "13[1000,1400] 15[1000,1400] 17[0,500] 16[500,1500] 19*"},
    {1805, kAll, "13[1000,1400] 15[1000,1400] 14[1000,1400] 17[0,500] 16[500,1500] 18[0,500] 20*"},
    {1806, kAll, "25[2,30] 26[6,14] 11[6,14] 21[0,0] 22[0,0] 23[0,0] 24[0,0] 4[1000,1400] 41* 31*"},
    {1807, kAll, "25[2,30] 26[6,14] 11[6,14] 29[6,14] 30[0,0] 4[1000,1400] 41* 31*"},
    {1808, kAll,
     "25[2,30] 26[6,14] 11[6,14] 21[0,0] 22[0,0] 23[0,0] 24[0,0] 4[1000,1400] 41* 31* 27*"},
    {1809, kAll, "25[2,30] 26[6,14] 11[6,14] 29[6,14] 30[0,0] 4[1000,1400] 41* 31* 27*"},
    {1810, kAll, "28[0,500] 4[1000,1400] 32*"},
    {1811, kAll, "28[0,500] 31[1000,1400] 4[1000,1400] 33*"},
    {1812, kAll, "16[500,1500] 37[0,0] 35[1000,1400] 19[0,0] 34*"},
    {1813, kAll, "16[500,1500] 37[0,0] 38[0,0] 35[1000,1400] 19[0,0] 20[0,0] 39*"},

    // The CAPM: the sheet follows what the question states. The required return's upper bound is
    // the program's to choose.
    {2000, Wordings({1, 2, 3}), "Ret[0.1,?] Beta[-1,3] MktRate[0.1,30] TBill*#3"},
    {2000, kAll, "Ret[0.1,?] Beta[-1,3] Prem[0.1,20] TBill*#3"},
    {2001, kAll, "TBill[0.1,10]#3 Ret[0.1,?] Beta[-1,3] MktRate*"},
    {2002, kAll, "MktRate[0.1,30] TBill[0.1,10]#3 Prem*"},
    {2003, Wordings({1, 2, 3}), "TBill[0.1,10]#3 MktRate[0.1,30] Beta[-1,3] Ret*"},
    {2003, kAll, "TBill[0.1,10]#3 Prem[0.1,20] Beta[-1,3] Ret*"},
    {2004, Wordings({1, 4, 5}), "TBill[0.1,10]#3 Ret[0.1,?] MktRate[0.1,30] Prem[0.1,20] Beta*"},
    {2004, kAll, "TBill[0.1,10]#3 Ret[0.1,?] Prem[0.1,20] Beta*"},
    // The decision's sheet is the program's to choose.
    {2005, kAll, "TBill[0.1,10]#3 MktRate[0.1,30] Beta[-1,3] Ret*"},
    {2006, kAll, "X1[1,99]#3 X2[1,99]#3 Beta1[-1,3] Beta2[-1,3] BetaP*"},
    {2007, kAll, "X1[1,99]#3 X2[1,99]#3 X3[1,98]#3 Beta1[-1,3] Beta2[-1,3] Beta3[-1,3] BetaP*"},
    {2008, kAll, "X1[1,99]#3 X2[1,99]#3 X3[1,98]#3 Beta1[-1,3] Beta2[-1,3] BetaP[-1,3] Beta3*"},

    // Cost of capital. The share price's and the debt-equity ratio's bounds are the program's
    // to choose.
    {2300, Wordings({1, 2}), "TBill[0.1,10] Beta[-1,3] MktRate[0.1,20] Rate*"},
    {2300, kAll, "TBill[0.1,10] Beta[-1,3] Prem[0.1,20] Rate*"},
    {2301, kAll, "Price[?,?] D0[1,50] Growth[1,20] D1* Rate*"},
    {2302, kAll, "Price[?,?] Growth[1,20] D1[1,50] Rate*"},
    {2303, kAll, "Price[?,?] D0[1,50] Growth[1,20] Flot[1,10] D1* NPrice* Rate*"},
    {2304, kAll, "Price[?,?] Growth[1,20] D1[1,50] Flot[1,10] NPrice* Rate*"},
    {2305, kAll, "MktValue[800,2000] Coupon[1,500] Mat[1,30] 1000[1000,1000] PreRate*"},
    {2306, kAll,
     "MktValue[800,2000] Coupon[1,500] Mat[1,30] 1000[1000,1000] TaxRate[20,60] PreRate* "
     "RateCD*"},
    {2307, kAll,
     "MktValue[800,2000] Flot[1,10] Coupon[1,500] Mat[1,30] 1000[1000,1000] TaxRate[20,60] "
     "NetPrice* PreRate* RateCD*"},
    {2308, Wordings({1, 2, 3}),
     "CapE[1,99] CapD[1,99] TaxRate[20,60] CostE[15,30] PreCostD[1,10] CostD* WACC*"},
    {2308, Wordings({4, 5, 6}), "CapE[1,99] CapD[1,99] CostE[15,30] CostD[1,10] WACC*"},
    {2308, Wordings({7}), "DByE[?,?] TaxRate[20,60] CostE[15,30] PreCostD[1,10] CostD* WACC*"},
    {2308, kAll, "DByE[?,?] CostE[15,30] CostD[1,10] CapE* CapD* WACC*"},
    {2309, Wordings({1, 2, 3}),
     "CapE[1,99] CapD[1,99] CapP[1,99] CostE[15,30] PreCostD[1,10] CostP[10,15] TaxRate[20,60] "
     "CostD* WACC*"},
    {2309, kAll, "CapE[1,99] CapD[1,99] CapP[1,99] CostE[15,30] CostD[1,10] CostP[10,15] WACC*"},
    {2310, kAll, "WACC[1,30] CapE[1,99] CapD[1,99] CostE[15,30] TaxRate[20,60] CostD* PreCostD*"},
    {2311, kAll, "WACC[1,30] CapE[1,99] CapD[1,99] CostE[15,30] CostD*"},
    {2312, kAll, "WACC[1,30] CapE[1,99] CapD[1,99] PreCostD[1,10] TaxRate[20,60] CostD* CostE*"},
    {2313, kAll, "WACC[1,30] CapE[1,99] CapD[1,99] CostE[15,30] PreCostD[1,10] CostD* TaxRate*"},

    // Project valuation: only the working capital follows the wording.
    {2400, kAll, "CF0[1,12] CF1[1,12] N[5,20] Rate[5,30] PVIFA* NPV*"},
    {2401, kAll, "CF0[1,12] N[5,20] Rate[5,30] NPV*"},
    {2402, kAll, "CF0[1,12] CF1[1,12] Rate[5,30] N[5,20] Growth[1,30] PVIFA* NPV*"},
    {2403, kAll, "CF1[1,12] N[5,20] Rate[5,30] NPV[1,100] PVIFA* CF0*"},
    {2404, kAll,
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] P1* PVIFA* "
     "NPV*"},
    {2405, Wordings({1, 2, 3, 4}),
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] WC[0.1,5] P1* "
     "PVIFA* NPV*"},
    {2405, kAll,
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] IP[0.1,5] "
     "AP[0.1,5] AR[0.1,5] WC* P1* PVIFA* NPV*"},
    {2406, kAll,
     "CF0[1,12] N[5,20] BV[0.1,5] MV[0.1,5] Rev1[7,15] Cost1[3.5,6] Rate[5,30] Tc[20,60] Dep1* "
     "P1* NPV*"},
    {2407, kAll, "CF0[1,12] CF1[1,12] N[5,20] IRR*"},
    {2408, kAll,
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] P1* IRR*"},
    {2409, kAll, "CF0[1,12] N[5,20] IRR*"},
    {2410, kAll, "CF0[1,12] CF1[1,12] Rate[5,30] Growth[1,30] N[5,20] RPrime* IRR*"},
    {2411, kAll, "CF0[1,12] CF1[1,12] Rate[5,30] N[5,20] PI*"},
    {2412, Wordings({1, 2, 3, 4}),
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] WC[0.1,5] P1* "
     "PI*"},
    {2412, kAll,
     "CF0[1,12] Rev1[7,15] Cost1[3.5,6] Dep1[0.1,5] N[5,20] Rate[5,30] Tc[20,60] IP[0.1,5] "
     "AP[0.1,5] AR[0.1,5] WC* P1* PI*"},
    {2413, kAll, "CF0[1,12] CF1[1,12] N[5,20] Rate[5,30] EAC*"},
    {2414, kAll, "CF0[1,12] N[5,20] Rate[5,30] EAC*"},

    // Financial statements, in whole dollars.
    {2500, kAll, "33[100001,1000000] 35[1,100000] 36[1,1000000] 42*"},
    {2501, kAll,
     "22[100001,10000000] 23[100001,10000000] 25[100001,1000000] 27[100001,1000000] "
     "29[100001,1000000] 32[100001,1000000] 24* 26* 28* 30* 33*"},
    {2502, kAll,
     "22[100001,10000000] 23[100001,10000000] 25[100001,1000000] 27[100001,1000000] 24* 26* 28*"},
    {2503, kAll, "22[100001,10000000] 23[100001,10000000] 24*"},
    {2504, kAll, "33[100001,1000000] 27[100001,1000000] 34*"},
    {2505, kAll, "22[100001,10000000] 10[100001,10000000] 43*"},
    {2506, kAll, "5[100001,10000000] 15[100001,10000000] 44*"},
    {2507, kAll, "5[100001,10000000] 15[100001,10000000] 45*"},
    {2508, kAll,
     "0[100001,10000000] 1[100001,10000000] 2[100001,10000000] 15[100001,10000000] 46*"},
    {2509, kAll, "15[100001,10000000] 16[100001,10000000] 10[100001,10000000] 47*"},
    {2510, kAll, "15[100001,10000000] 16[100001,10000000] 20[100001,10000000] 48*"},
    {2511, kAll, "33[100001,1000000] 20[100001,10000000] 49*"},

    // Stock valuation and the mixed and unequal cash flows. The horizon's upper bound is the
    // problem's own forecast years where the sheet has a table of them.
    {2100, kAll, "1[1,50] 11[10,30] 3[1,9] 7*"},
    {2101, kAll, "8[1,50] 11[10,30] 3[1,9] 7*"},
    {2102, kAll, "0[1,50] 11[10,30] 3[1,9] 1* 7*"},
    {2103, kAll, "1[1,50] 11[10,30] 3[1,9] 7*"},
    {2104, kAll, "5[1,10] 0[1,50] 11[10,30] 4[1,9] 6[1,150] 7*"},
    {2105, kAll, "5[1,?] 11[10,30] 6[1,150] 7*"},
    {2106, kAll, "5[1,10] 0[1,50] 11[10,30] 3[1,9] 4[1,9] 7*"},
    {2107, kAll, "5[1,?] 11[10,30] 3[1,9] 7*"},
    {2108, kAll, "0[1,50] 3[1,9] 7[1,150] 1* 11*"},
    {2109, kAll, "8[1,15] 9[0.1,10] 7[1,150] 11* 13*"},
    {2110, kAll, "1[1,50] 11[10,30] 7[1,150] 3*"},
    {2111, kAll, "0[1,50] 11[10,30] 7[1,150] 3*"},
    {1705, kAll, "5[1,10] 0[1,50] 11[10,30] 3[1,9] 7*"},
    {1706, kAll, "5[1,?] 11[10,30] 3[1,9] 7*"},
    {2112, kAll, "5[1,?] 11[10,30] 7*"},
    {2113, kAll, "5[1,?] 11[10,30] 14*"},

    // Portfolio diversification: weights from 1 to 99 %, returns and ratios from 1 to 30.
    {2200, kAll, "4[1,99] 5[1,99] 7[1,30] 9[1,30] 13*"},
    {2201, kAll, "4[1,99] 5[1,99] 6[1,99] 7[1,30] 9[1,30] 11[1,30] 13*"},
    {2202, kAll, "4[1,99] 5[1,99] 7[1,30] 9[1,30] 13* 15*"},
    {2203, kAll, "4[1,99] 5[1,99] 6[1,99] 7[1,30] 9[1,30] 11[1,30] 13* 15*"},
    {2204, kAll, "4[1,99] 5[1,99] 7[1,30] 9[1,30] 13* 15* 17*"},
    {2205, kAll, "4[1,99] 5[1,99] 6[1,99] 7[1,30] 9[1,30] 11[1,30] 13* 15* 17*"},
    {2206, kAll, "4[1,99] 5[1,99] 7[1,30] 9[1,30] 8[1,30] 10[1,30] 13* 14* 19*"},
    {2207, kAll,
     "4[1,99] 5[1,99] 6[1,99] 7[1,30] 9[1,30] 11[1,30] 8[1,30] 10[1,30] 12[1,30] 13* 14* 19*"},
    {2208, kAll, "4[1,99] 5[1,99] 20[1,30] 21[1,30] 23*"},
    {2209, kAll, "4[1,99] 5[1,99] 6[1,99] 20[1,30] 21[1,30] 22[1,30] 23*"},
    {2210, kAll, "4[1,99] 5[1,99] 6[1,99] 20[1,30] 21[1,30] 23[1,30] 22*"},
    {2211, kAll, "4[1,99] 5[1,99] 26[1,30] 27[1,30] 29[1,30] 30*"},
    {2212, kAll, "4[1,99] 5[1,99] 26[1,30] 27[1,30] 28[1,30] 30*"},
};

// What a sheet does otherwise on purpose: in the rows of the sub-topics `ids` that serve
// `wordings`, the variable the tables write `table` is declared `declared` (none where the mend
// is in what the sheet works, not in what it declares), and `fault` is what that mends.
struct Mend {
    // The mend applies to a row whose id is in this list. It must never be empty: the final check
    // prints ids.front() when the mend goes unused.
    std::vector<std::int16_t> ids;
    // Read with the same bit test as Declaration::wordings, so Wordings({3, 4, 5}) limits 1610's
    // and 1611's widening to those three wordings.
    WordingSet wordings;
    // The token exactly as the row writes it, matched by plain string equality before any "?"
    // relaxing. Null marks a mend in what the sheet works: such a mend only counts as used and
    // changes nothing that is compared.
    const char* table;
    // The token that replaces every copy of the table's token in the expected list. Since it then
    // takes the table's place in Reads, a "?" in it would also match any bound. The name may
    // differ, as 2505's inventory mend shows by turning variable 10 into variable 3.
    const char* declared;
    // Never null: the final check builds a std::string from it and needs it to run past 20
    // characters, so each mend states what it mends.
    const char* fault;
};

// A bound the tables give that refuses figures the problems themselves draw or print, so that the
// worksheet rejected the problem's own figure and a graph could not reach it.
constexpr const char* kRefusesDrawnFigures =
    "bound widened to hold the figures the template draws: the tables' bound refuses the "
    "problem's own figure";

// The sub-topics whose period count 4 is a given figure bounded [1,100]. 1611 is not among them
// because both of its rows solve for 4 ("4*"). The mend's token would then be missing from those
// rows, and the found check would fail.
const std::vector<std::int16_t> kTimeValueIds = {1500, 1501, 1502, 1503, 1504, 1505, 1506,
                                                 1600, 1601, 1602, 1603, 1604, 1605, 1606,
                                                 1607, 1608, 1609, 1610, 1612, 1613};
// Every project row that writes CF1[1,12]. Each listed id must hold that token, or the found check
// fails for it. 2401 and the other rows with no level flow are left out for that reason.
const std::vector<std::int16_t> kLevelFlowIds = {2400, 2402, 2403, 2407, 2410, 2411, 2413};

// Applied in array order to a copy of the row's tokens. A mend whose table token equals an earlier
// mend's declared token would act on the earlier result. Each entry must match at least one served
// id and wording, or the test's last loop fails it. When it matches and its table token is not
// null, that token must occur in the row.
const Mend kMends[] = {
    // Bounds that refuse the problems' own figures.
    {{1300, 1301, 1302},
     kAll,
     "2[6,14]",
     "2[3,14]",
     "bound widened to hold the figures the template draws: the Treasury yield lies 0.50 to "
     "2.50 points below a bond yield of 6 % and more, below the tables' 6 %"},
    {kTimeValueIds, kAll, "4[1,100]", "4[0.5,100]",
     "bound widened to hold the figures the template draws: a single amount compounded within "
     "the year may be held for half a year"},
    {{1608, 1609},
     Wordings({5}),
     "10[1,1000000]",
     "10[1,2000000]",
     "bound widened to hold the figures the template draws: twenty years of $13,200 a year at "
     "14 % compounded weekly come to about $1.45 million"},
    {{1610, 1611},
     Wordings({3, 4, 5}),
     "10[1,1000000]",
     "10[1,2000000]",
     "bound widened to hold the figures the template draws, as 1608: future values to about "
     "$1.45 million"},
    {{17202, 1703, 1704},
     kAll,
     "13[5,?]",
     "13[0.1,?]",
     "bound widened to hold the figures the template draws: growth rates are drawn from 3.0 %"},
    {{1704},
     kAll,
     "14[1,100000]",
     "14[1,100000000]",
     "bound widened to hold the figures the template draws: a fund of a year's payments over a "
     "rate a tenth of a point above the growth reaches $29 million"},
    {{1804, 1805},
     kAll,
     "13[1000,1400]",
     "13[0,500]",
     "a call on the tree is worth a few dollars: the tables' 1000 to 1400 refuse it"},
    {{1804, 1805},
     kAll,
     "15[1000,1400]",
     "15[0,500]",
     "a call on the tree is worth a few dollars: the tables' 1000 to 1400 refuse it"},
    {{1805},
     kAll,
     "14[1000,1400]",
     "14[0,500]",
     "a call on the tree is worth a few dollars: the tables' 1000 to 1400 refuse it"},
    {{1804, 1805},
     kAll,
     "17[0,500]",
     "17[500,1500]",
     "a bond on the tree is worth about its par: the tables' 0 to 500 refuse it"},
    {{1805},
     kAll,
     "18[0,500]",
     "18[500,1500]",
     "a bond on the tree is worth about its par: the tables' 0 to 500 refuse it"},
    {{1810, 1811},
     kAll,
     "28[0,500]",
     "28[500,1500]",
     "a bond is worth about its par: the tables' 0 to 500 refuse it"},
    {{1811},
     kAll,
     "31[1000,1400]",
     "31[0,500]",
     "a call is worth a few dollars: the tables' 1000 to 1400 refuse it"},
    {{1812, 1813},
     kAll,
     "35[1000,1400]",
     "35[500,1500]",
     "a callable bond is worth about its par, below the tables' 1000 at times"},
    {{1806, 1808},
     kAll,
     "21[0,0]",
     "21[1,3]",
     "a given figure bounded 0 to 0 refuses its own value: the factor could not be entered nor "
     "graphed"},
    {{1806, 1808},
     kAll,
     "22[0,0]",
     "22[0.1,1]",
     "a given figure bounded 0 to 0 refuses its own value"},
    {{1806, 1808},
     kAll,
     "23[0,0]",
     "23[1,1.5]",
     "a given figure bounded 0 to 0 refuses its own value"},
    {{1806, 1808},
     kAll,
     "24[0,0]",
     "24[0,1]",
     "a given figure bounded 0 to 0 refuses its own value"},
    {{1807, 1809},
     kAll,
     "30[0,0]",
     "30[1,100]",
     "a given figure bounded 0 to 0 refuses its own value: the volatility could not be entered"},
    {{1807, 1809},
     kAll,
     "29[6,14]",
     "29[0,14]",
     "bound widened to hold the figures the template draws: growth rates of the short rate "
     "are drawn below 6 %"},
    {{1812, 1813},
     kAll,
     "37[0,0]",
     "37[0,30]",
     "a given figure bounded 0 to 0 refuses its own value"},
    {{1813}, kAll, "38[0,0]", "38[0,500]", "a given figure bounded 0 to 0 refuses its own value"},
    {{1812, 1813},
     kAll,
     "19[0,0]",
     "19[0,1]",
     "a given figure bounded 0 to 0 refuses its own value"},
    {{1813}, kAll, "20[0,0]", "20[0,1]", "a given figure bounded 0 to 0 refuses its own value"},
    {{2104, 2106}, kAll, "4[1,9]", "4[1,10]", kRefusesDrawnFigures},
    {{2104, 2105},
     kAll,
     "6[1,150]",
     "6[1,250]",
     "bound widened to hold the figures the template draws: seven years of 10 % growth from "
     "$5.70 sell for about $222"},
    {{2109},
     kAll,
     "8[1,15]",
     "8[0.1,15]",
     "bound widened to hold the figures the template draws: a quarter's dividend runs from "
     "about $0.85"},
    {{2211, 2212},
     kAll,
     "26[1,30]",
     "26[0.0001,1]",
     "the variances are printed as decimals (0.0144), far below the tables' 1 to 30"},
    {{2211, 2212},
     kAll,
     "27[1,30]",
     "27[0.0001,1]",
     "the variances are printed as decimals, far below the tables' 1 to 30"},
    {{2211},
     kAll,
     "29[1,30]",
     "29[-1,1]",
     "the covariance is printed as a decimal and may be negative"},
    {{2212},
     kAll,
     "28[1,30]",
     "28[-1,1]",
     "a correlation lies between -1 and 1, outside the tables' 1 to 30"},
    {{2300},
     kAll,
     "Beta[-1,3]",
     "Beta[-1,6]",
     "bound widened to hold the figures the template draws: betas up to 6 (a cost of equity of "
     "35 % over a bill rate of 7 % and a market of 12 %)"},
    {{2305, 2306, 2307},
     kAll,
     "MktValue[800,2000]",
     "MktValue[400,2400]",
     "bound widened to hold the figures the template draws: prices from about $436 to $2,307"},
    {{2308, 2309, 2310, 2311, 2313},
     kAll,
     "CostE[15,30]",
     "CostE[10,30]",
     "bound widened to hold the figures the template draws: costs of equity from 13 %"},
    {kLevelFlowIds, kAll, "CF1[1,12]", "CF1[0.5,12]",
     "bound widened to hold the figures the template draws: a level flow can be as low as "
     "$0.95 million"},
    {{2403},
     kAll,
     "NPV[1,100]",
     "NPV[-10,100]",
     "bound widened to hold the figures the template draws: a project can be worth less than "
     "it costs"},
    {{2500, 2504, 2511},
     kAll,
     "33[100001,1000000]",
     "33[0,50000000]",
     "the statements' amounts may be anything from nothing to the largest statements drawn "
     "(total assets to about $19.6 million): the tables' bounds refuse them"},
    {{2500}, kAll, "35[1,100000]", "35[0,50000000]", "as the other amounts of the statements"},
    {{2500},
     kAll,
     "36[1,1000000]",
     "36[1,10000000]",
     "bound widened to hold the figures the template draws: shares up to about 1.5 million"},
    {{2501, 2502, 2503, 2505},
     kAll,
     "22[100001,10000000]",
     "22[0,50000000]",
     "as the other amounts of the statements"},
    {{2501, 2502, 2503},
     kAll,
     "23[100001,10000000]",
     "23[0,50000000]",
     "as the other amounts of the statements"},
    {{2501, 2502},
     kAll,
     "25[100001,1000000]",
     "25[0,50000000]",
     "as the other amounts of the statements"},
    {{2501, 2502, 2504},
     kAll,
     "27[100001,1000000]",
     "27[0,50000000]",
     "as the other amounts of the statements"},
    {{2501},
     kAll,
     "29[100001,1000000]",
     "29[0,50000000]",
     "as the other amounts of the statements"},
    {{2501},
     kAll,
     "32[100001,1000000]",
     "32[0,50000000]",
     "as the other amounts of the statements"},
    {{2505},
     kAll,
     "10[100001,10000000]",
     "3[1,50000000]",
     "the inventory turnover is the sales over the inventory, not over the total assets: the "
     "sheet takes the inventory, which a turnover divides by and so is at least $1"},
    {{2506, 2507},
     kAll,
     "5[100001,10000000]",
     "5[0,50000000]",
     "as the other amounts of the statements"},
    {{2506, 2507, 2508, 2509, 2510},
     kAll,
     "15[100001,10000000]",
     "15[1,50000000]",
     "as the other amounts of the statements; a ratio divides by it, so at least $1"},
    {{2508}, kAll, "0[100001,10000000]", "0[0,50000000]", "as the other amounts of the statements"},
    {{2508}, kAll, "1[100001,10000000]", "1[0,50000000]", "as the other amounts of the statements"},
    {{2508}, kAll, "2[100001,10000000]", "2[0,50000000]", "as the other amounts of the statements"},
    {{2509, 2510},
     kAll,
     "16[100001,10000000]",
     "16[0,50000000]",
     "as the other amounts of the statements"},
    {{2509},
     kAll,
     "10[100001,10000000]",
     "10[1,50000000]",
     "as the other amounts of the statements; a ratio divides by it, so at least $1"},
    {{2510, 2511},
     kAll,
     "20[100001,10000000]",
     "20[1,50000000]",
     "as the other amounts of the statements; a ratio divides by it, so at least $1"},
    {{1410},
     kAll,
     "22[1,10000]",
     "22[1,20000]",
     "bound widened to hold the figures the template draws: incomes run to 3.5 times the "
     "largest payment, about $12,100 a month"},

    // Mends in what a sheet works.
    {{1406},
     kAll,
     nullptr,
     nullptr,
     "the tables leave six of the seven results declared on the sheet at \"?\" after a solve; "
     "the sheet reports every result it works, the cash flow last, and takes the scheduled "
     "principal to the thousand dollars its box and the problem hold it to, so that the "
     "problem's own figures give its cash flow back to the last digit"},
    {{1431},
     kAll,
     nullptr,
     nullptr,
     "a pass-through rate drawn anew on every solve made two solves of the same figures differ "
     "and a graph plot noise; the sheet keeps the problem's own servicing spread"},
    {{1422},
     kAll,
     nullptr,
     nullptr,
     "as 1431: tranche B's coupon is worked at the problem's own servicing spread below the "
     "sheet's mortgage rate, not at a spread drawn anew on every solve"},
    {{1423, 1424},
     kAll,
     nullptr,
     nullptr,
     "as 1431: the accrual tranche's coupon is worked at the problem's own servicing spread, not "
     "at a spread drawn anew on every solve; and since the question prints the tranches' coupons "
     "but not the pass-through rate, tranche A's flow adds both tranches' interest at the "
     "coupons as printed, as the marked answer does"},
    {{1202, 1203, 1204, 1207, 1208},
     kAll,
     nullptr,
     nullptr,
     "the coupon these sheets work from is the coupon rate on the sheet's face value, so that a "
     "changed face value moves the coupon with it"},
    {{2305, 2306, 2307},
     kAll,
     nullptr,
     nullptr,
     "a rate that RATE cannot find is said (\"Unable to solve equation\"), never shown as a "
     "figure"},
};

// A bound as the table writes it: "0.01", "14", "1e-05", "3000000".
std::string BoundText(const Variant& bound) {
    // Prints a bound so that it compares character for character with the row text; the test only
    // needs this to match the rows, not to round-trip a value.
    std::ostringstream out;
    // With the default float format this acts like %g with ten significant digits. 3000000 and
    // 100000000 print whole where six digits would give "3e+06" and "1e+08". 0.0001 stays
    // "0.0001", and 1e-05 turns to exponent form, as 1405's row writes it.
    out.precision(10);
    // The bound is printed as a double whatever the Variant holds, so a bound of 1000 prints
    // "1000" and never "1000.0".
    out << VariantToDouble(bound);
    return out.str();
}

// A declared variable as a row writes it.
std::string Token(const CForVar& v) {
    // The row notation starts with the bare variable name, which may be a number such as "40" or a
    // word such as "MarkVal".
    std::string token = v.varName();
    // A solved variable gets "*" and no bounds, because a solved box can be neither edited nor
    // stepped. Such a token never holds '[', which is why Reads compares it only exactly.
    if (v.varSolve()) {
        token += "*";
    } else {
        // Both bounds go through BoundText, so Coupon with bounds 30 and 70 reads "Coupon[30,70]".
        token += "[" + BoundText(v.varLBound()) + "," + BoundText(v.varUBound()) + "]";
    }
    // Display mode 1 is left unwritten. Any other mode follows the rest of the token, so a solved
    // TBill in mode 3 reads "TBill*#3", as 2000's rows write it.
    if (v.varDisplayMode() != 1) {
        token += "#" + std::to_string(v.varDisplayMode());
    }
    // The finished token, such as "FaceVal[1000,1000]#3", which the test compares with the row's
    // token at the same position.
    return token;
}

// Splits a row on whitespace. An empty row (1433 to 1436) gives no tokens, so those sheets pass
// only when they declare no variable at all.
std::vector<std::string> Split(const std::string& text) {
    // Filled in row order; the order is part of what is compared, so a sheet that declares the
    // right variables in another order fails.
    std::vector<std::string> tokens;
    std::istringstream in(text);
    // Stream extraction drops leading and repeated spaces, so the double space where a long row's
    // literals are joined adds no empty token.
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    // Returned by value and then edited in place by the mends.
    return tokens;
}

// Whether a declared token reads as the table's, "?" bounds matching any.
bool Reads(const std::string& declared, const std::string& table) {
    // An exact match settles most tokens, including every solved one and every row without "?".
    if (declared == table) {
        return true;
    }
    // Only a table token with a "?" is compared part by part; without one, any difference in a
    // bound is a mismatch.
    if (table.find('?') == std::string::npos) {
        return false;
    }
    // Splits "name[lower,upper]rest" into four parts: name, lower, upper and the trailing display
    // mode. A token with no brackets comes back whole as one part.
    const auto parts = [](const std::string& t) {
        // The comma and the bracket are searched from the opening bracket onward. When '[' is
        // missing, find from npos gives npos, so the one-part return below is taken.
        const std::size_t open = t.find('[');
        const std::size_t comma = t.find(',', open);
        const std::size_t close = t.find(']', comma);
        if (open == std::string::npos || comma == std::string::npos || close == std::string::npos) {
            // A single part makes the size check below fail, so a solved declared token never
            // reads as a bounded table token.
            return std::vector<std::string>{t};
        }
        // For "MarkVal[?,1500]" the parts are "MarkVal", "?", "1500" and "". For
        // "FaceVal[1000,1000]#3" the last part is "#3".
        return std::vector<std::string>{t.substr(0, open), t.substr(open + 1, comma - open - 1),
                                        t.substr(comma + 1, close - comma - 1),
                                        t.substr(close + 1)};
    };
    // The parts of the sheet's own token.
    const std::vector<std::string> d = parts(declared);
    // The parts of the row's token, which is where any "?" stands.
    const std::vector<std::string> e = parts(table);
    // Both tokens must be bounded ones; a bounded token set against a solved one never reads the
    // same.
    if (d.size() != 4 || e.size() != 4) {
        return false;
    }
    // Every part but a "?" must match, so the name, the other bound and the display mode still
    // count. A declared "MarkVal[550,1500]" reads as "MarkVal[?,1500]", while "MarkVal[550,1400]"
    // does not.
    for (std::size_t i = 0; i < 4; ++i) {
        // Only the table's part is tested for "?"; a "?" the sheet itself printed would have to
        // match exactly.
        if (e[i] != "?" && d[i] != e[i]) {
            return false;
        }
    }
    // All four parts match or are left open.
    return true;
}

// Finds the row that serves a wording of a sub-topic.
const Declaration* DeclarationFor(std::int16_t id, std::int16_t wording) {
    // Rows are scanned in array order, and the first row that serves the wording wins. This is
    // what lets a narrower row shadow the kAll row placed below it.
    for (const Declaration& d : kDeclarations) {
        if (d.id == id && (d.wordings >> wording & 1U) != 0) {
            // A pointer into the static table, valid for the whole run.
            return &d;
        }
    }
    // No row serves this id and wording. The test asserts against this, so every wording of every
    // served id needs a row.
    return nullptr;
}

// The fixture only adds the name list; the rest comes from test::MarovinTest.
class SheetDeclarations : public test::MarovinTest {
protected:
    // Given to each problem through SetListObject before it is drawn.
    CNameList names;
};

// For each served id and each of its wordings, this builds the expected tokens from the row and
// the mends that match it. It then draws a problem, reads the sheet's declared variables, and
// compares the two lists position by position. After the loops it checks that every mend served
// some sheet and names a fault.
TEST_F(SheetDeclarations, EverySheetDeclaresWhatItsTablesGiveItWithItsMends) {
    // Pointers into kMends, so two mends with equal contents still count apart.
    std::set<const Mend*> used;
    for (const std::int16_t id : ServedTemplateIds()) {
        // This instance is used only to count wordings; the problem itself is drawn on a fresh
        // instance below. The id is set before NumProbs is asked.
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        // Wordings run from 1 to NumProbs, both included, matching bit n of a WordingSet.
        for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
            // Labels every failure below with the id and wording, since one test covers all
            // sheets.
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const Declaration* d = DeclarationFor(id, wording);
            // An ASSERT ends the whole test body, so a missing row also skips every later id and
            // the closing mend checks.
            ASSERT_NE(d, nullptr) << "no row for the sub-topic";
            // A fresh copy per wording, so one wording's mends never leak into the next.
            std::vector<std::string> expected = Split(d->vars);
            for (const Mend& m : kMends) {
                // A mend counts only when its id list holds this id and its wording set holds this
                // wording.
                if (std::find(m.ids.begin(), m.ids.end(), id) == m.ids.end() ||
                    (m.wordings >> wording & 1U) == 0) {
                    continue;
                }
                // Marked used before the null check, so a mend in what a sheet works still counts
                // as serving that sheet.
                used.insert(&m);
                // Nothing in the declaration changes for such a mend.
                if (m.table == nullptr) {
                    continue;
                }
                bool found = false;
                // Every token equal to the table's is replaced, not just the first, and found
                // reports that at least one was.
                for (std::string& token : expected) {
                    if (token == m.table) {
                        token = m.declared;
                        found = true;
                    }
                }
                // A mend whose token is not in the row points at a row or a mend that has drifted,
                // and fails here.
                EXPECT_TRUE(found) << "the mend of " << m.table << " names no variable of the row";
            }
            // A seed of its own for each id and wording keeps each draw repeatable. Id 1000 in
            // wording 2 draws from kSeed + 7002, whichever order the loops reach it in.
            SeedRandom(test::kSeed + static_cast<std::uint32_t>(id * 7 + wording));
            // A new instance, so nothing the probe did carries into the drawn problem.
            const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
            t->SetListObject(&names);
            t->setTemplateId(id);
            // A problem is drawn before the sheet is read, since some bounds, the ones a row
            // leaves at "?", are worked from the problem's figures.
            RunNewProblem(*t, wording);
            RecordingEquationForm form;
            // The recording form keeps the declared variables in the order the sheet declares
            // them.
            t->DisplayEquation(form);
            // Dialogs raised while drawing or declaring are dropped, so they do not carry into the
            // next wording's run.
            dialogs.Clear();
            std::vector<std::string> declared;
            // Each declared variable is written in the row notation, so the comparison is between
            // strings.
            for (const CForVar& v : form.vars) {
                declared.push_back(Token(v));
            }
            // A count mismatch fails at once. Otherwise the loop stops at the first token that
            // does not read as the row's, since same is part of its condition.
            bool same = declared.size() == expected.size();
            for (std::size_t i = 0; same && i < declared.size(); ++i) {
                same = Reads(declared[i], expected[i]);
            }
            // The declared tokens, joined with single spaces for the failure message.
            std::string shown;
            for (const std::string& token : declared) {
                shown += (shown.empty() ? "" : " ") + token;
            }
            // The expected tokens after the mends, joined the same way, so both lists can be seen
            // side by side.
            std::string want;
            for (const std::string& token : expected) {
                want += (want.empty() ? "" : " ") + token;
            }
            // One failure per wording, naming both lists whole and not only the first token that
            // differs.
            EXPECT_TRUE(same) << "declared: " << shown << "\n   tables: " << want;
        }
    }
    // This runs only after every sheet has been compared, so used then holds every mend any sheet
    // matched.
    for (const Mend& m : kMends) {
        // A mend that matches no served id and wording is dead weight. It fails here, named by its
        // first id.
        EXPECT_TRUE(used.count(&m) == 1) << "the mend of " << m.ids.front() << " serves no sheet";
        // Holds each mend to a fault of more than twenty characters, so that none is left blank or
        // terse.
        EXPECT_GT(std::string(m.fault).size(), 20u) << "a mend names the fault it mends";
    }
}

// Every row names a served sub-topic: a row cannot stand for one that no longer exists.
TEST_F(SheetDeclarations, EveryRowIsAServedSubTopic) {
    // The same list the previous test walks, so the two tests check the rows from both sides:
    // every served wording has a row, and every row has a served id.
    const std::vector<std::int16_t> served = ServedTemplateIds();
    for (const Declaration& d : kDeclarations) {
        // A row whose id the factory no longer serves fails here, named by its id.
        EXPECT_NE(std::find(served.begin(), served.end(), d.id), served.end()) << d.id;
    }
}

} // namespace
} // namespace marovin::sheetdeclarations_test
