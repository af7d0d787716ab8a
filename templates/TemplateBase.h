#pragma once

// What every template class shares: the plain properties of the contract, the answer slots, the
// name tables and the wrong-answer maker, the answer skeleton (a random correct slot holding the
// correct value rounded once to the option's form, wrong values around it rounded alike), the
// record block's frame, the worksheet grid and the page window. A family is written against
// FamilyTemplate (FamilyTemplate.h), which adds what its sub-topic table decides.

#include "core/CProblemTemplate.h"
#include "core/CWorkGrid.h"
#include "core/TemplateClass.h"
#include "core/Variant.h"
#include "templates/SubTopicTable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace marovin {

class RecordFields;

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

    // The template's block of a problem record: the family's fields (RecordBlock), then the
    // wording, the correct slot and the numAns option texts that end every block.
    void FileOutProblemBinary(CFile& file) final;
    void FileInProblemBinary(CFile& file) final;

    // The answer slots as numbers written as text; slots at and above numAns are unused.
    const AnswerSlots& Answers() const { return m_Answers; }
    // The table the worksheet shows beside the variables, once a worksheet has asked for one.
    const CWorkGrid* WorksheetGrid() const { return m_Grid.get(); }

protected:
    explicit TemplateBase(std::int16_t initialTemplateId) : m_templateId(initialTemplateId) {}

    // The correct value of the current id: a single, a 32-bit whole number, or empty for an id
    // the class does not serve.
    virtual Variant CorrectSolution() = 0;
    // How the options of the current id show their answer; none for an id the class does not
    // serve.
    virtual std::optional<AnswerForm> OptionForm() const = 0;
    virtual void AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns);
    // What a new option's slot holds for `value`: the figure rounded once to the option's form,
    // so that the option shows the value rounded once; a decision's code or a text as it is.
    std::string NewSlotText(const Variant& value) const;
    // Whether the options on display all read differently.
    bool OptionsReadApart();
    // Whether `correct`, the answer as worked, lies as near another option as the marked one:
    // halfway between them, where a student who rounds a half the other way picks the other.
    bool AnswerBetweenTwoOptions(const Variant& correct) const;
    // Whether every value the wrong-answer maker can make of the correct value of the current id
    // (10, 20 or 30 percent either way of it as its option shows it) reads differently from the
    // others once shown as an option. A draw whose correct value fails this cannot give four
    // options that read apart (three betas of 0.003 shown as 0.003), so the families draw it again.
    bool CorrectValueReadsApart();

    // The family's fields of the record block, in the order of the file format.
    virtual void RecordBlock(RecordFields& r) = 0;
    // What ends every block: the wording, the correct slot and the numAns option texts.
    void ChoiceAndAnswers(RecordFields& r);
    // The fields a family's block holds between the correct slot and the option texts (none for
    // most families).
    virtual void FieldsBeforeAnswers(RecordFields& /*r*/) {}
    // The largest size an option of `form` shows in the family (its table's largestOptions, by
    // the form's unit); none where only the reader's own limit holds.
    virtual std::optional<double> LargestOption(AnswerForm form) const = 0;
    // Whether an option slot of a text form (SlotText) holds a text the family writes there; the
    // kit judges every other form itself (SlotAsWritten).
    virtual bool TextSlotAsWritten(const std::string& /*slot*/) const { return false; }

    // Whether the wording, the correct slot and the option texts just read are what the writer
    // puts there: a wording the id has, a slot among its options, every option in its form and,
    // a figure, within the largest size the family's options show.
    bool StoredChoiceAndAnswersAsWritten() const;
    // Whether the whole numbers of the block just read (counts, years, name indices) lie where
    // the family's draw puts them; the kit judges the wording and the correct slot itself.
    virtual bool WholeNumbersAsDrawn() const { return true; }
    // For WholeNumbersAsDrawn: a number within low..high, and an index into a name table of
    // `entries` entries (CNameList's counts).
    static bool Within(int value, int low, int high) { return value >= low && value <= high; }
    static bool NameIndex(std::int16_t index, std::int16_t entries) {
        return Within(index, 0, entries - 1);
    }
    // Whether the texts of the block just read that its questions show as they stand (a
    // direction, a period, the name of a state) are words the family's draw writes there, judged
    // against the very lists it draws them from. A text no writer writes ("nan", 32,000 letters)
    // would stand in the question as it came.
    virtual bool WordsAsWritten() const { return true; }
    // For WordsAsWritten: a text that is one of `words`.
    static bool OneOfWords(const std::string& text, std::span<const char* const> words);
    // What a family rebuilds from a record once its whole block is read (the yearly flows a
    // record does not hold, say), each rebuilt figure checked with RecordFields::Rebuilt; nothing
    // for most families.
    virtual void RebuildFromRecord(RecordFields& /*r*/) {}

    // What a member says for an id outside the family (`member` names it in the internal error).
    void Say(const Complaint& complaint, const char* member) const;
    // The option text of slot objIndex; an index outside the slots reads an empty slot.
    std::string SlotOptionText(AnswerForm form, std::int16_t objIndex) const;
    // The help or the text page window on `page` under its folder ("" for the bare folder,
    // whose index the window then shows).
    enum class PageKind { Help, Text };
    static bool ShowPage(ReferencePage& frm, PageKind kind, const std::string& page);
    // The same for a page of a table row, where kNoPage says "This option is not available"
    // and shows no window.
    static bool ShowPageOrSayNone(ReferencePage& frm, PageKind kind, const char* page);
    // The one grid of the problem, made on first use. The window keeps a reference to it, and
    // the worksheet, the aide and the document windows of one problem can be open together:
    // each opening refills this grid rather than replacing it under a window that shows it.
    CWorkGrid& WorkGrid();

    // The shared name tables; a template used without them reads an empty name.
    const std::string& PersonName(std::int16_t index) const;
    const std::string& MaleName(std::int16_t index) const;
    const std::string& FemaleName(std::int16_t index) const;
    const std::string& CorpName(std::int16_t index) const;
    const std::string& BankName(std::int16_t index) const;
    const std::string& MuniName(std::int16_t index) const;

    // A wording builder asked for a wording it does not have: a plain box, and no question.
    static std::string IncorrectProblemNumber();
    // The same for the families that take such a number for what it is, a damaged file or a
    // wrong caller: the critical "Marovin internal error" box, and no question.
    static std::string IncorrectWordingNumber();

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

private:
    // Made on first use; a copy of a template gets a copy of its grid.
    class Grid {
    public:
        Grid() = default;
        Grid(const Grid& other) { *this = other; }
        Grid& operator=(const Grid& other) {
            m_grid = other.m_grid ? std::make_unique<CWorkGrid>(*other.m_grid) : nullptr;
            return *this;
        }
        CWorkGrid* get() const { return m_grid.get(); }
        CWorkGrid& Made() {
            if (!m_grid) {
                m_grid = std::make_unique<CWorkGrid>();
            }
            return *m_grid;
        }

    private:
        std::unique_ptr<CWorkGrid> m_grid;
    };
    Grid m_Grid;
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
