#include "widgets/Pause.h"

#include <QEventLoop>
#include <QTimer>

namespace marovin {
namespace pause {
namespace {

void WaitWithEventsRunning(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::function<void(int)>& Current() {
    static std::function<void(int)> pause = WaitWithEventsRunning;
    return pause;
}

int& Depth() {
    static int depth = 0;
    return depth;
}

} // namespace
} // namespace pause

void PauseFor(int ms) {
    ++pause::Depth();
    // Restored however the wait ends: a window may go with the command that waited.
    struct Leave {
        ~Leave() { --pause::Depth(); }
    } leave;
    pause::Current()(ms);
}

bool Pausing() {
    return pause::Depth() > 0;
}

ScopedPause::ScopedPause(std::function<void(int)> pause) : m_previous(pause::Current()) {
    pause::Current() = std::move(pause);
}

ScopedPause::~ScopedPause() {
    pause::Current() = std::move(m_previous);
}

} // namespace marovin
