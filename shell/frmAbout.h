#pragma once

// Help > About, opened by the program's wiring through the file commands. The box reads
// nothing of the run; its System Info button exists for the student who looks for it and
// answers that this desktop has no such tool.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace marovin {

// The About box: the program's title and version, the credits, OK and System Info.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // This desktop has no system-information tool: the button says so.
    void StartSysInfo();

    QLabel* lblTitle() const { return m_lblTitle; }
    QPlainTextEdit* txtCredit() const { return m_txtCredit; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdSysInfo() const { return m_cmdSysInfo; }

private:
    QLabel* m_lblTitle = nullptr;
    QPlainTextEdit* m_txtCredit = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace marovin
