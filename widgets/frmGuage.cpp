#include "widgets/frmGuage.h"

#include "widgets/frmDialog.h"

#include <QFont>
#include <QLabel>
#include <QProgressBar>

namespace marovin {
namespace {

using window_frame::Pixels;

// The design, in twips.
constexpr int kFormWidth = 4680;
constexpr int kFormHeight = 1815;
constexpr int kControlLeft = 480;
constexpr int kControlWidth = 3615;
constexpr int kBarTop = 480;
constexpr int kBarHeight = 495;
constexpr int kLabelTop = 1080;
constexpr int kLabelHeight = 255;

} // namespace

frmGuage::frmGuage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuage"));
    // A tool window keeps out of the task bar; a bare title bar offers no close, minimise or
    // maximise button, so the student cannot stop the task half-way through.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setGeometry(Pixels(kControlLeft), Pixels(kBarTop), Pixels(kControlWidth),
                               Pixels(kBarHeight));

    m_lblProgress = new QLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setAlignment(Qt::AlignCenter);
    m_lblProgress->setGeometry(Pixels(kControlLeft), Pixels(kLabelTop), Pixels(kControlWidth),
                               Pixels(kLabelHeight));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    m_lblProgress->setFont(font);

    // Created first, so the window system can tell the frame it will draw.
    create();
    // A fixed frame: the design size is the outer size, the client area is what lies inside.
    const QMargins frame = window_frame::Margins(*this);
    setFixedSize(Pixels(kFormWidth) - frame.left() - frame.right(),
                 Pixels(kFormHeight) - frame.top() - frame.bottom());

    // Centre both controls in the client area whatever frame the window system draws.
    m_progressBar->move((width() - m_progressBar->width()) / 2, m_progressBar->y());
    m_lblProgress->move((width() - m_lblProgress->width()) / 2, m_lblProgress->y());
}

void frmGuage::setFormTitle(const QString& titleStr) {
    setWindowTitle(titleStr);
}

void frmGuage::setProgressText(const QString& progressStr) {
    m_lblProgress->setText(progressStr);
}

void frmGuage::setProgressValue(std::int16_t progressVal) {
    m_progressBar->setValue(progressVal);
}

} // namespace marovin
