#include "worksheet/frmGraphParameters.h"

#include "widgets/CBound.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"
#include "widgets/UpDown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace marovin {
namespace frm_graph_parameters {
namespace {

// Room in a box for a bound such as "$1,000,000.00", in the desktop's font.
constexpr int kBoxChars = 16;

} // namespace
} // namespace frm_graph_parameters

frmGraphParameters::frmGraphParameters(QWidget* parent) : QDialog(parent) {
    // A caption and no button on it: only OK and Cancel close the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Graphsheet Parameters"));
    setModal(true);

    // Three rows: the label, right-aligned, then the box with its up-down; the buttons
    // centred under them.
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    int rowIndex = 0;
    auto row = [this, rows, &rowIndex](const QString& text, QLabel*& label, QLineEdit*& box,
                                       UpDown*& upDown) {
        label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new QLineEdit(this);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() *
                             frm_graph_parameters::kBoxChars);
        label->setBuddy(box);
        upDown = new UpDown(this);
        upDown->setFixedWidth(std::max(16, box->sizeHint().height() * 2 / 3));
        auto* field = new QHBoxLayout;
        field->setSpacing(0);
        field->addWidget(box, 1);
        field->addWidget(upDown);
        rows->addWidget(label, rowIndex, 0);
        rows->addLayout(field, rowIndex, 1);
        ++rowIndex;
    };
    row(QStringLiteral("Independent Variable Lower Bound"), m_lblLB, m_txtLB, m_updLB);
    row(QStringLiteral("Independent Variable Upper Bound"), m_lblUB, m_txtUB, m_updUB);
    row(QStringLiteral("Number of Sample Points to Graph"), m_lblSample, m_txtSample, m_updSample);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Neither is the default button, and Return presses neither when it has the keyboard: Return
    // anywhere in the dialog closes nothing (as Escape does not); a click or Space does.
    KeepReturnFromButtons(*this);
    for (QPushButton* button : {m_cmdOK, m_cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, &frmGraphParameters::Close);
    }
    // The two centred, 20 pixels apart.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->addLayout(rows);
    column->addSpacing(column->spacing());
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_txtLB, m_txtUB);
    setTabOrder(m_txtUB, m_txtSample);
    setTabOrder(m_txtSample, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
    OfferNoMinimiseOrMaximise(*this);
}

void frmGraphParameters::SetVars(CBound& vSample, CBound& vLB, CBound& vUB) {
    m_sample = &vSample;
    m_lower = &vLB;
    m_upper = &vUB;
    m_bound = false;
    if (isVisible()) {
        BindBounds();
    }
}

void frmGraphParameters::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterForm(*this);
    BindBounds();
}

void frmGraphParameters::BindBounds() {
    if (m_bound || !m_sample || !m_lower || !m_upper) {
        return;
    }
    m_bound = true;
    m_sample->Attach(m_txtSample, m_updSample);
    m_sample->Refresh();
    m_lower->Attach(m_txtLB, m_updLB);
    m_upper->Attach(m_txtUB, m_updUB);
    m_lower->Refresh();
    m_upper->Refresh();
}

void frmGraphParameters::keyPressEvent(QKeyEvent* event) {
    // Escape is no Cancel here, and Return no OK.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmGraphParameters::Close() {
    // A box still being edited is checked as leaving it would check it.
    if (m_sample && m_lower && m_upper) {
        for (CBound* editor : {m_sample, m_lower, m_upper}) {
            const QLineEdit* box = editor->TextBox();
            if (box != nullptr && box->hasFocus() && !editor->LostFocus()) {
                return;
            }
        }
    }
    accept();
}

} // namespace marovin
