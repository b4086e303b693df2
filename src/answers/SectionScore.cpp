#include "answers/SectionScore.h"

#include "editions/Edition.h"
#include "platform/NumberText.h"

namespace vanto {

namespace {

constexpr int kTopScore = 60;
constexpr int kLowestScore = 1;
// Scores above this are cut less on the way down.
constexpr int kHighBand = 52;
// The second exam lifts scores below this by 3.
constexpr int kSecondExamLiftBelow = 45;

// The math section's top scores by right answers, whatever the scaled score gave.
struct TopScore {
    int rightAnswers;
    int score;
};
constexpr TopScore kMathTopScores[] = {{37, 60}, {36, 59}, {35, 58}, {34, 57}};

// Percentiles by section score: table A for the VANTO sections and the second exam's verbal and
// analytical ones, table B for the second exam's math section.
struct PercentileBand {
    int lowScore;
    int highScore;
    int tableA;
    int tableB;
};
constexpr PercentileBand kPercentiles[] = {
    {55, 60, 99, 97}, {54, 54, 99, 94}, {53, 53, 99, 94}, {52, 52, 99, 92}, {51, 51, 98, 90},
    {50, 50, 97, 89}, {49, 49, 97, 86}, {48, 48, 96, 84}, {47, 47, 95, 80}, {46, 46, 94, 78},
    {45, 45, 92, 76}, {44, 44, 91, 74}, {43, 43, 90, 73}, {42, 42, 87, 72}, {41, 41, 85, 68},
    {40, 40, 83, 66}, {39, 39, 81, 63}, {38, 38, 78, 61}, {37, 37, 76, 59}, {36, 36, 73, 57},
    {35, 35, 67, 54}, {34, 34, 64, 50}, {33, 33, 59, 48}, {32, 32, 58, 45}, {31, 31, 57, 42},
    {30, 30, 50, 40}, {29, 29, 47, 37}, {28, 28, 43, 35}, {27, 27, 38, 32}, {26, 26, 35, 28},
    {25, 25, 33, 27}, {24, 24, 30, 26}, {23, 23, 26, 24}, {22, 22, 23, 22}, {21, 21, 19, 18},
    {20, 20, 17, 16}, {19, 19, 15, 14}, {18, 18, 13, 13}, {17, 17, 11, 10}, {16, 16, 9, 9},
    {15, 15, 7, 8},   {14, 14, 6, 7},   {13, 13, 5, 6},   {12, 12, 4, 5},   {11, 11, 4, 4},
    {10, 10, 3, 3},   {8, 9, 2, 2},     {1, 7, 1, 1},
};

long long floorDivide(long long numerator, long long denominator) {
    const long long quotient = numerator / denominator;
    const bool inexact = quotient * denominator != numerator;
    return inexact && ((numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

} // namespace

long long scaledScore(Tenths score, int position, int questionsPerLevel) {
    // Only a damaged saved file brings a section length of 0: score it as nothing answered.
    if (questionsPerLevel == 0)
        return 0;
    return floorDivide(static_cast<long long>(score.count) * (position - 1), 10LL * questionsPerLevel);
}

int sectionScore(const SectionScoreInput& input) {
    long long s = scaledScore(input.score, input.position, input.questionsPerLevel);
    if (s >= kTopScore)
        s = kTopScore;
    else if (s > kHighBand)
        s -= 4;
    else
        s -= 5;
    if (input.sectionKind > section::kVantoVerbal && s < kSecondExamLiftBelow)
        s += 3;
    if (input.mathTopScores && input.sectionKind == section::kVantoMath)
        for (const TopScore& top : kMathTopScores)
            if (input.rightAnswers == top.rightAnswers)
                s = top.score;
    if (s < kLowestScore)
        s = kLowestScore;
    return static_cast<int>(s);
}

void fillPercentileTable(Table<int, kLastPercentileEntry>& table, int sectionKind) {
    for (const PercentileBand& band : kPercentiles)
        for (int score = band.lowScore; score <= band.highScore; ++score)
            table[score] = band.tableA;
    if (sectionKind != section::kQurMath)
        return;
    for (const PercentileBand& band : kPercentiles)
        for (int score = band.lowScore; score <= band.highScore; ++score)
            table[score] = band.tableB;
}

QString scoreText(int shownScore, int percentile, int questionsPerLevel, int rightAnswers) {
    const QString crLf = QStringLiteral("\r\n");
    return QStringLiteral("SECTION SCORE: ") + str(shownScore) + crLf + QStringLiteral("Percentile: ") +
           str(percentile) + QLatin1Char('%') + crLf + QStringLiteral("Out of ") + str(questionsPerLevel) +
           QStringLiteral(", ") + str(rightAnswers) + QStringLiteral(" correct");
}

} // namespace vanto
