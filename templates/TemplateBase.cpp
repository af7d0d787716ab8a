#include "TemplateBase.h"

#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace marovin {

std::string GeneralTextOf(const Variant& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int16_t x) const { return GeneralText(std::int32_t{x}); }
        std::string operator()(std::int32_t x) const { return GeneralText(x); }
        std::string operator()(float x) const { return GeneralText(x); }
        std::string operator()(double x) const { return GeneralText(x); }
        std::string operator()(const std::string& x) const { return x; }
    };
    return std::visit(Text{}, value);
}

void TemplateBase::BuildAnswers() {
    for (std::string& slot : m_Answers) {
        slot.clear();
    }
    m_CorrectIdx = static_cast<std::int16_t>(Int(static_cast<float>(m_NumAns) * Rnd()));
    m_Answers[static_cast<std::size_t>(m_CorrectIdx)] = GeneralTextOf(CorrectSolution());
    AssignIncorrectSolutions(m_Answers, m_CorrectIdx);
}

void TemplateBase::AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) {
    m_ProblemTemplate.AssignIncorrectSolutions(values, m_NumAns, correctAns);
}

float TemplateBase::AnswerValue(std::int16_t objIndex) const {
    if (objIndex < 0 || objIndex >= static_cast<std::int16_t>(m_Answers.size())) {
        return 0.0f;
    }
    return ValSingle(m_Answers[static_cast<std::size_t>(objIndex)]);
}

namespace {
const std::string kNoName;
} // namespace

const std::string& TemplateBase::PersonName(std::int16_t index) const {
    return m_NameList ? m_NameList->Name(index) : kNoName;
}

const std::string& TemplateBase::MaleName(std::int16_t index) const {
    return m_NameList ? m_NameList->Male(index) : kNoName;
}

const std::string& TemplateBase::FemaleName(std::int16_t index) const {
    return m_NameList ? m_NameList->Female(index) : kNoName;
}

std::string TemplateBase::IncorrectProblemNumber() {
    MsgBox("Incorrect problem number");
    return "";
}

void TemplateBase::UnknownTemplateId(const std::string& member) const {
    MsgBox(Name() + ":" + member + ": Unknown template id", MsgButtons::Ok, MsgIcon::Critical,
           "Marovin internal error");
}

} // namespace marovin
