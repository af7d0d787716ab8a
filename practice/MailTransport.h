#pragma once

// How the test summary leaves the program by mail. The window builds a MailMessage and hands it
// to a MailTransport; what comes back tells it whether the mail is known to be on its way, only
// handed to the student's mail program (which may still not send it), or failed. On a desktop
// with a local mail submission program (sendmail) that program takes the message; elsewhere a
// mailto: address opens the student's mail program with the message filled in.

#include <QString>
#include <QUrl>

#include <memory>
#include <string>

namespace marovin {

// UTF-8 text. The body may end its lines in CR LF; each transport writes them as its receiver
// expects.
struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;
};

enum class MailOutcome {
    Sent,
    // The student's mail program has the message; whether it goes out is up to them.
    HandedOver,
    Failed,
};

struct MailResult {
    MailOutcome outcome = MailOutcome::Failed;
    // What the receiver reported on a failure: its error number (0 when there is none, as when
    // it could not be reached at all) and its own description in UTF-8 (may be empty).
    int errorNumber = 0;
    std::string description;

    bool operator==(const MailResult&) const = default;
};

class MailTransport {
public:
    virtual ~MailTransport() = default;
    virtual MailResult Send(const MailMessage& message) = 0;
    // Whether it hands the message to the desktop's mail program rather than sending it.
    virtual bool HandsOver() const { return false; }
};

// Runs the local submission program as `program -t -i`: the recipients come from the message's
// own headers on standard input, never from the command line, so nothing the student typed can
// turn into an option. Sent only when the program exits with status 0 in time.
class SendmailTransport final : public MailTransport {
public:
    // Long enough for a slow local queue; a program that takes longer is stopped.
    static constexpr int kTimeoutMs = 30000;

    explicit SendmailTransport(QString program);
    MailResult Send(const MailMessage& message) override;

private:
    QString m_program;
};

// Hands the message to the desktop's mail program as a mailto: address.
class MailtoTransport final : public MailTransport {
public:
    MailResult Send(const MailMessage& message) override;
    bool HandsOver() const override { return true; }
};

// mailto:<to>?subject=...&body=..., every character of subject and body percent-encoded that
// could otherwise end a field or be read as a space ('&', '=', '#', '+', line ends).
QUrl MailtoUrl(const MailMessage& message);

// The system's sendmail when it is there and can be run, else the mailto: hand-over.
std::unique_ptr<MailTransport> DesktopMailTransport();

// Whether an address may go into a mail header: not empty, no control character (a line end
// would start a header of its own), and no leading "-" (which a program reads as an option).
bool IsAcceptableAddress(const std::string& address);

} // namespace marovin
