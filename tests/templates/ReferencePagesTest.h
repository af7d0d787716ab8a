#pragma once

// The reference pages of a template: its help page and its text page, each sent whole to the
// page window as a file under its folder. The fixture points the two folders somewhere known for
// the test, and back to the defaults after it.

#include "core/ProgramFolders.h"
#include "core/TemplateClass.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace marovin::test {

class ReferencePagesTest : public MarovinTest {
protected:
    ReferencePagesTest() {
        Folders().ZavHelpPath = "/opt/marovin/zavhelp/";
        Folders().ZavTextPath = "/opt/marovin/zavtext/";
    }
    ~ReferencePagesTest() override { Folders() = ProgramFolders{}; }

    // `help` and `text` are the pages of `t` under their folders; "" for the bare folder.
    void ExpectPages(TemplateClass& t, const std::string& help, const std::string& text) {
        RecordingReferencePage helpPage;
        RecordingReferencePage textPage;
        EXPECT_TRUE(t.DisplayZavHelp(helpPage));
        EXPECT_TRUE(t.DisplayZavText(textPage));
        EXPECT_EQ(helpPage.calls, (std::vector<std::string>{"ZavHelp", "Page", "Show"}));
        EXPECT_EQ(helpPage.page, "file:///opt/marovin/zavhelp/" + help);
        EXPECT_EQ(textPage.calls, (std::vector<std::string>{"ZavText", "Page", "Show"}));
        EXPECT_EQ(textPage.page, "file:///opt/marovin/zavtext/" + text);
    }

    // The pages of an id; "" for an id outside the class.
    struct PagesOf {
        std::int16_t id;
        const char* help;
        const char* text;
    };

    // The pages of each id of the family, nothing shown for an id it serves and `outside` for
    // the others, which then fall back to the bare folders.
    template <typename Family>
    void ExpectPagesByTemplateId(std::initializer_list<PagesOf> cases,
                                 const std::vector<Message>& outside) {
        for (const PagesOf& c : cases) {
            SCOPED_TRACE(c.id);
            dialogs.Clear();
            Family t;
            t.setTemplateId(c.id);
            ExpectPages(t, c.help, c.text);
            const std::vector<Message> expected =
                Family::Serves(c.id) ? std::vector<Message>{} : outside;
            EXPECT_EQ(dialogs.Shown(), expected);
        }
    }
};

} // namespace marovin::test
