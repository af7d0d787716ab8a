// The portfolio worksheet variables and the formulas of the sheets (the sheets themselves are
// rows of the table, CPD_table.cpp). Variables are named by number. Solve reads the inputs back
// by their position in the sheet's order (from 1) and reports the results by name, the asked one
// last. The graphsheet calls it once per plotted point, so it works only from the figures on the
// sheet and never writes to the template.

#include "templates/equity/CPD.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace marovin {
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

// A return in percent; every drawn return lies between 4 and 18.
WorksheetVar Return(int name, float value, int picture) {
    return Var(name, value)
        .Bounds(WholeBound(1), WholeBound(30))
        .Step(WholeBound(1))
        .Suffix("%")
        .Picture(picture);
}

// A variance of a stock as a decimal: a deviation of 14 % to 42 % gives 0.0196 to 0.1764, shown
// to five decimals as the question states it.
WorksheetVar Variance(int name, float value, int picture) {
    return Var(name, value).Decimals(5).Bounds(0.0001, WholeBound(1)).Step(0.001).Picture(picture);
}

// A figure the sheet works out, kept with the unit of what it is.
WorksheetVar Result(int name, float value, int picture, const char* suffix = "") {
    return Var(name, value).Suffix(suffix).Picture(picture);
}

} // namespace

WorksheetVar CPD::TwoStockShares(WorksheetVar weight, int other) const {
    // The two weights of a portfolio of two stocks make up the whole of it: a graph of one moves
    // the other with it, so that every point is a portfolio.
    if (OneOf(m_templateId, {2208, 2211, 2212})) {
        weight.PlotPartner(std::to_string(other), 100.0);
    }
    return weight;
}

WorksheetVar CPD::SheetVariable(int key) const {
    const bool states = StateSheet(m_templateId);
    const bool covariance = CovarianceSheet(m_templateId);
    switch (key) {
    case kWeight1:
        return TwoStockShares(Weight(key, m_Weight1, states ? 716 : 723), kWeight2);
    case kWeight2:
        return TwoStockShares(Weight(key, m_Weight2, states ? 717 : 724), kWeight1);
    case kWeight3:
        return Weight(key, m_Weight3, states ? 718 : 725);
    case kStockRet1:
        return Return(key, m_StockRet1, covariance ? 707 : 702);
    case kStockRet2:
        return Return(key, m_StockRet2, covariance ? 708 : 703);
    case kStockRet3:
        return Return(key, m_StockRet3, covariance ? 711 : 704);
    case kIndexRet1:
        return Return(key, m_IndexRet1, 709);
    case kIndexRet2:
        return Return(key, m_IndexRet2, 710);
    case kIndexRet3:
        return Return(key, m_IndexRet3, 712);
    case kStockExpRet:
        return Result(key, m_StockExpRet, covariance ? 705 : 701, "%");
    case kIndexExpRet:
        return Result(key, m_IndexExpRet, 706, "%");
    case kStockVar:
        return Result(key, m_StockVar, 713);
    case kStockStdDev:
        return Result(key, m_StockStdDev, 714, "%");
    case kCovariance:
        // Percent squared over 100: 0.0324 and up, so four decimals.
        return Result(key, m_Covariance, 715).Decimals(4);
    case kExpRet1:
        return Return(key, m_ExpRet1, 705);
    case kExpRet2:
        return Return(key, m_ExpRet2, 706);
    case kExpRet3:
        return Return(key, m_ExpRet3, 722);
    case kPortExpRet:
        return Return(key, m_PortExpRet, 719);
    case kVar1:
        return Variance(key, m_Var1, 727);
    case kVar2:
        return Variance(key, m_Var2, 728);
    case kCorrel:
        return Var(key, m_Correl)
            .Decimals(3)
            .Bounds(WholeBound(-1), WholeBound(1))
            .Step(0.01)
            .Picture(729);
    case kCov12:
        return Var(key, m_Cov12)
            .Decimals(5)
            .Bounds(WholeBound(-1), WholeBound(1))
            .Step(0.001)
            .Picture(715);
    default: // kPortVar
        return Result(key, m_PortVar, 726).Decimals(4);
    }
}

void CPD::Solve(const SheetFigures& w) const {
    // Probabilities and weights count as whole percents, a half going to the even neighbour;
    // the third stock's return and the variance from the correlation take them as they stand.
    const auto whole = [&w](std::size_t position) { return w.Whole(position); };
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    // The sheets of 2200-2209 hold two states (or stocks) for an even id and three for an odd
    // one: the weights, then a column of as many returns for each quantity, state by state. A
    // sheet of two gives the third state no weight and no return, as the procedures take a
    // two-state problem.
    const std::size_t states = m_templateId % 2 == 0 ? 2 : 3;
    const auto weight = [&](std::size_t state) {
        return state <= states ? whole(state) : std::int16_t{0};
    };
    const auto ret = [&](std::size_t state, std::size_t column) {
        return state <= states ? x(states * column + state) : 0.0f;
    };
    const auto average = [&](std::size_t column) {
        return CalcWeightedAverage3(weight(1), weight(2), weight(3), ret(1, column), ret(2, column),
                                    ret(3, column));
    };
    switch (m_templateId) {
    case 2200:
    case 2201:
    case 2202:
    case 2203:
    case 2204:
    case 2205: {
        const float e = average(1);
        w.Report(kStockExpRet, e);
        if (m_templateId <= 2201) {
            break;
        }
        const float v =
            CalcVariance(weight(1), weight(2), weight(3), ret(1, 1), ret(2, 1), ret(3, 1), e);
        w.Report(kStockVar, v);
        if (m_templateId >= 2204) {
            w.ReportFinite(kStockStdDev, CalcStdDev(v));
        }
        break;
    }
    case 2206:
    case 2207: { // the stock's returns, then the index's
        const float ea = average(1);
        const float eb = average(2);
        w.Report(kStockExpRet, ea);
        w.Report(kIndexExpRet, eb);
        w.Report(kCovariance, CalcCovariance(weight(1), weight(2), weight(3), ret(1, 1), ret(2, 1),
                                             ret(3, 1), ret(1, 2), ret(2, 2), ret(3, 2), ea, eb));
        break;
    }
    case 2208:
    case 2209:
        w.Report(kPortExpRet, average(1));
        break;
    case 2210: { // w1, w2, w3, E1, E2, Ep
        const double w3 = w.Value(3);
        if (w3 != 0.0) {
            w.Report(kExpRet3, (100.0 * x(6) - w.Value(1) * x(4) - w.Value(2) * x(5)) / w3);
        }
        break;
    }
    case 2211: // w1, w2, variance 1, variance 2, covariance
        w.Report(kPortVar, CalcPortfolioVar(whole(1), whole(2), x(5), x(3), x(4)));
        break;
    default: { // 2212: w1, w2, variance 1, variance 2, correlation
        const double a = w.Value(1) / 100.0;
        const double b = w.Value(2) / 100.0;
        const double v1 = w.Value(3);
        const double v2 = w.Value(4);
        const double vp =
            2.0 * a * b * std::sqrt(v1) * std::sqrt(v2) * w.Value(5) + a * a * v1 + b * b * v2;
        w.ReportFinite(kPortVar, static_cast<float>(vp));
        break;
    }
    }
}

} // namespace marovin
