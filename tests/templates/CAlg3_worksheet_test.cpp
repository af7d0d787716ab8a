// The mortgage worksheets of the pool and loan sub-topics: each id's layout written out from its
// declaration table, the sheets worked by hand, and every drawn problem solved on its own sheet
// giving its answer back.

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"
#include "templates/RecordTest.h"
#include "templates/TestableCAlg3.h"
#include "templates/WorksheetTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace marovin::calg3_worksheet_test {
namespace {

using test::HalfUp;
using test::LevelPayment;
using test::RecordingEquationForm;
using test::TestableCAlg3;

// One variable as the declaration table gives it: number, type, decimals, solved, lower, upper,
// step, prefix, suffix, picture.
std::string Row(const CForVar& v, const Variant& picture) {
    std::ostringstream out;
    out << v.varName() << " | " << v.varType() << " | " << v.varDecimal() << " | "
        << (v.varSolve() ? "yes" : "no") << " | " << VariantToDouble(v.varLBound()) << " | "
        << VariantToDouble(v.varUBound()) << " | " << VariantToDouble(v.varIncrement()) << " | "
        << v.varPrefix() << " | " << v.varSuffix() << " | " << std::get<std::string>(picture);
    return out.str();
}

struct Layout {
    std::int16_t id;
    const char* formula;
    std::vector<std::string> rows;
};

// From the declaration tables; where the drawn values would fall outside a declared bound (the
// income of 1410) or a bound is ours to set (the appraised value of 1411), the bound contains
// every drawn value. The solved loan figures keep the bounds their tables give them.
const Layout kLayouts[] = {
    {1400,
     "T7_smm1.wmf",
     {"12 | 1 | 2 | no | 0.01 | 15 | 0.01 |  | % | A3_cpr.wmf",
      "13 | 1 | 5 | yes | 0 | 0 | 0 |  | % | A3_smm.wmf"}},
    {1401,
     "T7_smm2.wmf",
     {"4 | 0 | 0 | no | 1 | 360 | 1 | Month  |  | A3_t.wmf",
      "32 | 1 | 2 | yes | 0 | 0 | 0 |  | % | A3_cpr.wmf",
      "10 | 1 | 5 | yes | 0 | 0 | 0 |  | % | A3_smm.wmf"}},
    {1402,
     "T7_smm3.wmf",
     {"32 | 1 | 1 | no | 0.2 | 6 | 0.2 |  | % | A3_cpr.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "13 | 1 | 5 | yes | 0 | 0 | 0 |  | % | A3_smm.wmf"}},
    {1403,
     "T7_mb1.wmf",
     {"2 | 1 | 2 | no | 0.1 | 20 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 1 | 60 | 1 | Month  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 5 | 45 | 1 |  |  years | A3_n.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "6 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_mpt.wmf"}},
    {1404,
     "T7_mb2.wmf",
     {"3 | 1 | 2 | no | 0.1 | 20 | 0.01 |  | % | A3_ip.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "8 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_int.wmf"}},
    {1405,
     "T7_mb3.wmf",
     {"5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "9 | 1 | 3 | no | 0 | 500 | 1 | $ |  mil | A3_spt.wmf",
      "13 | 1 | 5 | no | 1e-05 | 1 | 1e-05 |  | % | A3_smmt.wmf",
      "15 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_pre.wmf"}},
    // Every result of the month is reported, the cash flow last.
    {1406,
     "T7_mb4.wmf",
     {"2 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_i.wmf",
      "3 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ip.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 | Month  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "13 | 1 | 5 | yes | 0 | 0 | 0 |  | % | A3_smmt.wmf",
      "15 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_pre.wmf",
      "6 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_mpt.wmf",
      "7 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_int.wmf",
      "9 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_spt.wmf",
      "8 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_intz.wmf",
      "16 | 1 | 3 | yes | 0 | 0 | 0 | $ |  mil | A3_cft.wmf"}},
    {1410,
     "T6_pt1.wmf",
     {"22 | 1 | 2 | no | 1 | 20000 | 1 | $ |  | A3_Inc.wmf",
      "18 | 1 | 2 | no | 0 | 10000 | 1 | $ |  | A3_mp.wmf",
      "21 | 1 | 1 | yes | 0 | 0 | 0 |  | % | A3_pti.wmf"}},
    {1411,
     "T6_lt1.wmf",
     {"24 | 1 | 0 | no | 1000 | 500000 | 1 | $ |  | A3_MV.wmf",
      "17 | 0 | 0 | no | 0 | 300000 | 1 | $ |  | A3_mb0.wmf",
      "23 | 1 | 1 | yes | 0 | 0 | 0 |  | % | A3_ltv.wmf"}},
    {1412,
     "T6_fm1.wmf",
     {"2 | 1 | 2 | no | 1 | 20 | 0.01 |  | % | A3_apr.wmf",
      "0 | 0 | 0 | no | 1 | 50 | 1 |  |  years | A3_n.wmf",
      "17 | 0 | 0 | no | 1000 | 3e+06 | 1 | $ |  | A3_mb0.wmf",
      "18 | 1 | 2 | yes | 1 | 100000 | 1 | $ |  | A3_mp.wmf"}},
    {1413,
     "T6_fm2.wmf",
     {"2 | 1 | 2 | no | 1 | 20 | 0.01 |  | % | A3_apr.wmf",
      "4 | 0 | 0 | no | 1 | 60 | 1 | Month  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 5 | 50 | 1 |  |  years | A3_n.wmf",
      "17 | 0 | 0 | no | 1000 | 3e+06 | 1 | $ |  | A3_mb0.wmf",
      "19 | 1 | 2 | yes | 1 | 100000 | 0.01 | $ |  | A3_int.wmf"}},
    {1414,
     "T6_fm3.wmf",
     {"2 | 1 | 2 | no | 1 | 20 | 0.01 |  | % | A3_apr.wmf",
      "4 | 0 | 0 | no | 1 | 60 | 1 | Month  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 5 | 50 | 1 |  |  years | A3_n.wmf",
      "17 | 0 | 0 | no | 1000 | 3e+06 | 1 | $ |  | A3_mb0.wmf",
      "20 | 1 | 0 | yes | 1 | 3e+06 | 1 | $ |  | A3_mbt.wmf"}},
    // The CMO sheets work the month's pool from its rate, month, term, speed and balance, and
    // the tranches from tranche A's coupon and share of the pool. Tranche B's coupon is up to 6
    // points above the pass-through rate: its box holds rates to 20 %.
    {1420,
     "T8_tr1.wmf",
     {"2 | 1 | 2 | no | 0.01 | 14 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 10 | 20 | 1 |  |  years | A3_n.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "28 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ia.wmf",
      "25 | 1 | 2 | no | 0 | 14 | 0.01 |  |  | A3_ip.wmf",
      "15 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_pre.wmf",
      "26 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mba.wmf",
      "30 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_cft.wmf"}},
    {1421,
     "T8_tr2.wmf",
     {"2 | 1 | 2 | no | 0.01 | 14 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "28 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ia.wmf",
      "25 | 1 | 2 | no | 0 | 14 | 0.01 |  |  | A3_ip.wmf",
      "9 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_spt.wmf",
      "26 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mba.wmf",
      "30 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_cft.wmf"}},
    // Tranche B's balance is what tranche A leaves of the problem's own pool.
    {1422,
     "T8_tr3.wmf",
     {"2 | 1 | 2 | no | 0.01 | 14 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "28 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ia.wmf",
      "25 | 1 | 2 | no | 0 | 14 | 0.01 |  |  | A3_ip.wmf",
      "29 | 1 | 2 | yes | 0 | 20 | 0.01 |  | % | A3_ib.wmf",
      "27 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mbb.wmf",
      "31 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_cft.wmf"}},
    {1423,
     "T8_tr4.wmf",
     {"2 | 1 | 2 | no | 0.01 | 14 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "28 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ia.wmf",
      "25 | 1 | 2 | no | 0 | 14 | 0.01 |  |  | A3_ip.wmf",
      "15 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_pre.wmf",
      "29 | 1 | 2 | yes | 0 | 20 | 0.01 |  | % | A3_ib.wmf",
      "26 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mba.wmf",
      "27 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mbb.wmf",
      "16 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_cft.wmf"}},
    {1424,
     "T8_tr5.wmf",
     {"2 | 1 | 2 | no | 0.01 | 14 | 0.01 |  | % | A3_i.wmf",
      "4 | 0 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 0 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "11 | 0 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "5 | 1 | 0 | no | 0 | 500 | 1 | $ |  mil | A3_mbt_1.wmf",
      "28 | 1 | 2 | no | 0 | 14 | 0.01 |  | % | A3_ia.wmf",
      "25 | 1 | 2 | no | 0 | 14 | 0.01 |  |  | A3_ip.wmf",
      "9 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_spt.wmf",
      "29 | 1 | 2 | yes | 0 | 20 | 0.01 |  | % | A3_ib.wmf",
      "26 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mba.wmf",
      "27 | 1 | 2 | yes | 0 | 500 | 1 | $ |  mil | A3_mbb.wmf",
      "16 | 1 | 3 | yes | 0 | 500 | 1 | $ |  mil | A3_cft.wmf"}},
    {1430,
     "T9_cf1.wmf",
     {"40 | 1 | 2 | no | 0.1 | 20 | 0.01 |  | % | A3_rmon.wmf",
      "42 | 1 | 2 | yes | 1 | 20 | 0.01 |  | % | A3_bey.wmf"}},
    // The duration and average-life sheets recompute the whole pool from the rate, the month,
    // the term and the speed: their month, term and speed are decimal numbers shown without
    // decimals, and each sheet has its own bounds for the term.
    {1431,
     "T9_cd1.wmf",
     {"2 | 1 | 2 | no | 0.1 | 20 | 0.01 |  | % | A3_i.wmf",
      "4 | 1 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 1 | 0 | no | 1 | 30 | 1 |  |  years | A3_n.wmf",
      "11 | 1 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "43 | 1 | 2 | yes | 0 | 500 | 1 |  |  | A3_num.wmf",
      "41 | 1 | 2 | yes | 0 | 500 | 1 | $ |  | A3_p0.wmf",
      "44 | 1 | 2 | yes | 0.1 | 20 | 0.1 |  |  years | A3_dur.wmf"}},
    {1432,
     "T9_al1.wmf",
     {"2 | 1 | 2 | no | 0.1 | 20 | 0.01 |  | % | A3_i.wmf",
      "4 | 1 | 0 | no | 4 | 45 | 1 |  |  | A3_t.wmf",
      "0 | 1 | 0 | no | 4 | 45 | 1 |  |  years | A3_n.wmf",
      "11 | 1 | 0 | no | 50 | 150 | 1 |  |  | A3_psa.wmf",
      "47 | 1 | 2 | yes | 0 | 500 | 1 | $ |  | A3_densp.wmf",
      "48 | 1 | 2 | yes | 0 | 500 | 1 | $ |  | A3_denpr.wmf",
      "45 | 1 | 2 | yes | 0 | 500 | 1 | $ |  | A3_numsp.wmf",
      "46 | 1 | 2 | yes | 0 | 500 | 1 | $ |  | A3_numpr.wmf",
      "49 | 1 | 2 | yes | 0.1 | 20 | 0.1 |  |  years | A3_al.wmf"}},
};

class CAlg3Worksheet : public test::MarovinTest {
protected:
    CAlg3Worksheet() { Folders().ZavAidePath = "/aide/"; }
    ~CAlg3Worksheet() override { Folders() = ProgramFolders{}; }

    // The sheet of `id` with the given figures in its input boxes, solved, on a problem whose
    // pool is $300 million at 9 % passing 8.50 % through: the CMO sheets take the servicing
    // spread and tranche B's pool from the problem.
    RecordingEquationForm Solved(std::int16_t id, const std::vector<double>& inputs) {
        TestableCAlg3 t;
        t.m_Model.m_MortgageRate = 9.0f;
        t.m_Model.m_PassThroughRate = 8.5f;
        t.m_Model.m_PoolBalance = 300.0f;
        t.setTemplateId(id);
        t.setProblemChoice(1);
        RecordingEquationForm form;
        t.DisplayEquation(form);
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            form.vars[k].setVarVal(inputs[k]);
        }
        t.SolveEquation(form, form.vars);
        return form;
    }

    // The value reported last under `name`.
    static double Reported(const RecordingEquationForm& form, const std::string& name) {
        for (auto it = form.assigned.rbegin(); it != form.assigned.rend(); ++it) {
            if (it->first == name) {
                return VariantToDouble(it->second);
            }
        }
        ADD_FAILURE() << "nothing reported for " << name;
        return NAN;
    }

    CNameList names;
    test::TempFolder folder; // the blocks compared are written here
};

TEST_F(CAlg3Worksheet, EveryIdDeclaresItsLayoutInOrder) {
    for (const Layout& layout : kLayouts) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << layout.id << " wording " << wording);
            TestableCAlg3 t;
            t.setTemplateId(layout.id);
            t.setProblemChoice(wording);
            RecordingEquationForm form;
            t.DisplayEquation(form);
            EXPECT_EQ(std::get<std::string>(form.formula), std::string("/aide/") + layout.formula);
            ASSERT_EQ(form.vars.size(), layout.rows.size());
            for (std::size_t k = 0; k < layout.rows.size(); ++k) {
                const std::string picture = std::get<std::string>(form.pictures[k]);
                ASSERT_EQ(picture.rfind("/aide/", 0), 0u);
                EXPECT_EQ(Row(form.vars[k], picture.substr(6)), layout.rows[k]);
                EXPECT_EQ(form.vars[k].varDisplayMode(), 1);
            }
            EXPECT_EQ(form.calls.front(), "SetFormulaResourceId");
            EXPECT_EQ(form.calls.back(), "Show");
            EXPECT_EQ(t.WorksheetGrid(), nullptr);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAlg3Worksheet, AnIdOutsideTheClassDeclaresNothing) {
    TestableCAlg3 t;
    test::ExpectNoWorksheetFor(t, 1407);
}

// The total-return and effective-measure sub-topics have no worksheet: the box says so and no
// window opens.
TEST_F(CAlg3Worksheet, TheMeasuresWithoutASheetSayNotAvailable) {
    for (const std::int16_t id :
         {std::int16_t{1433}, std::int16_t{1434}, std::int16_t{1435}, std::int16_t{1436}}) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCAlg3 t;
        t.setTemplateId(id);
        t.setProblemChoice(1);
        RecordingEquationForm form;
        t.DisplayEquation(form);
        EXPECT_TRUE(form.calls.empty());
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Not available", kProgramTitle,
                                                          MsgButtons::Ok, MsgIcon::Information}}));
    }
}

// The CMO and analysis sheets worked by hand.
TEST_F(CAlg3Worksheet, TheTrancheAndAnalysisSheetsGiveTheHandFigures) {
    // The bond-equivalent yield: a six-month rate doubled, to the two places an option shows.
    for (const auto& [y, bey, shown] :
         std::initializer_list<std::tuple<double, double, double>>{{0.75, 9.1704, 9.17},
                                                                   {0.58, 7.0617, 7.06},
                                                                   {0.91, 11.1715, 11.17},
                                                                   {20.0, 397.1968, 397.20}}) {
        EXPECT_NEAR(Reported(Solved(1430, {y}), "42"), shown, 1e-4);
        EXPECT_NEAR(bey, (std::pow(1.0 + y / 100.0, 6.0) - 1.0) * 200.0, 5e-5);
    }
    // $300 million at 9 % over 20 years, half of it in tranche A at 7.55 %, with a pass-through
    // rate of 8.50 % (a servicing spread of 0.50). The month's scheduled principal is the level
    // payment on what is left less its interest; the prepayment is the SMM of the month's CPR of
    // what the scheduled principal leaves. Month 29 at 100 PSA is the last below the 6 % plateau
    // (5.8 %), 30 the first on it; at 150 PSA month 20 is on it (4 % x 1.5). Sums of decimals of
    // at most five places that end on a half go up, whichever side of it their double falls.
    const auto halfUp = [](double x, int places) { return HalfUp(x + 1e-9, places); };
    struct Month {
        double month, psa, cpr;
    };
    for (const Month& c : {Month{20.0, 150.0, 6.0}, Month{29.0, 100.0, 5.8},
                           Month{30.0, 100.0, 6.0}, Month{45.0, 50.0, 3.0}}) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " at " << c.psa << " PSA");
        const double payment = halfUp(LevelPayment(300.0, 0.09 / 12.0, 240.0 - c.month + 1.0), 3);
        const double sched = halfUp(payment - 2.25, 3);
        const double smm = halfUp(100.0 * (1.0 - std::pow(1.0 - c.cpr / 100.0, 1.0 / 12.0)), 5);
        const double prepaid = halfUp((300.0 - sched) * smm / 100.0, 3);
        const std::vector<double> sheet{9.0, c.month, 20.0, c.psa, 300.0, 7.55, 0.5};
        // Tranche A: its own interest, 0.94375, and all of the month's principal, to the cent.
        const RecordingEquationForm a = Solved(1420, sheet);
        EXPECT_NEAR(Reported(a, "15"), prepaid, 1e-6);
        EXPECT_NEAR(Reported(a, "26"), 150.0, 1e-6);
        EXPECT_NEAR(Reported(a, "30"), halfUp(0.94375 + sched + prepaid, 2), 1e-6);
        const RecordingEquationForm b = Solved(1421, sheet);
        EXPECT_NEAR(Reported(b, "9"), sched, 1e-6);
        EXPECT_NEAR(Reported(b, "30"), halfUp(0.94375 + sched + prepaid, 2), 1e-6);
        // The accrual tranche's coupon averages the two to the pass-through rate: (8.5 - 0.5 x
        // 7.55) / 0.5 = 9.45 %. Tranche A receives both tranches' interest, which is the pool's
        // at the pass-through rate (2.125), and the principal, to the thousand dollars.
        for (const std::int16_t id : {std::int16_t{1423}, std::int16_t{1424}}) {
            const RecordingEquationForm z = Solved(id, sheet);
            EXPECT_NEAR(Reported(z, id == 1423 ? "15" : "9"), id == 1423 ? prepaid : sched, 1e-6);
            EXPECT_NEAR(Reported(z, "29"), 9.45, 1e-5);
            EXPECT_NEAR(Reported(z, "26"), 150.0, 1e-6);
            EXPECT_NEAR(Reported(z, "27"), 150.0, 1e-6);
            EXPECT_NEAR(Reported(z, "16"), halfUp(2.125 + sched + prepaid, 3), 1e-6);
        }
    }
    // The month's figures of month 20 at 150 PSA, in full: 2.784 paid, 2.25 of interest, 0.534
    // of scheduled principal, an SMM of 0.51430 % of the 299.466 left prepaying 1.540.
    EXPECT_NEAR(LevelPayment(300.0, 0.09 / 12.0, 221.0), 2.7839557, 1e-6);
    EXPECT_NEAR(Reported(Solved(1420, {9.0, 20.0, 20.0, 150.0, 300.0, 7.55, 0.5}), "15"), 1.54,
                1e-6);
    // No accrual tranche: tranche A's own interest and the principal, 1.8875 + 0.534 + 1.54 =
    // 3.9615, a half that goes up. Tranche B has no coupon to report.
    const RecordingEquationForm whole = Solved(1423, {9.0, 20.0, 20.0, 150.0, 300.0, 7.55, 1.0});
    EXPECT_NEAR(Reported(whole, "16"), 3.962, 1e-6);
    for (const auto& [name, value] : whole.assigned) {
        EXPECT_NE(name, "29");
    }
    // Tranche B of the same problem's pool: 150 at 9.45 % pays 1.18125, to the cent $1.18
    // million; a mortgage rate of 9.02 % passes 8.52 % through, tranche B's coupon is 9.49 % and
    // its interest 1.18625, $1.19 million. Month, term and speed do not enter.
    EXPECT_NEAR(Reported(Solved(1422, {9.0, 20.0, 20.0, 150.0, 7.55, 0.5}), "31"), 1.18, 1e-6);
    const RecordingEquationForm b = Solved(1422, {9.02, 45.0, 30.0, 50.0, 7.55, 0.5});
    EXPECT_NEAR(Reported(b, "29"), 9.49, 1e-5);
    EXPECT_NEAR(Reported(b, "27"), 150.0, 1e-6);
    EXPECT_NEAR(Reported(b, "31"), 1.19, 1e-6);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The duration and average-life sheets rebuild the pool from the rate, the month, the term and
// the speed in their boxes, with the problem's own balance, survival to the month, servicing
// spread and monthly yield. At the problem's own figures they give the marked option, in every
// wording and for every draw, and solving again gives the same figures: no new pass-through rate
// is drawn on the way.
TEST_F(CAlg3Worksheet, TheAnalysisSheetsGiveTheMarkedOptionAtTheProblemsFigures) {
    for (const std::int16_t id : {std::int16_t{1431}, std::int16_t{1432}}) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                SeedRandom(seed * 6007u + static_cast<std::uint32_t>(id + wording));
                TestableCAlg3 t = test::DrawProblem<TestableCAlg3>(names, id, wording);
                RecordingEquationForm form;
                t.DisplayEquation(form);
                // The term box holds the pool's own term.
                ASSERT_EQ(form.vars[2].varName(), "0");
                EXPECT_EQ(VariantToDouble(form.vars[2].varVal()), t.m_Model.m_TermYears);
                t.SolveEquation(form, form.vars);
                const std::vector<std::pair<std::string, Variant>> first = form.assigned;
                ASSERT_FALSE(first.empty());
                EXPECT_EQ(first.back().first, id == 1431 ? "44" : "49");
                EXPECT_EQ(RoundedText(VariantToDouble(first.back().second), 2) + " years",
                          t.FormatAnswer(t.CorrectIdx()));
                form.assigned.clear();
                t.SolveEquation(form, form.vars);
                EXPECT_EQ(form.assigned, first);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The measure a sheet works from any figures in its boxes, against the pool projected by hand
// from issue at the boxes' rate, term and speed, its pass-through coupon the problem's spread
// below the rate, valued from the month at the problem's monthly yield. Macaulay's duration
// weights each flow by its months from the valuation month; the average life weights principal
// and prepayments by their month numbers. The balance and the survival to the month only scale
// the flows and drop out of both. Terms past the 25 years of the problem's own schedules are
// worked alike. A point of a graph carries the measure as worked; the sheet's box rounds it to
// two places.
TEST_F(CAlg3Worksheet, TheAnalysisSheetsWorkThePoolOfTheirBoxes) {
    SeedRandom(31);
    TestableCAlg3 drawn = test::DrawProblem<TestableCAlg3>(names, 1431, 1);
    const double spread = static_cast<double>(drawn.m_Model.m_MortgageRate) -
                          static_cast<double>(drawn.m_Model.m_PassThroughRate);
    const double y = drawn.m_Model.m_MonthlyYield;
    const struct {
        double rate, month, years, psa;
    } cases[] = {{9.0, 20, 20, 100}, {7.25, 45, 10, 150}, {11.5, 5, 4, 50},
                 {8.0, 30, 30, 120}, {6.0, 12, 25, 75},   {13.0, 40, 15, 140}};
    for (const std::int16_t id : {std::int16_t{1431}, std::int16_t{1432}}) {
        TestableCAlg3 t = drawn;
        t.setTemplateId(id);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << id << ": " << c.rate << " %, month " << c.month
                                            << ", " << c.years << " years, " << c.psa << " PSA");
            const int n = static_cast<int>(c.years) * 12;
            const int m = static_cast<int>(c.month);
            const test::PoolProjection pool =
                test::ProjectPool(1.0, c.rate, c.rate - spread, n,
                                  [&c](int month) { return test::PsaCpr(month, c.psa); });
            double expected = 0.0;
            if (id == 1431) {
                std::vector<double> weighted;
                for (std::size_t i = 0; i < pool.cashFlow.size(); ++i) {
                    weighted.push_back(pool.cashFlow[i] * (static_cast<double>(i) - m + 1.0));
                }
                expected = test::PresentValueFrom(weighted, m, y) /
                           test::PresentValueFrom(pool.cashFlow, m, y) / 12.0;
            } else {
                double timed = 0.0;
                double paid = 0.0;
                for (int i = m; i < n; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    const double repaid = pool.schedPrincipal[k] + pool.prepayment[k];
                    const double v = std::pow(1.0 + y / 100.0, i + 1.0);
                    timed += (i + 1.0) * repaid / v;
                    paid += repaid / v;
                }
                expected = timed / paid / 12.0;
            }
            for (const bool plotting : {true, false}) {
                TestableCAlg3 sheet = t;
                RecordingEquationForm form;
                sheet.DisplayEquation(form);
                for (std::size_t k = 0; k < 4; ++k) {
                    form.vars[k].setVarVal(std::vector<double>{c.rate, c.month, c.years, c.psa}[k]);
                }
                form.plotting = plotting;
                sheet.SolveEquation(form, form.vars);
                const double measure = Reported(form, id == 1431 ? "44" : "49");
                // A point of a graph is the sheet's figure, to its two places.
                EXPECT_NEAR(measure, HalfUp(expected, 2), 0.01 + 1e-9);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Prepayments shorten a pass-through: the faster the speed, the shorter its duration and its
// average life, point by point over the speeds the sheet admits, whatever the rest of the draw.
TEST_F(CAlg3Worksheet, TheMeasuresFallAsTheSpeedRises) {
    for (const std::int16_t id : {std::int16_t{1431}, std::int16_t{1432}}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 211u + static_cast<std::uint32_t>(id));
            TestableCAlg3 t = test::DrawProblem<TestableCAlg3>(names, id, 1);
            RecordingEquationForm form;
            t.DisplayEquation(form);
            form.plotting = true;
            double previous = INFINITY;
            double first = 0.0;
            for (int psa = 50; psa <= 150; ++psa) {
                form.vars[3].setVarVal(static_cast<double>(psa));
                form.assigned.clear();
                t.SolveEquation(form, form.vars);
                const double measure = Reported(form, id == 1431 ? "44" : "49");
                // To the hundredth of a year, as the sheet reads it: never up, and down overall.
                EXPECT_LE(measure, previous) << "at " << psa << " PSA";
                first = psa == 50 ? measure : first;
                previous = measure;
            }
            EXPECT_LT(previous, first - 0.1);
        }
    }
}

// Each of the four inputs moves the measure over the range its box admits, by more than the
// hundredth of a year the answer is read to: none draws a flat line.
TEST_F(CAlg3Worksheet, EveryInputOfTheAnalysisSheetsMovesTheMeasure) {
    SeedRandom(47);
    const TestableCAlg3 drawn = test::DrawProblem<TestableCAlg3>(names, 1431, 1);
    for (const std::int16_t id : {std::int16_t{1431}, std::int16_t{1432}}) {
        TestableCAlg3 t = drawn;
        t.setTemplateId(id);
        RecordingEquationForm form;
        t.DisplayEquation(form);
        form.plotting = true;
        for (std::size_t input = 0; input < 4; ++input) {
            CForVar& v = form.vars[input];
            SCOPED_TRACE(testing::Message() << id << " box " << v.varName());
            const Variant own = v.varVal();
            const double lower = VariantToDouble(v.varLBound());
            const double upper = VariantToDouble(v.varUBound());
            double low = INFINITY;
            double high = -INFINITY;
            for (int step = 0; step <= 10; ++step) {
                v.setVarVal(std::round(lower + (upper - lower) * step / 10.0));
                form.assigned.clear();
                t.SolveEquation(form, form.vars);
                if (!form.assigned.empty()) {
                    low = std::min(low, VariantToDouble(form.assigned.back().second));
                    high = std::max(high, VariantToDouble(form.assigned.back().second));
                }
            }
            v.setVarVal(own);
            EXPECT_GT(high - low, 0.01) << low << " to " << high;
        }
    }
}

// The inputs the pool has no value for: a month at or past the end of the term has no flow left
// to value (the duration's price would be 0 and the last payment's months left none). The sheet
// says which month the term ends with and shows no figure; a graph leaves the point out, with no
// message. The month before the term's end leaves one flow a month away: a duration of 1/12 year.
TEST_F(CAlg3Worksheet, AMonthPastTheTermIsSaidAndLeftOut) {
    SeedRandom(53);
    TestableCAlg3 t = test::DrawProblem<TestableCAlg3>(names, 1431, 2);
    for (const auto& [month, years, end] : std::initializer_list<std::tuple<double, double, int>>{
             {12.0, 1.0, 12}, {13.0, 1.0, 12}, {45.0, 3.0, 36}, {36.0, 3.0, 36}}) {
        SCOPED_TRACE(testing::Message() << "month " << month << " of " << years << " years");
        for (const bool plotting : {false, true}) {
            dialogs.Clear();
            RecordingEquationForm form;
            t.DisplayEquation(form);
            form.vars[1].setVarVal(month);
            form.vars[2].setVarVal(years);
            form.plotting = plotting;
            t.SolveEquation(form, form.vars);
            EXPECT_TRUE(form.assigned.empty());
            if (plotting) {
                EXPECT_TRUE(dialogs.Shown().empty());
            } else {
                EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{
                                               "The term ends with month " + std::to_string(end) +
                                               ": the month must come before it."});
            }
        }
    }
    dialogs.Clear();
    RecordingEquationForm form;
    t.DisplayEquation(form);
    form.vars[1].setVarVal(11.0);
    form.vars[2].setVarVal(1.0);
    t.SolveEquation(form, form.vars);
    EXPECT_NEAR(Reported(form, "44"), 0.08, 1e-6);
    form.plotting = true;
    t.SolveEquation(form, form.vars);
    EXPECT_NEAR(Reported(form, "44"), 0.08, 1e-6);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Figures worked by hand: the SMM of a CPR, 1 - (1 - CPR)^(1/12); the benchmark's CPR of a month;
// the level payment; a month's interest; the ratios.
TEST_F(CAlg3Worksheet, WorkedSheetsGiveTheHandFigures) {
    const auto smm = [](double cpr) {
        return 100.0 * (1.0 - std::pow(1.0 - cpr / 100.0, 1.0 / 12.0));
    };
    EXPECT_NEAR(Reported(Solved(1400, {6.0}), "13"), 0.5143, 5e-6);
    EXPECT_NEAR(Reported(Solved(1400, {0.01}), "13"), 0.00083, 5e-6);
    EXPECT_NEAR(Reported(Solved(1400, {15.0}), "13"), 1.34519, 5e-6);
    EXPECT_NEAR(Reported(Solved(1400, {15.0}), "13"), smm(15.0), 5e-6);

    const RecordingEquationForm first = Solved(1401, {1.0});
    ASSERT_EQ(first.assigned.size(), 2u);
    EXPECT_EQ(first.assigned[0].first, "32");
    EXPECT_NEAR(VariantToDouble(first.assigned[0].second), 0.2, 1e-6);
    EXPECT_EQ(first.assigned[1].first, "10");
    EXPECT_NEAR(VariantToDouble(first.assigned[1].second), 0.01668, 5e-6);
    for (const double month : {30.0, 31.0, 200.0, 360.0}) {
        const RecordingEquationForm flat = Solved(1401, {month});
        EXPECT_NEAR(Reported(flat, "32"), 6.0, 1e-6);
        EXPECT_NEAR(Reported(flat, "10"), 0.5143, 5e-6);
    }

    EXPECT_NEAR(Reported(Solved(1402, {1.4, 50.0}), "13"), 0.05852, 5e-6);
    EXPECT_NEAR(Reported(Solved(1402, {6.0, 150.0}), "13"), 0.78284, 5e-6);

    // $300 million at 9 % with 221 of 240 payments left.
    const double r = 0.09 / 12.0;
    const double level = 300.0 * r / (1.0 - std::pow(1.0 + r, -221.0));
    EXPECT_NEAR(Reported(Solved(1403, {9.0, 20.0, 20.0, 300.0}), "6"), level, 1e-4);
    EXPECT_NEAR(level, 2.7839557, 1e-6);
    EXPECT_NEAR(Reported(Solved(1404, {8.55, 300.0}), "8"), 2.138, 1e-6);
    EXPECT_NEAR(Reported(Solved(1405, {300.0, 0.534, 0.5143}), "15"), 1.54, 1e-6);

    EXPECT_NEAR(Reported(Solved(1410, {2500.0, 1000.0}), "21"), 40.0, 1e-5);
    EXPECT_NEAR(Reported(Solved(1411, {200000.0, 150000.0}), "23"), 75.0, 1e-5);
    EXPECT_NEAR(Reported(Solved(1411, {200000.0, 0.0}), "23"), 0.0, 1e-9);
    EXPECT_NEAR(Reported(Solved(1412, {6.0, 30.0, 100000.0}), "18"), 599.55, 1e-3);
    EXPECT_NEAR(Reported(Solved(1413, {8.25, 1.0, 30.0, 150000.0}), "19"), 1031.25, 1e-3);
    EXPECT_NEAR(Reported(Solved(1414, {8.0, 60.0, 5.0, 100000.0}), "20"), 0.0, 1e-3);
}

// The cash-flow sheet works the month from the speed and reports every figure it declares as
// found, the cash flow last: $300 million at 9 % with 221 of 240 payments left passing 8.5 %
// through, at 150 PSA in month 20 (a CPR of 6 %): SMM 0.51430 %, 1.540 prepaid, flows 0.534 +
// 1.54 + 2.125. At the lowest rate its bounds admit, 0, the payment is the balance over the months
// left.
TEST_F(CAlg3Worksheet, TheCashFlowSheetFillsEveryFoundBoxAndTakesARateOfZero) {
    const RecordingEquationForm form = Solved(1406, {9.0, 8.5, 20.0, 20.0, 300.0, 150.0});
    ASSERT_EQ(form.assigned.size(), 7u);
    EXPECT_EQ(form.assigned.back().first, "16");
    EXPECT_NEAR(Reported(form, "13"), 0.5143, 1e-6);
    EXPECT_NEAR(Reported(form, "15"), 1.54, 1e-6);
    EXPECT_NEAR(Reported(form, "6"), 2.784, 1e-6); // 2.7839557 to three places
    EXPECT_NEAR(Reported(form, "7"), 2.25, 1e-6);
    EXPECT_NEAR(Reported(form, "9"), 0.534, 1e-6);
    EXPECT_NEAR(Reported(form, "8"), 2.125, 1e-6);
    EXPECT_NEAR(Reported(form, "16"), 4.199, 1e-6);

    // 300 / 221 = 1.357466 paid, all of it principal; (300 - 1.357) x 0.5143 % prepaid.
    const RecordingEquationForm free = Solved(1406, {0.0, 0.0, 20.0, 20.0, 300.0, 150.0});
    EXPECT_NEAR(Reported(free, "6"), 1.357, 1e-6);
    EXPECT_NEAR(Reported(free, "15"), 1.536, 1e-6);
    EXPECT_NEAR(Reported(free, "16"), 1.357 + 1.536, 1e-6);
}

// A drawn problem solved on its own worksheet gives back its answer, the inputs lie within their
// bounds, and the problem does not change.
TEST_F(CAlg3Worksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (const Layout& layout : kLayouts) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << layout.id << " seed " << seed);
            SeedRandom(seed * 7919u + static_cast<std::uint32_t>(layout.id));
            TestableCAlg3 t = test::DrawProblem<TestableCAlg3>(
                names, layout.id, static_cast<std::int16_t>(1 + seed % 4));
            TestableCAlg3 before = t;

            RecordingEquationForm form;
            t.DisplayEquation(form);
            test::ExpectGivenWithinBounds(form);
            t.SolveEquation(form, form.vars);
            t.SolveEquation(form, form.vars); // twice: the same figures, the problem untouched
            ASSERT_FALSE(form.assigned.empty());
            EXPECT_EQ(form.assigned.back().first, form.vars.back().varName());
            EXPECT_EQ(form.assigned.back().second, Variant(std::get<float>(t.CorrectSolution())));
            EXPECT_EQ(test::WriteBlock(t).bytes, test::WriteBlock(before).bytes);
            EXPECT_EQ(t.Answers(), before.Answers());
        }
    }
}

} // namespace
} // namespace marovin::calg3_worksheet_test
