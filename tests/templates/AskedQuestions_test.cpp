// Every question asks the student something or tells the student what to work out. A wording
// that only reports what someone in the story wants ("... needs to find the portfolio expected
// return with ...") leaves the student to guess what is asked: the text lint lets such a
// sentence pass, as "needs to find" reads like an instruction, so this reader is stricter.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TextLint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marovin::askedquestions_test {
namespace {

// Whether a sentence asks the student (it ends with a question mark) or tells the student what to
// work out, as the text lint reads an instruction ("Find ...", "If ..., find ...", "Use ... to
// calculate ...", "it is your job to calculate ..."), but for a sentence that only says what
// someone in the story wants or needs to work out.
bool AsksTheStudent(std::string_view sentence) {
    if (sentence.empty()) {
        return false;
    }
    if (sentence.back() == '?') {
        return true;
    }
    if (test::lint::MoodOf(sentence) != test::lint::Mood::Instruction) {
        return false;
    }
    const std::string lower = test::lint::Lower(sentence);
    for (const char* wish : {"wants to ", "needs to ", "would like to ", "hopes to "}) {
        if (lower.find(wish) != std::string::npos) {
            return false;
        }
    }
    return true;
}

class AskedQuestions : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(AskedQuestions, TheCheckTellsAQuestionAndAnInstructionFromAReport) {
    const std::pair<const char*, bool> cases[] = {
        {"What is the portfolio expected return?", true},
        {"Find the weighted average portfolio return.", true},
        {"If the required return is 14.89%, find the price.", true},
        {"Assuming that the dividends grow at a constant rate, estimate the growth rate.", true},
        {"Give the variance in percent squared.", true},
        {"Use the following information to find the change in delta.", true},
        {"As a financial analyst it is your job to calculate the forward rate.", true},
        {"Philip Ashby needs to find the portfolio expected return with 21% in the first stock.",
         false},
        {"The treasurer wants to find the NPV of the project.", false},
        {"The return in the high state is 14.76%.", false},
    };
    for (const auto& [sentence, asks] : cases) {
        EXPECT_EQ(AsksTheStudent(sentence), asks) << sentence;
    }
}

TEST_F(AskedQuestions, EveryWordingOfEveryServedIdAsksTheStudent) {
    // The names drawn change where a sentence ends ("Inc."), so a few problems each.
    test::ForEveryNewProblem(
        names, ServedTemplateIds(), 3, 7717u,
        [](const TemplateClass&, const ProblemText& shown, std::int16_t, std::int16_t,
           std::uint32_t) {
            const std::string& question = shown.question;
            // A table under the question is not read.
            const std::string prose = question.substr(0, question.find_first_of("\r\n"));
            bool asks = false;
            for (const std::string_view sentence : test::lint::Sentences(prose)) {
                asks = asks || AsksTheStudent(sentence);
            }
            EXPECT_TRUE(asks) << question;
        });
}

} // namespace
} // namespace marovin::askedquestions_test
