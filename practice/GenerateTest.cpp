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
    g.ProblemList = CTemplate();
    if (!fault.empty()) {
        gauge.hide();
        QApplication::restoreOverrideCursor();
        MsgBox(fault, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (text) {
        // The progress window stays up, and the student's input is dropped, until the test is on
        // the screen and takes input: a click or a key made meanwhile would act once the window
        // is up, on the window it was aimed at (the toolbar's back button, a topic).
        gauge.WaitUntilUp(*ShowTextWindow(&main, QStringLiteral("Generated Test"),
                                          QByteArray::fromStdString(text->Joined())));
    }
    gauge.hide();
    QApplication::restoreOverrideCursor();
}

} // namespace marovin
