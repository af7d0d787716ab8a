/*
 * Tests the helpers that make temporary files, the list that records them for deletion at exit,
 * the check for ordinary files, and the text export. Each case runs in a fresh TempFolder. The
 * list file is expected to be created inside that folder. Messages are checked through `dialogs`,
 * which records what was shown and supplies the student's answer to the next question.
 */
#include "core/TempFiles.h"

#include "core/CFileList.h"
#include "core/CFileText.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <array>

namespace marovin::tempfiles_test {
namespace {

using test::ReadBytes;
using test::TempFolder;

class TempFiles : public test::MarovinTest {
protected:
    // The list file is expected here, and the missing-folder case points TMPDIR at a path inside
    // it.
    TempFolder folder;
};

TEST_F(TempFiles, TheListNamesEachRegisteredFileAndExitDeletesThemAll) {
    CFileList list;
    std::string a;
    std::string b;
    ASSERT_TRUE(CreateTempFileName(a));
    ASSERT_TRUE(CreateTempFileName(b));
    list.AddFile(a);
    list.AddFile(b);
    const std::string listFile = list.ListName();
    EXPECT_EQ(std::filesystem::path(listFile).parent_path(), folder.path());
    // Each registered name is written in quotes, in the order it was added, and each ends with
    // CRLF.
    EXPECT_EQ(ReadBytes(listFile), "\"" + a + "\"\r\n\"" + b + "\"\r\n");

    // With a already gone, exit must pass over it without a message and still delete b and the
    // list file.
    std::filesystem::remove(a); // gone meanwhile: passed over
    list.DeleteFilesFromList();
    EXPECT_FALSE(std::filesystem::exists(b));
    EXPECT_FALSE(std::filesystem::exists(listFile));
    // After deletion the list forgets its own file, so its name reads empty.
    EXPECT_EQ(list.ListName(), "");
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TempFiles, WithoutRegistrationsExitMakesAndDeletesNothing) {
    CFileList list;
    list.DeleteFilesFromList();
    // With nothing registered, no list file is ever made, so the folder stays empty.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              0);
}

TEST_F(TempFiles, NoTemporaryFolderGivesTheMessage) {
    ::setenv("TMPDIR", (folder / "missing").c_str(), 1);
    std::string name;
    EXPECT_FALSE(CreateTempFileName(name));
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"I am having trouble opening a temporary file.", "Marovin",
                                     MsgButtons::Ok, MsgIcon::Critical}}));
    dialogs.Clear();
    // The list of files to delete cannot be made either: the temporary file's message, then
    // the list's own.
    CFileList list;
    // The list must first make its own temporary file, so the same failure shows both messages and
    // leaves it without a name.
    list.AddFile("x");
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"I am having trouble opening a temporary file.", "Marovin",
                                     MsgButtons::Ok, MsgIcon::Critical},
                                    {"CFileList:AddFile:  Unable to open file", "Marovin",
                                     MsgButtons::Ok, MsgIcon::Critical}}));
    EXPECT_EQ(list.ListName(), "");
}

TEST_F(TempFiles, FileExistsOnlyForOrdinaryFiles) {
    std::string name;
    ASSERT_TRUE(CreateTempFileName(name));
    EXPECT_TRUE(FileExists(name));
    // A name with a suffix after '#', a folder and a missing file all count as not existing.
    EXPECT_FALSE(FileExists(name + "#anchor"));
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_FALSE(FileExists(folder / "none.htm"));
}

TEST_F(TempFiles, TextExportWritesNumberedGroups) {
    CFileText text;
    ASSERT_TRUE(OpenTempTextFile(text));
    EXPECT_EQ(text.title(), text.Name());
    const std::array<std::string, 4> options = {"$1,000", "$1,100", "$1,200", "$1,300"};
    // The last argument is how many options are written: here all four, then two, then none.
    text.WriteQuestion("What is it worth?", options, 4);
    text.WriteQuestionAndAnswer("And now?\r\n\tIndented", options, 2, "2");
    text.WriteQuestion("No options", options, 0);
    text.WriteLine("Answers:");
    text.BlankLine();
    // WriteProblem and WriteAnswer write the quoted form of a group, and the count still rises, to
    // 4.
    text.WriteProblem("Q");
    text.WriteAnswer("4");
    EXPECT_EQ(text.count(), 4);
    const std::string name = text.Name();
    text.CloseFile();
    EXPECT_EQ(ReadBytes(name),
              "Problem 1\r\nWhat is it worth?\r\n1.  $1,000\r\n2.  $1,100\r\n3.  $1,200\r\n"
              "4.  $1,300\r\n\r\n"
              "Problem 2\r\nAnd now?\r\n\tIndented\r\n1.  $1,000\r\n2.  $1,100\r\n\r\n"
              "Answer = 2\r\n\r\n\r\n"
              "Problem 3\r\nNo options\r\n\r\n"
              "Answers:\r\n\r\n"
              "\"Problem 4\"\r\n\"\"\r\n\"Q\"\r\n\"\"\r\n"
              "Answer = 4\r\n\r\n");
    // Emptying deletes the file and resets the count to 0.
    text.EmptyFile();
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(text.count(), 0);
}

TEST_F(TempFiles, AnOpenTextFileIsClosedOnlyWhenTheStudentSaysYes) {
    CFileText text;
    ASSERT_TRUE(OpenTempTextFile(text));
    const std::string first = text.Name();
    // Saying No to the close question keeps the open file and its name, and the new opening fails.
    dialogs.Answer(MsgResult::No);
    EXPECT_FALSE(OpenTempTextFile(text));
    EXPECT_TRUE(text.IsFileOpen());
    EXPECT_EQ(text.Name(), first);
    EXPECT_EQ(dialogs.Shown().back(),
              (Message{"The file '" + first +
                           "' must be closed first before proceeding.  Do you wish to close this "
                           "file?",
                       "Marovin", MsgButtons::YesNoCancel, MsgIcon::Exclamation}));
    // Saying Yes closes the open file, so the opening succeeds under a new name.
    dialogs.Answer(MsgResult::Yes);
    EXPECT_TRUE(OpenTempTextFile(text));
    EXPECT_NE(text.Name(), first);
    text.CloseFile();
}

TEST_F(TempFiles, TextFileMisuseIsReported) {
    CFileText text;
    // The three messages come from opening without a name, closing a file that is not open, and
    // opening twice; the opening after setName shows none.
    text.OpenFile();
    text.CloseFile();
    text.setName(folder / "t.txt");
    text.OpenFile();
    text.OpenFile();
    EXPECT_EQ(
        dialogs.Texts(),
        (std::vector<std::string>{
            "CFileText:OpenFile: assign a name to this file before opening it",
            "CFileText:CloseFile: File is not open", "CFileText:OpenFile: file is already open"}));
    text.CloseFile();
}

} // namespace
} // namespace marovin::tempfiles_test
