// A whole run played through the windows with scripted clicks, from a fixed seed, over problems
// of every family: the problem file it leaves, and the same file after a review, are compared
// byte for byte with files kept in tests/data/runs. Those files were written by the program as
// it stood before the problem window's answers moved into a session object of the core, so any
// change to what a run writes (the template blocks, the answer markers, the chain, the
// numbering) shows here as the first byte that differs.

#include "practice/ProblemRun.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "widgets/FileDialogs.h"
#include "widgets/Pause.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QSettings>

#include <deque>
#include <string>

namespace marovin {
namespace {

class ScriptedFiles final : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return Next(); }
    std::optional<FileChoice> ShowOpen(QWidget*) override { return Next(); }
    void Choose(const std::string& path) {
        m_answers.push_back(FileChoice{QString::fromStdString(path), QStringLiteral("run.zav")});
    }

private:
    std::optional<FileChoice> Next() {
        if (m_answers.empty()) {
            return std::nullopt;
        }
        FileChoice choice = m_answers.front();
        m_answers.pop_front();
        return choice;
    }
    std::deque<FileChoice> m_answers;
};

// The first byte where two files part, for a message that says where to look.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(at);
}

class RunFileBytes : public test::MarovinTest {
protected:
    RunFileBytes() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder.path().string()));
        ResetGlobals();
        main.SetCommands(&commands);
        main.Load();
        main.show();
    }
    ~RunFileBytes() override {
        if (frmProb* w = CurrentProblemWindow()) {
            delete w->parentWidget();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetGlobals();
    }

    static void ResetGlobals() {
        Globals& g = G();
        for (CFile* f : {&g.SaveFile, &g.ReviewFile, &g.TempProblemFile}) {
            f->setWarning(false);
            if (f->IsFileOpen()) {
                f->CloseFile();
            }
            f->ResetFile();
            f->setWarning(true);
        }
        g.TempFileList.DeleteFilesFromList();
        g.ProblemList = CTemplate();
        g.runMode = RunMode::Practice;
        g.ProblemNumber = 0;
        g.NewProblemCount = 0;
    }

    void ShowProblems() {
        ProblemRunServices services;
        services.commands = &commands;
        services.returnToSelection = [](bool) {};
        window = ShowProblemWindow(main, std::move(services));
        run = CurrentProblemRun();
    }

    // Plays `moves` on the problem window: n Next, p Previous, s Skip to the last problem,
    // r the right answer, w the first wrong one, v the last wrong one.
    void Play(const char* moves) {
        for (const char* m = moves; *m; ++m) {
            ASSERT_TRUE(window) << "the run ended before move " << (m - moves);
            switch (*m) {
            case 'n':
                run->ProbNext();
                break;
            case 'p':
                run->ProbPrev();
                break;
            case 's':
                run->SkipToLastProblem();
                break;
            default:
                Click(*m);
            }
        }
    }

    void Click(char which) {
        const TemplateClass& problem = *window->ProbTemplate();
        const std::int16_t right = problem.CorrectIdx();
        std::int16_t index = right;
        if (which == 'w') {
            index = right == 0 ? 1 : 0;
        } else if (which == 'v') {
            index = static_cast<std::int16_t>(problem.numAns() - 1);
            if (index == right) {
                --index;
            }
        }
        window->optAnswer(index)->click();
    }

    static void ExpectSameAs(const std::string& path, const std::string& golden) {
        const std::string actual = test::ReadBytes(path);
        const std::string expected = test::ReadBytes(test::DataPath("runs/" + golden));
        ASSERT_FALSE(expected.empty()) << golden;
        EXPECT_TRUE(actual == expected) << golden << ": " << FirstDifference(actual, expected);
    }

    test::TempFolder folder;
    ScopedPause noWait{[](int) {}};
    ScriptedFiles files;
    frmMain main;
    FileCommands commands{main, files, [this] {
                              WindowHooks hooks;
                              hooks.showProblemWindow = [this] { ShowProblems(); };
                              return hooks;
                          }()};
    QPointer<frmProb> window;
    ProblemRun* run = nullptr;
};

TEST_F(RunFileBytes, APracticeRunAndItsReviewWriteTheFilesTheyAlwaysWrote) {
    // Every family, two-option sub-topics (2005, 1309) among them.
    CTemplate list;
    for (const std::int16_t id :
         {std::int16_t{1500}, std::int16_t{1000}, std::int16_t{2005}, std::int16_t{1309},
          std::int16_t{1706}, std::int16_t{1305}, std::int16_t{2100}}) {
        list.AddTemplate(id);
    }
    list.NextTemplate();
    G().ProblemList = std::move(list);
    ShowProblems();
    ASSERT_TRUE(window);
    const std::string path = folder / "run.zav";
    files.Choose(path);
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));

    // Wrong then right; right; two wrong ones; wrong of two; none; right, then back to change
    // an answer on a stored problem, forward again, skip to the last and one new problem more.
    Play("wrnrnwvnwnnrpprnnsnw");
    ASSERT_TRUE(window);
    window->TBClick(0); // writes the problem on display and leaves
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window);
    G().SaveFile.CloseFile();
    G().SaveFile.ResetFile();
    ExpectSameAs(path, "practice-run.zav");

    // A review of the file: answers on an answered, an unanswered and a two-option problem.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    Play("nvnnnrnppwn");
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(G().ReviewFile.IsFileOpen());
    ExpectSameAs(path, "reviewed-run.zav");
}

} // namespace
} // namespace marovin
