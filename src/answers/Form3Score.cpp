/*
 * Computes the section score from the record, stores it in the record, looks up its percentile in
 * a table filled for the section kind, and writes the score line into Text1.
 */
#include "answers/Form3.h"

#include "answers/ResultsRules.h"
#include "answers/SectionScore.h"
#include "editions/Edition.h"
#include "shared/Module1.h"

namespace vanto {

void Form3::writeSectionScore() {
    Module1& m = m_program.record;
    const int right = rightAnswers(m);
    // The right-answer sum comes from the three counters that judgeAnswers raises, so this must
    // run after it, as Form_Load orders the calls.
    const int s = sectionScore({.score = m.score,
                                .position = m.position,
                                .questionsPerLevel = m.questionsPerLevel,
                                .sectionKind = m.sectionKind,
                                .rightAnswers = right,
                                .mathTopScores = m_program.edition.mathTopScores});
    m.sectionScore = s;
    fillPercentileTable(m.percentileTable, m.sectionKind);
    const int percentile = m.percentileTable[s];
    // For kinds above verbal this text is written over just below; for example, s = 30 is shown
    // there as 200 + 10 * 30 = 500.
    Text1.setText(scoreText(s, percentile, m.questionsPerLevel, right));
    // The second exam reports its scores on a 200-800 scale.
    if (m.sectionKind > section::kVantoVerbal)
        Text1.setText(scoreText(200 + 10 * s, percentile, m.questionsPerLevel, right));
}

} // namespace vanto
