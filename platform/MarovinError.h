#pragma once

// Failures leave a layer as this one type, so that each caller able to do something about one
// (a file command, an export, the problem window) catches a single type and tells the student in
// its own words, with the system's reason carried along to quote. Nothing is logged: the message
// the student sees is the only record of a failure.

#include <stdexcept>
#include <string>
#include <system_error>

namespace marovin {

// The one exception type of the project: a programming error, or a failure that the caller
// catches and reports (a file that cannot be opened or read). Its message names the values
// involved, because it is what a student reports to us.
class MarovinError : public std::runtime_error {
public:
    explicit MarovinError(const std::string& what) : std::runtime_error(what) {}
    // A failure of the system: the message ends with the system's own reason, which the caller
    // can also tell the student on its own.
    MarovinError(const std::string& what, std::error_code reason)
        : std::runtime_error(what + ": " + reason.message()), m_reason(reason) {}

    // Why the system refused; empty for a programming error.
    const std::error_code& reason() const { return m_reason; }

private:
    std::error_code m_reason;
};

} // namespace marovin
