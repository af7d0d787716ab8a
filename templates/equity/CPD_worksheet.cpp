// The portfolio worksheet variables and the formulas of the sheets (the sheets themselves are
// rows of the table, CPD_table.cpp). Variables are named by number. A given figure is declared as
// the question prints it, and the correct answer is what the problem's own sheet works out from
// those figures in double precision: the student who works the question by hand, the worksheet
// solved without edits and the marked option all agree.
//
// Solve reads the inputs back by their position in the sheet's order (from 1), which the sheet's
// keys name, and reports the results by name, the asked one last. The graphsheet calls it once per
// plotted point, so it works only from the figures on the sheet and never writes to the template.

#include "templates/equity/CPD.h"

#include "templates/QuestionText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace marovin {
namespace cpd_worksheet {
namespace {

bool StateSheet(std::int16_t id) {
    return id >= 2200 && id <= 2207;
}

bool CovarianceSheet(std::int16_t id) {
    return id == 2206 || id == 2207;
}

// A probability or a portfolio weight: a whole percent. The up-downs step by a whole percent, as
// the box shows no fraction.
WorksheetVar Weight(int name, std::int16_t value, int picture) {
    return Var(name, value)
        .Whole()
        .Bounds(WholeBound(1), WholeBound(99))
        .Step(WholeBound(1))
        .Suffix("%")
        .Picture(picture);
}

// A return in percent as printed, to the hundredth; every drawn return lies between 4 and 18.
WorksheetVar Return(int name, float value, int picture) {
    return Var(name, AsShown(value, 2))
        .Bounds(WholeBound(1), WholeBound(30))
        .Step(WholeBound(1))
        .Suffix("%")
        .Picture(picture);
}

// A variance of a stock as a decimal: a deviation of 14 % to 42 % gives 0.0196 to 0.1764, shown
// to five decimals as the question states it, or to eight as the square of a deviation the
// question states to the hundredth of a percent.
WorksheetVar Variance(int name, double value, std::int16_t decimals, int picture) {
    return Var(name, value)
        .Decimals(decimals)
        .Bounds(0.0001, WholeBound(1))
        .Step(0.001)
        .Picture(picture);
}

// A figure the sheet works out, kept with the unit of what it is.
WorksheetVar Result(int name, float value, int picture, const char* suffix = "") {
    return Var(name, value).Suffix(suffix).Picture(picture);
}

} // namespace
} // namespace cpd_worksheet

WorksheetVar CPD::TwoStockShares(WorksheetVar weight, int other) const {
    // The two weights of a portfolio of two stocks make up the whole of it: a graph of one moves
    // the other with it, so that every point is a portfolio.
    if (OneOf(m_templateId, {2208, 2211, 2212})) {
        weight.PlotPartner(std::to_string(other), 100.0);
    }
    return weight;
}

bool CPD::PrintsDeviations() const {
    return OneOf(m_templateId, {2211, 2212}) && m_ProbChoice != 1 && m_ProbChoice != 3;
}

WorksheetVar CPD::SheetVariable(int key) const {
    const bool states = cpd_worksheet::StateSheet(m_templateId);
    const bool covariance = cpd_worksheet::CovarianceSheet(m_templateId);
    const Figures printed = PrintedFigures();
    switch (key) {
    case kWeight1:
        return TwoStockShares(cpd_worksheet::Weight(key, m_Weight1, states ? 716 : 723), kWeight2);
    case kWeight2:
        return TwoStockShares(cpd_worksheet::Weight(key, m_Weight2, states ? 717 : 724), kWeight1);
    case kWeight3:
        return cpd_worksheet::Weight(key, m_Weight3, states ? 718 : 725);
    case kStockRet1:
        return cpd_worksheet::Return(key, m_StockRet1, covariance ? 707 : 702);
    case kStockRet2:
        return cpd_worksheet::Return(key, m_StockRet2, covariance ? 708 : 703);
    case kStockRet3:
        return cpd_worksheet::Return(key, m_StockRet3, covariance ? 711 : 704);
    case kIndexRet1:
        return cpd_worksheet::Return(key, m_IndexRet1, 709);
    case kIndexRet2:
        return cpd_worksheet::Return(key, m_IndexRet2, 710);
    case kIndexRet3:
        return cpd_worksheet::Return(key, m_IndexRet3, 712);
    case kStockExpRet:
        return cpd_worksheet::Result(key, m_StockExpRet, covariance ? 705 : 701, "%");
    case kIndexExpRet:
        return cpd_worksheet::Result(key, m_IndexExpRet, 706, "%");
    case kStockVar:
        return cpd_worksheet::Result(key, m_StockVar, 713);
    case kStockStdDev:
        return cpd_worksheet::Result(key, m_StockStdDev, 714, "%");
    case kCovariance:
        // Percent squared over 100: 0.0324 and up, so four decimals.
        return cpd_worksheet::Result(key, m_Covariance, 715).Decimals(4);
    case kExpRet1:
        return cpd_worksheet::Return(key, m_ExpRet1, 705);
    case kExpRet2:
        return cpd_worksheet::Return(key, m_ExpRet2, 706);
    case kExpRet3:
        return cpd_worksheet::Return(key, m_ExpRet3, 722);
    case kPortExpRet:
        return cpd_worksheet::Return(key, m_PortExpRet, 719);
    case kVar1:
        return cpd_worksheet::Variance(key, printed.var1, PrintsDeviations() ? 8 : 5, 727);
    case kVar2:
        return cpd_worksheet::Variance(key, printed.var2, PrintsDeviations() ? 8 : 5, 728);
    case kCorrel:
        return Var(key, printed.correl)
            .Decimals(3)
            .Bounds(WholeBound(-1), WholeBound(1))
            .Step(0.01)
            .Picture(729);
    case kCov12:
        return Var(key, printed.cov12)
            .Decimals(5)
            .Bounds(WholeBound(-1), WholeBound(1))
            .Step(0.001)
            .Picture(715);
    default: // kPortVar
        return cpd_worksheet::Result(key, m_PortVar, 726).Decimals(4);
    }
}

CPD::Figures CPD::PrintedFigures() const {
    Figures f;
    f.weight = {static_cast<double>(m_Weight1), static_cast<double>(m_Weight2),
                static_cast<double>(m_Weight3)};
    f.stock = {AsShown(m_StockRet1, 2), AsShown(m_StockRet2, 2), AsShown(m_StockRet3, 2)};
    f.index = {AsShown(m_IndexRet1, 2), AsShown(m_IndexRet2, 2), AsShown(m_IndexRet3, 2)};
    f.expected = {AsShown(m_ExpRet1, 2), AsShown(m_ExpRet2, 2), AsShown(m_ExpRet3, 2)};
    f.portfolio = AsShown(m_PortExpRet, 2);
    if (PrintsDeviations()) {
        const double s1 = AsShown(m_StdDev1, 2) / 100.0;
        const double s2 = AsShown(m_StdDev2, 2) / 100.0;
        f.var1 = Settled(s1 * s1);
        f.var2 = Settled(s2 * s2);
    } else {
        f.var1 = AsShown(m_Var1, 5);
        f.var2 = AsShown(m_Var2, 5);
    }
    f.correl = AsShown(m_Correl, 3);
    f.cov12 = AsShown(m_Cov12, 5);
    return f;
}

std::vector<CPD::SheetResult> CPD::Worked(const Figures& f) const {
    // The state sheets of 2200-2207 hold two states for an even id and three for an odd one; a
    // sheet of two gives the third state no weight, as a two-state problem has none.
    const std::size_t states = m_templateId % 2 == 0 ? 2 : 3;
    const auto weight = [&](std::size_t s) { return s < states ? f.weight[s] : 0.0; };
    const auto mean = [&](const std::array<double, 3>& x) {
        double sum = 0.0;
        for (std::size_t s = 0; s < 3; ++s) {
            sum += weight(s) * x[s];
        }
        return sum / 100.0;
    };
    switch (m_templateId) {
    case 2200:
    case 2201:
    case 2202:
    case 2203:
    case 2204:
    case 2205: {
        const double e = mean(f.stock);
        std::vector<SheetResult> results{{kStockExpRet, Settled(e)}};
        if (m_templateId <= 2201) {
            return results;
        }
        double variance = 0.0;
        for (std::size_t s = 0; s < 3; ++s) {
            variance += weight(s) * (f.stock[s] - e) * (f.stock[s] - e);
        }
        variance /= 100.0;
        results.push_back({kStockVar, Settled(variance)});
        if (m_templateId >= 2204) {
            results.push_back({kStockStdDev, Settled(std::sqrt(variance))});
        }
        return results;
    }
    case 2206:
    case 2207: {
        const double ea = mean(f.stock);
        const double eb = mean(f.index);
        double covariance = 0.0;
        for (std::size_t s = 0; s < 3; ++s) {
            covariance += weight(s) * (f.stock[s] - ea) * (f.index[s] - eb);
        }
        return {{kStockExpRet, Settled(ea)},
                {kIndexExpRet, Settled(eb)},
                {kCovariance, Settled(covariance / 10000.0)}};
    }
    case 2208:
    case 2209: {
        const std::size_t stocks = m_templateId == 2208 ? 2 : 3;
        double sum = 0.0;
        for (std::size_t s = 0; s < stocks; ++s) {
            sum += f.weight[s] * f.expected[s];
        }
        return {{kPortExpRet, Settled(sum / 100.0)}};
    }
    case 2210:
        if (f.weight[2] == 0.0) {
            return {{kExpRet3, std::nullopt}};
        }
        return {{kExpRet3, Settled((100.0 * f.portfolio - f.weight[0] * f.expected[0] -
                                    f.weight[1] * f.expected[1]) /
                                   f.weight[2])}};
    case 2211:
    case 2212: {
        const double a = f.weight[0] / 100.0;
        const double b = f.weight[1] / 100.0;
        const double covariance =
            m_templateId == 2211 ? f.cov12 : f.correl * std::sqrt(f.var1) * std::sqrt(f.var2);
        return {{kPortVar, Settled(a * a * f.var1 + b * b * f.var2 + 2.0 * a * b * covariance)}};
    }
    default:
        return {};
    }
}

Variant CPD::AnswerFromTheQuestion(const CPD& t) {
    const std::vector<SheetResult> results = t.Worked(t.PrintedFigures());
    if (results.empty() || !results.back().value) {
        return {};
    }
    return *results.back().value;
}

void CPD::Solve(const SheetFigures& w) const {
    const SubTopic<CPD>* row = Row();
    const Sheet* sheet = row ? SheetOf(*row) : nullptr;
    if (!sheet) {
        return;
    }
    // The figures by the keys of the problem's sheet. Probabilities and weights count as whole
    // percents, a half going to the even neighbour; the third stock's return and the variance
    // from the correlation take them as they stand.
    const bool wholeWeights = !OneOf(m_templateId, {2210, 2212});
    Figures f;
    const auto figureOf = [&f](int key) -> double* {
        switch (key) {
        case kWeight1:
        case kWeight2:
        case kWeight3:
            return &f.weight[static_cast<std::size_t>(key - kWeight1)];
        case kStockRet1:
            return &f.stock[0];
        case kStockRet2:
            return &f.stock[1];
        case kStockRet3:
            return &f.stock[2];
        case kIndexRet1:
            return &f.index[0];
        case kIndexRet2:
            return &f.index[1];
        case kIndexRet3:
            return &f.index[2];
        case kExpRet1:
        case kExpRet2:
        case kExpRet3:
            return &f.expected[static_cast<std::size_t>(key - kExpRet1)];
        case kPortExpRet:
            return &f.portfolio;
        case kVar1:
            return &f.var1;
        case kVar2:
            return &f.var2;
        case kCorrel:
            return &f.correl;
        case kCov12:
            return &f.cov12;
        default:
            return nullptr;
        }
    };
    std::size_t position = 1;
    for (const SheetVar& v : sheet->given) {
        const bool weight = v.key() >= kWeight1 && v.key() <= kWeight3;
        if (double* figure = figureOf(v.key())) {
            *figure =
                weight && wholeWeights ? static_cast<double>(w.Whole(position)) : w.Value(position);
        }
        ++position;
    }
    const std::vector<SheetResult> results = Worked(f);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string name = std::to_string(results[i].key);
        if (i + 1 == results.size()) {
            w.ReportRounded(name, results[i].value);
        } else if (results[i].value) {
            w.Report(name, *results[i].value);
        }
    }
}

} // namespace marovin
