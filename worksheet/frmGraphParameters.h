#pragma once

// The graphsheet's parameters dialog: the lower and upper bound of the input on the x axis and
// the number of sample points. It edits the graphsheet's three bound editors in place. OK (or
// Return) keeps what was entered, once every value is within its range and the lower bound is
// below the upper one; Cancel (or Escape) puts the values back as they were when it opened.

#include "core/Variant.h"

#include <QDialog>

#include <array>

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

    // Cancel: the values as they were when the dialog opened.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BindBounds();
    // OK: the range check of a box still being edited, then the order of the bounds.
    void Confirm();

    CBound* m_sample = nullptr;
    CBound* m_lower = nullptr;
    CBound* m_upper = nullptr;
    bool m_bound = false;
    // Sample count, lower and upper bound as they were when the dialog opened.
    std::array<Variant, 3> m_opened{};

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
