#pragma once

// The line a graph draws of a formula, as a teacher would draw it: through the samples the
// student asked for, and also through every point where chords between samples would miss the
// formula (a kink, a bend the samples cut short) and to the very ends of the inputs the formula
// has a value for; never zoomed in past the digits the answer is given to, and never turning by
// less than one of them, so a line that is flat to those digits is drawn flat.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace marovin {

// A point of a graph: the input x and the formula's value there, none where it has none.
struct GraphPoint {
    double x = 0.0;
    std::optional<double> y;
};

// A point of a drawn line.
struct LinePoint {
    double x = 0.0;
    double y = 0.0;
};

// The formula worked at an input: none where it has no value.
using GraphFormula = std::function<std::optional<double>(double)>;

struct TraceLimits {
    // The input takes whole numbers only: no point between two of them is one of the line.
    bool whole = false;
    // How far a chord may stray from the formula at its middle, in the formula's units.
    double tolerance = 0.0;
    // At most this many times is the formula worked besides at the samples.
    std::size_t budget = 600;
};

// The line through `samples` (in order of x, no two alike): the formula is worked again between
// two neighbours where the chord between them misses it at its middle by more than the
// tolerance, and where it has a value on one side and none on the other, so the line runs to the
// last input with a value, as far as the input's precision can tell.
std::vector<GraphPoint> TraceLine(std::vector<GraphPoint> samples, const GraphFormula& formula,
                                  const TraceLimits& limits);

// The runs of points with a value: a point without one breaks the line.
std::vector<std::vector<LinePoint>> LinePieces(const std::vector<GraphPoint>& line);

// A piece of line as drawn where a unit is the answer's last printed digit: a piece that moves
// by less than a unit in all is drawn level (at `level` where given, else halfway between its
// ends of height); otherwise each turn of less than a unit is taken out, the points between two
// turns of at least a unit keeping to the way the line goes there. No point moves by as much as a
// unit; the turning points stay where they are.
void SmoothSmallTurns(std::vector<LinePoint>& piece, double unit, std::optional<double> level);

// How many units of the answer's last printed digit a value axis spans at least.
inline constexpr double kAxisUnits = 20.0;

// The values a value axis spans for a line from `low` to `high`: the line's own span where it is
// at least kAxisUnits units, else that many units around it, or from zero where those would
// cross zero and the line does not.
std::pair<double, double> ValueAxisSpan(double low, double high, double unit);

} // namespace marovin
