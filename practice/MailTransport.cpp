#include "practice/MailTransport.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace marovin {
namespace mail_transport {
namespace {

const QString kSendmailPath = QStringLiteral("/usr/sbin/sendmail");

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// A local sendmail expects a message in the system's own line ends, and would pass a CR on as
// one of the line's characters.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// A header value on one line, whatever it was given.
std::string OneLine(const std::string& text) {
    std::string out = text;
    std::replace_if(out.begin(), out.end(), IsControl, ' ');
    return out;
}

QString FullyEncoded(const std::string& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(text)));
}

} // namespace
} // namespace mail_transport

SendmailTransport::SendmailTransport(QString program) : m_program(std::move(program)) {}

MailResult SendmailTransport::Send(const MailMessage& message) {
    // The window checks the address already; the transport must not rely on it, since the
    // address becomes a header line.
    if (!IsAcceptableAddress(message.to)) {
        return {};
    }
    const std::string text =
        "To: " + message.to + "\n" + "Subject: " + mail_transport::OneLine(message.subject) + "\n" +
        "MIME-Version: 1.0\n" + "Content-Type: text/plain; charset=UTF-8\n" +
        "Content-Transfer-Encoding: 8bit\n" + "\n" + mail_transport::WithLineFeeds(message.body);

    QProcess process;
    process.start(m_program, {QStringLiteral("-t"), QStringLiteral("-i")});
    if (!process.waitForStarted(kTimeoutMs)) {
        return {};
    }
    process.write(text.data(), static_cast<qint64>(text.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        return {MailOutcome::Sent, 0, {}};
    }
    const int number = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 0;
    return {MailOutcome::Failed, number,
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString()};
}

QUrl MailtoUrl(const MailMessage& message) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromStdString(message.to));
    // QUrlQuery takes values as partly encoded text: a '%' before two hex digits would be read
    // as an escape and '+' is left for the mail program to read as a blank. Encoding
    // everything first leaves nothing for it to guess.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), mail_transport::FullyEncoded(message.subject));
    query.addQueryItem(QStringLiteral("body"), mail_transport::FullyEncoded(message.body));
    url.setQuery(query);
    return url;
}

MailResult MailtoTransport::Send(const MailMessage& message) {
    if (QDesktopServices::openUrl(MailtoUrl(message))) {
        return {MailOutcome::HandedOver, 0, {}};
    }
    return {};
}

std::unique_ptr<MailTransport> DesktopMailTransport() {
    const QFileInfo sendmail(mail_transport::kSendmailPath);
    if (sendmail.isFile() && sendmail.isExecutable()) {
        return std::make_unique<SendmailTransport>(mail_transport::kSendmailPath);
    }
    return std::make_unique<MailtoTransport>();
}

bool IsAcceptableAddress(const std::string& address) {
    return !address.empty() && address.front() != '-' &&
           std::none_of(address.begin(), address.end(), mail_transport::IsControl);
}

} // namespace marovin
