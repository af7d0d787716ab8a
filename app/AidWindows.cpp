/*
 * Builds the worksheet and graphsheet windows a problem opens beside it, parented to the main
 * window. Each takes a callback that finds the problem window when asked, and wraps it twice: once
 * giving that window's template, once giving the window itself.
 */
#include "app/AidWindows.h"

#include "practice/frmProb.h"
#include "shell/frmMain.h"
#include "worksheet/frmGraph.h"
#include "worksheet/frmWork.h"

namespace marovin {

EquationWindow AidWindows::NewWorksheet(std::int16_t mode, const QString& questionText,
                                        std::function<frmProb*()> problemWindow) {
    auto* work = new frmWork(
        m_main,
        [problemWindow]() -> TemplateClass* {
            frmProb* problem = problemWindow();
            // The callback may find no problem window; then no template is given, rather than a
            // null being dereferenced.
            return problem ? problem->ProbTemplate() : nullptr;
        },
        [problemWindow]() -> ChildForm* { return problemWindow(); });
    work->SetMode(mode);
    // Latin-1 conversion turns characters outside that set into '?'.
    work->setQuestionText(questionText.toLatin1().toStdString());
    // The one window fills both members of the returned pair.
    return {work, work};
}

EquationWindow AidWindows::NewGraphsheet(std::function<frmProb*()> problemWindow) {
    auto* graph = new frmGraph(
        m_main,
        [problemWindow]() -> TemplateClass* {
            frmProb* problem = problemWindow();
            return problem ? problem->ProbTemplate() : nullptr;
        },
        [problemWindow]() -> ChildForm* { return problemWindow(); });
    return {graph, graph};
}

} // namespace marovin
