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

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace frm_prob {
namespace {

// The markers are pictures of a fixed size; everything else takes its size from the text.
constexpr int kMarkerSize = 36;
// Tab stops in the question, 3000 twips apart.
constexpr qreal kQuestionTabStop = 200.0;

// The question box's smallest height, in lines of its text: enough to read a question by
// scrolling in the smallest window.
constexpr int kQuestionMinimumLines = 4;
// The question box takes the height the window has beyond what the answers need, up to its
// whole question; what is left then stays empty under the answers.
constexpr int kQuestionStretch = 1;
// An answer's row: at least its marker's height and a little room above and below; a taller
// text makes it taller, never the window.
constexpr int kAnswerRowHeight = kMarkerSize + 8;
// The grid columns of an answer: its marker place, option button and text; the right-hand
// answers start after a gap column.
constexpr int kAnswerColumns = 3;
constexpr int kRightAnswers = kAnswerColumns + 1;
constexpr int kAnswerGap = 16;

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
    box->setFixedSize(kMarkerSize, kMarkerSize);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, FromColourValue(background));
    box->setPalette(palette);
    box->setPixmap(ButtonIcon(QString::fromLatin1(picture))
                       .pixmap(QSize(kMarkerSize, kMarkerSize), box->devicePixelRatioF()));
    box->setScaledContents(true);
    // The place stays laid out while the marker is hidden: the answers never move.
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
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
    m_txtQuestion->setStyleSheet(QStringLiteral(
        "QTextEdit { background: #FFFFFF; border: 1px solid #9AA5B4; border-radius: 3px;"
        " padding: 6px; color: #1B2430; }"));

    m_lblNumber = new QLabel(QStringLiteral("1"), this);
    m_lblNumber->setObjectName(QStringLiteral("lblNumber"));
    m_lblNumber->setFrameShape(QFrame::Box);
    m_lblNumber->setAlignment(Qt::AlignCenter);
    m_lblNumber->setFont(ScaledUiFont(1.5));
    // Wide enough for a three-digit number, as high as a line of it.
    m_lblNumber->setFixedSize(m_lblNumber->fontMetrics().horizontalAdvance(QStringLiteral("8888")),
                              m_lblNumber->fontMetrics().height() + 6);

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
        label->setContentsMargins(12, 2, 12, 2);
        // Laid out while hidden, so that the answers below stay put when a result shows.
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
        label->setPalette(palette);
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
        // Only the circle shows; the answer text is the label beside it, which also names the
        // button for the keyboard and screen readers.
        option->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_answerGroup->addButton(option, index);
        // A click, never a change made from code: restoring a stored selection raises nothing.
        connect(option, &QRadioButton::clicked, this, [this, index] { AnswerClicked(index); });
        // The circle alone has no room for the style's focus mark: the card shows it instead.
        option->installEventFilter(this);
        m_optAnswer[i] = option;

        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblAnswer%1").arg(i));
        label->setFont(ProblemTextFont());
        label->setContentsMargins(4, 0, 0, 0);
        label->setWordWrap(true);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        m_lblAnswer[i] = label;

        m_picCorrect[i] = frm_prob::MarkerBox(this, "correct", RGB(0, 255, 0));
        m_picCorrect[i]->setObjectName(QStringLiteral("picCorrect%1").arg(i));
        m_picIncorrect[i] = frm_prob::MarkerBox(this, "incorrect", RGB(255, 0, 0));
        m_picIncorrect[i]->setObjectName(QStringLiteral("picIncorrect%1").arg(i));
        SetBold(i, false);
        SetAnswerColour(i, 0);
    }
    BuildLayout();
}

// --- Layout ---------------------------------------------------------------------------------

void frmProb::BuildLayout() {
    // The number beside the question at the top; under the question the place of the result,
    // centred; then the answers in two columns of two rows, each a marker place, the option
    // button and its text.
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    // The number stands in a place of its own width that never grows in height (PlaceNumber
    // puts it there): the row is then no taller than the question box may be.
    top->addItem(new QSpacerItem(m_lblNumber->width(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    top->addWidget(m_txtQuestion, 1);
    column->addLayout(top, frm_prob::kQuestionStretch);

    // Result and answers stand under the question box, in line with its edges.
    const auto underQuestion = [this, column](QLayout* layout, int stretch) {
        auto* row = new QHBoxLayout;
        row->addSpacing(m_lblNumber->width());
        row->addLayout(layout, 1);
        column->addLayout(row, stretch);
    };
    // The three results share one place.
    m_resultRow = new QGridLayout;
    for (QLabel* label : m_lblResult) {
        m_resultRow->addWidget(label, 0, 0, Qt::AlignCenter);
    }
    underQuestion(m_resultRow, 0);

    // Each answer stands on a card of its own (drawn by paintEvent), which a click anywhere
    // chooses; the cards share the width and the height left under the question.
    m_answerGrid = new QGridLayout;
    m_answerGrid->setHorizontalSpacing(8);
    m_answerGrid->setVerticalSpacing(14);
    m_answerGrid->setContentsMargins(12, 6, 12, 6);
    m_answerGrid->setColumnMinimumWidth(frm_prob::kAnswerColumns, frm_prob::kAnswerGap);
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        const int row = static_cast<int>(i % 2);
        const int left = i >= 2 ? frm_prob::kRightAnswers : 0;
        // The two markers share one place left of the option button.
        m_answerGrid->addWidget(m_picCorrect[i], row, left, Qt::AlignCenter);
        m_answerGrid->addWidget(m_picIncorrect[i], row, left, Qt::AlignCenter);
        m_answerGrid->addWidget(m_optAnswer[i], row, left + 1, Qt::AlignCenter);
        m_answerGrid->addWidget(m_lblAnswer[i], row, left + 2, Qt::AlignVCenter);
        m_answerGrid->setColumnStretch(left + 2, 1);
        m_answerGrid->setRowMinimumHeight(row, frm_prob::kAnswerRowHeight);
    }
    underQuestion(m_answerGrid, 0);
    // Below the answers, whatever height neither they nor the question need.
    column->addStretch(0);
    m_margins = column->contentsMargins();
    LayOut();

    // The keyboard goes from the question to the answers in their reading order.
    setTabOrder(m_txtQuestion, m_optAnswer[0]);
    for (std::size_t i = 1; i < kMaxAnswers; ++i) {
        setTabOrder(m_optAnswer[i - 1], m_optAnswer[i]);
    }
}

void frmProb::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
    PlaceNumber();
}

QSize frmProb::minimumSizeHint() const {
    // The margins that centre the column in a wide window are room to spare, not room needed.
    return QWidget::minimumSizeHint() - QSize(2 * m_side, 0);
}

void frmProb::PlaceNumber() {
    m_lblNumber->move(m_txtQuestion->x() - m_lblNumber->width(), m_txtQuestion->y());
}

int frmProb::QuestionHeight(int boxWidth) const {
    // The box's frame and padding around the text (its frame width, the same on every side,
    // known before the box is first laid out). The text is measured beside the scroll bar all
    // the same: a box that still shows it while it grows must hold the text at that width, or
    // the bar stays.
    const int chrome = 2 * m_txtQuestion->frameWidth();
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                               m_txtQuestion->verticalScrollBar());
    const std::unique_ptr<QTextDocument> text(m_txtQuestion->document()->clone());
    text->setTextWidth(std::max(boxWidth - chrome - barExtent, 1));
    const int whole = static_cast<int>(std::ceil(text->size().height())) + chrome;
    return std::max(QuestionMinimumHeight(), whole);
}

int frmProb::QuestionMinimumHeight() const {
    return frm_prob::kQuestionMinimumLines * m_txtQuestion->fontMetrics().lineSpacing() +
           2 * m_txtQuestion->frameWidth();
}

void frmProb::LayOut() {
    // The question and the answers stand in a column of a readable width, centred in a wider
    // window.
    const int spare = width() - m_margins.left() - m_margins.right() - kColumnMaxWidth;
    m_side = std::max(spare, 0) / 2;
    layout()->setContentsMargins(m_margins.left() + m_side, m_margins.top(),
                                 m_margins.right() + m_side, m_margins.bottom());
    // The question box grows to hold its whole question while there is room, and no further:
    // the height it is given comes from the layout, never from the box itself, so a tall
    // question cannot push the answers out of a small window. Scrolling reads the rest.
    const int boxWidth = std::min(width() - m_margins.left() - m_margins.right(), kColumnMaxWidth) -
                         m_lblNumber->width();
    m_txtQuestion->setMinimumHeight(QuestionMinimumHeight());
    m_txtQuestion->setMaximumHeight(QuestionHeight(boxWidth));
}

QRect frmProb::AnswerCard(std::size_t i) const {
    // The grid's two column groups and two rows are alike, so each answer has a quarter of the
    // grid: the full width of its half, less a gap in the middle, and its row with a little
    // room above and below.
    const QRect grid = m_answerGrid->geometry();
    const QMargins margins = m_answerGrid->contentsMargins();
    const int width = (grid.width() - frm_prob::kAnswerGap) / 2;
    const int rows = grid.height() - margins.top() - margins.bottom();
    const int height = (rows - m_answerGrid->verticalSpacing()) / 2;
    const int left = i >= 2 ? grid.right() + 1 - width : grid.left();
    const int top = grid.top() + margins.top() + (i % 2 == 1 ? rows - height : 0);
    return QRect(left, top, width, height).adjusted(0, -4, 0, 4);
}

void frmProb::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    // A quiet, light background that keeps the eye on the question and the answers.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(0xF6, 0xF8, 0xFB));
    gradient.setColorAt(1.0, QColor(0xE3, 0xE8, 0xEF));
    painter.fillRect(rect(), gradient);
    // The answers' cards.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xC3, 0xCC, 0xD8));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xC8));
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        if (m_optAnswer[i]->isVisibleTo(this)) {
            painter.drawRoundedRect(QRectF(AnswerCard(i)).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
    }
    // The answer that has the keyboard, as the desktop marks a focused control: in its
    // highlight colour, and only once the keyboard has moved the focus.
    if (const std::optional<std::size_t> focused = FocusRingCard()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(AnswerCard(*focused)).adjusted(1, 1, -1, -1), 6, 6);
    }
}

std::optional<std::size_t> frmProb::FocusRingCard() const {
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kMaxAnswers; ++i) {
        if (m_optAnswer[i]->hasFocus() && m_optAnswer[i]->isVisibleTo(this)) {
            return i;
        }
    }
    return std::nullopt;
}

void frmProb::mouseReleaseEvent(QMouseEvent* event) {
    // A click on an answer's card chooses that answer, as a click on its text does.
    if (event->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < kMaxAnswers; ++i) {
            if (m_optAnswer[i]->isVisibleTo(this) && m_optAnswer[i]->isEnabled() &&
                AnswerCard(i).contains(event->position().toPoint())) {
                m_optAnswer[i]->click();
                return;
            }
        }
    }
    QWidget::mouseReleaseEvent(event);
}

QWidget* frmProb::Host() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        return sub;
    }
    return this;
}

bool frmProb::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // The answers' cards are drawn where the layout has just put the answers.
        const bool done = QWidget::event(event);
        PlaceNumber();
        update();
        return done;
    }
    if (event->type() == QEvent::ParentChange && !m_adopted) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            m_adopted = true;
            // A caption but no control box: the problems are left through the commands.
            m_main.AdoptChildWindow(sub);
            // Brought back from a minimised state while it was the active child: the bars and
            // menus are its own again.
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this, sub](Qt::WindowStates oldState, Qt::WindowStates newState) {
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update(); // the focus ring moves with the focus
    }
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
    }
    LayOut();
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
    LayOut();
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
