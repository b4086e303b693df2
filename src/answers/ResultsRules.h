#pragma once

#include "shared/Module1.h"

#include <QString>

// The rules by which the answer page reads a section's record: letters, the time text, which
// positions are judged and which counter a right answer adds to. Every value may be empty (an
// unreached position, a damaged saved file); each rule says what empty gives.
namespace vanto {

// Pace factors above this are shown in blue; exactly double stays black.
inline constexpr Tenths kDoublePace{20};

// "A" to "E" for 1 to 5; "" for anything else (no answer chosen, no right answer known).
QString choiceLetter(int choice);

// The right choice of the question asked at the position; 0 where no question was asked or the
// id lies outside the bank.
int rightChoiceAt(const Module1& m, int position);

// The screen width that the record holds as text, as a number (empty reads 0).
int screenWidthTwips(const Module1& m);

// Minutes, colon, seconds written with two digits, three blanks, pace factor: "1:05   1.3".
// Empty values add nothing, so a position without timing reads ":0   ".
QString timeText(const Module1& m, int position);

// Whether the answer at the position is marked and counted, in this section kind.
bool isJudged(int position, int sectionKind);

// The counter of right answers of the position's question type (the verbal section's types;
// the other kinds only use the sum).
MaybeInt& rightAnswerCounter(Module1& m, int position);

// The sum of the three counters; empty ones add nothing.
int rightAnswers(const Module1& m);

} // namespace vanto
