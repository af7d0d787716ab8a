// The yield-spread and term-structure sub-topics (1300-1315), one row each: the wording builder
// and the correct value of what it asks, how an option shows the answer, the help and text pages,
// and the worksheet: the formula picture, the figures the question gives by their number
// (CIR.h), then the one solved for.
//
// The help pages have one anchor per sub-topic for the spreads and tax yields, one shared by
// each family of the term structure. The arbitrage problems are read in the chapter on spot
// rates, where strips are explained. This class names its pictures as files of the aide folder
// ("A2_yld" is ZavAidePath + "A2_yld.wmf"); the worksheet finds them among the program's pictures
// by their base name.

#include "templates/bonds/CIR.h"

namespace marovin {
namespace cir_table {
namespace {

// A rate found from other rates keeps a rate's range on the sheet; every other result has none.
SheetVar RateFound(int number) {
    return SheetVar(number).Bounds(WholeBound(0), WholeBound(1000)).Step(WholeBound(1));
}

} // namespace
} // namespace cir_table

const FamilyTable<CIR>& CIR::Table() {
    using enum AnswerForm;
    using S = Sheet;
    // Curve index i is the half-year period i + 1.
    const auto spot2 = [](const CIR& t) -> Variant { return t.m_SpotRate[2]; };
    const auto spot3 = [](const CIR& t) -> Variant { return t.m_SpotRate[3]; };
    const auto spot4 = [](const CIR& t) -> Variant { return t.m_SpotRate[4]; };
    const auto forward2 = [](const CIR& t) -> Variant { return t.m_ForwardRate[2]; };
    const auto forward3 = [](const CIR& t) -> Variant { return t.m_ForwardRate[3]; };
    const auto forward5 = [](const CIR& t) -> Variant { return t.m_ForwardRate[5]; };
    const auto arbitrage = FieldValue<&CIR::m_ArbitrageAnswer>;
    static const FamilyTable<CIR> table{
        .code = "IR1",
        // The largest figures of the answers (spreads up to 5,000 basis points, yield ratios up to
        // 2,000 %) and the 30 % the wrong answers reach beyond them.
        .largestOptions = {.rate = 1e4},
        // clang-format off
        .rows =
            {
                // A spread is offered in whole basis points, every rate to the hundredth.
                {1300, 5, &CIR::QuestionYieldSpread, FieldValue<&CIR::m_YieldSpreadBP>,
                 BasisPoints, 4, "Help5.htm#TMP_IR_YS1", "Text5b.htm",
                 {S{"T5_ys1", {1, 2}, {3}}}},
                {1301, 5, &CIR::QuestionRelativeSpread, FieldValue<&CIR::m_RelativeSpread>,
                 Percent2, 4, "Help5.htm#TMP_IR_YS2", "Text5b.htm", {S{"T5_ys2", {1, 2}, {4}}}},
                {1302, 5, &CIR::QuestionYieldRatio, FieldValue<&CIR::m_YieldRatio>, Percent2, 4,
                 "Help5.htm#TMP_IR_YS3", "Text5b.htm", {S{"T5_ys3", {1, 2}, {5}}}},
                {1303, 5, &CIR::QuestionAfterTaxYield, FieldValue<&CIR::m_AfterTaxYield>,
                 Percent2, 4, "Help5.htm#TMP_IR_YT1", "Text5c.htm", {S{"T5_yt1", {1, 6}, {7}}}},
                // The given yield is the municipal bond's; the taxable one is found.
                {1304, 5, &CIR::QuestionEquivTaxableYield, FieldValue<&CIR::m_EquivTaxableYield>,
                 Percent2, 4, "Help5.htm#TMP_IR_YT2", "Text5c.htm",
                 {S{"T5_yt2", {{1, "A2_ymuni"}, 6}, {8}}}},
                // The whole of both curves goes beside the first sheet, so the student can see
                // where the bootstrapping leads.
                {1305, 5, &CIR::QuestionSpotRate1, spot2, Percent2, 4, "Help5.htm#TMP_IR_TS",
                 "Text5d.htm", {S{"T5_tsall", {9, 10, 18}, {11}}.WithGrid()}},
                {1306, 5, &CIR::QuestionSpotRate2, spot3, Percent2, 4, "Help5.htm#TMP_IR_TS",
                 "Text5d.htm", {S{"T5_tsall", {9, 10, 11, 19}, {12}}}},
                {1307, 5, &CIR::QuestionSpotRate3, spot4, Percent2, 4, "Help5.htm#TMP_IR_TS",
                 "Text5d.htm", {S{"T5_tsall", {9, 10, 11, 12, 20}, {13}}}},
                {1308, 5, &CIR::QuestionArbitrage1, arbitrage, SlotText, 2, "Help5.htm#TMP_IR_AB",
                 "Text5d.htm", {S{"T5_aball", {9, 10, 31}, {38}}}},
                {1309, 5, &CIR::QuestionArbitrage2, arbitrage, SlotText, 2, "Help5.htm#TMP_IR_AB",
                 "Text5d.htm", {S{"T5_aball", {9, 10, 11, 32}, {38}}}},
                {1310, 5, &CIR::QuestionArbitrage3, arbitrage, SlotText, 2, "Help5.htm#TMP_IR_AB",
                 "Text5d.htm", {S{"T5_aball", {9, 10, 11, 12, 33}, {38}}}},
                {1311, 9, &CIR::QuestionForwardRate1, forward2, Percent2, 4,
                 "Help5.htm#TMP_IR_FR", "Text5e.htm", {S{"T5_fr1", {10, 11}, {cir_table::RateFound(25)}}}},
                {1312, 9, &CIR::QuestionForwardRate2, forward3, Percent2, 4,
                 "Help5.htm#TMP_IR_FR", "Text5e.htm", {S{"T5_fr1", {11, 12}, {cir_table::RateFound(26)}}}},
                // The 2.5- and 3-year rates are periods 5 and 6, past the last labels: the sheet
                // calls them z4 and z5 beside the forward rate f5, which keeps the picture's
                // relation of f_t to z_(t-1) and z_t.
                {1313, 9, &CIR::QuestionForwardRate3, forward5, Percent2, 4,
                 "Help5.htm#TMP_IR_FR", "Text5e.htm",
                 {S{"T5_fr1", {{13, "A2_z4"}, {14, "A2_z5"}}, {cir_table::RateFound(28)}}}},
                {1314, 5, &CIR::QuestionForwardRate4, spot2, Percent2, 4, "Help5.htm#TMP_IR_FR",
                 "Text5e.htm", {S{"T5_fr23", {23, 24, 25}, {cir_table::RateFound(11)}}}},
                {1315, 5, &CIR::QuestionForwardRate5, spot3, Percent2, 4, "Help5.htm#TMP_IR_FR",
                 "Text5e.htm", {S{"T5_fr23", {23, 24, 25, 26}, {cir_table::RateFound(12)}}}},
            },
        // clang-format on
        // An id outside the table gets the bare folders, where the reference window shows the
        // index of the pages, so the student still lands somewhere useful; the worksheet then
        // declares nothing and the window reports it itself.
        .outside = {.wordings = 0,
                    .numProbs = kSaysUnknownId,
                    .question = Says("Undefined template"),
                    .correct = SaysInternalError("CIR:CorrectSolution:  Unknown template"),
                    .answer = Says("Incorrect template"),
                    .worksheet = kSaysNothing,
                    .solve = kSaysNothing,
                    .help = Says("Undefined template"),
                    .text = Says("Undefined template")},
        .choiceBelowOne = Says("CIR:GenerateQuestion:  invalid m_ProbChoice)"),
        .pictures = SheetPictures::AideFiles,
    };
    return table;
}

} // namespace marovin
