#pragma once

// What the wording tests of every template family share: a problem with its name tables, the
// placeholders of the wording lists with the text each stands for in that problem, and the
// checks every sub-topic makes of its wordings. Each test file sets its own problem and its own
// table of placeholders; a fixture whose question is not asked through GenerateQuestion, or whose
// texts depend on the id, overrides Question. The cash-flow tests check their wordings against
// golden tables (WordingGolden.h) on the same fixture.

#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/TextLint.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace marovin::test {

// The entries of the name tables the fixtures use. The company has no full stop in its name, so
// sentence breaks stay clear.
inline constexpr std::int16_t kCorpIdx = 5;
inline constexpr std::int16_t kNameIdx = 2;
inline constexpr std::int16_t kMaleIdx = 3;   // a full name
inline constexpr std::int16_t kFemaleIdx = 1; // a full name
inline constexpr const char* kNewspaper = "Financial Courier";

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

inline std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// "<A><B>" as its placeholders.
inline std::vector<std::string> Placeholders(const std::string& gives) {
    std::vector<std::string> list;
    for (std::size_t open = gives.find('<'); open != std::string::npos;
         open = gives.find('<', open + 1)) {
        list.push_back(gives.substr(open, gives.find('>', open) - open + 1));
    }
    return list;
}

// Sentence breaks of `blanks` blanks: a full stop or question mark, then exactly so many blanks
// before the next word.
inline int SentenceBreaks(const std::string& text, std::size_t blanks) {
    int count = 0;
    for (std::size_t i = 0; i + blanks + 1 < text.size(); ++i) {
        if ((text[i] == '.' || text[i] == '?') &&
            text.compare(i + 1, blanks, std::string(blanks, ' ')) == 0 &&
            text[i + blanks + 1] != ' ') {
            ++count;
        }
    }
    return count;
}

// A wording written out whole, with the placeholders of the wording lists.
struct QuotedWording {
    std::int16_t id;
    std::int16_t wording;
    const char* text;
};

// The further wordings: the texts each gives in the order they first occur, and its question.
struct FurtherWording {
    std::int16_t id;
    std::int16_t wording;
    const char* gives;
    const char* asks;
};

// How many times the text of a placeholder stands in a wording.
struct Occurrences {
    std::int16_t id;
    std::int16_t wording;
    const char* placeholder;
    std::size_t times;
};

// `Testable` is a template class with its fields open to the tests (TestableCBV and the like).
template <typename Testable> class WordingTestOf : public MarovinTest {
protected:
    // A question builder of the class: the wording number in, the text out.
    using Builder = std::string (Testable::*)(std::int16_t) const;

    WordingTestOf() { problem.SetListObject(&names); }

    // The question as the problem window asks for it.
    virtual std::string Question(std::int16_t id, std::int16_t wording) {
        problem.setTemplateId(id);
        problem.setProblemChoice(wording);
        return problem.GenerateQuestion();
    }

    // The quoted text with every placeholder put in. An article just before a placeholder is
    // the one that fits what is put in ("an 8.63% return", "a 10.44% return").
    std::string Fill(std::string text) const {
        for (const auto& [placeholder, value] : inserts) {
            const bool vowel = lint::SpokenWithVowel(value);
            for (const char* article : {"a ", "A ", "an ", "An "}) {
                const std::string before = article + placeholder;
                std::string fitting = vowel ? "an " : "a ";
                if (article[0] == 'A') {
                    fitting[0] = 'A';
                }
                for (std::size_t at = text.find(before); at != std::string::npos;
                     at = text.find(before, at + 1)) {
                    if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) {
                        text.replace(at, std::string(article).size() - 1, fitting, 0,
                                     fitting.size() - 1);
                    }
                }
            }
            text = ReplaceAll(text, placeholder, value);
        }
        return text;
    }

    const std::string& Insert(const std::string& placeholder) const {
        for (const auto& [p, value] : inserts) {
            if (p == placeholder) {
                return value;
            }
        }
        ADD_FAILURE() << "no placeholder " << placeholder;
        static const std::string none;
        return none;
    }

    // The question is asked before the quote is filled in: asking may set the texts it takes.
    void ExpectReadAsQuoted(std::span<const QuotedWording> quoted) {
        for (const QuotedWording& q : quoted) {
            SCOPED_TRACE(testing::Message() << q.id << " wording " << q.wording);
            const std::string text = Question(q.id, q.wording);
            EXPECT_EQ(text, Fill(q.text));
        }
    }

    void ExpectOccurrences(std::initializer_list<Occurrences> cases) {
        for (const Occurrences& c : cases) {
            SCOPED_TRACE(testing::Message() << c.id << " wording " << c.wording);
            const std::string text = Question(c.id, c.wording); // sets the texts Insert reads
            EXPECT_EQ(Count(text, Insert(c.placeholder)), c.times);
        }
    }

    // Otherwise a search for one text could stop inside another.
    void ExpectNoInsertInsideAnother() const {
        for (const auto& [p, value] : inserts) {
            for (const auto& [other, otherValue] : inserts) {
                if (p != other) {
                    EXPECT_EQ(otherValue.find(value), std::string::npos) << p << " in " << other;
                }
            }
        }
    }

    // The question of `w` ends the text, after a sentence or two that give its texts in order and
    // nothing unlisted but `mayAppear`, on one line without runs of three blanks. A text the list
    // leaves out may still stand where it reads the same as a listed one. Call it inside
    // ASSERT_NO_FATAL_FAILURE: a text not found ends the test.
    void ExpectGivesInOrderAndAsks(const std::string& text, const FurtherWording& w,
                                   const std::string& mayAppear = "") const {
        const std::string asks = Fill(w.asks);
        ASSERT_GT(text.size(), asks.size()) << "a sentence or two before the question: " << text;
        EXPECT_EQ(text.substr(text.size() - asks.size()), asks) << text;

        const std::vector<std::string> gives = Placeholders(w.gives);
        std::vector<std::string> givenTexts;
        std::size_t previous = 0;
        for (std::size_t k = 0; k < gives.size(); ++k) {
            const std::string& given = Insert(gives[k]);
            givenTexts.push_back(given);
            const std::size_t first = text.find(given);
            ASSERT_NE(first, std::string::npos) << gives[k] << " missing: " << text;
            if (k > 0) {
                EXPECT_GT(first, previous) << gives[k] << " out of order: " << text;
            }
            previous = first;
        }
        for (const auto& [placeholder, value] : inserts) {
            if (placeholder == mayAppear ||
                std::find(givenTexts.begin(), givenTexts.end(), value) != givenTexts.end()) {
                continue;
            }
            EXPECT_EQ(text.find(value), std::string::npos) << placeholder << ": " << text;
        }

        EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos);
        EXPECT_EQ(text.find("   "), std::string::npos);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
    }

    // Asked for a wording or an id the class does not have: no text, and these messages.
    void ExpectNoTextAndShown(std::int16_t id, std::int16_t wording,
                              const std::vector<Message>& shown) {
        SCOPED_TRACE(testing::Message() << id << " wording " << wording);
        dialogs.Clear();
        EXPECT_EQ(Question(id, wording), "");
        EXPECT_EQ(dialogs.Shown(), shown);
    }

    // A wording number the id does not have: no text and the plain box, after the internal
    // message of class `className` for a number below one.
    void ExpectAPlainBoxAndNoText(std::int16_t id, std::int16_t wording,
                                  const std::string& className) {
        const Message invalid{className + ":GenerateQuestion:  invalid m_ProbChoice)",
                              kProgramTitle};
        const Message incorrect{"Incorrect problem number", kProgramTitle};
        ExpectNoTextAndShown(id, wording,
                             wording < 1 ? std::vector<Message>{invalid, incorrect}
                                         : std::vector<Message>{incorrect});
    }

    // The builders only read: a question asked again reads the same and takes no random number
    // (a scripted source with no draws would throw). `ask` asks as Question does, unless a
    // fixture whose Question cuts the text short wants the whole of it.
    void ExpectAskedAgainTheSameWithoutDraws(std::span<const std::int16_t> ids,
                                             std::int16_t wordings) {
        ExpectAskedAgainTheSameWithoutDraws(ids, wordings, AskQuestion());
    }
    template <typename Ask>
    void ExpectAskedAgainTheSameWithoutDraws(std::span<const std::int16_t> ids,
                                             std::int16_t wordings, Ask ask) {
        ScriptedRandom noDraws;
        ScopedRandomSource guard(noDraws);
        for (const std::int16_t id : ids) {
            for (std::int16_t wording = 1; wording <= wordings; ++wording) {
                SCOPED_TRACE(testing::Message() << id << " wording " << wording);
                std::string first;
                std::string second;
                EXPECT_NO_THROW(first = ask(id, wording));
                EXPECT_NO_THROW(second = problem.GenerateQuestion());
                EXPECT_EQ(first, second);
            }
        }
    }

    // Every wording of `id` up to `wordings` is a text, the one `builder` gives.
    void ExpectAsksThrough(std::int16_t id, Builder builder, std::int16_t wordings) {
        ExpectAsksThrough(id, builder, wordings, AskQuestion());
    }
    template <typename Ask>
    void ExpectAsksThrough(std::int16_t id, Builder builder, std::int16_t wordings, Ask ask) {
        for (std::int16_t wording = 1; wording <= wordings; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = ask(id, wording);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text, (problem.*builder)(wording));
        }
    }

    // Each further wording, as `ask` reads it, gives its texts in order and ends with its
    // question, its sentences parted by one blank and never by two. Call it inside
    // ASSERT_NO_FATAL_FAILURE: a text not found ends the test.
    template <typename Ask>
    void ExpectFurtherWordingsOneBlankApart(std::span<const FurtherWording> further, Ask ask) {
        for (const FurtherWording& w : further) {
            SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
            const std::string text = ask(w.id, w.wording);
            ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
            EXPECT_EQ(SentenceBreaks(text, 2), 0) << "one blank between sentences: " << text;
            EXPECT_GE(SentenceBreaks(text, 1), 1) << text;
        }
    }

    auto AskQuestion() {
        return [this](std::int16_t id, std::int16_t wording) { return Question(id, wording); };
    }

    CNameList names;
    Testable problem;
    std::vector<std::pair<std::string, std::string>> inserts;
};

} // namespace marovin::test
