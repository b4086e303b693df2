#pragma once

#include "shared/Tenths.h"

#include <QString>

#include <array>
#include <optional>

// Module1: the one shared record of the program. Every value that crosses from one screen or
// handler to another lives here; handlers read and write these fields and hand control on by
// showing and hiding screens. It is created empty at start and never cleared.
//
// Empty state: every field starts empty. Where the program tells an empty entry from one holding
// 0 (an answer never given, a time never taken, a position never reached), the field is a
// std::optional; elsewhere empty and 0 behave alike and the field starts at 0 or "".
// Tables are indexed as their readers index them: by position from 1, by question id, or by
// passage group; index 0 exists but only paceSchedule and elapsedAtAnswer are read there.
namespace vanto {

template <typename T, int Last> using Table = std::array<T, Last + 1>;

using MaybeInt = std::optional<int>;
using MaybeTenths = std::optional<Tenths>;

inline constexpr int kLastQuestionId = 200;
inline constexpr int kLastTimedPosition = 60;
inline constexpr int kLastPassage = 100;
// The percentile table holds entries 0 to 100; the section scores 1 to 60 use it.
inline constexpr int kLastPercentileEntry = 100;
inline constexpr int kSavedPositions = 41;

struct Module1 {
    // Edition settings (written at start).
    int testNumber = 0;
    int freeEdition = 0;
    // Results of the answer page: letters "A" to "E" by position.
    Table<QString, kLastTimedPosition> answerLetter;
    Table<QString, kLastTimedPosition> rightLetter;
    // Text handed from the answer page to the print screen.
    QString printText;
    // CR alone or CR LF.
    QString lineBreak;
    // The screen width in twips as the number-to-text conversion gives it (" 12000").
    QString screenWidth;
    // Right answers counted by question type on the answer page.
    MaybeInt correctReasoning;
    MaybeInt correctReadingComp;
    MaybeInt correctGrammar;
    int sectionKind = 0;
    // The question bank, by question id (level times questionsPerLevel plus position).
    Table<QString, kLastQuestionId> questionStem;
    Table<QString, kLastQuestionId> choiceA;
    Table<QString, kLastQuestionId> choiceB;
    Table<QString, kLastQuestionId> choiceC;
    Table<QString, kLastQuestionId> choiceD;
    Table<QString, kLastQuestionId> choiceE;
    Table<int, kLastQuestionId> correctChoice{}; // 1 to 5 for A to E; 0 where no item stands
    Table<QString, kLastQuestionId> explanation;
    // Section settings.
    QString sectionName;
    int printEnabled = 0;
    int questionsPerLevel = 0;
    // 1 while the answer page shows its column help.
    int howToShown = 0;
    // Timing by position, written when an answer is confirmed.
    Table<MaybeInt, kLastTimedPosition> secondsSpent;
    Table<MaybeInt, kLastTimedPosition> minutesSpent;
    Table<MaybeInt, kLastTimedPosition> secondsRest;
    Table<MaybeInt, kLastTimedPosition> elapsedAtAnswer;
    Table<MaybeTenths, kLastTimedPosition> paceFactor;
    // Reading passages by the first position of their group.
    Table<QString, kLastPassage> passage;
    // Percentile by section score (1 to 60 used).
    Table<int, kLastPercentileEntry> percentileTable{};
    int timeHidden = 0;
    int sectionScore = 0;
    // CR LF, or CR LF CR LF.
    QString paragraphBreak;
    // Clock readings in seconds since midnight; clockStart 0 means the clock has not started.
    double pauseStart = 0;
    double clockStart = 0;
    double elapsedSeconds = 0;
    int remainingSeconds = 0;
    // The question id shown at each position.
    Table<MaybeInt, kLastQuestionId> askedId;
    int sectionSeconds = 0;
    int paceTenths = 0;
    int paceQuestion = 0;
    // Cumulative target seconds at the end of each position.
    Table<int, 41> paceSchedule{};
    // The weight by which an answer moves the score, by position.
    Table<Tenths, 42> scoreWeight{};
    // The answer circle chosen at each position, 1 to 5 for A to E.
    Table<MaybeInt, kLastQuestionId> answerChoice;
    // Difficulty level times questionsPerLevel.
    int levelOffset = 0;
    int minutesLeft = 0;
    int secondsLeft = 0;
    // 1 while the test clock runs.
    int running = 0;
    // 1 while Next Question is armed.
    int nextPresses = 0;
    // The running adaptive score, 30 at the start.
    Tenths score;
    int position = 0;
};

// Empty counts as 0.
inline int orZero(const MaybeInt& value) {
    return value.value_or(0);
}

} // namespace vanto
