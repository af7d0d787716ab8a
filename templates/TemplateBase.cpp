/*
 * Holds what every template class shares: drawing the answer options, reading and writing the
 * problem record block, showing messages and reference pages, and reading names. BuildAnswers puts
 * the correct value, rounded to the option's form through NewSlotText, into a drawn slot. It then
 * has the wrong-answer maker fill the other slots and draws them again until the options read
 * apart. FileInProblemBinary reads the family's fields and then ChoiceAndAnswers, in the same
 * order FileOutProblemBinary writes them. It checks the whole block before any family rebuilds
 * from it.
 */
#include "templates/TemplateBase.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/ProgramFolders.h"
#include "core/ReferencePage.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <variant>

namespace marovin {

std::string GeneralTextOf(const Variant& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        // The 16-bit alternative is widened so that it uses the 32-bit whole-number text.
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
    // The correct slot is drawn by scaling Rnd by m_NumAns and truncating with Int.
    m_CorrectIdx = static_cast<std::int16_t>(Int(static_cast<float>(m_NumAns) * Rnd()));
    const Variant correct = CorrectSolution();
    m_Answers[static_cast<std::size_t>(m_CorrectIdx)] = NewSlotText(correct);
    AssignIncorrectSolutions(m_Answers, m_CorrectIdx);
    // The wrong values differ as numbers, but the student reads them rounded: two options that
    // read alike are drawn again, and so are options of which one lies as near the answer as
    // the marked one (an answer of -0.0095 between -0.009 and -0.010). A value too small for its
    // decimals may never part; the draws stop after a few rounds rather than loop.
    for (int round = 1;
         round < kMaxAnswerRounds && (!OptionsReadApart() || AnswerBetweenTwoOptions(correct));
         ++round) {
        // Each round redraws only the wrong slots; the correct slot and its index stay as drawn.
        AssignIncorrectSolutions(m_Answers, m_CorrectIdx);
    }
}

bool TemplateBase::AnswerBetweenTwoOptions(const Variant& correct) const {
    const std::optional<AnswerForm> form = OptionForm();
    const bool figure =
        std::holds_alternative<float>(correct) || std::holds_alternative<double>(correct);
    // Decisions, texts and non-figure values have no rounding, so no answer can sit between two of
    // their options.
    if (!form || !figure || !OptionDecimals(*form)) {
        return false;
    }
    // In units of the options' last decimal, where the options are whole numbers.
    const double unit = std::pow(10.0, -*OptionDecimals(*form));
    const double answer = VariantToDouble(correct) / unit;
    const double marked = Val(m_Answers[static_cast<std::size_t>(m_CorrectIdx)]) / unit;
    for (std::int16_t i = 0; i < m_NumAns; ++i) {
        if (i == m_CorrectIdx) {
            continue;
        }
        const double other = Val(m_Answers[static_cast<std::size_t>(i)]) / unit;
        // The answer counts as halfway when it is the mean of the marked option and another. For
        // example, at three decimals an answer of -0.0095 is -9.5 units, the marked option is -9
        // and the other is -10, so 2(-9.5) - (-9) - (-10) = 0. The tolerance grows with the size
        // of the answer in units.
        if (std::abs(2.0 * answer - marked - other) <= 1e-6 * std::max(1.0, std::abs(answer))) {
            return true;
        }
    }
    return false;
}

bool TemplateBase::OptionsReadApart() {
    std::set<std::string> shown;
    for (std::int16_t i = 0; i < m_NumAns; ++i) {
        // Compares the option texts as the student sees them, not the slot values; with no options
        // the result is true.
        if (!shown.insert(FormatAnswer(i)).second) {
            return false;
        }
    }
    return true;
}

bool TemplateBase::CorrectValueReadsApart() {
    const Variant correct = CorrectSolution();
    if (std::holds_alternative<std::monostate>(correct)) {
        return true; // an id the class does not serve: nothing to ask
    }
    // The correct value is rounded once to the option's form, as it would be in the correct slot.
    const double v = Val(NewSlotText(correct));
    // Option texts come from the answer slots, so the candidates go through a slot, as the
    // wrong-answer maker's values do; the slot is put back afterwards.
    const std::string kept = m_Answers[0];
    std::set<std::string> shown;
    bool apart = true;
    // Tries 0.7v, 0.8v, 0.9v, v, 1.1v, 1.2v and 1.3v, and stops at the first repeat. For v = 0.003
    // shown to three decimals, 0.0021 and 0.0024 both show "0.002", so the result is false.
    for (int tenths = -3; tenths <= 3 && apart; ++tenths) {
        const double c = std::abs(tenths) * v / 10.0;
        m_Answers[0] = NewSlotText(tenths < 0 ? v - c : v + c);
        apart = shown.insert(FormatAnswer(0)).second;
    }
    // Slot 0 is restored even when the loop stopped early, so the options on display are
    // unchanged.
    m_Answers[0] = kept;
    return apart;
}

void TemplateBase::AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) {
    m_ProblemTemplate.AssignIncorrectSolutions(values, m_NumAns, correctAns,
                                               [this](double v) { return NewSlotText(v); });
}

std::string TemplateBase::NewSlotText(const Variant& value) const {
    const std::optional<AnswerForm> form = OptionForm();
    const bool figure = std::holds_alternative<std::int16_t>(value) ||
                        std::holds_alternative<std::int32_t>(value) ||
                        std::holds_alternative<float>(value) ||
                        std::holds_alternative<double>(value);
    if (!form || !figure || !OptionDecimals(*form)) {
        return GeneralTextOf(value);
    }
    // A single is rounded as the decimal it stands for, at its own precision.
    if (const float* single = std::get_if<float>(&value)) {
        return RoundedSlot(*form, *single);
    }
    return RoundedSlot(*form, VariantToDouble(value));
}

void TemplateBase::FileOutProblemBinary(CFile& file) {
    // Write and read share RecordBlock and ChoiceAndAnswers, so the field order of the file lives
    // in one place.
    RecordFields r(file, RecordFields::Direction::Write);
    RecordBlock(r);
    ChoiceAndAnswers(r);
}

void TemplateBase::FileInProblemBinary(CFile& file) {
    RecordFields r(file, RecordFields::Direction::Read);
    RecordBlock(r);
    ChoiceAndAnswers(r);
    // A block the writer did not write would show an empty question, a box for each look-up or
    // an option such as "$nan": the record is damaged, and passed over whole.
    if (!StoredChoiceAndAnswersAsWritten() || !WholeNumbersAsDrawn() || !WordsAsWritten()) {
        // Rejecting before RebuildFromRecord means a family never rebuilds figures from a damaged
        // block.
        file.RejectRecord();
        return;
    }
    RebuildFromRecord(r);
}

void TemplateBase::ChoiceAndAnswers(RecordFields& r) {
    // The wording comes first, then the correct slot, then any family fields, then exactly
    // m_NumAns option texts; the reader and the writer must keep this order.
    r.Integer(m_ProbChoice).Integer(m_CorrectIdx);
    FieldsBeforeAnswers(r);
    for (std::int16_t a = 0; a < m_NumAns; ++a) {
        r.Text(m_Answers[static_cast<std::size_t>(a)]);
    }
}

bool TemplateBase::StoredChoiceAndAnswersAsWritten() const {
    const std::optional<AnswerForm> form = OptionForm();
    // The wording must lie in 1..NumProbs and the correct slot in 0..numAns-1; a family that does
    // not serve the id has no form and fails here.
    if (!form || m_ProbChoice < 1 || m_ProbChoice > NumProbs() || m_CorrectIdx < 0 ||
        m_CorrectIdx >= m_NumAns) {
        return false;
    }
    // A unit the family left open is held only to the reader's own limit.
    const double largest = LargestOption(*form).value_or(CFile::kLargestNumber);
    for (std::int16_t a = 0; a < m_NumAns; ++a) {
        const std::string& slot = m_Answers[static_cast<std::size_t>(a)];
        const bool written =
            *form == AnswerForm::SlotText ? TextSlotAsWritten(slot) : SlotAsWritten(*form, slot);
        // The check is written as "not within" so that a NaN, which fails every comparison, is
        // also rejected; only forms with decimals are held to a size.
        if (!written || (OptionDecimals(*form) && !(std::abs(Val(slot)) <= largest))) {
            return false;
        }
    }
    return true;
}

bool TemplateBase::OneOfWords(const std::string& text, std::span<const char* const> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const char* word) { return text == word; });
}

void TemplateBase::Say(const Complaint& complaint, const char* member) const {
    // Kind::Nothing shows no box at all.
    switch (complaint.kind) {
    case Complaint::Kind::Nothing:
        break;
    case Complaint::Kind::UnknownId:
        UnknownTemplateId(member);
        break;
    case Complaint::Kind::Plain:
        MsgBox(complaint.text);
        break;
    case Complaint::Kind::InternalError:
        MsgBox(complaint.text, MsgButtons::Ok, MsgIcon::Critical, kInternalError);
        break;
    }
}

std::string TemplateBase::SlotOptionText(AnswerForm form, std::int16_t objIndex) const {
    static const std::string kEmptySlot;
    const bool inSlots = objIndex >= 0 && objIndex < static_cast<std::int16_t>(m_Answers.size());
    // An index outside the slots is formatted as an empty slot instead of being read out of range.
    return OptionText(form, inSlots ? m_Answers[static_cast<std::size_t>(objIndex)] : kEmptySlot);
}

bool TemplateBase::ShowPage(ReferencePage& frm, PageKind kind, const std::string& page) {
    // Only the flag of the chosen kind is set before the page address is given.
    if (kind == PageKind::Help) {
        frm.setZavHelp(true);
    } else {
        frm.setZavText(true);
    }
    const ProgramFolders& folders = Folders();
    frm.setPage(
        PageAddress(kind == PageKind::Help ? folders.ZavHelpPath : folders.ZavTextPath, page));
    frm.Show();
    // Always reports success once the window is shown.
    return true;
}

bool TemplateBase::ShowPageOrSayNone(ReferencePage& frm, PageKind kind, const char* page) {
    // This compares the pointer with kNoPage, so an empty page "" still opens the folder's index.
    if (page == kNoPage) {
        SayNotAvailable();
        return false;
    }
    return ShowPage(frm, kind, page);
}

CWorkGrid& TemplateBase::WorkGrid() {
    return m_Grid.Made();
}

namespace template_base {
namespace {
// A static empty name lets the name readers return a reference that stays valid when no name list
// is set.
const std::string kNoName;
} // namespace
} // namespace template_base

const std::string& TemplateBase::PersonName(std::int16_t index) const {
    return m_NameList ? m_NameList->Name(index) : template_base::kNoName;
}

const std::string& TemplateBase::MaleName(std::int16_t index) const {
    return m_NameList ? m_NameList->Male(index) : template_base::kNoName;
}

const std::string& TemplateBase::FemaleName(std::int16_t index) const {
    return m_NameList ? m_NameList->Female(index) : template_base::kNoName;
}

const std::string& TemplateBase::CorpName(std::int16_t index) const {
    return m_NameList ? m_NameList->Corp(index) : template_base::kNoName;
}

const std::string& TemplateBase::BankName(std::int16_t index) const {
    return m_NameList ? m_NameList->Bank(index) : template_base::kNoName;
}

const std::string& TemplateBase::MuniName(std::int16_t index) const {
    return m_NameList ? m_NameList->Muni(index) : template_base::kNoName;
}

std::string TemplateBase::IncorrectProblemNumber() {
    MsgBox("Incorrect problem number");
    return "";
}

std::string TemplateBase::IncorrectWordingNumber() {
    // Same text as IncorrectProblemNumber, but shown in the critical internal-error box.
    MsgBox("Incorrect problem number", MsgButtons::Ok, MsgIcon::Critical, kInternalError);
    return "";
}

void TemplateBase::UnknownTemplateId(const std::string& member) const {
    MsgBox(Name() + ":" + member + ": Unknown template id", MsgButtons::Ok, MsgIcon::Critical,
           kInternalError);
}

} // namespace marovin
