#include "frmPrintToFile.h"

#include "core/CForVar.h"
#include "platform/Numbers.h"
#include "widgets/CBound.h"
#include "widgets/frmDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <limits>

namespace marovin {
namespace {

using window_frame::Pixels;

// The design, in twips.
constexpr int kWidth = 5565;
constexpr int kHeight = 3195;

QRect Twips(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// A typed number as a 16-bit whole number; any number of digits may be typed.
std::int16_t BoxNumber(const QLineEdit& box) {
    const double value =
        std::clamp(Val(box.text().toStdString()), double{std::numeric_limits<std::int16_t>::min()},
                   double{std::numeric_limits<std::int16_t>::max()});
    return CInt(value);
}

} // namespace

frmPrintToFile::frmPrintToFile(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print To File"));
    // A fixed dialog frame with a caption but no control box, off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    setFont(font);

    m_fraRange = new QGroupBox(QStringLiteral("Print Range"), this);
    m_fraRange->setGeometry(Twips(240, 120, 3735, 2415));
    constexpr const char* kOptions[] = {"All Problems", "Current Problem", "Problem Range"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kOptions[i]), m_fraRange);
        option->setGeometry(Twips(240, 360 + 480 * i, 3135, 375));
        connect(option, &QRadioButton::clicked, this, [this, i] { RangeChosen(i); });
        m_optPrintRange[static_cast<std::size_t>(i)] = option;
    }
    // Digits and Backspace only, as the bound box filters them.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    const auto rangeBox = [&](const char* caption, int labelLeft, int boxLeft) {
        auto* label = new QLabel(QString::fromLatin1(caption), m_fraRange);
        label->setGeometry(Twips(labelLeft, 1800, boxLeft - labelLeft, 375));
        auto* box = new QLineEdit(m_fraRange);
        box->setGeometry(Twips(boxLeft, 1800, 735, 375));
        box->setValidator(digits);
        box->setEnabled(false);
        return box;
    };
    m_txtLower = rangeBox("From:", 600, 1200);
    m_txtUpper = rangeBox("To:", 2160, 2640);

    m_chkAnswersAtBottom = new QCheckBox(QStringLiteral("Print Answers At Bottom of File"), this);
    m_chkAnswersAtBottom->setGeometry(Twips(240, 2760, 3735, 255));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setGeometry(Twips(4200, 240, 1215, 375));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setGeometry(Twips(4200, 720, 1215, 375));
    connect(m_ok, &QPushButton::clicked, this, &frmPrintToFile::OkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &frmPrintToFile::CancelClicked);
    setTabOrder(m_ok, m_cancel);

    create();
    // The design's outer size, but never less than what the check box needs under a taller
    // title bar than the design's.
    const QMargins frame = window_frame::Margins(*this);
    const int checkBottom = m_chkAnswersAtBottom->geometry().bottom() + Pixels(120);
    setFixedSize(Pixels(kWidth) - frame.left() - frame.right(),
                 std::max(Pixels(kHeight) - frame.top() - frame.bottom(), checkBottom));
}

frmPrintToFile::~frmPrintToFile() = default;

bool frmPrintToFile::AnswersAtBottom() const {
    return m_chkAnswersAtBottom->checkState() != Qt::Unchecked;
}

void frmPrintToFile::showEvent(QShowEvent* event) {
    m_fraRange->setTitle(QStringLiteral("Print range (%1 total problems)").arg(m_TotalProblems));
    QDialog::showEvent(event);
    m_ok->setFocus();
}

void frmPrintToFile::RangeChosen(int index) {
    ReleaseBounds();
    const bool range = index == 2;
    m_txtLower->setEnabled(range);
    m_txtUpper->setEnabled(range);
    if (!range) {
        return;
    }
    // Each time the range is chosen it starts again from the whole run.
    const auto bind = [this](QLineEdit* box, std::int16_t value) {
        auto* bound = new CBound(this);
        bound->InitVar("", value, CForVar::kWhole, 0, false, std::int16_t{1}, m_TotalProblems,
                       std::int16_t{1}, "", "", box);
        bound->Refresh();
        return bound;
    };
    m_FromBound = bind(m_txtLower, 1);
    m_ToBound = bind(m_txtUpper, m_TotalProblems);
}

void frmPrintToFile::ReleaseBounds() {
    delete m_FromBound;
    delete m_ToBound;
    m_FromBound = nullptr;
    m_ToBound = nullptr;
}

void frmPrintToFile::OkClicked() {
    if (m_optPrintRange[0]->isChecked()) {
        m_StartProblem = 1;
        m_EndProblem = m_TotalProblems;
    } else if (m_optPrintRange[1]->isChecked()) {
        m_StartProblem = m_CurrentProblem;
        m_EndProblem = m_CurrentProblem;
    } else {
        m_StartProblem = BoxNumber(*m_txtLower);
        m_EndProblem = BoxNumber(*m_txtUpper);
    }
    hide();
    accept();
}

void frmPrintToFile::CancelClicked() {
    m_StartProblem = -1;
    m_EndProblem = -1;
    hide();
    reject();
}

} // namespace marovin
