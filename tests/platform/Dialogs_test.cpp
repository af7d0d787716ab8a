/*
 * Checks that the fixture's `dialogs` object records each message box with its text, title,
 * buttons and icon, answers from its script, and counts beeps. It also checks that ScopedDialogs
 * sends boxes to another recorder only while it lives.
 */
#include "platform/Dialogs.h"

#include "support/MarovinTest.h"

namespace marovin::dialogs_test {
namespace {

using DialogsTest = test::MarovinTest;

TEST_F(DialogsTest, RecordingDialogsKeepsMessagesAndAnswersFromTheScript) {
    dialogs.Answer(MsgResult::No);
    EXPECT_EQ(MsgBox("Do you want to exit Marovin?", MsgButtons::YesNo, MsgIcon::Question),
              MsgResult::No);
    // An empty script answers with the first button.
    EXPECT_EQ(MsgBox("Again?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(MsgBox("Retry?", MsgButtons::RetryCancel), MsgResult::Retry);
    Beep();

    ASSERT_EQ(dialogs.Shown().size(), 3u);
    // MsgBox got no title here, yet the recorded message carries "Marovin" as its title.
    EXPECT_EQ(dialogs.Shown()[0], (Message{"Do you want to exit Marovin?", "Marovin",
                                           MsgButtons::YesNo, MsgIcon::Question}));
    EXPECT_EQ(dialogs.Beeps(), 1);
}

TEST_F(DialogsTest, ScopedDialogsRestoresThePreviousImplementation) {
    {
        RecordingDialogs inner;
        ScopedDialogs guard(inner);
        MsgBox("inner");
        EXPECT_EQ(inner.Texts(), std::vector<std::string>{"inner"});
    }
    MsgBox("outer");
    // The outer recorder holds only "outer", so "inner" went only to `inner`, and leaving the
    // block put `dialogs` back.
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"outer"});
}

} // namespace
} // namespace marovin::dialogs_test
