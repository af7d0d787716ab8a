// The run of problems behind the problem window: its start (the test details), its end (the test
// summary, the run's temporary file closed, back to the selection windows) and the program's one
// problem window. The run moves the problem set's cursor and the run's files (core/RunFiles)
// together, so that a problem read back is always read with its own template
// (ProblemRun_moves.cpp); writes what the student did on every way out
// (ProblemRun_files.cpp, ProblemRun_leaving.cpp); and closes the windows opened for the problems
// (ProblemRun_aids.cpp).

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "shell/HelpViewer.h"
#include "shell/frmMain.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/FormServices.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <utility>

namespace marovin {
namespace problem_run {
namespace {

QPointer<frmProb>& CurrentWindow() {
    static QPointer<frmProb> window;
    return window;
}

ProblemRun*& CurrentRun() {
    static ProblemRun* run = nullptr;
    return run;
}

} // namespace
} // namespace problem_run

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
    if (problem_run::CurrentRun() == this) {
        problem_run::CurrentRun() = nullptr;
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
    return G().Files.Reviewing();
}

// --- Starting -------------------------------------------------------------------------------

bool ProblemRun::BeginRun() {
    if (G().runMode != RunMode::Test) {
        return true;
    }
    if (m_services.newTestInfo) {
        m_TestInfo = m_services.newTestInfo();
    }
    if (m_TestInfo) {
        m_TestInfo->setMode(0);
        m_TestInfo->ShowModal();
        if (m_TestInfo->Result() == 2) {
            m_TestInfo.reset();
            return false;
        }
        // Kept loaded and hidden: the summary needs the details given now.
    }
    CloseCalculatorForTest();
    return true;
}

// --- Ending ---------------------------------------------------------------------------------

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
    g.Files.CloseTempFile();
    if (g.runMode == RunMode::Test) {
        // The pages the test closed are open again.
        KeepPageRulesInOpenHelp();
    }
    m_main.SBHide();
    if (problem_run::CurrentWindow() == m_window) {
        problem_run::CurrentWindow() = nullptr;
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

// --- The program's problem window -----------------------------------------------------------

frmProb* ShowProblemWindow(frmMain& main, ProblemRunServices services) {
    if (frmProb* running = problem_run::CurrentWindow()) {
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
    problem_run::CurrentWindow() = window;
    problem_run::CurrentRun() = run;
    main.SetActiveChild(window);
    window->Load();
    if (problem_run::CurrentWindow() && G().runMode == RunMode::Test) {
        // The test's rules hold from its first problem, in a help window opened before it too.
        KeepPageRulesInOpenHelp();
    }
    return problem_run::CurrentWindow();
}

frmProb* CurrentProblemWindow() {
    return problem_run::CurrentWindow();
}

ProblemRun* CurrentProblemRun() {
    return problem_run::CurrentWindow() ? problem_run::CurrentRun() : nullptr;
}

} // namespace marovin
