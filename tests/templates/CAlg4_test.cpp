/*
 * Tests the AL4 options class, which serves ids 1800 through 1813 of callable-bond problems. The
 * tests cover its served ids and wording counts, the dialogs for bad ids and wordings, and its
 * help pages. They also cover how its options print, the figures its seeded draws produce, and the
 * byte layout of the record it writes and reads back. Each test reaches the class through
 * TestableCAlg4, which exposes the bond (m_Bond), the answers, the correct index and the draw pass
 * count. Draws go through test::DrawProblem with the fixture's CNameList. Several tests end by
 * checking that the fixture recorded no dialog, so a stray message fails them.
 */
#include "templates/options/CAlg4.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/QuestionText.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/RecordTest.h"
#include "templates/TestableCAlg4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace marovin::calg4_test {
namespace {

using test::Options;
using test::RoundTrip;
using test::TestableCAlg4;
using B = callable::CallableBondProblem;

// The fourteen ids run without gaps from kFirstId to kLastId inclusive, so the loops below cover
// them all and the anchor table indexes by id - kFirstId.
constexpr std::int16_t kFirstId = 1800;
constexpr std::int16_t kLastId = 1813;

// --- The class ------------------------------------------------------------------------------

class AL4Class : public test::MarovinTest {};

TEST_F(AL4Class, ServesItsFourteenIdsWithTheirWordingCounts) {
    std::vector<std::int16_t> expected;
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        expected.push_back(id);
    }
    // ServedIds gives the ids in ascending order, and the factory must map each one to this class.
    EXPECT_EQ(CAlg4::ServedIds(), expected);
    EXPECT_EQ(test::ServedIdsOf("AL4"), expected) << "the factory makes the class for each";
    TestableCAlg4 t;
    EXPECT_EQ(t.Name(), "AL4");
    // A fresh object holds no template id (-1) until setTemplateId is called, yet already reports
    // four answers.
    EXPECT_EQ(t.templateId(), -1);
    EXPECT_EQ(t.numAns(), 4);
    for (const std::int16_t id : expected) {
        t.setTemplateId(id);
        // Only 1801 has four wordings; every other id has five, the counts the wording tests rely
        // on when they loop to NumProbs.
        EXPECT_EQ(t.NumProbs(), id == 1801 ? 4 : 5) << id;
        EXPECT_EQ(t.numAns(), 4);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(AL4Class, IdsOutsideTheClassAreReported) {
    TestableCAlg4 t;
    // 1814 is one past kLastId; each of the three calls below must raise its own dialog, naming
    // the class and the method, and return empty text (NumProbs gives 0).
    t.setTemplateId(1814);
    t.setProblemChoice(1);
    EXPECT_EQ(t.NumProbs(), 0);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(t.FormatAnswer(0), "");
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"AL4:NumProbs: Unknown template id",
                                        "AL4:GenerateQuestion: Unknown template id",
                                        "AL4:FormatAnswer: Unknown template id"}));
}

TEST_F(AL4Class, AWordingBelowOneOrBeyondTheIdsIsSaidAndGivesNoText) {
    TestableCAlg4 t;
    t.setTemplateId(1801);
    // Wording 0 is below the first and 5 is beyond 1801's four; the two calls together raise three
    // messages, compared in order, and neither gives any text.
    t.setProblemChoice(0);
    EXPECT_EQ(t.GenerateQuestion(), "");
    t.setProblemChoice(5);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"CBP:GenerateQuestion:  invalid m_ProbChoice)",
                                        "Incorrect problem number", "Incorrect problem number"}));
}

// The help pages of the class; it has no text page, which is said rather than shown.
TEST_F(AL4Class, HelpPagesOpenAndTheTextPageIsNotAvailable) {
    // One anchor per id in id order, so anchors[id - kFirstId] belongs to id; for example 1804
    // takes index 4.
    const char* anchors[] = {"TMP_YC1",  "TMP_YC2", "TMP_MD1",  "TMP_MC1", "TMP_DEL1",
                             "TMP_GAM1", "TMP_CP1", "TMP_CP2",  "TMP_CB1", "TMP_CB2",
                             "TMP_IV1",  "TMP_IV2", "TMP_OAD1", "TMP_OAC1"};
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        TestableCAlg4 t;
        t.setTemplateId(id);
        test::RecordingReferencePage help;
        EXPECT_TRUE(t.DisplayZavHelp(help));
        ASSERT_FALSE(help.calls.empty());
        // Show must be the last call made on the page object, after whatever set it up.
        EXPECT_EQ(help.calls.back(), "Show");
        const std::string anchor = std::string("Help9.htm#") + anchors[id - kFirstId];
        // Only the end of the page address is compared: it must finish with the page name and the
        // id's anchor.
        EXPECT_EQ(help.page.substr(help.page.size() - anchor.size()), anchor) << help.page;

        // Cleared so that the next comparison sees only the text page's message for this id, not
        // messages left by earlier loop passes.
        dialogs.Clear();
        test::RecordingReferencePage text;
        EXPECT_FALSE(t.DisplayZavText(text));
        EXPECT_TRUE(text.calls.empty()) << "no window";
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{{"This option is not available", kProgramTitle,
                                         MsgButtons::Ok, MsgIcon::None}}));
    }
}

// --- Answers --------------------------------------------------------------------------------

class AL4Answers : public test::MarovinTest {};

TEST_F(AL4Answers, OptionsShowTheUnitOfTheirId) {
    // Each case gives an id, a raw value and how an option of that id prints it; for example 1801
    // rounds 10.005 to 10.01%, and 1809 adds a dollar sign and a thousands separator. Ids 1807,
    // 1808 and 1810 have no case here.
    const test::ShownOption cases[] = {
        {1800, "9.6449", "9.64%"},      {1801, "10.005", "10.01%"},
        {1802, "6.4512", "6.45 years"}, {1803, "61.2", "61.20"},
        {1804, "0.421134", "0.42113"},  {1805, "0.00135276", "0.0013528"},
        {1806, "12.867", "$12.87"},     {1809, "1012.3", "$1,012.30"},
        {1811, "3.004", "$3.00"},       {1812, "5.3456", "5.35"},
        {1813, "-12.344", "-12.34"},
    };
    test::ExpectOptionsShown<TestableCAlg4>(cases, {"", "1", "1", "1"}, 0);
}

// --- Draws ------------------------------------------------------------------------------------

class AL4Draw : public test::MarovinTest {
protected:
    // Names the draws pick from, shared by every draw in a test and handed in the record tests to
    // the object read back.
    CNameList names;
};

// Every seeded problem holds together: each answer as the relations between the figures make it,
// every asked figure positive, and four options that read apart with the correct one in its slot.
TEST_F(AL4Draw, SeededProblemsHoldTogetherAndOfferFourDistinctOptions) {
    // 40 seeds times 14 ids gives 560 draws.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " id " << id);
            // The seed mixes the pass and the id (seed 2 with id 1800 gives 2 * 31 + 1800 = 1862),
            // so each pair starts from its own sequence.
            SeedRandom(seed * 31 + static_cast<std::uint32_t>(id));
            TestableCAlg4 t = test::DrawProblem<TestableCAlg4>(names, id, 1);
            const B& b = t.m_Bond;
            EXPECT_GE(b.years, 10);
            EXPECT_LE(b.years, 12);
            EXPECT_TRUE(b.treeYears == 4 || b.treeYears == 5);
            // The call may come no later than year 6 of a 10-year bond and year 7 of the longer
            // ones.
            EXPECT_LE(b.yearsToCall, b.years == 10 ? 6 : 7);
            EXPECT_EQ(b.callPrice, std::floor(b.callPrice));
            // Exact float equality: the yield to worst must be the very value of the smaller
            // yield, not a recomputation.
            EXPECT_EQ(b.yieldToWorst, std::min(b.yieldToCall, b.yieldToMaturity));
            EXPECT_GT(b.marketConvexity, 0.0f);
            EXPECT_GT(b.callValue, 0.0f);
            EXPECT_GT(b.intrinsicValue, 0.0f);
            EXPECT_GT(b.timeValue, 0.0f);
            EXPECT_GT(b.deltaUp, 0.0f);
            EXPECT_GT(b.gamma, 0.0f);
            // A callable bond is worth the straight bond less its call, to within a thousandth.
            EXPECT_NEAR(b.callableValue, b.bondValue - b.callValue, 1e-3);
            // The intrinsic and time values of the bond and call values printed in cents.
            const double bond = AsShown(b.bondValue, 2);
            // The intrinsic value is floored at zero against the bond value rounded to cents.
            EXPECT_NEAR(b.intrinsicValue, std::max(bond - b.callPrice, 0.0), 1e-3);
            EXPECT_NEAR(b.timeValue, AsShown(b.callValue, 2) - b.intrinsicValue, 1e-3);
            EXPECT_LE(b.callableValue, b.bondValue) << "a call never adds to the bond";

            std::set<std::string> shown;
            for (const std::string& option : Options(t)) {
                shown.insert(option);
            }
            // A set keeps only distinct texts, so two options that print alike leave it with fewer
            // than four.
            EXPECT_EQ(shown.size(), 4u);
            // The option in the correct slot must read as the correct solution printed once in the
            // id's answer form.
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      test::OptionOnce(*test::FormOf(id), std::get<double>(t.CorrectSolution())));
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The option-adjusted convexity is asked only where a textbook would print it: a problem of 1813
// is drawn again, pass by pass, until its convexity lies within 300 of zero (as the effective
// convexity of a pass-through does), which the trees give some four passes in five that get so
// far. The passes are counted and bounded; the other ids take any convexity, as before.
TEST_F(AL4Draw, TheOptionAdjustedConvexityAskedLiesWhereATextbookPrintsIt) {
    // outside counts the 1812 draws whose convexity, had it been asked, lies beyond 300; passes
    // sums the draw passes of the 1813 problems.
    int outside = 0;
    int passes = 0;
    constexpr std::uint32_t kSeeds = 200;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        for (const std::int16_t id : {std::int16_t{1812}, std::int16_t{1813}}) {
            // Both ids start from the same seed, so a difference between them comes from the
            // redraw demand of 1813 rather than from luck.
            SeedRandom(seed);
            TestableCAlg4 t = test::DrawProblem<TestableCAlg4>(names, id, 1);
            // Row 13, the row whose answer the test bounds for 1813, is also evaluated on the 1812
            // draws, which are not redrawn to meet that bound.
            const double convexity =
                VariantToDouble(test::TestableCAlg4::Table().rows[13].correct(t));
            EXPECT_GE(t.m_DrawPasses, 1);
            // A draw takes at least one pass and never more than the library's cap.
            EXPECT_LE(t.m_DrawPasses, callable::kMaxDrawPasses);
            if (id == 1813) {
                EXPECT_LE(std::abs(convexity), 300.0) << t.m_Bond.optionAdjConvexity;
                EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                          test::OptionOnce(AnswerForm::Fixed2, convexity));
                passes += t.m_DrawPasses;
            } else {
                outside += std::abs(convexity) > 300.0 ? 1 : 0;
            }
        }
    }
    // The demand is no formality: without it a good share of the problems lie outside.
    EXPECT_GT(outside, static_cast<int>(kSeeds) / 10);
    // About fifteen passes a problem, a third more with the demand.
    EXPECT_LT(passes, static_cast<int>(kSeeds) * 30);
}

// --- The record -------------------------------------------------------------------------------

using AL4Record = test::RecordTest;

// The singles of the block in the file's order, by name, written out here apart from the class.
std::vector<float B::*> FirstSingles() {
    // The eleven floats written between treeYears and rateShift.
    return {&B::couponRate,  &B::yield,       &B::coupon,          &B::parValue,
            &B::treePrice,   &B::price,       &B::yieldToMaturity, &B::callPrice,
            &B::yearsToCall, &B::yieldToCall, &B::yieldToWorst};
}

std::vector<float B::*> LaterSingles() {
    // The thirty-five floats written after rateShift and before the four name indices.
    return {&B::macaulayDuration,  &B::modifiedDuration,  &B::convexity,
            &B::priceYieldDown,    &B::priceYieldUp,      &B::marketDuration,
            &B::marketConvexity,   &B::growthRate,        &B::volatility,
            &B::upFactor,          &B::downFactor,        &B::growthFactor,
            &B::upProbability,     &B::callValue,         &B::callValueUp,
            &B::callValueDown,     &B::bondValue,         &B::bondValueUp,
            &B::bondValueDown,     &B::callableValue,     &B::yieldDropPoints,
            &B::intrinsicValue,    &B::timeValue,         &B::optCallValue,
            &B::optBondValue,      &B::optCallableValue,  &B::optCallValueUp,
            &B::optBondValueUp,    &B::optCallValueDown,  &B::optBondValueDown,
            &B::deltaUp,           &B::deltaDown,         &B::gamma,
            &B::optionAdjDuration, &B::optionAdjConvexity};
}

// Every stored figure of `back` as `t` holds it, bit for bit.
void ExpectSameFigures(const B& back, const B& t) {
    // The seven 16-bit fields, compared by value.
    for (std::int16_t B::*i : {&B::years, &B::treeYears, &B::rateShift, &B::nameIdx, &B::maleIdx,
                               &B::femaleIdx, &B::corpIdx}) {
        EXPECT_EQ(back.*i, t.*i);
    }
    for (const auto& list : {FirstSingles(), LaterSingles()}) {
        for (float B::*f : list) {
            // Compared as bytes, so a NaN or a negative zero must come back exactly as written,
            // which == alone would not check.
            EXPECT_EQ(std::memcmp(&(back.*f), &(t.*f), sizeof(float)), 0) << t.*f;
        }
    }
}

// Appends the object bytes of value in host byte order; the block is built this way from int16 and
// float fields only.
template <typename T> void Append(std::string& bytes, T value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
}

// A problem with a different value in every field, so that a field written in another's place
// shows.
void SetDistinct(TestableCAlg4& t) {
    B& b = t.m_Bond;
    b.years = 11;
    b.treeYears = 5;
    // Starts at 1.25 and steps by 1.5 over all 46 floats in file order, so couponRate is 1.25,
    // yield 2.75 and macaulayDuration, the twelfth, 17.75; every value is exact in float.
    float value = 1.25f;
    for (float B::*f : FirstSingles()) {
        b.*f = value;
        value += 1.5f;
    }
    // rateShift lies between the two float groups in the file; 7 differs from every other 16-bit
    // field set here.
    b.rateShift = 7;
    for (float B::*f : LaterSingles()) {
        b.*f = value;
        value += 1.5f;
    }
    b.nameIdx = 17;
    b.maleIdx = 8;
    b.femaleIdx = 6;
    b.corpIdx = 3;
}

TEST_F(AL4Record, TheBlockIsTheFileFormatByteForByte) {
    TestableCAlg4 t;
    SetDistinct(t);
    t.setTemplateId(1805);
    // Problem choice and correct index are the last two int16s of the fixed part, 3 and then 2 in
    // the expected bytes.
    t.m_ProbChoice = 3;
    t.m_CorrectIdx = 2;
    t.m_Answers = {"0.0012", "0.0011", "0.00135", "0.0015"};

    std::string expected;
    const B& b = t.m_Bond;
    // The block opens with the template id, then years and treeYears.
    Append<std::int16_t>(expected, 1805);
    Append(expected, b.years);
    Append(expected, b.treeYears);
    for (float B::*f : FirstSingles()) {
        Append(expected, b.*f);
    }
    Append(expected, b.rateShift);
    for (float B::*f : LaterSingles()) {
        Append(expected, b.*f);
    }
    for (const std::int16_t i :
         {b.nameIdx, b.maleIdx, b.femaleIdx, b.corpIdx, std::int16_t{3}, std::int16_t{2}}) {
        Append(expected, i);
    }
    // 6 bytes of id, years and treeYears, 44 of the first floats, 2 of rateShift, 140 of the later
    // floats and 12 of six int16s make 204.
    ASSERT_EQ(expected.size(), 204u);
    // Each answer follows as text ended by '#', the last one included.
    expected += "0.0012#0.0011#0.00135#0.0015#";

    const auto [bytes, advanced] = test::WriteBlock(t);
    EXPECT_EQ(bytes, expected);
    // The writer must report advancing by exactly the bytes it wrote.
    EXPECT_EQ(advanced, static_cast<std::int32_t>(expected.size()));
    // Offsets traced from the layout: 6 + 44 + 2 = 52 for the first later float, 52 + 34 * 4 = 188
    // for the last, and 192 + 3 * 2 = 198 for corpIdx.
    EXPECT_EQ(test::At<float>(bytes, 52), b.macaulayDuration);
    EXPECT_EQ(test::At<float>(bytes, 188), b.optionAdjConvexity);
    EXPECT_EQ(test::At<std::int16_t>(bytes, 198), b.corpIdx);
}

TEST_F(AL4Record, AProblemReadBackIsTheProblemWrittenAndKeepsItsId) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        TestableCAlg4 t =
            test::DrawProblem<TestableCAlg4>(names, id, static_cast<std::int16_t>(1 + id % 4));
        // Builds the problem's text members from its figures so that GenerateQuestion below has
        // text to compare.
        t.FormatForVars();

        TestableCAlg4 back;
        // The object read back needs the same names to turn the stored indices into the same
        // names.
        back.SetListObject(&names);
        // The block's copy of the id is passed over: the window's id stands.
        back.setTemplateId(id);
        EXPECT_TRUE(RoundTrip(t, back, "AL4")) << "the block read is as long as the one written";
        EXPECT_EQ(back.templateId(), id);
        ExpectSameFigures(back.m_Bond, t.m_Bond);
        EXPECT_EQ(back.ProblemChoice(), t.ProblemChoice());
        EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(Options(back), Options(t));
        // The text members are not in the record, so they are rebuilt from the figures read back
        // before the question is compared.
        back.FormatForVars();
        EXPECT_EQ(back.GenerateQuestion(), t.GenerateQuestion());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(AL4Record, TheIdInTheBlockIsPassedOver) {
    // A drawn bond: a record is read back whole only with figures a draw can give.
    TestableCAlg4 t = test::DrawProblem<TestableCAlg4>(names, 1800, 1);
    t.m_Answers = {"9.64", "8.1", "10.2", "11.3"};
    TestableCAlg4 back;
    // The block is written with id 1800 and read into an object whose window id is 1804; the
    // helper checks that the window's id is the one kept.
    test::ExpectTheWindowsIdKept(t, back, 1804, "AL4", "9.64000");
}

} // namespace
} // namespace marovin::calg4_test
