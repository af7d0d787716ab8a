// Every template family the factory serves, id by id and wording by wording, as the problem
// window drives it: a question, options the student can tell apart, and the same problem again
// after the problem file. The families' own tests check what the numbers are; this one checks
// that every problem a student can be given holds together.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TextLint.h"
#include "templates/bonds/CBV.h"
#include "templates/bonds/CIR.h"
#include "templates/corporate/CPV.h"
#include "templates/corporate/CCC.h"
#include "templates/corporate/CFSA.h"
#include "templates/equity/CCAPM.h"
#include "templates/equity/CPD.h"
#include "templates/equity/CSV.h"
#include "templates/options/CAlg4.h"

#include <set>
#include <string>
#include <vector>

namespace marovin::servedproblems_test {
namespace {

using test::ServedIdsOf;

// The ids whose answer is a change with a sign, a beta or growth rate that may fall below zero,
// or a project's net present value or rate of return; every other answer is a price, a rate of
// return, a time or a size and is never negative.
bool MayBeNegative(std::int16_t id) {
    switch (id) {
    case 1436: // a pass-through's effective convexity is often negative
    case 1201: // repriced change
    case 1205: // changes estimated by duration
    case 1206:
    case 1209:
    case 2006: // portfolio and asset betas
    case 2007:
    case 2008:
    case 1813: // a call can make a callable bond's convexity negative
    case 2500: // earnings per share below the preferred dividends
    case 2110: // growth worked back from a price
    case 2111:
        return true;
    default:
        // A project can be worth less than it costs, and earn less than nothing.
        return id >= 2400 && id <= 2410 && id != 2403;
    }
}

std::string Joined(const std::vector<std::string>& options) {
    std::string text;
    for (const std::string& o : options) {
        text += (text.empty() ? "" : " | ") + o;
    }
    return text;
}

class ServedProblems : public test::MarovinTest {
protected:
    // A new problem of every id of the family in every wording, over a few seeds.
    void ExpectSoundProblems(const std::string& code, std::uint32_t seeds) {
        CFile file;
        file.OpenFileTempSave();
        test::ForEveryNewProblem(
            names, ServedIdsOf(code), seeds, 7919u,
            [this, &file, &code](TemplateClass& problem, const ProblemText& shown, std::int16_t id,
                                 std::int16_t wording, std::uint32_t) {
                const std::string& question = shown.question;
                const std::vector<std::string>& options = shown.options;
                ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                EXPECT_FALSE(question.empty());
                EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(),
                          options.size())
                    << Joined(options);

                // The text reads well, and so does every option. Two wordings of the effective
                // measures give the monthly yields as bare figures, and say how they are taken.
                const bool bareYields =
                    (id == 1435 || id == 1436) && (wording == 3 || wording == 5);
                for (const std::string& fault : test::QuestionFaults(question)) {
                    if (bareYields && fault.starts_with("a rate without its unit")) {
                        continue;
                    }
                    ADD_FAILURE() << fault << "\n" << question;
                }
                for (const std::string& option : options) {
                    for (const std::string& fault : test::OptionFaults(option)) {
                        ADD_FAILURE() << fault << " in option " << option;
                    }
                    if (!MayBeNegative(id)) {
                        EXPECT_NE(option.front(), '-') << Joined(options);
                    }
                }

                // The window writes its markers for the options it shows.
                test::RecordingAnswerMarkers window(problem.numAns());
                file.FileOutProblemBinary(&window, problem, 1);
                file.AdjustOpenFilePtr(); // back to the start of the record just written
                std::string read;
                ASSERT_TRUE(file.ReadProblemFileFormName(read));
                EXPECT_EQ(read, code);
                const std::unique_ptr<TemplateClass> back = GetClassFromTemplate(id);
                back->SetListObject(&names);
                back->setTemplateId(id);
                ScriptedRandom noDraws;
                ScopedRandomSource guard(noDraws);
                const std::optional<ProblemText> stored = RunStoredProblem(
                    *back,
                    [&file, &back] {
                        std::int16_t number = 0;
                        return file.FileInProblemBinary(nullptr, *back, false, number);
                    },
                    StoredProblemOrder::Printed);
                ASSERT_TRUE(stored);
                EXPECT_EQ(stored->question, question);
                EXPECT_EQ(stored->options, options);
                EXPECT_EQ(stored->correctIdx, shown.correctIdx);
            });
        file.CloseFile();
    }

    CNameList names;
    test::TempFolder folder;
};

TEST_F(ServedProblems, TheBondTemplateServesItsThirtyIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("BV1");
    EXPECT_EQ(ids.size(), 30u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CBV::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, TheCapmTemplateServesItsNineIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("CAP");
    EXPECT_EQ(ids.size(), 9u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CCAPM::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, TheTermStructureTemplateServesItsSixteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("IR1");
    EXPECT_EQ(ids.size(), 16u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CIR::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, TheStockValuationTemplateServesItsSixteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("SV1");
    EXPECT_EQ(ids.size(), 16u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CSV::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, TheProjectValuationTemplateServesItsFifteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("PV1");
    EXPECT_EQ(ids.size(), 15u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CPV::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, ThePortfolioTemplateServesItsThirteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("PD1");
    EXPECT_EQ(ids.size(), 13u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CPD::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, EveryPortfolioProblemHoldsTogether) {
    ExpectSoundProblems("PD1", 60);
}

TEST_F(ServedProblems, TheCostOfCapitalTemplateServesItsFourteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("CC1");
    EXPECT_EQ(ids.size(), 14u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CCC::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, TheFinancialStatementTemplateServesItsTwelveIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("FSA");
    EXPECT_EQ(ids.size(), 12u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CFSA::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, EveryBondProblemHoldsTogether) {
    ExpectSoundProblems("BV1", 20);
}

TEST_F(ServedProblems, EveryCapmProblemHoldsTogether) {
    ExpectSoundProblems("CAP", 60);
}

TEST_F(ServedProblems, EveryTermStructureProblemHoldsTogether) {
    ExpectSoundProblems("IR1", 20);
}

TEST_F(ServedProblems, EveryStockValuationProblemHoldsTogether) {
    ExpectSoundProblems("SV1", 60);
}

TEST_F(ServedProblems, EveryProjectValuationProblemHoldsTogether) {
    ExpectSoundProblems("PV1", 12);
}

TEST_F(ServedProblems, EveryFinancialStatementProblemHoldsTogether) {
    ExpectSoundProblems("FSA", 60);
}

TEST_F(ServedProblems, EveryCashFlowProblemHoldsTogether) {
    ExpectSoundProblems("DCF", 40);
}

TEST_F(ServedProblems, TheEmbeddedOptionTemplateServesItsFourteenIds) {
    const std::vector<std::int16_t> ids = ServedIdsOf("AL4");
    EXPECT_EQ(ids.size(), 14u);
    for (const std::int16_t id : ids) {
        EXPECT_TRUE(CAlg4::Serves(id)) << id;
    }
}

TEST_F(ServedProblems, EveryCallableBondProblemHoldsTogether) {
    ExpectSoundProblems("AL4", 10);
}

TEST_F(ServedProblems, EveryCostOfCapitalProblemHoldsTogether) {
    ExpectSoundProblems("CC1", 40);
}

TEST_F(ServedProblems, EveryMortgageProblemHoldsTogether) {
    ExpectSoundProblems("AL3", 10);
}

} // namespace
} // namespace marovin::servedproblems_test
