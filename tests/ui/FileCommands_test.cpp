/*
 * Drives the New, Append, Review, Close and Exit commands through a real frmMain. The file dialogs
 * answer from a script, and the window hooks record "problem window" and "end" into calls instead
 * of opening or ending anything. Each test queues its dialog answers (files.Choose or Cancel,
 * dialogs.Answer) before it runs the command, because the command takes them in order. The results
 * are read back from G().Files, the status bar fields and the menu items. Settings are kept in a
 * temporary folder, and the globals are reset when a test starts and when it ends, so no test
 * finds another's files open.
 */
#include "shell/FileCommands.h"

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "support/UnwritablePaths.h"
#include "widgets/FileDialogs.h"
#include "widgets/frmDialog.h"

#include <QLineEdit>
#include <QSettings>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>

namespace marovin::filecommands_test {
namespace {

// Answers the file dialogs from a script: a path, or nothing for Cancel.
class ScriptedFileDialogs : public FileDialogs {
public:
    // Appends " (must exist)" to the recorded title when mustExist is set, so a test can tell the
    // Append dialog from the New one by its title alone.
    std::optional<FileChoice> ShowSave(QWidget*, const QString& title, bool mustExist) override {
        titles.push_back(title + (mustExist ? " (must exist)" : ""));
        return Next();
    }
    std::optional<FileChoice> ShowOpen(QWidget*, const QString& title) override {
        titles.push_back(title);
        return Next();
    }
    void Choose(const std::string& path, const std::string& title) {
        answers.push_back(FileChoice{QString::fromStdString(path), QString::fromStdString(title)});
    }
    void Cancel() { answers.push_back(std::nullopt); }

    std::deque<std::optional<FileChoice>> answers;
    std::vector<QString> titles;
    // What happens once the student has chosen a file, before the command goes on.
    std::function<void()> afterChoice;

private:
    // Answers come out in the order they were queued, and an empty queue reads as Cancel.
    // afterChoice runs only for a real choice and before the command sees the path, so a test can
    // change the folder between the dialog and the command.
    std::optional<FileChoice> Next() {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        if (a && afterChoice) {
            afterChoice();
        }
        return a;
    }
};

// Stands in for a problem window and counts PressSaveProblem calls, so a test can see whether
// closing asked for the current problem to be saved.
class Saver : public QWidget, public CurrentProblemSaver {
public:
    void PressSaveProblem() override { ++pressed; }
    int pressed = 0;
};

class FileCommandsTest : public test::MarovinTest {
protected:
    // Settings are moved to the temporary folder and the globals reset before anything reads them.
    // The hooks are filled before FileCommands is built with them. The status bar is set up last,
    // so its texts start at their initial values.
    FileCommandsTest() {
        test::KeepSettingsIn(folder.path());
        test::ResetGlobals();
        hooks.showProblemWindow = [this] { calls.push_back("problem window"); };
        hooks.endProgram = [this] { calls.push_back("end"); };
        commands = std::make_unique<FileCommands>(main, files, hooks);
        main.SetCommands(commands.get());
        main.InitGlobals(QSize(1024, 768));
        main.StatBarInitialize();
    }
    ~FileCommandsTest() override { test::ResetGlobals(); }

    // A problem file with the given texts, as a save run would write it.
    void WriteProblems(const std::string& path, std::initializer_list<const char*> texts) {
        // Each text becomes a FakeTemplate with id 1600 written at index 0. Two texts therefore
        // give a file of two records, both with id 1600.
        CFile file;
        file.setName(path);
        ASSERT_TRUE(file.OpenFileSave());
        test::RecordingAnswerMarkers markers;
        for (const char* text : texts) {
            test::FakeTemplate problem(1600, text);
            file.FileOutProblemBinary(&markers, problem, 0);
        }
        file.CloseFile();
    }

    test::TempFolder folder;
    frmMain main;
    ScriptedFileDialogs files;
    WindowHooks hooks;
    std::unique_ptr<FileCommands> commands;
    std::vector<std::string> calls;
    QWidget window;
};

// With only Cancel queued, New (mode 1) reports false and leaves no file open. Exactly one dialog,
// titled for a new file, was shown.
TEST_F(FileCommandsTest, NewThenCancelOpensNothing) {
    files.Cancel();
    EXPECT_FALSE(commands->OpenSaveFile(&window, 1));
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
    EXPECT_EQ(files.titles, std::vector<QString>{"Save to a New File"});
}

// New on an existing file starts it empty, so the old record is gone and the count reads 0. While
// a save file is open, menu item 0 is off and item 3 is on.
TEST_F(FileCommandsTest, NewReplacesAnExistingFileAndShowsItInTheStatusBar) {
    const std::string path = folder / "old.zav";
    WriteProblems(path, {"old"});
    files.Choose(path, "old.zav");
    EXPECT_TRUE(commands->OpenSaveFile(&window, 1));
    EXPECT_TRUE(G().Files.SaveFile().IsFileOpen());
    EXPECT_EQ(G().Files.SaveFile().count(), 0) << "no old record survives";
    EXPECT_EQ(main.txtStatFileName()->text(), "Save: old.zav");
    EXPECT_EQ(main.txtStatCount()->text(), "0");
    EXPECT_FALSE(main.MenuItem(0)->isEnabled());
    EXPECT_TRUE(main.MenuItem(3)->isEnabled());
}

// The file holds two records (E1, E2) and the run's temporary file holds one (P1). Append (mode 3)
// must leave 2 + 1 = 3 records, and the status bar must show that count.
TEST_F(FileCommandsTest, AppendInTheMiddleOfARunKeepsTheRecordsAndAddsTheRun) {
    const std::string path = folder / "earlier.zav";
    WriteProblems(path, {"E1", "E2"});
    Globals& g = G();
    g.Files.TempProblemFile().SetFileList(&g.TempFileList);
    g.Files.TempProblemFile().OpenFileTempSave();
    test::RecordingAnswerMarkers window2;
    test::FakeTemplate p1(1600, "P1");
    g.Files.TempProblemFile().FileOutProblemBinary(&window2, p1, 1);
    files.Choose(path, "earlier.zav");
    EXPECT_TRUE(commands->OpenSaveFile(&window, 3));
    EXPECT_EQ(files.titles,
              std::vector<QString>{"Append Save to a File That Already Exists (must exist)"});
    EXPECT_EQ(g.Files.SaveFile().count(), 3);
    EXPECT_EQ(main.txtStatCount()->text(), "3");
}

// A file without the problem-file form is refused and left byte for byte as it was. The student
// sees exactly one box.
TEST_F(FileCommandsTest, AppendRefusesAFileThatIsNotAProblemFile) {
    const std::string path = folder / "letter.zav";
    test::WriteBytes(path, "Dear student");
    files.Choose(path, "letter.zav");
    EXPECT_FALSE(commands->OpenSaveFile(&window, 3));
    EXPECT_EQ(test::ReadBytes(path), "Dear student");
    EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
    ASSERT_EQ(dialogs.Texts().size(), 1u);
}

// Both No and Cancel to the one-file-at-a-time question return false and keep a.zav open. Only Yes
// closes it and goes on to the b.zav choice queued after.
TEST_F(FileCommandsTest, ASecondSaveFileAsksFirst) {
    files.Choose(folder / "a.zav", "a.zav");
    ASSERT_TRUE(commands->OpenSaveFile(&window, 1));
    for (MsgResult answer : {MsgResult::No, MsgResult::Cancel}) {
        dialogs.Answer(answer);
        EXPECT_FALSE(commands->OpenSaveFile(&window, 1));
        EXPECT_EQ(G().Files.SaveFile().title(), "a.zav");
    }
    EXPECT_EQ(dialogs.Shown().back(),
              (Message{"You can only open one file at a time.  Do you wish to close the "
                       "currently open file and proceed?",
                       "Marovin", MsgButtons::YesNoCancel, MsgIcon::None}));
    dialogs.Answer(MsgResult::Yes);
    files.Choose(folder / "b.zav", "b.zav");
    EXPECT_TRUE(commands->OpenSaveFile(&window, 1));
    EXPECT_EQ(main.txtStatFileName()->text(), "Save: b.zav");
}

// Review shows the open dialog with an empty title. The two records written load into ProblemList,
// whose current id is the fake template's 1600.
TEST_F(FileCommandsTest, ReviewOpensTheFileAndShowsTheProblemWindow) {
    const std::string path = folder / "saved.zav";
    WriteProblems(path, {"Q1", "Q2"});
    files.Choose(path, "saved.zav");
    commands->OpenReviewFile(&window, 1);
    EXPECT_EQ(files.titles, std::vector<QString>{QString()}) << "the open dialog's own title";
    EXPECT_TRUE(G().Files.ReviewFile().IsFileOpen());
    EXPECT_EQ(G().ProblemList.count(), 2);
    EXPECT_EQ(G().ProblemList.ID(), 1600);
    EXPECT_EQ(main.txtStatFileName()->text(), "Review: saved.zav");
    EXPECT_EQ(calls, std::vector<std::string>{"problem window"});
}

// An empty file fails the check. The window is shown first so that the not-minimized check is
// meaningful: a failed review must leave the caller's window as it was.
TEST_F(FileCommandsTest, AReviewFileThatFailsItsCheckShowsNoProblemWindow) {
    const std::string path = folder / "empty.zav";
    test::WriteBytes(path, "");
    files.Choose(path, "empty.zav");
    window.show();
    commands->OpenReviewFile(&window, 1);
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// New, Append and Review of a place where no file can be written: one box names the file and
// the system's reason, nothing there changes, no file stays open and no problem window opens. A
// file that can still be read is reviewed, and the box says its answers will not be saved.
TEST_F(FileCommandsTest, AFileThatCannotBeWrittenIsOneMessageWithItsReasonAndStaysAsItWas) {
    enum class Command { New, Append, Review };
    const std::pair<const char*, Command> commandTable[] = {
        {"New", Command::New}, {"Append", Command::Append}, {"Review", Command::Review}};
    const std::string soundPath = folder / "sound.zav";
    WriteProblems(soundPath, {"Q1", "Q2"});
    const std::string sound = test::ReadBytes(soundPath);
    ASSERT_FALSE(sound.empty());

    // Each command gets its own root folder, so the places built for one command never share files
    // with another's.
    for (const auto& [commandName, command] : commandTable) {
        const std::filesystem::path root = folder.path() / commandName;
        std::filesystem::create_directories(root);
        // The places are built under root and given the bytes of a sound problem file, so a place
        // that is readable holds a real file to review.
        const test::UnwritablePaths places(root, sound);
        for (const test::UnwritablePath& place : places.all()) {
            // A review opens a file that is there. (Append is given the others too: a folder
            // can change between the dialog and the command.)
            if (command == Command::Review && !place.existed) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << commandName << ", " << place.kind);
            // Each place starts from fresh globals, an empty dialog log and no hook calls, since
            // the last place may have left a review file open.
            test::ResetGlobals();
            dialogs.Clear();
            calls.clear();
            std::map<std::string, std::string> before;
            // The snapshot is taken after place.afterDialog has run. It therefore records the
            // folder as the command finds it, and the final comparison sees only what the command
            // itself did.
            files.afterChoice = [&] {
                if (place.afterDialog) {
                    place.afterDialog();
                }
                before = test::FolderContents(root);
            };
            files.Choose(place.path, std::filesystem::path(place.path).filename().string());

            // Review of a readable place is the only case that should end with a file open and the
            // problem window shown.
            const bool readOnlyReview = command == Command::Review && place.readable;
            std::string expected;
            switch (command) {
            case Command::New:
            case Command::Append:
                EXPECT_FALSE(commands->OpenSaveFile(&window, command == Command::New ? 1 : 3));
                expected = "The problems cannot be saved in the file '" + place.path +
                           "': " + place.reason + ".  Please choose another file.";
                break;
            case Command::Review:
                commands->OpenReviewFile(&window, 1);
                expected = readOnlyReview
                               ? "The file '" + place.path +
                                     "' cannot be written: " + place.reason +
                                     ".  It is opened for review, but the answers you give "
                                     "will not be saved in it."
                               : "The file '" + place.path +
                                     "' cannot be opened for review: " + place.reason + ".";
                break;
            }
            EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{expected});
            // Guards back() for the case where no box was shown at all; the line above already
            // reports that case.
            if (!dialogs.Shown().empty()) {
                EXPECT_EQ(dialogs.Shown().back().icon, MsgIcon::Exclamation);
            }
            EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
            EXPECT_EQ(G().Files.ReviewFile().IsFileOpen(), readOnlyReview);
            EXPECT_EQ(calls, readOnlyReview ? std::vector<std::string>{"problem window"}
                                            : std::vector<std::string>{});
            // After a read-only review the status bar names the reviewed file, so only the other
            // cases are checked for the empty status.
            if (!readOnlyReview) {
                EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
            }
            // The globals are reset before the comparison, so the folder is compared once the
            // command's state is dropped. It must then equal the snapshot taken just after the
            // dialog.
            test::ResetGlobals();
            EXPECT_EQ(test::FolderContents(root), before);
        }
    }
}

// Passing true to CloseProblemFile makes it press the window's save exactly once. It then closes
// the file, clears the status bar and turns menu item 0 back on.
TEST_F(FileCommandsTest, CloseSavesTheCurrentProblemOnlyWhenAsked) {
    Saver problemWindow;
    files.Choose(folder / "a.zav", "a.zav");
    ASSERT_TRUE(commands->OpenSaveFile(&problemWindow, 1));
    commands->CloseProblemFile(&problemWindow, true);
    EXPECT_EQ(problemWindow.pressed, 1);
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
    EXPECT_TRUE(main.MenuItem(0)->isEnabled());
}

TEST_F(FileCommandsTest, CloseWithNothingOpenIsErrorOne) {
    std::vector<QString> notices;
    // The scoped presenter catches the box and answers Ok. Its title, text, type and icon are
    // joined into one string so the whole box is compared at once.
    ScopedZavMsgBoxPresenter presenter([&notices](const QString& title, const QString& message,
                                                  std::int16_t type, std::int16_t icon) {
        notices.push_back(title + "|" + message + "|" + QString::number(type) + "|" +
                          QString::number(icon));
        return kZavResultOk;
    });
    commands->CloseProblemFile(&window, false);
    EXPECT_EQ(notices, std::vector<QString>{"Error|Encountered Error #1|0|48"});
}

TEST_F(FileCommandsTest, ExitAsksAndOnYesLeavesNoTemporaryFile) {
    Globals& g = G();
    g.Files.TempProblemFile().SetFileList(&g.TempFileList);
    g.Files.TempProblemFile().OpenFileTempSave();
    const std::string temp = g.Files.TempProblemFile().Name();
    const std::string list = g.TempFileList.ListName();
    files.Choose(folder / "kept.zav", "kept.zav");
    ASSERT_TRUE(commands->OpenSaveFile(&window, 1));

    // Answering No keeps everything: ExitProgram returns false, the temporary file stays and the
    // end hook is not called.
    dialogs.Answer(MsgResult::No);
    EXPECT_FALSE(commands->ExitProgram(&window));
    EXPECT_TRUE(std::filesystem::exists(temp));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dialogs.Shown().back(), (Message{"Do you want to exit Marovin?", "Marovin",
                                               MsgButtons::YesNo, MsgIcon::Question}));

    // The main window is moved before Yes, so the position that exiting writes to the settings
    // (kept in the fixture's folder) can be read back. On Yes the temporary file and its list are
    // removed, but the student's own file stays.
    main.move(30, 20);
    dialogs.Answer(MsgResult::Yes);
    EXPECT_TRUE(commands->ExitProgram(&window));
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_TRUE(std::filesystem::exists(folder / "kept.zav")) << "the student's file stays";
    EXPECT_FALSE(g.Files.SaveFile().IsFileOpen());
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_EQ(settings.value("frmMain/left").toString(), "450");
}

} // namespace
} // namespace marovin::filecommands_test
