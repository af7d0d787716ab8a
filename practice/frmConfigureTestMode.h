#pragma once

// "Test Mode Preferences": before a test starts, the student ticks which aids the test may use
// (the calculator ZavCalc, the formula aide ZavAide, the reference pages ZavHelp and ZavText).
// OK, the only way out (the dialog has no Cancel and no control box), turns the four answers
// into the program's test permissions. Every test asks afresh: the boxes start unchecked
// whatever the permissions were.

#include <QDialog>
#include <QPointer>

#include <cstdint>

class QCheckBox;
class QFrame;

namespace marovin {

class PictureBox;
class PictureButton;

class frmConfigureTestMode final : public QDialog {
    Q_OBJECT

public:
    explicit frmConfigureTestMode(QWidget* parent = nullptr);
    ~frmConfigureTestMode() override;

    // The window the preferences are asked for (the problem window); the dialog asks nothing
    // without one.
    void SetDisplayForm(QWidget* form) { m_DisplayForm = form; }

    // Modal until OK. Without a display form: "Display Form Not Initialized", and the
    // dialog closes at once without changing a permission.
    int exec() override;

    PictureBox* picTitle() const { return m_picTitle; }
    QFrame* fraDisplay() const { return m_fraDisplay; }
    QCheckBox* chkZavCalc() const { return m_chkZavCalc; }
    QCheckBox* chkZavAide() const { return m_chkZavAide; }
    QCheckBox* chkZavHelp() const { return m_chkZavHelp; }
    QCheckBox* chkZavText() const { return m_chkZavText; }
    PictureButton* cmdOK() const { return m_cmdOK; }

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape leaves nothing: OK is the way out.
    void reject() override {}
    // Enter answers OK, as in any dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* MakeCheckBox(const char* caption);
    void OkClicked();

    QPointer<QWidget> m_DisplayForm;
    PictureBox* m_picTitle;
    QFrame* m_fraDisplay;
    QCheckBox* m_chkZavCalc;
    QCheckBox* m_chkZavAide;
    QCheckBox* m_chkZavHelp;
    QCheckBox* m_chkZavText;
    PictureButton* m_cmdOK;
};

} // namespace marovin
