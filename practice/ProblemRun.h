#pragma once

// The run of problems behind one problem window: moving through the problem set and the run's
// problem files (core/RunFiles: temporary, save and review, always in step), writing the problem
// on display before the window leaves it, the end-of-set questions, leaving the run with its save
// question and test summary, and the aid windows opened beside the problem, which belong to
// the problem on display and never outlive the window.
//
// One class over several files by concern: ProblemRun.cpp (start, end, the program's problem
// window), ProblemRun_moves.cpp (Next, Previous, Skip), ProblemRun_files.cpp (writing into the
// run's files), ProblemRun_leaving.cpp (the ways out), ProblemRun_aids.cpp (the aid windows),
// ProblemRun_export.cpp (the problems as text).

#include "practice/frmProb.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace marovin {

class EquationForm;
class ShellCommands;
class frmMain;

// A worksheet or graphsheet window as its maker hands it over: the window, and the side of it
// the template fills.
struct EquationWindow {
    QWidget* window = nullptr;
    EquationForm* form = nullptr;
};

// The makers of the worksheet (modes 1 ZavAide, 2 ZavDoc, 3 Worksheet) and the graphsheet.
// Each new window is loaded but not shown (the template fills and shows it) and reaches the
// problem window only through `problemWindow`, which is null once that window is gone.
class EquationWindows {
public:
    virtual ~EquationWindows() = default;
    // `questionText` is given for modes 1 and 2, empty for 3.
    virtual EquationWindow NewWorksheet(std::int16_t mode, const QString& questionText,
                                        std::function<frmProb*()> problemWindow) = 0;
    virtual EquationWindow NewGraphsheet(std::function<frmProb*()> problemWindow) = 0;
};

// The test information dialog a Test run keeps from its start to its summary.
class TestInformation {
public:
    virtual ~TestInformation() = default;
    // The dialog's window while it is loaded (spared when the aid windows are closed), or null.
    virtual QWidget* Window() = 0;
    // 0 the details before the test, 1 the summary.
    virtual void setMode(std::int16_t mode) = 0;
    // 1 OK, 2 closed without OK.
    virtual std::int16_t Result() const = 0;
    virtual void ShowModal() = 0;
    virtual void setNumberAttempted(std::int16_t count) = 0;
    virtual void setNumberCorrect(std::int16_t count) = 0;
    virtual void setZavCalcState(bool allowed) = 0;
    virtual void setZavAideState(bool allowed) = 0;
    virtual void setZavHelpState(bool allowed) = 0;
    virtual void setZavTextState(bool allowed) = 0;
    virtual void setProbForm(frmProb* window) = 0;
    virtual void AddSubTopic(const std::string& topic, const std::string& subTopic) = 0;
};

struct ProblemRunServices {
    ShellCommands* commands = nullptr;
    // Without it the worksheet, graphsheet, ZavAide and ZavDoc commands open nothing.
    EquationWindows* equationWindows = nullptr;
    // Without it a test runs without details and ends without a summary.
    std::function<std::unique_ptr<TestInformation>()> newTestInfo;
    // Back to the selection windows once the run is over: the sub-topic window when a
    // sub-topic selection has been made (true), else the topic window.
    std::function<void(bool subTopics)> returnToSelection;
    // Makes the templates of stored records copied into a save file; GetClassFromTemplate
    // unless given.
    frmProb::TemplateFactory templateFactory;
};

class ProblemRun final : public ProblemNavigation, public ProblemAids {
public:
    ProblemRun(frmMain& main, frmProb& window, ProblemRunServices services);
    ~ProblemRun() override;
    ProblemRun(const ProblemRun&) = delete;
    ProblemRun& operator=(const ProblemRun&) = delete;

    // ProblemNavigation.
    bool BeginRun() override;
    void ProbNext() override;
    void ProbPrev() override;
    // Forward, or back when the student was going back.
    void PassOver() override;
    void SkipToLastProblem() override;
    bool SaveProblemState() override;
    bool QuitProblems() override;
    bool ExitRun() override;
    void EndProblemSession() override;

    // The program is about to end with the run going on. When leaving would drop new problems
    // that no file holds, the save question stands for the exit question; otherwise
    // `askExit` asks it, and the problem on display then reaches an open save file. False when
    // the student stays.
    bool LeaveForProgramEnd(const std::function<bool()>& askExit);

    // ProblemAids.
    void ShowWorksheet(QWidget* frm) override;
    void ShowGraphsheet(QWidget* frm) override;
    void ShowZavAide(QWidget* frm) override;
    void ShowZavDoc(QWidget* frm) override;
    void ShowZavHelp(QWidget* frm) override;
    void ShowZavText(QWidget* frm) override;
    void PrintToEditor() override;
    bool PrintTest(const TestSummary& summary) override;

    // Problems startNum to endNum of the run as text, in a text window: the open save file's
    // records, else the reviewed file's, else the run's own with the problem on display after
    // them; then new problems up to endNum.
    void PrintProblem(std::int16_t startNum, std::int16_t endNum, bool answersAtBottom);

    // Closes the windows loaded after frm, newest first, except the calculator ("ZavCalc") and
    // the test information dialog.
    void UnloadFormsLoadedFromMe(QWidget* frm);

    bool Ended() const { return m_ended; }
    TestInformation* TestInfo() const { return m_TestInfo.get(); }

private:
    bool IsReviewRun() const;
    // Leaving now would drop problems that no file holds: new Practice problems of this run
    // written while no save file was open, answered or not, or the new problem on display once
    // the student has answered it (it is written only when the student leaves it).
    bool HasUnsavedProblems() const;
    void CountNewProblem();
    // The save question; true when the student leaves, with the problems saved or not.
    bool AskSaveBeforeExit();
    // A test left before its last question: true when the student, told what becomes of the
    // results, chose to end it.
    bool TestGoingOn() const;
    // The run's own file could not take the problem on display: the save question when work
    // would be lost, then the run ends (with its summary in a test).
    void EndAfterWriteFailure();
    // After a save file was opened on leaving: the problem on display and the stored problems
    // after it, which the transfer of the run's problems does not reach.
    void CompleteSaveFile();
    void ShowReviewProblem();
    void ShowTestSummary();
    // A test that does not allow the calculator closes one opened before it.
    void CloseCalculatorForTest();
    // Brings an open aid window forward in place of frm; false when none with that caption is
    // loaded.
    bool BringForward(const QString& caption, const QPointer<QWidget>& remembered, QWidget* frm);
    void ShowEquationWindow(std::int16_t mode, const QString& caption, QPointer<QWidget>& slot,
                            QWidget* frm);
    void ShowPage(bool help, QWidget* frm);
    std::function<frmProb*()> ProblemWindowGetter() const;
    QWidget* TestInfoWindow() const;

    frmMain& m_main;
    QPointer<frmProb> m_window;
    ProblemRunServices m_services;
    // The run's tally and the session of the problem on display, which the window draws.
    std::shared_ptr<RunState> m_state;
    std::unique_ptr<TestInformation> m_TestInfo;
    bool m_ended = false;
    // The last move went back: a problem that cannot be shown is passed over backwards.
    bool m_movingBack = false;

    QPointer<QWidget> m_AideForm;
    QPointer<QWidget> m_DocForm;
    QPointer<QWidget> m_WorksheetForm;
    QPointer<QWidget> m_GraphForm;
    QPointer<QWidget> m_HelpForm;
    QPointer<QWidget> m_TextForm;
};

// The program's one problem window: brought forward when a run is going on, else made in the
// main window's MDI area with a run of its own (which lives as long as the window) and loaded.
frmProb* ShowProblemWindow(frmMain& main, ProblemRunServices services);
// The problem window of the run going on and its run, or null.
frmProb* CurrentProblemWindow();
ProblemRun* CurrentProblemRun();

} // namespace marovin
