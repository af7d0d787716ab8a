// A stop can cut a record short just after an end-mark byte inside one of its figures (a Single
// or a Double between 2 and 4 holds one): by its bytes alone it then looks whole. With the
// program's classes a writing opening asks the record's own class, cuts such a record away and
// keeps a whole one, in every family.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "core/TemplateClass.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/SaveFiles.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/ProgramRecordClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace marovin::recordstops_test {
namespace {

class RecordStops : public test::MarovinTest {
protected:
    test::ProgramRecordClasses classes;
    test::TempFolder folder;
    CNameList names;
};

TEST_F(RecordStops, ARecordCutJustAfterAnEndMarkInItsFiguresIsCutAwayInEveryFamily) {
    const std::string path = folder / "work.zav";
    std::set<std::string> families;
    int cuts = 0;
    for (const std::int16_t id : ServedTemplateIds()) {
        std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        if (!families.insert(t->Name()).second) {
            continue;
        }
        SCOPED_TRACE(t->Name() + " " + std::to_string(id));
        t->SetListObject(&names);
        t->setTemplateId(id);
        RunNewProblem(*t, 1);
        test::WriteBytes(path, "");
        test::AppendTo(path, *t);
        const std::string one = test::ReadBytes(path);
        test::AppendTo(path, *t);
        const std::string two = test::ReadBytes(path);
        const std::string record = two.substr(one.size());
        // Each cut just after an end-mark byte before the record's own, and the whole record
        // an append stopped before its link.
        for (std::size_t cut = 1; cut <= record.size(); ++cut) {
            if (cut < record.size() && record[cut - 1] != '@') {
                continue;
            }
            SCOPED_TRACE("cut after " + std::to_string(cut) + " of " +
                         std::to_string(record.size()) + " bytes");
            const bool whole = cut == record.size();
            test::WriteBytes(path, one + record.substr(0, cut));
            CFile save;
            save.setName(path);
            save.setWarning(false);
            ASSERT_TRUE(save.OpenFileSave());
            EXPECT_EQ(save.count(), whole ? 2 : 1);
            save.CloseFile();
            EXPECT_EQ(test::ReadBytes(path), whole ? two : one);
            cuts += whole ? 0 : 1;
        }
    }
    EXPECT_EQ(families.size(), 11u);
    EXPECT_GT(cuts, 11) << "records hold end-mark bytes in their figures";
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
}

} // namespace
} // namespace marovin::recordstops_test
