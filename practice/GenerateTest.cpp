#include "practice/GenerateTest.h"

#include "core/CTemplate.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/TextWindow.h"
#include "widgets/frmGuage.h"

#include <QApplication>

#include <exception>

namespace marovin {

void GenerateTestCommand(frmMain& main, TemplateMaker factory) {
    if (!factory) {
        factory = GetClassFromTemplate;
    }
    Globals& g = G();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g.ProblemNumber = 0;
    frmGuage gauge(&main);
    gauge.setFormTitle(QStringLiteral("Generating Test"));
    // On the screen before the first problem: the generation holds the event loop until it is
    // done, and the window is painted again after every problem.
    gauge.ShowWhileBusy();
    const auto progress = [&gauge](std::int16_t percent) {
        gauge.setProgressText(QString::fromStdString(ProgressText(percent)));
        gauge.setProgressValue(percent);
        gauge.Refresh();
    };
    std::optional<ExportedText> text;
    std::string fault;
    try {
        text = GenerateTestText(g.ProblemList, factory, progress,
                                [&main] { main.MenuStateTextFileOpen(); });
    } catch (const std::exception& error) {
        fault = error.what();
    }
    gauge.hide();
    QApplication::restoreOverrideCursor();
    g.ProblemList = CTemplate();
    if (!fault.empty()) {
        MsgBox(fault, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (text) {
        ShowTextWindow(&main, QStringLiteral("Generated Test"),
                       QByteArray::fromStdString(text->Joined()));
    }
}

} // namespace marovin
