// The cost-of-capital worksheet variables and the formulas of the sheets (the sheets themselves
// are rows of the table, CCC_table.cpp). A given figure is declared as the question shows it (a
// price of $25.125 as 25.13, an after-tax cost of debt of 5.14755 % as 5.15), and the correct
// answer is what the problem's own sheet gives from those figures, worked in double precision and
// rounded once: the student who works the question by hand, the worksheet solved without edits
// and the marked option all agree.
//
// SheetResults reads the inputs by name. The graphsheet solves once per plotted point, so the
// solver works only from the figures on the sheet and never writes to the template.

#include "templates/corporate/CCC.h"

#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "core/NumberText.h"
#include "templates/QuestionText.h"

#include <cstddef>
#include <cstdint>

namespace marovin {
namespace ccc_worksheet {
namespace {

// A figure as the question prints it, read back in double: the sheet works from the printed
// decimal, not from a single's neighbour of it (8.34 rather than 8.3400001).
double Shown(float figure, std::int16_t decimals) {
    return AsShown(figure, decimals);
}

double Shown2(float figure) {
    return Shown(figure, 2);
}

WorksheetVar Percent(const char* name, float value, Variant lower, Variant upper, Variant step,
                     int picture) {
    return Var(name, Shown2(value))
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Suffix("%")
        .Picture(picture);
}

WorksheetVar Money(const char* name, float value, Variant lower, Variant upper, Variant step,
                   int picture) {
    return Var(name, Shown2(value))
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Prefix("$")
        .Picture(picture);
}

// A weight of the capital structure, 1 to 99 percent.
WorksheetVar Weight(const char* name, float value, int picture) {
    return Percent(name, value, WholeBound(1), WholeBound(99), 0.5, picture);
}

double Percent(double fraction) {
    return fraction * 100.0;
}

bool StatesMarketReturn(std::int16_t probChoice) {
    return probChoice == 1 || probChoice == 2;
}

// The wordings of 2308 and 2309 that state the pre-tax cost of debt and the tax rate, and those
// of 2308 that state the debt-to-equity ratio instead of the weights.
bool StatesPreTaxDebt(std::int16_t probChoice) {
    return probChoice >= 1 && probChoice <= 3;
}
bool StatesDebtEquityRatio(std::int16_t probChoice) {
    return probChoice >= 7;
}

} // namespace
} // namespace ccc_worksheet

WorksheetVar CCC::SheetVariable(int key) const {
    switch (key) {
    case kTBill:
        return ccc_worksheet::Percent("TBill", m_TBill, 0.1, WholeBound(10), 0.1, 901);
    case kBeta:
        // Up to 6: a cost of equity of 35 % over a bill rate of 7 % and a market of 12 %.
        return Var("Beta", ccc_worksheet::Shown2(m_ProjectBeta))
            .Bounds(WholeBound(-1), WholeBound(6))
            .Step(0.01)
            .Picture(904);
    case kMktRate:
        return ccc_worksheet::Percent("MktRate", m_MktRate, 0.1, WholeBound(20), 0.1, 903);
    case kPrem:
        // The premium reads r_m - r_f, never the market's own return.
        return ccc_worksheet::Percent("Prem", m_Prem, 0.1, WholeBound(20), 0.1, 804);
    case kRate:
        return ccc_worksheet::Percent("Rate", m_EquityRate, WholeBound(0), WholeBound(0),
                                      WholeBound(0), 902);
    case kPrice:
        // The share price is drawn in eighths from $25 to $75; the solver divides by it.
        return ccc_worksheet::Money("Price", m_Price, WholeBound(1), WholeBound(200), 0.125, 909);
    case kD0:
        return ccc_worksheet::Money("D0", m_D0, WholeBound(1), WholeBound(50), 0.1, 906);
    case kD1:
        return ccc_worksheet::Money("D1", m_D1, WholeBound(1), WholeBound(50), 0.1, 905);
    case kGrowth:
        return ccc_worksheet::Percent("Growth", m_Growth, WholeBound(1), WholeBound(20), 0.1, 907);
    case kFlot:
        // The flotation cost of the shares or, for the bond issue, of the bonds.
        return ccc_worksheet::Percent("Flot", m_templateId == 2307 ? m_DebtFlot : m_Flot,
                                      WholeBound(1), WholeBound(10), 0.1, 913);
    case kNPrice:
        return ccc_worksheet::Money("NPrice", m_NPrice, WholeBound(0), WholeBound(0), WholeBound(0),
                                    910);
    case kMktValue:
        // From about $436 (a 5 % coupon at 12 % over 30 years) to about $2,307 (a 12 % coupon at
        // 5 % over 30 years, grossed up by a flotation cost of 10 %).
        return ccc_worksheet::Money("MktValue", m_MktValue, WholeBound(400), WholeBound(2400),
                                    WholeBound(10), 912);
    case kCoupon:
        return ccc_worksheet::Money("Coupon", m_Coupon, WholeBound(1), WholeBound(500), 0.1, 915);
    case kMat:
        return Var("Mat", m_Mat)
            .Whole()
            .Bounds(WholeBound(1), WholeBound(30))
            .Step(WholeBound(1))
            .Picture(917);
    case kFace:
        // The face of every bond: shown, never changed. Offered on the graphsheet like every
        // input of these sheets, it has no range to plot over.
        return Var("1000", WholeBound(1000))
            .Whole()
            .Bounds(WholeBound(1000), WholeBound(1000))
            .Step(WholeBound(0))
            .Prefix("$")
            .Picture(916);
    case kTaxRate:
        return Var("TaxRate", ccc_worksheet::Shown(m_TaxRate, 1))
            .Decimals(1)
            .Bounds(WholeBound(20), WholeBound(60))
            .Step(WholeBound(1))
            .Suffix("%")
            .Picture(920);
    case kNetPrice:
        return ccc_worksheet::Money("NetPrice", m_NetPrice, WholeBound(0), WholeBound(0),
                                    WholeBound(0), 914);
    case kPreRate:
        return ccc_worksheet::Percent("PreRate", m_PreRate, WholeBound(0), WholeBound(0),
                                      WholeBound(0), 918);
    case kRateCD:
        return ccc_worksheet::Percent("RateCD", m_RateCD, WholeBound(0), WholeBound(0),
                                      WholeBound(0), 919);
    // The weights make up the whole capital: a graph of one moves another with it, so that
    // every point is a capital structure. Equity and debt trade against each other, preferred
    // stock against equity.
    case kCapE: {
        const double whole = 100.0 - ccc_worksheet::Shown2(m_CapP);
        return ccc_worksheet::Weight("CapE", m_CapE, 928).PlotPartner("CapD", whole);
    }
    case kCapD: {
        const double whole = 100.0 - ccc_worksheet::Shown2(m_CapP);
        return ccc_worksheet::Weight("CapD", m_CapD, 927).PlotPartner("CapE", whole);
    }
    case kCapP:
        return ccc_worksheet::Weight("CapP", m_CapP, 929)
            .PlotPartner("CapE", 100.0 - ccc_worksheet::Shown2(m_CapD));
    case kDByE:
        // In percent as the question quotes it (about 18 to 82), read as a ratio: at least 1 %
        // keeps the ratio plus one away from zero.
        return Var("DByE", ccc_worksheet::Shown2(m_DByE))
            .Bounds(WholeBound(1), WholeBound(300))
            .Step(WholeBound(1))
            .Suffix("%")
            .Picture(926);
    case kCostE:
        // Drawn from 13 to 20 %; the structure questions solve for it.
        return ccc_worksheet::Percent("CostE", m_CostE, WholeBound(10), WholeBound(30), 0.1, 902);
    case kPreCostD:
        return ccc_worksheet::Percent("PreCostD", m_PreCostD, WholeBound(1), WholeBound(10), 0.1,
                                      918);
    case kCostD:
        return ccc_worksheet::Percent("CostD", m_CostD, WholeBound(1), WholeBound(10), 0.1, 919);
    case kCostP:
        return ccc_worksheet::Percent("CostP", m_CostP, WholeBound(10), WholeBound(15), 0.1, 925);
    default:
        return ccc_worksheet::Percent("WACC", m_WACC, WholeBound(1), WholeBound(30), 0.1, 930);
    }
}

std::vector<CCC::SheetResult>
CCC::SheetResults(const std::function<double(const std::string&)>& item) const {
    const auto x = [&item](const char* name) { return item(name); };
    const auto f = [&item](const char* name) { return item(name) / 100.0; };
    const auto wacc = [](double wE, double kE, double wD, double rStar) {
        return wE * kE + wD * rStar;
    };
    // The after-tax cost of debt from the pre-tax one, and from the WACC and the cost of equity.
    const auto afterTax = [&f] { return (1.0 - f("TaxRate")) * f("PreCostD"); };
    const auto debtFromWacc = [&f] { return (f("WACC") - f("CapE") * f("CostE")) / f("CapD"); };
    // The bond on the sheet bought at `price`: its yield before tax and, for a tax rate of 0 or
    // more, after.
    const auto bond = [&item](double price, double tax) {
        const std::optional<double> r =
            BondYield(static_cast<std::int16_t>(item("Mat")), item("Coupon"), price);
        std::vector<SheetResult> out{{"PreRate", r ? std::optional(*r * 100.0) : std::nullopt}};
        if (tax >= 0) {
            out.push_back({"RateCD", r ? std::optional(*r * (1.0 - tax) * 100.0) : std::nullopt});
        }
        return out;
    };

    switch (m_templateId) {
    case 2300: {
        // The market's premium over the bill rate, as stated or from the market's return.
        const double premium =
            ccc_worksheet::StatesMarketReturn(m_ProbChoice) ? x("MktRate") - x("TBill") : x("Prem");
        return {{"Rate", x("Beta") * premium + x("TBill")}};
    }
    case 2301: {
        const double g = f("Growth");
        const double d1 = x("D0") * (1.0 + g);
        return {{"D1", d1}, {"Rate", (d1 / x("Price") + g) * 100.0}};
    }
    case 2302:
        return {{"Rate", (x("D1") / x("Price") + f("Growth")) * 100.0}};
    case 2303: {
        const double g = f("Growth");
        const double d1 = x("D0") * (1.0 + g);
        const double np = x("Price") * (1.0 - f("Flot"));
        return {{"D1", d1}, {"NPrice", np}, {"Rate", (d1 / np + g) * 100.0}};
    }
    case 2304: {
        const double np = x("Price") * (1.0 - f("Flot"));
        return {{"NPrice", np}, {"Rate", (x("D1") / np + f("Growth")) * 100.0}};
    }
    case 2305:
        return bond(x("MktValue"), -1.0);
    case 2306:
        return bond(x("MktValue"), f("TaxRate"));
    case 2307: {
        const double netPrice = (1.0 - f("Flot")) * x("MktValue");
        std::vector<SheetResult> out = bond(netPrice, f("TaxRate"));
        out.insert(out.begin(), {"NetPrice", netPrice});
        return out;
    }
    case 2308: {
        if (ccc_worksheet::StatesPreTaxDebt(m_ProbChoice)) {
            const double rStar = afterTax();
            return {
                {"CostD", ccc_worksheet::Percent(rStar)},
                {"WACC", ccc_worksheet::Percent(wacc(f("CapE"), f("CostE"), f("CapD"), rStar))}};
        }
        if (!ccc_worksheet::StatesDebtEquityRatio(m_ProbChoice)) {
            return {{"WACC",
                     ccc_worksheet::Percent(wacc(f("CapE"), f("CostE"), f("CapD"), f("CostD")))}};
        }
        // The weights from the debt-to-equity ratio m: debt is m / (m + 1) of the capital.
        const double m = f("DByE");
        const double wD = m / (m + 1.0);
        const double wE = 1.0 - wD;
        if (m_ProbChoice == 7) {
            const double rStar = afterTax();
            return {{"CostD", ccc_worksheet::Percent(rStar)},
                    {"WACC", ccc_worksheet::Percent(wacc(wE, f("CostE"), wD, rStar))}};
        }
        return {{"CapE", ccc_worksheet::Percent(wE)},
                {"CapD", ccc_worksheet::Percent(wD)},
                {"WACC", ccc_worksheet::Percent(wacc(wE, f("CostE"), wD, f("CostD")))}};
    }
    case 2309: {
        const double preferred = f("CapP") * f("CostP");
        if (ccc_worksheet::StatesPreTaxDebt(m_ProbChoice)) {
            const double rStar = afterTax();
            return {{"CostD", ccc_worksheet::Percent(rStar)},
                    {"WACC", ccc_worksheet::Percent(wacc(f("CapE"), f("CostE"), f("CapD"), rStar) +
                                                    preferred)}};
        }
        return {{"WACC", ccc_worksheet::Percent(wacc(f("CapE"), f("CostE"), f("CapD"), f("CostD")) +
                                                preferred)}};
    }
    case 2310: {
        const double rStar = debtFromWacc();
        return {{"CostD", ccc_worksheet::Percent(rStar)},
                {"PreCostD", ccc_worksheet::Percent(rStar / (1.0 - f("TaxRate")))}};
    }
    case 2311:
        return {{"CostD", ccc_worksheet::Percent(debtFromWacc())}};
    case 2312: {
        const double rStar = afterTax();
        return {{"CostD", ccc_worksheet::Percent(rStar)},
                {"CostE", ccc_worksheet::Percent((f("WACC") - rStar * f("CapD")) / f("CapE"))}};
    }
    case 2313: {
        const double rStar = debtFromWacc();
        return {{"CostD", ccc_worksheet::Percent(rStar)},
                {"TaxRate", ccc_worksheet::Percent(1.0 - rStar / f("PreCostD"))}};
    }
    default:
        return {};
    }
}

void CCC::Solve(const SheetFigures& w) const {
    const std::vector<SheetResult> results =
        SheetResults([&w](const std::string& name) { return w.Value(name); });
    for (const SheetResult& r : results) {
        if (!r.value) {
            // No yield prices the bond as the sheet now stands: say so rather than show 0 %.
            MsgBox("Unable to solve equation", MsgButtons::Ok, MsgIcon::Exclamation);
            return;
        }
    }
    // The figures on the way stand as worked; the asked one reads as its option does, rounded
    // once from the figure settled to the decimal it stands for.
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i + 1 < results.size()) {
            w.Report(results[i].name, *results[i].value);
        } else {
            w.ReportRounded(results[i].name, Settled(*results[i].value));
        }
    }
}

Variant CCC::AnswerFromTheQuestion() const {
    const SubTopic<CCC>* row = Row();
    const Sheet* sheet = row ? row->SheetFor(m_ProbChoice) : nullptr;
    if (!sheet) {
        return {};
    }
    std::vector<double> given;
    for (const SheetVar& v : sheet->given) {
        given.push_back(VariantToDouble(SheetVariable(v.key()).value));
    }
    const std::vector<SheetResult> results = SheetResults([this, &given](const std::string& name) {
        const std::size_t i = GivenPosition(name);
        return i >= 1 ? given[i - 1] : 0.0;
    });
    if (results.empty() || !results.back().value) {
        return {};
    }
    // Worked in double from the figures as printed and settled to the decimal it stands for, so
    // that a half (1.25 x 8.34 + 5 = 15.425) goes away from zero as the option rounds it.
    return Settled(*results.back().value);
}

} // namespace marovin
