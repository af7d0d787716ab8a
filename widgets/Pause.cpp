#include "Pause.h"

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

} // namespace

void PauseFor(int ms) { Current()(ms); }

ScopedPause::ScopedPause(std::function<void(int)> pause) : m_previous(Current()) {
    Current() = std::move(pause);
}

ScopedPause::~ScopedPause() { Current() = std::move(m_previous); }

} // namespace marovin
