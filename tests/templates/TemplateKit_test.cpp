// The template kit on a family of its own making, with the pieces no family of the program uses
// yet: pictures that are files of the aide folder, a sub-topic without a worksheet, a counted
// list of singles in the record. The families' own tests cover what they use.

#include "templates/FamilyTemplate.h"

#include "core/ProgramFolders.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/RecordFields.h"
#include "templates/RecordTest.h"
#include "templates/WorksheetTest.h"

#include <array>
#include <string>
#include <vector>

namespace marovin::templatekit_test {
namespace {

// A family built only for these tests, with one table, one wording function, one sheet variable
// and one solver, and a record block that writes each field kind the kit offers, including a
// counted list of singles.
class KitFamily final : public FamilyTemplate<KitFamily> {
public:
    KitFamily() : FamilyTemplate(0) {}
    using TemplateBase::m_Answers;

    static const FamilyTable<KitFamily>& Table();
    // The kit's variable setup and formatting do nothing here, so the sheet declares only what the
    // table row and SheetVariable give.
    void InitForVars() override {}
    void FormatForVars() override {}

    std::string Ask(std::int16_t wording) const { return "Question " + std::to_string(wording); }
    // Each variable's picture is named from its key, so key 2 asks for "T9_v2.wmf", which the aide
    // test expects as "/aide/T9_v2.wmf".
    WorksheetVar SheetVariable(int key) const {
        return Var(key, m_Value).Picture("T9_v" + std::to_string(key) + ".wmf");
    }
    // Reports key 2 as twice the single read at key 1: with key 1 set to 4.0, key 2 is reported as
    // 8.0f.
    void Solve(const SheetFigures& w) const { w.Report(2, w.Single(1) * 2.0f); }

    float m_Value = 2.5f;
    std::int16_t m_Count = 2;
    // Three slots, of which m_Count says how many the record block writes and reads; the default
    // count of 2 leaves the third slot out of the record.
    std::array<float, 3> m_Slots{1.0f, 2.0f, 3.0f};
    std::string m_Word = "word";

protected:
    // Fields are written in this order, and reading takes them back in the same order, so
    // reordering the chain changes the record's layout.
    void RecordBlock(RecordFields& r) override {
        r.PassedOverId(m_templateId)
            .Single(m_Value)
            .Integer(m_Count)
            .Singles(m_Slots, m_Count)
            .Text(m_Word);
    }
};

const FamilyTable<KitFamily>& KitFamily::Table() {
    // Row 1400 has a worksheet with four options; row 1433 is a buy-or-sell choice with no
    // worksheet; any other id falls to `outside`, whose question shows "Undefined template".
    static const FamilyTable<KitFamily> table{
        .code = "AL3",
        .largestOptions = {.money = 1e3},
        // clang-format off
        .rows = {{1400, 2, &KitFamily::Ask, FieldValue<&KitFamily::m_Value>, AnswerForm::Money2, 4,
                  "mtg.htm#a", "mtg.htm", {Sheet("T9_cf1.wmf", {1}, {2})}},
                 {1433, 3, &KitFamily::Ask, FieldValue<&KitFamily::m_Value>,
                  AnswerForm::BuyOrSell, 2, "mtg.htm#b", "mtg.htm", {NotAvailable()}}},
        // clang-format on
        .outside = {.wordings = 0,
                    .numProbs = kSaysNothing,
                    .question = Says("Undefined template"),
                    .correct = kSaysNothing,
                    .answer = kSaysNothing,
                    .worksheet = kSaysNothing,
                    .solve = kSaysNothing,
                    .help = kSaysNothing,
                    .text = kSaysNothing},
        .choiceBelowOne = kSaysNothing,
        .pictures = SheetPictures::AideImages,
    };
    return table;
}

class TemplateKit : public test::MarovinTest {
protected:
    // Points the aide folder at a fixed path so the picture paths can be compared exactly; the
    // destructor puts back default folders so later tests do not see this path.
    TemplateKit() { Folders().ZavAidePath = "/aide/"; }
    ~TemplateKit() override { Folders() = ProgramFolders{}; }
};

TEST_F(TemplateKit, TheTableAnswersForItsIdsAndTheOutsideWordsForOthers) {
    EXPECT_EQ(KitFamily::ServedIds(), (std::vector<std::int16_t>{1400, 1433}));
    EXPECT_TRUE(KitFamily::Serves(1433));
    EXPECT_FALSE(KitFamily::Serves(1401));
    KitFamily t;
    EXPECT_EQ(t.Name(), "AL3");
    t.setTemplateId(1433);
    EXPECT_EQ(t.NumProbs(), 3);
    EXPECT_EQ(t.numAns(), 2);
    t.setProblemChoice(2);
    EXPECT_EQ(t.GenerateQuestion(), "Question 2");
    t.setTemplateId(1401);
    EXPECT_EQ(t.numAns(), 4);
    // 1401 has no row, so the question is empty and the outside wording's message is the one
    // dialog shown.
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Undefined template"});
}

TEST_F(TemplateKit, PicturesOfTheAideFolderAreDeclaredAsImages) {
    KitFamily t;
    const test::RecordingEquationForm form = test::Declared(t, 1400);
    // The formula picture is set first, each variable is then added with its image, and the window
    // is shown last.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"SetFormulaImage", "AddVarAndImage 1",
                                                    "AddVarAndImage 2", "Titles", "Show"}));
    EXPECT_EQ(std::get<std::string>(form.formula), "/aide/T9_cf1.wmf");
    EXPECT_EQ(std::get<std::string>(form.pictures[1]), "/aide/T9_v2.wmf");
    // Key 1 is given and key 2 is the asked box, matching the row's sheet declaration.
    EXPECT_FALSE(form.vars[0].varSolve());
    EXPECT_TRUE(form.vars[1].varSolve());

    // Solves on a copy of the declared form so that `assigned` holds only what Solve reports.
    test::RecordingEquationForm solving = form;
    std::vector<CForVar> vars = form.vars;
    vars[0].setVarVal(4.0f);
    t.SolveEquation(solving, vars);
    ASSERT_EQ(solving.assigned.size(), 1u);
    EXPECT_EQ(solving.assigned[0].first, "2");
    EXPECT_EQ(test::Typed(solving.assigned[0].second), test::Typed(8.0f));
}

TEST_F(TemplateKit, ASubTopicWithoutAWorksheetSaysSoAndShowsNoWindow) {
    KitFamily t;
    const test::RecordingEquationForm form = test::Declared(t, 1433);
    // The row's NotAvailable entry makes declaring the sheet open no window and show one
    // information message instead.
    EXPECT_TRUE(form.calls.empty());
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Not available", kProgramTitle,
                                                      MsgButtons::Ok, MsgIcon::Information}}));
}

TEST_F(TemplateKit, OneFieldListWritesAndReadsTheBlock) {
    test::TempFolder folder;
    KitFamily t;
    t.setTemplateId(1400);
    t.setProblemChoice(1);
    t.m_Answers = {"1.00", "2.00", "3.00", "4.00"};
    const test::WrittenBlock block = test::WriteBlock(t);
    // Id, value, count, two of the three slots, the text, then the wording, the correct slot and
    // four option texts.
    EXPECT_EQ(block.advanced, 2 + 4 + 2 + 2 * 4 + 5 + 2 + 2 + 4 * 5);

    KitFamily back;
    back.setTemplateId(1400);
    // Clears the fields the round trip must restore; the third slot stays 0.0f after reading
    // because a count of 2 reads only the first two slots.
    back.m_Value = 0.0f;
    back.m_Slots = {};
    back.m_Word.clear();
    ASSERT_TRUE(test::RoundTrip(t, back, "AL3"));
    EXPECT_EQ(back.m_Value, 2.5f);
    EXPECT_EQ(back.m_Slots, (std::array<float, 3>{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(back.m_Word, "word");

    // A count beyond the slots is read to its length, and the record is damaged.
    t.m_Count = 4;
    // A count of 4 against three slots makes the reader reject the block, so the round trip fails.
    KitFamily damaged;
    damaged.setTemplateId(1400);
    EXPECT_FALSE(test::RoundTrip(t, damaged, "AL3"));
}

TEST_F(TemplateKit, OptionFormsShowTheSlotInTheUnitOfTheAnswer) {
    struct Case {
        AnswerForm form;
        const char* slot;
        const char* shown;
    };
    // Negative values keep their sign after the dollar sign, while a value that rounds to zero at
    // the form's decimals (-0.0004 at three) shows no sign at all.
    for (const Case& c : {Case{AnswerForm::Money0, "1234.5", "$1,235"},
                          {AnswerForm::Money2, "-5.071", "$-5.07"},
                          {AnswerForm::Money2Million, "2.5", "$2.50 million"},
                          {AnswerForm::Money3Million, "8.1234", "$8.123 million"},
                          {AnswerForm::Money3Million, "-0.4117", "$-0.412 million"},
                          {AnswerForm::Money3, "1234.56", "$1,234.560"},
                          {AnswerForm::Percent1, "7.65", "7.7%"},
                          {AnswerForm::Percent5, "0.5143013", "0.51430%"},
                          {AnswerForm::Percent3, "-0.0004", "0.000%"},
                          {AnswerForm::BasisPoints, "55.99999", "56 basis points"},
                          {AnswerForm::Years0, "10.5", "11 years"},
                          {AnswerForm::HalfYears2, "13.016", "13.02 half-yrs"},
                          {AnswerForm::Fixed3Grouped, "1234.5678", "1,234.568"},
                          {AnswerForm::Fixed4, "0.05047", "0.0505"},
                          {AnswerForm::Fixed4, "-0.00004", "0.0000"},
                          {AnswerForm::BuyOrSell, "2", "Sell"},
                          {AnswerForm::SlotText, "Buy Treasury", "Buy Treasury"}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(OptionText(c.form, c.slot), c.shown);
    }
}

} // namespace
} // namespace marovin::templatekit_test
