/*
 * Drives a RunningSection through its start button and timer ticks and checks what the main loop
 * writes: the timer, the clock start, the time-left and pace captions, the question label and
 * texts, the time-out box and the paused blink. Each test builds a fresh section for an edition
 * and calls pressStart before any tick. It then makes one plain tick so the clock starts from the
 * program clock. After that, tickAt ticks at a given elapsed time, which elapsedSeconds then
 * reads. Results are read back from the module state in s.m and the controls in s.form.
 */
#include "support/RunningSection.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// Only elapsedLeaving uses it, to turn a wanted count of remaining seconds into an elapsed time.
constexpr int kSectionSeconds = 4499;

// A test time that leaves exactly this many whole seconds.
double elapsedLeaving(int remainingSeconds) {
    // The half second keeps the time off a whole-second boundary. Leaving 1 gives 4499 - 1 - 0.5 =
    // 4497.5, which the loop reports as 1 remaining second.
    return kSectionSeconds - remainingSeconds - 0.5;
}

// Timer1 stays off until pressStart. lineBreak is CR alone after the load and turns into kCrLf
// only on a running tick, as the next test checks.
TEST(MainLoop, LoadStartsTheOneMillisecondTimer) {
    RunningSection s(edition("vanto4mx"));
    EXPECT_FALSE(s.form.Timer1.enabled());
    s.pressStart();
    EXPECT_TRUE(s.form.shown());
    EXPECT_TRUE(s.form.Timer1.enabled());
    EXPECT_EQ(s.form.Timer1.interval(), 1);
    EXPECT_EQ(s.m.lineBreak, QStringLiteral("\r")) << "CR alone until the first running tick";
}

TEST(MainLoop, FirstTicksStartTheClockAndShowTheQuestionFromTheSecondTick) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    // A fractional reading shows that clockStart takes the raw clock value of the first tick,
    // unrounded.
    s.program.clock.now = 50000.25;
    s.tick();
    EXPECT_EQ(s.m.clockStart, 50000.25);
    EXPECT_EQ(s.form.TIMELEFT.caption(), QStringLiteral(" 74: 00"));
    EXPECT_EQ(s.form.pace.caption(), QStringLiteral(" 1 . 0"));
    EXPECT_EQ(s.form.Questnum.caption(), QStringLiteral("Question 1 of  37"));
    EXPECT_EQ(s.m.askedId[1], 38) << "level 1 at position 1";
    EXPECT_EQ(s.m.lineBreak, kCrLf);
    EXPECT_EQ(s.form.Questiontext.text(), QString()) << "the bank is filled at the end of the first tick";

    // The second tick, at 3 seconds, is the first to show the question and its answers.
    s.tickAt(3);
    EXPECT_EQ(s.form.Questiontext.text(), QStringLiteral("Stem L1 P1"));
    EXPECT_EQ(s.form.answera.text(), QStringLiteral("L1 P1 A"));
    EXPECT_EQ(s.form.answere.text(), QStringLiteral("L1 P1 E"));
    EXPECT_EQ(s.m.clockStart, 50000.25) << "the clock starts once";
    EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 3);
}

// Rows probe the caption at its edges. At 300 and 299 seconds left it reads normally, and at 298,
// 10 and 2 it is a single blank. Only at 1 second left does the section time out, which hides the
// form and opens exactly one box.
TEST(MainLoop, TimeDisplayAndTimeOut) {
    const struct {
        int remaining;
        const char* caption;
        bool timedOut;
    } rows[] = {
        {4498, " 74: 00", false}, {300, " 5: 00", false}, {299, " 4: 59", false}, {298, " ", false},
        {277, " 4: 37", false},   {11, " 0: 11", false},  {10, " ", false},       {7, " 0: 0 7", false},
        {2, " ", false},          {1, " 0: 0 1", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.remaining);
        RunningSection s(edition("vanto4mx"));
        s.pressStart();
        // The first tick starts the clock, so tickAt can then place the elapsed time against it.
        s.tick();
        s.tickAt(elapsedLeaving(row.remaining));
        EXPECT_EQ(s.m.remainingSeconds, row.remaining);
        EXPECT_EQ(s.form.TIMELEFT.caption(), QString::fromLatin1(row.caption));
        EXPECT_EQ(s.m.running, row.timedOut ? 0 : 1);
        EXPECT_EQ(s.form.shown(), !row.timedOut);
        EXPECT_EQ(s.program.boxes.shown.size(), row.timedOut ? 1u : 0u);
    }
}

TEST(MainLoop, TimeOutOpensOnceWithTheClockStoppedAndTheTickRunsOn) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    bool runningWhileOpen = true;
    bool shownWhileOpen = false;
    // answerNext answers the next box with Ok and runs this lambda while that box is open. The
    // lambda records running and shown, spoils lineBreak, moves the clock on five seconds and
    // ticks once more, all before the expiring tick resumes.
    s.program.boxes.answerNext(BoxAnswer::Ok, [&] {
        runningWhileOpen = s.m.running == 1;
        shownWhileOpen = s.form.shown();
        s.m.lineBreak = QStringLiteral("\r"); // the rest of the tick writes it back
        s.program.clock.advance(5);
        s.tick(); // ticks under the box only drive the pause label
    });
    // Leaving one second makes this tick open the time-out box.
    s.tickAt(elapsedLeaving(1));

    ASSERT_EQ(s.program.boxes.shown.size(), 1u);
    const BoxRequest& box = s.program.boxes.shown[0].request;
    EXPECT_EQ(box.text, QStringLiteral("Time has expired!"));
    EXPECT_EQ(box.title, QStringLiteral("End of Test"));
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(shownWhileOpen) << "hidden only once the box is closed";
    EXPECT_FALSE(s.form.shown());
    EXPECT_EQ(s.m.lineBreak, kCrLf);
    EXPECT_EQ(s.form.TIMELEFT.caption(), QStringLiteral(" 0: 0 1"));

    // Five more ticks past the end open no second box and leave the caption at its last value.
    for (int i = 0; i < 5; ++i)
        s.tickAt(elapsedLeaving(0) + i);
    EXPECT_EQ(s.program.boxes.shown.size(), 1u);
    EXPECT_EQ(s.form.TIMELEFT.caption(), QStringLiteral(" 0: 0 1")) << "the display stands still";
}

TEST(MainLoop, PaceFigureAdvancesOneQuestionWithItsTenths) {
    RunningSection s(edition("vanto4mx")); // schedule 0, 155, 305, ...
    s.pressStart();
    s.tick();
    // All rows tick in order on one section, so each row depends on the one before. The advance at
    // 155.2 needs the previous tick to still be on question 1. Halfway through the first
    // 155-second slot, at 77.5, the tenths read 5.
    const struct {
        double elapsed;
        const char* figure;
    } rows[] = {
        {77.5, " 1 . 5"},  {155.0, " 1 . 9"}, // ten tenths read nine; exactly at the entry, still question 1
        {155.2, " 2 . 9"}, // the tick that advances: the tenths are still those of question 1
        {155.3, " 2 . 0"}, {230.0, " 2 . 5"}, {304.9, " 2 . 9"},
    };
    for (const auto& row : rows) {
        s.tickAt(row.elapsed);
        EXPECT_EQ(s.form.pace.caption(), QString::fromLatin1(row.figure)) << row.elapsed;
    }
}

TEST(MainLoop, StartHintGivesWayToTheSectionNameAfterTwentySeconds) {
    RunningSection s(edition("vanto4v"));
    s.pressStart();
    s.tick();
    EXPECT_EQ(s.form.sectionname.caption(), QStringLiteral("Verbal")) << "written while still hidden";
    // The hint is still up at exactly 20 seconds and gives way only once the time passes 20.
    s.tickAt(20.0);
    EXPECT_TRUE(s.form.startlabel.visible());
    EXPECT_FALSE(s.form.sectionname.visible());
    s.tickAt(20.001);
    EXPECT_FALSE(s.form.startlabel.visible());
    EXPECT_TRUE(s.form.sectionname.visible());
    EXPECT_EQ(s.form.pace.foreColor(), 0x000000);
}

TEST(MainLoop, QuestionLabelCarriesTheBlanksOfTheNumberConversion) {
    const struct {
        const char* edition;
        int position;
        const char* label;
    } rows[] = {
        {"vanto4mx", 5, "Question 5 of  37"},
        {"vanto4v", 12, "Question 12 of  41"},
    };
    for (const auto& row : rows) {
        RunningSection s(edition(row.edition));
        s.pressStart();
        // Setting position before the first tick shows that the label is built from m.position.
        // The total carries a leading blank but the position does not, so "of" is followed by two
        // blanks.
        s.m.position = row.position;
        s.tick();
        EXPECT_EQ(s.form.Questnum.caption(), QString::fromLatin1(row.label));
    }
}

TEST(MainLoop, SecondQuestionBoxAtEveryEighthPositionOfTheSecondExamsMath) {
    // A hand-built edition with section kind 2 and test number 2, rather than a named one.
    Edition qurMath;
    qurMath.sectionKind = 2;
    qurMath.testNumber = 2;
    RunningSection s(qurMath);
    s.pressStart();
    s.tick();
    for (int position : {7, 8, 9, 16, 17, 24}) {
        s.m.position = position;
        s.tick();
        // At positions divisible by 8, questiontext2 shows that position's stem and takes the
        // place of answer box E.
        const bool eighth = position % 8 == 0;
        EXPECT_EQ(s.form.questiontext2.visible(), eighth) << position;
        EXPECT_EQ(s.form.E.visible(), !eighth) << position;
        if (eighth) {
            EXPECT_EQ(s.form.questiontext2.text(), QStringLiteral("Stem L1 P%1").arg(position));
        }
    }
}

TEST(MainLoop, PausedTickDrivesOnlyThePauseLabel) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.tickAt(12.5);
    // Clearing running makes the following ticks paused ticks. The captions captured here must
    // come through them unchanged.
    s.m.running = 0;
    const QString time = s.form.TIMELEFT.caption();
    const QString figure = s.form.pace.caption();

    s.program.clock.now = 36101.0; // an odd whole second
    s.tick();
    EXPECT_EQ(s.form.pauseflash.caption(), QStringLiteral("test is paused"));
    s.program.clock.now = 36102.0; // an even whole second blinks the label out
    s.tick();
    EXPECT_EQ(s.form.pauseflash.caption(), QStringLiteral(" "));
    // A fraction past the even second shows the text again, so the blank is not held for the whole
    // of that second.
    s.program.clock.now = 36102.4;
    s.tick();
    EXPECT_EQ(s.form.pauseflash.caption(), QStringLiteral("test is paused"));

    EXPECT_EQ(s.form.TIMELEFT.caption(), time);
    EXPECT_EQ(s.form.pace.caption(), figure);
    // Paused ticks leave the elapsed time where the last running tick put it.
    EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 12.5);
}

TEST(MainLoop, EditionWhoseMainLoopWritesTheWeights) {
    // This edition writes scoreWeight in its main loop, so the weights stay zero after pressStart
    // and are set by the first tick.
    RunningSection s(edition("vanto1mx"));
    s.pressStart();
    EXPECT_EQ(s.m.scoreWeight[2], Tenths{0}) << "nothing written at start";
    s.tick();
    EXPECT_EQ(s.m.scoreWeight[2], Tenths{31});
    EXPECT_EQ(s.m.scoreWeight[3], Tenths{30});
    EXPECT_EQ(s.m.scoreWeight[42], Tenths{2});
}

} // namespace
} // namespace vanto::test
