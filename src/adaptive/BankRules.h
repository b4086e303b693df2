#pragma once

#include "adaptive/BankLoader.h"
#include "editions/BankShape.h"

#include <QString>

#include <vector>

namespace vanto {

// The structure counts of a bank, over ids.
struct BankCounts {
    int dataSufficiencyIds = 0;
    int bothLineBreak = 0;
    int bothParagraphBreak = 0;
    int bothParagraphBreakLeading = 0;
    int lineThenParagraph = 0;
    int paragraphThenLine = 0;
    int statementsWithoutParentheses = 0;
    int leadingSeparatorStems = 0;
    int leadingLineBreakStems = 0;
    int numericChoiceIds = 0;
    int figureIds = 0;
};

BankCounts countBank(const Bank& bank);

// The counts beside the shape's figures, one line each.
QString describeCounts(const QString& edition, const BankCounts& counts, const BankShape& shape);

// Every rule a bank of the edition must keep; `others` are the other editions' banks, read for
// repeated stems. Returns the broken rules (none for a good bank).
std::vector<BankProblem> checkBank(const LoadedBank& loaded, const QString& fileName, const QString& edition,
                                   const BankShape& shape, const std::vector<LoadedBank>& others);

// Whether a character can be written in the Western code page 1252.
bool inWesternCodePage(QChar c);

} // namespace vanto
