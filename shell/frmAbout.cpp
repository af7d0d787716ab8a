#include "shell/frmAbout.h"

#include "core/FormServices.h"
#include "platform/Dialogs.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/frmDialog.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace marovin {
namespace frm_about {
namespace {

const char* const kCredits =
    "Marovin is a tutor for the mathematics of finance: the time value of money,\r\n"
    "bonds, stocks, portfolios, the cost of capital, the valuation of projects and\r\n"
    "financial statements.\r\n"
    "\r\n"
    "Each new problem is drawn from a template with fresh figures. Most problems\r\n"
    "have a worksheet that solves their formula for the value asked for, and a\r\n"
    "graphsheet that shows how that value moves with one input; ZavCalc does the\r\n"
    "arithmetic.\r\n"
    "\r\n"
    "Design and programming\tThe Marovin developers\r\n"
    "Formula typesetting\tMathJax\r\n"
    "User interface\tQt\r\n"
    "\r\n"
    "Marovin is free software: you can redistribute it and/or modify it under the\r\n"
    "terms of the GNU General Public License, version 3 or later.";

} // namespace
} // namespace frm_about

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About " + QString::fromLatin1(kProgramTitle));
    // A fixed dialog frame: a caption and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(ButtonIcon(QStringLiteral("marovin"))
                        .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));

    m_lblTitle = new QLabel(QString::fromLatin1(kProgramTitle) + ", " + VersionText(), this);
    m_lblTitle->setFont(ScaledUiFont(1.3, true));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    // Enter and Escape both close the box, as OK does.
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    m_cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    m_txtCredit = new QPlainTextEdit(this);
    m_txtCredit->setReadOnly(true);
    // Lines wrap at the box's width rather than scroll sideways; the box is made wide enough
    // that none needs to.
    m_txtCredit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString credits = QString::fromLatin1(frm_about::kCredits).replace("\r\n", "\n");
    m_txtCredit->setPlainText(credits);
    // Sized to the credits, so neither scroll bar is needed: the tab column stands past the
    // longest label, and the box is as wide as the longest line and as high as all of them.
    const QFontMetrics metrics(m_txtCredit->font());
    const QStringList lines = credits.split(QLatin1Char('\n'));
    int labelWidth = 0;
    for (const QString& text : lines) {
        if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text.left(tab)));
        }
    }
    const int tabStop = labelWidth + 2 * metrics.averageCharWidth();
    m_txtCredit->setTabStopDistance(tabStop);
    int textWidth = 0;
    for (const QString& text : lines) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        textWidth =
            std::max(textWidth, tab < 0 ? metrics.horizontalAdvance(text)
                                        : tabStop + metrics.horizontalAdvance(text.mid(tab + 1)));
    }
    m_creditsSize = QSize(textWidth + 2 * metrics.averageCharWidth(),
                          // A laid-out line may stand a pixel taller than the font's spacing.
                          static_cast<int>(lines.size()) * (metrics.lineSpacing() + 1) +
                              2 * static_cast<int>(m_txtCredit->document()->documentMargin()));

    // Icon and title at the top, the separator under them, the credits, and the buttons at the
    // bottom right, where a dialog keeps them.
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(m_lblTitle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSysInfo);
    buttons->addWidget(m_cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addLayout(heading);
    column->addWidget(line);
    column->addWidget(m_txtCredit, 1);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_cmdOK, m_cmdSysInfo);
    setTabOrder(m_cmdSysInfo, m_txtCredit);
    setTabOrder(m_txtCredit, m_cmdOK);
    m_cmdOK->setFocus();
    OfferNoMinimiseOrMaximise(*this);
}

void frmAbout::showEvent(QShowEvent* event) {
    // The frame the style draws around the text is known once the box is polished, just before
    // it reaches the screen: the text box grows by it, and the dialog with it. Room for the
    // vertical scroll bar too: the box may still show it while it grows, and the text must fit
    // beside it for the bar to go.
    const QSize chrome(2 * m_txtCredit->frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_txtCredit),
                       2 * m_txtCredit->frameWidth());
    m_txtCredit->setMinimumSize(m_creditsSize + chrome);
    layout()->activate();
    QDialog::showEvent(event);
}

void frmAbout::StartSysInfo() {
    // The desktop offers no system information program to start, now or later.
    MsgBox("System Information Is Unavailable At This Time");
}

} // namespace marovin
