/*
 * Checks how the number boxes take pasted and typed text. ReadPastedText puts the paste in place
 * of the box's selection and reads the result against the box's NumberBoxRules. It hands back
 * either the bare characters that go in, or an EntryFault with the text to quote. CheckNumberText
 * judges a whole box text on its own. ReportEntryFault and PasteFaultMessage turn a fault into the
 * warning the student sees, and WhatTheBoxTakes supplies the example that a refused paste names.
 * The message tests run on the MarovinTest fixture, whose dialogs record what was shown.
 */
#include "core/NumberEntry.h"

#include "support/MarovinTest.h"

#include <string>
#include <vector>

namespace marovin::numberentry_test {
namespace {

using NumberEntryMessages = test::MarovinTest;

// The boxes of the worksheet and the bound boxes, as their key filters take numbers.
const NumberBoxRules kMoney{"$", "", true, true};
// As the cases below bear out, the two flags say whether the box takes a decimal point and whether
// it takes a minus sign. kYears refuses "8.5" as not whole but lets "-3" stand, while kCount and
// kPoints refuse any minus as negative.
const NumberBoxRules kRate{"", "%", true, true};
const NumberBoxRules kYears{"", " years", false, true};
const NumberBoxRules kCount{"", "", false, false};
const NumberBoxRules kPoints{"", " points", false, false};

TEST(NumberEntry, APastedTextGoesInAsTypedDigitsOrIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        const NumberBoxRules& rules;
        const char* box;
        // The selection the paste replaces, given as a start and a length. A length running past
        // the text is cut to it, so "12" with 1 and 9 keeps only "1" before the pasted "7".
        std::size_t from;
        std::size_t length;
        const char* pasted;
        EntryFault fault;
        const char* typed;   // what goes in
        const char* refused; // what the message names
    };
    // A paste that is no number even by itself is named alone, as "abc" into "12" is. A paste that
    // fails only once set in place names the box text with it inserted, so "-5" at caret 1 of "12"
    // gives "1-52". The box's own prefix and suffix, separators in groups of three and surrounding
    // blanks are dropped from what goes in, so "$1,500.00" over all of "1500" types "1500.00".
    const Case cases[] = {
        {"grouped decimal into an empty box", kMoney, "", 0, 0, "1,234.5", EntryFault::None,
         "1234.5", ""},
        {"the box's own prefix over the whole text", kMoney, "1500", 0, 4, "$1,500.00",
         EntryFault::None, "1500.00", ""},
        {"negative amount as the program writes it", kMoney, "", 0, 0, "$-5.00", EntryFault::None,
         "-5.00", ""},
        {"minus before the prefix", kMoney, "", 0, 0, "-$5", EntryFault::None, "-5", ""},
        {"suffix and blanks around a rate", kRate, "8.46", 0, 4, "  8.5%\n", EntryFault::None,
         "8.5", ""},
        {"a word suffix", kPoints, "30", 0, 2, "45 points", EntryFault::None, "45", ""},
        {"two separators in a whole number", kCount, "", 0, 0, "1,234,567", EntryFault::None,
         "1234567", ""},
        {"digits at the caret", kMoney, "1500", 2, 0, "25", EntryFault::None, "25", ""},
        {"a bare fraction", kRate, "", 0, 0, ".5", EntryFault::None, ".5", ""},
        {"blanks only change nothing", kMoney, "12", 1, 0, " \t\n", EntryFault::None, "", ""},
        {"letters", kMoney, "12", 2, 0, "abc", EntryFault::NotANumber, "", "abc"},
        {"a decimal comma is not read as a separator", kMoney, "", 0, 0, "12,5",
         EntryFault::NotANumber, "", "12,5"},
        {"a group of four", kCount, "", 0, 0, "1234,567", EntryFault::NotANumber, "", "1234,567"},
        {"exponent form", kMoney, "", 0, 0, "1e5", EntryFault::NotANumber, "", "1e5"},
        {"another box's suffix", kMoney, "", 0, 0, "5%", EntryFault::NotANumber, "", "5%"},
        {"a point alone", kRate, "", 0, 0, ".", EntryFault::NotANumber, "", "."},
        {"two points", kRate, "", 0, 0, "1.2.3", EntryFault::NotANumber, "", "1.2.3"},
        {"a decimal into a whole-number box", kCount, "", 0, 0, "1,234.5", EntryFault::NotWhole, "",
         "1,234.5"},
        {"a negative into a box that takes none", kPoints, "", 0, 0, "-5", EntryFault::Negative, "",
         "-5"},
        {"a minus into the middle", kMoney, "12", 1, 0, "-5", EntryFault::MinusNotInFront, "",
         "1-52"},
        {"digits in front of the minus", kYears, "-3", 0, 0, "5", EntryFault::MinusNotInFront, "",
         "5-3"},
        {"a second minus", kMoney, "-3", 0, 0, "-5", EntryFault::SecondMinus, "", "-5-3"},
        {"a second point", kRate, "2.25", 1, 0, "1.5", EntryFault::SecondPoint, "", "21.5.25"},
        {"behind a trailing percent sign", kRate, "8%", 2, 0, "5", EntryFault::NotANumber, "",
         "8%5"},
        {"in front of a leading dollar sign", kMoney, "$12", 0, 0, "5", EntryFault::NotANumber, "",
         "5$12"},
        {"a selection past the end is cut to the text", kCount, "12", 1, 9, "7", EntryFault::None,
         "7", ""},
    };
    for (const Case& c : cases) {
        // Tags any failure with the case's description, since the three checks share one loop.
        SCOPED_TRACE(c.what);
        const PastedText pasted = ReadPastedText(c.box, c.from, c.length, c.pasted, c.rules);
        EXPECT_EQ(pasted.fault, c.fault);
        EXPECT_EQ(pasted.typed, c.typed);
        EXPECT_EQ(pasted.refused, c.refused);
    }
}

TEST(NumberEntry, ABoxTextReadsAsOneNumberWithinItsPrefixAndSuffix) {
    struct Case {
        const char* text;
        const NumberBoxRules& rules;
        EntryFault fault;
    };
    // Here the text is the whole box with its units. A trailing point ("5.") passes, while a lone
    // minus, an empty box or a blank inside the digits is not a number.
    for (const Case& c :
         {Case{"$-1,500.25", kMoney, EntryFault::None}, Case{"8.5%", kRate, EntryFault::None},
          Case{"5.", kRate, EntryFault::None}, Case{"29 years", kYears, EntryFault::None},
          Case{"-", kMoney, EntryFault::NotANumber}, Case{"", kCount, EntryFault::NotANumber},
          Case{"1 500", kCount, EntryFault::NotANumber}, Case{"8.5", kYears, EntryFault::NotWhole},
          Case{"-8", kCount, EntryFault::Negative}, Case{"8-", kYears, EntryFault::MinusNotInFront},
          Case{"--8", kYears, EntryFault::SecondMinus},
          Case{"8..5", kRate, EntryFault::SecondPoint}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckNumberText(c.text, c.rules), c.fault);
    }
}

TEST_F(NumberEntryMessages, EachFaultIsReportedAsAWarningThatSaysWhy) {
    struct Case {
        EntryFault fault;
        const char* refused;
        const char* text;
    };
    // The refused text is quoted with its blanks and line breaks run together into single spaces
    // and trimmed. It is cut after 30 characters with "..." added. Every warning carries the
    // program's title, an OK button and the exclamation icon.
    for (const Case& c :
         {Case{EntryFault::NotANumber, "abc", "'abc' is not a number"},
          Case{EntryFault::NotANumber, "  two\n\tlines ", "'two lines' is not a number"},
          Case{EntryFault::NotANumber, "The present value of the annuity is",
               "'The present value of the annui...' is not a number"},
          Case{EntryFault::NotWhole, "", "Only whole numbers can be entered here"},
          Case{EntryFault::Negative, "", "Negative numbers cannot be entered here"},
          Case{EntryFault::MinusNotInFront, "", "A minus sign can only go in front of the number"},
          Case{EntryFault::SecondMinus, "", "The number already has a minus sign"},
          Case{EntryFault::SecondPoint, "", "The number already has a decimal point"}}) {
        SCOPED_TRACE(c.text);
        // Cleared each time, so Shown holds only this case's warning.
        dialogs.Clear();
        ReportEntryFault(c.fault, c.refused);
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{
                                       {c.text, "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}}));
    }
    dialogs.Clear();
    // No fault shows no dialog at all.
    ReportEntryFault(EntryFault::None);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A paste that is no number the box takes names what the box takes, with an example in the
// box's own units; the other faults keep their words.
TEST_F(NumberEntryMessages, ARefusedPasteSaysWhatTheBoxTakes) {
    struct Case {
        NumberBoxRules rules;
        const char* takes;
    };
    for (const Case& c : {
             Case{{"$", "", true, false}, "an amount in dollars, such as 1,500.00 or $1,500.00"},
             Case{{"$", "", false, false}, "an amount in dollars, such as 1,500 or $1,500"},
             Case{{"", "%", true, false}, "a percentage, such as 8.5 or 8.5%"},
             Case{{"", "%", false, false}, "a percentage, such as 8 or 8%"},
             Case{{"", " years", false, false}, "a whole number, such as 12 or 12 years"},
             Case{{"", "", true, false}, "a number, such as 12.5"},
             Case{{"", "", false, false}, "a whole number, such as 12"},
         }) {
        SCOPED_TRACE(c.takes);
        EXPECT_EQ(WhatTheBoxTakes(c.rules), c.takes);
        // Pastes "$1,500.00" over all of "8.5". A dollar box strips its own prefix and takes the
        // figure, but only if it allows decimals, since ".00" is not whole. Every other box meets
        // a dollar sign it doesn't have and refuses the paste as not a number.
        const PastedText pasted = ReadPastedText("8.5", 0, 3, "$1,500.00", c.rules);
        if (c.rules.prefix == "$") {
            EXPECT_EQ(pasted.fault, c.rules.decimals ? EntryFault::None : EntryFault::NotWhole);
            continue;
        }
        ASSERT_EQ(pasted.fault, EntryFault::NotANumber);
        EXPECT_EQ(PasteFaultMessage(pasted, c.rules),
                  std::string("'$1,500.00' is not a number this box takes: it takes ") + c.takes);
    }
    // Any fault other than NotANumber keeps its own words and ignores the rules, which are left
    // empty here.
    const PastedText twoPoints{EntryFault::SecondPoint, "", "1.2.3"};
    EXPECT_EQ(PasteFaultMessage(twoPoints, {}), "The number already has a decimal point");
}

} // namespace
} // namespace marovin::numberentry_test
