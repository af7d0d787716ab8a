// The callable-bond draw and the class's block of the problem record. Every figure is drawn for
// every id, in one fixed order (CallableBondDraw.h), so a problem is whole whatever its id: the
// worksheet and the record always hold every value.

#include "templates/options/CAlg4.h"

#include "core/CNameList.h"
#include "templates/RecordFields.h"

namespace marovin {

CAlg4::CAlg4() : FamilyTemplate(-1) {}

void CAlg4::InitForVars() {
    // A drawn problem whose answer cannot give four options that read apart is drawn again,
    // whole; both loops are bounded, so a fault can never hang the problem window. A draw that
    // finds no usable problem at all (a chance far below one in 10^20) keeps the last one.
    const callable::DrawFor asked =
        m_templateId == 1813 ? callable::DrawFor::OptionAdjConvexity : callable::DrawFor::AnyId;
    m_DrawPasses = 0;
    for (int draws = 1; draws <= kMaxDrawRounds; ++draws) {
        int passes = 0;
        if (const std::optional<callable::CallableBondProblem> drawn =
                callable::DrawCallableBondProblem(m_NameList, asked, &passes)) {
            m_Bond = *drawn;
        }
        m_DrawPasses += passes;
        if (!Serves(m_templateId) || CorrectValueReadsApart()) {
            break;
        }
    }
}

// 204 bytes, then the option texts. The problem window has set the id from this very record
// before it reads the block: the copy in the block is only passed over.
//
// Each figure's range is its draw's with an order of magnitude of room, within what its meaning
// allows: coupon rates and yields draw 8.00 to 12.00 % on a par of $1,000, a call price of $1,005
// to $1,025 after 2 to 7 years, growth 4.50 to 5.50 % and volatility 49.00 to 51.00 %, so that
// the trees' factors lie near 1.42, 0.70 and 1.03 and the up-probability near 0.45. Option values
// and the intrinsic value are never below 0, a probability never above 1; a yield to call may lie
// below 0; the convexities, gamma and the option-adjusted measures may take either sign.
void CAlg4::RecordBlock(RecordFields& r) {
    callable::CallableBondProblem& b = m_Bond;
    constexpr FigureRange kRates{0.5, 200};
    constexpr FigureRange kBondValues{50, 20000};
    constexpr FigureRange kCallValues{0, 5000};
    constexpr FigureRange kDurations{0.5, 100};
    r.PassedOverId(m_templateId).Integer(b.years).Integer(b.treeYears);
    r.Single(b.couponRate, kRates)
        .Single(b.yield, kRates)
        .Single(b.coupon, {2, 1000})
        .Single(b.parValue, {100, 10000})
        .Single(b.treePrice, kBondValues)
        .Single(b.price, kBondValues)
        .Single(b.yieldToMaturity, kRates)
        .Single(b.callPrice, kBondValues)
        .Single(b.yearsToCall, {0.2, 100})
        .Single(b.yieldToCall, {-100, 200})
        .Single(b.yieldToWorst, {-100, 200});
    r.Integer(b.rateShift);
    r.Single(b.macaulayDuration, kDurations)
        .Single(b.modifiedDuration, kDurations)
        .Single(b.convexity, {2, 1000})
        .Single(b.priceYieldDown, kBondValues)
        .Single(b.priceYieldUp, kBondValues)
        .Single(b.marketDuration, kDurations)
        .Single(b.marketConvexity, {-5000, 5000})
        .Single(b.growthRate, {0.2, 100})
        .Single(b.volatility, {2, 1000})
        .Single(b.upFactor, {0.1, 20})
        .Single(b.downFactor, {0.05, 1})
        .Single(b.growthFactor, {0.1, 20})
        .Single(b.upProbability, {0, 1})
        .Single(b.callValue, kCallValues)
        .Single(b.callValueUp, kCallValues)
        .Single(b.callValueDown, kCallValues)
        .Single(b.bondValue, kBondValues)
        .Single(b.bondValueUp, kBondValues)
        .Single(b.bondValueDown, kBondValues)
        .Single(b.callableValue, kBondValues)
        .Single(b.yieldDropPoints, {0, 5000})
        .Single(b.intrinsicValue, kCallValues)
        .Single(b.timeValue, {-1000, 1000})
        .Single(b.optCallValue, kCallValues)
        .Single(b.optBondValue, kBondValues)
        .Single(b.optCallableValue, kBondValues)
        .Single(b.optCallValueUp, kCallValues)
        .Single(b.optBondValueUp, kBondValues)
        .Single(b.optCallValueDown, kCallValues)
        .Single(b.optBondValueDown, kBondValues)
        .Single(b.deltaUp, {0, 10})
        .Single(b.deltaDown, {0, 10})
        .Single(b.gamma, {-10, 10})
        .Single(b.optionAdjDuration, {-50, 50})
        .Single(b.optionAdjConvexity, {-1e5, 1e3});
    r.Integer(b.nameIdx).Integer(b.maleIdx).Integer(b.femaleIdx).Integer(b.corpIdx);
}

// As the draw gives them (CallableBondDraw.cpp).
bool CAlg4::WholeNumbersAsDrawn() const {
    const callable::CallableBondProblem& b = m_Bond;
    return Within(b.years, 10, 12) && Within(b.treeYears, 4, 5) && Within(b.rateShift, 2, 10) &&
           NameIndex(b.nameIdx, CNameList::kNameCount) &&
           NameIndex(b.maleIdx, CNameList::kMaleCount) &&
           NameIndex(b.femaleIdx, CNameList::kFemaleCount) &&
           NameIndex(b.corpIdx, CNameList::kCorpCount);
}

} // namespace marovin
