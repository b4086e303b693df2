#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vanto {

class Screen;
class TimerEngine;
class TimerHandle;

// A timer control: while enabled it runs its handler every interval. Unloading its screen
// disables it.
class Timer final {
public:
    Timer(Screen& screen, TimerEngine& engine, const QString& name, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return m_name; }
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

private:
    void restart();

    QString m_name;
    std::unique_ptr<TimerHandle> m_handle;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace vanto
