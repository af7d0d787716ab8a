#pragma once

// The binomial interest-rate tree on which the callable-bond problems value a noncallable bond,
// the call option embedded in it and the callable bond (the first less the second).
//
// One step is half a year and carries one coupon; a bond of n years has 2n steps after the
// root, the root being today. The short rate of a step is a fraction per half-year, discounted
// continuously (a value one step on is worth e^-rate of it at the node). From the root the rate
// moves up by the factor u with probability p or down by d, so the tree recombines; p is chosen
// so that the expected rate grows by the growth factor a each step, p = (a - d) / (u - d).
//
// Node (step i, state j), 0 <= j <= i: state j is reached by j down moves, so state 0 is the top
// of every step (the highest rate, the lowest bond value). Node (i, j) leads to (i + 1, j) by an
// up move and to (i + 1, j + 1) by a down move. The root's children are the "up" node (1, 0)
// and the "down" node (1, 1).
//
// Flow: BuildRateTree fills the rates from u, d and the initial rate; ValueBondOnTree works the
// bond back from maturity; ValueCallOnTree works the call back from the last coupon date before
// maturity. ValueCallableBond does all three for a bond of whole years and reads the root and its
// children. The worksheets rebuild the trees from the student's figures with the same calls.

#include "templates/options/BondMath.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace marovin::callable {

// The longest maturity a tree takes: the longest a tree worksheet lets the student enter (the
// problems themselves draw at most 12 years). A longer one is refused, never valued on a part of
// the tree or written past it.
inline constexpr std::int16_t kMaxTreeYears = 30;
inline constexpr int kStepsPerYear = 2;
inline constexpr int kMaxTreeSteps = kStepsPerYear * kMaxTreeYears;

// Whether a bond of `years` whole years fits the trees (1 to kMaxTreeYears).
bool FitsTree(std::int16_t years);

// The tree factors of a half-year step from annual percentages, each to four decimals (rounded
// once from the double, halves away from zero), the figures a question shows and the tree is
// then built from: u = e^(sigma sqrt(1/2)), d = e^(-sigma sqrt(1/2)) (the spread of a lognormal
// rate grows with the square root of time), a = e^(g / 2) (the expected rate grows in proportion
// to time).
double CalcUpFactor(double volatility);
double CalcDownFactor(double volatility);
double CalcGrowthFactor(double growthRate);
// p = (a - d) / (u - d) to four decimals, halves up. With u = d (no volatility) the rate cannot
// move, so any p values the tree alike and 1/2 is given when a = u too; otherwise, and whenever
// a lies outside [d, u] (no probability grows the rate by a), the result is empty.
std::optional<double> CalcUpProbability(double up, double down, double growth);

struct CallableBondValues;

// The rate, noncallable-bond and call trees, sized once for kMaxTreeSteps steps so that a
// valuation allocates nothing. A node outside the current tree is a programming error
// (MarovinError), never a read or write past it.
//
// The node accessors check every node they are given: they are what a worksheet and a test reach
// the trees by. The valuations below walk whole steps instead, through Row(), checked once per
// step, since a node check inside their loops cost as much as the valuation itself.
class RateTrees {
public:
    RateTrees();

    // Makes the trees `steps` steps long (0 to kMaxTreeSteps); false, and nothing changed, for
    // any other count.
    bool SetSteps(int steps);
    int Steps() const { return m_steps; }

    double& Rate(int step, int state) { return m_rate[Index(step, state)]; }
    double Rate(int step, int state) const { return m_rate[Index(step, state)]; }
    double& Bond(int step, int state) { return m_bond[Index(step, state)]; }
    double Bond(int step, int state) const { return m_bond[Index(step, state)]; }
    double& Call(int step, int state) { return m_call[Index(step, state)]; }
    double Call(int step, int state) const { return m_call[Index(step, state)]; }

    // The step + 1 nodes of one step of a tree, state 0 first; the step must lie in the tree.
    struct Row {
        double* rate;
        double* discount; // e^-rate of each node, as the last bond valuation worked it out
        double* bond;
        double* call;
    };
    Row StepRow(int step) {
        const std::size_t first = Index(step, 0);
        return {&m_rate[first], &m_discount[first], &m_bond[first], &m_call[first]};
    }

private:
    static std::size_t Offset(int step, int state) {
        const auto i = static_cast<std::size_t>(step);
        return i * (i + 1) / 2 + static_cast<std::size_t>(state);
    }
    std::size_t Index(int step, int state) const {
        if (step < 0 || step > m_steps || state < 0 || state > step) {
            NoNode(step, state);
        }
        return Offset(step, state);
    }
    [[noreturn]] void NoNode(int step, int state) const;

    friend bool BuildRateTree(double, double, double, std::int16_t, RateTrees&);
    friend void ValueBondOnTree(double, double, RateTrees&, double);
    friend std::optional<CallableBondValues>
    ValueCallableBond(double, double, double, double, std::int16_t, double, double, RateTrees&);

    // Which discounts (e^-rate of each node) are those of the rates as they now stand: the
    // steps 0 to steps - 1 of the tree last built from these figures. A callable bond valued
    // again on the same factors and initial rate (the short bond's tree and the long bond's at
    // the same yield) finds the discounts of its first steps worked out already. A plain bond
    // valuation leaves none counted, since the rates may have been set node by node before it.
    struct Discounted {
        std::uint64_t up = 0;
        std::uint64_t down = 0;
        std::uint64_t initialRate = 0;
        int steps = 0;
    };

    int m_steps = 0;
    Discounted m_discounted;
    std::vector<double> m_rate;
    std::vector<double> m_discount;
    std::vector<double> m_bond;
    std::vector<double> m_call;
};

// Fills the rate tree of a bond of `years` years (2 x years steps): rate(i, j) = r0 / 200 x
// u^(i - j) x d^j, the root's rate half the initial annual rate (percent) as a fraction. False,
// and the trees untouched, for a maturity that does not fit.
bool BuildRateTree(double up, double down, double initialRate, std::int16_t years,
                   RateTrees& trees);

// Works the noncallable bond back over the rate tree: the face at maturity, and at every node
// before it the discounted expectation of the next step's values plus the coupon paid there.
void ValueBondOnTree(double coupon, double upProbability, RateTrees& trees,
                     double face = kParValue);

// Works the call on the bond tree back, struck at `strike`: at each step from
// `firstExerciseStep` up to the last coupon date before maturity the holder takes the larger of
// exercising now (bond less strike) and holding on; before `firstExerciseStep` only holding on
// counts. No coupon goes to the call. The problems' call can be exercised from today (step 0).
void ValueCallOnTree(double strike, double upProbability, RateTrees& trees,
                     int firstExerciseStep = 0);

// Bond and call value at one node; the callable bond is the bond less the call.
struct NodeValues {
    double bond = 0.0;
    double call = 0.0;
    double Callable() const { return bond - call; }
};

// What the problems read off the trees: the root and its two children.
struct CallableBondValues {
    NodeValues root;
    NodeValues up;   // after an up move of the rate: node (1, 0)
    NodeValues down; // after a down move: node (1, 1)
};

// Builds and values the three trees for a bond of `years` years paying `coupon` each half-year,
// callable at `callPrice` from today. Empty, with nothing written past the trees, for a maturity
// that does not fit (FitsTree), factors that are not positive, a probability outside [0, 1], a
// figure that is not a finite number, or values that overflow.
std::optional<CallableBondValues> ValueCallableBond(double up, double down, double upProbability,
                                                    double initialRate, std::int16_t years,
                                                    double coupon, double callPrice,
                                                    RateTrees& trees);

} // namespace marovin::callable
