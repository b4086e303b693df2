#include "platform/Timer.h"

#include "platform/Screen.h"
#include "platform/Services.h"

namespace vanto {

Timer::Timer(Screen& screen, TimerEngine& engine, const QString& name, std::function<void()> onTick)
    : m_name(name)
    , m_handle(engine.create(std::move(onTick))) {
    screen.adopt(*this);
}

Timer::~Timer() = default;

void Timer::setInterval(int milliseconds) {
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void Timer::restart() {
    // An interval of 0 keeps the timer still, as on the platform the screens were designed for.
    if (m_enabled && m_interval > 0)
        m_handle->start(m_interval);
    else
        m_handle->stop();
}

} // namespace vanto
