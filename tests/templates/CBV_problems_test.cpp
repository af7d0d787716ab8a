/*
 * Finds the problem ids that the template factory answers with the "BV1" template and checks that
 * there are thirty of them and that CBV serves each one. It then builds a problem for every such
 * id, every wording and eight seeds, calling the template in the order the problem window does:
 * list object, id, form, variables, wording, formatting, question, answers. Each problem must show
 * no dialog, a non-empty question and four distinct options. It is then written to a temporary
 * problem file, the file is rewound to that record, and the problem is read back. The copy must
 * give the same question, options and correct index.
 */
#include "templates/bond/CBV.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"

#include <set>
#include <string>
#include <vector>

namespace marovin {
namespace {

// Every id the factory answers with the bond template.
std::vector<std::int16_t> BondIds() {
    // While the scan runs, the scoped guard sends any dialog the factory shows for an id it does
    // not know to this recorder.
    RecordingDialogs quiet;
    ScopedDialogs guard(quiet);
    std::vector<std::int16_t> ids;
    // Only ids from 1000 to 1300 inclusive are probed, so an id outside that span is never
    // counted, whatever the factory returns for it.
    for (int id = 1000; id <= 1300; ++id) {
        auto t = GetClassFromTemplate(static_cast<std::int16_t>(id));
        if (t && t->Name() == "BV1") {
            ids.push_back(static_cast<std::int16_t>(id));
        }
    }
    return ids;
}

std::vector<std::string> Options(TemplateClass& t) {
    std::vector<std::string> options;
    for (std::int16_t a = 0; a < t.numAns(); ++a) {
        options.push_back(t.FormatAnswer(a));
    }
    return options;
}

class BondProblems : public test::MarovinTest {
protected:
    CNameList names;
    test::TempFolder folder;
};

TEST_F(BondProblems, TheFactoryServesAllThirtyIds) {
    EXPECT_EQ(BondIds().size(), 30u);
    for (const std::int16_t id : BondIds()) {
        EXPECT_TRUE(CBV::Serves(id)) << id;
    }
}

// A new problem of every id in every wording, as the problem window makes it: a question, four
// options the student can tell apart, and the same problem again after the problem file.
TEST_F(BondProblems, EveryIdAndWordingGivesASoundProblemThatSurvivesTheFile) {
    CFile file;
    file.OpenFileTempSave();
    test::RecordingAnswerMarkers window;
    for (const std::int16_t id : BondIds()) {
        CBV probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "id " << id << ", wording " << wording << ", seed " << seed);
                // Each seed and id pair starts the random draws at a different point: seed 1 with
                // id 1000 gives 7919 + 1000 = 8919, and seed 2 with id 1000 gives 16838 + 1000 =
                // 16838 + 1000.
                SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
                CBV t;
                t.SetListObject(&names);
                t.setTemplateId(id);
                t.InitForm();
                t.InitForVars();
                t.setProblemChoice(wording);
                t.FormatForVars();
                const std::string question = t.GenerateQuestion();
                t.BuildAnswers();
                // Any dialog ends this pass at once, and the failure message carries the text of
                // the first dialog.
                ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                EXPECT_FALSE(question.empty());
                const std::vector<std::string> options = Options(t);
                // The set collapses equal texts, so a size of 4 means no two options read the
                // same.
                EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u)
                    << options[0] << " | " << options[1] << " | " << options[2] << " | "
                    << options[3];

                file.FileOutProblemBinary(&window, t, 1);
                file.AdjustOpenFilePtr(); // back to the start of the record just written
                std::string code;
                // The form name must be read first, because the problem read that follows starts
                // after it.
                ASSERT_TRUE(file.ReadProblemFileFormName(code));
                EXPECT_EQ(code, "BV1");
                CBV back;
                back.SetListObject(&names);
                back.setTemplateId(id);
                ScriptedRandom noDraws;
                // A scripted random source is installed while the problem is read back, so the
                // copy is built from the record and not from new draws.
                ScopedRandomSource guard(noDraws);
                std::int16_t number = 0;
                EXPECT_TRUE(file.FileInProblemBinary(nullptr, back, false, number));
                back.FormatForVars();
                EXPECT_EQ(back.GenerateQuestion(), question);
                EXPECT_EQ(Options(back), options);
                // The correct index must come back unchanged; otherwise the options could match
                // while the key pointed at a different one.
                EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
            }
        }
    }
    file.CloseFile();
}

} // namespace
} // namespace marovin
