#include "frmAbout.h"

#include "core/FormServices.h"
#include "platform/Dialogs.h"
#include "widgets/ButtonBar.h"
#include "widgets/frmDialog.h"
#include "widgets/FormServices.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace marovin {
namespace {

const char* const kCredits =
    "Marovin is a tutor for the mathematics of finance: the time value of money,\r\n"
    "bonds, stocks, portfolios, the cost of capital and the valuation of projects.\r\n"
    "\r\n"
    "Every problem is drawn afresh from a template, so no two sessions are alike;\r\n"
    "the worksheet solves each formula for any of its variables, the graphsheet\r\n"
    "shows how the answer moves with one input, and ZavCalc does the arithmetic.\r\n"
    "\r\n"
    "Design and programming\tThe Marovin developers\r\n"
    "Formula typesetting\tMathJax\r\n"
    "User interface\tQt\r\n"
    "\r\n"
    "Marovin is free software: you can redistribute it and/or modify it under the\r\n"
    "terms of the GNU General Public License, version 3 or later.";

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About " + QString::fromLatin1(kProgramTitle));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(window_frame::Pixels(5730), window_frame::Pixels(4215));

    auto* icon = new QLabel(this);
    icon->setPixmap(ButtonIcon(QStringLiteral("marovin")).pixmap(32, 32));
    icon->setGeometry(12, 12, 32, 32);

    m_lblTitle = new QLabel(QString::fromLatin1(kProgramTitle) + ", " + VersionText(), this);
    m_lblTitle->setGeometry(60, 12, width() - 72, 34);
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_lblTitle->setFont(titleFont);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 54, width() - 16, 2);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setGeometry(width() - 112, 66, 100, 26);
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    m_cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_cmdSysInfo->setGeometry(width() - 112, 98, 100, 26);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    m_txtCredit = new QPlainTextEdit(this);
    m_txtCredit->setReadOnly(true);
    m_txtCredit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtCredit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtCredit->setPlainText(QString::fromLatin1(kCredits).replace("\r\n", "\n"));
    m_txtCredit->setGeometry(12, 132, width() - 24, height() - 144);
}

void frmAbout::StartSysInfo() { MsgBox("System Information Is Unavailable At This Time"); }

} // namespace marovin
