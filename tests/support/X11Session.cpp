#include "support/X11Session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace marovin::test {
namespace x11_session {
namespace {

using namespace std::chrono_literals;

// Starts `program` with `args`, its standard input and error on /dev/null, its standard output
// on `out` (or /dev/null), and `extraFd` handed down as descriptor 3 when given. -1 when it
// cannot be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int out = -1,
            int extraFd = -1) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (extraFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    }
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

bool Running(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
}

void Stop(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(20ms);
    }
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = -1;
}

} // namespace
} // namespace x11_session

const X11Session*& CurrentSession() {
    static const X11Session* session = nullptr;
    return session;
}

std::string Run(const std::string& program, const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t pid = x11_session::Spawn(program, args, pipeFds[1]);
    close(pipeFds[1]);
    std::string out;
    if (pid > 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(pipeFds[0]);
    return out;
}

OtherProgram::OtherProgram(const std::string& program, const std::vector<std::string>& args)
    : m_pid(x11_session::Spawn(program, args)) {}

OtherProgram::~OtherProgram() {
    x11_session::Stop(m_pid);
}

X11Session::X11Session() {
    m_ready = StartServer() && StartWindowManager();
}

X11Session::~X11Session() {
    x11_session::Stop(m_windowManager);
    x11_session::Stop(m_server);
}

bool X11Session::StartServer() {
    using namespace std::chrono_literals;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_why = "no pipe for the X server's display number";
        return false;
    }
    // The server picks a free display and writes its number on descriptor 3 once it listens.
    // Without -noreset it starts afresh whenever its last client leaves, and drops a client that
    // connects meanwhile: openbox, started just as a probe of ours closes its connection, then
    // never sees the display (3 starts in 40 on two busy cores).
    m_server = x11_session::Spawn(
        "Xvfb", {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
        -1, pipeFds[1]);
    close(pipeFds[1]);
    if (m_server <= 0) {
        close(pipeFds[0]);
        m_why = "Xvfb cannot be started";
        return false;
    }
    std::string number;
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 200) > 0) {
            char c = 0;
            if (read(pipeFds[0], &c, 1) != 1) {
                break; // the server ended without a display
            }
            number += c;
        }
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos || !x11_session::Running(m_server)) {
        x11_session::Stop(m_server);
        m_why = "Xvfb did not start a display";
        return false;
    }
    m_display = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", m_display.c_str(), 1);
    return true;
}

bool X11Session::StartWindowManager() {
    using namespace std::chrono_literals;
    m_windowManager = x11_session::Spawn("openbox", {"--sm-disable"});
    if (m_windowManager <= 0) {
        m_why = "openbox cannot be started";
        return false;
    }
    // The window manager announces itself on the root window once it manages the screen; on a
    // machine busy with a build that may take a while.
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until && x11_session::Running(m_windowManager)) {
        if (Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
            std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    x11_session::Stop(m_windowManager);
    m_why = "openbox did not take the screen (or xprop is missing)";
    return false;
}

} // namespace marovin::test
