#pragma once

#include <stdexcept>
#include <string>

namespace marovin {

// The one exception type of the project: a programming error, or a failure that the caller
// catches and reports (a file that cannot be opened or read). Its message names the values
// involved, because it is what a student reports to us.
class MarovinError : public std::runtime_error {
public:
    explicit MarovinError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace marovin
