#include "practice/frmConfigureTestMode.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "practice/SelectionWindow.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace marovin {

namespace frm_configure_test_mode {
namespace {

// The pictures' sizes, in twips.
constexpr QSize kTitleTwips(400 * kTwipsPerPixel, 80 * kTwipsPerPixel);
constexpr QSize kOkTwips(1230, 540);

} // namespace
} // namespace frm_configure_test_mode

frmConfigureTestMode::frmConfigureTestMode(QWidget* parent)
    : QDialog(parent),
      m_picTitle(
          new PictureBox(QSize(window_frame::Pixels(frm_configure_test_mode::kTitleTwips.width()),
                               window_frame::Pixels(frm_configure_test_mode::kTitleTwips.height())),
                         this)),
      m_fraDisplay(new QFrame(this)), m_chkZavCalc(MakeCheckBox("ZavCalc")),
      m_chkZavAide(MakeCheckBox("ZavAide")), m_chkZavHelp(MakeCheckBox("ZavHelp")),
      m_chkZavText(MakeCheckBox("ZavText")),
      m_cmdOK(
          new PictureButton(QSize(window_frame::Pixels(frm_configure_test_mode::kOkTwips.width()),
                                  window_frame::Pixels(frm_configure_test_mode::kOkTwips.height())),
                            this)) {
    setWindowTitle(QStringLiteral("Test Mode Preferences"));
    // A fixed dialog frame with a caption and no control box: OK is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    UseButtonFace(*this);
    TileBackground(*this);

    m_picTitle->SetPicture(TestPreferencesTitlePicture);
    m_fraDisplay->setFrameStyle(QFrame::Box | QFrame::Sunken);
    UseButtonFace(*m_fraDisplay);
    m_cmdOK->SetPicture(OkPicture);
    m_cmdOK->setAccessibleName(QStringLiteral("OK"));
    connect(m_cmdOK, &QAbstractButton::clicked, this, &frmConfigureTestMode::OkClicked);

    // The title at the top, the four boxes in their frame centred under it, OK at the bottom
    // right.
    auto* boxes = new QVBoxLayout(m_fraDisplay);
    const int gap = fontMetrics().height() / 2;
    boxes->setContentsMargins(3 * gap, 2 * gap, 3 * gap, 2 * gap);
    boxes->setSpacing(gap);
    for (QCheckBox* box : {m_chkZavCalc, m_chkZavAide, m_chkZavHelp, m_chkZavText}) {
        boxes->addWidget(box);
    }
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_picTitle, 0, Qt::AlignHCenter);
    column->addSpacing(gap);
    column->addWidget(m_fraDisplay, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Laid out now, frame and all, so that the window is placed at its real size.
    column->activate();
    boxes->activate();
    OfferNoMinimiseOrMaximise(*this);
}

frmConfigureTestMode::~frmConfigureTestMode() = default;

QCheckBox* frmConfigureTestMode::MakeCheckBox(const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), m_fraDisplay);
    UseButtonFace(*box);
    box->setChecked(false);
    return box;
}

void frmConfigureTestMode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On the screen, not on the window that asked.
    window_frame::CenterOnScreen(*this);
}

int frmConfigureTestMode::exec() {
    if (m_DisplayForm.isNull()) {
        MsgBox("Display Form Not Initialized", MsgButtons::Ok, MsgIcon::Exclamation);
        done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmConfigureTestMode::keyPressEvent(QKeyEvent* event) {
    // No default button: a Return typed while filling the window in goes nowhere. The window
    // is left through OK alone (a click, or Space on it).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmConfigureTestMode::closeEvent(QCloseEvent* event) {
    // No control box: a close the window system offers anyway leaves the dialog as it is.
    event->ignore();
}

void frmConfigureTestMode::OkClicked() {
    Globals& g = G();
    g.ZavCalcAllowed = m_chkZavCalc->isChecked();
    g.ZavAideAllowed = m_chkZavAide->isChecked();
    g.ZavHelpAllowed = m_chkZavHelp->isChecked();
    g.ZavTextAllowed = m_chkZavText->isChecked();
    accept();
}

void frmConfigureTestMode::done(int result) {
    m_DisplayForm = nullptr;
    QDialog::done(result);
}

} // namespace marovin
