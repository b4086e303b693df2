#pragma once

#include "adaptive/Form2.h"
#include "support/TestProgram.h"

// A section on the test screen, driven through the real screens with the fake clock, timers and
// message boxes: Press to Start, ticks at chosen test times, answers given right or wrong.
namespace vanto::test {

// A bank with an item at every position and level. Its stems read "Stem L<level> P<position>",
// its choices "L<level> P<position> <letter>"; the key varies with level and position. Passages
// stand for groups 2, 8, 12, 22 and 32 and read "Passage <group>{P}Its second paragraph.".
Bank sampleBank(int questionsPerLevel);

struct RunningSection {
    explicit RunningSection(const Edition& edition, int screenWidthTwips = 15360);
    RunningSection(const Edition& edition, int screenWidthTwips, Bank bank);

    // Through the splash and the introduction screen to Press to Start; no tick has run yet.
    void pressStart();
    // One timer tick, at whatever the clock reads.
    void tick();
    // A tick with the clock at this much test time (the clock must have started).
    void tickAt(double elapsedSeconds);
    // Clicks the circle of this choice (1 to 5).
    void choose(int choice);
    // Chooses the right or a wrong answer for the question on screen and presses Next Question
    // twice, then ticks so that the next question shows.
    void answer(bool right);
    // The key of the question on screen.
    int keyOnScreen() const;

    TestProgram program;
    Module1& m;
    Form2& form;
};

inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace vanto::test
