#include "frmConfigureTestMode.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "practice/SelectionWindow.h"
#include "widgets/frmDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>

namespace marovin {
namespace {

using window_frame::Pixels;

// The design, in twips.
constexpr int kTitleTop = 300;
constexpr QSize kTitleTwips(400 * kTwipsPerPixel, 80 * kTwipsPerPixel);
constexpr QSize kFrameTwips(1455, 2415);
constexpr QSize kCheckTwips(975, 375);
constexpr int kCheckLeft = 240;
constexpr QSize kOkTwips(1230, 540);
constexpr int kMargin = 200;

} // namespace

frmConfigureTestMode::frmConfigureTestMode(QWidget* parent)
    : QDialog(parent), m_picTitle(new PictureBox(
                           QSize(Pixels(kTitleTwips.width()), Pixels(kTitleTwips.height())), this)),
      m_fraDisplay(new QFrame(this)), m_chkZavCalc(MakeCheckBox("ZavCalc", 360)),
      m_chkZavAide(MakeCheckBox("ZavAide", 840)), m_chkZavHelp(MakeCheckBox("ZavHelp", 1320)),
      m_chkZavText(MakeCheckBox("ZavText", 1800)),
      m_cmdOK(new PictureButton(QSize(Pixels(kOkTwips.width()), Pixels(kOkTwips.height())), this)) {
    setWindowTitle(QStringLiteral("Test Mode Preferences"));
    // A fixed dialog frame with a caption but no control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    UseButtonFace(*this);
    TileBackground(*this);

    m_picTitle->SetPicture(TestPreferencesTitlePicture);
    m_fraDisplay->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_fraDisplay->setFixedSize(Pixels(kFrameTwips.width()), Pixels(kFrameTwips.height()));
    UseButtonFace(*m_fraDisplay);
    m_cmdOK->SetPicture(OkPicture);
    connect(m_cmdOK, &QAbstractButton::clicked, this, &frmConfigureTestMode::OkClicked);

    const QMargins frame = window_frame::Margins(*this);
    setFixedSize(Pixels(kWidth) - frame.left() - frame.right(),
                 Pixels(kHeight) - frame.top() - frame.bottom());
    LayOut();
}

frmConfigureTestMode::~frmConfigureTestMode() = default;

QCheckBox* frmConfigureTestMode::MakeCheckBox(const char* caption, int top) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), m_fraDisplay);
    // At least the design's size, and wide enough for the caption beside the box's square.
    const int inner = Pixels(kFrameTwips.width()) - Pixels(kCheckLeft) - 2;
    const int width =
        std::min(std::max(Pixels(kCheckTwips.width()), box->sizeHint().width()), inner);
    box->setGeometry(Pixels(kCheckLeft), Pixels(top), width, Pixels(kCheckTwips.height()));
    UseButtonFace(*box);
    box->setChecked(false);
    return box;
}

void frmConfigureTestMode::LayOut() {
    const int clientWidth = width() * kTwipsPerPixel;
    const int clientHeight = height() * kTwipsPerPixel;
    const int titleLeft = (clientWidth - m_picTitle->width() * kTwipsPerPixel) / 2;
    m_picTitle->move(Pixels(titleLeft), Pixels(kTitleTop));
    const int titleBottom = (m_picTitle->y() + m_picTitle->height()) * kTwipsPerPixel;
    const int frameLeft = (clientWidth - m_fraDisplay->width() * kTwipsPerPixel) / 2;
    m_fraDisplay->move(Pixels(frameLeft), Pixels(titleBottom + 200));
    m_cmdOK->move(Pixels(clientWidth - (m_cmdOK->width() * kTwipsPerPixel + kMargin)),
                  Pixels(clientHeight - (m_cmdOK->height() * kTwipsPerPixel + kMargin)));
}

void frmConfigureTestMode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LayOut();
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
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
