#include "worksheet/frmGraphParameters.h"

#include "widgets/CBound.h"
#include "widgets/UpDown.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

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
    // No control box: only OK and Cancel close the dialog.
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
        // Neither is the default button: Enter closes nothing.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setGeometry(0, kButtonTop, kButtonWidth, kRowHeight);
        connect(b, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
        return b;
    };
    m_cmdOK = button(QStringLiteral("&OK"));
    m_cmdCancel = button(QStringLiteral("&Cancel"));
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
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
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
    m_sample->Attach(m_txtSample, m_updSample);
    m_sample->Refresh();
    m_lower->Attach(m_txtLB, m_updLB);
    m_upper->Attach(m_txtUB, m_updUB);
    m_lower->Refresh();
    m_upper->Refresh();
}

void frmGraphParameters::keyPressEvent(QKeyEvent* event) {
    // Neither Esc nor Enter closes the dialog; only its buttons do.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace marovin
