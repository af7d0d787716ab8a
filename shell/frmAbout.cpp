#include "shell/frmAbout.h"

#include "core/FormServices.h"
#include "platform/Dialogs.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/frmDialog.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace marovin {
namespace frm_about {
namespace {

// Each paragraph one line, which the box wraps at its width.
const char* const kCredits =
    "Marovin is a tutor for the mathematics of finance: the time value of money, bonds, stocks, "
    "portfolios, the cost of capital, the valuation of projects and financial statements.\r\n"
    "\r\n"
    "Each new problem is drawn from a template with fresh figures. Most problems have a "
    "worksheet that solves their formula for the value asked for, and a graphsheet that shows "
    "how that value moves with one input; ZavCalc does the arithmetic.\r\n"
    "\r\n"
    "Design and programming\tThe Marovin developers\r\n"
    "Formula typesetting\tMathJax\r\n"
    "User interface\tQt\r\n"
    "\r\n"
    "Marovin is free software: you can redistribute it and/or modify it under the terms of the "
    "GNU General Public License, version 3 or later.";

// The box as designed, in pixels: 5730 x 4215 twips.
constexpr QSize kSize(382, 281);
constexpr int kMargin = 16;
constexpr int kTitleLeft = 70;
// Under the separator, between the buttons, and above the credits.
constexpr int kGap = 10;
constexpr int kButtonGap = 7;
// 1260 x 345 twips.
constexpr QSize kButton(84, 23);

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
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The etched separator across the window under the title.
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
    // Lines wrap at the box's width; the scroll bar reaches the rest.
    m_txtCredit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtCredit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtCredit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QString credits = QString::fromLatin1(frm_about::kCredits).replace("\r\n", "\n");
    m_txtCredit->setPlainText(credits);
    // The tab column stands just past the longest label before a tab.
    const QFontMetrics metrics(m_txtCredit->font());
    int labelWidth = 0;
    for (const QString& text : credits.split(QLatin1Char('\n'))) {
        if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text.left(tab)));
        }
    }
    m_txtCredit->setTabStopDistance(labelWidth + 2 * metrics.averageCharWidth());

    // From top to bottom: the icon with the title right of it, the separator, OK at the right
    // and System Info under it, and the credits across the lower part of the window.
    const int width = frm_about::kSize.width();
    icon->setGeometry(frm_about::kMargin, frm_about::kMargin, iconSize, iconSize);
    const int titleWidth = width - frm_about::kTitleLeft - frm_about::kMargin;
    m_lblTitle->setGeometry(frm_about::kTitleLeft, frm_about::kMargin, titleWidth,
                            2 * m_lblTitle->fontMetrics().lineSpacing());
    const int lineTop =
        std::max(icon->y() + icon->height(), m_lblTitle->y() + m_lblTitle->height()) +
        frm_about::kGap;
    line->setGeometry(frm_about::kMargin / 2, lineTop, width - frm_about::kMargin, 2);
    // The designed button size, larger where the desktop's font needs it; both buttons as wide.
    const QSize button =
        frm_about::kButton.expandedTo(m_cmdOK->sizeHint()).expandedTo(m_cmdSysInfo->sizeHint());
    const int buttonLeft = width - frm_about::kMargin - button.width();
    m_cmdOK->setGeometry(buttonLeft, lineTop + 2 + frm_about::kGap, button.width(),
                         button.height());
    m_cmdSysInfo->setGeometry(buttonLeft, m_cmdOK->y() + m_cmdOK->height() + frm_about::kButtonGap,
                              button.width(), button.height());
    const int creditTop = m_cmdSysInfo->y() + m_cmdSysInfo->height() + frm_about::kGap;
    m_txtCredit->setGeometry(frm_about::kMargin, creditTop, width - 2 * frm_about::kMargin,
                             frm_about::kSize.height() - frm_about::kMargin - creditTop);
    setFixedSize(frm_about::kSize);

    setTabOrder(m_cmdOK, m_cmdSysInfo);
    setTabOrder(m_cmdSysInfo, m_txtCredit);
    setTabOrder(m_txtCredit, m_cmdOK);
    m_cmdOK->setFocus();
    OfferNoMinimiseOrMaximise(*this);
}

void frmAbout::StartSysInfo() {
    // The desktop offers no system information program to start, now or later.
    MsgBox("System Information Is Unavailable At This Time");
}

} // namespace marovin
