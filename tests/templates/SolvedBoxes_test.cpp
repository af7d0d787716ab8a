// The worksheet's answer box, solved from the figures it starts with, shows the marked option's
// figure: with the option's decimals, rounded once as the option is rounded. A box of two decimals
// beside options of three (0.09 % beside a marked 0.095 %), or a single's lower neighbour of a half
// (12.77 % beside a marked 12.78 %), sends the student to the wrong option.

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/Sweeps.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/OptionFigure.h"
#include "templates/TemplateBase.h"
#include "templates/WorksheetTest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::solvedboxes_test {
namespace {

class SolvedBoxes : public test::MarovinTest {
protected:
    CNameList names;
};

// The box text of a solved figure, as the worksheet writes it (frmWork::FormatSolvedValue) but
// for the thousands separators: the figure at the precision it was reported in, rounded once.
std::string BoxDigits(const Variant& value, std::int16_t decimals) {
    if (const auto* single = std::get_if<float>(&value)) {
        return RoundedText(*single, decimals);
    }
    return RoundedText(VariantToDouble(value), decimals);
}

// Every served id of every family, every wording, a few seeds: the asked box shows the option's
// decimals, and solving the sheet as declared fills it with the marked option's figure.
TEST_F(SolvedBoxes, TheAskedBoxShowsTheMarkedOption) {
    for (const char* code :
         {"BV1", "IR1", "AL3", "AL4", "DCF", "FSA", "PV1", "CC1", "PD1", "CAP", "SV1"}) {
        for (const std::int16_t id : test::ServedIdsOf(code)) {
            const std::optional<AnswerForm> form = test::FormOf(id);
            ASSERT_TRUE(form);
            const std::optional<std::int16_t> decimals = OptionDecimals(*form);
            if (!decimals) {
                continue; // a decision: its sheet solves a figure, not the option
            }
            const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
            probe->setTemplateId(id);
            for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
                if (!test::SweepVisits(id, wording, probe->NumProbs())) {
                    continue;
                }
                for (std::uint32_t seed = 1; seed <= test::SweptDraws(8); ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << id << " wording " << wording << " seed " << seed);
                    SeedRandom(seed * 7877u + static_cast<std::uint32_t>(id * 11 + wording));
                    const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
                    t->SetListObject(&names);
                    t->setTemplateId(id);
                    RunNewProblem(*t, wording);
                    test::RecordingEquationForm sheet;
                    t->DisplayEquation(sheet);
                    if (sheet.vars.empty()) {
                        dialogs.Clear();
                        continue; // no worksheet for this sub-topic
                    }
                    const CForVar& asked = sheet.vars.back();
                    ASSERT_TRUE(asked.varSolve());
                    if (asked.varType() == CForVar::kDecimal) {
                        EXPECT_EQ(asked.varDecimal(), *decimals) << asked.varName();
                    }
                    t->SolveEquation(sheet, sheet.vars);
                    std::optional<Variant> solved;
                    for (const auto& [name, value] : sheet.assigned) {
                        if (name == asked.varName()) {
                            solved = value;
                        }
                    }
                    ASSERT_TRUE(solved) << asked.varName() << " not solved";
                    const auto& base = dynamic_cast<const TemplateBase&>(*t);
                    EXPECT_EQ(BoxDigits(*solved, *decimals),
                              base.Answers()[static_cast<std::size_t>(t->CorrectIdx())])
                        << asked.varName() << " solved to " << test::Typed(*solved);
                }
            }
        }
    }
}

} // namespace
} // namespace marovin::solvedboxes_test
