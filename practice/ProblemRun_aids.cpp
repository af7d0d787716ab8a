// The windows opened beside the problem on display: the worksheet, graphsheet, ZavAide and ZavDoc
// (made by the run's makers and filled by the template), the ZavHelp and ZavText pages, and the
// calculator, which a test may not allow. They belong to the problem on display: each command
// brings an open one forward, and they are closed when the run moves to another problem.

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "shell/frmWeb.h"
#include "widgets/FormServices.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <vector>

namespace marovin {
namespace problem_run_aids {
namespace {

const QString kCalculatorCaption = QStringLiteral("ZavCalc");

void BusyPointer() {
    if (!QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void DefaultPointer() {
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace
} // namespace problem_run_aids

void ProblemRun::CloseCalculatorForTest() {
    // The test's rules hold from its first problem: a calculator opened before it, which the
    // test does not allow, goes.
    if (!G().ZavCalcAllowed) {
        if (QWidget* calculator = FindLoadedForm(problem_run_aids::kCalculatorCaption)) {
            calculator->close();
        }
    }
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
        if (window->windowTitle() == problem_run_aids::kCalculatorCaption || window == spared) {
            continue;
        }
        UnloadWindow(window);
    }
}

std::function<frmProb*()> ProblemRun::ProblemWindowGetter() const {
    return [window = m_window]() -> frmProb* { return window.data(); };
}

bool ProblemRun::BringForward(const QString& caption, const QPointer<QWidget>& remembered,
                              QWidget* frm) {
    if (!IsFormOpen(caption)) {
        return false;
    }
    QWidget* target = remembered ? remembered.data() : FindLoadedForm(caption);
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
    problem_run_aids::BusyPointer();
    if (BringForward(caption, slot, frm)) {
        return;
    }
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate() || !m_services.equationWindows) {
        problem_run_aids::DefaultPointer();
        return;
    }
    // The question as its template wrote it; the worksheet's box shows it as the problem's does.
    const QString question =
        mode == 1 || mode == 2 ? QString::fromLatin1(window->QuestionText()) : QString();
    const EquationWindow made =
        mode == 0 ? m_services.equationWindows->NewGraphsheet(ProblemWindowGetter())
                  : m_services.equationWindows->NewWorksheet(mode, question, ProblemWindowGetter());
    if (!made.window || !made.form) {
        problem_run_aids::DefaultPointer();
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
    problem_run_aids::BusyPointer();
    if (BringForward(caption, slot, frm)) {
        return;
    }
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate()) {
        problem_run_aids::DefaultPointer();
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
        problem_run_aids::DefaultPointer();
        return;
    }
    sub->showMaximized();
    m_main.MdiArea()->setActiveSubWindow(sub);
}

} // namespace marovin
