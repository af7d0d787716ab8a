// The question box holds the whole question: for the longest question of every id the program
// serves, the box keeps its designed place and height and scrolls to every line the height does
// not show, the result and the answers standing below it at their designed tops.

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

    // The box at its designed top and height, every line of the question within reach of its
    // scroll bar, and the result and answers below it at their designed tops.
    static void ExpectWholeQuestionAndAnswersBelow(frmProb& w) {
        const QRect box = w.txtQuestion()->geometry();
        EXPECT_EQ(box.top(), 24);
        EXPECT_EQ(box.height(), 153);
        const QScrollBar* bar = w.txtQuestion()->verticalScrollBar();
        const int document = static_cast<int>(w.txtQuestion()->document()->size().height());
        EXPECT_GE(bar->maximum() + bar->pageStep(), document);
        EXPECT_EQ(w.lblResult(0)->y(), 192);
        for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
            EXPECT_EQ(w.picCorrect(i)->y(), i % 2 == 0 ? 224 : 280);
            EXPECT_EQ(w.optAnswer(i)->y(), i % 2 == 0 ? 232 : 288);
        }
    }

    test::TempFolder folder;
    frmMain main;
    frmProb* window = nullptr;
};

TEST_F(QuestionBox, TheLongestQuestionOfEveryServedIdScrollsInTheDesignedBox) {
    const std::vector<Longest> questions = LongestQuestions();
    ASSERT_GT(questions.size(), 90u);
    int scrolled = 0;
    for (const Longest& q : questions) {
        SCOPED_TRACE(q.id);
        frmProb& w = Show(q);
        ASSERT_EQ(w.QuestionText(), q.text);
        ExpectWholeQuestionAndAnswersBelow(w);
        scrolled += w.txtQuestion()->verticalScrollBar()->maximum() > 0 ? 1 : 0;
    }
    EXPECT_GT(scrolled, 0) << "some question is longer than the box holds";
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

TEST_F(QuestionBox, InASmallWindowTheBoxScrollsToEveryLine) {
    const std::vector<Longest> questions = LongestQuestions();
    const auto tallest = std::max_element(
        questions.begin(), questions.end(),
        [](const Longest& a, const Longest& b) { return Lines(a.text) < Lines(b.text); });
    ASSERT_NE(tallest, questions.end());
    main.resize(640, 400);
    frmProb& w = Show(*tallest);
    ASSERT_GT(w.txtQuestion()->verticalScrollBar()->maximum(), 0)
        << "the question does not fit the box";
    ExpectWholeQuestionAndAnswersBelow(w);
}

} // namespace
} // namespace marovin::questionbox_test
