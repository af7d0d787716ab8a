#pragma once

// "Test Information": the student's details before a test (mode 0) and the summary after it
// (mode 1). Before the test the details come from the last test taken on this computer and, on
// OK, are kept for the summary and stored again. After it the window shows the details with the
// times and the score, and the results leave by mail (through a MailTransport) or on paper
// (through the problem window's PrintTest). Leaving before either asks first.
//
// OK is the only way out: the window has no control box, and its Cancel lies hidden under OK.

#include "practice/MailTransport.h"
#include "practice/ProblemRun.h"
#include "practice/TestSummary.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace marovin {

class PictureBox;
class PictureButton;
class frmProb;

class frmTestInfo final : public QDialog, public TestInformation {
    Q_OBJECT

public:
    static constexpr int kDetailCount = 8;

    // Without a transport the desktop's own is used.
    explicit frmTestInfo(std::unique_ptr<MailTransport> transport = nullptr,
                         QWidget* parent = nullptr);
    ~frmTestInfo() override;

    // TestInformation.
    QWidget* Window() override { return this; }
    void setMode(std::int16_t mode) override { m_mode = mode; }
    std::int16_t Result() const override { return m_Result; }
    // Modal until the student leaves it.
    void ShowModal() override;
    void setNumberAttempted(std::int16_t count) override { m_NumberAttempted = count; }
    void setNumberCorrect(std::int16_t count) override { m_NumberCorrect = count; }
    void setZavCalcState(bool allowed) override { m_ZavCalcState = allowed; }
    void setZavAideState(bool allowed) override { m_ZavAideState = allowed; }
    void setZavHelpState(bool allowed) override { m_ZavHelpState = allowed; }
    void setZavTextState(bool allowed) override { m_ZavTextState = allowed; }
    void setProbForm(frmProb* window) override { m_probForm = window; }
    void AddSubTopic(const std::string& topic, const std::string& subTopic) override;

    std::int16_t mode() const { return m_mode; }
    std::int16_t NumberAttempted() const { return m_NumberAttempted; }
    std::int16_t NumberCorrect() const { return m_NumberCorrect; }
    std::int16_t Score() const { return m_Score; }
    // The summary has been shown and has neither been sent nor printed yet.
    bool ResultsPending() const { return m_ResultsPending; }

    // The eight details in the order they are stored: first name, middle initial, last name,
    // student id, class, professor, section, teaching assistant.
    void LoadStudentDetails();
    void SaveStudentDetails() const;

    PictureBox* picTitle() const { return m_picTitle; }
    QLineEdit* txtFirstName() const { return Detail(0); }
    QLineEdit* txtMiddle() const { return Detail(1); }
    QLineEdit* txtLastName() const { return Detail(2); }
    QLineEdit* txtStudentId() const { return Detail(3); }
    QLineEdit* txtClassId() const { return Detail(4); }
    QLineEdit* txtProfName() const { return Detail(5); }
    QLineEdit* txtSectionId() const { return Detail(6); }
    QLineEdit* txtTaName() const { return Detail(7); }
    QLineEdit* txtStartTime() const { return m_txtStartTime; }
    QLineEdit* txtEndTime() const { return m_txtEndTime; }
    QLineEdit* txtAttempted() const { return m_txtAttempted; }
    QLineEdit* txtCorrect() const { return m_txtCorrect; }
    QLineEdit* txtScore() const { return m_txtScore; }
    QLineEdit* txtEmailAddress() const { return m_txtEmailAddress; }
    PictureButton* cmdSend() const { return m_cmdSend; }
    PictureButton* cmdPrint() const { return m_cmdPrint; }
    PictureButton* cmdOk() const { return m_cmdOk; }
    PictureButton* cmdCancel() const { return m_cmdCancel; }
    // The line under the heading: what the window asks of the student.
    const QString& TitleLine() const { return m_titleLine; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape, as the window system's close: nothing.
    void reject() override {}
    // Enter answers OK, as in any dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* Detail(int index) const { return m_details.at(static_cast<std::size_t>(index)); }
    // A box `chars` average characters wide and the label that names it.
    std::pair<QLabel*, QLineEdit*> MakeBox(const char* label, int chars, bool readOnly);
    PictureButton* MakeButton(const char* caption);

    void Load();
    void Activate();
    void ShowTestValues();
    void KeepStudentDetails();
    void SetTitleLine(const QString& line);
    // What the boxes show, as the printed test and the mail take it.
    TestDetails DetailsFromBoxes() const;
    // The details from the boxes, the aids the test allowed and where its problems came from.
    TestSummary Summary() const;

    void OkClicked();
    void CancelClicked();
    void SendClicked();
    void PrintClicked();
    void EmailFailed(const MailResult& result);

    std::unique_ptr<MailTransport> m_transport;
    QPointer<frmProb> m_probForm;

    std::int16_t m_mode = 0;
    std::int16_t m_Result = 2;
    std::int16_t m_NumberAttempted = 0;
    std::int16_t m_NumberCorrect = 0;
    std::int16_t m_Score = 0;
    bool m_ZavCalcState = false;
    bool m_ZavAideState = false;
    bool m_ZavHelpState = false;
    bool m_ZavTextState = false;
    bool m_ResultsPending = false;
    bool m_loaded = false;
    std::vector<TestTopicEntry> m_entries;
    // The details as the student gave them before the test, for the summary.
    std::array<QString, kDetailCount> m_kept;
    std::optional<QTime> m_StartTime;
    QString m_titleLine;

    PictureBox* m_picTitle = nullptr;
    std::array<QLineEdit*, kDetailCount> m_details{};
    QLineEdit* m_txtStartTime = nullptr;
    QLineEdit* m_txtEndTime = nullptr;
    QLineEdit* m_txtAttempted = nullptr;
    QLineEdit* m_txtCorrect = nullptr;
    QLineEdit* m_txtScore = nullptr;
    QLabel* m_lblEmailAddress = nullptr;
    QLineEdit* m_txtEmailAddress = nullptr;
    PictureButton* m_cmdSend = nullptr;
    PictureButton* m_cmdPrint = nullptr;
    PictureButton* m_cmdOk = nullptr;
    PictureButton* m_cmdCancel = nullptr;
};

} // namespace marovin
