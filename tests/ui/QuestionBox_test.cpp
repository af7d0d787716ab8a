// The question box shows the whole question: for the longest question of every id the program
// serves, the problem window at the size the program opens with shows every line of it, with
// the answers below the box and inside the window; a window too small for it scrolls the box
// to every line and still shows the answers.

#include "practice/frmProb.h"

#include "core/CNameList.h"
#include "core/Globals.h"
#include "shell/frmMain.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TableColumns.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace marovin::questionbox_test {
namespace {

struct Longest {
    std::int16_t id = 0;
    std::string text;
};

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// The question with the most lines (then the most characters) that each served id gives over
// every wording and a few draws of its figures.
std::vector<Longest> LongestQuestions() {
    RecordingDialogs quiet;
    ScopedDialogs guard(quiet);
    std::vector<Longest> longest;
    std::vector<int> ids;
    for (int id = 1000; id <= 2600; ++id) {
        ids.push_back(id);
    }
    ids.push_back(17202);
    for (const int id : ids) {
        const auto templateId = static_cast<std::int16_t>(id);
        if (!GetClassFromTemplate(templateId)) {
            continue;
        }
        Longest best{templateId, {}};
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SeedRandom(seed);
            std::unique_ptr<TemplateClass> t = GetClassFromTemplate(templateId);
            t->SetListObject(&G().NameList());
            t->setTemplateId(templateId);
            t->InitForm();
            t->InitForVars();
            for (std::int16_t choice = 1; choice <= t->NumProbs(); ++choice) {
                t->setProblemChoice(choice);
                t->FormatForVars();
                const std::string text = t->GenerateQuestion();
                if (Lines(text) > Lines(best.text) ||
                    (Lines(text) == Lines(best.text) && text.size() > best.text.size())) {
                    best.text = text;
                }
            }
        }
        longest.push_back(best);
    }
    return longest;
}

class QuestionBox : public test::MarovinTest {
protected:
    QuestionBox() {
        test::KeepSettingsIn(folder.path());
        main.Load();
        main.show();
    }
    ~QuestionBox() override {
        delete window;
        Globals& g = G();
        g.Files.TempProblemFile().ResetFile();
        g.TempFileList.DeleteFilesFromList();
        g.ProblemList = CTemplate();
    }

    // A problem window, maximised in the main window, showing `question`.
    frmProb& Show(const Longest& question) {
        delete window;
        Globals& g = G();
        g.Files.TempProblemFile().ResetFile();
        g.ProblemList = CTemplate();
        g.ProblemList.AddTemplate(question.id);
        g.ProblemList.NextTemplate();
        window = new frmProb(main, nullptr);
        window->SetTemplateFactory([question](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            return std::make_unique<test::FakeTemplate>(id, question.text);
        });
        main.MdiArea()->addSubWindow(window);
        window->Load();
        QCoreApplication::processEvents();
        return *window;
    }

    // The box, the answers below it and the lowest answer inside the window.
    static void ExpectAnswersBelow(frmProb& w) {
        const int boxBottom = w.txtQuestion()->geometry().bottom();
        EXPECT_GT(w.lblResult(0)->y(), boxBottom);
        for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
            EXPECT_GT(w.picCorrect(i)->y(), boxBottom);
            EXPECT_GT(w.optAnswer(i)->y(), boxBottom);
        }
        EXPECT_LE(w.picCorrect(1)->geometry().bottom(), w.height());
    }

    test::TempFolder folder;
    frmMain main;
    frmProb* window = nullptr;
};

TEST_F(QuestionBox, TheLongestQuestionOfEveryServedIdShowsWhole) {
    const std::vector<Longest> questions = LongestQuestions();
    ASSERT_GT(questions.size(), 90u);
    for (const Longest& q : questions) {
        SCOPED_TRACE(q.id);
        frmProb& w = Show(q);
        ASSERT_EQ(w.QuestionText(), q.text);
        EXPECT_EQ(w.txtQuestion()->verticalScrollBar()->maximum(), 0) << q.text;
        ExpectAnswersBelow(w);
    }
}

// A table's columns line up only while each row stays on one line: a row that wraps puts its
// last cells under the first column.
TEST_F(QuestionBox, EveryRowOfAQuestionsTableStaysOnOneLine) {
    int tables = 0;
    for (const Longest& q : LongestQuestions()) {
        if (q.text.find('\t') == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(q.id);
        ++tables;
        frmProb& w = Show(q);
        const QTextDocument* document = w.txtQuestion()->document();
        for (QTextBlock row = document->begin(); row.isValid(); row = row.next()) {
            if (row.text().contains(QLatin1Char('\t'))) {
                EXPECT_EQ(row.layout()->lineCount(), 1) << row.text().toStdString();
            }
        }
    }
    EXPECT_GT(tables, 10);
}

// The question box, the text window and the printed page line tables up alike: each column's
// cells start at one x.
TEST_F(QuestionBox, EachColumnOfAQuestionsTableStartsAtOneX) {
    int tables = 0;
    for (const Longest& q : LongestQuestions()) {
        if (q.text.find('\t') == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(q.id);
        tables += test::ExpectTablesLinedUp(*Show(q).txtQuestion());
    }
    EXPECT_GT(tables, 10);
}

// The question can be selected and copied from the keyboard, yet no caret blinks in it as if it
// could be typed in.
TEST_F(QuestionBox, TheQuestionIsSelectableByKeyboardAndShowsNoCaret) {
    const std::string question = "What is $1,000 worth\nin two years at 10%?";
    frmProb& w = Show({1001, question});
    QTextEdit* box = w.txtQuestion();
    EXPECT_EQ(box->cursorWidth(), 0);
    EXPECT_TRUE(box->isReadOnly());
    const Qt::TextInteractionFlags flags = box->textInteractionFlags();
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_FALSE(flags.testFlag(Qt::TextEditable));

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selectedText(), QString::fromStdString(question).replace(
                                                    QLatin1Char('\n'), QChar::ParagraphSeparator));
    // Typing changes nothing.
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(w.QuestionText(), question);
}

// The option buttons are bare circles, too small for the style's focus mark: the card of the
// answer that has the keyboard carries it, once the keyboard has moved the focus.
TEST_F(QuestionBox, TheAnswerWithTheKeyboardHasTheFocusRing) {
    frmProb& w = Show({1001, "What is $1,000 worth in two years at 10%?"});
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    w.txtQuestion()->setFocus(Qt::MouseFocusReason);
    main.setAttribute(Qt::WA_KeyboardFocusChange, false);
    EXPECT_FALSE(w.FocusRingCard().has_value());
    QTest::keyClick(w.txtQuestion(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.optAnswer(0));
    EXPECT_EQ(w.FocusRingCard(), std::optional<std::size_t>(0));
    // The ring goes with the focus (the arrow keys would also choose the answer).
    w.optAnswer(2)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.FocusRingCard(), std::optional<std::size_t>(2));
    w.txtQuestion()->setFocus();
    EXPECT_FALSE(w.FocusRingCard().has_value());
}

TEST_F(QuestionBox, InASmallWindowTheBoxScrollsToEveryLine) {
    const std::vector<Longest> questions = LongestQuestions();
    const auto tallest = std::max_element(
        questions.begin(), questions.end(),
        [](const Longest& a, const Longest& b) { return Lines(a.text) < Lines(b.text); });
    ASSERT_NE(tallest, questions.end());
    main.resize(640, 400);
    frmProb& w = Show(*tallest);
    const QScrollBar* bar = w.txtQuestion()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the question does not fit this window";
    const int document = static_cast<int>(w.txtQuestion()->document()->size().height());
    EXPECT_GE(bar->maximum() + bar->pageStep(), document);
    ExpectAnswersBelow(w);
}

} // namespace
} // namespace marovin::questionbox_test
