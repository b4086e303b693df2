#pragma once

#include "adaptive/Bank.h"

#include <QObject>
#include <QString>

// What the benchmark programs share.
namespace vanto::bench {

// A bank of the sizes the shipped banks have: a few hundred characters a stem, passages of about
// 3,100 characters, at every position and level of a section of this length.
Bank realisticBank(int questionsPerLevel);

// CPU time (user plus system) that this process has used, in seconds.
double cpuSeconds();

// A "Vm..." figure of /proc/self/status in kB (VmHWM: peak resident memory; VmRSS: resident now).
long statusKb(const char* field);

// Counts the timer events that the application delivers, to set CPU time per tick.
class TimerEventCounter final : public QObject {
public:
    TimerEventCounter();
    long long count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One line of figures for scripts/measure-cpu.sh: "label cpu=... ticks=... hwm_kb=... rss_kb=...".
void report(const char* label, double cpuSeconds, long long ticks);

} // namespace vanto::bench
