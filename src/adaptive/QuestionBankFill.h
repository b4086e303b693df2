#pragma once

#include "adaptive/Bank.h"

#include <optional>
#include <utility>

namespace vanto {

struct Module1;

// fillQuestionBank: writes every item and passage of the edition's bank into the question-bank
// fields of Module1, joining the texts with lineBreak and paragraphBreak as they stand. A pass
// whose separators equal those of the pass before would write the same entries, so it is skipped;
// readers always see the separators of the last pass that ran.
class QuestionBankFill {
public:
    explicit QuestionBankFill(Bank bank);

    void fillQuestionBank(Module1& record);

    const Bank& bank() const { return m_bank; }
    // How many passes have composed the texts (skipped passes not counted).
    int passes() const { return m_passes; }

private:
    Bank m_bank;
    std::optional<std::pair<QString, QString>> m_lastSeparators;
    int m_passes = 0;
};

} // namespace vanto
