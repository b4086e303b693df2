/*
 * Drives the command buttons of the running test screen (Pause, Help, Hide Time, End Section and
 * Quit) and the time-out that comes over an open warning. Most tests start from a Midsection and
 * click buttons. Work that happens while a message box is open goes in the callback given to
 * answerNext, which runs while that box is shown: it moves the fake clock and timers or reads the
 * state. Many tests end with one tick and compare elapsedSeconds, which shows whether the time
 * spent in a box or in the help was left out or counted.
 */
#include "support/RunningSection.h"

#include "adaptive/HelpTexts.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// Two CRLF pairs. The math edition keeps this paragraph break from its start, and the help text is
// always composed with it.
const QString kDoubleBreak = QStringLiteral("\r\n\r\n");

// A section some way in, with the clock running.
struct Midsection : RunningSection {
    // Starts the section, lets the first tick lay it out, then ticks at 100.25 s, so every test
    // has a known elapsed time to compare against after a stop.
    explicit Midsection(const char* editionName = "vanto4mx")
        : RunningSection(edition(editionName)) {
        pressStart();
        tick();
        tickAt(100.25);
    }
};

TEST(Pause, TheBoxTimeIsLeftOutOfTheClock) {
    Midsection s;
    const QString time = s.form.TIMELEFT.caption();
    bool stoppedWhileOpen = false;
    int colourWhileOpen = 0;
    // While the pause box is open, this records that the clock has stopped and that Pause is light
    // yellow. It then moves the clock 600 s and the timers 50 steps, so the box time would show in
    // the caption or in elapsedSeconds if it were counted.
    s.program.boxes.answerNext(BoxAnswer::Ok, [&] {
        stoppedWhileOpen = s.m.running == 0;
        colourWhileOpen = s.form.pause.backColor();
        s.program.clock.advance(600);
        s.program.timers.advance(50); // ticks under the box drive only the pause label
    });
    s.form.pause.click();

    ASSERT_EQ(s.program.boxes.shown.size(), 1u);
    EXPECT_EQ(s.program.boxes.shown[0].request.text,
              QStringLiteral("Test is now paused, press OK to continue. (NOTE: "
                             "this feature is not available test day.)"));
    EXPECT_EQ(s.program.boxes.shown[0].request.title, QStringLiteral("Pause"));
    EXPECT_TRUE(stoppedWhileOpen);
    EXPECT_EQ(colourWhileOpen, colors::kLightYellow);
    // The timer steps taken under the box have not rewritten the time caption.
    EXPECT_EQ(s.form.TIMELEFT.caption(), time);
    EXPECT_FALSE(s.form.pauseflash.visible()) << "Pause does not show the label";

    EXPECT_EQ(s.m.running, 1);
    // After OK the button is back to grey and the clock runs, yet one tick still reads 100.25 s,
    // so all 600 s in the box were left out.
    EXPECT_EQ(s.form.pause.backColor(), colors::kGrey);
    s.tick();
    EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 100.25);
}

TEST(Help, EveryVisitIsLeftOutAndTheTextIsComposedAnew) {
    Midsection s("vanto4v");
    // The text expected on every opening: kind 1 in the newer wording, joined with the double
    // break even though this verbal edition otherwise holds a single CRLF.
    const QString expected = helpText(1, false, kDoubleBreak);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        s.form.helpbutt.click();
        EXPECT_EQ(s.m.running, 0);
        EXPECT_TRUE(s.form.Text2.visible());
        EXPECT_EQ(s.form.Text2.text(), expected);
        EXPECT_EQ(s.form.helpbutt.caption(), QStringLiteral("Continue?"));
        EXPECT_EQ(s.form.helpbutt.backColor(), colors::kLightYellow);
        EXPECT_TRUE(s.form.pauseflash.visible());
        EXPECT_EQ(s.m.paragraphBreak, kDoubleBreak);
        // While the help is open, 45.5 s passes each visit. The tick updates the pause label's
        // caption, and after closing the elapsed time is still 100.25 s, so none of the three
        // visits is counted.
        s.program.clock.advance(45.5);
        s.tick();
        EXPECT_EQ(s.form.pauseflash.caption(), QStringLiteral("test is paused"));

        s.form.helpbutt.click();
        EXPECT_EQ(s.m.running, 1);
        EXPECT_FALSE(s.form.Text2.visible());
        EXPECT_FALSE(s.form.pauseflash.visible());
        EXPECT_EQ(s.form.helpbutt.caption(), QStringLiteral("Help"));
        EXPECT_EQ(s.form.helpbutt.backColor(), colors::kGrey);
        EXPECT_EQ(s.m.paragraphBreak, kCrLf);
        s.tick();
        EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 100.25);
        s.form.Text2.setText(QStringLiteral("left over")); // the next opening writes the text again
    }
}

// Closing the help restores the break held before it opened, not a fixed CRLF; that is why the
// math edition's double break survives.
TEST(Help, ClosingGivesBackTheBreakHeldBefore) {
    // The math questions are composed with blank lines between paragraphs; they keep them after
    // a visit to the help.
    Midsection s("vanto4mx");
    ASSERT_EQ(s.m.paragraphBreak, kDoubleBreak);
    s.form.helpbutt.click();
    s.form.helpbutt.click();
    EXPECT_EQ(s.m.paragraphBreak, kDoubleBreak);
}

// Samples a phrase from the answering part and from a later part for each kind and wording. Then
// it checks the exact joins in the kind 0 and kind 2 texts: a heading is followed by one break, a
// part ends with two breaks before the next heading, and the whole text ends with no break. Kind 4
// differs between its two wordings only in whether bracketed spaces are named.
TEST(Help, OlderWordingAndTheSecondExamsText) {
    const struct {
        int kind;
        bool older;
        const char* answering;
        const char* detail;
    } rows[] = {
        {0, false,
         "Click to fill in circles. To change an answer, click on a different circle. To finalize an answer,",
         "(that is how the VANTO CAT works)."},
        {1, true,
         "Fill in the circles with a click. To change an answer, click a different circle. To finalize an "
         "answer,",
         "HOW THE VANTO CADENTOR WORKS"},
        {2, false,
         "Click to fill in circles. To change an answer, click on a different circle. To finalize answer",
         "until the final five minutes."},
        {3, true,
         "Fill in the circles with a click. To change an answer, click a different circle. To finalize "
         "answer",
         "until the final 5 minutes."},
        {4, true, "QUR Instructions", "with underlined spaces. You must pick"},
        {4, false, "QUR Instructions", "with underlined or bracketed spaces. You must pick"},
    };
    for (const auto& row : rows) {
        const QString text = helpText(row.kind, row.older, kDoubleBreak);
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.answering))) << row.kind << " " << row.older;
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.detail))) << row.kind << " " << row.older;
    }
    const QString vanto = helpText(0, false, kDoubleBreak);
    EXPECT_TRUE(vanto.startsWith(QStringLiteral("VANTO Instructions") + kDoubleBreak +
                                 "HOW TO ANSWER QUESTIONS" + kDoubleBreak + "Click to fill in circles."));
    EXPECT_TRUE(
        vanto.contains(QStringLiteral("the question asked;") + kDoubleBreak + "C) Statements (1) and (2)"));
    EXPECT_TRUE(vanto.contains(QStringLiteral("no error in the selection.") + kDoubleBreak + kDoubleBreak +
                               "HOW THE VANTO CADENTOR WORKS" + kDoubleBreak));
    EXPECT_TRUE(vanto.contains(QStringLiteral("(that is how the VANTO CAT works).") + kDoubleBreak +
                               kDoubleBreak + "TIMING" + kDoubleBreak + "You have 75 minutes"));
    EXPECT_TRUE(
        vanto.contains(QStringLiteral("such as '12.0.' That means you should be approximately on question "
                                      "12 to finish the test on time.") +
                       kDoubleBreak + kDoubleBreak + "ACCELERATING PROPERLY"));
    EXPECT_TRUE(
        vanto.contains(QStringLiteral("Question #25-end") + kDoubleBreak + "The Cadentor goes quickly"));
    EXPECT_TRUE(vanto.contains(QStringLiteral("to a 'normal' pace.")));
    EXPECT_TRUE(vanto.endsWith(QStringLiteral("www.example.com/cadentor.")))
        << "no break after the last piece";

    // Kind 2 quotes with double quotes where kind 0 uses single ones, and it ends the "question
    // 12" sentence without the finishing clause.
    const QString qur = helpText(2, false, kDoubleBreak);
    EXPECT_TRUE(qur.contains(
        QStringLiteral("such as \"12.0.\" That means you should be approximately on question 12.")));
    EXPECT_TRUE(qur.contains(QStringLiteral("to a \"normal\" pace.")));
    EXPECT_TRUE(qur.contains(QStringLiteral("\"10.0,\"")));
    EXPECT_TRUE(
        qur.contains(QStringLiteral("In other words, if you start seeing extremely difficult questions, you "
                                    "are probably doing well.") +
                     kDoubleBreak + kDoubleBreak + "FINISHING THE TEST ON TIME"));
    EXPECT_TRUE(qur.contains(QStringLiteral("fit into the sentence. ") + kDoubleBreak + kDoubleBreak +
                             "HOW THE TEST CADENTOR WORKS"));
    EXPECT_TRUE(
        qur.contains(QStringLiteral("Questions (final 1/3)") + kDoubleBreak + "The Cadentor goes quickly"));
}

TEST(PauseWithHelpShown, TheClockStopsOnceAndTheHelpStays) {
    Midsection s;
    s.form.helpbutt.click();
    s.program.clock.advance(10);
    // The help has already stopped the clock, so the pause box neither stops it again nor restarts
    // it on OK. The 10 s before the box, the 20 s in it and the 5 s after it all fall in one stop.
    s.program.boxes.answerNext(BoxAnswer::Ok, [&] {
        s.program.clock.advance(20);
        s.tick();
    });
    s.form.pause.click();

    EXPECT_EQ(s.m.running, 0) << "the help's stop goes on";
    EXPECT_TRUE(s.form.Text2.visible());
    EXPECT_EQ(s.form.helpbutt.caption(), QStringLiteral("Continue?"));
    // Pause goes back to grey after its box even though the clock stays stopped for the help.
    EXPECT_EQ(s.form.pause.backColor(), colors::kGrey);
    s.program.clock.advance(5);
    s.tick();

    s.form.helpbutt.click(); // "Continue?" closes the help; it never opens again by itself
    EXPECT_EQ(s.m.running, 1);
    EXPECT_FALSE(s.form.Text2.visible());
    s.tick();
    EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 100.25) << "the whole 35 s stop is left out";
}

// With the help open, a click on the fourth circle still records choice 4 for position 1. Next
// Question answers with the no-choice warning, counts no press and leaves the help shown.
TEST(HelpShown, NextQuestionIsRefusedAndTheCirclesStillTakeAChoice) {
    Midsection s;
    s.form.helpbutt.click();
    s.choose(4);
    s.form.Nextquestion.click();
    EXPECT_EQ(s.m.answerChoice[1], 4);
    EXPECT_EQ(s.program.boxes.texts(),
              std::vector<QString>{QStringLiteral("Please enter a choice before pressing 'next question'")});
    EXPECT_TRUE(s.form.Text2.visible());
    EXPECT_EQ(s.m.nextPresses, 0);
}

// Hide Time toggles only TIMELEFT and pace. Their captions keep being written while hidden, so
// showing them again shows the current time.
TEST(HideTime, TogglesTheTwoLabelsWhileTheirCaptionsRunOn) {
    Midsection s;
    s.form.Command2.click();
    EXPECT_FALSE(s.form.TIMELEFT.visible());
    EXPECT_FALSE(s.form.pace.visible());
    EXPECT_EQ(s.form.Command2.caption(), QStringLiteral("show time"));
    EXPECT_EQ(s.m.timeHidden, 1);
    EXPECT_TRUE(s.form.Line1.visible()) << "the rule between them stays";

    // The caption advances while hidden: a tick at 4377.5 s writes " 2: 0 1" into it.
    s.tickAt(4499 - 121 - 0.5);
    EXPECT_EQ(s.form.TIMELEFT.caption(), QStringLiteral(" 2: 0 1"));

    s.form.Command2.click();
    EXPECT_TRUE(s.form.TIMELEFT.visible());
    EXPECT_TRUE(s.form.pace.visible());
    EXPECT_EQ(s.form.Command2.caption(), QStringLiteral("hide time"));
    EXPECT_EQ(s.m.timeHidden, 0);

    s.form.Command2.click();
    EXPECT_FALSE(s.form.TIMELEFT.visible());
    EXPECT_EQ(s.form.Command2.caption(), QStringLiteral("show time"));
}

// Hide Time does not show or hide startlabel. Toggled twice early, the hint stays visible; after
// the tick at 25 s, two more toggles leave it hidden.
TEST(HideTime, LeavesTheStartHintAlone) {
    RunningSection s(edition("vanto4mx"));
    s.pressStart();
    s.tick();
    s.form.Command2.click();
    s.form.Command2.click();
    EXPECT_TRUE(s.form.startlabel.visible());
    s.tickAt(25);
    s.form.Command2.click();
    s.form.Command2.click();
    EXPECT_FALSE(s.form.startlabel.visible());
}

TEST(EndSection, NoGoesOnWithTheBoxTimeCountedYesEndsIt) {
    Midsection s;
    // On No the section goes on, and the 30 s spent in the box is counted: 100.25 + 30 = 130.25.
    s.program.boxes.answerNext(BoxAnswer::No, [&] {
        s.program.clock.advance(30);
        s.tick();
    });
    s.form.Command1.click();
    ASSERT_EQ(s.program.boxes.shown.size(), 1u);
    EXPECT_EQ(s.program.boxes.shown[0].request.text,
              QStringLiteral("Are you sure you want to end the test section?"));
    EXPECT_EQ(s.program.boxes.shown[0].request.title, QStringLiteral("Quit?"));
    EXPECT_EQ(s.program.boxes.shown[0].request.buttons, BoxButtons::YesNo);
    EXPECT_EQ(s.m.running, 1);
    EXPECT_TRUE(s.form.shown());
    EXPECT_DOUBLE_EQ(s.m.elapsedSeconds, 130.25);

    s.form.helpbutt.click(); // Yes while the help is shown ends the section all the same
    s.program.boxes.answerNext(BoxAnswer::Yes);
    s.form.Command1.click();
    // Yes stops the clock and hides the screen, and the position stays at the first question.
    EXPECT_EQ(s.m.running, 0);
    EXPECT_FALSE(s.form.shown());
    EXPECT_EQ(s.m.position, 1);
}

TEST(Quit, NoChangesNothingYesEndsTheProgram) {
    Midsection s;
    // The help is opened first, so a No to Quit must leave both the help and its stopped clock as
    // they were.
    s.form.helpbutt.click();
    s.program.boxes.answerNext(BoxAnswer::No);
    s.form.quit.click();
    EXPECT_EQ(s.program.end.ends, 0);
    EXPECT_TRUE(s.form.Text2.visible());
    EXPECT_EQ(s.m.running, 0) << "the clock stays stopped";

    s.program.boxes.answerNext(BoxAnswer::Yes);
    s.form.quit.click();
    EXPECT_EQ(s.program.end.ends, 1);
    EXPECT_EQ(s.program.boxes.texts(),
              (std::vector<QString>{QStringLiteral("Are you sure you want to quit?"),
                                    QStringLiteral("Are you sure you want to quit?")}));
}

// Each row sets sectionKind and testNumber on a base edition. Quit is answered Yes, and an Ok is
// queued for a farewell box in case one opens. From the rows, only vanto4mx with test 1 and kind 0
// or 2 gets the farewell. The callback records end.ends while the farewell is open, to show the
// program ends only after the farewell is closed.
TEST(Quit, FarewellOnlyWhereTheRuleAndTheSettingsMeet) {
    const struct {
        const char* base;
        int kind;
        int testNumber;
        const char* farewellStart; // nullptr: no farewell box
    } rows[] = {
        {"vanto4mx", 0, 4, nullptr}, // the shipped settings never meet the rule
        {"vanto2v", 1, 2, nullptr},
        {"vanto1mx", 0, 1, nullptr}, // meets the settings, but has no farewell rule
        {"vanto4mx", 0, 1, "We hope you have found our free VANTO MATH section useful."},
        {"vanto4mx", 2, 1, "We hope you have found our free QUR MATH section useful."},
        {"vanto4mx", 2, 2, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.base) + " kind " + std::to_string(row.kind) + " test " +
                     std::to_string(row.testNumber));
        Edition variant = edition(row.base);
        variant.sectionKind = row.kind;
        variant.testNumber = row.testNumber;
        RunningSection s(variant);
        s.pressStart();
        s.tick();
        int endsWhileFarewellOpen = -1;
        s.program.boxes.answerNext(BoxAnswer::Yes);
        s.program.boxes.answerNext(BoxAnswer::Ok, [&] { endsWhileFarewellOpen = s.program.end.ends; });
        s.form.quit.click();
        EXPECT_EQ(s.program.end.ends, 1);
        // Without a farewell the queued Ok is never used, and the quit prompt is the only box.
        if (!row.farewellStart) {
            EXPECT_EQ(s.program.boxes.shown.size(), 1u);
            continue;
        }
        ASSERT_EQ(s.program.boxes.shown.size(), 2u);
        const BoxRequest& farewell = s.program.boxes.shown[1].request;
        EXPECT_EQ(farewell.title, QStringLiteral("Online Prep Course"));
        EXPECT_EQ(farewell.icon, BoxIcon::Information);
        EXPECT_TRUE(farewell.text.startsWith(QString::fromLatin1(row.farewellStart)));
        // The kind 0 address is matched with a leading space so that the kind 2 address, which
        // contains it after a hyphen, cannot satisfy the check.
        EXPECT_TRUE(
            farewell.text.contains(row.kind == 2 ? "qur-support@example.com" : " support@example.com"));
        EXPECT_TRUE(farewell.text.contains("Tallowmere Prep"));
        EXPECT_TRUE(farewell.text.contains("www.example.com"));
        EXPECT_EQ(endsWhileFarewellOpen, 0) << "the program ends after the farewell";
    }
}

TEST(TimeOut, ComesOverTheNextQuestionWarning) {
    Midsection s;
    // While the no-choice warning is open, the callback ticks to 4497.5 s. That tick runs the time
    // out, which shows its own box over the warning and ends the section.
    s.program.boxes.answerNext(BoxAnswer::Ok, [&] { s.tickAt(4499 - 1.5); });
    s.form.Nextquestion.click(); // no circle chosen: the warning opens while the clock runs on
    EXPECT_EQ(s.program.boxes.texts(),
              (std::vector<QString>{QStringLiteral("Please enter a choice before pressing "
                                                   "'next question'"),
                                    QStringLiteral("Time has expired!")}));
    EXPECT_EQ(s.m.running, 0);
    EXPECT_FALSE(s.form.shown());
    EXPECT_EQ(s.m.position, 1);
    s.tick();
    // Once the section has ended, a further tick opens no second time-out box.
    EXPECT_EQ(s.program.boxes.shown.size(), 2u);
}

} // namespace
} // namespace vanto::test
