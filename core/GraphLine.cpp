#include "core/GraphLine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace marovin {
namespace {

// A chord is halved at most this many times for a bend: a bend still missed then is narrower
// than a thousandth of the space between two samples.
constexpr int kMostHalvings = 10;
// An end of the inputs with a value is found to this share of the line's width.
constexpr double kEdgePrecision = 1e-10;

} // namespace

std::vector<GraphPoint> TraceLine(std::vector<GraphPoint> samples, const GraphFormula& formula,
                                  const TraceLimits& limits) {
    if (samples.size() < 2 || !formula) {
        return samples;
    }
    const double finest = (samples.back().x - samples.front().x) * kEdgePrecision;
    std::map<double, std::optional<double>> line;
    for (const GraphPoint& p : samples) {
        line.emplace(p.x, p.y);
    }
    struct Span {
        double from;
        double to;
        int halvings;
    };
    // The edges of the values first: the line's ends matter more than a bend's last pixel.
    std::vector<Span> edges;
    std::vector<Span> bends;
    for (std::size_t k = samples.size() - 1; k > 0; --k) {
        bends.push_back({samples[k - 1].x, samples[k].x, 0});
    }
    const auto take = [&]() {
        std::vector<Span>& from = edges.empty() ? bends : edges;
        const Span span = from.back();
        from.pop_back();
        return span;
    };
    std::size_t added = 0;
    while ((!edges.empty() || !bends.empty()) && added < limits.budget) {
        const Span span = take();
        const std::optional<double> from = line[span.from];
        const std::optional<double> to = line[span.to];
        const bool edge = from.has_value() != to.has_value();
        if ((!from && !to) || (!edge && span.halvings >= kMostHalvings)) {
            continue;
        }
        const double middle =
            limits.whole ? std::floor((span.from + span.to) / 2.0) : (span.from + span.to) / 2.0;
        if (middle <= span.from || middle >= span.to ||
            (!limits.whole && span.to - span.from <= finest)) {
            continue;
        }
        const std::optional<double> value = formula(middle);
        ++added;
        // Where the chord meets the formula, the middle adds nothing to the line.
        const double share = (middle - span.from) / (span.to - span.from);
        if (from && to && value &&
            std::abs(*value - (*from + share * (*to - *from))) <= limits.tolerance) {
            continue;
        }
        line[middle] = value;
        // Left first, so the line is traced from its start.
        for (const Span half : {Span{middle, span.to, span.halvings + 1},
                                Span{span.from, middle, span.halvings + 1}}) {
            const bool halfEdge = line[half.from].has_value() != line[half.to].has_value();
            (halfEdge ? edges : bends).push_back(half);
        }
    }
    // Of the points added, only those the line needs stay: where a chord from the last point
    // kept to the next point would miss one, and one point without a value where the line stops.
    std::vector<GraphPoint> traced;
    traced.reserve(line.size());
    std::size_t sample = 0;
    for (auto it = line.begin(); it != line.end(); ++it) {
        const auto& [x, y] = *it;
        const bool asked = sample < samples.size() && samples[sample].x == x;
        sample += asked ? 1 : 0;
        const auto next = std::next(it);
        if (!asked && !traced.empty() && next != line.end()) {
            const GraphPoint& kept = traced.back();
            if (!y && !kept.y && !next->second) {
                continue;
            }
            if (y && kept.y && next->second) {
                const double share = (x - kept.x) / (next->first - kept.x);
                if (std::abs(*y - (*kept.y + share * (*next->second - *kept.y))) <=
                    limits.tolerance) {
                    continue;
                }
            }
        }
        traced.push_back({x, y});
    }
    return traced;
}

std::vector<std::vector<LinePoint>> LinePieces(const std::vector<GraphPoint>& line) {
    std::vector<std::vector<LinePoint>> pieces;
    bool broken = true;
    for (const GraphPoint& p : line) {
        if (!p.y) {
            broken = true;
            continue;
        }
        if (broken) {
            pieces.emplace_back();
            broken = false;
        }
        pieces.back().push_back({p.x, *p.y});
    }
    return pieces;
}

void SmoothSmallTurns(std::vector<LinePoint>& piece, double unit, std::optional<double> level) {
    if (piece.size() < 2 || !(unit > 0.0)) {
        return;
    }
    const auto [lowest, highest] =
        std::minmax_element(piece.begin(), piece.end(),
                            [](const LinePoint& a, const LinePoint& b) { return a.y < b.y; });
    if (highest->y - lowest->y < unit) {
        const double at = level.value_or((lowest->y + highest->y) / 2.0);
        for (LinePoint& p : piece) {
            p.y = at;
        }
        return;
    }
    // The turning points: where the line has gone at least a unit one way and then turns at
    // least a unit the other (the first is where it set out from).
    std::vector<std::size_t> turns;
    std::size_t low = 0;
    std::size_t high = 0;
    std::size_t extreme = 0;
    int way = 0;
    for (std::size_t k = 1; k < piece.size(); ++k) {
        const double y = piece[k].y;
        if (way == 0) {
            low = y < piece[low].y ? k : low;
            high = y > piece[high].y ? k : high;
            if (piece[high].y - piece[low].y >= unit) {
                turns.push_back(low < high ? low : high);
                way = low < high ? 1 : -1;
                extreme = k;
            }
        } else if ((way > 0 && y >= piece[extreme].y) || (way < 0 && y <= piece[extreme].y)) {
            extreme = k;
        } else if (std::abs(y - piece[extreme].y) >= unit) {
            turns.push_back(extreme);
            way = -way;
            extreme = k;
        }
    }
    turns.push_back(extreme);
    // Before the first turning point and after the last the line moves by less than a unit.
    for (std::size_t k = 0; k < turns.front(); ++k) {
        piece[k].y = piece[turns.front()].y;
    }
    for (std::size_t k = turns.back() + 1; k < piece.size(); ++k) {
        piece[k].y = piece[turns.back()].y;
    }
    // Between two turning points the line keeps going the way it goes there.
    for (std::size_t t = 0; t + 1 < turns.size(); ++t) {
        const bool rising = piece[turns[t + 1]].y > piece[turns[t]].y;
        double reached = piece[turns[t]].y;
        for (std::size_t k = turns[t] + 1; k < turns[t + 1]; ++k) {
            reached = rising ? std::max(reached, piece[k].y) : std::min(reached, piece[k].y);
            piece[k].y = reached;
        }
    }
}

std::pair<double, double> ValueAxisSpan(double low, double high, double unit) {
    if (high < low) {
        std::swap(low, high);
    }
    const double least = kAxisUnits * std::max(unit, 0.0);
    if (high - low >= least) {
        return {low, high};
    }
    const double middle = (low + high) / 2.0;
    double below = middle - least / 2.0;
    double above = middle + least / 2.0;
    if (low >= 0.0 && below < 0.0) {
        below = 0.0;
        above = std::max(high, least);
    } else if (high <= 0.0 && above > 0.0) {
        above = 0.0;
        below = std::min(low, -least);
    }
    return {below, above};
}

} // namespace marovin
