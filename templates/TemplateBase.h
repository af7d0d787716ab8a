#pragma once

// What every template class shares: the plain properties of the contract, the answer slots, the
// name tables and the wrong-answer maker, and the answer skeleton (a random correct slot holding
// the general text of the correct value, wrong values around it). A class supplies its draw, its
// wordings, its correct value, its option texts, its worksheet and its record block.

#include "core/CProblemTemplate.h"
#include "core/TemplateClass.h"
#include "core/Variant.h"

#include <cstdint>
#include <string>

namespace marovin {

class TemplateBase : public TemplateClass {
public:
    std::int16_t templateId() const override { return m_templateId; }
    void setTemplateId(std::int16_t aTemplateId) override { m_templateId = aTemplateId; }
    std::int16_t numAns() const override { return m_NumAns; }
    std::int16_t ProblemChoice() const override { return m_ProbChoice; }
    void setProblemChoice(std::int16_t probChoice) override { m_ProbChoice = probChoice; }
    std::int16_t CorrectIdx() const override { return m_CorrectIdx; }
    void setCorrectIdx(std::int16_t anIndex) override { m_CorrectIdx = anIndex; }
    void SetListObject(CNameList* listObject) override { m_NameList = listObject; }
    void InitForm() override {}
    void BuildAnswers() override;

    // The answer slots as numbers written as text; slots at and above numAns are unused.
    const AnswerSlots& Answers() const { return m_Answers; }

protected:
    explicit TemplateBase(std::int16_t initialTemplateId) : m_templateId(initialTemplateId) {}

    // The correct value of the current id: a single, a 32-bit whole number, or empty for an id
    // the class does not serve.
    virtual Variant CorrectSolution() = 0;
    virtual void AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns);
    // Whether the options on display all read differently.
    bool OptionsReadApart();
    // Whether every value the wrong-answer maker can make of the correct value of the current id
    // (10, 20 or 30 percent either way) reads differently from the others once shown as an
    // option. A draw whose correct value fails this cannot give four options that read apart
    // (three betas of 0.003 shown as 0.003), so the families draw it again.
    bool CorrectValueReadsApart();

    // Every record block ends alike: the wording, the correct slot and the numAns option texts.
    void FileOutChoiceAndAnswers(CFile& file) const;
    void FileInChoiceAndAnswers(CFile& file);

    // The number an answer slot holds, as the option texts read it.
    float AnswerValue(std::int16_t objIndex) const;
    // The shared name tables; a template used without them reads an empty name.
    const std::string& PersonName(std::int16_t index) const;
    const std::string& MaleName(std::int16_t index) const;
    const std::string& FemaleName(std::int16_t index) const;
    const std::string& CorpName(std::int16_t index) const;

    // A wording builder asked for a wording it does not have: a plain box, and no question.
    static std::string IncorrectProblemNumber();

    // "Marovin internal error" for an id the class does not serve: "<code>:<member>: Unknown
    // template id".
    void UnknownTemplateId(const std::string& member) const;

    static constexpr int kMaxAnswerRounds = 20;
    // A draw repeated until its problem can be asked stops after this many rounds and keeps the
    // last: no problem is worth a hang.
    static constexpr int kMaxDrawRounds = 1000;

    std::int16_t m_NumAns = 4;
    std::int16_t m_templateId;
    std::int16_t m_ProbChoice = 0;
    std::int16_t m_CorrectIdx = 0;
    AnswerSlots m_Answers;
    CNameList* m_NameList = nullptr;
    // The wrong-answer maker; it keeps no state, so a plain member serves.
    CProblemTemplate m_ProblemTemplate;
};

// The parties the questions name by role: one invented name each, the same in every template.
inline constexpr const char* kBrokerageFirm = "Whitcombe & Reyes Securities";
inline constexpr const char* kCountry = "Norland"; // whose government issues treasury notes
inline constexpr const char* kFinancialNewspaper = "Financial Courier";         // a daily paper
inline constexpr const char* kFinancialDataService = "Lodestar Market Data";    // news and data
inline constexpr const char* kMarketIndex = "Meridian 500";                     // 500 large stocks
inline constexpr const char* kInvestmentSurvey = "Halvorsen Investment Survey"; // publishes betas

// The general text of a correct value: seven significant digits for a single, the digits of a
// whole number, "" for empty.
std::string GeneralTextOf(const Variant& value);

} // namespace marovin
