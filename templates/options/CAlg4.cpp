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
    for (int draws = 1; draws <= kMaxDrawRounds; ++draws) {
        if (const std::optional<callable::CallableBondProblem> drawn =
                callable::DrawCallableBondProblem(m_NameList)) {
            m_Bond = *drawn;
        }
        if (!Serves(m_templateId) || CorrectValueReadsApart()) {
            break;
        }
    }
}

// 204 bytes, then the option texts. The problem window has set the id from this very record
// before it reads the block: the copy in the block is only passed over.
void CAlg4::RecordBlock(RecordFields& r) {
    callable::CallableBondProblem& b = m_Bond;
    r.PassedOverId(m_templateId).Integer(b.years).Integer(b.treeYears);
    for (float* f :
         {&b.couponRate, &b.yield, &b.coupon, &b.parValue, &b.treePrice, &b.price,
          &b.yieldToMaturity, &b.callPrice, &b.yearsToCall, &b.yieldToCall, &b.yieldToWorst}) {
        r.Single(*f);
    }
    r.Integer(b.rateShift);
    for (float* f : {&b.macaulayDuration,  &b.modifiedDuration,  &b.convexity,
                     &b.priceYieldDown,    &b.priceYieldUp,      &b.marketDuration,
                     &b.marketConvexity,   &b.growthRate,        &b.volatility,
                     &b.upFactor,          &b.downFactor,        &b.growthFactor,
                     &b.upProbability,     &b.callValue,         &b.callValueUp,
                     &b.callValueDown,     &b.bondValue,         &b.bondValueUp,
                     &b.bondValueDown,     &b.callableValue,     &b.yieldDropPoints,
                     &b.intrinsicValue,    &b.timeValue,         &b.optCallValue,
                     &b.optBondValue,      &b.optCallableValue,  &b.optCallValueUp,
                     &b.optBondValueUp,    &b.optCallValueDown,  &b.optBondValueDown,
                     &b.deltaUp,           &b.deltaDown,         &b.gamma,
                     &b.optionAdjDuration, &b.optionAdjConvexity}) {
        r.Single(*f);
    }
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
