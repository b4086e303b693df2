#pragma once

#include "adaptive/Bank.h"

#include <QString>

#include <string_view>
#include <vector>

namespace vanto {

// A broken rule of a bank file, with where it is.
struct BankProblem {
    QString file;
    int line = 0;
    QString rule;
    QString text() const { return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(rule); }
};

struct LoadedBank {
    Bank bank;
    QString edition; // as the file names it
    std::vector<BankProblem> problems;
    bool validToml = false; // when false, `problems` holds the syntax error alone
};

// The largest bank file that is read: many times the largest bank, far below what could stall
// the build.
inline constexpr qint64 kLargestBankFile = 4 * 1024 * 1024;

// Reads a bank file's text. Problems of form (a value of the wrong kind, a number beyond what
// its key can hold, a missing key, an unknown key) are reported; what could be read is kept,
// except an item or passage whose position or group could not be read.
LoadedBank loadBank(std::string_view toml, const QString& fileName, int questionsPerLevel);

} // namespace vanto
