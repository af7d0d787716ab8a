#include "widgets/Pause.h"

#include <QEventLoop>
#include <QTimer>

namespace marovin {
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

void PauseFor(int ms) {
    ++Depth();
    // Restored however the wait ends: a window may go with the command that waited.
    struct Leave {
        ~Leave() { --Depth(); }
    } leave;
    Current()(ms);
}

bool Pausing() {
    return Depth() > 0;
}

ScopedPause::ScopedPause(std::function<void(int)> pause) : m_previous(Current()) {
    Current() = std::move(pause);
}

ScopedPause::~ScopedPause() {
    Current() = std::move(m_previous);
}

} // namespace marovin
