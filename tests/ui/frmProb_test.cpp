/*
 * Drives the problem window of a run through its public members, with every collaborator replaced:
 * scripted templates that log their calls, recording navigation, aids and shell commands, and
 * hooks that record pauses and message boxes instead of waiting. The fixture loads the main window
 * with settings in a temporary folder and reset globals, fills the problem list, puts a new window
 * in the MDI area and starts the run with Load. Next and Previous stand in for the navigation:
 * they save the shown problem to the run's temporary file and move file and list together before
 * ShowProblem. The tests cover a problem's steps, layout in twips, scoring, the answer-marker
 * block's bytes, ids without a class, damaged records, and the menus, toolbar and sidebar.
 */
#include "practice/frmProb.h"

#include "core/AnswerMarkers.h"
#include "core/CFile.h"
#include "core/Globals.h"
#include "core/RunState.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/ButtonBar.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/frmDialog.h"

#include <QCoreApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QImage>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace marovin::frmprob_test {
namespace {

using Calls = std::vector<std::string>;

// A template whose answers, correct index and wordings the test chooses. It logs the calls the
// window makes that matter for the order of a problem's steps, and stores its id, wording and
// correct index in its record block.
class ScriptedTemplate final : public test::StubTemplate {
public:
    // The log is shared with the fixture, so calls made by templates that the window creates
    // through its factory can still be read afterwards. `answers` is what numAns reports and
    // `correct` is the starting CorrectIdx.
    ScriptedTemplate(std::shared_ptr<Calls> log, std::int16_t answers, std::int16_t correct)
        : m_log(std::move(log)), m_answers(answers), m_correct(correct) {}

    std::int16_t templateId() const override { return m_id; }
    // Logged so the order tests can see when the id is given, relative to InitForm.
    void setTemplateId(std::int16_t id) override {
        m_id = id;
        m_log->push_back("templateId " + std::to_string(id));
    }
    // Two wordings. The window draws the choice from this count: the tests expect a draw of 0.1 to
    // give wording 1 and 0.7 to give wording 2.
    std::int16_t NumProbs() const override {
        m_log->push_back("NumProbs");
        return 2;
    }
    std::int16_t numAns() const override { return m_answers; }
    std::int16_t ProblemChoice() const override { return m_choice; }
    void setProblemChoice(std::int16_t choice) override {
        m_choice = choice;
        m_log->push_back("ProblemChoice " + std::to_string(choice));
    }
    std::int16_t CorrectIdx() const override { return m_correct; }
    void setCorrectIdx(std::int16_t index) override { m_correct = index; }
    // Logs whether the window handed over the global name list or some other list.
    void SetListObject(CNameList* list) override {
        m_log->push_back(list == &G().NameList() ? "SetListObject" : "SetListObject other");
    }
    void InitForm() override { m_log->push_back("InitForm"); }
    void InitForVars() override { m_log->push_back("InitForVars"); }
    void FormatForVars() override { m_log->push_back("FormatForVars"); }
    // The id and the wording number are written into the text so tests can tell which wording is
    // shown; the tab exercises the question box's tab stops.
    std::string GenerateQuestion() override {
        m_log->push_back("GenerateQuestion");
        return "Question " + std::to_string(m_id) + " wording " + std::to_string(m_choice) +
               "\tafter a tab";
    }
    void BuildAnswers() override { m_log->push_back("BuildAnswers"); }
    // Answer i reads $1000 times (i + 1): index 0 gives "$1000.00" and index 3 gives "$4000.00".
    std::string FormatAnswer(std::int16_t i) override {
        m_log->push_back("FormatAnswer " + std::to_string(i));
        return "$" + std::to_string(1000 * (i + 1)) + ".00";
    }
    // The record's template part is three int16s (id, wording, correct index); FileInProblemBinary
    // reads them back in the same order, so a stored problem returns with its wording and correct
    // answer.
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(m_id);
        file.PutInteger(m_choice);
        file.PutInteger(m_correct);
    }
    void FileInProblemBinary(CFile& file) override {
        // Logged because, for a stored problem, this read takes the place of InitForVars, the
        // wording draw and BuildAnswers.
        m_log->push_back("FileInProblemBinary");
        m_id = file.GetInteger();
        m_choice = file.GetInteger();
        m_correct = file.GetInteger();
    }

private:
    std::shared_ptr<Calls> m_log;
    std::int16_t m_answers;
    std::int16_t m_correct;
    // Both start at 0, so a template the window shows without a draw reads "wording 0".
    std::int16_t m_id = 0;
    std::int16_t m_choice = 0;
};

// Records each navigation call in order. `begin` is what BeginRun returns, and `quits` is what
// both QuitProblems and ExitRun return; SaveProblemState always succeeds.
class RecordingNavigation final : public ProblemNavigation {
public:
    bool BeginRun() override {
        calls.push_back("BeginRun");
        return begin;
    }
    void ProbNext() override { calls.push_back("ProbNext"); }
    void ProbPrev() override { calls.push_back("ProbPrev"); }
    void SkipToLastProblem() override { calls.push_back("SkipToLastProblem"); }
    bool SaveProblemState() override {
        calls.push_back("SaveProblemState");
        return true;
    }
    bool QuitProblems() override {
        calls.push_back("QuitProblems");
        return quits;
    }
    bool ExitRun() override {
        calls.push_back("ExitRun");
        return quits;
    }
    void EndProblemSession() override { calls.push_back("EndProblemSession"); }

    Calls calls;
    bool begin = true;
    bool quits = true;
};

// Records each aid the window opens, tagged by the widget passed in: "problem" for the fixture's
// window, "other" for any other widget, "none" for null. `onWorksheet` lets a test open a real
// sub-window when the worksheet is asked for.
class RecordingAids final : public ProblemAids {
public:
    void ShowWorksheet(QWidget* frm) override {
        Record("ShowWorksheet", frm);
        if (onWorksheet) {
            onWorksheet();
        }
    }
    void ShowGraphsheet(QWidget* frm) override { Record("ShowGraphsheet", frm); }
    void ShowZavAide(QWidget* frm) override { Record("ShowZavAide", frm); }
    void ShowZavDoc(QWidget* frm) override { Record("ShowZavDoc", frm); }
    void ShowZavHelp(QWidget* frm) override { Record("ShowZavHelp", frm); }
    void ShowZavText(QWidget* frm) override { Record("ShowZavText", frm); }
    void PrintToEditor() override { calls.push_back("PrintToEditor"); }
    // Only the student's last name is logged, enough to tell which summary was printed.
    bool PrintTest(const TestSummary& summary) override {
        calls.push_back("PrintTest " + summary.details.lastName);
        return true;
    }

    void Record(const std::string& what, QWidget* frm) {
        // `problem` is set by NewWindow before any call can arrive, so the fixture's window is
        // told apart from callers.
        calls.push_back(what + (frm == problem ? " problem" : frm ? " other" : " none"));
    }
    Calls calls;
    QWidget* problem = nullptr;
    std::function<void()> onWorksheet;
};

// Records shell commands. OpenSaveFile opens a real save file only when `saveTo` is set, so save
// counts and bytes can be checked; otherwise it fails. CloseProblemFile with `save` first presses
// the window's hidden save button, then closes one open file.
class RecordingCommands final : public ShellCommands {
public:
    bool OpenSaveFile(QWidget*, std::int16_t mode) override {
        calls.push_back("OpenSaveFile " + std::to_string(mode));
        if (!saveTo.empty()) {
            CFile& save = G().Files.SaveFile();
            save.setName(saveTo);
            save.settitle("saved.zav");
            return save.OpenFileSave();
        }
        return false;
    }
    void OpenReviewFile(QWidget* frm, std::int16_t number) override {
        calls.push_back("OpenReviewFile " + std::to_string(number) + (frm ? " window" : " none"));
    }
    void CloseProblemFile(QWidget* frm, bool save) override {
        calls.push_back(std::string("CloseProblemFile ") + (save ? "save" : "nosave"));
        if (save) {
            // Only a widget that is a CurrentProblemSaver writes its problem before the file
            // closes; any other widget is closed without saving.
            if (auto* saver = dynamic_cast<CurrentProblemSaver*>(frm)) {
                saver->PressSaveProblem();
            }
        }
        // The save file is checked before the review file, and the break closes and resets only
        // the first one found open.
        for (CFile* file : {&G().Files.SaveFile(), &G().Files.ReviewFile()}) {
            if (file->IsFileOpen()) {
                file->CloseFile();
                file->ResetFile();
                break;
            }
        }
    }
    bool ExitProgram(QWidget*) override { return false; }
    void ShowCalculator() override { calls.push_back("ShowCalculator"); }
    void ShowHelp() override { calls.push_back("ShowHelp"); }
    void ShowAbout() override { calls.push_back("ShowAbout"); }
    void ShowTitle() override {}
    void ShowIntroduction(QWidget*) override {}
    void ShowModeWindow() override {}

    Calls calls;
    std::string saveTo;
};

// Little-endian bytes, written out by hand, of the block's two field types.
std::string Int16(std::int16_t value) {
    // -1 becomes 0xFFFF and is written as two 0xFF bytes; 5 becomes 0x05 then 0x00.
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}
// The block's flags are int16s, -1 when set and 0 when clear, as the expected blocks below use
// them.
const std::string kYes = Int16(-1);
const std::string kNo = Int16(0);
// Eight zero bytes: an answer colour of 0, which AnswerColour reports for an unmarked answer.
const std::string kZeroDouble(8, '\0');
// 8421504.0, the grey RGB(128,128,128), as an IEEE 754 double.
const std::string kGreyDouble("\x00\x00\x00\x00\x10\x10\x60\x41", 8);

// An answer-marker block of given bytes, as a damaged or foreign file may hold one.
class BlockBytes final : public AnswerMarkers {
public:
    // Stands in for a whole marker block of chosen bytes. Writing puts each byte pair back as a
    // little-endian int16, so the file holds the bytes as given; a trailing odd byte is not
    // written.
    explicit BlockBytes(std::string bytes) : m_bytes(std::move(bytes)) {}
    void FileOutFormState(CFile& file) override {
        for (std::size_t i = 0; i + 1 < m_bytes.size(); i += 2) {
            const auto low = static_cast<unsigned char>(m_bytes[i]);
            const auto high = static_cast<unsigned char>(m_bytes[i + 1]);
            file.PutInteger(static_cast<std::int16_t>(low | high << 8));
        }
    }
    void FileInFormState(CFile& file, bool) override {
        // Skips exactly the bytes it wrote, leaving the file at the record's end without reading
        // any field.
        file.Skip(static_cast<std::int64_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

// The text GetClassFromTemplate shows for an id with no class; the tests match it in the recorded
// dialogs.
const QString kNoClassMessage =
    QStringLiteral("GetClassFromTemplate:  No class exists for this template");

// Each test gets a fresh temporary folder, recorders, a loaded main window and hooks that turn
// pauses and message boxes into records, so nothing waits or needs a user.
class ProblemWindow : public test::MarovinTest {
protected:
    ProblemWindow() {
        // Settings go to the temporary folder and the globals are reset before the main window
        // loads, so every test starts from the same program state.
        test::KeepSettingsIn(folder.path());
        test::ResetGlobals();
        main.Load();
        main.show();
    }
    ~ProblemWindow() override {
        // The window is null when a test made none, and deleting null does nothing.
        delete window;
        test::ResetGlobals();
    }

    static void SetProblems(std::initializer_list<std::int16_t> ids) {
        // Ids are added in order, duplicates included ({1500, 1500} gives two entries);
        // NextTemplate moves to the first before the list replaces the global one.
        CTemplate list;
        for (std::int16_t id : ids) {
            list.AddTemplate(id);
        }
        list.NextTemplate();
        G().ProblemList = std::move(list);
    }

    // A problem window in the MDI area, with the scripted templates unless `realTemplates`.
    frmProb& NewWindow(bool realTemplates = false) {
        // The run, navigation, aids, print-setup hook and factory are all set before Load begins
        // the run, so the very first problem already uses them.
        window = new frmProb(main, &commands);
        run = std::make_shared<RunState>();
        window->SetRun(run);
        aids.problem = window;
        window->SetNavigation(&navigation);
        window->SetAids(&aids);
        // Records whether the print-setup dialog was given the window itself as its parent.
        window->SetPrintSetupDialog([this](QWidget* parent) {
            printSetups.push_back(parent == window ? "window" : "other");
        });
        if (!realTemplates) {
            // Ids in `unserved` go to the real class lookup, so they fail as ids without a class
            // even in a scripted run. Every other id gets a new scripted template built from the
            // current `answers` and `correct`.
            window->SetTemplateFactory([this](std::int16_t id) -> std::unique_ptr<TemplateClass> {
                if (unserved.count(id) > 0) {
                    return GetClassFromTemplate(id);
                }
                return std::make_unique<ScriptedTemplate>(log, answers, correct);
            });
        }
        // Sub() later finds the MDI sub-window through the window's parent.
        main.MdiArea()->addSubWindow(window);
        return *window;
    }

    // Starts a run of the given problems in a new window.
    frmProb& Start(std::initializer_list<std::int16_t> ids, bool realTemplates = false) {
        // Load asks the navigation to begin the run and then shows the list's current problem.
        SetProblems(ids);
        frmProb& w = NewWindow(realTemplates);
        w.Load();
        return w;
    }

    // The MDI frame that holds the window, used to check and change its maximised or minimised
    // state.
    QMdiSubWindow* Sub() const { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

    // What the navigation does to move on and back in a normal run: the problem on display is
    // written, both move, and the window shows the problem that is there.
    void Next(frmProb& w) {
        // SaveProblem writes the run's current session under the global problem number and must
        // report Done. File and list then move forward together.
        Globals& g = G();
        ASSERT_TRUE(g.Files.SaveProblem(run->Current(), g.ProblemNumber).Done());
        g.Files.Forward();
        g.ProblemList.NextTemplate();
        // On a stored record the number comes from the record as ShowProblem reads it, so it is
        // raised here only when the step lands on a new problem.
        if (g.Files.TempProblemFile().NewProb()) {
            ++g.ProblemNumber;
        }
        w.ShowProblem();
    }
    void Previous(frmProb& w) {
        Globals& g = G();
        ASSERT_TRUE(g.Files.SaveProblem(run->Current(), g.ProblemNumber).Done());
        // Back must succeed, and the list steps back with it, so the file position and the list's
        // template keep pointing at the same problem.
        ASSERT_TRUE(g.Files.Back(false));
        g.ProblemList.PrevTemplate();
        w.ShowProblem();
    }

    // The answer-marker block a record of the problem on display gets (the window's answer
    // area, kept by the run's session).
    std::string WrittenBlock() {
        const std::string path = folder / "block.bin";
        // Removed first so the bytes read back are this block alone.
        std::filesystem::remove(path);
        CFile file;
        file.setName(path);
        file.OpenFile();
        // Only the session's marker block is written, with no record header or template fields, so
        // tests can compare it byte for byte.
        run->Current().FileOutFormState(file);
        file.CloseFile();
        return test::ReadBytes(path);
    }

    // The problem on display stored as record `number` with `block` as its answer-marker block,
    // then shown again as the window shows a stored problem: the run moves on, and back to it.
    void ShowStored(frmProb& w, const std::string& block, std::int16_t number = 1) {
        Globals& g = G();
        // The record gets `block` as its marker bytes, after the template's own three int16s.
        BlockBytes stored(block);
        g.Files.TempProblemFile().FileOutProblemBinary(&stored, *w.ProbTemplate(), number);
        // The position is moved past the new record and the number raised by hand, as if the run
        // had gone on. The window shows a new problem there, and Previous then returns to the
        // stored record.
        g.Files.TempProblemFile().GetNextProb();
        g.ProblemList.NextTemplate();
        ++g.ProblemNumber;
        w.ShowProblem();
        Previous(w);
        ASSERT_NE(w.ProbTemplate(), nullptr) << "the record is read whole, to its end mark";
        // An empty dialog record means the record was read with no error box.
        EXPECT_TRUE(dialogs.Shown().empty());
    }

    // Checks the widget's own hidden flag rather than isVisible, so a control counts as shown even
    // while its window is minimised or not yet on screen.
    static bool Shows(const QWidget* w) { return !w->isHidden(); }
    static bool Bold(const QLabel* label) { return label->font().bold(); }
    // The label colour the window sets, read from the WindowText role of the palette.
    static QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    // Bar buttons are keyed by their number as a string, so key 5 is "5".
    int BarState(ButtonBar* bar, int key) const { return bar->State(QString::number(key)); }

    test::TempFolder folder;
    RecordingCommands commands;
    RecordingNavigation navigation;
    RecordingAids aids;
    // Declared after `commands`, so it is built with the recorder already in place.
    frmMain main{&commands};
    // Deleted by the destructor; a test that starts a second window deletes the first itself.
    frmProb* window = nullptr;
    std::shared_ptr<RunState> run;
    std::shared_ptr<Calls> log = std::make_shared<Calls>();
    // Read by the factory each time it builds a template, so a test changes these before Start.
    std::int16_t answers = 4;
    std::int16_t correct = 2;
    std::set<std::int16_t> unserved;
    std::vector<std::string> printSetups;
    std::vector<int> pauses;
    // Replaces every wait with a record of its length in milliseconds, so the one-second pauses
    // below take no time and can be counted.
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
    std::vector<std::pair<QString, QString>> notices;
    // Every message box is recorded with its title and text and answered OK at once.
    ScopedZavMsgBoxPresenter noBox{
        [this](const QString& title, const QString& message, std::int16_t, std::int16_t) {
            notices.emplace_back(title, message);
            return kZavResultOk;
        }};
};

// --- Showing a problem ----------------------------------------------------------------------

TEST_F(ProblemWindow, ANewProblemGoesThroughItsStepsInOrder) {
    ScriptedRandom draws{0.7f}; // Int(2 x 0.7) + 1: the second wording
    ScopedRandomSource scripted(draws);
    frmProb& w = Start({1500});
    // The id is given after the list object and before InitForm; NumProbs is asked before the
    // wording is set; answers are built before each of the four is formatted.
    EXPECT_EQ(*log,
              (Calls{"SetListObject", "templateId 1500", "InitForm", "InitForVars", "NumProbs",
                     "ProblemChoice 2", "FormatForVars", "GenerateQuestion", "BuildAnswers",
                     "FormatAnswer 0", "FormatAnswer 1", "FormatAnswer 2", "FormatAnswer 3"}));
    EXPECT_EQ(w.windowTitle(), "Problem");
    EXPECT_EQ(w.txtQuestion()->toPlainText(), "Question 1500 wording 2\tafter a tab");
    // The caret is at the start, so the question is shown from its first line.
    EXPECT_EQ(w.txtQuestion()->textCursor().position(), 0);
    // Tab stops are 200 pixels apart, which the tab in the scripted question exercises.
    EXPECT_DOUBLE_EQ(w.txtQuestion()->tabStopDistance(), 200.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shows(w.optAnswer(i))) << i;
        EXPECT_TRUE(Shows(w.lblAnswer(i))) << i;
        EXPECT_FALSE(w.optAnswer(i)->isChecked()) << i;
        EXPECT_FALSE(Shows(w.picCorrect(i))) << i;
        EXPECT_FALSE(Shows(w.picIncorrect(i))) << i;
        EXPECT_FALSE(Bold(w.lblAnswer(i))) << i;
        EXPECT_EQ(w.AnswerColour(i), 0) << i;
    }
    EXPECT_EQ(w.lblAnswer(0)->text(), "$1000.00");
    EXPECT_EQ(w.lblAnswer(3)->text(), "$4000.00");
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(Shows(w.lblResult(k))) << k;
    }
    EXPECT_EQ(w.lblResult(0)->text(), "Correct");
    EXPECT_EQ(w.lblResult(1)->text(), "Incorrect");
    EXPECT_EQ(w.lblResult(2)->text(), "Time's Up");
    // The number label, the global number, the highest problem reached and the last drawn wording
    // all follow the first problem.
    EXPECT_EQ(w.lblNumber()->text(), "1");
    EXPECT_EQ(G().ProblemNumber, 1);
    EXPECT_EQ(w.HighestProblem(), 1);
    EXPECT_EQ(w.LastChoice(), 2);
    EXPECT_EQ(w.LastTemplateId(), 1500);
    EXPECT_EQ(navigation.calls, Calls{"BeginRun"});
    EXPECT_TRUE(G().Files.TempProblemFile().IsFileOpen()) << "the run's temporary file";
    // A new problem window fills the MDI area.
    EXPECT_TRUE(Sub()->isMaximized());
    EXPECT_FALSE(main.barSide()->parentWidget()->isHidden()) << "the sidebar shows";
    EXPECT_FALSE(ButtonIcon(QStringLiteral("correct")).isNull());
    EXPECT_FALSE(ButtonIcon(QStringLiteral("incorrect")).isNull());
    EXPECT_FALSE(w.picCorrect(3)->pixmap().isNull());
    EXPECT_FALSE(w.picIncorrect(3)->pixmap().isNull());
}

TEST_F(ProblemWindow, AGeneratedCashFlowProblemShowsItsQuestionAndFourAnswers) {
    // With real templates, calling GenerateQuestion and FormatAnswer again on the window's
    // template must give exactly the texts shown, so the window shows the template's own strings.
    frmProb& w = Start({1500}, true);
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(w.ProbTemplate()->templateId(), 1500);
    EXPECT_EQ(w.txtQuestion()->toPlainText().toStdString(), w.ProbTemplate()->GenerateQuestion());
    EXPECT_FALSE(w.txtQuestion()->toPlainText().isEmpty());
    for (std::int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w.lblAnswer(i)->text().toStdString(), w.ProbTemplate()->FormatAnswer(i));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemWindow, TheNumberTakesTheRunModesColour) {
    const std::pair<RunMode, std::int32_t> cases[] = {{RunMode::Practice, PracticeColor()},
                                                      {RunMode::Practitioner, PractitionerColor()},
                                                      {RunMode::Test, TestColor()}};
    for (const auto& [mode, colour] : cases) {
        test::ResetGlobals();
        G().runMode = mode;
        // Each mode needs a new window on fresh globals; the previous one is deleted first.
        delete window;
        frmProb& w = Start({1500});
        const QColor c = TextColour(w.lblNumber());
        // The label colour is packed as red | green << 8 | blue << 16, the layout of the mode
        // colour values.
        EXPECT_EQ(c.red() | (c.green() << 8) | (c.blue() << 16), colour);
    }
}

TEST_F(ProblemWindow, ATwoAnswerProblemShowsTheLeftColumnOnly) {
    // With two answers only options 0 and 1 show, and answers 2 and 3 are never even formatted.
    answers = 2;
    frmProb& w = Start({1500});
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Shows(w.optAnswer(i)));
        EXPECT_TRUE(Shows(w.lblAnswer(i)));
    }
    for (int i = 2; i < 4; ++i) {
        EXPECT_FALSE(Shows(w.optAnswer(i)));
        EXPECT_FALSE(Shows(w.lblAnswer(i)));
        EXPECT_FALSE(Shows(w.picCorrect(i)));
        EXPECT_FALSE(Shows(w.picIncorrect(i)));
    }
    EXPECT_EQ(std::count(log->begin(), log->end(), "FormatAnswer 2"), 0);
}

// Where the controls of the maximised window stand, in pixels of a window W wide: the question
// box 40 in from both sides, the number filling the left margin beside it, the result centred
// under the question, the left answers at the question's left and the right ones 2415 twips
// (161 pixels) in from its right edge. Every top and height is the design's (twips / 15): the
// question 360 + 2295, the number 375 high, the results 2880 and 2055 x 375, the option buttons
// 255 square at 3480 and 4320, the markers 540 square at 3360 and 4200.
void ExpectDesignedPlaces(const frmProb& w) {
    // Worked numbers, twips divided by 15: question 360 and 2295 give 24 and 153, heights of 375
    // give 25, the result top 2880 gives 192 and its width 2055 gives 137, options 3480 and 4320
    // give 232 and 288, markers 3360 and 4200 give 224 and 280, and the squares of 255 and 540
    // give 17 and 36.
    const int W = w.width();
    const QRect question = w.txtQuestion()->geometry();
    EXPECT_EQ(question, QRect(40, 24, W - 80, 153));
    EXPECT_EQ(w.lblNumber()->geometry(), QRect(0, 24, 40, 25));
    for (int k = 0; k < 3; ++k) {
        const QRect result = w.lblResult(k)->geometry();
        EXPECT_EQ(result.size(), QSize(137, 25)) << k;
        EXPECT_EQ(result.top(), 192) << k;
        // (600 + 15 (W - 80) / 2 - 1027) twips
        EXPECT_NEAR(result.left(), (600 + 15 * (W - 80) / 2 - 1027) / 15.0, 0.5) << k;
    }
    struct Answer {
        int index;
        int option;
        int marker;
        int optionTop;
        int markerTop;
    };
    // Left options sit at 81 pixels, 41 past their markers at 40; right options sit 161 pixels in
    // from the question's right edge, with their markers 41 to the left.
    const Answer answers[] = {{0, 81, 40, 232, 224},
                              {1, 81, 40, 288, 280},
                              {2, W - 40 - 161, W - 40 - 161 - 41, 232, 224},
                              {3, W - 40 - 161, W - 40 - 161 - 41, 288, 280}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.index);
        EXPECT_EQ(w.optAnswer(a.index)->geometry(), QRect(a.option, a.optionTop, 17, 17));
        EXPECT_EQ(w.picCorrect(a.index)->geometry(), QRect(a.marker, a.markerTop, 36, 36));
        EXPECT_EQ(w.picIncorrect(a.index)->geometry(), QRect(a.marker, a.markerTop, 36, 36));
        const QRect text = w.lblAnswer(a.index)->geometry();
        EXPECT_EQ(text.left(), a.option + 17);
        // The answer text is centred on its option button's row, within one pixel.
        EXPECT_NEAR(text.top() + text.height() / 2.0, a.optionTop + 17 / 2.0, 1.0);
        EXPECT_EQ(text.size(), w.lblAnswer(a.index)->sizeHint()) << "sized to its text";
    }
}

// Maximised on a screen of 1024 x 768 or 1280 x 1024, the window spreads its controls over its
// width as designed, whatever the question's length: a short question, a long one and one with
// a table stand in the same box, which scrolls what it does not hold.
TEST_F(ProblemWindow, MaximisedTheControlsStandAsDesignedWhateverTheQuestion) {
    const QSize screens[] = {QSize(1024, 768), QSize(1280, 1024)};
    // Three real templates, each on a fresh run with the previous window deleted.
    for (const std::int16_t id : {std::int16_t{1000}, std::int16_t{1436}, std::int16_t{2501}}) {
        test::ResetGlobals();
        delete window;
        frmProb& w = Start({id}, true);
        ASSERT_NE(w.ProbTemplate(), nullptr) << id;
        ASSERT_TRUE(Sub()->isMaximized());
        for (const QSize screen : screens) {
            SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
                         ", id " + std::to_string(id));
            main.resize(screen);
            // Events are processed so the resize reaches the window's layout code before the
            // checks.
            QCoreApplication::processEvents();
            // Wider than half the screen shows the window still fills the main window as a
            // maximised child.
            ASSERT_GT(w.width(), screen.width() / 2);
            ExpectDesignedPlaces(w);
            const QScrollBar* bar = w.txtQuestion()->verticalScrollBar();
            const int text = static_cast<int>(w.txtQuestion()->document()->size().height());
            // The scroll range plus one page must reach the document's height, so even a question
            // too long for the box can be read to its end.
            EXPECT_GE(bar->maximum() + bar->pageStep(), text) << "every line can be scrolled to";
        }
    }
}

// The design's own example: a client area 1024 pixels wide (15360 twips) puts the question box
// from 600 to 14760 twips and the right column's option buttons at 14760 - (255 + 2160) = 12345.
TEST_F(ProblemWindow, AClientAreaOf1024PixelsPlacesTheRightColumnAt12345Twips) {
    frmProb& w = Start({1500});
    // A first resize lets the frame's extra width be measured as main.width() − w.width(); the
    // second then makes the window exactly 1024 pixels wide.
    main.resize(1200, 800);
    QCoreApplication::processEvents();
    main.resize(1024 + main.width() - w.width(), 800);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.width(), 1024);
    // 40 pixels × 15 = 600 twips.
    EXPECT_EQ(w.txtQuestion()->x() * 15, 600);
    // right() is the last pixel, so + 1 gives the edge: 984 × 15 = 14760.
    EXPECT_EQ((w.txtQuestion()->geometry().right() + 1) * 15, 14760);
    // 1024 − 40 − 161 = 823 pixels, and 823 × 15 = 12345 twips.
    EXPECT_EQ(w.optAnswer(2)->x() * 15, 12345);
    EXPECT_EQ(w.optAnswer(3)->x() * 15, 12345);
}

// A window that is not maximised keeps its controls where they are when it is resized, and so
// does a maximised one too narrow (6000 twips) or too low (the question, a result and two option
// buttons: 3180 twips) for them.
TEST_F(ProblemWindow, AWindowNotMaximisedOrTooSmallMovesNothing) {
    frmProb& w = Start({1500});
    main.resize(1280, 1024);
    QCoreApplication::processEvents();
    // Collects the geometry of every control the layout moves, so before and after can be compared
    // whole.
    const auto places = [&w] {
        std::vector<QRect> all = {w.txtQuestion()->geometry(), w.lblNumber()->geometry(),
                                  w.lblResult(0)->geometry()};
        for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
            all.push_back(w.optAnswer(i)->geometry());
            all.push_back(w.picCorrect(i)->geometry());
            all.push_back(w.lblAnswer(i)->geometry());
        }
        return all;
    };
    const std::vector<QRect> before = places();
    Sub()->showNormal();
    Sub()->resize(900, 600);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Sub()->isMaximized());
    ASSERT_LT(w.width(), 1000);
    EXPECT_EQ(places(), before) << "not maximised";

    Sub()->showMaximized();
    main.resize(1024, 768);
    QCoreApplication::processEvents();
    const std::vector<QRect> maximised = places();
    // Maximising on a smaller screen must move something, or the later checks would prove nothing.
    ASSERT_NE(maximised, before);
    // 380 × 15 = 5700 twips, under the 6000-twip minimum width.
    w.resize(380, w.height());
    EXPECT_EQ(places(), maximised) << "380 pixels wide";
    // 200 × 15 = 3000 twips, under the 3180-twip minimum height.
    w.resize(700, 200);
    EXPECT_EQ(places(), maximised) << "200 pixels high";
}

// The answers are chosen on their option buttons and their texts, nowhere else: a click beside
// an answer's text or between the answers chooses nothing. The window shows its tiled
// background, the question box and the result labels their usual look, and the pointer stays
// the arrow over the answers.
TEST_F(ProblemWindow, OnlyTheOptionButtonsAndTheirTextsChooseAnAnswer) {
    frmProb& w = Start({1500});
    main.resize(1280, 1024);
    QCoreApplication::processEvents();
    const QRect text = w.lblAnswer(0)->geometry();
    // Three empty spots: right of answer 0's text, under the marker column at y 320 (past the
    // lower markers, which end at 316), and at y 262, between the answer rows.
    for (const QPoint beside : {QPoint(text.right() + 20, text.center().y()),
                                QPoint(w.picCorrect(0)->x() + 10, 320), QPoint(text.left(), 262)}) {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, beside);
        // No child widget at the spot means there is nothing there to take the click.
        EXPECT_EQ(w.childAt(beside), nullptr) << beside.x() << ", " << beside.y();
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.optAnswer(i)->isChecked()) << i;
        EXPECT_FALSE(Shows(w.picCorrect(i)) || Shows(w.picIncorrect(i))) << i;
        EXPECT_EQ(w.lblAnswer(i)->cursor().shape(), Qt::ArrowCursor) << i;
    }
    EXPECT_FALSE(Shows(w.lblResult(0)) || Shows(w.lblResult(1)));
    EXPECT_TRUE(w.txtQuestion()->styleSheet().isEmpty());
    // Nothing but the background where no control stands.
    const QImage shown = w.grab().toImage();
    const QImage tile = BackgroundBitmap().toImage();
    for (const QPoint empty : {QPoint(w.width() / 2, 5), QPoint(w.width() / 2, w.height() - 5),
                               QPoint(5, w.height() / 2), QPoint(w.width() / 2, 262)}) {
        // The tile repeats from the window's corner, so the pixel at (x, y) must match the tile at
        // (x mod width, y mod height).
        EXPECT_EQ(shown.pixelColor(empty),
                  tile.pixelColor(empty.x() % tile.width(), empty.y() % tile.height()))
            << empty.x() << ", " << empty.y();
    }
    // Its text chooses it.
    QTest::mouseClick(w.lblAnswer(2), Qt::LeftButton);
    EXPECT_TRUE(w.optAnswer(2)->isChecked());
}

// The number and the verdict are bordered labels on the button face; the answer texts let the
// tiled background show through.
TEST_F(ProblemWindow, TheNumberAndTheVerdictStandOnTheButtonFaceAndTheAnswersOnTheTile) {
    frmProb& w = Start({1500});
    main.resize(1280, 1024);
    QCoreApplication::processEvents();
    // Clicking the correct answer shows the Correct label, so its ground can be sampled.
    w.optAnswer(2)->click();
    ASSERT_TRUE(Shows(w.lblResult(0)));
    const QImage shown = w.grab().toImage();
    const QColor face = w.palette().color(QPalette::Button);
    const QImage tile = BackgroundBitmap().toImage();
    ASSERT_NE(face, tile.pixelColor(3, 3)) << "the two grounds must differ for the test to see";
    // The number and the verdict labels are sampled three pixels inside their top-left corners.
    for (const QLabel* label : {w.lblNumber(), w.lblResult(0)}) {
        // Inside the border, clear of the centred caption.
        const QPoint inside = label->geometry().topLeft() + QPoint(3, 3);
        EXPECT_EQ(shown.pixelColor(inside), face) << label->objectName().toStdString();
    }
    for (int i = 0; i < 4; ++i) {
        const QPoint corner = w.lblAnswer(i)->geometry().topLeft();
        // An answer text's corner must show the tile, not a ground of its own.
        EXPECT_EQ(shown.pixelColor(corner),
                  tile.pixelColor(corner.x() % tile.width(), corner.y() % tile.height()))
            << i;
    }
}

TEST_F(ProblemWindow, TypedKeysNeverChangeTheQuestion) {
    frmProb& w = Start({1500});
    const QString question = w.txtQuestion()->toPlainText();
    // Typed keys and Backspace reach the question box, yet its text stays the same.
    QTest::keyClicks(w.txtQuestion(), QStringLiteral("abc"));
    QTest::keyClick(w.txtQuestion(), Qt::Key_Backspace);
    EXPECT_EQ(w.txtQuestion()->toPlainText(), question);
}

TEST_F(ProblemWindow, TwoNewProblemsOfOneIdNeverShareAWording) {
    // Both first draws pick wording 1; the second is drawn again.
    ScriptedRandom draws{0.1f, 0.1f, 0.9f};
    // Three draws are scripted; the test checks at the end that all three were used.
    ScopedRandomSource scripted(draws);
    frmProb& w = Start({1500, 1500});
    EXPECT_EQ(w.ProbTemplate()->ProblemChoice(), 1);
    Next(w);
    // The second problem's first draw repeated the last wording and was drawn again, giving
    // wording 2.
    EXPECT_EQ(w.ProbTemplate()->ProblemChoice(), 2);
    EXPECT_EQ(w.LastChoice(), 2);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(w.lblNumber()->text(), "2");
}

// --- Scoring --------------------------------------------------------------------------------

TEST_F(ProblemWindow, AFirstClickOnTheCorrectAnswerScoresAndLaterClicksOnlyMark) {
    // With `correct` at 2, the first click on answer 2 scores: it is marked, made bold, the
    // verdict reads Correct and the count becomes 1.
    frmProb& w = Start({1500});
    w.optAnswer(2)->click();
    EXPECT_TRUE(Shows(w.picCorrect(2)));
    EXPECT_TRUE(Bold(w.lblAnswer(2)));
    EXPECT_TRUE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 1);

    // A later wrong click only marks: answer 0 gets the incorrect marker and the grey colour (128,
    // 128, 128), which the window stores as 8421504. The verdict and the count do not change.
    w.optAnswer(0)->click();
    EXPECT_TRUE(Shows(w.picIncorrect(0)));
    EXPECT_EQ(w.AnswerColour(0), 8421504);
    EXPECT_EQ(TextColour(w.lblAnswer(0)), QColor(128, 128, 128));
    EXPECT_FALSE(Bold(w.lblAnswer(0)));
    EXPECT_TRUE(Shows(w.lblResult(0)));
    EXPECT_FALSE(Shows(w.lblResult(1)));
    EXPECT_EQ(w.NumberCorrect(), 1);
    EXPECT_TRUE(pauses.empty()) << "a first mark does not wait";
}

TEST_F(ProblemWindow, AFirstClickOnAWrongAnswerDecidesAndTheCorrectOneIsOnlyMarked) {
    frmProb& w = Start({1500});
    // A first wrong click decides the problem as Incorrect; marking the right answer afterwards
    // makes it bold and shows its marker, but the verdict stays and nothing is scored.
    w.optAnswer(1)->click();
    EXPECT_TRUE(Shows(w.picIncorrect(1)));
    EXPECT_TRUE(Shows(w.lblResult(1)));
    EXPECT_EQ(w.NumberCorrect(), 0);

    w.optAnswer(2)->click();
    EXPECT_TRUE(Shows(w.picCorrect(2)));
    EXPECT_TRUE(Bold(w.lblAnswer(2)));
    EXPECT_TRUE(Shows(w.lblResult(1)));
    EXPECT_FALSE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 0);
}

TEST_F(ProblemWindow, AMarkedAnswerClickedAgainBlinksAfterASecondAndChangesNothing) {
    frmProb& w = Start({1500});
    w.optAnswer(1)->click(); // wrong: Incorrect
    w.optAnswer(2)->click(); // right, but not scored
    std::vector<std::string> seen;
    // Takes a snapshot of the four markers at each pause. Clicking answer 1 hides its incorrect
    // marker for the second ("--C-"); clicking answer 2 hides its correct marker while answer 1's
    // marker is back ("-IC-").
    ScopedPause watch([&](int ms) {
        pauses.push_back(ms);
        seen.push_back(std::string(Shows(w.picCorrect(1)) ? "C" : "-") +
                       (Shows(w.picIncorrect(1)) ? "I" : "-") +
                       (Shows(w.picCorrect(2)) ? "C" : "-") +
                       (Shows(w.picIncorrect(2)) ? "I" : "-"));
    });
    w.optAnswer(1)->click();
    w.optAnswer(2)->click();
    EXPECT_EQ(pauses, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(seen, (std::vector<std::string>{"--C-", "-IC-"})) << "hidden while it waits";
    EXPECT_TRUE(Shows(w.picIncorrect(1)));
    EXPECT_FALSE(Shows(w.picCorrect(1)));
    EXPECT_TRUE(Shows(w.picCorrect(2)));
    EXPECT_FALSE(Shows(w.picIncorrect(2)));
    EXPECT_EQ(w.AnswerColour(1), 8421504);
    EXPECT_TRUE(Bold(w.lblAnswer(2)));
    EXPECT_TRUE(Shows(w.lblResult(1)));
    EXPECT_FALSE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 0);
}

TEST_F(ProblemWindow, AClickWhileTheWindowWaitsIsHandledAfterTheWait) {
    frmProb& w = Start({1500});
    w.optAnswer(0)->click();
    bool markedDuringWait = true;
    // A click that arrives during the one-second wait is not marked while the wait lasts; it is
    // handled once the wait ends.
    ScopedPause clickMeanwhile([&](int ms) {
        pauses.push_back(ms);
        w.optAnswer(3)->click();
        markedDuringWait = Shows(w.picIncorrect(3));
    });
    w.optAnswer(0)->click();
    EXPECT_FALSE(markedDuringWait);
    EXPECT_TRUE(Shows(w.picIncorrect(3)));
    EXPECT_TRUE(Shows(w.picIncorrect(0)));
    EXPECT_EQ(pauses, std::vector<int>{1000});
}

TEST_F(ProblemWindow, ClickingAnAnswerTextSelectsAndScoresItsAnswer) {
    frmProb& w = Start({1500});
    // A click on an answer's text checks its option and scores it, the same as a click on the
    // button.
    QTest::mouseClick(w.lblAnswer(2), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(w.optAnswer(2)->isChecked());
    EXPECT_TRUE(Shows(w.picCorrect(2)));
    EXPECT_EQ(w.NumberCorrect(), 1);
}

TEST_F(ProblemWindow, TheCountAndTheHighestNumberLastTheWholeRun) {
    // Two correct answers are scored. Returning to the first problem keeps both the count and the
    // highest number; the revisited problem is already decided.
    frmProb& w = Start({1500, 1501, 1502});
    w.optAnswer(2)->click();
    Next(w);
    w.optAnswer(2)->click();
    Next(w);
    EXPECT_EQ(w.HighestProblem(), 3);
    Previous(w);
    Previous(w);
    EXPECT_EQ(w.lblNumber()->text(), "1");
    EXPECT_EQ(w.HighestProblem(), 3);
    w.optAnswer(2)->click(); // a revisited, answered problem scores no more
    EXPECT_EQ(w.NumberCorrect(), 2);
}

// --- The answer-marker block ----------------------------------------------------------------

// The window keeps nothing of the problem's answers or the score: they are the run's, in its
// session and tally, and the window shows what they hold.
TEST_F(ProblemWindow, TheAnswersAndTheScoreAreTheRunsAndTheWindowDrawsThem) {
    correct = 1;
    SetProblems({1500, 1501});
    frmProb& w = NewWindow();
    // A run handed to the window before Load is the one it uses: its Current session is the
    // window's Session, and `run` is pointed at it so Next saves from the same run.
    const auto handed = std::make_shared<RunState>();
    w.SetRun(handed);
    run = handed; // the run Next writes from
    w.Load();
    ASSERT_EQ(&w.Session(), &handed->Current());
    w.optAnswer(1)->click();
    w.optAnswer(3)->click();
    EXPECT_EQ(handed->Tally().numberCorrect, 1);
    // Answer 1, the correct one, and answer 3, wrong and greyed, as the session records them; the
    // run's tally counts one correct.
    EXPECT_EQ(handed->Current().Mark(1), (AnswerMark{true, false, false, true, 0}));
    EXPECT_EQ(handed->Current().Mark(3),
              (AnswerMark{false, true, true, false, ProblemSession::kGrey}));
    EXPECT_TRUE(handed->Current().Result(0));
    // What the window shows is drawn from there.
    EXPECT_TRUE(Shows(w.picCorrect(1)) && Bold(w.lblAnswer(1)));
    EXPECT_TRUE(Shows(w.picIncorrect(3)) && w.optAnswer(3)->isChecked());
    EXPECT_EQ(TextColour(w.lblAnswer(3)), QColor(128, 128, 128));
    EXPECT_TRUE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 1);
    // A second click on a marked answer brings its marker back after the pause and changes
    // nothing else.
    w.optAnswer(1)->click();
    EXPECT_EQ(pauses, std::vector<int>{1000});
    EXPECT_TRUE(Shows(w.picCorrect(1)));
    EXPECT_EQ(handed->Tally().numberCorrect, 1);
    Next(w);
    // After Next, the session holds a fresh problem with no marks, and the tally's highest problem
    // is 2.
    EXPECT_EQ(handed->Current().Mark(1), AnswerMark{});
    EXPECT_EQ(handed->Tally().highestProblem, 2);
}

TEST_F(ProblemWindow, WrongThenCorrectIsWrittenAsSeventyBytes) {
    // Layout: each answer is four int16 flags plus an 8-byte colour, 16 bytes, so four answers
    // take 64 bytes. Three int16 verdict flags (Correct, Incorrect, Time's Up) follow, for 70
    // bytes in all. Answer 2, clicked first, is greyed; answer 0, clicked last, is chosen, and the
    // verdict is Incorrect.
    correct = 0;
    frmProb& w = Start({1500});
    w.optAnswer(2)->click();
    w.optAnswer(0)->click();
    const std::string expected = kYes + kNo + kYes + kYes + kZeroDouble + // answer 0
                                 kNo + kNo + kNo + kNo + kZeroDouble +    // answer 1
                                 kNo + kYes + kNo + kNo + kGreyDouble +   // answer 2
                                 kNo + kNo + kNo + kNo + kZeroDouble +    // answer 3
                                 kNo + kYes + kNo;                        // Incorrect
    const std::string written = WrittenBlock();
    EXPECT_EQ(written.size(), 70u);
    EXPECT_EQ(written, expected);
}

TEST_F(ProblemWindow, ATwoAnswerBlockIsThirtyEightBytes) {
    // Two answers take 2 × 16 = 32 bytes, plus 6 for the verdict flags: 38 bytes.
    answers = 2;
    correct = 0;
    frmProb& w = Start({1500});
    EXPECT_EQ(WrittenBlock(), std::string(38, '\0')) << "an unanswered problem is all zeros";
    w.optAnswer(1)->click();
    const std::string expected = kNo + kNo + kNo + kNo + kZeroDouble + kNo + kYes + kYes + kNo +
                                 kGreyDouble + kNo + kYes + kNo;
    EXPECT_EQ(WrittenBlock(), expected);
}

TEST_F(ProblemWindow, AReadBackBlockRestoresTheAnswerAreaWithoutScoring) {
    correct = 0;
    frmProb& w = Start({1500});
    // The same block as in the seventy-byte test: answer 0 right and chosen, answer 2 greyed, the
    // verdict Incorrect.
    const std::string block = kYes + kNo + kYes + kYes + kZeroDouble + kNo + kNo + kNo + kNo +
                              kZeroDouble + kNo + kYes + kNo + kNo + kGreyDouble + kNo + kNo + kNo +
                              kNo + kZeroDouble + kNo + kYes + kNo;
    ASSERT_NO_FATAL_FAILURE(ShowStored(w, block, 7));
    EXPECT_TRUE(Shows(w.picCorrect(0)));
    EXPECT_TRUE(Bold(w.lblAnswer(0)));
    EXPECT_TRUE(w.optAnswer(0)->isChecked());
    EXPECT_TRUE(Shows(w.picIncorrect(2)));
    EXPECT_EQ(w.AnswerColour(2), 8421504);
    EXPECT_EQ(TextColour(w.lblAnswer(2)), QColor(128, 128, 128));
    EXPECT_FALSE(Shows(w.picCorrect(1)) || Shows(w.picIncorrect(1)));
    EXPECT_TRUE(Shows(w.lblResult(1)));
    EXPECT_FALSE(Shows(w.lblResult(0)));
    // The number shown is the record's 7, and reading the block back scores nothing.
    EXPECT_EQ(w.lblNumber()->text(), "7");
    EXPECT_EQ(w.NumberCorrect(), 0);
    EXPECT_EQ(WrittenBlock(), block) << "written back unchanged";

    // The student's next real click is not swallowed: it marks at once, and scores nothing
    // because the problem was scored before.
    QTest::mouseClick(w.optAnswer(3), Qt::LeftButton);
    EXPECT_TRUE(w.optAnswer(3)->isChecked());
    EXPECT_TRUE(Shows(w.picIncorrect(3)));
    EXPECT_EQ(w.AnswerColour(3), 8421504);
    EXPECT_TRUE(Shows(w.lblResult(1)));
    EXPECT_FALSE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 0);
    EXPECT_TRUE(pauses.empty());
}

TEST_F(ProblemWindow, TheFirstRealClickAfterARestoredSelectionScores) {
    correct = 0;
    frmProb& w = Start({1500});
    // Option 3 selected, nothing marked, no result.
    const std::string block =
        std::string(48, '\0') + kNo + kNo + kYes + kNo + kZeroDouble + kNo + kNo + kNo;
    ASSERT_NO_FATAL_FAILURE(ShowStored(w, block));
    ASSERT_TRUE(w.optAnswer(3)->isChecked());
    // Because the restored problem has no verdict, this first real click scores it as Correct.
    QTest::mouseClick(w.optAnswer(0), Qt::LeftButton);
    EXPECT_TRUE(Shows(w.picCorrect(0)));
    EXPECT_TRUE(Shows(w.lblResult(0)));
    EXPECT_EQ(w.NumberCorrect(), 1);
}

// The save file numbers the run's records after its own (the first of this run is its fourth);
// the stored problem, read from both files in step, shows the run's number and answer area.
TEST_F(ProblemWindow, AStoredProblemShowsTheRunsNumberNotTheSaveFiles) {
    const std::string path = folder / "saved.zav";
    // A save file that already holds three records.
    ASSERT_TRUE(test::WriteSaveFile(path, {"first", "second", "third"}));
    frmProb& w = Start({1500});
    w.optAnswer(1)->click();
    Next(w);
    // Opened after the run's first problem was saved, the save file counts four records.
    ASSERT_TRUE(G().Files.OpenSaveFile(path, "saved.zav", true).Done());
    ASSERT_EQ(G().Files.SaveFile().count(), 4);
    // The stored problem is read from the run's temporary file, so the run's own number and answer
    // area come back.
    Previous(w);
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(G().ProblemNumber, 1);
    EXPECT_EQ(w.lblNumber()->text(), "1");
    EXPECT_TRUE(w.optAnswer(1)->isChecked());
    EXPECT_TRUE(Shows(w.picIncorrect(1)));
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemWindow, AStoredTimesUpShowsAndAnOddColourComesBackBlack) {
    frmProb& w = Start({1500});
    // Answer 0's colour is a double with every bit set but the top one, a NaN; answers 1 to 3 are
    // blank, and the last verdict flag is 5.
    std::string block = std::string(8, '\0') + "\xff\xff\xff\xff\xff\xff\xff\x7f" +
                        std::string(48, '\0') + kNo + kNo + Int16(5);
    ASSERT_NO_FATAL_FAILURE(ShowStored(w, block));
    // A verdict flag that is neither -1 nor 0 still counts as set, so Time's Up shows.
    EXPECT_TRUE(Shows(w.lblResult(2)));
    EXPECT_EQ(w.AnswerColour(0), 0) << "a NaN is no colour";
}

TEST_F(ProblemWindow, AStoredProblemComesBackAsItWasLeft) {
    frmProb& w = Start({1500, 1500}, true);
    const QString question = w.txtQuestion()->toPlainText();
    const QString answer0 = w.lblAnswer(0)->text();
    const std::int16_t right = w.ProbTemplate()->CorrectIdx();
    // The wrong answer is the one after the right one, wrapping past index 3.
    const auto wrong = static_cast<std::int16_t>((right + 1) % 4);
    w.optAnswer(wrong)->click();
    w.optAnswer(right)->click();
    Next(w);
    const std::int16_t lastChoice = w.LastChoice();
    ASSERT_EQ(w.lblNumber()->text(), "2");
    Previous(w);
    EXPECT_EQ(w.txtQuestion()->toPlainText(), question);
    EXPECT_EQ(w.lblAnswer(0)->text(), answer0);
    EXPECT_EQ(w.lblNumber()->text(), "1");
    EXPECT_EQ(G().ProblemNumber, 1);
    EXPECT_TRUE(Shows(w.picIncorrect(wrong)));
    EXPECT_TRUE(Shows(w.picCorrect(right)));
    EXPECT_TRUE(w.optAnswer(right)->isChecked());
    EXPECT_TRUE(Shows(w.lblResult(1)));
    // Reading a stored problem draws nothing, so the last wording stays the one drawn for problem
    // 2.
    EXPECT_EQ(w.LastChoice(), lastChoice) << "a stored problem is no draw";
    EXPECT_EQ(w.NumberCorrect(), 0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemWindow, AStoredProblemGoesThroughItsStepsInOrder) {
    frmProb& w = Start({1500, 1501});
    Next(w);
    log->clear();
    Previous(w);
    // A stored problem skips InitForVars, the wording draw and BuildAnswers; its fields come from
    // FileInProblemBinary, between InitForm and FormatForVars.
    EXPECT_EQ(*log, (Calls{"SetListObject", "templateId 1500", "InitForm", "FileInProblemBinary",
                           "FormatForVars", "GenerateQuestion", "FormatAnswer 0", "FormatAnswer 1",
                           "FormatAnswer 2", "FormatAnswer 3"}));
}

TEST_F(ProblemWindow, AStoredProblemWithNoFileOpenSaysSoAndShowsTheTemplate) {
    SetProblems({1500});
    frmProb& w = NewWindow();
    // With no run started there is no temporary file to read.
    w.ShowProblem(); // no run started: no temporary file
    EXPECT_EQ(notices, (std::vector<std::pair<QString, QString>>{
                           {QStringLiteral("Error"), QStringLiteral("Encountered Error #18")}}));
    // Besides the error notice, the template is still shown with its unset wording 0.
    EXPECT_EQ(w.txtQuestion()->toPlainText(), "Question 1500 wording 0\tafter a tab");
}

// --- Ids without a class and damaged records --------------------------------------------------

// 2009 and 2010 belong to no family, whichever families the program serves.

TEST_F(ProblemWindow, AnIdWithoutAClassIsSkippedForTheNextOne) {
    // Real templates: 2009 has no class, so it is reported once and removed from the list, and
    // 1500 is shown in its place.
    frmProb& w = Start({2009, 1500}, true);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoClassMessage.toStdString()});
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(w.ProbTemplate()->templateId(), 1500);
    EXPECT_EQ(G().ProblemList.count(), 1);
    EXPECT_EQ(G().ProblemList.ID(), 1500);
    EXPECT_FALSE(w.txtQuestion()->toPlainText().isEmpty());
    EXPECT_TRUE(Shows(w.optAnswer(3)));
}

TEST_F(ProblemWindow, WithNoIdLeftTheProblemAreaStaysEmpty) {
    // With every id dropped there is no template: the question is empty, no answer shows and the
    // number still reads 1.
    frmProb& w = Start({2009, 2010}, true);
    EXPECT_EQ(dialogs.Texts().size(), 2u);
    EXPECT_EQ(w.ProbTemplate(), nullptr);
    EXPECT_TRUE(w.txtQuestion()->toPlainText().isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shows(w.optAnswer(i)));
        EXPECT_FALSE(Shows(w.lblAnswer(i)));
    }
    EXPECT_EQ(w.lblNumber()->text(), "1");
    // A click with no template must neither score nor fail.
    w.optAnswer(0)->click(); // nothing to score, nothing to break
    EXPECT_EQ(w.NumberCorrect(), 0);
}

TEST_F(ProblemWindow, AnIdWithoutAClassAtTheEndOfTheSetWrapsAndKeepsTheRunInStep) {
    // 2009 is sent to the real lookup, which has no class for it, while 1500 stays scripted.
    unserved = {2009};
    frmProb& w = Start({1500, 2009});
    w.optAnswer(2)->click();
    // Moving on from 1500 meets 2009 at the end of the set. It is dropped and the list wraps to
    // 1500 as problem 2, leaving one id, which is now the last.
    Next(w);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoClassMessage.toStdString()});
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(w.ProbTemplate()->templateId(), 1500);
    EXPECT_EQ(w.lblNumber()->text(), "2");
    EXPECT_EQ(G().ProblemList.count(), 1);
    EXPECT_TRUE(G().ProblemList.IsLastTemplate());
    // Back on problem 1: the file and the set still agree.
    Previous(w);
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(w.lblNumber()->text(), "1");
    EXPECT_TRUE(Shows(w.picCorrect(2)));
    EXPECT_EQ(dialogs.Texts().size(), 1u) << "the dropped id is not met again";
}

// A review file: one record per (template, problem number).
void WriteReviewFile(const std::string& path,
                     std::vector<std::pair<TemplateClass*, std::int16_t>> records) {
    // Records are written in the given order, each under its number.
    CFile file;
    file.setName(path);
    ASSERT_TRUE(file.OpenFileSave());
    test::RecordingAnswerMarkers markers;
    for (auto& [problem, number] : records) {
        // Each record's marker block is sized to its template's answer count, so the block fits
        // the template that reads it.
        markers.state.options.resize(static_cast<std::size_t>(problem->numAns()));
        file.FileOutProblemBinary(&markers, *problem, number);
    }
    file.CloseFile();
}

std::unique_ptr<TemplateClass> CashFlowProblem(std::int16_t id) {
    // Runs the window's new-problem steps on a real template, always with wording 1, so its
    // question can be compared with the window's.
    std::unique_ptr<TemplateClass> problem = GetClassFromTemplate(id);
    problem->SetListObject(&G().NameList());
    problem->setTemplateId(id);
    problem->InitForm();
    problem->InitForVars();
    problem->setProblemChoice(1);
    problem->FormatForVars();
    problem->BuildAnswers();
    return problem;
}

void OpenReview(const std::string& path) {
    Globals& g = G();
    // Opens the review file, reads the first record's form name and moves the list to its first
    // template, as the run does before the window shows a record.
    g.Files.ReviewFile().setName(path);
    g.Files.ReviewFile().settitle("review.zav");
    ASSERT_TRUE(g.Files.ReviewFile().OpenFileReview(g.ProblemList));
    std::string code;
    ASSERT_TRUE(g.Files.ReviewFile().ReadProblemFileFormName(code));
    g.ProblemList.NextTemplate();
}

TEST_F(ProblemWindow, AReviewedRecordWithoutAClassIsPassedOverInStep) {
    // The first record belongs to an id with no class, the second to a real cash-flow problem.
    test::FakeTemplate noClass(2009, "no class serves me");
    std::unique_ptr<TemplateClass> good = CashFlowProblem(1501);
    const std::string path = folder / "review.zav";
    WriteReviewFile(path, {{&noClass, 1}, {good.get(), 2}});
    OpenReview(path);
    frmProb& w = NewWindow(true);
    w.Load();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoClassMessage.toStdString()});
    // The record without a class is reported and left empty; a review run does not open the run's
    // temporary file.
    EXPECT_EQ(w.ProbTemplate(), nullptr);
    EXPECT_FALSE(G().Files.TempProblemFile().IsFileOpen()) << "a review opens no temporary file";
    EXPECT_EQ(main.txtStatMessage()->text(), "Practicing problems from a file");

    // The review moves on as its navigation will: the next record is read whole.
    Globals& g = G();
    // Moving on as the navigation would: next record, next template, then its form name.
    g.Files.ReviewFile().GetNextProb();
    g.ProblemList.NextTemplate();
    std::string code;
    ASSERT_TRUE(g.Files.ReviewFile().ReadProblemFileFormName(code));
    EXPECT_EQ(code, "DCF");
    w.ShowProblem();
    ASSERT_NE(w.ProbTemplate(), nullptr);
    EXPECT_EQ(w.txtQuestion()->toPlainText().toStdString(), good->GenerateQuestion());
    // The second record shows its own number, 2.
    EXPECT_EQ(w.lblNumber()->text(), "2");
}

TEST_F(ProblemWindow, ADamagedRecordLeavesAnEmptyProblemAndNoCrash) {
    // The chain is sound, but the block is far too short for a cash-flow problem.
    test::FakeTemplate shortBlock(1500, "x");
    const std::string path = folder / "review.zav";
    WriteReviewFile(path, {{&shortBlock, 1}});
    OpenReview(path);
    frmProb& w = NewWindow(true);
    w.Load();
    EXPECT_EQ(w.ProbTemplate(), nullptr);
    EXPECT_TRUE(w.txtQuestion()->toPlainText().isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shows(w.optAnswer(i)));
        EXPECT_FALSE(Shows(w.picCorrect(i)) || Shows(w.picIncorrect(i)));
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(Shows(w.lblResult(k)));
    }
}

// --- Starting the run -----------------------------------------------------------------------

TEST_F(ProblemWindow, ARunTheNavigationDoesNotBeginEndsAtOnce) {
    // If BeginRun refuses, the window ends the session at once and never builds a template.
    navigation.begin = false;
    frmProb& w = Start({1500});
    EXPECT_EQ(navigation.calls, (Calls{"BeginRun", "EndProblemSession"}));
    EXPECT_EQ(w.ProbTemplate(), nullptr);
    EXPECT_TRUE(log->empty());
}

TEST_F(ProblemWindow, APractitionerGetsTheWorksheetAndTheProblemWaitsBehindIt) {
    // A practitioner's run opens the worksheet for the problem window and minimises the problem
    // behind it.
    G().runMode = RunMode::Practitioner;
    Start({1500});
    EXPECT_EQ(aids.calls, Calls{"ShowWorksheet problem"});
    EXPECT_TRUE(Sub()->isMinimized());
}

TEST_F(ProblemWindow, TheSaveCountAndSkipFollowTheFiles) {
    frmProb& w = Start({1500, 1501});
    // Toolbar key 5, skip ahead, is off while the newest problem is shown and on once there is a
    // later one.
    EXPECT_EQ(BarState(main.barTop(), 5), ButtonBar::Disabled) << "a new problem is the last";
    Next(w);
    Previous(w);
    EXPECT_EQ(BarState(main.barTop(), 5), ButtonBar::Normal);
    // Nothing in the new file yet (the file the test's commands open takes none of the run's
    // problems): the problem on display would be its first.
    EXPECT_EQ(main.txtStatCount()->text(), "");
    // A save file opened from the menu sets the status count to 1: the problem on display would be
    // its first record.
    commands.saveTo = folder / "saved.zav";
    EXPECT_TRUE(w.MenuClick(0));
    EXPECT_EQ(main.txtStatCount()->text(), "1");
}

// --- Menus, toolbar and sidebar -------------------------------------------------------------

struct ModeCase {
    // The permissions matter only in Test mode; the sidebar and menu lists hold the keys expected
    // to be enabled.
    RunMode mode;
    bool calc, aide, help, text;
    std::vector<int> sidebarOn; // keys 10-16 enabled
    std::vector<int> windowOn;  // menu items 20-26 enabled
};

TEST_F(ProblemWindow, ActivationSetsBarsAndMenusByModeAndPermission) {
    // clang-format off
    const ModeCase cases[] = {
        {RunMode::Practice, false, false, false, false, {10, 11, 12, 13, 14, 15, 16},
         {20, 21, 22, 23, 24, 25, 26}},
        {RunMode::Practitioner, false, false, false, false, {10, 11, 12, 15, 16},
         {21, 22, 25, 26}},
        {RunMode::Test, true, true, true, true, {10, 13, 15, 16}, {20, 23, 25, 26}},
        {RunMode::Test, false, false, false, false, {10}, {20}},
        {RunMode::Test, false, false, true, false, {10, 15}, {20, 25}},
    };
    // clang-format on
    frmProb& w = Start({1500});
    // Each row sets the mode and permissions and re-activates the same window. For example, Test
    // with only help allowed enables sidebar keys 10 and 15 and menu items 20 and 25.
    for (const ModeCase& c : cases) {
        Globals& g = G();
        g.runMode = c.mode;
        // Permissions matter in a test only; outside one they are all off here on purpose.
        g.ZavCalcAllowed = c.calc;
        g.ZavAideAllowed = c.aide;
        g.ZavHelpAllowed = c.help;
        g.ZavTextAllowed = c.text;
        w.Activate();
        const bool test = c.mode == RunMode::Test;
        // The calculator is always available outside a test; in a test it needs its permission.
        const bool calc = !test || c.calc;
        const std::string label = "mode " + std::to_string(static_cast<int>(c.mode));
        for (int btn : {0, 1, 3, 4}) {
            EXPECT_EQ(BarState(main.barTop(), btn), ButtonBar::Normal) << label << " tb " << btn;
        }
        EXPECT_EQ(BarState(main.barTop(), 2), calc ? ButtonBar::Normal : ButtonBar::Disabled)
            << label;
        EXPECT_EQ(BarState(main.barTop(), 5), ButtonBar::Disabled) << label;
        // Key 10, the problem window itself, shows as active in every mode.
        EXPECT_EQ(BarState(main.barSide(), 10), ButtonBar::Active) << label;
        for (int key = 11; key <= 16; ++key) {
            const bool on = std::count(c.sidebarOn.begin(), c.sidebarOn.end(), key) > 0;
            EXPECT_EQ(BarState(main.barSide(), key), on ? ButtonBar::Normal : ButtonBar::Disabled)
                << label << " sb " << key;
        }
        for (int item = 20; item <= 26; ++item) {
            const bool on = std::count(c.windowOn.begin(), c.windowOn.end(), item) > 0;
            EXPECT_EQ(main.MenuItem(static_cast<std::int16_t>(item))->isEnabled(), on)
                << label << " menu " << item;
        }
        for (int item : {6, 7, 8, 9, 10, 27, 28}) {
            EXPECT_TRUE(main.MenuItem(static_cast<std::int16_t>(item))->isEnabled())
                << label << " menu " << item;
        }
        // Menu items 0 to 2 are off during a test; item 3 stays off because no file is open.
        for (int item : {0, 1, 2}) {
            EXPECT_EQ(main.MenuItem(static_cast<std::int16_t>(item))->isEnabled(), !test)
                << label << " file " << item;
        }
        EXPECT_FALSE(main.MenuItem(3)->isEnabled()) << label << " no file to close";
        EXPECT_EQ(main.MenuItem(11)->isEnabled(), calc) << label;
        EXPECT_FALSE(main.MenuItem(12)->isEnabled()) << label;
        EXPECT_FALSE(main.MenuItem(18)->isEnabled()) << label;
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemWindow, TheToolbarTipsAreTheProblemWindows) {
    frmProb& w = Start({1500});
    w.Activate();
    EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to Sub-topics Form");
    EXPECT_EQ(main.barTop()->Button("1")->toolTip(), "Previous Problem");
    EXPECT_EQ(main.barTop()->Button("2")->toolTip(), "ZavCalc");
    EXPECT_EQ(main.barTop()->Button("3")->toolTip(), "Help");
    EXPECT_EQ(main.barTop()->Button("4")->toolTip(), "Next Problem");
    EXPECT_EQ(main.barTop()->Button("5")->toolTip(), "Skip Ahead to Last Problem");
}

TEST_F(ProblemWindow, AnUnknownRunModeIsReportedAndProblemStaysActive) {
    frmProb& w = Start({1500});
    // 7 is outside the run modes the window knows.
    G().runMode = static_cast<RunMode>(7);
    dialogs.Clear();
    w.Activate();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0],
              (Message{"Unknown run mode", "Marovin", MsgButtons::Ok, MsgIcon::Critical}));
    // After the critical message the sidebar still shows the problem window as active.
    EXPECT_EQ(BarState(main.barSide(), 10), ButtonBar::Active);
}

TEST_F(ProblemWindow, TheStatusTextFollowsTheModeAndTheReview) {
    frmProb& w = Start({1500});
    w.UpdateStatBar();
    EXPECT_EQ(main.txtStatMessage()->text(), "Practicing new problems");
    G().runMode = RunMode::Test;
    w.UpdateStatBar();
    EXPECT_EQ(main.txtStatMessage()->text(), "Taking a test");
    G().runMode = RunMode::Practice;
    test::FakeTemplate one(1500, "one");
    WriteReviewFile(folder / "r.zav", {{&one, 1}});
    G().Files.ReviewFile().setName(folder / "r.zav");
    CTemplate ids;
    ASSERT_TRUE(G().Files.ReviewFile().OpenFileReview(ids));
    w.UpdateStatBar();
    EXPECT_EQ(main.txtStatMessage()->text(), "Practicing problems from a file");
    // A hover message from the main window is replaced by the mode text as soon as the mouse moves
    // over the problem window.
    main.StatBarMessage("hover text");
    QTest::mouseMove(&w, QPoint(300, 400));
    QTest::mouseMove(&w, QPoint(310, 410));
    EXPECT_EQ(main.txtStatMessage()->text(), "Practicing problems from a file");
}

TEST_F(ProblemWindow, TheToolbarHoverTexts) {
    frmProb& w = Start({1500});
    const std::pair<int, const char*> own[] = {{0, "Go back to the sub-topic selection screen"},
                                               {1, "Go back to the previous problem"},
                                               {4, "Go forward to the next problem"}};
    for (const auto& [btn, text] : own) {
        // TBMessage returns true only for keys whose hover text is the window's own (0, 1 and 4);
        // for 2, 3 and 5 it returns false and the main window uses its defaults, as key 3 shows
        // below.
        EXPECT_TRUE(w.TBMessage(static_cast<std::int16_t>(btn)));
        EXPECT_EQ(main.txtStatMessage()->text(), text);
    }
    for (int btn : {2, 3, 5}) {
        EXPECT_FALSE(w.TBMessage(static_cast<std::int16_t>(btn))) << btn;
    }
    main.SetActiveChild(&w);
    main.TBMouseMove(3);
    EXPECT_EQ(main.txtStatMessage()->text(), "Start Marovin help");
}

TEST_F(ProblemWindow, EveryMenuCommandWaitsASecondFirst) {
    struct Case {
        std::int16_t index;
        bool handled;
        Calls navigation;
        Calls commands;
        Calls aids;
    };
    // One row per menu index: whether the window handles it and which recorders it reaches.
    // Indices 11, 12, 16, 27 and 28 are left to the main window; 4 calls no recorder but opens the
    // print setup, which is checked once after the loop.
    const Case cases[] = {
        {0, true, {}, {"OpenSaveFile 1"}, {}},
        {1, true, {}, {"OpenSaveFile 3"}, {}},
        {2, true, {"QuitProblems"}, {"OpenReviewFile 2 none"}, {}},
        {3, true, {}, {"CloseProblemFile save"}, {}},
        {4, true, {}, {}, {}},
        {5, true, {}, {}, {"PrintToEditor"}},
        {6, true, {"ExitRun"}, {}, {}},
        {7, true, {"QuitProblems"}, {}, {}},
        {8, true, {"SkipToLastProblem"}, {}, {}},
        {9, true, {"ProbPrev"}, {}, {}},
        {10, true, {"ProbNext"}, {}, {}},
        {20, true, {}, {}, {}},
        {21, true, {}, {}, {"ShowWorksheet problem"}},
        {22, true, {}, {}, {"ShowGraphsheet problem"}},
        {23, true, {}, {}, {"ShowZavAide problem"}},
        {24, true, {}, {}, {"ShowZavDoc problem"}},
        {25, true, {}, {}, {"ShowZavHelp problem"}},
        {26, true, {}, {}, {"ShowZavText problem"}},
        {11, false, {}, {}, {}},
        {12, false, {}, {}, {}},
        {16, false, {}, {}, {}},
        {27, false, {}, {}, {}},
        {28, false, {}, {}, {}},
    };
    frmProb& w = Start({1500});
    for (const Case& c : cases) {
        navigation.calls.clear();
        commands.calls.clear();
        aids.calls.clear();
        pauses.clear();
        // Every index, handled or not, first waits 1000 ms.
        EXPECT_EQ(w.MenuClick(c.index), c.handled) << c.index;
        EXPECT_EQ(pauses, std::vector<int>{1000}) << c.index;
        EXPECT_EQ(navigation.calls, c.navigation) << c.index;
        EXPECT_EQ(commands.calls, c.commands) << c.index;
        EXPECT_EQ(aids.calls, c.aids) << c.index;
    }
    EXPECT_EQ(printSetups, std::vector<std::string>{"window"});
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemWindow, ReviewStaysWhenTheStudentStays) {
    frmProb& w = Start({1500});
    // When the student stays, QuitProblems fails and no review file is opened.
    navigation.quits = false;
    navigation.calls.clear();
    EXPECT_TRUE(w.MenuClick(2));
    EXPECT_EQ(navigation.calls, Calls{"QuitProblems"});
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(ProblemWindow, ExitAndPrevFormWriteIntoAnOpenSaveFileFirst) {
    frmProb& w = Start({1500});
    commands.saveTo = folder / "saved.zav";
    // Opening a save file makes leaving (menu 7 or toolbar 0) call SaveProblemState before
    // QuitProblems.
    ASSERT_TRUE(w.MenuClick(0));
    navigation.calls.clear();
    commands.calls.clear();
    EXPECT_TRUE(w.MenuClick(7));
    EXPECT_EQ(navigation.calls, (Calls{"SaveProblemState", "QuitProblems"}));
    navigation.calls.clear();
    EXPECT_TRUE(w.TBClick(0));
    EXPECT_EQ(navigation.calls, (Calls{"SaveProblemState", "QuitProblems"}));
    // Exit leaves to the run, which writes the problem into the file as it closes it (the
    // problem-run tests show the file).
    navigation.calls.clear();
    EXPECT_TRUE(w.MenuClick(6));
    EXPECT_EQ(navigation.calls, Calls{"ExitRun"});
}

TEST_F(ProblemWindow, CloseWithAReviewEndsTheRunAndWithASaveFileGoesOn) {
    test::FakeTemplate one(1500, "one");
    WriteReviewFile(folder / "r.zav", {{&one, 1}});
    frmProb& w = Start({1500});
    G().Files.ReviewFile().setName(folder / "r.zav");
    CTemplate ids;
    ASSERT_TRUE(G().Files.ReviewFile().OpenFileReview(ids));
    navigation.calls.clear();
    // With a review file open, Close saves through the commands and then ends the session.
    EXPECT_TRUE(w.MenuClick(3));
    EXPECT_EQ(commands.calls, Calls{"CloseProblemFile save"});
    EXPECT_EQ(navigation.calls, Calls{"EndProblemSession"});

    commands.calls.clear();
    navigation.calls.clear();
    commands.saveTo = folder / "saved.zav";
    ASSERT_TRUE(w.MenuClick(1));
    EXPECT_TRUE(w.MenuClick(3));
    // With a save file open instead, Close saves and closes the file, and the run goes on.
    EXPECT_EQ(commands.calls, (Calls{"OpenSaveFile 3", "CloseProblemFile save"}));
    EXPECT_TRUE(navigation.calls.empty()) << "the run goes on with the temporary file";
    // One four-answer problem was written, its 70-byte marker block among the counted bytes.
    EXPECT_EQ(test::ReadBytes(folder / "saved.zav").size(), 4u + 8 + 2 + 6 + 70 + 1);
}

TEST_F(ProblemWindow, TheHiddenSaveButtonWritesOnlyIntoAnOpenSaveFile) {
    frmProb& w = Start({1500});
    // Without a save file, pressing the hidden save button writes nothing.
    w.PressSaveProblem(); // no save file: nothing happens
    CurrentProblemSaver* saver = dynamic_cast<CurrentProblemSaver*>(static_cast<QWidget*>(&w));
    ASSERT_NE(saver, nullptr);
    commands.saveTo = folder / "saved.zav";
    ASSERT_TRUE(w.MenuClick(0));
    w.optAnswer(2)->click();
    saver->PressSaveProblem();
    EXPECT_EQ(G().Files.SaveFile().count(), 1);
    G().Files.SaveFile().CloseFile();
    const std::string saved = test::ReadBytes(folder / "saved.zav");
    // The block is the 70 bytes before the file's last byte. Answer 2's flags begin at 2 × 16 =
    // 32, and the verdict flags begin at 64.
    const std::string block = saved.substr(saved.size() - 71, 70);
    EXPECT_EQ(block.substr(32, 8), kYes + kNo + kYes + kYes) << "answer 2 right and chosen";
    EXPECT_EQ(block.substr(64), kYes + kNo + kNo);
}

TEST_F(ProblemWindow, TheToolbarCommands) {
    frmProb& w = Start({1500});
    navigation.calls.clear();
    EXPECT_TRUE(w.TBClick(0));
    EXPECT_TRUE(w.TBClick(1));
    EXPECT_TRUE(w.TBClick(4));
    EXPECT_TRUE(w.TBClick(5));
    EXPECT_EQ(navigation.calls,
              (Calls{"QuitProblems", "ProbPrev", "ProbNext", "SkipToLastProblem"}));
    EXPECT_TRUE(w.TBClick(3));
    EXPECT_EQ(commands.calls, Calls{"ShowHelp"});
    // Key 2 is not the window's: it returns false and the calculator is left to the main window.
    EXPECT_FALSE(w.TBClick(2));
    EXPECT_TRUE(pauses.empty()) << "toolbar commands do not wait";

    // Through the main window: the calculator is its default, the rest the window's.
    commands.calls.clear();
    navigation.calls.clear();
    main.SetActiveChild(&w);
    // Through the main window, key 2 opens the calculator and key 4 is forwarded to the window's
    // ProbNext.
    main.TBClick(2);
    main.TBClick(4);
    EXPECT_EQ(commands.calls, Calls{"ShowCalculator"});
    EXPECT_EQ(navigation.calls, Calls{"ProbNext"});
}

TEST_F(ProblemWindow, TheMainWindowsMenusReachTheProblemWindow) {
    frmProb& w = Start({1500});
    main.SetActiveChild(&w);
    navigation.calls.clear();
    // Menu 9 reaches the window; 11 and 28 are handled by the main window as the calculator and
    // About.
    main.MenuClick(9);
    main.MenuClick(11);
    main.MenuClick(28);
    EXPECT_EQ(navigation.calls, Calls{"ProbPrev"});
    EXPECT_EQ(commands.calls, (Calls{"ShowCalculator", "ShowAbout"}));
}

TEST_F(ProblemWindow, CommandsThatArriveWhileTheWindowWaitsRunAfterwards) {
    frmProb& w = Start({1500});
    navigation.calls.clear();
    bool ranDuringWait = true;
    ScopedPause meanwhile([&](int ms) {
        pauses.push_back(ms);
        // Only the first pause, the one for menu 9, sends more input: the toolbar click is
        // accepted but deferred, and menu 28 is refused at once.
        if (pauses.size() == 1) {
            EXPECT_TRUE(w.TBClick(4));
            EXPECT_FALSE(w.MenuClick(28)) << "left to the main window at once";
            ranDuringWait = !navigation.calls.empty();
        }
    });
    EXPECT_TRUE(w.MenuClick(9));
    EXPECT_FALSE(ranDuringWait);
    // Both navigation calls run after the wait, in the order they arrived.
    EXPECT_EQ(navigation.calls, (Calls{"ProbPrev", "ProbNext"}));
}

TEST_F(ProblemWindow, SidebarKeysOpenTheirWindowsForTheCaller) {
    frmProb& w = Start({1500});
    QWidget other;
    const std::pair<int, const char*> keys[] = {
        {11, "ShowWorksheet other"}, {12, "ShowGraphsheet other"}, {13, "ShowZavAide other"},
        {14, "ShowZavDoc other"},    {15, "ShowZavHelp other"},    {16, "ShowZavText other"}};
    for (const auto& [key, call] : keys) {
        aids.calls.clear();
        // Sidebar keys 11 to 16 pass the caller through to the aid, so "other" is recorded, not
        // the problem window.
        w.SBClick(static_cast<std::int16_t>(key), &other);
        EXPECT_EQ(aids.calls, Calls{call});
    }
    // Key 17 has no aid: an information box says it is not implemented.
    w.SBClick(17, &other);
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Not implemented yet", "Marovin",
                                                      MsgButtons::Ok, MsgIcon::Information}}));
    main.SetActiveChild(&w);
    aids.calls.clear();
    // The main window's sidebar passes the active child, so the aid records the problem window.
    main.SBClick(12);
    EXPECT_EQ(aids.calls, Calls{"ShowGraphsheet problem"});
}

TEST_F(ProblemWindow, TheProblemButtonBringsTheWindowBack) {
    frmProb& w = Start({1500});
    // The worksheet opened from the sidebar comes to the front.
    auto* worksheet = new QWidget;
    QMdiSubWindow* worksheetSub = main.MdiArea()->addSubWindow(worksheet);
    worksheetSub->showMaximized();
    ASSERT_EQ(main.MdiArea()->activeSubWindow(), worksheetSub);

    // Key 10 pressed from another window maximises and activates the problem window and minimises
    // the caller.
    w.SBClick(10, worksheet);
    EXPECT_TRUE(Sub()->isMaximized());
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), Sub());
    EXPECT_TRUE(worksheetSub->isMinimized());

    // Pressed from the problem window itself, key 10 changes nothing.
    w.SBClick(10, &w);
    EXPECT_TRUE(Sub()->isMaximized()) << "pressed in the problem window itself: nothing";
    EXPECT_TRUE(worksheetSub->isMinimized());

    // Pressed from the main window, it restores the problem window but never minimises the main
    // window.
    w.SBClick(10, &main);
    EXPECT_TRUE(Sub()->isMaximized());
    EXPECT_FALSE(main.isMinimized()) << "the main window is never minimised";
}

TEST_F(ProblemWindow, APractitionersWorksheetStaysWhenTheProblemComesBack) {
    G().runMode = RunMode::Practitioner;
    QMdiSubWindow* worksheetSub = nullptr;
    auto* worksheet = new QWidget;
    // The worksheet becomes a real maximised sub-window when the run opens it.
    aids.onWorksheet = [&] {
        worksheetSub = main.MdiArea()->addSubWindow(worksheet);
        worksheetSub->showMaximized();
    };
    frmProb& w = Start({1500});
    ASSERT_NE(worksheetSub, nullptr);
    EXPECT_TRUE(Sub()->isMinimized());
    EXPECT_TRUE(worksheetSub->isMaximized());
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), worksheetSub);

    // A practitioner's worksheet is not minimised when the problem window comes back, though the
    // problem window is maximised and made active.
    w.SBClick(10, worksheet);
    EXPECT_TRUE(Sub()->isMaximized());
    EXPECT_EQ(main.MdiArea()->activeSubWindow(), Sub());
    EXPECT_FALSE(worksheetSub->isMinimized()) << "a practitioner keeps the worksheet";
}

} // namespace
} // namespace marovin::frmprob_test
