#pragma once

// The graphsheet's parameters dialog: the lower and upper bound of the input on the x axis and
// the number of sample points. It edits the graphsheet's three bound editors in place, so
// whatever was entered stays entered: OK and Cancel both just close it, and the graphsheet plots
// with the values either way. It has no close box, and neither button is the default or the
// cancel one: Return and Escape close nothing. The bounds are not compared here; plotting
// refuses a range without a step.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace marovin {

class CBound;
class UpDown;

class frmGraphParameters : public QDialog {
    Q_OBJECT

public:
    explicit frmGraphParameters(QWidget* parent = nullptr);

    // The editors the dialog works on; call before showing it.
    void SetVars(CBound& vSample, CBound& vLB, CBound& vUB);

    QLineEdit* txtLB() const { return m_txtLB; }
    QLineEdit* txtUB() const { return m_txtUB; }
    QLineEdit* txtSample() const { return m_txtSample; }
    UpDown* updLB() const { return m_updLB; }
    UpDown* updUB() const { return m_updUB; }
    UpDown* updSample() const { return m_updSample; }
    QLabel* lblLB() const { return m_lblLB; }
    QLabel* lblUB() const { return m_lblUB; }
    QLabel* lblSample() const { return m_lblSample; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BindBounds();
    // OK or Cancel: the range check of a box still being edited, then the dialog goes.
    void Close();

    CBound* m_sample = nullptr;
    CBound* m_lower = nullptr;
    CBound* m_upper = nullptr;
    bool m_bound = false;

    QLabel* m_lblLB = nullptr;
    QLabel* m_lblUB = nullptr;
    QLabel* m_lblSample = nullptr;
    QLineEdit* m_txtLB = nullptr;
    QLineEdit* m_txtUB = nullptr;
    QLineEdit* m_txtSample = nullptr;
    UpDown* m_updLB = nullptr;
    UpDown* m_updUB = nullptr;
    UpDown* m_updSample = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace marovin
