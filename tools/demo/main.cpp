// A window of Marovin on a generated problem, for screenshots: the main window with a problem of
// the given sub-topic and, optionally, one of its aid windows open.
// Usage: marovin_demo [problem|worksheet|graphsheet|graphparameters|zavaide|zavdoc|zavhelp|zavtext|
//                      printrange|printed|summary|details|testprefs|topics|subtopics|intro|mode|
//                      about|message|question|calculator|help|progress] [template id]
// The topic window offers the topics; the sub-topic window lists every topic's sub-topics; the
// introduction shows its page.

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "practice/ProblemRun.h"
#include "practice/frmProb.h"
#include "practice/frmSubTopic.h"
#include "practice/frmTopic.h"
#include "practice/frmTestInfo.h"
#include "calculator/frmCalc.h"
#include "practice/frmConfigureTestMode.h"
#include "practice/frmStudent.h"
#include "app/AidWindows.h"
#include "shell/HelpViewer.h"
#include "shell/frmAbout.h"
#include "shell/frmIntro.h"
#include "shell/frmMain.h"
#include "widgets/ButtonBar.h"
#include "widgets/DataFolder.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/QtDialogs.h"
#include "widgets/frmDialog.h"
#include "widgets/frmGuage.h"
#include "worksheet/frmGraph.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QUrl>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <map>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    marovin::UseDesktopLook(app);
    QApplication::setApplicationName(QStringLiteral("Marovin"));
    QApplication::setOrganizationName(QStringLiteral("Marovin"));
    QApplication::setWindowIcon(marovin::ButtonIcon(QStringLiteral("marovin")));
    marovin::QtDialogs dialogs;
    marovin::SetDialogs(&dialogs);
    marovin::SeedRandom(2026);

    const QString view = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("problem");
    const auto id = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 1501);

    marovin::frmMain main;
    main.Load();
    // MAROVIN_DEMO_MAXIMISED=1 shows the main window over the whole screen, as a student with a
    // large screen would.
    if (qEnvironmentVariableIntValue("MAROVIN_DEMO_MAXIMISED") == 1) {
        main.showMaximized();
    } else {
        main.show();
    }
    marovin::AidWindows aids(main);
    // The windows that stand on their own over the main window.
    if (view == QStringLiteral("about") || view == QStringLiteral("message") ||
        view == QStringLiteral("question") || view == QStringLiteral("calculator") ||
        view == QStringLiteral("help") || view == QStringLiteral("progress") ||
        view == QStringLiteral("mode")) {
        main.TBShow();
        QTimer::singleShot(300, &main, [&main, view] {
            if (view == QStringLiteral("about")) {
                marovin::frmAbout about(&main);
                about.exec();
            } else if (view == QStringLiteral("message")) {
                marovin::ZavMsgNotice(QStringLiteral("Error"),
                                      QStringLiteral("Encountered Error #18"), 0, 312, 48);
            } else if (view == QStringLiteral("question")) {
                marovin::MsgBox("Do you want to exit Marovin?", marovin::MsgButtons::YesNo,
                                marovin::MsgIcon::Question);
            } else if (view == QStringLiteral("calculator")) {
                marovin::ShowCalculator(&main);
            } else if (view == QStringLiteral("help")) {
                marovin::ShowHelpViewer(&main);
            } else if (view == QStringLiteral("progress")) {
                auto* guage = new marovin::frmGuage(&main);
                guage->setFormTitle(QStringLiteral("Generating Test"));
                guage->setProgressText(QStringLiteral("40% complete"));
                guage->setProgressValue(40);
                guage->show();
            } else {
                marovin::frmStudent::Show(main, marovin::SelectionServices{});
            }
        });
        const int rc = QApplication::exec();
        marovin::SetDialogs(nullptr);
        return rc;
    }
    if (view == QStringLiteral("topics") || view == QStringLiteral("subtopics") ||
        view == QStringLiteral("intro")) {
        main.TBShow();
        if (view == QStringLiteral("intro")) {
            auto* intro = new marovin::frmIntro(main, nullptr);
            intro->setURL(
                QUrl::fromLocalFile(marovin::FindDataFile(marovin::DataFolder(), "intro/intro.htm"))
                    .toString());
            main.MdiArea()->addSubWindow(intro);
            intro->Load();
            main.SetActiveChild(intro);
        } else if (view == QStringLiteral("topics")) {
            marovin::frmTopic::Show(main, marovin::SelectionServices{});
        } else {
            marovin::CTopic all;
            for (std::int16_t n = 1; n <= 10; ++n) {
                all.Add(n);
            }
            marovin::G().TopicList = all;
            marovin::frmSubTopic::Show(main, marovin::SelectionServices{});
        }
        const int rc = QApplication::exec();
        marovin::SetDialogs(nullptr);
        return rc;
    }
    marovin::G().ProblemList = marovin::CTemplate();
    for (int i = 0; i < 5; ++i) {
        marovin::G().ProblemList.AddTemplate(id);
    }
    marovin::G().ProblemList.NextTemplate();
    marovin::ProblemRunServices services;
    services.equationWindows = &aids;
    marovin::frmProb* problem = marovin::ShowProblemWindow(main, std::move(services));

    const std::map<QString, std::int16_t> sidebar = {
        {QStringLiteral("worksheet"), 11},       {QStringLiteral("graphsheet"), 12},
        {QStringLiteral("graphparameters"), 12}, {QStringLiteral("zavaide"), 13},
        {QStringLiteral("zavdoc"), 14},          {QStringLiteral("zavhelp"), 15},
        {QStringLiteral("zavtext"), 16}};
    if (problem && sidebar.count(view)) {
        // Once the problem window has settled, as a student's click would come.
        const std::int16_t key = sidebar.at(view);
        QTimer::singleShot(500, problem, [problem, key] { problem->SBClick(key, problem); });
    }
    // MAROVIN_DEMO_GRAPH_OPTION=N graphs against the graphsheet's N-th input from the top.
    const int option = qEnvironmentVariableIntValue("MAROVIN_DEMO_GRAPH_OPTION");
    if (problem && view == QStringLiteral("graphsheet") && option > 0) {
        QTimer::singleShot(1500, problem, [option] {
            for (QWidget* w : marovin::WindowRegistry::Instance().Loaded()) {
                if (auto* graph = qobject_cast<marovin::frmGraph*>(w)) {
                    if (QRadioButton* button =
                            graph->optVar(static_cast<std::size_t>(option - 1))) {
                        button->click();
                    }
                }
            }
        });
    }
    if (problem && view == QStringLiteral("graphparameters")) {
        // The graphsheet's Edit button, once the graphsheet is there.
        QTimer::singleShot(1500, problem, [] {
            for (QWidget* w : marovin::WindowRegistry::Instance().Loaded()) {
                if (auto* graph = qobject_cast<marovin::frmGraph*>(w)) {
                    graph->cmdGraph()->click();
                }
            }
        });
    }
    marovin::ProblemRun* run = marovin::CurrentProblemRun();
    if (run && view == QStringLiteral("printrange")) {
        QTimer::singleShot(500, problem, [run] { run->PrintToEditor(); });
    }
    if (run && view == QStringLiteral("printed")) {
        QTimer::singleShot(500, problem, [run] { run->PrintProblem(1, 5, true); });
    }
    if (problem && view == QStringLiteral("testprefs")) {
        QTimer::singleShot(500, problem, [problem] {
            marovin::frmConfigureTestMode prefs(problem);
            prefs.SetDisplayForm(problem);
            prefs.exec();
        });
    }
    // The student's details before a test, and the test summary after 7 of 9 right. The window
    // is loaded after the problem window, so the run unloads it with the problem's aid windows
    // (Next problem): it lives on the heap, as the run's own does, and is watched, not owned.
    QPointer<marovin::frmTestInfo> summary;
    if (view == QStringLiteral("details") || view == QStringLiteral("summary")) {
        summary = new marovin::frmTestInfo();
        summary->setMode(view == QStringLiteral("details") ? 0 : 1);
        if (view == QStringLiteral("summary")) {
            summary->setNumberAttempted(9);
            summary->setNumberCorrect(7);
        }
        summary->setProbForm(problem);
        summary->show();
    }
    const int rc = QApplication::exec();
    delete summary.data();
    marovin::SetDialogs(nullptr);
    return rc;
}
