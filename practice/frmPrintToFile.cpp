/*
 * Asks how the run's problems are printed to a file: all of them, the one on display, or a typed
 * From/To range, and whether the answers go at the bottom. Picking an option calls RangeChosen,
 * which enables the two range boxes only for Problem Range and ties each to a CBound between 1 and
 * m_TotalProblems. OK turns the choice into m_StartProblem and m_EndProblem, while Cancel sets
 * both to -1. m_TotalProblems and m_CurrentProblem are read when the dialog is shown and when OK
 * is clicked.
 */
#include "practice/frmPrintToFile.h"

#include "core/CForVar.h"
#include "platform/Numbers.h"
#include "widgets/CBound.h"
#include "widgets/ToolWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace marovin {
namespace frm_print_to_file {
namespace {

// Room in a range box for a problem number.
constexpr int kRangeChars = 6;

// A typed number as a 16-bit whole number; any number of digits may be typed.
std::int16_t BoxNumber(const QLineEdit& box) {
    // Val reads the digits and the result is clamped before CInt, so a long entry such as "999999"
    // becomes 32767 instead of overflowing the 16-bit number.
    const double value =
        std::clamp(Val(box.text().toStdString()), double{std::numeric_limits<std::int16_t>::min()},
                   double{std::numeric_limits<std::int16_t>::max()});
    return CInt(value);
}

} // namespace
} // namespace frm_print_to_file

frmPrintToFile::frmPrintToFile(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print To File"));
    // A fixed dialog frame with a caption but no control box, off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    m_fraRange = new QGroupBox(QStringLiteral("Print Range"), this);
    auto* range = new QVBoxLayout(m_fraRange);
    constexpr const char* kOptions[] = {"All Problems", "Current Problem", "Problem Range"};
    // The option's index goes to RangeChosen, and index 2, Problem Range, is the only one that
    // enables the boxes; OkClicked tests indexes 0 and 1 and treats anything else as the range.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kOptions[i]), m_fraRange);
        connect(option, &QRadioButton::clicked, this, [this, i] { RangeChosen(i); });
        m_optPrintRange[static_cast<std::size_t>(i)] = option;
        range->addWidget(option);
    }
    // Digits and Backspace only, as the bound box filters them.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    auto* fromTo = new QHBoxLayout;
    // Under the range option they belong to.
    fromTo->addSpacing(fontMetrics().height() * 2);
    const auto rangeBox = [&](const char* caption) {
        auto* label = new QLabel(QString::fromLatin1(caption), m_fraRange);
        auto* box = new QLineEdit(m_fraRange);
        // Wide enough for kRangeChars average characters plus one line height.
        box->setFixedWidth(box->fontMetrics().averageCharWidth() * frm_print_to_file::kRangeChars +
                           box->fontMetrics().height());
        box->setValidator(digits);
        box->setEnabled(false);
        label->setBuddy(box);
        fromTo->addWidget(label);
        fromTo->addWidget(box);
        return box;
    };
    m_txtPrintRangeLower = rangeBox("From:");
    fromTo->addSpacing(fontMetrics().height());
    m_txtPrintRangeUpper = rangeBox("To:");
    fromTo->addStretch(1);
    range->addLayout(fromTo);

    m_chkAnswersAtBottom = new QCheckBox(QStringLiteral("Print Answers At Bottom of File"), this);
    m_OKButton = new QPushButton(QStringLiteral("&OK"), this);
    m_OKButton->setDefault(true);
    m_CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(m_OKButton, &QPushButton::clicked, this, &frmPrintToFile::OkClicked);
    connect(m_CancelButton, &QPushButton::clicked, this, &frmPrintToFile::CancelClicked);

    // The range and the answers' box at the left, OK and Cancel one above the other at the top
    // right.
    auto* choices = new QVBoxLayout;
    choices->addWidget(m_fraRange);
    choices->addWidget(m_chkAnswersAtBottom);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_OKButton);
    buttons->addWidget(m_CancelButton);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(choices, 1);
    row->addLayout(buttons);
    row->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_OKButton, m_CancelButton);
    OfferNoMinimiseOrMaximise(*this);
}

frmPrintToFile::~frmPrintToFile() = default;

bool frmPrintToFile::AnswersAtBottom() const {
    return m_chkAnswersAtBottom->checkState() != Qt::Unchecked;
}

void frmPrintToFile::showEvent(QShowEvent* event) {
    // The title is rebuilt on every show, so it always gives the total as it stands at that
    // moment.
    m_fraRange->setTitle(QStringLiteral("Print range (%1 total problems)").arg(m_TotalProblems));
    QDialog::showEvent(event);
    m_OKButton->setFocus();
}

void frmPrintToFile::RangeChosen(int index) {
    // The old bounds are deleted first, so choosing the range again never leaves two CBounds on
    // one box; leaving the range also removes them.
    ReleaseBounds();
    const bool range = index == 2;
    m_txtPrintRangeLower->setEnabled(range);
    m_txtPrintRangeUpper->setEnabled(range);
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
    m_FromBound = bind(m_txtPrintRangeLower, 1);
    m_ToBound = bind(m_txtPrintRangeUpper, m_TotalProblems);
}

void frmPrintToFile::ReleaseBounds() {
    // Both pointers are null before the first range is chosen, and deleting null does nothing.
    delete m_FromBound;
    delete m_ToBound;
    m_FromBound = nullptr;
    m_ToBound = nullptr;
}

void frmPrintToFile::OkClicked() {
    // All Problems gives 1 to m_TotalProblems (for example 1 to 12), Current Problem gives the
    // current number at both ends, and Problem Range takes the two boxes as typed, after clamping.
    if (m_optPrintRange[0]->isChecked()) {
        m_StartProblem = 1;
        m_EndProblem = m_TotalProblems;
    } else if (m_optPrintRange[1]->isChecked()) {
        m_StartProblem = m_CurrentProblem;
        m_EndProblem = m_CurrentProblem;
    } else {
        m_StartProblem = frm_print_to_file::BoxNumber(*m_txtPrintRangeLower);
        m_EndProblem = frm_print_to_file::BoxNumber(*m_txtPrintRangeUpper);
    }
    hide();
    accept();
}

void frmPrintToFile::CancelClicked() {
    // -1 at both ends tells the caller that nothing is to be printed.
    m_StartProblem = -1;
    m_EndProblem = -1;
    hide();
    reject();
}

} // namespace marovin
