#pragma once

// The one-second wait before a child window acts on a menu command. The window keeps painting
// while it waits. Tests replace it so they do not wait.

#include <functional>

namespace marovin {

// Waits `ms` milliseconds with the event loop running.
void PauseFor(int ms);

// Whether a command is waiting its second now: input that arrives meanwhile belongs to the
// windows as they were when it came, and the commands it asks for wait their turn.
bool Pausing();

// Replaces the wait for its lifetime (the function gets the milliseconds asked for).
class ScopedPause {
public:
    explicit ScopedPause(std::function<void(int)> pause);
    ~ScopedPause();
    ScopedPause(const ScopedPause&) = delete;
    ScopedPause& operator=(const ScopedPause&) = delete;

private:
    std::function<void(int)> m_previous;
};

} // namespace marovin
