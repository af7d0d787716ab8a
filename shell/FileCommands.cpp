/*
 * Carries out the main window's file and program commands on the global RunFiles: opening a save
 * file (new or appended), opening a review file, closing whichever file is open, and confirming
 * exit. Each open first offers to close the file already open and goes on only on Yes, then shows
 * a file dialog, and reports a failure from the returned MoveOutcome in one message box. Other
 * windows are reached only through WindowHooks callbacks, and an empty callback is skipped.
 */
#include "shell/FileCommands.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/FileDialogs.h"
#include "widgets/FormServices.h"
#include "widgets/frmDialog.h"

#include <QWidget>

namespace marovin {
namespace file_commands {
namespace {

void Call(const std::function<void()>& hook) {
    // An empty hook does nothing, so a caller may leave any of them unset.
    if (hook) {
        hook();
    }
}

// One box says what could not be done with which file, and why.
void SayFileFailure(const std::string& text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace
} // namespace file_commands

FileCommands::FileCommands(frmMain& main, FileDialogs& dialogs, WindowHooks hooks)
    : m_main(main), m_dialogs(dialogs), m_hooks(std::move(hooks)) {}

bool FileCommands::OpenSaveFile(QWidget* frm, std::int16_t mode) {
    RunFiles& files = G().Files;
    if (files.SaveFile().IsFileOpen()) {
        // Any answer but Yes, Cancel included, ends the command with the open file untouched.
        if (MsgBox("You can only open one file at a time.  Do you wish to close the currently "
                   "open file and proceed?",
                   MsgButtons::YesNoCancel) != MsgResult::Yes) {
            return false;
        }
        files.CloseSaveFile();
    }
    // Checked again after the close, so nothing is opened while a file is still open.
    if (files.SaveFile().IsFileOpen()) {
        return false;
    }
    // Mode 1 makes a new file; any other mode appends to an existing one, and both the dialog
    // title and its append flag follow that choice.
    const bool append = mode != 1;
    const std::optional<FileChoice> choice =
        m_dialogs.ShowSave(frm,
                           append ? QStringLiteral("Append Save to a File That Already Exists")
                                  : QStringLiteral("Save to a New File"),
                           append);
    if (!choice) {
        return false;
    }
    const MoveOutcome opened =
        files.OpenSaveFile(choice->Filename.toStdString(), choice->FileTitle.toStdString(), append);
    // A failure is reported with the name and reason from the outcome and ends the command.
    if (const FileFailure* failure = opened.Failure(RunFile::Save)) {
        file_commands::SayFileFailure("The problems cannot be saved in the file '" + failure->name +
                                      "': " + failure->reason + ".  Please choose another file.");
        return false;
    }
    // An outcome that neither failed nor finished also stops here, without a message.
    if (!opened.Done()) {
        return false;
    }
    RefreshFileState(m_main);
    return true;
}

void FileCommands::OpenReviewFile(QWidget* frm, std::int16_t number) {
    Globals& g = G();
    if (g.Files.Reviewing()) {
        if (MsgBox("You can only open one review file at a time.  Do you wish to close the "
                   "current review file and proceed?",
                   MsgButtons::YesNoCancel, MsgIcon::Question) != MsgResult::Yes) {
            return;
        }
        g.Files.CloseReviewFile();
    }
    if (g.Files.Reviewing()) {
        return;
    }
    const std::optional<FileChoice> choice =
        m_dialogs.ShowOpen(frm, QString()); // the open dialog's own title
    if (!choice) {
        return;
    }
    const std::string path = choice->Filename.toStdString();
    const MoveOutcome opened =
        g.Files.OpenReviewFile(path, choice->FileTitle.toStdString(), g.ProblemList);
    if (const FileFailure* failure = opened.Failure(RunFile::Review)) {
        file_commands::SayFileFailure("The file '" + path +
                                      "' cannot be opened for review: " + failure->reason + ".");
        return;
    }
    if (!opened.Done()) {
        return;
    }
    // A non-empty readOnly reason means the file opened but cannot be written, so the student is
    // warned and the review still goes ahead.
    if (!opened.readOnly.empty()) {
        file_commands::SayFileFailure(
            "The file '" + path + "' cannot be written: " + opened.readOnly +
            ".  It is opened for review, but the answers you give will not be saved "
            "in it.");
    }
    // Number 1 refreshes the file state and minimises the calling window; any other number closes
    // it. The problem window is shown in both cases.
    if (number == 1) {
        RefreshFileState(m_main);
        if (frm) {
            MinimiseWindow(frm);
        }
    } else if (frm) {
        frm->close();
    }
    file_commands::Call(m_hooks.showProblemWindow);
}

void FileCommands::CloseProblemFile(QWidget* frm, bool saveCurrent) {
    RunFiles& files = G().Files;
    if (files.SaveFile().IsFileOpen()) {
        if (saveCurrent) {
            // Only a calling window that is a CurrentProblemSaver can save the current problem
            // before the file closes.
            if (auto* saver = dynamic_cast<CurrentProblemSaver*>(frm)) {
                saver->PressSaveProblem();
            }
        }
        files.CloseSaveFile();
    } else if (files.Reviewing()) {
        files.CloseReviewFile();
    } else {
        ZavMsgNotice(QStringLiteral("Error"), QStringLiteral("Encountered Error #1"), kZavButtonsOk,
                     312, kZavIconExclamation);
        return;
    }
    RefreshFileState(m_main);
}

bool FileCommands::ExitProgram(QWidget* frm) {
    return ConfirmExit(frm);
}

bool FileCommands::ConfirmExit(QWidget* frm) {
    const auto askExit = [] {
        return MsgBox(std::string("Do you want to exit ") + kProgramTitle + "?", MsgButtons::YesNo,
                      MsgIcon::Question) == MsgResult::Yes;
    };
    // A leaveRun hook gets askExit and decides around it; without the hook the question is asked
    // directly. A No leaves everything running.
    if (!(m_hooks.leaveRun ? m_hooks.leaveRun(askExit) : askExit())) {
        return false;
    }
    m_main.SaveState();
    // State is saved first. The calling window is hidden only when it is not the main window.
    if (frm && frm != &m_main) {
        frm->hide();
    }
    // Files are closed before temporary files are deleted, and endProgram runs last.
    G().Files.CloseForExit();
    G().TempFileList.DeleteFilesFromList();
    file_commands::Call(m_hooks.endProgram);
    return true;
}

void FileCommands::ShowCalculator() {
    file_commands::Call(m_hooks.showCalculator);
}
void FileCommands::ShowHelp() {
    file_commands::Call(m_hooks.showHelp);
}
void FileCommands::ShowAbout() {
    file_commands::Call(m_hooks.showAbout);
}
void FileCommands::ShowTitle() {
    file_commands::Call(m_hooks.showTitle);
}
void FileCommands::ShowModeWindow() {
    file_commands::Call(m_hooks.showModeWindow);
}

void FileCommands::ShowIntroduction(QWidget* backForm) {
    // Tested here rather than through Call because this hook takes the window to go back to.
    if (m_hooks.showIntroduction) {
        m_hooks.showIntroduction(backForm);
    }
}

} // namespace marovin
