/*
 * Implements the answer page's rules over Module1's tables, which are indexed by position, and
 * reads empty values as zero through orZero. Three position lists sort the 41 positions into
 * reasoning, reading-comprehension and grammar questions. A compile-time check proves that each
 * position sits in exactly one list, and rightAnswerCounter relies on this when it falls back to
 * the reasoning counter. isJudged splits the positions into three bands by section kind.
 */
#include "answers/ResultsRules.h"

#include "editions/Edition.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>

namespace vanto {

namespace {

constexpr std::array kReasoning{1, 5, 6, 7, 11, 16, 17, 21, 26, 27, 31, 35, 36, 37, 41};
constexpr std::array kReadingComp{2, 3, 4, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34};
constexpr std::array kGrammar{8, 9, 10, 18, 19, 20, 28, 29, 30, 38, 39, 40};

// Positions 29-37 lie beyond the second exam's math section, 38-41 beyond every section but
// the verbal one.
constexpr int kLastAlwaysJudged = 28;
constexpr int kLastOutsideVerbal = 37;
constexpr int kLastPosition = 41;

// This is a linear search; the lists hold 15, 14 and 12 positions, which together make the 41.
template <std::size_t Size> constexpr bool holds(const std::array<int, Size>& positions, int position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

// Every position belongs to exactly one question type.
constexpr bool typesCoverEachPositionOnce() {
    for (int position = 1; position <= kLastPosition; ++position) {
        int types = 0;
        for (bool held :
             {holds(kReasoning, position), holds(kReadingComp, position), holds(kGrammar, position)})
            types += held ? 1 : 0;
        if (types != 1)
            return false;
    }
    return true;
}
static_assert(typesCoverEachPositionOnce());

} // namespace

QString choiceLetter(int choice) {
    if (choice < 1 || choice > 5)
        return QString();
    // The letter is an offset from 'A'; for example, choice 3 gives 'C'.
    return QString(QChar(u'A' + (choice - 1)));
}

int rightChoiceAt(const Module1& m, int position) {
    const int id = orZero(m.askedId[position]);
    // An empty id reads as 0 and passes this range test, so position data without a question still
    // reads correctChoice at id 0.
    if (id < 0 || id > kLastQuestionId)
        return 0;
    return m.correctChoice[id];
}

int screenWidthTwips(const Module1& m) {
    return m.screenWidth.trimmed().toInt();
}

QString timeText(const Module1& m, int position) {
    const MaybeInt& rest = m.secondsRest[position];
    const MaybeTenths& pace = m.paceFactor[position];
    QString text = plain(m.minutesSpent[position]) + QLatin1Char(':');
    if (orZero(rest) < 10)
        text += QLatin1Char('0');
    text += plain(rest) + QStringLiteral("   ");
    if (pace)
        text += pace->text();
    return text;
}

// For example, position 30 is judged in every kind except kQurMath, position 40 only in
// kVantoVerbal, and positions 0 or 42 never.
bool isJudged(int position, int sectionKind) {
    if (position < 1 || position > kLastPosition)
        return false;
    if (position <= kLastAlwaysJudged)
        return true;
    if (position <= kLastOutsideVerbal)
        return sectionKind != section::kQurMath;
    return sectionKind == section::kVantoVerbal;
}

// The lists are searched in this order; any position in neither list, including one outside 1 to
// 41, adds to the reasoning counter.
MaybeInt& rightAnswerCounter(Module1& m, int position) {
    if (holds(kReadingComp, position))
        return m.correctReadingComp;
    if (holds(kGrammar, position))
        return m.correctGrammar;
    return m.correctReasoning; // the rest are reasoning positions (see the check above)
}

int rightAnswers(const Module1& m) {
    return orZero(m.correctReasoning) + orZero(m.correctReadingComp) + orZero(m.correctGrammar);
}

} // namespace vanto
