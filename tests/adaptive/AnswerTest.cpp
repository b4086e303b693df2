/*
 * Drives a running section through the answer page's Next Question button and checks refusal,
 * arming, timing, score movement and the end of the section. Each test builds a RunningSection for
 * a named edition, presses Start and ticks before answering. The section's message boxes record
 * every box shown and every beep. With a circle chosen, a first press arms the button, captioned
 * Confirm, and a second press confirms and moves to the next position.
 */
#include "support/RunningSection.h"

#include "adaptive/Scoring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

const QString kWarning = QStringLiteral("Please enter a choice before pressing 'next question'");

TEST(NextQuestion, RefusedWithoutAChoiceOrWhileStopped) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    // With no circle chosen the press shows the warning and beeps, and the button stays disarmed.
    s.form.Nextquestion.click();
    ASSERT_EQ(s.program.boxes.shown.size(), 1u);
    const BoxRequest& box = s.program.boxes.shown[0].request;
    EXPECT_EQ(box.text, kWarning);
    EXPECT_EQ(box.title, QString());
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_EQ(s.program.boxes.beeps, 1);
    EXPECT_EQ(s.m.nextPresses, 0);
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Next Question"));

    // Armed, then stopped: the press is refused and the button stays armed.
    s.choose(2);
    s.form.Nextquestion.click();
    // Setting running to 0 directly stops the clock without going through the page, so the next
    // press meets a stopped test.
    s.m.running = 0;
    s.form.Nextquestion.click();
    EXPECT_EQ(s.program.boxes.beeps, 2);
    EXPECT_EQ(s.m.nextPresses, 1);
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Confirm"));
    EXPECT_EQ(s.m.position, 1);
}

TEST(NextQuestion, ArmingAndDisarmingByACircle) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.choose(3);
    EXPECT_EQ(s.m.answerChoice[1], 3);
    s.form.Nextquestion.click();
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Confirm"));
    EXPECT_EQ(s.form.Nextquestion.backColor(), colors::kLightYellow);
    EXPECT_EQ(s.m.nextPresses, 1);

    // Choosing another circle while armed disarms the button, so confirming needs two presses
    // again.
    s.choose(5);
    EXPECT_EQ(s.m.answerChoice[1], 5) << "a later circle replaces the answer";
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Next Question"));
    EXPECT_EQ(s.form.Nextquestion.backColor(), colors::kGrey);
    EXPECT_EQ(s.m.nextPresses, 0);
    EXPECT_TRUE(s.form.E.value());
    EXPECT_FALSE(s.form.C.value()) << "the circles are one group";

    s.form.Nextquestion.click();
    EXPECT_EQ(s.m.position, 1) << "one press after the circle only arms again";
    s.form.Nextquestion.click();
    EXPECT_EQ(s.m.position, 2);
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Next Question"));
    EXPECT_EQ(s.form.Nextquestion.backColor(), colors::kGrey);
    for (const OptionButton* circle : {&s.form.a, &s.form.b, &s.form.C, &s.form.D, &s.form.E})
        EXPECT_FALSE(circle->value());
    EXPECT_TRUE(s.program.boxes.shown.empty());
}

TEST(NextQuestion, EnterPressesIt) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.choose(1);
    // Enter sent to the question text acts as a press of Next Question: with a circle chosen, it
    // arms.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(s.form.Questiontext.widget(), &enter);
    EXPECT_EQ(s.form.Nextquestion.caption(), QStringLiteral("Confirm"));
}

TEST(NextQuestion, TimingOfConfirmedAnswers) {
    RunningSection s(edition("vanto4mx")); // schedule 0, 155, 305, 455
    s.pressStart();
    s.tick();
    const struct {
        double elapsed;
        int atAnswer;
        int spent;
        int minutes;
        int rest;
        int paceTenths;
    } rows[] = {
        {95.7, 95, 95, 1, 35, 6},     // 950 / 155 = 6.1
        {395.99, 395, 300, 5, 0, 20}, // twice the 150 s allotted: exactly 2
        {545.0, 545, 150, 2, 30, 10}, // exactly the time allotted
        {545.4, 545, 0, 0, 0, 0},
    };
    // Each row moves the clock to its elapsed time, then chooses A and presses twice to confirm.
    // The expected values take the whole seconds at or below the elapsed time (95.7 gives 95).
    // Time spent is the difference from the previous answer's whole seconds, split into minutes
    // and seconds: 395 minus 95 is 300, so 5 minutes and 0 seconds.
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        const int p = i + 1;
        s.tickAt(row.elapsed);
        s.choose(1);
        s.form.Nextquestion.click();
        s.form.Nextquestion.click();
        EXPECT_EQ(s.m.elapsedAtAnswer[p], row.atAnswer) << p;
        EXPECT_EQ(s.m.secondsSpent[p], row.spent) << p;
        EXPECT_EQ(s.m.minutesSpent[p], row.minutes) << p;
        EXPECT_EQ(s.m.secondsRest[p], row.rest) << p;
        EXPECT_EQ(s.m.paceFactor[p], Tenths{row.paceTenths}) << p;
    }
    EXPECT_FALSE(s.m.elapsedAtAnswer[5].has_value()) << "positions not reached stay empty";
    // Index 0 is never written by answering.
    EXPECT_FALSE(s.m.elapsedAtAnswer[0].has_value());
}

TEST(NextQuestion, ScoreMovesByTheWeightOfTheNextPosition) {
    const struct {
        const char* edition;
        bool right;
        int scoreTenths;
        int levelOffset;
    } rows[] = {
        {"vanto4mx", true, 318, 37}, // weight 1.8 of position 2, not 3.1 of position 1
        {"vanto4mx", false, 282, 37}, {"vanto4v", true, 318, 41},
        {"vanto1mx", true, 331, 74}, // free table: 3.1 at position 2, and level 2 from 31
        {"vanto1mx", false, 269, 37},
    };
    // Each row answers the first question once, so the score moves by position 2's weight. The new
    // level times questionsPerLevel gives levelOffset. 31.8 and 28.2 stay at level 1 (37 questions
    // per level in vanto4mx, 41 in vanto4v). The free edition's 33.1 reaches level 2, giving 74,
    // and its 26.9 stays at level 1.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + (row.right ? " right" : " wrong"));
        RunningSection s(edition(row.edition));
        s.pressStart();
        s.tick();
        s.tick();
        s.answer(row.right);
        EXPECT_EQ(s.m.score, Tenths{row.scoreTenths});
        EXPECT_EQ(s.m.levelOffset, row.levelOffset);
        EXPECT_EQ(s.m.position, 2);
        // The question asked at a position is levelOffset plus that position.
        EXPECT_EQ(s.m.askedId[2], row.levelOffset + 2) << "the next tick asks at the new level";
        EXPECT_EQ(s.form.Questiontext.text(), s.m.questionStem[row.levelOffset + 2]);
    }
}

// The standard table splits at 25.0 and 34.2 and has no level 3. The free table splits at 24.0,
// 31.0 and 40.0. Each threshold value itself already belongs to the higher level.
TEST(Scoring, LevelThresholdsAreStrictAndExact) {
    const struct {
        int tenths;
        bool free;
        int level;
    } rows[] = {
        {249, false, 0}, {250, false, 1}, {341, false, 1}, {342, false, 2}, {600, false, 2}, {-10, false, 0},
        {239, true, 0},  {240, true, 1},  {309, true, 1},  {310, true, 2},  {399, true, 2},  {400, true, 3},
    };
    for (const auto& row : rows)
        EXPECT_EQ(difficultyLevel(Tenths{row.tenths}, row.free), row.level)
            << row.tenths << " free " << row.free;
}

TEST(NextQuestion, ScoreStaysExactToTheTenth) {
    // 30 - 1.8 - 1.8 + 1.5 - 1.3 - 1.3 + 1.0 - 1.0 - 1.0 + 0.7: in binary fractions this ends a hair
    // below 25 and would fall to level 0.
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.tick();
    // After eight answers the score is 24.3, below 25, so position 9 is asked at level 0. The
    // ninth answer adds position 10's 0.7 to land exactly on 25.0, back at level 1.
    const bool answers[] = {false, false, true, false, false, true, false, false, true};
    for (bool right : answers)
        s.answer(right);
    EXPECT_EQ(s.m.score, Tenths{250});
    EXPECT_EQ(s.m.score.text(), QStringLiteral("25"));
    EXPECT_EQ(s.m.levelOffset, 37);
    EXPECT_EQ(s.m.askedId[9], 9) << "after 24.3 the ninth question came from level 0";
    EXPECT_EQ(s.m.askedId[10], 47);
}

// vanto4mx has 37 questions per level, so 36 answers reach position 37 with no box, and the 37th
// answer ends the section.
TEST(NextQuestion, LastAnswerEndsTheSection) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.tick();
    for (int i = 0; i < 36; ++i)
        s.answer(i % 2 == 0);
    EXPECT_EQ(s.m.position, 37);
    EXPECT_TRUE(s.program.boxes.shown.empty());

    bool runningWhileOpen = true;
    // The callback runs while the end box is open and records whether the clock was still running
    // then.
    s.program.boxes.answerNext(BoxAnswer::Ok, [&] { runningWhileOpen = s.m.running == 1; });
    const Tenths before = s.m.score;
    s.answer(true);
    ASSERT_EQ(s.program.boxes.shown.size(), 1u);
    EXPECT_EQ(s.program.boxes.shown[0].request.text, QStringLiteral("You have finished all questions"));
    EXPECT_EQ(s.program.boxes.shown[0].request.title, QStringLiteral("End of Test"));
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_EQ(s.m.position, 38);
    EXPECT_EQ(s.m.score, before + Tenths{5}) << "the weight of position 38";
    EXPECT_EQ(s.m.running, 0);
    EXPECT_FALSE(s.form.shown());
    EXPECT_TRUE(s.m.elapsedAtAnswer[37].has_value());
}

} // namespace
} // namespace vanto::test
