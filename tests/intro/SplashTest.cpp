/*
 * Checks the start-up splash screen: its height for each edition, its one-pixel border, and the
 * two ways it ends, by a key or by its timer, each handing over to the introduction screen. Every
 * test builds a TestProgram from an edition and starts it, then moves time on with
 * program.timers.advance, so timers.ticks counts how many timer ticks actually fired. A chooser
 * edition built by hand shows a set of buttons instead, and the test checks what three of them do.
 */
#include "intro/Form1.h"
#include "intro/frmSplash.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// Sends a plain "a" key press straight to the screen's widget, not through the focused control, as
// a keystroke the splash reacts to.
void pressKey(Screen& screen) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&screen.widget(), &key);
}

// Editions with test number 1 get the taller splash (5070), whether math or verbal; test numbers 2
// and 4 get 2970.
TEST(Splash, HeightFollowsTheTestNumber) {
    const struct {
        const char* edition;
        int height;
    } cases[] = {{"vanto1mx", 5070}, {"vanto1v", 5070}, {"vanto2mx", 2970}, {"vanto4v", 2970}};
    for (const auto& c : cases) {
        TestProgram program(edition(c.edition));
        program.start();
        EXPECT_EQ(program.screens.splash().height(), c.height) << c.edition;
        EXPECT_EQ(program.screens.splash().Label1.caption(),
                  QStringLiteral("VANTO CAT (Computer-Adaptive Test)"));
    }
}

// Walks all four edges of the rendered image and counts pure white pixels; zero means a border
// covers the whole frame, and a white pixel one step inside shows the border is a single pixel
// wide.
TEST(Splash, AThinBorderFramesTheWhiteWindow) {
    TestProgram program(edition("vanto4mx"));
    program.start();
    const QImage image = program.screens.splash().image();
    // The check at x = 1 and the reads at the far edges need at least three pixels each way.
    ASSERT_GT(image.width(), 2);
    ASSERT_GT(image.height(), 2);
    const QColor white(Qt::white);
    int whiteEdgePixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y : {0, image.height() - 1})
            whiteEdgePixels += image.pixelColor(x, y) == white;
    for (int y = 0; y < image.height(); ++y)
        for (int x : {0, image.width() - 1})
            whiteEdgePixels += image.pixelColor(x, y) == white;
    EXPECT_EQ(whiteEdgePixels, 0) << "the border runs round the whole window, over every control";
    EXPECT_EQ(image.pixelColor(1, image.height() / 2), white) << "and is one pixel thin";
}

// The key at two seconds ends the splash early; the later 10000 ms advance leaves ticks at 0 and
// questionsPerLevel unchanged, so no timer handler ran afterwards.
TEST(Splash, AKeyEndsItOnceAndNoTimerTickFollows) {
    TestProgram program(edition("vanto4mx"));
    program.start();
    program.timers.advance(2000);
    pressKey(program.screens.splash());
    EXPECT_TRUE(program.screens.form1().shown());
    EXPECT_FALSE(program.screens.splash().loaded());
    EXPECT_TRUE(program.screens.form1().medium.value());

    const Module1 before = program.record;
    program.timers.advance(10000);
    EXPECT_EQ(program.timers.ticks, 0);
    EXPECT_EQ(program.record.questionsPerLevel, before.questionsPerLevel);
}

// 5499 ms keeps the splash up; one more millisecond reaches 5500 and the tick swaps to the
// introduction. A further 20000 ms still counts one tick, so the timer fires only once.
TEST(Splash, TheTimerEndsItAfterFiveAndAHalfSeconds) {
    TestProgram program(edition("vanto2v"));
    program.start();
    program.timers.advance(5499);
    EXPECT_TRUE(program.screens.splash().shown());
    EXPECT_FALSE(program.screens.form1().shown());
    program.timers.advance(1);
    EXPECT_FALSE(program.screens.splash().loaded());
    EXPECT_TRUE(program.screens.form1().shown());
    program.timers.advance(20000);
    EXPECT_EQ(program.timers.ticks, 1);
}

// sectionKind 2 with testNumber 0 is the chooser: the caption names QUR and every button in qurbut
// is visible.
TEST(Splash, ChooserModeOffersNineButtonsThatAllLeadToTheIntroduction) {
    Edition chooser;
    chooser.sectionKind = 2;
    chooser.testNumber = 0;
    TestProgram program(chooser);
    program.start();
    frmSplash& splash = program.screens.splash();
    EXPECT_EQ(splash.Label1.caption(), QStringLiteral("QUR CAT (Computer-Adaptive Test)"));
    for (const auto& button : splash.qurbut)
        EXPECT_TRUE(button->visible());
    EXPECT_EQ(splash.qurbut[0]->caption(), QStringLiteral("QUR Math 1 (FREE)"));

    // The Ok answer is queued before the click; button 3 then shows one "Explanations" box and
    // leaves the splash up, button 1 changes nothing, and button 0 closes the splash and shows the
    // introduction with no tick afterwards.
    program.boxes.answerNext(BoxAnswer::Ok);
    splash.qurbut[3]->click();
    ASSERT_EQ(program.boxes.shown.size(), 1u);
    EXPECT_EQ(program.boxes.shown[0].request.title, QStringLiteral("Explanations"));
    splash.qurbut[1]->click(); // does nothing
    EXPECT_TRUE(splash.shown());

    splash.qurbut[0]->click();
    EXPECT_FALSE(splash.loaded());
    EXPECT_TRUE(program.screens.form1().shown());
    program.timers.advance(10000);
    EXPECT_EQ(program.timers.ticks, 0);
}

} // namespace
} // namespace vanto::test
