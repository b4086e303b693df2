#pragma once

#include "shared/Module1.h"

#include <QString>

// The section score (1 to 60) from the running adaptive score, its percentile, and the score
// text of the answer page.
namespace vanto {

struct SectionScoreInput {
    Tenths score;
    int position = 0; // confirmed answers plus 1
    int questionsPerLevel = 0;
    int sectionKind = 0;
    int rightAnswers = 0;
    bool mathTopScores = false; // the edition's trait
};

// The adaptive score scaled by the share of the section answered, rounded down (towards minus
// infinity), exactly on tenths.
long long scaledScore(Tenths score, int position, int questionsPerLevel);

// Scaling, top and shift, the second exam's lift, the math top scores and the floor of 1.
int sectionScore(const SectionScoreInput& input);

// Writes the percentile of every section score from 1 to 60 for the section kind.
void fillPercentileTable(Table<int, kLastPercentileEntry>& table, int sectionKind);

// The three lines of the score text; shownScore is the section score, or the second exam's
// 200-800 form of it.
QString scoreText(int shownScore, int percentile, int questionsPerLevel, int rightAnswers);

} // namespace vanto
