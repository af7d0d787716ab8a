#include "worksheet/frmGraphParameters.h"

#include "platform/Dialogs.h"
#include "widgets/CBound.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"
#include "widgets/UpDown.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace marovin {
namespace {

// Room in a box for a bound such as "$1,000,000.00", in the desktop's font.
constexpr int kBoxChars = 16;

} // namespace

frmGraphParameters::frmGraphParameters(QWidget* parent) : QDialog(parent) {
    // A caption and a close button, nothing to minimise or maximise: OK and Cancel close the
    // dialog, as do Return and Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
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
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * kBoxChars);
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
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);
    // Return in any box is OK; Escape is Cancel (the dialog's own key).
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmGraphParameters::Confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmGraphParameters::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(rows);
    column->addSpacing(column->spacing());
    column->addWidget(buttons);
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
    m_opened = {m_sample->Var()->varVal(), m_lower->Var()->varVal(), m_upper->Var()->varVal()};
    m_sample->Attach(m_txtSample, m_updSample);
    m_sample->Refresh();
    m_lower->Attach(m_txtLB, m_updLB);
    m_upper->Attach(m_txtUB, m_updUB);
    m_lower->Refresh();
    m_upper->Refresh();
}

void frmGraphParameters::Confirm() {
    if (!m_sample || !m_lower || !m_upper) {
        accept();
        return;
    }
    // A box still being edited is checked as leaving it would check it.
    for (CBound* editor : {m_sample, m_lower, m_upper}) {
        const QLineEdit* box = editor->TextBox();
        if (box != nullptr && box->hasFocus() && !editor->LostFocus()) {
            return;
        }
    }
    // The graph runs from the lower bound up to the upper one: equal or crossed bounds leave
    // nothing to draw.
    if (!(VariantToDouble(m_lower->Var()->varVal()) < VariantToDouble(m_upper->Var()->varVal()))) {
        MsgBox(m_lblLB->text().toStdString() + " (" + m_lower->BoundDisplayText() +
                   ") must be less than " + m_lblUB->text().toStdString() + " (" +
                   m_upper->BoundDisplayText() + ").",
               MsgButtons::Ok, MsgIcon::Exclamation);
        m_txtLB->setFocus();
        m_txtLB->selectAll();
        return;
    }
    accept();
}

void frmGraphParameters::reject() {
    if (m_bound) {
        // Back as they were; the boxes go with the dialog, so only the values are written.
        m_sample->Var()->setVarVal(m_opened[0]);
        m_lower->Var()->setVarVal(m_opened[1]);
        m_upper->Var()->setVarVal(m_opened[2]);
    }
    QDialog::reject();
}

} // namespace marovin
