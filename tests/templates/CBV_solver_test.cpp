#include "templates/bonds/CBV.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/EquationForm.h"
#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/TestableCBV.h"
#include "templates/TextbookBond.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace marovin::cbv_solver_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCBV;

// --- The worksheets as DisplayEquation declares them ------------------------------------------

// The template field each worksheet variable is declared with. A name means the same field on
// every worksheet, whether the variable is given or solved there; the yield changes, the years
// and the days are whole numbers, everything else a single.
using SingleField = float TestableCBV::*;
using WholeField = std::int16_t TestableCBV::*;
using Field = std::variant<SingleField, WholeField>;

const std::map<std::string, Field>& Fields() {
    static const std::map<std::string, Field> fields = {
        {"Coupon", &TestableCBV::m_CouponPayment},
        {"Rate", &TestableCBV::m_MarketYield},
        {"CouponRate", &TestableCBV::m_CouponRate},
        {"Maturity", &TestableCBV::m_YearsToMaturity},
        {"FaceVal", &TestableCBV::m_FaceValue},
        {"MarkVal", &TestableCBV::m_BondPrice},
        {"DaysNext", &TestableCBV::m_DaysToNextCoupon},
        {"CallPrice", &TestableCBV::m_CallPrice},
        {"CallYears", &TestableCBV::m_YearsToCall},
        {"ReinvestRate", &TestableCBV::m_ReinvestmentRate},
        {"Horizon", &TestableCBV::m_HorizonYears},
        {"YTMSale", &TestableCBV::m_HorizonYield},
        {"SmallChangeInBasisPoints", &TestableCBV::m_SignedSmallChangeBP},
        {"LargeChangeInBasisPoints", &TestableCBV::m_LargeChangeBP},
        {"SmallIncInBasisPoints", &TestableCBV::m_SmallChangeBP},
        {"PPQ", &TestableCBV::m_PercentPriceQuote},
        {"ZCMV", &TestableCBV::m_ZeroCouponValue},
        {"CleanPrice", &TestableCBV::m_CleanPrice},
        {"AccrInt", &TestableCBV::m_AccruedInterest},
        {"FullPrice", &TestableCBV::m_FullPrice},
        {"CouponYield", &TestableCBV::m_CurrentYield},
        {"YTM", &TestableCBV::m_YieldToMaturity},
        {"EAY", &TestableCBV::m_EquivalentAnnualYield},
        {"YTC", &TestableCBV::m_YieldToCall},
        {"YTW", &TestableCBV::m_YieldToWorst},
        {"TotalReturnToMaturity", &TestableCBV::m_TotalReturnToMaturity},
        {"SalePrice", &TestableCBV::m_SalePrice},
        {"TotalReturnToHorizon", &TestableCBV::m_TotalReturnToHorizon},
        {"PriceOneBasisPointChange", &TestableCBV::m_PriceValueBasisPoint},
        {"PercentPriceSmallChange", &TestableCBV::m_PercentPriceChange},
        {"MacaulayDuration", &TestableCBV::m_MacaulayDuration},
        {"ModifiedDuration", &TestableCBV::m_ModifiedDuration},
        {"AnnualDuration", &TestableCBV::m_AnnualDuration},
        {"PerPriceModDurSmallChange", &TestableCBV::m_PercentChangeByDuration},
        {"PriceModDurationSmallChange", &TestableCBV::m_DollarChangeByDuration},
        {"Convexity", &TestableCBV::m_Convexity},
        {"AnnualConvexity", &TestableCBV::m_AnnualConvexity},
        {"PercentPriceLargeChange", &TestableCBV::m_PercentChangeDurConv},
        {"PMinus", &TestableCBV::m_PriceYieldDown},
        {"PPlus", &TestableCBV::m_PriceYieldUp},
        {"ApproxDuration", &TestableCBV::m_ApproxDuration},
        {"ApproxConvexity", &TestableCBV::m_ApproxConvexity},
    };
    return fields;
}

// One worksheet: the given variables and the solved ones, each in declaration order, and the
// order the solved ones are reported in where it is not that one.
struct Sheet {
    std::int16_t id;
    const char* given;
    const char* solved;
    const char* reported = nullptr;
};

constexpr const char* kPricing = "CouponRate Rate Maturity FaceVal";
constexpr const char* kApprox = "CouponRate Rate Maturity SmallIncInBasisPoints";

const Sheet kSheets[] = {
    {1000, "Coupon Rate Maturity FaceVal", "MarkVal"},
    {1001, "Coupon Rate Maturity FaceVal", "PPQ"},
    {1002, "Rate Maturity FaceVal", "ZCMV"},
    {1003, "Coupon Rate Maturity DaysNext FaceVal", "CleanPrice"},
    {1004, "Coupon DaysNext", "AccrInt"},
    {1005, "Coupon Rate Maturity DaysNext FaceVal", "CleanPrice AccrInt FullPrice"},
    {1006, "MarkVal Rate Maturity FaceVal", "Coupon"},
    {1007, "MarkVal Rate Maturity FaceVal", "CouponRate"},
    {1100, "MarkVal CouponRate", "CouponYield"},
    {1101, "MarkVal Coupon Maturity FaceVal", "YTM"},
    {1102, "MarkVal Coupon Maturity FaceVal", "EAY"},
    {1103, "MarkVal Coupon CallPrice CallYears", "YTC"},
    // The worst yield is asked, so it goes last; the call is worked before the maturity.
    {1104, "MarkVal Coupon Maturity FaceVal CallYears CallPrice", "YTM YTC YTW", "YTC YTM YTW"},
    {1105, "MarkVal Coupon Maturity ReinvestRate", "TotalReturnToMaturity"},
    {1106, "Coupon Maturity Horizon YTMSale", "SalePrice"},
    {1107, "MarkVal Coupon Maturity ReinvestRate Horizon YTMSale", "TotalReturnToHorizon"},
    {1200, "MarkVal Coupon Maturity Rate", "PriceOneBasisPointChange"},
    {1201, "MarkVal Coupon Maturity Rate SmallChangeInBasisPoints", "PercentPriceSmallChange"},
    {1202, kPricing, "MarkVal MacaulayDuration"},
    {1203, kPricing, "MarkVal ModifiedDuration"},
    {1204, kPricing, "MarkVal AnnualDuration"},
    {1205, "CouponRate Rate Maturity SmallChangeInBasisPoints",
     "MarkVal ModifiedDuration PerPriceModDurSmallChange"},
    {1206, "CouponRate Rate Maturity SmallChangeInBasisPoints",
     "MarkVal ModifiedDuration PriceModDurationSmallChange"},
    {1207, kPricing, "MarkVal Convexity"},
    {1208, kPricing, "MarkVal AnnualConvexity"},
    {1209, "CouponRate Rate Maturity LargeChangeInBasisPoints",
     "MarkVal ModifiedDuration Convexity PercentPriceLargeChange"},
    {1210, kApprox, "MarkVal PMinus PPlus ApproxDuration"},
    {1211, kApprox, "MarkVal PMinus PPlus ApproxDuration"},
    {1212, kApprox, "MarkVal PMinus PPlus ApproxConvexity"},
    {1213, kApprox, "MarkVal PMinus PPlus ApproxConvexity"},
};

const Sheet& SheetOf(std::int16_t id) {
    return *std::find_if(std::begin(kSheets), std::end(kSheets),
                         [id](const Sheet& s) { return s.id == id; });
}

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text ? text : "");
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

std::vector<std::string> Reported(const Sheet& s) {
    return Words(s.reported ? s.reported : s.solved);
}

CForVar Declared(const std::string& name, Variant value, bool solve) {
    CForVar v;
    v.setVarName(name);
    v.setVarVal(std::move(value));
    v.setVarSolve(solve);
    return v;
}

// The worksheet of a drawn problem: every variable holds its field, in the field's own type.
std::vector<CForVar> DeclaredFrom(const TestableCBV& t, const Sheet& s) {
    std::vector<CForVar> vars;
    for (const bool solve : {false, true}) {
        for (const std::string& name : Words(solve ? s.solved : s.given)) {
            const Field& field = Fields().at(name);
            vars.push_back(Declared(
                name, std::visit([&t](auto member) { return Variant(t.*member); }, field), solve));
        }
    }
    return vars;
}

// A worksheet with the given values typed in by the student; the solved variables still show
// their "?" and hold nothing of use.
std::vector<CForVar> DeclaredWith(const Sheet& s, const std::vector<double>& given) {
    std::vector<CForVar> vars;
    const std::vector<std::string> names = Words(s.given);
    EXPECT_EQ(names.size(), given.size()) << s.id;
    for (std::size_t i = 0; i < names.size() && i < given.size(); ++i) {
        vars.push_back(Declared(names[i], static_cast<float>(given[i]), false));
    }
    for (const std::string& name : Words(s.solved)) {
        vars.push_back(Declared(name, -1.0f, true));
    }
    return vars;
}

std::vector<std::string> NamesOf(const RecordingEquationForm& form) {
    std::vector<std::string> names;
    for (const auto& [name, value] : form.assigned) {
        names.push_back(name);
    }
    return names;
}

// The template behind a worksheet the student has filled in: all it lends the solver is its
// face, 1000 as on every bond, and the direction of a one-basis-point change.
TestableCBV Template(std::int16_t id, float oneBasisPoint = 0.01f) {
    TestableCBV t;
    t.setTemplateId(id);
    t.m_FaceValue = 1000.0f;
    t.m_OneBasisPoint = oneBasisPoint;
    return t;
}

// Solves a worksheet with the student's values and gives what was reported, by name.
std::map<std::string, double> Solve(std::int16_t id, const std::vector<double>& given,
                                    float oneBasisPoint = 0.01f) {
    TestableCBV t = Template(id, oneBasisPoint);
    RecordingEquationForm form;
    form.vars = DeclaredWith(SheetOf(id), given);
    t.SolveEquation(form, form.vars);
    EXPECT_EQ(NamesOf(form), Reported(SheetOf(id))) << id;
    std::map<std::string, double> results;
    for (const auto& [name, value] : form.assigned) {
        EXPECT_TRUE(std::holds_alternative<float>(value)) << name;
        results[name] = VariantToDouble(value);
    }
    return results;
}

// --- Figures worked independently -----------------------------------------------------------

using test::Cents;
using test::Value;

// To the thousandth, halves up, as a percent change is shown.
double Thousandths(double figure) {
    return std::floor(figure * 1000.0 + 0.5) / 1000.0;
}

// The annual yield in percent, unrounded, at which the cash flows are worth the price: the value
// falls as the yield rises, so halving the bracket finds it.
double YieldOf(int periods, double coupon, double price, double redemption) {
    double low = -50.0;
    double high = 200.0;
    for (int step = 0; step < 200; ++step) {
        const double mid = (low + high) / 2.0;
        (Value(periods, mid, coupon, redemption) > price ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

// The same yield to the hundredth.
double YieldInCents(int periods, double coupon, double price, double redemption) {
    return Cents(YieldOf(periods, coupon, price, redemption));
}

// Each payment weighted by the half-year it comes in, discounted, over the price.
double MacaulayInCents(int periods, double yieldPercent, double coupon, double face, double price) {
    double weighted = periods * Value(periods, yieldPercent, 0.0, face);
    for (int t = 1; t <= periods; ++t) {
        weighted += t * Value(t, yieldPercent, 0.0, coupon);
    }
    return Cents(weighted / price);
}

// --- Tests ----------------------------------------------------------------------------------

class BondSolver : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(BondSolver, TheTablesDeclareThePositionsOfEveryId) {
    // A guard on the tables the other tests solve with: the number of variables per id.
    const std::map<int, std::size_t> counts = {
        {1000, 5}, {1001, 5}, {1002, 4}, {1003, 6}, {1004, 3}, {1005, 8}, {1006, 5}, {1007, 5},
        {1100, 3}, {1101, 5}, {1102, 5}, {1103, 5}, {1104, 9}, {1105, 5}, {1106, 5}, {1107, 7},
        {1200, 5}, {1201, 6}, {1202, 6}, {1203, 6}, {1204, 6}, {1205, 7}, {1206, 7}, {1207, 6},
        {1208, 6}, {1209, 8}, {1210, 8}, {1211, 8}, {1212, 8}, {1213, 8},
    };
    ASSERT_EQ(std::size(kSheets), counts.size());
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(Words(s.given).size() + Words(s.solved).size(), counts.at(s.id));
        std::vector<std::string> reported = Reported(s);
        std::vector<std::string> solved = Words(s.solved);
        std::sort(reported.begin(), reported.end());
        std::sort(solved.begin(), solved.end());
        EXPECT_EQ(reported, solved);
        EXPECT_EQ(Reported(s).back(), Words(s.solved).back()) << "the asked one is declared last";
    }
}

// A worksheet left as drawn reports the problem's own results, in order, the asked one last
// and shown as the correct option shows it; no given value is ever reported.
TEST_F(BondSolver, TheDrawnFiguresGiveTheDrawnResults) {
    constexpr std::uint32_t kBonds = 300;
    for (std::uint32_t seed = 1; seed <= kBonds && !HasFailure(); ++seed) {
        SeedRandom(seed * 7919u);
        TestableCBV t;
        t.SetListObject(&names);
        t.InitForVars();
        for (const Sheet& s : kSheets) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", id " << s.id);
            t.setTemplateId(s.id);
            t.BuildAnswers();
            RecordingEquationForm form;
            form.vars = DeclaredFrom(t, s);
            t.SolveEquation(form, form.vars);

            ASSERT_EQ(NamesOf(form), Reported(s));
            for (const auto& [name, value] : form.assigned) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(std::holds_alternative<float>(value));
                const float solved = std::get<float>(value);
                const float drawn = t.*std::get<SingleField>(Fields().at(name));
                if (s.id == 1006 || s.id == 1007) {
                    // Worked back from a price in cents: the drawn figure to the hundredth.
                    EXPECT_NEAR(solved, drawn, 2e-3);
                    EXPECT_EQ(FormatDecimals(solved, 2), FormatDecimals(drawn, 2));
                } else {
                    EXPECT_FLOAT_EQ(solved, drawn);
                }
            }
            TestableCBV shown = t;
            shown.m_Answers[0] = GeneralTextOf(form.assigned.back().second);
            EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The contract end to end: what DisplayEquation declares, handed over as the window's variables,
// solves to the correct option of the problem.
TEST_F(BondSolver, TheDeclaredWorksheetSolvesToTheCorrectOption) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed * 104729u);
        TestableCBV t;
        t.SetListObject(&names);
        t.InitForVars();
        for (const Sheet& s : kSheets) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", id " << s.id);
            t.setTemplateId(s.id);
            t.BuildAnswers();
            RecordingEquationForm form;
            t.DisplayEquation(form);
            std::vector<std::string> declared;
            for (const CForVar& v : form.vars) {
                declared.push_back(v.varName());
            }
            std::vector<std::string> expected = Words(s.given);
            for (const std::string& name : Words(s.solved)) {
                expected.push_back(name);
            }
            ASSERT_EQ(declared, expected);

            t.SolveEquation(form, form.vars);
            ASSERT_EQ(NamesOf(form), Reported(s));
            TestableCBV shown = t;
            shown.m_Answers[0] = GeneralTextOf(form.assigned.back().second);
            EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

std::string RecordOf(TestableCBV& t) {
    CFile file;
    file.OpenFileTempSave();
    t.FileOutProblemBinary(file);
    const std::string name = file.Name();
    file.CloseFile();
    return test::ReadBytes(name);
}

TEST_F(BondSolver, SolvingNeverChangesTheProblem) {
    test::TempFolder folder; // the records land here
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SeedRandom(seed);
        TestableCBV t;
        t.SetListObject(&names);
        t.InitForVars();
        for (const Sheet& s : kSheets) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", id " << s.id);
            t.setTemplateId(s.id);
            t.setProblemChoice(1);
            t.FormatForVars();
            t.BuildAnswers();
            const std::string record = RecordOf(t);
            const std::string question = CBV::Serves(s.id) ? t.GenerateQuestion() : "";
            const TestableCBV before = t;

            // Once as drawn, once with every given value moved by the student.
            RecordingEquationForm form;
            form.vars = DeclaredFrom(t, s);
            t.SolveEquation(form, form.vars);
            for (CForVar& v : form.vars) {
                if (!v.varSolve()) {
                    v.setVarVal(VariantToDouble(v.varVal()) + 1.0);
                }
            }
            t.SolveEquation(form, form.vars);

            EXPECT_EQ(RecordOf(t), record);
            EXPECT_EQ(t.m_PercentPriceQuote, before.m_PercentPriceQuote);
            EXPECT_EQ(t.m_ZeroCouponValue, before.m_ZeroCouponValue);
            EXPECT_EQ(t.m_AccruedInterest, before.m_AccruedInterest);
            if (CBV::Serves(s.id)) {
                EXPECT_EQ(t.GenerateQuestion(), question);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(BondSolver, IdsWithoutAWorksheetReportNothing) {
    // A template whose id was never set, and ids beside the bond ranges.
    const std::int16_t ids[] = {-1, 999, 1008, 1099, 1108, 1199, 1214, 1500};
    for (const std::int16_t id : ids) {
        SCOPED_TRACE(id);
        TestableCBV t;
        t.setTemplateId(id);
        RecordingEquationForm form;
        form.vars = DeclaredWith(SheetOf(1104), {950, 45, 10, 1000, 5, 1050});
        const std::vector<CForVar> shown = form.vars;
        t.SolveEquation(form, form.vars);
        EXPECT_TRUE(form.assigned.empty());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(form.vars[i].varVal(), shown[i].varVal());
        }
        std::vector<CForVar> none;
        t.SolveEquation(form, none);
        EXPECT_TRUE(form.assigned.empty());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

struct Worked {
    const char* what;
    std::int16_t id;
    std::vector<double> given; // by position
    std::map<std::string, double> expected;
    double tolerance;
};

TEST_F(BondSolver, WorkedFigures) {
    const double at10 = Value(20, 10.0, 50, 1000); // a 10% bond at 10%: par
    const double at8 = Value(12, 8.0, 45, 1000);
    // Paying 50 against a price of 919.77 for 40 half-years: the price falls short of the
    // face by what the coupons fall short of the yield, spread over an annuity.
    const double v40 = std::pow(1.055, -40.0);
    const double coupon = (919.77 - 1000.0 * v40) * 0.055 / (1.0 - v40);
    const double yield95 = Value(20, 9.95, 50, 1000);
    const Worked cases[] = {
        {"the textbook's 20 years of 10% at 11%",
         1000,
         {50, 11, 20, 1000},
         {{"MarkVal", 919.77}},
         1e-4},
        // 919.7694 in percent of the face, to the hundredth.
        {"its quote in percent of face", 1001, {50, 11, 20, 1000}, {{"PPQ", 91.98}}, 1e-4},
        {"a zero for 10 years at 10%",
         1002,
         {10, 10, 1000},
         {{"ZCMV", Cents(1000 / std::pow(1.05, 20))}},
         1e-4},
        // Ten years and 90 days of 10% coupons at 10%: on the next coupon date, half a
        // half-year away, the bond is worth that coupon and a par bond, 1050; brought back over
        // the half of a half-year that is left, 1050 / 1.05^0.5 = 1024.70 is the full price, and
        // less the 25.00 accrued since the last coupon, 999.70 the quoted one.
        {"between coupons", 1003, {50, 10, 10, 90, 1000}, {{"CleanPrice", 999.70}}, 1e-4},
        {"one day since the coupon", 1004, {45, 179}, {{"AccrInt", 0.25}}, 1e-5},
        {"one day of a 46.85 coupon", 1004, {46.85, 179}, {{"AccrInt", 0.26}}, 1e-5},
        {"full price",
         1005,
         {50, 10, 10, 90, 1000},
         {{"CleanPrice", 999.70}, {"AccrInt", 25.0}, {"FullPrice", 1024.70}},
         1e-4},
        {"the coupon of the textbook bond",
         1006,
         {919.77, 11, 20, 1000},
         {{"Coupon", coupon}},
         1e-3},
        {"its coupon rate", 1007, {919.77, 11, 20, 1000}, {{"CouponRate", coupon / 5}}, 2e-4},
        {"93.70 a year on 937.00", 1100, {937, 9.37}, {{"CouponYield", 10.0}}, 1e-5},
        {"the textbook bond's yield", 1101, {919.77, 50, 20, 1000}, {{"YTM", 11.0}}, 1e-4},
        {"at par, 5% a half-year", 1102, {1000, 50, 20, 1000}, {{"EAY", 10.25}}, 1e-4},
        {"a call at par", 1103, {1000, 50, 1000, 5}, {{"YTC", 10.0}}, 1e-4},
        // The call price and years stand the other way round from 1103.
        {"the worse of a call and the maturity",
         1104,
         {950, 45, 10, 1000, 5, 1050},
         {{"YTC", YieldInCents(10, 45, 950, 1050)},
          {"YTM", YieldInCents(20, 45, 950, 1000)},
          {"YTW", std::min(YieldInCents(10, 45, 950, 1050), YieldInCents(20, 45, 950, 1000))}},
         1e-4},
        // No half-year left to the call: no rate prices it, and the worst of 0 and a positive
        // yield is 0.
        {"no yield to call",
         1104,
         {1000, 50, 20, 1000, 0, 1050},
         {{"YTC", 0.0}, {"YTM", 10.0}, {"YTW", 0.0}},
         1e-4},
        {"no yield at a negative price",
         1104,
         {-100, 50, 20, 1000, 5, 1050},
         {{"YTC", 0.0}, {"YTM", 0.0}, {"YTW", 0.0}},
         0.0},
        {"reinvested at the yield of a par bond",
         1105,
         {1000, 50, 10, 10},
         {{"TotalReturnToMaturity", 10.0}},
         1e-4},
        {"sold four years on at 8%", 1106, {45, 10, 4, 8}, {{"SalePrice", Cents(at8)}}, 1e-4},
        {"sold on the maturity date", 1106, {50, 10, 10, 8}, {{"SalePrice", 1000.0}}, 1e-4},
        // Two years past maturity: the face grown four half-years less the four coupons it
        // never paid, grown too.
        {"sold past maturity",
         1106,
         {50, 10, 12, 8},
         {{"SalePrice", Cents(1000 * std::pow(1.04, 4) - 50 * (std::pow(1.04, 4) - 1) / 0.04)}},
         1e-4},
        {"a par bond sold at par",
         1107,
         {1000, 50, 10, 10, 4, 10},
         {{"TotalReturnToHorizon", 10.0}},
         1e-4},
        {"5 bp down in percent",
         1201,
         {1000, 50, 10, 10, -5},
         {{"PercentPriceSmallChange", Thousandths((yield95 - 1000) * 100 / 1000)}},
         1e-5},
        // No change: the price at the worksheet's yield against the worksheet's price.
        {"no change",
         1201,
         {950, 50, 10, 10, 0},
         {{"PercentPriceSmallChange", Thousandths((at10 - 950) * 100 / 950)}},
         1e-5},
        // The face on the duration worksheets is the student's, and a 10% coupon on a face of
        // 2000 is 100 a half-year: the bond is at par again.
        {"a face of 2000",
         1202,
         {10, 10, 10, 2000},
         {{"MarkVal", 2000.0}, {"MacaulayDuration", MacaulayInCents(20, 10, 100, 2000, 2000)}},
         1e-4},
        {"10 bp either side of par",
         1210,
         {10, 10, 10, 10},
         {{"MarkVal", 1000.0},
          {"PMinus", Cents(Value(20, 9.9, 50, 1000))},
          {"PPlus", Cents(Value(20, 10.1, 50, 1000))},
          {"ApproxDuration",
           Cents((Cents(Value(20, 9.9, 50, 1000)) - Cents(Value(20, 10.1, 50, 1000))) /
                 (2 * 1000 * 1e-3))}},
         1e-4},
        {"its bend",
         1212,
         {10, 10, 10, 10},
         {{"MarkVal", 1000.0},
          {"PMinus", Cents(Value(20, 9.9, 50, 1000))},
          {"PPlus", Cents(Value(20, 10.1, 50, 1000))},
          {"ApproxConvexity",
           (Cents(Value(20, 9.9, 50, 1000)) + Cents(Value(20, 10.1, 50, 1000)) - 2000) / 1e-3}},
         0.5},
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.what);
        const std::map<std::string, double> results = Solve(c.id, c.given);
        ASSERT_EQ(results.size(), c.expected.size());
        for (const auto& [name, value] : c.expected) {
            SCOPED_TRACE(name);
            ASSERT_EQ(results.count(name), 1u);
            EXPECT_NEAR(results.at(name), value, c.tolerance);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A point of a graph of 1200 or 1201 takes the price the question gives as the bond's own at its
// coupon, term and yield: moving one of those prices the bond at the point's yield (to the cent,
// as the draw prices it), and moving the price moves the yield to the one at which the bond is
// worth it. The sheet's own procedure then works the point, to the cent or the thousandth.
TEST_F(BondSolver, APriceChangeOnAGraphPricesTheBondAtItsYield) {
    const double at937 = Cents(Value(20, 9.37, 47.3, 1000));
    const double at937Par = Cents(Value(20, 9.37, 50, 1000));
    const double yieldOf950In10 = YieldOf(20, 50, 950, 1000);
    const struct {
        const char* what;
        std::int16_t id;
        std::vector<double> given;
        const char* plotted;
        const char* result;
        double expected;
    } cases[] = {
        {"a basis point of a bond paying 47.30 at 9.37%",
         1200,
         {1000, 47.3, 10, 9.37},
         "Coupon",
         "PriceOneBasisPointChange",
         Cents(at937 - Value(20, 9.38, 47.3, 1000))},
        {"a basis point of a bond priced 950",
         1200,
         {950, 50, 10, 10},
         "MarkVal",
         "PriceOneBasisPointChange",
         Cents(950 - Value(20, yieldOf950In10 + 0.01, 50, 1000))},
        {"5 basis points down from 9.37%",
         1201,
         {1000, 50, 10, 9.37, -5},
         "Rate",
         "PercentPriceSmallChange",
         Thousandths((Value(20, 9.32, 50, 1000) - at937Par) * 100.0 / at937Par)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.what);
        TestableCBV t = Template(c.id);
        RecordingEquationForm form;
        form.vars = DeclaredWith(SheetOf(c.id), c.given);
        form.plotting = true;
        form.plotted = c.plotted;
        t.SolveEquation(form, form.vars);
        ASSERT_FALSE(form.assigned.empty());
        EXPECT_EQ(form.assigned.back().first, c.result);
        EXPECT_NEAR(VariantToDouble(form.assigned.back().second), c.expected, 1e-4);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(BondSolver, PriceChangesFollowTheDirectionOfTheYield) {
    const double down = Value(20, 9.99, 50, 1000) - 1000;
    const double up = 1000 - Value(20, 10.01, 50, 1000);
    ASSERT_GT(down, up); // a fall of the yield moves the price more than a rise

    // One basis point goes the problem's way, whatever the worksheet; the change is a size.
    for (const float oneBasisPoint : {-0.01f, 0.01f}) {
        SCOPED_TRACE(oneBasisPoint);
        const auto results = Solve(1200, {1000, 50, 10, 10}, oneBasisPoint);
        EXPECT_NEAR(results.at("PriceOneBasisPointChange"), Cents(oneBasisPoint < 0 ? down : up),
                    1e-4);
    }
    for (const int change : {-10, -1, 1, 10}) {
        SCOPED_TRACE(change);
        // Repriced or by duration, a price moves against its yield.
        EXPECT_LT(Solve(1201, {1000, 50, 10, 10, double(change)}).at("PercentPriceSmallChange") *
                      change,
                  0.0);
        EXPECT_LT(Solve(1205, {10, 10, 10, double(change)}).at("PerPriceModDurSmallChange") *
                      change,
                  0.0);
        EXPECT_LT(Solve(1206, {10, 10, 10, double(change)}).at("PriceModDurationSmallChange") *
                      change,
                  0.0);
    }
    EXPECT_EQ(Solve(1205, {10, 10, 10, 0}).at("PerPriceModDurSmallChange"), 0.0);
    EXPECT_EQ(Solve(1206, {10, 10, 10, 0}).at("PriceModDurationSmallChange"), 0.0);
    EXPECT_EQ(Solve(1209, {10, 10, 10, 0}).at("PercentPriceLargeChange"), 0.0);

    // With convexity, a rise and a fall of the same size differ only in the duration term. Both
    // measures are in half-years and take the change of the half-year yield; each estimate is
    // rounded to the hundredth of a percent.
    for (const int change : {10, 100, 400}) {
        SCOPED_TRACE(change);
        const auto rise = Solve(1209, {9.5, 11, 20, double(change)});
        const auto fall = Solve(1209, {9.5, 11, 20, double(-change)});
        const double x = change / 20000.0;
        EXPECT_NEAR(rise.at("PercentPriceLargeChange") + fall.at("PercentPriceLargeChange"),
                    x * x * rise.at("Convexity") * 100, 0.01 + 1e-4);
        EXPECT_NEAR(fall.at("PercentPriceLargeChange") - rise.at("PercentPriceLargeChange"),
                    2 * x * rise.at("ModifiedDuration") * 100, 0.01 + 1e-4);
    }
}

TEST_F(BondSolver, OnlyTheDurationAndConvexityWorksheetsTakeTheFaceFromTheStudent) {
    // A 9.5% coupon is 47.50 a half-year on 1000 and 118.75 on 2500.
    const double face1000 = Cents(Value(40, 11, 47.5, 1000));
    const double face2500 = Cents(Value(40, 11, 118.75, 2500));
    for (const Sheet& s : kSheets) {
        if (s.id < 1202) {
            continue;
        }
        SCOPED_TRACE(s.id);
        const bool faceOnSheet = Words(s.given).back() == "FaceVal";
        EXPECT_EQ(faceOnSheet,
                  s.id == 1202 || s.id == 1203 || s.id == 1204 || s.id == 1207 || s.id == 1208);
        const double last = faceOnSheet ? 2500 : 5; // the face, or a change of 5 basis points
        // A single holds a price above 2048 to within an eighth of a thousandth.
        EXPECT_NEAR(Solve(s.id, {9.5, 11, 20, last}).at("MarkVal"),
                    faceOnSheet ? face2500 : face1000, 2e-4);
    }
}

// The coupon of an edited face is the coupon rate's share of it, R x F / 200: the price scales
// with the face, and the durations and convexities, which weigh the cash flows against the
// price, stay what they are at a face of 1000.
TEST_F(BondSolver, AnEditedFaceCarriesItsOwnCoupon) {
    struct Face {
        double face;
        double coupon; // 9.5% a year on the face, a half-year's worth
    };
    const std::map<std::string, double> atThousand = [] {
        std::map<std::string, double> results;
        for (const std::int16_t id :
             std::initializer_list<std::int16_t>{1202, 1203, 1204, 1207, 1208}) {
            for (const auto& [name, value] : Solve(id, {9.5, 11, 20, 1000})) {
                results[name] = value;
            }
        }
        return results;
    }();
    for (const Face& f :
         {Face{500, 23.75}, Face{2000, 95}, Face{2500, 118.75}, Face{5000, 237.5}}) {
        for (const std::int16_t id :
             std::initializer_list<std::int16_t>{1202, 1203, 1204, 1207, 1208}) {
            SCOPED_TRACE(testing::Message() << id << ", a face of " << f.face);
            const std::map<std::string, double> results = Solve(id, {9.5, 11, 20, f.face});
            for (const auto& [name, value] : results) {
                SCOPED_TRACE(name);
                if (name == "MarkVal") {
                    // A single holds a price of a few thousand to within a thousandth.
                    EXPECT_NEAR(value, Cents(Value(40, 11, f.coupon, f.face)), 1e-3);
                } else {
                    // Worked from a price rounded to the cent of a larger or smaller bond, a
                    // result to the hundredth may part from the 1000 bond's by one hundredth.
                    EXPECT_NEAR(value, atThousand.at(name), 0.0101);
                }
            }
        }
    }
}

// A window that keeps every result it is told in whole units only, as one showing no decimals
// might: a step that reads an earlier result back gets the window's figure, not the one
// reported.
class WholeUnitsWindow final : public test::SilentEquationForm {
public:
    void AssignVal(const std::string& varName, const Variant& varVal) override {
        reported[varName] = VariantToDouble(varVal);
        for (CForVar& v : vars) {
            if (v.varName() == varName) {
                v.setVarVal(static_cast<float>(std::floor(VariantToDouble(varVal))));
                break;
            }
        }
    }

    // What the window holds of a result.
    double Held(const std::string& varName) const { return std::floor(reported.at(varName)); }

    std::vector<CForVar> vars;
    std::map<std::string, double> reported;
};

TEST_F(BondSolver, LaterStepsWorkWithTheFiguresTheWindowHolds) {
    struct Case {
        std::int16_t id;
        std::vector<double> given;
        const char* asked;
        double (*expected)(const WholeUnitsWindow&);
    };
    const Case cases[] = {
        {1104,
         {950, 45, 10, 1000, 5, 1050},
         "YTW",
         [](const WholeUnitsWindow& w) { return std::min(w.Held("YTM"), w.Held("YTC")); }},
        {1202,
         {9.5, 11, 20, 1000},
         "MacaulayDuration",
         [](const WholeUnitsWindow& w) {
             return MacaulayInCents(40, 11, 47.5, 1000, w.Held("MarkVal"));
         }},
        {1206,
         {9.5, 11, 20, 7},
         "PriceModDurationSmallChange",
         [](const WholeUnitsWindow& w) {
             return -w.reported.at("ModifiedDuration") * w.Held("MarkVal") * 7 / 20000;
         }},
        {1209,
         {9.5, 11, 20, -150},
         "PercentPriceLargeChange",
         [](const WholeUnitsWindow& w) {
             const double x = -0.0075; // 150 bp a year, half of it a half-year
             return (x * x * w.Held("Convexity") / 2 - x * w.Held("ModifiedDuration")) * 100;
         }},
        {1210,
         {9.5, 11, 20, 10},
         "ApproxDuration",
         [](const WholeUnitsWindow& w) {
             return (w.Held("PMinus") - w.Held("PPlus")) / (2 * w.Held("MarkVal") * 1e-3);
         }},
        {1213,
         {9.5, 11, 20, 10},
         "ApproxConvexity",
         [](const WholeUnitsWindow& w) {
             return (w.Held("PMinus") + w.Held("PPlus") - 2 * w.Held("MarkVal")) /
                    (w.Held("MarkVal") * 1e-6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestableCBV t = Template(c.id);
        WholeUnitsWindow window;
        window.vars = DeclaredWith(SheetOf(c.id), c.given);
        t.SolveEquation(window, window.vars);
        ASSERT_EQ(window.reported.size(), Words(SheetOf(c.id).solved).size());
        const double expected = c.expected(window);
        // Each result is rounded to the hundredth its option shows.
        EXPECT_NEAR(window.reported.at(c.asked), expected, std::abs(expected) * 1e-6 + 0.005);
        // A window that keeps every figure as told gives another result: the case tells.
        EXPECT_GT(std::abs(Solve(c.id, c.given).at(c.asked) - expected), std::abs(expected) * 1e-4);
    }
}

} // namespace
} // namespace marovin::cbv_solver_test
