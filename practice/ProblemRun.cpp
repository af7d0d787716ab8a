// The run of problems behind the problem window. The window shows one problem at a time; this
// moves the problem set's cursor and the run's problem files together, so that a problem read
// back is always read with its own template, and every way out of the run writes what the
// student did and closes the windows opened for the problems.

#include "ProblemRun.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "practice/TextExport.h"
#include "practice/frmPrintToFile.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "shell/frmWeb.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/FormServices.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace marovin {
namespace {

const QString kCalculatorCaption = QStringLiteral("ZavCalc");

QPointer<frmProb>& CurrentWindow() {
    static QPointer<frmProb> window;
    return window;
}

ProblemRun*& CurrentRun() {
    static ProblemRun* run = nullptr;
    return run;
}

QMdiSubWindow* SubWindowOf(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
        return sub;
    }
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QWidget* HostOf(QWidget* window) {
    QMdiSubWindow* sub = SubWindowOf(window);
    return sub ? static_cast<QWidget*>(sub) : window;
}

// Unloads a window at once as far as the program can see it (it leaves the registry, so it is
// no longer found open, and disappears), and frees it once the command that may still run in
// it is over.
void UnloadWindow(QWidget* window) {
    WindowRegistry::Instance().Unregister(window);
    QWidget* host = HostOf(window);
    // Taken out of the area at once: the area counts a subwindow just added as the last one
    // activated, and one that went away by itself would hand the activation on (with its
    // maximised state) to the next in creation order, the title screen waiting minimised.
    if (QMdiSubWindow* sub = SubWindowOf(window); sub && sub->mdiArea()) {
        sub->mdiArea()->removeSubWindow(sub);
    }
    host->hide();
    host->deleteLater();
}

QWidget* FindLoaded(const QString& caption) {
    const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
    for (std::size_t i = loaded.size(); i > 1; --i) {
        if (loaded[i - 1]->windowTitle() == caption) {
            return loaded[i - 1];
        }
    }
    return nullptr;
}

void BusyPointer() {
    if (!QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

// The system's reason for a failed write, as the system words it ("No space left on device").
std::string ReasonOf(const MarovinError& failure) {
    return failure.reason() ? failure.reason().message() : std::string(failure.what());
}

void DefaultPointer() {
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace

ProblemRun::ProblemRun(frmMain& main, frmProb& window, ProblemRunServices services)
    : m_main(main), m_window(&window), m_services(std::move(services)),
      m_state(std::make_shared<RunState>()) {
    if (!m_services.templateFactory) {
        m_services.templateFactory = GetClassFromTemplate;
    }
    // The window draws the run's problems from here.
    window.SetRun(m_state);
    // A reviewed file takes every answer as it is given (after the window has marked it), so
    // no way out of the review, File > Close and Exit included, loses the last answers.
    for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
        QObject::connect(window.optAnswer(i), &QRadioButton::clicked, window.optAnswer(i), [this] {
            if (!m_ended && IsReviewRun()) {
                SaveProblemState();
            }
        });
    }
}

ProblemRun::~ProblemRun() {
    if (CurrentRun() == this) {
        CurrentRun() = nullptr;
    }
    // No aid window outlives the problem it was opened for.
    for (QPointer<QWidget>* slot :
         {&m_AideForm, &m_DocForm, &m_WorksheetForm, &m_GraphForm, &m_HelpForm, &m_TextForm}) {
        if (*slot) {
            UnloadWindow(*slot);
        }
    }
}

bool ProblemRun::IsReviewRun() const {
    return G().ReviewFile.IsFileOpen();
}

bool ProblemRun::HasUnsavedProblems() const {
    const Globals& g = G();
    if (m_ended || IsReviewRun() || g.SaveFile.IsFileOpen() || g.runMode != RunMode::Practice) {
        return false;
    }
    if (g.NewProblemCount > 0) {
        return true;
    }
    const frmProb* window = m_window;
    return window && window->ProbTemplate() && g.TempProblemFile.IsFileOpen() &&
           g.TempProblemFile.NewProb() && m_state->Current().Scored();
}

// --- Starting -------------------------------------------------------------------------------

bool ProblemRun::BeginRun() {
    if (G().runMode != RunMode::Test || !m_services.newTestInfo) {
        return true;
    }
    m_TestInfo = m_services.newTestInfo();
    if (!m_TestInfo) {
        return true;
    }
    m_TestInfo->setMode(0);
    m_TestInfo->ShowModal();
    if (m_TestInfo->Result() == 2) {
        m_TestInfo.reset();
        return false;
    }
    // Kept loaded and hidden: the summary needs the details given now.
    return true;
}

// --- Writing --------------------------------------------------------------------------------

bool ProblemRun::SaveProblemState() {
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate()) {
        return true; // an empty problem area has nothing to write
    }
    Globals& g = G();
    ProblemSession& session = m_state->Current();
    if (IsReviewRun()) {
        // In place, so the reviewed file keeps the answers given during the review; a problem
        // the student only looked at keeps its record byte for byte.
        g.ReviewFile.AdjustOpenFilePtr();
        if (!session.Changed()) {
            g.ReviewFile.PassOverRecord();
            return true;
        }
        try {
            session.Save(g.ReviewFile, g.ProblemNumber);
        } catch (const MarovinError& failure) {
            g.ReviewFile.PassOverRecord();
            MsgBox("The answers to this problem cannot be written into the file '" +
                       g.ReviewFile.title() + "': " + ReasonOf(failure) +
                       ".  The file keeps the answers given before.",
                   MsgButtons::Ok, MsgIcon::Exclamation);
        }
        return true;
    }
    // The save file first: should the run's own file fail after it, the run ends with the
    // problem on display kept where the student asked for it.
    if (g.SaveFile.IsFileOpen()) {
        try {
            g.SaveFile.AdjustFilePtr();
            session.Save(g.SaveFile, g.ProblemNumber);
        } catch (const MarovinError& failure) {
            // Undone in the file; the file keeps every problem written before and the run goes on
            // without it, as after File > Close.
            const std::string title = g.SaveFile.title();
            const std::int16_t kept = g.SaveFile.count();
            g.SaveFile.Abandon();
            RefreshFileState(m_main);
            MsgBox("This problem cannot be saved in the file '" + title +
                       "': " + ReasonOf(failure) + ".  The file is closed and keeps the " +
                       std::to_string(kept) + (kept == 1 ? " problem" : " problems") +
                       " saved in it before.",
                   MsgButtons::Ok, MsgIcon::Exclamation);
        }
    } else if (g.runMode != RunMode::Test) {
        CountNewProblem();
    }
    if (g.TempProblemFile.IsFileOpen()) {
        try {
            g.TempProblemFile.AdjustFilePtr();
            session.Save(g.TempProblemFile, g.ProblemNumber);
        } catch (const MarovinError& failure) {
            MsgBox("This problem cannot be written to the temporary file '" +
                       g.TempProblemFile.Name() + "': " + ReasonOf(failure) +
                       ".  The run ends here.",
                   MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

void ProblemRun::EndAfterWriteFailure() {
    if (m_ended) {
        return;
    }
    if (HasUnsavedProblems()) {
        AskSaveBeforeExit();
    }
    UnloadFormsLoadedFromMe(m_window);
    if (G().SaveFile.IsFileOpen()) {
        G().SaveFile.setNewProb(true);
    }
    EndProblemSession();
}

void ProblemRun::CountNewProblem() {
    Globals& g = G();
    if (!g.SaveFile.IsFileOpen() && g.TempProblemFile.NewProb() &&
        g.NewProblemCount < std::numeric_limits<std::int16_t>::max()) {
        ++g.NewProblemCount;
    }
}

// --- Moving ---------------------------------------------------------------------------------

void ProblemRun::PassOver() {
    if (m_movingBack) {
        ProbPrev();
    } else {
        ProbNext();
    }
}

void ProblemRun::ProbNext() {
    frmProb* window = m_window;
    if (!window || m_ended) {
        return;
    }
    m_movingBack = false;
    Globals& g = G();
    if (IsReviewRun()) {
        if (g.ReviewFile.LastProblem()) {
            MsgBox("This is the last problem in the review file.", MsgButtons::Ok,
                   MsgIcon::Information);
            return;
        }
        SaveProblemState();
        UnloadFormsLoadedFromMe(window);
        g.ReviewFile.GetNextProb();
        g.ProblemList.NextTemplate();
        ShowReviewProblem();
        return;
    }

    const bool endOfSet = g.ProblemList.IsLastTemplate();
    // A test always ends through its question, with or without a save file. The questions come
    // before anything is written or moved, so a student who stays finds the files, the problem
    // set and the problem exactly as they were.
    if (endOfSet && g.runMode == RunMode::Test) {
        if (MsgBox(
                "This is the last problem in the test.  Do you wish to stop taking the test?  "
                "Click 'Yes' to quit the test and see a test summary or click 'No' to review the "
                "test.",
                MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes) {
            if (!SaveProblemState()) {
                EndAfterWriteFailure();
                return;
            }
            QuitProblems();
        }
        return;
    }
    if (endOfSet && !g.SaveFile.IsFileOpen()) {
        if (MsgBox("You have already attempted all problems from the exercise you originally "
                   "selected.  Click 'Yes' to allow Marovin to generate additional problems from "
                   "the same selection, or click 'No' to go back to the sub-topics selection "
                   "screen.",
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            QuitProblems();
            return;
        }
    }

    if (!SaveProblemState()) {
        EndAfterWriteFailure();
        return;
    }
    UnloadFormsLoadedFromMe(window);
    g.TempProblemFile.GetNextProb();
    if (g.SaveFile.IsFileOpen()) {
        g.SaveFile.GetNextProb();
    }
    // Past the last id the set starts again, so new problems follow from the same selection.
    g.ProblemList.NextTemplate();
    if (g.TempProblemFile.NewProb() && g.ProblemNumber < std::numeric_limits<std::int16_t>::max()) {
        ++g.ProblemNumber;
    }
    window->ShowProblem();
}

void ProblemRun::ProbPrev() {
    frmProb* window = m_window;
    if (!window || m_ended) {
        return;
    }
    m_movingBack = true;
    Globals& g = G();
    const bool saveWasNew = g.SaveFile.IsFileOpen() && g.SaveFile.NewProb();
    if (!SaveProblemState()) {
        EndAfterWriteFailure();
        return;
    }
    if (IsReviewRun()) {
        if (g.ReviewFile.GetPrevProb()) {
            UnloadFormsLoadedFromMe(window);
            g.ProblemList.PrevTemplate();
            ShowReviewProblem();
        } else {
            MsgBox("No more previous problems.", MsgButtons::Ok, MsgIcon::Information);
        }
        return;
    }
    if (!g.TempProblemFile.IsFileOpen()) {
        return;
    }
    if (g.TempProblemFile.GetPrevProb()) {
        if (g.SaveFile.IsFileOpen()) {
            g.SaveFile.GetPrevProb();
        }
        UnloadFormsLoadedFromMe(window);
        g.ProblemList.PrevTemplate();
        window->ShowProblem();
        return;
    }
    if (saveWasNew && g.SaveFile.IsFileOpen()) {
        // The problem just became the save file's last record: the save file now stands on it,
        // so writing it again rewrites it instead of adding it a second time.
        g.SaveFile.GetPrevProb();
    }
    MsgBox("No more previous problems.", MsgButtons::Ok, MsgIcon::Information);
    if (g.runMode == RunMode::Practitioner) {
        ShowWorksheet(window);
        if (m_window) {
            MinimiseWindow(m_window);
        }
    } else {
        RefreshFileState(m_main);
    }
}

void ProblemRun::ShowReviewProblem() {
    frmProb* window = m_window;
    if (!window) {
        return;
    }
    std::string code;
    if (G().ReviewFile.ReadProblemFileFormName(code)) {
        window->ShowProblem();
        return;
    }
    MsgBox("End of file", MsgButtons::Ok);
    QuitProblems();
}

void ProblemRun::SkipToLastProblem() {
    Globals& g = G();
    const auto runFile = [&g]() -> CFile& {
        return g.ReviewFile.IsFileOpen() ? g.ReviewFile
               : g.SaveFile.IsFileOpen() ? g.SaveFile
                                         : g.TempProblemFile;
    };
    // Each step moves one record forward; a step that ends the run or does not move (the
    // student stayed at an end-of-set question) ends the skip as well.
    int steps = std::max<int>(runFile().count(), 0) + 2;
    while (!m_ended && m_window && runFile().LastProblem() == false && runFile().IsFileOpen() &&
           steps-- > 0) {
        CFile& file = runFile();
        const std::int32_t position = file.Position();
        const std::int16_t cursor = g.ProblemList.cursor();
        ProbNext();
        if (m_ended || !m_window || !file.IsFileOpen()) {
            return;
        }
        if (file.Position() == position && g.ProblemList.cursor() == cursor) {
            return;
        }
    }
}

// --- Problems as text -----------------------------------------------------------------------

namespace {

// The problem on display as the student sees it, while the window shows one.
std::optional<ShownProblem> ShownOf(const frmProb* window) {
    if (!window || !window->ProbTemplate()) {
        return std::nullopt;
    }
    const ProblemSession& session = window->Session();
    ShownProblem shown;
    shown.question = session.Question();
    shown.options = session.Options();
    shown.correctIdx = session.CorrectIdx();
    shown.number = session.Number();
    return shown;
}

// The templates of an export's problems. A stored record of an id no class serves is named in
// the export's one message with the other records passed over; the factory's own notice would
// tell of it a second time, in words meant for the program's author.
TemplateMaker ExportFactory(const frmProb::TemplateFactory& make) {
    return [make](std::int16_t id) -> std::unique_ptr<TemplateClass> {
        return IsTemplateServed(id) ? make(id) : nullptr;
    };
}

void SayPassedOver(const ExportedText& text, const CFile& source) {
    if (!text.passedOver.empty()) {
        MsgBox(PassedOverMessage(text.passedOver, source.title()), MsgButtons::Ok,
               MsgIcon::Exclamation);
    }
}

} // namespace

void ProblemRun::PrintToEditor() {
    frmProb* window = m_window;
    if (!window) {
        return;
    }
    frmPrintToFile dialog(window);
    dialog.setTotalProblems(G().ProblemList.count());
    dialog.setCurrentProblem(window->Session().Number());
    dialog.exec();
    if (dialog.EndProblem() > 0 && dialog.StartProblem() > 0) {
        PrintProblem(dialog.StartProblem(), dialog.EndProblem(), dialog.AnswersAtBottom());
    }
}

void ProblemRun::PrintProblem(std::int16_t startNum, std::int16_t endNum, bool answersAtBottom) {
    Globals& g = G();
    ProblemExport job;
    if (g.SaveFile.IsFileOpen()) {
        job.source = &g.SaveFile;
    } else if (g.ReviewFile.IsFileOpen()) {
        job.source = &g.ReviewFile;
    } else if (g.TempProblemFile.IsFileOpen()) {
        job.source = &g.TempProblemFile;
        job.shown = ShownOf(m_window);
        job.recordsFollowSet = true;
    } else {
        return;
    }
    job.problemSet = &g.ProblemList;
    job.factory = ExportFactory(m_services.templateFactory);
    job.textFileOpened = [this] { m_main.MenuStateTextFileOpen(); };
    std::optional<ExportedText> text;
    try {
        text = WriteProblemsToText(job, startNum, endNum, answersAtBottom);
    } catch (const std::exception& fault) {
        MsgBox(fault.what(), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (text) {
        // Before the text: a box over it would be stacked with the main window, behind it.
        SayPassedOver(*text, *job.source);
        ShowTextWindow(&m_main, QStringLiteral("Problems"),
                       QByteArray::fromStdString(text->Joined()));
    }
}

bool ProblemRun::PrintTest(const TestSummary& summary) {
    Globals& g = G();
    ProblemExport job;
    job.firstAnswers = &m_state->Tally().firstAnswers;
    job.source = &g.TempProblemFile;
    job.shown = ShownOf(m_window);
    job.recordsFollowSet = true;
    job.problemSet = &g.ProblemList;
    job.factory = ExportFactory(m_services.templateFactory);
    job.textFileOpened = [this] { m_main.MenuStateTextFileOpen(); };
    PrintOutcome outcome = PrintOutcome::Failed;
    try {
        const std::optional<ExportedText> text = WriteTestToText(job, summary);
        if (!text) {
            return false;
        }
        SayPassedOver(*text, *job.source);
        QWidget* parent = TestInfoWindow() ? TestInfoWindow() : static_cast<QWidget*>(&m_main);
        outcome = CurrentTextPrinter().Print(parent, QStringLiteral("Test Results"),
                                             QString::fromLatin1(text->Joined()));
    } catch (const std::exception&) {
        outcome = PrintOutcome::Failed;
    }
    if (outcome == PrintOutcome::Failed) {
        MsgBox("Unable to print test results", MsgButtons::Ok, MsgIcon::Critical);
    }
    return outcome == PrintOutcome::Printed;
}

// --- Leaving --------------------------------------------------------------------------------

bool ProblemRun::QuitProblems() {
    if (m_ended) {
        return true;
    }
    Globals& g = G();
    if (IsReviewRun()) {
        if (MsgBox("You are about to close the review file '" + g.ReviewFile.Name() +
                       "'.  Do you wish to proceed?",
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            return false;
        }
        // The answers given to the problem on display reach the reviewed file too.
        SaveProblemState();
        g.ReviewFile.CloseFile();
        g.ReviewFile.ResetFile();
        RefreshFileState(m_main);
        UnloadFormsLoadedFromMe(m_window);
        EndProblemSession();
        return true;
    }
    if (HasUnsavedProblems() && !AskSaveBeforeExit()) {
        return false;
    }
    UnloadFormsLoadedFromMe(m_window);
    if (g.SaveFile.IsFileOpen()) {
        g.SaveFile.setNewProb(true);
    }
    EndProblemSession();
    return true;
}

bool ProblemRun::ExitRun() {
    if (m_ended) {
        return true;
    }
    Globals& g = G();
    if (HasUnsavedProblems()) {
        if (!AskSaveBeforeExit()) {
            return false;
        }
        // A file chosen now holds the whole run already; Exit closes it as it closes any file.
        if (g.SaveFile.IsFileOpen() && m_services.commands) {
            m_services.commands->CloseProblemFile(m_window, false);
        }
    } else if ((IsReviewRun() || g.SaveFile.IsFileOpen()) && m_services.commands) {
        m_services.commands->CloseProblemFile(m_window, true);
    }
    EndProblemSession();
    return true;
}

bool ProblemRun::LeaveForProgramEnd(const std::function<bool()>& askExit) {
    if (HasUnsavedProblems()) {
        return AskSaveBeforeExit();
    }
    if (!askExit()) {
        return false;
    }
    // Leaving the problem on display is when it is written; a reviewed file has its answers
    // already, as they were given.
    if (!m_ended && !IsReviewRun() && G().SaveFile.IsFileOpen()) {
        SaveProblemState();
    }
    return true;
}

bool ProblemRun::AskSaveBeforeExit() {
    switch (MsgBox("Save file before exiting?", MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgResult::Yes:
        if (m_services.commands && m_services.commands->OpenSaveFile(m_window, 1)) {
            CompleteSaveFile();
            if (m_window) {
                m_window->ShowSaveCount();
            }
        }
        return G().SaveFile.IsFileOpen();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

void ProblemRun::CompleteSaveFile() {
    frmProb* window = m_window;
    Globals& g = G();
    CFile& save = g.SaveFile;
    CFile& temp = g.TempProblemFile;
    if (!window || !window->ProbTemplate() || !save.IsFileOpen()) {
        return;
    }
    // The opening of the save file took the run's problems up to the one on display; that one
    // has not been written since the student reached it.
    try {
        save.AdjustFilePtr();
        m_state->Current().Save(save, g.ProblemNumber);
        if (temp.IsFileOpen() && !temp.NewProb()) {
            CopyStoredProblemsAfterDisplay();
        }
    } catch (const MarovinError& failure) {
        const std::string title = save.title();
        const std::int16_t kept = save.count();
        save.Abandon();
        MsgBox("The problems cannot all be saved in the file '" + title +
                   "': " + ReasonOf(failure) + ".  The file keeps the " + std::to_string(kept) +
                   (kept == 1 ? " problem" : " problems") + " saved in it.",
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

void ProblemRun::CopyStoredProblemsAfterDisplay() {
    Globals& g = G();
    CFile& save = g.SaveFile;
    CFile& temp = g.TempProblemFile;
    // The student had gone back: the problems after it are stored in the temporary file only.
    // The run ends now, so the temporary file and the set may move freely.
    CTemplate list = g.ProblemList;
    // The answers the student gave move with each problem; nothing is answered here, so the
    // run's own tally is not touched.
    RunTally untouched;
    ProblemSession moved(untouched);
    int guard = std::max<int>(temp.count(), 0) + 1;
    while (!temp.LastProblem() && guard-- > 0) {
        temp.GetNextProb();
        list.NextTemplate();
        std::unique_ptr<TemplateClass> problem = m_services.templateFactory(list.ID());
        if (!problem) {
            return;
        }
        moved.Start(std::move(problem), &g.NameList(), list.ID());
        std::int16_t number = 0;
        if (!temp.FileInProblemBinary(&moved, *moved.Template(), true, number)) {
            return;
        }
        moved.Save(save, number);
    }
}

void ProblemRun::EndProblemSession() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    Globals& g = G();
    g.ProblemNumber = 0;
    g.NewProblemCount = 0;
    // Whichever way the run ends, the windows opened for its problems go with it.
    if (m_window) {
        UnloadFormsLoadedFromMe(m_window);
    }
    ShowTestSummary();
    if (g.TempProblemFile.IsFileOpen()) {
        g.TempProblemFile.CloseFile();
        g.TempProblemFile.ResetFile();
    }
    m_main.SBHide();
    if (CurrentWindow() == m_window) {
        CurrentWindow() = nullptr;
    }
    if (m_services.returnToSelection) {
        m_services.returnToSelection(g.SubTopicList.count() > 0);
    }
    if (m_window) {
        // The window may still be in the middle of the command that ended the run.
        QWidget* host = HostOf(m_window);
        host->hide();
        host->deleteLater();
    }
}

void ProblemRun::ShowTestSummary() {
    const Globals& g = G();
    if (!m_TestInfo || g.runMode != RunMode::Test) {
        m_TestInfo.reset();
        return;
    }
    TestInformation& info = *m_TestInfo;
    info.setMode(1);
    info.setNumberAttempted(m_state->Tally().highestProblem);
    info.setNumberCorrect(m_state->Tally().numberCorrect);
    info.setZavCalcState(g.ZavCalcAllowed);
    info.setZavAideState(g.ZavAideAllowed);
    info.setZavHelpState(g.ZavHelpAllowed);
    info.setZavTextState(g.ZavTextAllowed);
    info.setProbForm(m_window);
    for (std::int16_t i = 0; i < g.ProblemList.count(); ++i) {
        std::string topic;
        std::string subTopic;
        g.SubTopicList.GetTemplateName(g.ProblemList.GetTemplateID(i), topic, subTopic);
        info.AddSubTopic(topic, subTopic);
    }
    info.ShowModal();
    m_TestInfo.reset();
}

QWidget* ProblemRun::TestInfoWindow() const {
    return m_TestInfo ? m_TestInfo->Window() : nullptr;
}

void ProblemRun::UnloadFormsLoadedFromMe(QWidget* frm) {
    if (!frm) {
        return;
    }
    const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
    if (std::find(loaded.begin(), loaded.end(), frm) == loaded.end()) {
        return; // nothing is known to be loaded after a window that is not loaded
    }
    const QWidget* spared = TestInfoWindow();
    // Newest first; the first loaded window (the main window) is never examined.
    for (std::size_t i = loaded.size(); i > 1; --i) {
        QWidget* window = loaded[i - 1];
        if (window == frm) {
            break;
        }
        if (window->windowTitle() == kCalculatorCaption || window == spared) {
            continue;
        }
        UnloadWindow(window);
    }
}

// --- Aid windows ----------------------------------------------------------------------------

std::function<frmProb*()> ProblemRun::ProblemWindowGetter() const {
    return [window = m_window]() -> frmProb* { return window.data(); };
}

bool ProblemRun::BringForward(const QString& caption, const QPointer<QWidget>& remembered,
                              QWidget* frm) {
    if (!IsFormOpen(caption)) {
        return false;
    }
    QWidget* target = remembered ? remembered.data() : FindLoaded(caption);
    if (target) {
        if (target->isVisible()) {
            target->setFocus();
        }
        QWidget* host = HostOf(target);
        host->showMaximized();
        if (QMdiSubWindow* sub = SubWindowOf(target); sub && sub->mdiArea()) {
            sub->mdiArea()->setActiveSubWindow(sub);
        }
    }
    if (frm && frm != target && frm != &m_main) {
        MinimiseWindow(frm);
    }
    return true;
}

void ProblemRun::ShowEquationWindow(std::int16_t mode, const QString& caption,
                                    QPointer<QWidget>& slot, QWidget* frm) {
    BusyPointer();
    if (BringForward(caption, slot, frm)) {
        return;
    }
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate() || !m_services.equationWindows) {
        DefaultPointer();
        return;
    }
    // The question as its template wrote it; the worksheet's box shows it as the problem's does.
    const QString question =
        mode == 1 || mode == 2 ? QString::fromLatin1(window->QuestionText()) : QString();
    const EquationWindow made =
        mode == 0 ? m_services.equationWindows->NewGraphsheet(ProblemWindowGetter())
                  : m_services.equationWindows->NewWorksheet(mode, question, ProblemWindowGetter());
    if (!made.window || !made.form) {
        DefaultPointer();
        return;
    }
    slot = made.window;
    window->ProbTemplate()->DisplayEquation(*made.form);
}

void ProblemRun::ShowWorksheet(QWidget* frm) {
    ShowEquationWindow(3, QStringLiteral("Worksheet"), m_WorksheetForm, frm);
}

void ProblemRun::ShowGraphsheet(QWidget* frm) {
    ShowEquationWindow(0, QStringLiteral("Graphsheet"), m_GraphForm, frm);
}

void ProblemRun::ShowZavAide(QWidget* frm) {
    ShowEquationWindow(1, QStringLiteral("ZavAide"), m_AideForm, frm);
}

void ProblemRun::ShowZavDoc(QWidget* frm) {
    ShowEquationWindow(2, QStringLiteral("ZavDoc"), m_DocForm, frm);
}

void ProblemRun::ShowZavHelp(QWidget* frm) {
    ShowPage(true, frm);
}

void ProblemRun::ShowZavText(QWidget* frm) {
    ShowPage(false, frm);
}

void ProblemRun::ShowPage(bool help, QWidget* frm) {
    const QString caption = help ? QStringLiteral("ZavHelp") : QStringLiteral("ZavText");
    QPointer<QWidget>& slot = help ? m_HelpForm : m_TextForm;
    BusyPointer();
    if (BringForward(caption, slot, frm)) {
        return;
    }
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate()) {
        DefaultPointer();
        return;
    }
    // The page hands its commands to the problem window only while that window exists.
    auto* page = new frmWeb(m_main, m_services.commands,
                            [problem = m_window]() -> ChildForm* { return problem.data(); });
    QMdiSubWindow* sub = m_main.MdiArea()->addSubWindow(page);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    slot = page;
    TemplateClass& problem = *window->ProbTemplate();
    const bool shown = help ? problem.DisplayZavHelp(*page) : problem.DisplayZavText(*page);
    if (!shown) {
        // No page for this template: the button stays as the mode has it.
        m_main.SBBtnState(help ? 15 : 16, BtnStateEnabled);
        UnloadWindow(page);
        slot = nullptr;
        DefaultPointer();
        return;
    }
    sub->showMaximized();
    m_main.MdiArea()->setActiveSubWindow(sub);
}

// --- The program's problem window -----------------------------------------------------------

frmProb* ShowProblemWindow(frmMain& main, ProblemRunServices services) {
    if (frmProb* running = CurrentWindow()) {
        HostOf(running)->showMaximized();
        main.SetActiveChild(running);
        return running;
    }
    auto* window = new frmProb(main, services.commands);
    auto* run = new ProblemRun(main, *window, std::move(services));
    // The run lives as long as its window.
    QObject::connect(window, &QObject::destroyed, [run] { delete run; });
    window->SetNavigation(run);
    window->SetAids(run);
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    CurrentWindow() = window;
    CurrentRun() = run;
    main.SetActiveChild(window);
    window->Load();
    return CurrentWindow();
}

frmProb* CurrentProblemWindow() {
    return CurrentWindow();
}

ProblemRun* CurrentProblemRun() {
    return CurrentWindow() ? CurrentRun() : nullptr;
}

} // namespace marovin
