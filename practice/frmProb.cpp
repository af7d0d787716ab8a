// Presenting and scoring a problem: the window's controls and layout, making the template for
// the id at the problem set's cursor, generating or restoring the problem, and the clicks on
// the answers.

#include "practice/frmProb.h"

#include "core/FormServices.h"
#include "core/Globals.h"
#include "core/TempFiles.h"
#include "core/TemplateClass.h"
#include "shell/frmMain.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/TextTables.h"
#include "widgets/frmDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace frm_prob {
namespace {

// The window's design, in twips. The tops and heights never change; the lefts and the question
// box's width follow the window's width once it is maximised.
constexpr std::int32_t kDesignWidth = 8370;
constexpr std::int32_t kQuestionTop = 360;
constexpr std::int32_t kQuestionHeight = 2295;
constexpr std::int32_t kNumberHeight = 375;
constexpr std::int32_t kResultTop = 2880;
constexpr std::int32_t kResultWidth = 2055;
constexpr std::int32_t kResultHeight = 375;
constexpr std::int32_t kOptionSize = 255;
constexpr std::array<std::int32_t, 2> kOptionTops = {3480, 4320};
constexpr std::int32_t kMarkerSize = 540;
constexpr std::array<std::int32_t, 2> kMarkerTops = {3360, 4200};
// The room the right-hand answers' texts have beside their option buttons.
constexpr std::int32_t kRightAnswerRoom = 2160;
// The question's margins on both sides, and the gap between a marker and its option button.
constexpr std::int32_t kMargin = 40 * kTwipsPerPixel;
constexpr std::int32_t kMarkerGap = 5 * kTwipsPerPixel;
// Below these nothing is spread over the window: the controls stay where they are.
constexpr std::int32_t kLeastWidth = 6000;
constexpr std::int32_t kLeastHeight = kQuestionHeight + kResultHeight + 2 * kOptionSize;
// Tab stops in the question, 3000 twips apart.
constexpr qreal kQuestionTabStop = 200.0;

const auto px = window_frame::Pixels;

constexpr std::int32_t kGrey = RGB(128, 128, 128);

QColor FromColourValue(std::int32_t colour) {
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

void SetTextColour(QWidget* widget, std::int32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, FromColourValue(colour));
    widget->setPalette(palette);
}

QLabel* MarkerBox(QWidget* parent, const char* picture, std::int32_t background) {
    auto* box = new QLabel(parent);
    box->setFixedSize(px(kMarkerSize), px(kMarkerSize));
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, FromColourValue(background));
    box->setPalette(palette);
    box->setPixmap(
        ButtonIcon(QString::fromLatin1(picture)).pixmap(box->size(), box->devicePixelRatioF()));
    box->setScaledContents(true);
    box->hide();
    return box;
}

// Drops the student's presses and clicks aimed at one window for as long as it lives. Keys
// with Alt or Ctrl and the function keys are the program's commands, which go on to wait their
// turn.
class EarlierInputDrop final : public QObject {
public:
    explicit EarlierInputDrop(QWidget* window) : m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EarlierInputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }
    EarlierInputDrop(const EarlierInputDrop&) = delete;
    EarlierInputDrop& operator=(const EarlierInputDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!m_window || !widget || (widget != m_window && !m_window->isAncestorOf(widget))) {
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A button held down since then comes up without choosing anything.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                button->setDown(false);
            }
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool command =
                (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) ||
                (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
            return !command;
        }
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace
} // namespace frm_prob

frmProb::frmProb(frmMain& main, ShellCommands* commands, QWidget* parent)
    : QWidget(parent), m_main(main), m_commands(commands), m_factory(GetClassFromTemplate),
      m_run(std::make_shared<RunState>()) {
    setWindowTitle(QStringLiteral("Problem"));
    // The status text comes back whenever the pointer crosses the window.
    setMouseTracking(true);
    UseButtonFace(*this);
    TileBackground(*this);
    BuildControls();
    WindowRegistry::Instance().Register(this);
}

frmProb::~frmProb() {
    WindowRegistry::Instance().Unregister(this);
}

void frmProb::BuildControls() {
    m_txtQuestion = new QTextEdit(this);
    m_txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    // The question is there to be read, never edited.
    m_txtQuestion->setReadOnly(true);
    m_txtQuestion->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    // A blinking caret would say the box can be typed in. Without it the keyboard still moves
    // and selects by the text cursor, and screen readers still read by it.
    m_txtQuestion->setCursorWidth(0);
    m_txtQuestion->setAcceptRichText(false);
    m_txtQuestion->setFont(ProblemTextFont());
    m_txtQuestion->setTabStopDistance(frm_prob::kQuestionTabStop);
    // A question longer than the box holds is read by scrolling: the box never grows.
    m_txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_lblNumber = new QLabel(QStringLiteral("1"), this);
    m_lblNumber->setObjectName(QStringLiteral("lblNumber"));
    m_lblNumber->setFrameShape(QFrame::Box);
    m_lblNumber->setAlignment(Qt::AlignCenter);
    m_lblNumber->setFont(ScaledUiFont(1.5));
    // The number and the verdict stand on a ground of their own; the tile shows only around
    // them and through the answer texts.
    UseButtonFace(*m_lblNumber);

    struct Result {
        const char* caption;
        std::int32_t colour;
    };
    constexpr std::array<Result, 3> kResults = {{{"Correct", RGB(0, 128, 0)},
                                                 {"Incorrect", RGB(192, 0, 0)},
                                                 {"Time's Up", RGB(0, 0, 192)}}};
    for (std::size_t k = 0; k < kResults.size(); ++k) {
        auto* label = new QLabel(QString::fromLatin1(kResults[k].caption), this);
        label->setObjectName(QStringLiteral("lblResult%1").arg(k));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ScaledUiFont(1.2, true));
        UseButtonFace(*label);
        frm_prob::SetTextColour(label, kResults[k].colour);
        label->hide();
        m_lblResult[k] = label;
    }

    m_answerGroup = new QButtonGroup(this);
    m_answerGroup->setExclusive(true);
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optAnswer%1").arg(i));
        // Only the circle shows; the answer text is the label beside it.
        option->setFixedSize(frm_prob::px(frm_prob::kOptionSize),
                             frm_prob::px(frm_prob::kOptionSize));
        m_answerGroup->addButton(option, index);
        // A click, never a change made from code: restoring a stored selection raises nothing.
        connect(option, &QRadioButton::clicked, this, [this, index] { AnswerClicked(index); });
        m_optAnswer[i] = option;

        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblAnswer%1").arg(i));
        label->setFont(ProblemTextFont());
        // The text stands for its option button: a click on it chooses the answer.
        label->installEventFilter(this);
        m_lblAnswer[i] = label;

        m_picCorrect[i] = frm_prob::MarkerBox(this, "correct", RGB(0, 255, 0));
        m_picCorrect[i]->setObjectName(QStringLiteral("picCorrect%1").arg(i));
        m_picIncorrect[i] = frm_prob::MarkerBox(this, "incorrect", RGB(255, 0, 0));
        m_picIncorrect[i]->setObjectName(QStringLiteral("picIncorrect%1").arg(i));
        SetBold(i, false);
        SetAnswerColour(i, 0);
    }
    // The keyboard goes from the question to the answers in their reading order.
    setTabOrder(m_txtQuestion, m_optAnswer[0]);
    for (std::size_t i = 1; i < kMaxAnswers; ++i) {
        setTabOrder(m_optAnswer[i - 1], m_optAnswer[i]);
    }
    PlaceControls(frm_prob::kDesignWidth);
}

// --- Layout ---------------------------------------------------------------------------------

void frmProb::PlaceControls(std::int32_t innerWidth) {
    using frm_prob::px;
    // The question with a margin on both sides, the number filling the left one beside it.
    const std::int32_t left = frm_prob::kMargin;
    const std::int32_t width = innerWidth - 2 * frm_prob::kMargin;
    m_txtQuestion->setGeometry(px(left), px(frm_prob::kQuestionTop), px(width),
                               px(frm_prob::kQuestionHeight));
    m_lblNumber->setGeometry(0, px(frm_prob::kQuestionTop), px(left), px(frm_prob::kNumberHeight));

    // The three results share one place, centred under the question.
    const std::int32_t resultLeft = left + width / 2 - frm_prob::kResultWidth / 2;
    for (QLabel* label : m_lblResult) {
        label->setGeometry(px(resultLeft), px(frm_prob::kResultTop), px(frm_prob::kResultWidth),
                           px(frm_prob::kResultHeight));
    }

    // Answers 0 and 1 at the question's left, 2 and 3 towards its right, with the room their
    // texts need; each answer's two markers share one place left of its option button.
    const std::int32_t leftOption = left + frm_prob::kMarkerSize + frm_prob::kMarkerGap;
    const std::int32_t rightOption =
        left + width - (frm_prob::kOptionSize + frm_prob::kRightAnswerRoom);
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        const std::size_t row = i % 2;
        const std::int32_t option = i < 2 ? leftOption : rightOption;
        const std::int32_t marker =
            i < 2 ? left : option - frm_prob::kMarkerSize - frm_prob::kMarkerGap;
        m_optAnswer[i]->move(px(option), px(frm_prob::kOptionTops.at(row)));
        for (QLabel* box : {m_picCorrect[i], m_picIncorrect[i]}) {
            box->move(px(marker), px(frm_prob::kMarkerTops.at(row)));
        }
    }
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        PlaceAnswerLabel(i);
    }
}

void frmProb::PlaceAnswerLabel(std::size_t i) {
    using frm_prob::px;
    QLabel* label = m_lblAnswer[i];
    const std::int32_t option = m_optAnswer[i]->x() * kTwipsPerPixel;
    const std::int32_t optionTop = frm_prob::kOptionTops.at(i % 2);
    // Right of its option button, centred on the button's height (on whole twips).
    const std::int32_t height = label->height() * kTwipsPerPixel;
    const auto top =
        static_cast<std::int32_t>(std::lround(optionTop + (frm_prob::kOptionSize - height) * 0.5));
    label->move(px(option + frm_prob::kOptionSize), px(top));
}

void frmProb::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
    // While the area resizes a maximised child, the child does not report itself maximised yet;
    // once the resize is over it does, at its new size.
    if (!m_layOutQueued) {
        m_layOutQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_layOutQueued = false;
            LayOut();
        });
    }
}

bool frmProb::IsMaximised() const {
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget())) {
        return sub->isMaximized();
    }
    return isMaximized();
}

void frmProb::LayOut() {
    // A window that is not maximised, or too small for the question, the result and the two
    // rows of answers, keeps every control where it is.
    const std::int32_t innerWidth = width() * kTwipsPerPixel;
    const std::int32_t innerHeight = height() * kTwipsPerPixel;
    if (!IsMaximised() || innerWidth <= frm_prob::kLeastWidth ||
        innerHeight <= frm_prob::kLeastHeight) {
        return;
    }
    PlaceControls(innerWidth);
}

QWidget* frmProb::Host() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        return sub;
    }
    return this;
}

bool frmProb::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange && !m_adopted) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            m_adopted = true;
            // A caption but no control box: the problems are left through the commands.
            m_main.AdoptChildWindow(sub);
            // Brought back from a minimised state while it was the active child: the bars and
            // menus are its own again.
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this, sub](Qt::WindowStates oldState, Qt::WindowStates newState) {
                        // Maximised at its size: the controls spread over it.
                        LayOut();
                        if ((oldState & Qt::WindowMinimized) && !(newState & Qt::WindowMinimized) &&
                            m_main.MdiArea()->activeSubWindow() == sub) {
                            Activate();
                        }
                    });
        }
    }
    return QWidget::event(event);
}

void frmProb::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    UpdateStatBar();
}

bool frmProb::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (std::size_t i = 0; i < kMaxAnswers; ++i) {
            if (watched == m_lblAnswer[i] && mouse->button() == Qt::LeftButton &&
                m_lblAnswer[i]->rect().contains(mouse->position().toPoint())) {
                // The answer text stands for its option button.
                m_optAnswer[i]->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Presenting -----------------------------------------------------------------------------

void frmProb::Load() {
    Host()->showMaximized();
    Globals& g = G();
    if (!g.Files.Reviewing() && !g.Files.TempProblemFile().IsFileOpen()) {
        const MoveOutcome opened = g.Files.OpenTempFile(g.TempFileList);
        if (opened.Failure(RunFile::Temporary)) {
            MsgBox(kTempFileTrouble, MsgButtons::Ok, MsgIcon::Critical);
        }
        if (!g.Files.TempProblemFile().IsFileOpen()) {
            // A run keeps every problem it shows in its temporary file; without one no problem
            // is drawn, and the student has been told why.
            if (m_navigation) {
                m_navigation->EndProblemSession();
            }
            return;
        }
    }
    if (m_navigation && !m_navigation->BeginRun()) {
        m_navigation->EndProblemSession();
        return;
    }
    InitProblemCounter();
    ShowProblem();
}

void frmProb::InitProblemCounter() {
    RefreshFileState(m_main);
    // A review brings its numbers with its records.
    if (!G().Files.Reviewing()) {
        G().ProblemNumber = 1;
    }
}

bool frmProb::IsNewProblem() const {
    return G().Files.AtNewProblem();
}

bool frmProb::CreateProblemTemplate(std::int16_t templateId) {
    ProblemSession& session = Current();
    session.Clear();
    // The factory tells the student about an id without a class; once is enough.
    if (m_unserved.count(templateId) > 0) {
        return false;
    }
    std::unique_ptr<TemplateClass> made = m_factory ? m_factory(templateId) : nullptr;
    if (!made) {
        m_unserved.insert(templateId);
        return false;
    }
    session.Start(std::move(made), &G().NameList(), templateId);
    return true;
}

bool frmProb::DropCurrentId() {
    CTemplate& list = G().ProblemList;
    const std::int16_t at = list.cursor();
    if (at < 0 || at >= list.count()) {
        return false;
    }
    // Dropped for the rest of the run: the run's files then only ever hold problems that could
    // be shown, in step with the set, and the student hears about the id once.
    CTemplate kept;
    for (std::int16_t i = 0; i < list.count(); ++i) {
        if (i != at) {
            kept.AddTemplate(list.GetTemplateID(i));
        }
    }
    // The id after it, wrapping as the set does.
    const std::int16_t target = at < kept.count() ? at : 0;
    if (kept.count() > 0) {
        for (std::int16_t k = 0; k <= target; ++k) {
            kept.NextTemplate();
        }
    }
    list = std::move(kept);
    return list.count() > 0;
}

void frmProb::ShowProblem() {
    const bool isNew = IsNewProblem();
    for (;;) {
        const CTemplate& list = G().ProblemList;
        if (list.count() <= 0 || list.cursor() < 0) {
            ShowEmptyProblem();
            return;
        }
        if (CreateProblemTemplate(list.ID())) {
            break;
        }
        // The factory has told the student. A stored record of that id cannot be read, but the
        // file moves past it so the run stays in step, and the run goes on to the next problem
        // once this one is over; a new problem moves on to the next id.
        if (!isNew) {
            G().Files.PassOverStoredProblem(G().ProblemNumber);
            ShowEmptyProblem();
            if (m_navigation) {
                QTimer::singleShot(0, this, [this] {
                    if (!ProbTemplate() && m_navigation) {
                        RunCommand([this] { m_navigation->PassOver(); });
                    }
                });
            }
            return;
        }
        if (!DropCurrentId()) {
            ShowEmptyProblem();
            return;
        }
    }

    ResetAnswerControls();
    // Nothing of the last problem stays while this one is read: a damaged record's message
    // would stand over its question and options under the new number.
    m_txtQuestion->clear();
    for (QLabel* label : m_lblAnswer) {
        label->clear();
    }
    if (!RunProblem(isNew)) {
        ShowEmptyProblem();
        return;
    }
    const ProblemSession& shown = Session();
    ShowQuestionText(QString::fromLatin1(shown.Question()));
    // With the number a stored problem's record gave it.
    ShowSaveCount();
    UpdateSkipButton();
    for (std::int16_t i = 0; i < AnswerCount(); ++i) {
        QLabel* label = m_lblAnswer[static_cast<std::size_t>(i)];
        label->setText(QString::fromLatin1(shown.Options()[static_cast<std::size_t>(i)]));
        label->adjustSize();
        PlaceAnswerLabel(static_cast<std::size_t>(i));
    }
    if (!G().ProblemViewShown()) {
        // A practitioner works the problem on the worksheet; the problem waits behind it.
        if (m_aids) {
            m_aids->ShowWorksheet(this);
        }
        MinimiseWindow(this);
    }
}

bool frmProb::RunProblem(bool isNew) {
    if (isNew) {
        Current().New();
        return true;
    }
    return LoadStoredProblem();
}

void frmProb::ShowQuestionText(const QString& text) {
    m_txtQuestion->show();
    m_txtQuestion->setPlainText(text);
    // Fixed stops put a wide table (a long corporation name in a header) past the box's edge,
    // where its rows wrap and the columns no longer read.
    LineUpTables(*m_txtQuestion->document());
    QTextCursor caret = m_txtQuestion->textCursor();
    caret.movePosition(QTextCursor::Start);
    m_txtQuestion->setTextCursor(caret);
}

void frmProb::ResetAnswerControls() {
    ++m_showing;
    Current().ResetAnswers();
    m_main.SBReset();
    const auto shown = static_cast<std::size_t>(AnswerCount());
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        // A two-answer problem shows the left column only.
        m_optAnswer[i]->setVisible(i < shown);
        m_lblAnswer[i]->setVisible(i < shown);
    }
    DrawAnswerArea();
    // For a stored problem the record's number replaces this one a moment later.
    const std::int16_t number = G().ProblemNumber;
    Current().setNumber(number);
    ShowNumber();
    m_lblNumber->show();
    m_run->Shown(number);
    frm_prob::SetTextColour(m_lblNumber, RunModeColor(G().runMode));
}

void frmProb::ShowNumber() {
    m_lblNumber->setText(QString::number(Session().Number()));
}

void frmProb::ShowEmptyProblem() {
    Current().Clear();
    ResetAnswerControls();
    m_txtQuestion->clear();
    ShowSaveCount();
    UpdateSkipButton();
}

void frmProb::ShowSaveCount() {
    // The number the problem on display will have in the save file.
    const CFile& save = G().Files.SaveFile();
    if (save.IsFileOpen()) {
        m_main.StatBarCount(QString::number(save.count() + 1));
    }
}

void frmProb::UpdateSkipButton() {
    const RunFiles& files = G().Files;
    const CFile* file = files.TempProblemFile().IsFileOpen() ? &files.TempProblemFile()
                        : files.Reviewing()                  ? &files.ReviewFile()
                                                             : nullptr;
    if (file) {
        m_main.TBBtnState(5, file->LastProblem() ? BtnStateDisabled : BtnStateEnabled);
    }
}

// --- Scoring --------------------------------------------------------------------------------

void frmProb::AnswerClicked(std::int16_t index) {
    if (m_waiting) {
        // Nothing of the problem changes while the window waits: the option button the click
        // has checked goes back as the session has it. Once the wait is over the click counts
        // for the problem it was made on, if that problem is still the one on display; a
        // command that moved on (Next, Previous) leaves it behind.
        for (std::size_t i = 0; i < kMaxAnswers; ++i) {
            SetSelected(i, Session().Mark(static_cast<int>(i)).selected);
        }
        if (m_droppingEarlier) {
            return; // made on the problem shown before this one
        }
        const std::uint32_t shown = m_showing;
        Hold([this, index, shown] {
            if (shown == m_showing) {
                AnswerClicked(index);
            }
        });
        return;
    }
    Current().Select(index);
    const QPointer<frmProb> self(this);
    CheckAnswer(index);
    if (self) {
        RunHeld();
    }
}

void frmProb::CheckAnswer(std::int16_t index) {
    const AnswerCheck outcome = Current().Check(index);
    if (outcome == AnswerCheck::Ignored) {
        return;
    }
    if (outcome == AnswerCheck::MarkedBefore) {
        // Already marked: the marker blinks, nothing else changes.
        const auto i = static_cast<std::size_t>(index);
        m_picIncorrect[i]->hide();
        if (!Session().Mark(index).right) {
            m_picCorrect[i]->hide();
        }
        const QPointer<frmProb> self(this);
        Wait(1000);
        if (!self) {
            return;
        }
    }
    DrawAnswerArea();
    if (m_txtQuestion->isVisible()) {
        m_txtQuestion->setFocus();
    }
}

void frmProb::DrawAnswerArea() {
    const ProblemSession& session = Session();
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        const AnswerMark& mark = session.Mark(static_cast<int>(i));
        m_picCorrect[i]->setVisible(mark.right);
        m_picIncorrect[i]->setVisible(mark.wrong);
        // Selecting from code raises no click, so a restored answer is not scored again and the
        // student's next real click is scored as usual.
        SetSelected(i, mark.selected);
        if (m_lblAnswer[i]->font().bold() != mark.bold) {
            SetBold(i, mark.bold);
        }
        SetAnswerColour(i, mark.colour);
    }
    for (std::size_t k = 0; k < m_lblResult.size(); ++k) {
        m_lblResult[k]->setVisible(session.Result(static_cast<int>(k)));
    }
}

void frmProb::SetBold(std::size_t i, bool bold) {
    QLabel* label = m_lblAnswer[i];
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
    // Built before its option button: placed with the rest then.
    if (m_optAnswer[i]) {
        PlaceAnswerLabel(i);
    }
}

void frmProb::SetAnswerColour(std::size_t i, std::int32_t colour) {
    frm_prob::SetTextColour(m_lblAnswer[i], colour);
}

void frmProb::SetSelected(std::size_t i, bool selected) {
    QRadioButton* option = m_optAnswer[i];
    if (option->isChecked() == selected) {
        return;
    }
    if (selected) {
        option->setChecked(true);
        return;
    }
    // An exclusive group never lets its checked button go by itself.
    m_answerGroup->setExclusive(false);
    option->setChecked(false);
    m_answerGroup->setExclusive(true);
}

// --- Waiting --------------------------------------------------------------------------------

void frmProb::Wait(int ms) {
    const bool outer = !m_waiting;
    m_waiting = true;
    PauseFor(ms);
    if (outer) {
        m_waiting = false;
    }
}

void frmProb::RunCommand(const std::function<void()>& command) {
    const QPointer<frmProb> self(this);
    const std::uint32_t shown = m_showing;
    command();
    if (self && m_showing != shown) {
        DropEarlierInput();
        // The commands that came meanwhile go now, in the order given.
        if (self) {
            RunHeld();
        }
    }
}

void frmProb::DropEarlierInput() {
    const QPointer<frmProb> self(this);
    const bool outer = !m_waiting;
    const bool outerDrop = !m_droppingEarlier;
    m_waiting = true;
    m_droppingEarlier = true;
    // On screen first: input that comes after this was made on the problem now shown.
    if (isVisible()) {
        repaint();
    }
    {
        const frm_prob::EarlierInputDrop drop(this);
        // What the window system had queued by then is read in one pass and delivered in the
        // next.
        for (int pass = 0; pass < 2 && self; ++pass) {
            QCoreApplication::processEvents();
        }
    }
    if (!self) {
        return;
    }
    if (outerDrop) {
        m_droppingEarlier = false;
    }
    if (outer) {
        m_waiting = false;
    }
}

void frmProb::RunHeld() {
    while (!m_waiting && !m_held.empty()) {
        std::function<void()> action = std::move(m_held.front());
        m_held.pop_front();
        const QPointer<frmProb> self(this);
        action();
        if (!self) {
            return;
        }
    }
}

} // namespace marovin
