/*
 * Checks how mail leaves the program. SendmailTransport runs an outside program and writes the
 * finished message to its input. These tests stand that program in with small shell scripts
 * written into a temporary folder, which record the arguments and input they receive or fail on
 * purpose. The file also covers IsAcceptableAddress, which accepts or rejects an address, and
 * MailtoUrl, which builds a mailto: link whose subject and body must decode back unchanged.
 */
#include "practice/MailTransport.h"

#include "support/TempFolder.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace marovin::mailtransport_test {
namespace {

namespace fs = std::filesystem;

// A stand-in for the system's sendmail: a shell script in the test's folder.
QString WriteProgram(const test::TempFolder& folder, const std::string& name,
                     const std::string& script) {
    // The script goes into the test's own folder, so it is removed with the folder when the test
    // ends.
    const fs::path path = folder.path() / name;
    test::WriteBytes(path, "#!/bin/sh\n" + script);
    // The owner needs execute permission, or the transport could not run the script as a program.
    fs::permissions(path, fs::perms::owner_all);
    return QString::fromStdString(path.string());
}

TEST(SendmailTransport, WritesTheMessageToTheProgramsInput) {
    test::TempFolder folder;
    const std::string args = folder / "args";
    const std::string input = folder / "input";
    // The script writes each argument followed by '|' to one file, copies all of its input to
    // another, and exits with 0.
    SendmailTransport transport(
        WriteProgram(folder, "sendmail",
                     "printf '%s|' \"$@\" > '" + args + "'\ncat > '" + input + "'\nexit 0\n"));

    const MailResult result = transport.Send(
        {"student@example.edu", "From Marovin", "Line one\r\nLine two\rLine three\r\n\r "});

    // A program that exits with 0 gives Sent, with code 0 and no text.
    EXPECT_EQ(result, (MailResult{MailOutcome::Sent, 0, {}}));
    // The address travels in the message only, never as an argument.
    EXPECT_EQ(test::ReadBytes(args), "-t|-i|");
    // The body's CRLF pairs and lone CRs all become LF, so "\r\n\r " ends the input as "\n\n ".
    // The headers come first, in this order, followed by one blank line.
    EXPECT_EQ(test::ReadBytes(input), "To: student@example.edu\n"
                                      "Subject: From Marovin\n"
                                      "MIME-Version: 1.0\n"
                                      "Content-Type: text/plain; charset=UTF-8\n"
                                      "Content-Transfer-Encoding: 8bit\n"
                                      "\n"
                                      "Line one\nLine two\nLine three\n\n ");
}

TEST(SendmailTransport, ReportsWhatTheProgramSaysWhenItFails) {
    test::TempFolder folder;
    // It leaves without reading the message, as a program that refuses at once does.
    SendmailTransport refusing(WriteProgram(folder, "sendmail", "echo 'no route' >&2\nexit 75\n"));
    // The expected result carries the exit code 75 and the program's error output without echo's
    // closing newline.
    EXPECT_EQ(refusing.Send({"student@example.edu", "From Marovin", "body"}),
              (MailResult{MailOutcome::Failed, 75, "no route"}));

    // A path with no program behind it still gives Failed, but with code 0 and no text.
    SendmailTransport missing(QString::fromStdString(folder / "no-such-program"));
    EXPECT_EQ(missing.Send({"student@example.edu", "From Marovin", "body"}),
              (MailResult{MailOutcome::Failed, 0, {}}));
}

TEST(MailAddress, IsAcceptableOnlyAsOneHeaderValueThatIsNoOption) {
    const struct {
        std::string address;
        bool acceptable;
    } cases[] = {
        {"student@example.edu", true},
        {"first-last@example.edu", true},
        {" -x@example.edu", true}, // only the very first character is looked at
        {"", false},
        {"a@b\nBcc: x", false},
        {"a@b\r", false},
        {"a@b\tc", false},
        {"-oQ/tmp", false},
    };
    // SCOPED_TRACE names the address in any failure, so the failing case in the table can be
    // found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsAcceptableAddress(c.address), c.acceptable);
    }
}

// The subject and body hold '&', '+', '#', '?', '%' and CR/LF, and each of these has a meaning
// inside a URL query.
TEST(MailtoUrl, SubjectAndBodySurviveDecoding) {
    const MailMessage message{"student@example.edu", "From Marovin & co + #1?",
                              "Score: 78%\r\nA&B=C #2 + 50%25 ?x\r\n\r "};
    const QUrl url = MailtoUrl(message);

    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("student@example.edu"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).toStdString(),
              message.subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toStdString(),
              message.body);
    // Mail programs read a bare '+' in a mailto: query as a blank.
    EXPECT_FALSE(url.toEncoded().contains('+'));
}

} // namespace
} // namespace marovin::mailtransport_test
