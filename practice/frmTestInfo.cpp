#include "practice/frmTestInfo.h"

#include "core/FormServices.h"
#include "platform/Dialogs.h"
#include "practice/SelectionPictures.h"
#include "practice/SelectionWindow.h"
#include "practice/frmProb.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QKeyEvent>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace marovin {

namespace frm_test_info {
namespace {

// The details the student types, in the order they are stored, with where each stands in the
// form's grid: a row, and a column pair (label and box) 0 at the left, 1 the middle initial's
// narrow one, 2 at the right.
struct DetailField {
    const char* key;
    const char* label;
    int row;
    int column;
};
constexpr std::array<DetailField, frmTestInfo::kDetailCount> kDetailFields{{
    {"firstName", "First Name", 0, 0},
    {"middleInitial", "MI", 0, 1},
    {"lastName", "Last Name", 0, 2},
    {"studentId", "Student ID", 1, 0},
    {"classId", "Class #", 3, 0},
    {"profName", "Prof. Name", 3, 2},
    {"sectionId", "Section #", 4, 0},
    {"taName", "TA Name", 4, 2},
}};
// The row of the test's start and end times; rows 2 and 5 are gaps between groups.
constexpr int kTimeRow = 6;

// Widths in average characters of the desktop's font.
constexpr int kDetailChars = 18;
constexpr int kInitialChars = 3;
constexpr int kCountChars = 6;
constexpr int kEmailChars = 40;
constexpr QSize kTitlePixels(400, 80);
constexpr QSize kButtonTwips(1230, 540);

const char* const kDetailsLine = "Please provide the following information about yourself";

const char* const kSettingsGroup = "frmTestInfo";
const char* const kLeaveQuestion = "You haven't successfully e-mailed the results nor printed the "
                                   "test.  Are you sure that you wish to exit?";
const char* const kMailProblem =
    "There was a problem sending mail.  Please check your mail setup and try again.";

QSettings Settings() {
    return QSettings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
}

// The system's time format with its seconds. The long format is the one that has them; the
// time zone it may add means nothing for a time of day.
QString TimeFormat() {
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (quoted || c != QLatin1Char('t')) {
            out += c;
        }
    }
    return out.trimmed();
}

QString TimeText(QTime time) {
    return QLocale::system().toString(time, TimeFormat());
}

// The ground of the boxes the student reads and cannot type in, and of the e-mail box while
// there is nothing to send; the e-mail box is white while it takes an address. On these fixed
// grounds the text is black, whatever colours the desktop gives text.
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);

void SetGround(QLineEdit& box, const QColor& enabled, const QColor& disabled) {
    QPalette palette = box.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, enabled);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, disabled);
    box.setPalette(palette);
}

// The window's heading, on the button face like the window around it: the caption in the
// colour of Test mode and, under it, `line`.
QPixmap TitlePicture(const QString& line, qreal devicePixelRatio) {
    QPixmap picture(kTitlePixels * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(QApplication::palette().color(QPalette::Button));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area(QPoint(0, 0), kTitlePixels);

    QFont heading(UiFont().family());
    heading.setPixelSize(26);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(ColorFromRgb(TestColor()));
    painter.drawText(area.adjusted(0, 6, 0, -40), Qt::AlignCenter,
                     QStringLiteral("Test Information"));

    QFont lineFont(UiFont().family());
    lineFont.setPixelSize(14);
    painter.setFont(lineFont);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(area.adjusted(0, 44, 0, -8), Qt::AlignCenter, line);
    return picture;
}

// Sending mail may take a while; the pointer says so until it returns, whichever way that is.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace
} // namespace frm_test_info

frmTestInfo::frmTestInfo(std::unique_ptr<MailTransport> transport, QWidget* parent)
    : QDialog(parent), m_transport(transport ? std::move(transport) : DesktopMailTransport()) {
    setWindowTitle(QStringLiteral("Test Information"));
    // A caption and no control box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    UseButtonFace(*this);
    TileBackground(*this);

    m_picTitle = new PictureBox(frm_test_info::kTitlePixels, this);
    UseButtonFace(*m_picTitle);
    SetTitleLine(QString::fromLatin1(frm_test_info::kDetailsLine));

    // The student's details and the times in a grid of labels and boxes, the labels
    // right-aligned against their boxes.
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    form->setColumnStretch(5, 1);
    const auto place = [form](QLabel* label, QLineEdit* box, int row, int column) {
        form->addWidget(label, row, 2 * column);
        form->addWidget(box, row, 2 * column + 1);
    };
    for (std::size_t i = 0; i < frm_test_info::kDetailFields.size(); ++i) {
        const frm_test_info::DetailField& field = frm_test_info::kDetailFields[i];
        const int chars =
            field.column == 1 ? frm_test_info::kInitialChars : frm_test_info::kDetailChars;
        auto [label, box] = MakeBox(field.label, chars, false);
        m_details[i] = box;
        place(label, box, field.row, field.column);
    }
    const int gap = fontMetrics().height() / 2;
    form->setRowMinimumHeight(2, gap);
    form->setRowMinimumHeight(5, gap);
    {
        auto [label, box] = MakeBox("Start Time", frm_test_info::kDetailChars, true);
        m_txtStartTime = box;
        place(label, box, frm_test_info::kTimeRow, 0);
    }
    {
        auto [label, box] = MakeBox("End Time", frm_test_info::kDetailChars, true);
        m_txtEndTime = box;
        place(label, box, frm_test_info::kTimeRow, 2);
    }

    // The three counts on one line under the grid.
    auto* counts = new QHBoxLayout;
    const auto count = [this, counts](const char* caption) {
        if (counts->count() > 0) {
            counts->addStretch(1);
        }
        auto [label, box] = MakeBox(caption, frm_test_info::kCountChars, true);
        counts->addWidget(label);
        counts->addWidget(box);
        return box;
    };
    m_txtAttempted = count("Questions Attempted");
    m_txtCorrect = count("Questions Correct");
    m_txtScore = count("Percentage Score");

    m_lblEmailAddress = new QLabel(QStringLiteral("E-mail address:"), this);
    m_txtEmailAddress = new QLineEdit(this);
    frm_test_info::SetGround(*m_txtEmailAddress, frm_test_info::kWhite, frm_test_info::kLightGrey);
    m_txtEmailAddress->setMinimumWidth(fontMetrics().averageCharWidth() *
                                       frm_test_info::kEmailChars);
    m_lblEmailAddress->setBuddy(m_txtEmailAddress);

    m_cmdSend = MakeButton("E-Mail");
    m_cmdPrint = MakeButton("Print");
    m_cmdOk = MakeButton("OK");
    m_cmdCancel = MakeButton("Cancel");
    // Under OK, and never shown.
    m_cmdCancel->hide();

    // E-Mail and Print at the left, beside the mail address; OK at the bottom right, the hidden
    // Cancel under it.
    auto* mail = new QGridLayout;
    mail->addWidget(m_cmdSend, 0, 0);
    mail->addWidget(m_cmdPrint, 1, 0);
    auto* address = new QVBoxLayout;
    address->addWidget(m_lblEmailAddress);
    address->addWidget(m_txtEmailAddress);
    mail->addLayout(address, 0, 1, Qt::AlignTop);
    mail->setColumnStretch(1, 1);
    mail->addWidget(m_cmdOk, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    mail->addWidget(m_cmdCancel, 1, 2, Qt::AlignRight | Qt::AlignBottom);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_picTitle, 0, Qt::AlignHCenter);
    column->addSpacing(gap);
    column->addLayout(form);
    column->addLayout(counts);
    column->addSpacing(gap);
    column->addLayout(mail);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdOk, &QAbstractButton::clicked, this, &frmTestInfo::OkClicked);
    connect(m_cmdCancel, &QAbstractButton::clicked, this, &frmTestInfo::CancelClicked);
    connect(m_cmdSend, &QAbstractButton::clicked, this, &frmTestInfo::SendClicked);
    connect(m_cmdPrint, &QAbstractButton::clicked, this, &frmTestInfo::PrintClicked);

    OfferNoMinimiseOrMaximise(*this);
    WindowRegistry::Instance().Register(this);
}

frmTestInfo::~frmTestInfo() {
    WindowRegistry::Instance().Unregister(this);
}

std::pair<QLabel*, QLineEdit*> frmTestInfo::MakeBox(const char* label, int chars, bool readOnly) {
    auto* box = new QLineEdit(this);
    const int width = box->fontMetrics().averageCharWidth() * chars + box->fontMetrics().height();
    // Short entries keep their width; names may take more when the window has it.
    if (chars <= frm_test_info::kCountChars) {
        box->setFixedWidth(width);
    } else {
        box->setMinimumWidth(width);
    }
    if (readOnly) {
        box->setReadOnly(true);
        frm_test_info::SetGround(*box, frm_test_info::kLightGrey, frm_test_info::kLightGrey);
    }
    auto* caption = new QLabel(QString::fromLatin1(label), this);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(box);
    return {caption, box};
}

PictureButton* frmTestInfo::MakeButton(const char* caption) {
    auto* button =
        new PictureButton(QSize(window_frame::Pixels(frm_test_info::kButtonTwips.width()),
                                window_frame::Pixels(frm_test_info::kButtonTwips.height())),
                          this);
    const QString word = QString::fromLatin1(caption);
    button->SetPicture([word](qreal ratio) { return WordButtonPicture(word, ratio); });
    button->setAccessibleName(word);
    return button;
}

void frmTestInfo::SetTitleLine(const QString& line) {
    m_titleLine = line;
    m_picTitle->SetPicture(
        [line](qreal ratio) { return frm_test_info::TitlePicture(line, ratio); });
}

void frmTestInfo::keyPressEvent(QKeyEvent* event) {
    // No default button: a Return typed while filling the window in goes nowhere. The window
    // is left through OK alone (a click, or Space on it).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTestInfo::AddSubTopic(const std::string& topic, const std::string& subTopic) {
    m_entries.push_back({topic, subTopic});
}

void frmTestInfo::ShowModal() {
    exec();
}

// --- Showing --------------------------------------------------------------------------------

void frmTestInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return; // the window system showing it again (after a minimise) is no new showing
    }
    if (!m_loaded) {
        m_loaded = true;
        Load();
    }
    Activate();
}

void frmTestInfo::closeEvent(QCloseEvent* event) {
    // No control box: a close the window system offers anyway leaves the window as it is. OK
    // hides it.
    event->ignore();
}

void frmTestInfo::Load() {
    CenterForm(*this);
    if (m_mode == 0) {
        LoadStudentDetails();
    }
}

void frmTestInfo::Activate() {
    const bool summary = m_mode == 1;
    m_cmdSend->setEnabled(summary);
    m_cmdPrint->setEnabled(summary);
    m_cmdCancel->setEnabled(!summary);
    if (summary) {
        // The end of the test is the first time the summary comes up; showing it again later
        // must not move it.
        if (m_txtEndTime->text().isEmpty()) {
            m_txtEndTime->setText(frm_test_info::TimeText(QTime::currentTime()));
        }
        m_Score = TestScore(m_NumberAttempted, m_NumberCorrect);
        m_ResultsPending = true;
        ShowTestValues();
    }
    // Light grey while there is nothing to send.
    m_txtEmailAddress->setEnabled(m_cmdSend->isEnabled());
}

void frmTestInfo::ShowTestValues() {
    for (std::size_t i = 0; i < m_details.size(); ++i) {
        m_details[i]->setText(m_kept[i]);
    }
    m_txtStartTime->setText(m_StartTime ? frm_test_info::TimeText(*m_StartTime) : QString());
    m_txtAttempted->setText(QString::number(m_NumberAttempted));
    m_txtCorrect->setText(QString::number(m_NumberCorrect));
    m_txtScore->setText(QString::number(m_Score) + QLatin1Char('%'));
}

// --- The stored details ---------------------------------------------------------------------

void frmTestInfo::LoadStudentDetails() {
    QSettings settings = frm_test_info::Settings();
    settings.beginGroup(QLatin1String(frm_test_info::kSettingsGroup));
    for (std::size_t i = 0; i < frm_test_info::kDetailFields.size(); ++i) {
        m_details[i]->setText(
            settings.value(QLatin1String(frm_test_info::kDetailFields[i].key), QString())
                .toString());
    }
    settings.endGroup();
}

void frmTestInfo::SaveStudentDetails() const {
    QSettings settings = frm_test_info::Settings();
    settings.beginGroup(QLatin1String(frm_test_info::kSettingsGroup));
    for (std::size_t i = 0; i < frm_test_info::kDetailFields.size(); ++i) {
        settings.setValue(QLatin1String(frm_test_info::kDetailFields[i].key), m_details[i]->text());
    }
    settings.endGroup();
}

void frmTestInfo::KeepStudentDetails() {
    for (std::size_t i = 0; i < m_details.size(); ++i) {
        m_kept[i] = m_details[i]->text();
    }
    const QTime start =
        QLocale::system().toTime(m_txtStartTime->text(), frm_test_info::TimeFormat());
    m_StartTime = start.isValid() ? std::optional<QTime>(start) : std::nullopt;
}

TestDetails frmTestInfo::DetailsFromBoxes() const {
    const auto text = [](const QLineEdit* box) { return box->text().toLatin1().toStdString(); };
    TestDetails details;
    details.firstName = text(txtFirstName());
    details.middleInitial = text(txtMiddle());
    details.lastName = text(txtLastName());
    details.studentId = text(txtStudentId());
    details.classId = text(txtClassId());
    details.sectionId = text(txtSectionId());
    details.profName = text(txtProfName());
    details.taName = text(txtTaName());
    details.startTime = text(m_txtStartTime);
    details.endTime = text(m_txtEndTime);
    details.attempted = text(m_txtAttempted);
    details.correct = text(m_txtCorrect);
    details.score = text(m_txtScore);
    return details;
}

// --- Commands -------------------------------------------------------------------------------

void frmTestInfo::OkClicked() {
    if (m_ResultsPending && MsgBox(frm_test_info::kLeaveQuestion, MsgButtons::YesNo,
                                   MsgIcon::Question) != MsgResult::Yes) {
        return;
    }
    m_Result = 1;
    if (m_mode == 0) {
        // The test starts now: the student has just given the details it is taken under.
        m_txtStartTime->setText(frm_test_info::TimeText(QTime::currentTime()));
    }
    // In the summary too: details the student corrected there are the ones kept.
    KeepStudentDetails();
    SaveStudentDetails();
    done(QDialog::Accepted);
}

void frmTestInfo::CancelClicked() {
    m_Result = 2;
    done(QDialog::Rejected);
}

TestSummary frmTestInfo::Summary() const {
    TestSummary summary;
    summary.details = DetailsFromBoxes();
    summary.zavCalc = m_ZavCalcState;
    summary.zavAide = m_ZavAideState;
    summary.zavHelp = m_ZavHelpState;
    summary.zavText = m_ZavTextState;
    summary.entries = m_entries;
    return summary;
}

void frmTestInfo::SendClicked() {
    const std::string address = m_txtEmailAddress->text().toStdString();
    if (!IsAcceptableAddress(address)) {
        MsgBox("Please enter a valid address", MsgButtons::Ok, MsgIcon::Information);
        m_txtEmailAddress->setFocus();
        return;
    }
    const TestSummary summary = Summary();
    // The summary is single-byte text like everything the program keeps; mail goes out as UTF-8.
    const std::string body =
        QString::fromLatin1(BuildResultsText(summary)).toUtf8().toStdString() + "\r ";
    const MailMessage message{address, "From Marovin", body};
    MailResult result;
    {
        const frm_test_info::BusyPointer busy;
        result = m_transport->Send(message);
    }
    switch (result.outcome) {
    case MailOutcome::Sent:
        MsgBox("Mail sent!", MsgButtons::Ok, MsgIcon::Information);
        m_ResultsPending = false;
        return;
    case MailOutcome::HandedOver:
        // Only the student's mail program knows whether it goes out: still pending.
        return;
    case MailOutcome::Failed:
        EmailFailed(result);
        return;
    }
}

void frmTestInfo::EmailFailed(const MailResult& result) {
    if (result.errorNumber != 0 && !result.description.empty()) {
        // The receiver's own words, as it wrote them (the box takes single-byte text).
        MsgBox(QString::fromStdString(result.description).toLatin1().toStdString(), MsgButtons::Ok,
               MsgIcon::None, "");
    } else {
        MsgBox(frm_test_info::kMailProblem, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    if (m_txtEmailAddress->isVisible()) {
        m_txtEmailAddress->setFocus();
        m_txtEmailAddress->selectAll();
    }
}

void frmTestInfo::PrintClicked() {
    if (!m_probForm) {
        return;
    }
    // The printing shows the hourglass itself, once the student has chosen in the print dialog:
    // the dialog waits under the default pointer.
    const bool printed = m_probForm->PrintTest(Summary());
    // A print dialog the student cancelled, or a printer that failed, leaves nothing on paper.
    if (printed) {
        m_ResultsPending = false;
    }
}

} // namespace marovin
