#include "app/Program.h"

#include "calculator/frmCalc.h"
#include "practice/GenerateTest.h"
#include "practice/ProblemRun.h"
#include "practice/frmTestInfo.h"
#include "practice/frmStudent.h"
#include "practice/frmSubTopic.h"
#include "app/AidWindows.h"
#include "shell/FileCommands.h"
#include "shell/HelpViewer.h"
#include "shell/frmAbout.h"
#include "shell/frmIntro.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/frmTitle.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/DataFolder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

#include <memory>

namespace marovin {

Program::Program(FileDialogs& dialogs)
    : m_main(std::make_unique<frmMain>()), m_aids(std::make_unique<AidWindows>(*m_main)) {
    // A problem file asks the template classes about the records no link reaches: only a
    // record's own class can tell it whole from cut short.
    SetRecordClasses([](std::int16_t templateId) -> std::unique_ptr<TemplateClass> {
        return IsTemplateServed(templateId) ? GetClassFromTemplate(templateId) : nullptr;
    });
    WindowHooks hooks;
    hooks.showTitle = [this] { ShowTitle(); };
    hooks.showIntroduction = [this](QWidget* backForm) {
        auto* intro = new frmIntro(*m_main, m_commands.get());
        intro->setBackForm(backForm);
        intro->setURL(
            QUrl::fromLocalFile(FindDataFile(DataFolder(), "intro/intro.htm")).toString());
        QMdiSubWindow* sub = m_main->MdiArea()->addSubWindow(intro);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        intro->Load();
        m_main->SetActiveChild(intro);
    };
    m_showProblemWindow = [this] {
        ProblemRunServices services;
        services.commands = m_commands.get();
        services.equationWindows = m_aids.get();
        // Owned by the run, which outlives none of the windows; no parent, so the run alone
        // decides when it goes.
        services.newTestInfo = []() -> std::unique_ptr<TestInformation> {
            return std::make_unique<frmTestInfo>();
        };
        // At the end of a run the student goes back to the sub-topics (or the topics).
        services.returnToSelection = [this](bool subTopics) {
            ReturnToSelection(*m_main, SelectionServicesNow(), subTopics);
        };
        ShowProblemWindow(*m_main, std::move(services));
    };
    hooks.showProblemWindow = m_showProblemWindow;
    // The calculator handles no key: its keys are clicked, and the program's keys act only where
    // the program's windows are.
    hooks.showCalculator = [this] { ShowCalculator(m_main.get()); };
    hooks.showHelp = [this] { ShowHelpViewer(m_main.get()); };
    hooks.showAbout = [this] {
        frmAbout about(m_main.get());
        about.exec();
    };
    hooks.endProgram = [] { QCoreApplication::exit(0); };
    hooks.leaveRun = [](const std::function<bool()>& askExit) {
        ProblemRun* run = CurrentProblemRun();
        return run ? run->LeaveForProgramEnd(askExit) : askExit();
    };
    hooks.showModeWindow = [this] { frmStudent::Show(*m_main, SelectionServicesNow()); };
    m_commands = std::make_unique<FileCommands>(*m_main, dialogs, std::move(hooks));
    m_main->SetCommands(m_commands.get());
}

Program::~Program() {
    // The windows go before the commands they call.
    m_main.reset();
    SetRecordClasses(nullptr);
}

SelectionServices Program::SelectionServicesNow() const {
    SelectionServices services;
    services.commands = m_commands.get();
    services.title = m_title;
    services.showProblemWindow = m_showProblemWindow;
    services.generateTest = [this] { GenerateTestCommand(*m_main); };
    return services;
}

void Program::Start() {
    auto* splash = new frmSplash([this] { StartWithoutSplash(); });
    splash->show();
}

void Program::StartWithoutSplash() {
    m_main->show();
    m_main->Load();
}

void Program::ShowTitle() {
    if (m_title) {
        return;
    }
    m_title = new frmTitle(*m_main, *m_commands);
    QMdiSubWindow* sub = m_main->MdiArea()->addSubWindow(m_title);
    sub->showMaximized();
    m_main->SetActiveChild(m_title);
}

} // namespace marovin
