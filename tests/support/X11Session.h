#pragma once

// A real X server with a window manager, for the tests whose subject is what the window manager
// does with the program's windows: Xvfb on a display it picks itself (so that tests running side
// by side never share one), and openbox on it. The session lives as long as the object; where
// either cannot run, Ready() is false and Why() says why.

#include <string>
#include <vector>

#include <sys/types.h>

namespace marovin::test {

class X11Session {
public:
    X11Session();
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // The X server runs (the window manager may not).
    bool ServerRuns() const { return m_server > 0; }
    bool Ready() const { return m_ready; }
    // Why there is no session, when there is none.
    const std::string& Why() const { return m_why; }
    // ":N" once the server runs; DISPLAY is set to it then.
    const std::string& Display() const { return m_display; }

private:
    bool StartServer();
    bool StartWindowManager();

    bool m_ready = false;
    std::string m_why;
    std::string m_display;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

// The session the test binary started, or null before it did.
const X11Session*& CurrentSession();

// What `program` with `args` writes on its standard output, run to its end on the session's
// display; empty when it cannot run.
std::string Run(const std::string& program, const std::vector<std::string>& args);

// Another program on the session's display (a client of the X server other than the test's own),
// started by the object and ended with it.
class OtherProgram {
public:
    OtherProgram(const std::string& program, const std::vector<std::string>& args);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

} // namespace marovin::test
