// The run's problems as text: Print To File's range of problems in a text window, and a whole
// test with its summary to the printer. The records come from the open save file, else the
// reviewed file, else the run's own file with the problem on display after them.

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "practice/TextExport.h"
#include "practice/frmPrintToFile.h"
#include "shell/frmMain.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"

#include <QApplication>

#include <optional>
#include <string>

namespace marovin {

namespace problem_run_export {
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
} // namespace problem_run_export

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
    RunFiles& files = g.Files;
    if (files.SaveFile().IsFileOpen()) {
        job.source = &files.SaveFile();
    } else if (files.Reviewing()) {
        job.source = &files.ReviewFile();
    } else if (files.TempProblemFile().IsFileOpen()) {
        job.source = &files.TempProblemFile();
        job.shown = problem_run_export::ShownOf(m_window);
        job.recordsFollowSet = true;
    } else {
        return;
    }
    job.problemSet = &g.ProblemList;
    job.factory = problem_run_export::ExportFactory(m_services.templateFactory);
    job.textFileOpened = [this] { m_main.MenuStateTextFileOpen(); };
    std::optional<ExportedText> text;
    std::string fault;
    // Thousands of problems take seconds to write out: the hourglass shows meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        text = WriteProblemsToText(job, startNum, endNum, answersAtBottom);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    QApplication::restoreOverrideCursor();
    if (!fault.empty()) {
        MsgBox(fault, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (text) {
        // Before the text: a box over it would be stacked with the main window, behind it.
        problem_run_export::SayPassedOver(*text, *job.source);
        ShowTextWindow(&m_main, QStringLiteral("Problems"),
                       QByteArray::fromStdString(text->Joined()));
    }
}

bool ProblemRun::PrintTest(const TestSummary& summary) {
    Globals& g = G();
    ProblemExport job;
    job.source = &g.Files.TempProblemFile();
    job.shown = problem_run_export::ShownOf(m_window);
    job.recordsFollowSet = true;
    job.problemSet = &g.ProblemList;
    job.factory = problem_run_export::ExportFactory(m_services.templateFactory);
    job.textFileOpened = [this] { m_main.MenuStateTextFileOpen(); };
    PrintOutcome outcome = PrintOutcome::Failed;
    try {
        const std::optional<ExportedText> text = WriteTestToText(job, summary);
        if (!text) {
            return false;
        }
        problem_run_export::SayPassedOver(*text, *job.source);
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

} // namespace marovin
