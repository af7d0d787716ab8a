#pragma once

// "Print To File": which problems of the run go into the text (all, the one on display, or a
// range) and whether the answers follow each problem or come together at the bottom. OK and
// Cancel only record the choice and hide the dialog; the problem window reads it and makes
// the text.

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace marovin {

class CBound;

class frmPrintToFile final : public QDialog {
    Q_OBJECT

public:
    explicit frmPrintToFile(QWidget* parent = nullptr);
    ~frmPrintToFile() override;

    // Set before the dialog is shown.
    void setTotalProblems(std::int16_t totalNum) { m_TotalProblems = totalNum; }
    void setCurrentProblem(std::int16_t currProbNum) { m_CurrentProblem = currProbNum; }

    // -1 until OK, and after Cancel; 0 when OK came with no choice or an empty box.
    std::int16_t StartProblem() const { return m_StartProblem; }
    std::int16_t EndProblem() const { return m_EndProblem; }
    bool AnswersAtBottom() const;

    QGroupBox* fraRange() const { return m_fraRange; }
    QRadioButton* optPrintRange(int index) const {
        return m_optPrintRange.at(static_cast<std::size_t>(index));
    }
    QLineEdit* txtPrintRangeLower() const { return m_txtPrintRangeLower; }
    QLineEdit* txtPrintRangeUpper() const { return m_txtPrintRangeUpper; }
    QCheckBox* chkAnswersAtBottom() const { return m_chkAnswersAtBottom; }
    QPushButton* OKButton() const { return m_OKButton; }
    QPushButton* CancelButton() const { return m_CancelButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RangeChosen(int index);
    void ReleaseBounds();
    void OkClicked();
    void CancelClicked();

    std::int16_t m_TotalProblems = 0;
    std::int16_t m_CurrentProblem = -1;
    std::int16_t m_StartProblem = -1;
    std::int16_t m_EndProblem = -1;

    QGroupBox* m_fraRange = nullptr;
    std::array<QRadioButton*, 3> m_optPrintRange{};
    QLineEdit* m_txtPrintRangeLower = nullptr;
    QLineEdit* m_txtPrintRangeUpper = nullptr;
    QCheckBox* m_chkAnswersAtBottom = nullptr;
    QPushButton* m_OKButton = nullptr;
    QPushButton* m_CancelButton = nullptr;
    CBound* m_FromBound = nullptr;
    CBound* m_ToBound = nullptr;
};

} // namespace marovin
