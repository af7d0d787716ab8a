/*
 * Checks the question texts the valuation problem generates for template ids 2400 to 2414 and
 * wording numbers 1 to 6. The fixture gives every display text of the problem a distinct figure
 * and records each as an insert under a placeholder such as "<rate>", so expected wordings written
 * with placeholders can be compared to the generated text. The tests check the first wordings word
 * for word, and the later wordings by the order of their texts and their closing words. They also
 * count rates, tax rates and names, and check the cash-flow table that follows the sentences for
 * the table ids. Further tests cover the error boxes for a bad wording number or id, and check
 * that asking again repeats the text. Question is overridden to cut the table off, so most tests
 * see only sentences; tests that need the table call WordingTestOf::Question directly.
 */
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/TestableCPV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace marovin::cpv_wordings_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCPV;

// The template ids whose questions end with a cash-flow table; kWithoutTable below lists the other
// twelve, so an id moved between the two lists must be moved in both.
constexpr std::int16_t kTableIds[] = {2401, 2409, 2414};

// A seven-year problem with its display texts set as FormatForVars writes them. No text is
// found inside another or inside the fixed words (no figure holds a 7).
class ProjectValuationWordings : public test::WordingTestOf<TestableCPV> {
protected:
    ProjectValuationWordings() {
        // Both indices come from the shared test constants, so names.Corp(kCorpIdx) and
        // names.Name(kNameIdx) in the inserts below are the names the problem prints; the first
        // test checks this.
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        // Must match the "<industry>" insert added after the loop, since the sentences print this
        // string as it stands.
        problem.m_Industry = "software industry";
        problem.m_Years = 3; // the table's rows; the texts say seven
        // Only indices 1 to 3 are set, one per table row. At three decimals these print as $2.873,
        // $3.500 and $-0.250 (the sign after the dollar), as tableOf expects.
        problem.m_CashFlows[1] = 2.873412f;
        problem.m_CashFlows[2] = 3.5f;
        problem.m_CashFlows[3] = -0.25f;
        // Each placeholder is paired with a pointer to the string member that holds its text, so
        // one loop can both fill the problem and record the insert.
        const std::pair<const char*, std::string TestableCPV::*> texts[] = {
            {"<years>", &TestableCPV::m_YearsText},
            {"<rate>", &TestableCPV::m_DiscountRateText},
            {"<growth>", &TestableCPV::m_GrowthRateText},
            {"<tax>", &TestableCPV::m_TaxRateText},
            {"<cost>", &TestableCPV::m_InitialCostText},
            {"<BV>", &TestableCPV::m_BookValueText},
            {"<MV>", &TestableCPV::m_MarketValueText},
            {"<dep>", &TestableCPV::m_DepreciationText},
            {"<rev>", &TestableCPV::m_RevenuesText},
            {"<costs>", &TestableCPV::m_CostsText},
            {"<AP>", &TestableCPV::m_PayablesText},
            {"<AR>", &TestableCPV::m_ReceivablesText},
            {"<IP>", &TestableCPV::m_InventoriesText},
            {"<WC>", &TestableCPV::m_WorkingCapitalText},
            {"<CF1>", &TestableCPV::m_FirstCashFlowText},
            {"<NPV>", &TestableCPV::m_NPVText},
        };
        // Parallel to texts: values[k] belongs to texts[k], so a text added or moved above needs
        // its value at the same position here.
        const char* values[] = {"7",
                                "12.4%",
                                "5.3%",
                                "38.9%",
                                "$8.216 million",
                                "$1.452 million",
                                "$2.093 million",
                                "$1.109 million",
                                "$9.384 million",
                                "$4.615 million",
                                "$1.236 million",
                                "$1.894 million",
                                "$1.358 million",
                                "$2.016 million",
                                "$3.041 million",
                                "$6.582 million"};
        // The loop is bounded by texts, writes each value into its member through the member
        // pointer, and records the same pair as an insert.
        for (std::size_t k = 0; k < std::size(texts); ++k) {
            problem.*(texts[k].second) = values[k];
            inserts.emplace_back(texts[k].first, values[k]);
        }
        // These three placeholders have no text member: the industry string and the two names
        // looked up by index.
        inserts.emplace_back("<industry>", "software industry");
        inserts.emplace_back("<corporation>", names.Corp(kCorpIdx));
        inserts.emplace_back("<person>", names.Name(kNameIdx));
    }

    // The sentences alone: the table that follows them is checked on its own below.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        // Uses the base class's full text, which for the table ids ends with a blank line and the
        // table.
        const std::string text = WordingTestOf::Question(id, wording);
        // The table begins with "\r\n\r\n", so everything before it is the sentences. When there
        // is no table, find returns npos and substr keeps the whole text. When the text is only a
        // table (wording 0 or 7 of a table id), the result is empty.
        return text.substr(0, text.find("\r\n\r\n"));
    }
};

// If one insert's value stood inside another's, counting or ordering the figures in a sentence
// could match the wrong text, so this precondition comes first.
TEST_F(ProjectValuationWordings, NoTextOfTheFixtureIsFoundInsideAnother) {
    // Checks that the name the problem prints is exactly the recorded insert, so placeholder
    // matching finds it.
    EXPECT_EQ(problem.CorpName(), Insert("<corporation>"));
    EXPECT_EQ(problem.PersonName(), Insert("<person>"));
    // Compares every recorded insert against every other, including the fixed-word ones added
    // last.
    ExpectNoInsertInsideAnother();
}

// The first wording of every sub-topic, with its slips mended: "what" after a comma in lower
// case, "acquisition", "one year", and single blanks in "plant and equipment will" and "working
// capital".
TEST_F(ProjectValuationWordings, FirstWordingsReadExactlyAsQuoted) {
    // Each entry gives a template id, the wording number and the whole expected sentence text,
    // written with the fixture's placeholders. Entries follow the sub-topic order, not id order.
    const QuotedWording quoted[] = {
        {2400, 1,
         "<corporation> has decided to invest in a project that will pay back <years> annual cash "
         "flows of <CF1> beginning one year from now. The initial investment required today is "
         "<cost>. If the firm's hurdle rate is <rate>, what is the net present value for this "
         "investment?"},
        {2403, 1,
         "<corporation> has decided to invest in a project that will pay back <years> annual cash "
         "flows of <CF1> beginning one year from now. The firm's hurdle rate is <rate>. The net "
         "present value is <NPV>. What is the initial investment required?"},
        {2401, 1,
         "<person> is analyzing a new project for <corporation>. The accompanying table gives the "
         "annual cash inflows expected for the next <years> years. The initial investment is "
         "<cost> and the required return is <rate>. What is the NPV?"},
        {2402, 1,
         "You are assigned to find the net present value for the following investment in the "
         "<industry>. The discount rate is <rate> and the initial investment is <cost>. The cash "
         "flow in the first year is <CF1>, and cash flows are expected to grow at <growth> for "
         "<years> years. At that time the project will end. What is the NPV?"},
        {2407, 1,
         "<corporation> has decided to invest in a project that will pay back <years> annual cash "
         "flows of <CF1> beginning one year from now. The initial investment required today is "
         "<cost>. What is the internal rate of return for this investment?"},
        {2409, 1,
         "<person> is analyzing a new project for <corporation>. The accompanying table gives the "
         "annual cash inflows expected for the next <years> years. The initial investment is "
         "<cost> and the required return is <rate>. What is the IRR of the project?"},
        {2410, 1,
         "You are assigned to find the internal rate of return for the following investment in "
         "the <industry>. The discount rate is <rate> and the initial investment is <cost>. The "
         "cash flow in the first year is <CF1>, and cash flows are expected to grow at <growth> "
         "for <years> years. At that time the project will end. What is the IRR?"},
        {2411, 1,
         "<corporation> has the option of leasing a property. The initial investment required will "
         "be <cost>. The net cash inflows expected for the next <years> years are <CF1> annually "
         "beginning one year from now. If the firm's cost of capital is <rate>, what is the "
         "profitability index (PI) for this investment?"},
        {2413, 1,
         "<corporation> needs to replace machinery for daily operations. The acquisition manager "
         "is trying to decide between two similar machines. The first machine will have an initial "
         "cost of <cost> and estimated operating and maintenance costs of <CF1> each year for the "
         "next <years> years. If the appropriate discount rate is <rate>, what is the equivalent "
         "annual cost for the first machine?"},
        {2414, 1,
         "The maintenance manager at <corporation> must choose a new contract for required "
         "services. After collecting bids from three service providers, he finds that the first "
         "bid requires that <corporation> pay a retainer of <cost>, and an amount given in the "
         "table every year for the next <years> years. If the discount rate is <rate>, what is "
         "the EAC of the first bid?"},
        {2404, 1,
         "<person> is considering the following new project in the <industry>. Initial investment "
         "in plant and equipment <cost> required today. Revenues from sales starting one year "
         "from now <rev> per year. Costs starting one year from now <costs> per year. If the "
         "project will last <years> years, what is its NPV? Assume the appropriate discount rate "
         "is <rate>, the tax rate is <tax> and straight line depreciation is used."},
        {2405, 1,
         "<person> is considering the following new project in the <industry>. Initial investment "
         "in plant and equipment <cost> required today. Revenues from sales starting one year "
         "from now <rev> per year. Costs starting one year from now <costs> per year. <person> "
         "estimates that the working capital requirements will be <WC> invested in the first "
         "year and this additional outlay will be recovered fully in the last year of the "
         "project. If the project will last <years> years, what is its NPV? Assume the "
         "appropriate discount rate is <rate>, the tax rate is <tax> and straight line "
         "depreciation is used."},
        {2406, 1,
         "<person> is considering the following new project in the <industry>. Initial investment "
         "in plant and equipment <cost> required today. <person> expects that the project will "
         "last <years> years at which point the book value of the plant and equipment will be "
         "<BV> and its market value <MV>. Revenues from sales starting one year from now <rev> "
         "per year. Costs starting one year from now <costs> per year. Assume the appropriate "
         "discount rate is <rate>, the tax rate is <tax> and straight line depreciation is used. "
         "Find the NPV of the project."},
        {2408, 1,
         "<person> is considering the following new project in the <industry>. Initial investment "
         "in plant and equipment <cost> required today. Revenues from sales starting one year "
         "from now <rev> per year. Costs starting one year from now <costs> per year. If the "
         "project will last <years> years, what is its IRR? Assume the tax rate is <tax> and "
         "straight line depreciation is used."},
        {2412, 1,
         "<person> is considering the following new project in the <industry>. Initial investment "
         "in plant and equipment <cost> required today. Revenues from sales starting one year "
         "from now <rev> per year. Costs starting one year from now <costs> per year. <person> "
         "estimates that the working capital requirements will be <WC> invested in the first "
         "year and this additional outlay will be recovered fully in the last year of the "
         "project. If the project will last <years> years, what is its profitability index? "
         "Assume the appropriate discount rate is <rate>, the tax rate is <tax> and straight line "
         "depreciation is used."},
    };
    // Compared through the overridden Question, so the table of 2401, 2409 and 2414 does not take
    // part.
    ExpectReadAsQuoted(quoted);
    // A valid id and wording number must not raise any box; a box here means some request was
    // treated as bad.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Starts with a space so it can be appended straight after a question mark and leave a single
// blank between the sentences.
constexpr const char* kAssumeAll =
    " Assume the appropriate discount rate is <rate>, the tax rate is <tax> and straight line "
    "depreciation is used.";

// Wordings 2 to 6: the texts each gives in order, then its asking sentence and what follows it.
const std::vector<FurtherWording>& Further() {
    // Static and built once, because several entries concatenate kAssumeAll at run time and the
    // further table keeps only c_str() pointers into these strings. Entries are referenced by
    // index below, so reordering this list changes which wording expects which ending.
    static const std::vector<std::string> asks = {
        // 2404 and 2408 wordings 3, 4 and 6; 2405, 2412 wording 3.
        std::string("If the project will last <years> years, what is its NPV?") + kAssumeAll,
        "If the project will last <years> years, what is its NPV? Assume straight line "
        "depreciation.",
        "If the new equipment will last <years> years, what is the NPV of the replacement "
        "decision? Assume straight line depreciation.",
        "If the project will last <years> years, what is its IRR? Assume the tax rate is <tax> "
        "and straight line depreciation is used.",
        "If the project will last <years> years, what is its IRR? Assume straight line "
        "depreciation.",
        "If the new equipment will last <years> years, what is the IRR of the replacement "
        "decision? Assume straight line depreciation.",
        std::string("If the project will last <years> years, what is its PI?") + kAssumeAll +
            " Further assume that working capital needs will be <WC> starting year 1 and the "
            "amount will be fully recovered in the last year of the project.",
        "If the project will last <years> years, what is its profitability index? Assume "
        "straight line depreciation.",
        "If the new equipment will last <years> years, what is the profitability index of the "
        "replacement decision? Assume straight line depreciation.",
        std::string("If the project will last <years> years, what is its NPV?") + kAssumeAll +
            " Further assume that working capital needs will be <WC> starting year 1 and the "
            "amount will be fully recovered in the last year of the project.",
        "What is the NPV of the replacement decision? Assume straight line depreciation.",
    };
    // Each entry gives the id, the wording number, its placeholders run together in the order the
    // texts must appear, and the words the wording must close with. The closing words are
    // sometimes only the tail of the last sentence, e.g. "find its NPV.". This vector is built
    // after asks, on the first call, so the pointers into asks are valid.
    static const std::vector<FurtherWording> further = {
        {2400, 2, "<cost><years><CF1><rate>", "The discount rate is <rate>."},
        {2400, 3, "<corporation><industry><cost><CF1><years><rate>", "What is the NPV?"},
        {2400, 4, "<corporation><CF1><years><cost><rate>",
         "If the project's required rate of return is <rate>, what is the net present value?"},
        {2400, 5, "<industry><cost><CF1><years><rate>", "and the discount rate is <rate>."},
        {2400, 6, "<corporation><cost><CF1><years><rate>", "What is the NPV?"},
        {2403, 2, "<industry><years><CF1><NPV><rate>", "and the discount rate is <rate>."},
        {2403, 3, "<person><corporation><NPV><rate><CF1><years>",
         "What is the initial investment required?"},
        {2403, 4, "<corporation><industry><CF1><years><NPV><rate>",
         "If the NPV is <NPV> and the firm's hurdle rate is <rate>, what initial investment is "
         "required today?"},
        {2403, 5, "<NPV><CF1><years><rate>", "and the discount rate is <rate>."},
        {2403, 6, "<corporation><NPV><CF1><years><rate>",
         "What is the initial investment for the project?"},
        {2401, 2, "<industry><cost><years><rate>", "and the discount rate is <rate>."},
        {2401, 3, "<corporation><cost><years><rate>",
         "If the hurdle rate is <rate>, what is the NPV of the project?"},
        {2401, 4, "<industry><years><cost><rate>", "What is the project's NPV?"},
        {2401, 5, "<industry><cost><years><rate>", "find its NPV."},
        {2401, 6, "<corporation><industry><cost><years><rate>",
         "If the appropriate discount rate is <rate>, what is the NPV of the project?"},
        {2402, 2, "<person><industry><cost><CF1><growth><years><rate>",
         "The discount rate is <rate>. What NPV will <person> find for the investment?"},
        {2402, 3, "<corporation><cost><CF1><growth><years><rate>",
         "If the hurdle rate is <rate>, what is the NPV of the investment?"},
        {2402, 4, "<industry><cost><rate><CF1><growth><years>", "What is the NPV?"},
        {2402, 5, "<person><industry><CF1><growth><years><cost><rate>",
         "Find the NPV of the project."},
        {2402, 6, "<industry><cost><CF1><growth><years><rate>",
         "If the hurdle rate is <rate>, what is the NPV?"},
        {2407, 2, "<cost><years><CF1>", "There are no other cash flows."},
        {2407, 3, "<corporation><industry><cost><CF1><years>", "What is the IRR?"},
        {2407, 4, "<corporation><CF1><years><cost>",
         "What is the internal rate of return of the project?"},
        {2407, 5, "<industry><cost><CF1><years>", "a year for <years> years."},
        {2407, 6, "<corporation><cost><CF1><years>", "What is the IRR?"},
        {2409, 2, "<industry><cost><years>", "years are given in the table."},
        {2409, 3, "<corporation><cost><years><rate>", "What is the IRR of the project?"},
        {2409, 4, "<industry><years><cost><rate>", "What is the project's IRR?"},
        {2409, 5, "<industry><cost><years>", "Find its IRR."},
        {2409, 6, "<corporation><industry><cost><years>", "What is the IRR of the project?"},
        {2410, 2, "<person><industry><cost><CF1><growth><years>",
         "after which the project ends. What IRR will <person> find for the investment?"},
        {2410, 3, "<corporation><cost><CF1><growth><years><rate>",
         "If the hurdle rate is <rate>, what is the IRR of the investment?"},
        {2410, 4, "<industry><cost><CF1><growth><years>", "What is the IRR?"},
        {2410, 5, "<person><industry><CF1><growth><years><cost><rate>",
         "Find the IRR of the project."},
        {2410, 6, "<industry><cost><CF1><growth><years><rate>",
         "If the hurdle rate is <rate>, what is the IRR?"},
        {2411, 2, "<cost><years><CF1><rate>", "The discount rate is <rate>."},
        {2411, 3, "<corporation><industry><cost><CF1><years><rate>", "What is the PI?"},
        {2411, 4, "<corporation><CF1><years><cost><rate>",
         "If the project's required rate of return is <rate>, what is the profitability index?"},
        {2411, 5, "<industry><cost><CF1><years><rate>", "and the discount rate is <rate>."},
        {2411, 6, "<corporation><industry><cost><years><CF1><rate>", "What is the PI?"},
        {2413, 2, "<cost><years><CF1><rate>", "The discount rate is <rate>."},
        {2413, 3, "<corporation><cost><CF1><years><rate>", "What is the EAC?"},
        {2413, 4, "<corporation><cost><CF1><years><rate>",
         "If the discount rate is <rate>, what is the EAC of the first bid?"},
        {2413, 5, "<cost><CF1><years><rate>", "and the discount rate is <rate>."},
        {2413, 6, "<corporation><cost><CF1><years><rate>", "What is the EAC?"},
        {2414, 2, "<cost><years><rate>", "and the discount rate is <rate>."},
        {2414, 3, "<corporation><cost><years><rate>", "What is the EAC?"},
        {2414, 4, "<person><corporation><cost><years><rate>",
         "If the discount rate is <rate>, what is the EAC?"},
        {2414, 5, "<cost><years><rate>", "The discount rate is <rate>."},
        {2414, 6, "<corporation><cost><years><rate>", "What is the EAC for the first option?"},
        {2404, 2, "<industry><cost><rev><costs><rate><tax><years>",
         "If the project will last <years> years, what is its NPV?"},
        {2404, 3, "<person><corporation><cost><rev><costs><years><rate><tax>", asks[0].c_str()},
        {2404, 4, "<corporation><cost><rev><costs><rate><tax><years>", asks[1].c_str()},
        {2404, 5, "<corporation><cost><rev><costs><dep><rate><tax><years>",
         "If the new equipment will last <years> years, what is the NPV of the replacement "
         "decision?"},
        {2404, 6, "<person><corporation><cost><rev><costs><rate><tax><years>", asks[2].c_str()},
        {2408, 2, "<industry><cost><rev><costs><tax><years>",
         "If the project will last <years> years, what is its IRR?"},
        {2408, 3, "<person><corporation><cost><rev><costs><years><tax>", asks[3].c_str()},
        {2408, 4, "<corporation><cost><rev><costs><tax><years>", asks[4].c_str()},
        {2408, 5, "<corporation><cost><rev><costs><dep><rate><tax><years>",
         "If the new equipment will last <years> years, what is the IRR of the replacement "
         "decision?"},
        {2408, 6, "<person><corporation><cost><rev><costs><rate><tax><years>", asks[5].c_str()},
        {2405, 2, "<person><industry><cost><rev><costs><WC><rate><tax><years>",
         "If the project will last <years> years, what is its NPV?"},
        {2405, 3, "<person><corporation><cost><rev><costs><years><rate><tax><WC>", asks[9].c_str()},
        {2405, 4, "<corporation><cost><WC><rev><costs><rate><tax><years>", asks[1].c_str()},
        {2405, 5, "<corporation><cost><rev><costs><dep><AP><AR><IP><rate><tax><years>",
         "If the new equipment will last <years> years, what is the NPV of the replacement "
         "decision?"},
        {2405, 6, "<person><corporation><cost><rev><costs><IP><AR><AP><rate><tax><years>",
         asks[2].c_str()},
        {2412, 2, "<person><industry><cost><rev><costs><WC><rate><tax><years>",
         "If the project will last <years> years, what is its profitability index?"},
        {2412, 3, "<person><corporation><cost><rev><costs><years><rate><tax><WC>", asks[6].c_str()},
        {2412, 4, "<corporation><cost><WC><rev><costs><rate><tax><years>", asks[7].c_str()},
        {2412, 5, "<corporation><cost><rev><costs><dep><AP><AR><IP><rate><tax><years>",
         "If the new equipment will last <years> years, what is the profitability index of the "
         "replacement decision?"},
        {2412, 6, "<person><corporation><cost><rev><costs><IP><AR><AP><rate><tax><years>",
         asks[8].c_str()},
        {2406, 2, "<industry><cost><years><BV><MV><rev><costs><rate><tax>",
         "what is the project's NPV?"},
        {2406, 3, "<person><corporation><cost><rev><costs><rate><tax><years><BV><MV>", "Find NPV."},
        {2406, 4, "<corporation><cost><rev><costs><rate><tax><years><BV><MV>",
         "Find the NPV of the new project."},
        {2406, 5, "<corporation><cost><years><BV><MV><rev><costs><dep><rate><tax>",
         "What is the NPV of the replacement decision?"},
        {2406, 6, "<person><corporation><cost><years><BV><MV><rev><costs><rate><tax>",
         asks[10].c_str()},
    };
    // Returned by reference; the static lives for the whole run, so the c_str() pointers it holds
    // stay valid.
    return further;
}

// Every further wording gives its texts in order, nothing else, and closes with its question.
TEST_F(ProjectValuationWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Fifteen ids (2400 to 2414) times the five wordings 2 to 6 give 75, so an added or dropped
    // entry fails here.
    EXPECT_EQ(Further().size(), 15u * 5u);
    // Wrapped so a fatal failure inside the helper ends this test before the dialog check, which
    // would otherwise run on a half-finished state.
    ASSERT_NO_FATAL_FAILURE(ExpectFurtherWordingsOneBlankApart(Further(), AskQuestion()));
    // Generating all 75 valid wordings must raise no box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The discount rate stands once in every wording but those of a rate of return that need none;
// the tax rate once in every wording of the projects described by revenues and taxes.
// Every wording asks: a sentence of it is a question, or opens with what the student is to do.
// A sentence that says what someone wants to find asks nothing.
TEST_F(ProjectValuationWordings, EveryWordingAsksAQuestionOrSaysWhatToDo) {
    // Covers all 90 questions (15 ids times wordings 1 to 6), sentences only, through the
    // overridden Question.
    for (std::int16_t id = 2400; id <= 2414; ++id) {
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            // Labels any failure with the id and wording number, since one EXPECT serves all 90
            // cases.
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            bool asks = false;
            // Walks the text sentence by sentence; start is the first character of the current
            // sentence.
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = text.find_first_of(".?", start);
                // A full stop inside a name ("Inc.") or a figure ends no sentence.
                while (end != std::string::npos && end + 1 < text.size() && text[end + 1] != ' ') {
                    // Example: in "rate is 12.4%. What", the stop after "12" is followed by "4"
                    // and is skipped; the next stop, after "%", is followed by a blank and ends
                    // the sentence.
                    end = text.find_first_of(".?", end + 1);
                }
                // A last sentence with no stop or question mark runs to the final character, so it
                // is still examined.
                end = end == std::string::npos ? text.size() - 1 : end;
                // The sentence keeps its closing mark, which the question-mark check below relies
                // on.
                const std::string sentence = text.substr(start, end + 1 - start);
                // A sentence asks if it ends with "?", opens with "Find ", or holds ", find ". For
                // example, 2409 wording 5 is caught by "Find its IRR." and 2401 wording 5 by its
                // ", find its NPV." tail.
                asks = asks || sentence.back() == '?' || sentence.rfind("Find ", 0) == 0 ||
                       sentence.find(", find ") != std::string::npos;
                // Skips the closing mark and the single blank after it, so sentences are taken to
                // be one blank apart. After the last sentence, start passes the text's size and
                // the loop ends.
                start = end + 2;
            }
            // Prints the whole text on failure so the sentence split can be checked by eye.
            EXPECT_TRUE(asks) << text;
        }
    }
}

// Counts the printed figures, not the placeholders, so a rate that appears twice in the text is
// caught even when it is phrased two ways.
TEST_F(ProjectValuationWordings, RatesStandOnceWhereTheyAreGiven) {
    for (std::int16_t id = 2400; id <= 2414; ++id) {
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // The wordings with no discount rate: every wording of 2407, wordings 2, 5 and 6 of
            // 2409, wordings 2 and 4 of 2410, and wordings 1 to 4 of 2408. These match the
            // placeholder lists above; for example, 2409 wording 2 lists only
            // "<industry><cost><years>".
            const bool noRate = id == 2407 || (id == 2409 && (wording == 2 || wording >= 5)) ||
                                (id == 2410 && (wording == 2 || wording == 4)) ||
                                (id == 2408 && wording <= 4);
            const std::string text = Question(id, wording);
            // Insert("<rate>") is "12.4%"; it must occur exactly once, or not at all where no rate
            // is given.
            EXPECT_EQ(test::Count(text, Insert("<rate>")), noRate ? 0u : 1u) << text;
            // The five ids described by revenues, costs and taxes. Each of their wordings names
            // the tax rate once, and no other id names it at all.
            const bool project = id == 2404 || id == 2405 || id == 2406 || id == 2408 || id == 2412;
            EXPECT_EQ(test::Count(text, Insert("<tax>")), project ? 1u : 0u) << text;
        }
    }
}

TEST_F(ProjectValuationWordings, RepeatedNamesAreTheSameEachTime) {
    // Each entry gives the id, the wording, a placeholder and how often its value must occur. The
    // counts of 2 check that a repeated name is printed the same way both times. The zero for 2404
    // wording 1 and the one for wording 5 check that depreciation appears only in the replacement
    // wording.
    ExpectOccurrences({
        {2413, 4, "<corporation>", 2},
        {2414, 1, "<corporation>", 2},
        {2402, 2, "<person>", 2},
        {2410, 2, "<person>", 2},
        {2405, 1, "<person>", 2},
        {2405, 2, "<person>", 2},
        {2412, 1, "<person>", 2},
        {2412, 2, "<person>", 2},
        {2406, 1, "<person>", 2},
        {2406, 1, "<years>", 1},
        {2404, 5, "<dep>", 1},
        {2404, 1, "<dep>", 0},
    });
}

TEST_F(ProjectValuationWordings, ACorporationEndingInAFullStopNeverMakesTwo) {
    // Index 0 is used because its corporation name ends in a full stop; questions are generated
    // after the change, so they print this name.
    problem.m_CorpIdx = 0;
    // ASSERT, not EXPECT: if the name list changes and this name no longer ends in a full stop,
    // the loop below would pass without testing anything.
    ASSERT_EQ(problem.CorpName().back(), '.') << problem.CorpName();
    for (std::int16_t id = 2400; id <= 2414; ++id) {
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            const std::string text = Question(id, wording);
            // A sentence that ends right after the name must not add its own stop, which would
            // print "..".
            EXPECT_EQ(text.find(".."), std::string::npos)
                << id << " wording " << wording << ": " << text;
        }
    }
}

// The table follows the last sentence of every wording of the table sub-topics, and stands
// alone after a wording number they do not have. Each amount as the sentences print money, to
// the thousandth with its dollar sign; the equivalent annual cost's table lists outflows.
TEST_F(ProjectValuationWordings, TheTableFollowsTheQuestion) {
    // Builds the expected table: a blank line, a header whose word is "outflow" only for 2414, and
    // one row per year for m_Years = 3, each amount to three decimals with a dollar sign.
    const auto tableOf = [](std::int16_t id) {
        return std::string("\r\n\r\nYear\tCash ") + (id == 2414 ? "outflow" : "inflow") +
               " ($ million)\r\n"
               "1\t$2.873\r\n"
               "2\t$3.500\r\n"
               "3\t$-0.250\r\n";
    };
    for (const std::int16_t id : kTableIds) {
        const std::string table = tableOf(id);
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // The base Question is called so the table is included.
            const std::string text = WordingTestOf::Question(id, wording);
            // Guards the subtraction below: without it, a text shorter than the table would make
            // substr throw. GT rather than GE also requires some sentence text before the table.
            ASSERT_GT(text.size(), table.size());
            EXPECT_EQ(text.substr(text.size() - table.size()), table);
            // The sentences before the table must equal the overridden Question's result, so the
            // first "\r\n\r\n" in the text is exactly where the table begins.
            EXPECT_EQ(text.substr(0, text.size() - table.size()), Question(id, wording));
        }
    }
    // No box for any valid wording of the table ids.
    EXPECT_TRUE(dialogs.Texts().empty());
    const Message incorrect{"Incorrect problem number", "Marovin internal error", MsgButtons::Ok,
                            MsgIcon::Critical};
    for (const std::int16_t id : kTableIds) {
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{7}}) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // Cleared before each call so Shown() holds only the boxes this call raised.
            dialogs.Clear();
            // For a bad wording number, the table ids still return their table, with no sentences
            // before it.
            EXPECT_EQ(WordingTestOf::Question(id, wording), tableOf(id));
            // Exactly one box, the incorrect-problem-number one; a second box would fail the
            // vector comparison.
            EXPECT_EQ(dialogs.Shown(), std::vector<Message>{incorrect});
        }
    }
    // Nine years: nine rows, whatever the sentences say.
    problem.m_Years = 9;
    // The template id selects the outflow header. The years text still says seven, but the row
    // count follows m_Years.
    problem.setTemplateId(2414);
    // The count is 2 for the blank line, 1 ending the header and 9 for the rows, so 12; with three
    // years tableOf has 6.
    EXPECT_EQ(test::Count(problem.FormatCashFlowTable(9), "\r\n"), 2u + 1u + 9u);
}

TEST_F(ProjectValuationWordings, AWordingNumberOutsideOneToSixGivesTheBoxAndNoText) {
    const Message incorrect{"Incorrect problem number", "Marovin internal error", MsgButtons::Ok,
                            MsgIcon::Critical};
    // The twelve ids with no table: 2400 to 2414 without 2401, 2409 and 2414.
    constexpr std::int16_t kWithoutTable[] = {2400, 2402, 2403, 2404, 2405, 2406,
                                              2407, 2408, 2410, 2411, 2412, 2413};
    for (const std::int16_t id : kWithoutTable) {
        // The values just below and just above the 1 to 6 range, and a negative number.
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{7}, std::int16_t{-1}}) {
            ExpectNoTextAndShown(id, wording, {incorrect});
        }
    }
    // An id outside the family: the internal error of the question member.
    ExpectNoTextAndShown(2415, 1,
                         {Message{"PV1:GenerateQuestion: Unknown template id",
                                  "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical}});
}

TEST_F(ProjectValuationWordings, AskingAgainReadsTheSameAndDrawsNothing) {
    std::vector<std::int16_t> ids;
    // All fifteen ids; the 6 passed below is the highest wording number.
    for (std::int16_t id = 2400; id <= 2414; ++id) {
        ids.push_back(id);
    }
    // The lambda calls the base Question, so the table text is also compared when asked again; it
    // captures this to reach the fixture.
    ExpectAskedAgainTheSameWithoutDraws(ids, 6, [this](std::int16_t id, std::int16_t wording) {
        return WordingTestOf::Question(id, wording);
    });
}

} // namespace
} // namespace marovin::cpv_wordings_test
