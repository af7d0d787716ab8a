#include "widgets/frmGuage.h"
#include "widgets/ToolWindows.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace marovin {

frmGuage::frmGuage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuage"));
    // A tool window keeps out of the task bar; a bare title bar offers no close, minimise or
    // maximise button, so the student cannot stop the task half-way through.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);

    m_lblProgress = new QLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setAlignment(Qt::AlignCenter);

    // Bar and text one under the other, centred by equal margins; wide enough for a caption
    // such as "Generating Test" and a line such as "100% complete" in the desktop's font.
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_progressBar);
    column->addWidget(m_lblProgress);
    m_progressBar->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Laid out now, not first when shown: the caller places the window before it shows it.
    column->activate();
    OfferNoMinimiseOrMaximise(*this);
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
