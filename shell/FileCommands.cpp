#include "FileCommands.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "shell/frmMain.h"
#include "widgets/FileDialogs.h"
#include "widgets/FormServices.h"
#include "widgets/frmDialog.h"

#include <QWidget>

namespace marovin {
namespace {

void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

// The system's reason for a failure, as the system words it ("Permission denied"), or the
// failure's own description when the system gave none.
std::string ReasonOf(const MarovinError& failure) {
    return failure.reason() ? failure.reason().message() : std::string(failure.what());
}

// One box says what could not be done with which file, and why.
void SayFileFailure(const std::string& text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace

FileCommands::FileCommands(frmMain& main, FileDialogs& dialogs, WindowHooks hooks)
    : m_main(main), m_dialogs(dialogs), m_hooks(std::move(hooks)) {}

bool FileCommands::OpenSaveFile(QWidget* frm, std::int16_t mode) {
    Globals& g = G();
    if (g.SaveFile.IsFileOpen()) {
        if (MsgBox("You can only open one file at a time.  Do you wish to close the currently "
                   "open file and proceed?",
                   MsgButtons::YesNoCancel) != MsgResult::Yes) {
            return false;
        }
        g.SaveFile.CloseFile();
        g.SaveFile.ResetFile();
    }
    if (g.SaveFile.IsFileOpen()) {
        return false;
    }
    const bool append = mode != 1;
    const std::optional<FileChoice> choice =
        m_dialogs.ShowSave(frm,
                           append ? QStringLiteral("Append Save to a File That Already Exists")
                                  : QStringLiteral("Save to a New File"),
                           append);
    if (!choice) {
        return false;
    }
    g.SaveFile.setName(choice->Filename.toStdString());
    g.SaveFile.settitle(choice->FileTitle.toStdString());
    try {
        if (append) {
            if (!g.SaveFile.OpenFileSave()) {
                return false;
            }
        } else {
            // The old file of that name stays until the new one holds the run's problems.
            g.SaveFile.OpenNewFileSave();
        }
        if (g.TempProblemFile.IsFileOpen()) {
            // The problems of the run so far go into the new file.
            g.SaveFile.TransferProblems(g.TempProblemFile);
        }
        g.SaveFile.CommitNewFile();
    } catch (const MarovinError& failure) {
        // The file is as it was: an append is undone, a new file never took the old one's place.
        g.SaveFile.Abandon();
        SayFileFailure("The problems cannot be saved in the file '" +
                       choice->Filename.toStdString() + "': " + ReasonOf(failure) +
                       ".  Please choose another file.");
        return false;
    }
    RefreshFileState(m_main);
    return true;
}

void FileCommands::OpenReviewFile(QWidget* frm, std::int16_t number) {
    Globals& g = G();
    if (g.ReviewFile.IsFileOpen()) {
        if (MsgBox("You can only open one review file at a time.  Do you wish to close the "
                   "current review file and proceed?",
                   MsgButtons::YesNoCancel, MsgIcon::Question) != MsgResult::Yes) {
            return;
        }
        g.ReviewFile.CloseFile();
        g.ReviewFile.ResetFile();
    }
    if (g.ReviewFile.IsFileOpen()) {
        return;
    }
    const std::optional<FileChoice> choice =
        m_dialogs.ShowOpen(frm, QStringLiteral("Review a problem file"));
    if (!choice) {
        return;
    }
    g.ReviewFile.setName(choice->Filename.toStdString());
    g.ReviewFile.settitle(choice->FileTitle.toStdString());
    const std::string path = choice->Filename.toStdString();
    try {
        if (!g.ReviewFile.OpenFileReview(g.ProblemList)) {
            return;
        }
    } catch (const MarovinError& failure) {
        g.ReviewFile.ResetFile();
        SayFileFailure("The file '" + path + "' cannot be opened for review: " + ReasonOf(failure) +
                       ".");
        return;
    }
    if (const std::error_code& readOnly = g.ReviewFile.NotWritable()) {
        SayFileFailure("The file '" + path + "' cannot be written: " + readOnly.message() +
                       ".  It is opened for review, but the answers you give will not be saved "
                       "in it.");
    }
    std::string code;
    g.ReviewFile.ReadProblemFileFormName(code);
    g.ProblemList.NextTemplate();
    if (number == 1) {
        RefreshFileState(m_main);
        if (frm) {
            MinimiseWindow(frm);
        }
    } else if (frm) {
        frm->close();
    }
    Call(m_hooks.showProblemWindow);
}

void FileCommands::CloseProblemFile(QWidget* frm, bool saveCurrent) {
    Globals& g = G();
    CFile* file = nullptr;
    if (g.SaveFile.IsFileOpen()) {
        if (saveCurrent) {
            if (auto* saver = dynamic_cast<CurrentProblemSaver*>(frm)) {
                saver->PressSaveProblem();
            }
        }
        file = &g.SaveFile;
    } else if (g.ReviewFile.IsFileOpen()) {
        file = &g.ReviewFile;
    } else {
        ZavMsgNotice(QStringLiteral("Error"), QStringLiteral("Encountered Error #1"), kZavButtonsOk,
                     312, kZavIconExclamation);
        return;
    }
    file->CloseFile();
    file->ResetFile();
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
    if (!(m_hooks.leaveRun ? m_hooks.leaveRun(askExit) : askExit())) {
        return false;
    }
    m_main.SaveState();
    if (frm && frm != &m_main) {
        frm->hide();
    }
    // Every record is written as the student leaves a problem; closing the files flushes them
    // before the temporary ones are deleted.
    Globals& g = G();
    for (CFile* file : {&g.SaveFile, &g.ReviewFile, &g.TempProblemFile}) {
        if (file->IsFileOpen()) {
            file->setWarning(false);
            file->CloseFile();
        }
    }
    g.TempFileList.DeleteFilesFromList();
    Call(m_hooks.endProgram);
    return true;
}

void FileCommands::ShowCalculator() {
    Call(m_hooks.showCalculator);
}
void FileCommands::ShowHelp() {
    Call(m_hooks.showHelp);
}
void FileCommands::ShowAbout() {
    Call(m_hooks.showAbout);
}
void FileCommands::ShowTitle() {
    Call(m_hooks.showTitle);
}
void FileCommands::ShowModeWindow() {
    Call(m_hooks.showModeWindow);
}

void FileCommands::ShowIntroduction(QWidget* backForm) {
    if (m_hooks.showIntroduction) {
        m_hooks.showIntroduction(backForm);
    }
}

} // namespace marovin
