/*
 * Copies a question bank into the record's tables, which are indexed by question id, and composes
 * stems, explanations and passages with the record's current separators. A cached pair of
 * separators lets repeat calls with unchanged breaks return early, so passes() counts only the
 * passes that composed.
 */
#include "adaptive/QuestionBankFill.h"

#include "shared/Module1.h"

namespace vanto {

QuestionBankFill::QuestionBankFill(Bank bank)
    : m_bank(std::move(bank)) {}

void QuestionBankFill::fillQuestionBank(Module1& record) {
    // The pass is skipped only when both separators match the last pass; a change in either one
    // recomposes everything.
    if (m_lastSeparators && m_lastSeparators->first == record.lineBreak &&
        m_lastSeparators->second == record.paragraphBreak)
        return;
    const QString& lineBreak = record.lineBreak;
    const QString& paragraphBreak = record.paragraphBreak;
    for (const BankItem& item : m_bank.items) {
        const QString stem = compose(item.stem, lineBreak, paragraphBreak);
        const QString explanation = compose(item.explanation, lineBreak, paragraphBreak);
        for (int level : item.levels) {
            // Ids run level by level: with 10 questions per level, an item at position 3 listed
            // for level 2 gets id 23. An item listed for several levels is written once for each
            // level.
            const int id = level * m_bank.questionsPerLevel + item.position;
            if (id < 0 || id > kLastQuestionId)
                continue; // the loader refuses such items; never write outside the table
            record.questionStem[id] = stem;
            record.choiceA[id] = item.choices[0];
            record.choiceB[id] = item.choices[1];
            record.choiceC[id] = item.choices[2];
            record.choiceD[id] = item.choices[3];
            record.choiceE[id] = item.choices[4];
            record.correctChoice[id] = item.key;
            record.explanation[id] = explanation;
        }
    }
    for (const BankPassage& passage : m_bank.passages)
        if (passage.group >= 0 && passage.group <= kLastPassage)
            record.passage[passage.group] = compose(passage.text, lineBreak, paragraphBreak);
    // The separators are recorded only after all writes, so an early return means the tables
    // already hold this composition.
    m_lastSeparators.emplace(lineBreak, paragraphBreak);
    ++m_passes;
}

} // namespace vanto
