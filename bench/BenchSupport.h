#pragma once

#include "adaptive/Bank.h"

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

// One line of figures for scripts/measure-cpu.sh: "label cpu=... hwm_kb=... rss_kb=...".
void report(const char* label, double cpuSeconds);

} // namespace vanto::bench
