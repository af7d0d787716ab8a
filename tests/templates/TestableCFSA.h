#pragma once

// CFSA with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw.

#include "templates/corporate/CFSA.h"

namespace marovin::test {

class TestableCFSA : public CFSA {
public:
    using CFSA::CorpName;
    using CFSA::CorrectSolution;
    using CFSA::DrawStatements;
    using CFSA::Field;
    using CFSA::m_CorpIdx;
    using CFSA::m_Texts;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;

    // The quantity of index k, to set.
    float& At(int k) { return this->*Field(k); }
};

} // namespace marovin::test
