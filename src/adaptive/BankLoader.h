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
};

// Reads a bank file's text. Problems of form (a value of the wrong kind, a missing key, an
// unknown key) are reported; what could be read is kept.
LoadedBank loadBank(std::string_view toml, const QString& fileName, int questionsPerLevel);

} // namespace vanto
