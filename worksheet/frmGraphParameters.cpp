#include "worksheet/frmGraphParameters.h"

#include "platform/Dialogs.h"
#include "widgets/CBound.h"
#include "widgets/FormServices.h"
#include "widgets/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace marovin {
namespace {

// The designed sizes, in pixels at 15 twips each.
constexpr int kBoxWidth = 105;
constexpr int kRowHeight = 25;
constexpr int kUpDownWidth = 16;
constexpr int kButtonWidth = 89;
constexpr int kDialogWidth = 418;
constexpr int kDialogHeight = 190;
constexpr int kButtonTop = 160;
constexpr int kLabelGap = 3;
constexpr int kButtonGap = 10;

} // namespace

frmGraphParameters::frmGraphParameters(QWidget* parent) : QDialog(parent) {
    // No control box: OK and Cancel close the dialog, as do Return and Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Graphsheet Parameters"));
    setModal(true);
    setFixedSize(kDialogWidth, kDialogHeight);
    const QFont font(QStringLiteral("Arial"), 8);

    auto row = [this, &font](const QString& text, int labelWidth, int labelTop, int boxTop,
                             QLabel*& label, QLineEdit*& box, UpDown*& upDown) {
        label = new QLabel(text, this);
        label->setFont(font);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(0, labelTop - 8, labelWidth, kRowHeight);
        box = new QLineEdit(this);
        box->setFont(font);
        box->setAlignment(Qt::AlignRight);
        box->setGeometry(0, boxTop, kBoxWidth, kRowHeight);
        upDown = new UpDown(this);
        upDown->setGeometry(0, boxTop, kUpDownWidth, kRowHeight);
    };
    row(QStringLiteral("Independent Variable Lower Bound"), 183, 40, 32, m_lblLB, m_txtLB,
        m_updLB);
    row(QStringLiteral("Independent Variable Upper Bound"), 183, 80, 72, m_lblUB, m_txtUB,
        m_updUB);
    row(QStringLiteral("Number of Sample Points to Graph"), 185, 120, 112, m_lblSample,
        m_txtSample, m_updSample);

    auto button = [this, &font](const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setFont(font);
        b->setAutoDefault(false);
        b->setGeometry(0, kButtonTop, kButtonWidth, kRowHeight);
        return b;
    };
    m_cmdOK = button(QStringLiteral("&OK"));
    m_cmdCancel = button(QStringLiteral("&Cancel"));
    // Return in any box is OK; Escape is Cancel (the dialog's own key).
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmGraphParameters::Confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmGraphParameters::reject);
    LayoutParameters();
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

void frmGraphParameters::LayoutParameters() {
    const int w = std::max({m_lblLB->width(), m_lblUB->width(), m_lblSample->width()});
    const int rowWidth = kUpDownWidth + kLabelGap + w + kBoxWidth;
    const int m = (width() - rowWidth) / 2;
    auto place = [m, w](QLabel* label, QLineEdit* box, UpDown* upDown) {
        // The labels' right edges line up, each box 3 pixels after them, each up-down on it.
        label->move(m + w - label->width(), label->y());
        box->move(label->x() + label->width() + kLabelGap, box->y());
        upDown->move(box->x() + box->width(), box->y());
    };
    place(m_lblLB, m_txtLB, m_updLB);
    place(m_lblUB, m_txtUB, m_updUB);
    place(m_lblSample, m_txtSample, m_updSample);
    m_cmdOK->move(width() / 2 - (kButtonGap + m_cmdOK->width()), m_cmdOK->y());
    m_cmdCancel->move(width() / 2 + kButtonGap, m_cmdCancel->y());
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
