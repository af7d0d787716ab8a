/*
 * Tests the question-text helpers against tables of cases: choosing "a" or "an" from how the next
 * word is spoken, joining fragments into one sentence, and writing money, percents and plain
 * figures. Each test walks its table under SCOPED_TRACE, so a failure names the case that broke.
 */
#include "templates/QuestionText.h"

#include "support/MarovinTest.h"

#include <string>
#include <vector>

namespace marovin::questiontext_test {
namespace {

using QuestionText = test::MarovinTest;

// The cases fix the rule by sound, not by spelling. "800" opens with "eight", and "11,000" with
// "eleven", so both take "an". But "110" and "1,100" open with "one", so they take "a". The empty
// string takes "a".
TEST_F(QuestionText, TheArticleFollowsHowTheNextWordIsSpoken) {
    struct Case {
        const char* next;
        const char* article;
    };
    const Case cases[] = {
        // Figures: eight and eighty open with a vowel, as do eleven and eighteen where they lead
        // a group of thousands.
        {"8-year", "an"},
        {"8.67%", "an"},
        {"80 basis points", "an"},
        {"800", "an"},
        {"11.12%", "an"},
        {"18-year", "an"},
        {"11,000", "an"},
        {"18,500", "an"},
        {"110", "a"},
        {"1,100", "a"},
        {"1.5-year", "a"},
        {"10.5%", "a"},
        {"6 basis points", "a"},
        {"0.8", "a"},
        // Money is spoken from its figure; a minus sign is spoken "minus".
        {"$1000", "a"},
        {"$850.00", "an"},
        {"$11,000", "an"},
        {"$-5.07", "a"},
        // Words and names.
        {"annual", "an"},
        {"semi-annual", "a"},
        {"Underhill Toy Company", "an"},
        {"Eastbrook", "an"},
        {"Ormsby", "an"},
        {"Brightwater", "a"},
        {"university", "a"},
        {"European", "a"},
        {"one-year", "a"},
        {"hour", "an"},
        {"honest", "an"},
        {"house", "a"},
        // Initialisms are spoken letter by letter.
        {"RV", "an"},
        {"FHA loan", "an"},
        {"MBA", "an"},
        {"YTM", "a"},
        {"CAPM", "a"},
        {"", "a"},
    };
    for (const Case& c : cases) {
        // The next word is traced so that a failing row can be found among the many cases.
        SCOPED_TRACE(c.next);
        EXPECT_EQ(ArticleFor(c.next), c.article);
    }
}

// The joined results show the rules. Blanks at fragment ends are dropped and empty or blank
// fragments vanish. Punctuation closes up to the word before it. A dollar sign closes up to its
// figure. An article that ends a fragment is fitted to the next one, keeping its capital. For
// example, {"pays an", "10.00%", "coupon"} gives "pays a 10.00% coupon".
TEST_F(QuestionText, FragmentsAreJoinedByOneBlank) {
    struct Case {
        const char* what;
        std::vector<std::string> fragments;
        const char* joined;
    };
    const std::vector<Case> cases = {
        {"plain words", {"The bond matures in", "5", "years."}, "The bond matures in 5 years."},
        {"blanks at the ends are dropped",
         {"The bond matures in ", " 5", " years.  "},
         "The bond matures in 5 years."},
        {"blanks inside a fragment stay", {"a  b", "c"}, "a  b c"},
        {"an empty fragment leaves no blank", {"bought by", "", "today."}, "bought by today."},
        {"a fragment of blanks is empty", {"bought by", "   ", "today."}, "bought by today."},
        {"punctuation closes up",
         {"priced at", "$950.00", ". What is", "9%", "?"},
         "priced at $950.00. What is 9%?"},
        {"commas, colons and brackets", {"of", "9%", ", 10%", ": (", "x", ")"}, "of 9%, 10%: (x)"},
        {"a possessive", {"What is", "Acme Inc.", "'s price?"}, "What is Acme Inc.'s price?"},
        {"a dollar sign takes its figure", {"worth $", "5"}, "worth $5"},
        {"no doubled full stop after an abbreviation",
         {"paid by", "Acme Inc.", ". The price"},
         "paid by Acme Inc. The price"},
        {"a full stop alone after an abbreviation",
         {"paid by", "Acme Inc.", "."},
         "paid by Acme Inc."},
        {"an article before a figure", {"pays a", "8.00%", "coupon"}, "pays an 8.00% coupon"},
        {"an article that already fits", {"pays an", "8.00%", "coupon"}, "pays an 8.00% coupon"},
        {"an article made to fit a consonant",
         {"pays an", "10.00%", "coupon"},
         "pays a 10.00% coupon"},
        {"a capital article at the start", {"A", "11.12%", "bond"}, "An 11.12% bond"},
        {"a capital article after a sentence",
         {"It is. A", "Eastbrook", "bond"},
         "It is. An Eastbrook bond"},
        {"a capital letter that names something", {"Stock A", "8%"}, "Stock A 8%"},
        {"an article inside a word stays", {"a banana", "8"}, "a banana 8"},
        {"an article before a name",
         {"sells a", "Underhill Toy Company", "bond"},
         "sells an Underhill Toy Company bond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // JoinText takes views. These point into c.fragments, which lives through the call.
        const std::vector<std::string_view> views(c.fragments.begin(), c.fragments.end());
        EXPECT_EQ(JoinText(views), c.joined);
    }
    // No fragments join to the empty string. The call after it keeps "a" before "$40.00", which is
    // spoken from "forty".
    EXPECT_EQ(JoinText({}), "");
    EXPECT_EQ(JoinText({"The bond", "pays a", "$40.00", "coupon."}),
              "The bond pays a $40.00 coupon.");
}

// Thousands are grouped by commas, and a loss puts its minus sign after the dollar. A negative
// figure that rounds to zero loses its sign, so -0.004 gives "$0.00". Halves round up, so 0.125 at
// two places gives "0.13".
TEST_F(QuestionText, MoneyAndNumbers) {
    struct Case {
        const char* what;
        std::string shown;
        const char* expected;
    };
    // Each figure is written out as the table is built, so the loop below only compares strings.
    const Case cases[] = {
        {"money", MoneyText(1024.573f, 2), "$1,024.57"},
        {"money below a thousand", MoneyText(47.5f, 2), "$47.50"},
        {"a loss carries its sign after the dollar", MoneyText(-5.07f, 2), "$-5.07"},
        {"a large loss", MoneyText(-1234.5f, 2), "$-1,234.50"},
        {"whole dollars", MoneyText(88184.0f, 0), "$88,184"},
        {"a loss that rounds to nothing", MoneyText(-0.004f, 2), "$0.00"},
        {"a percent", PercentText(9.871f, 2), "9.87%"},
        {"a fall in percent", PercentText(-0.6237f, 3), "-0.624%"},
        {"a fall that rounds to nothing", PercentText(-0.0004f, 3), "0.000%"},
        {"a beta", FixedText(1.2344f, 3), "1.234"},
        {"a negative beta", FixedText(-0.122f, 3), "-0.122"},
        {"a beta that rounds to nothing", FixedText(-0.0004f, 3), "0.000"},
        {"halves round up", FixedText(0.125f, 2), "0.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown, c.expected);
    }
}

} // namespace
} // namespace marovin::questiontext_test
