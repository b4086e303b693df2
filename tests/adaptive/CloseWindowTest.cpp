/*
 * Checks that closing a window with a close event gives the same prompts as the buttons do. The
 * test screen and the answer page ask whether to quit and stay open on No, and the print screen
 * turns the close down. Each box answer is queued with answerNext before the event, so the prompt
 * is answered as soon as it opens.
 */
#include "answers/Form3.h"
#include "answers/Form4.h"
#include "support/RunningSection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// Sends the close event straight to the screen's widget; false means the window refused the close
// and stays open.
bool closeWindow(Screen& screen) {
    QCloseEvent close;
    QApplication::sendEvent(&screen.widget(), &close);
    return close.isAccepted();
}

TEST(CloseWindow, TheTestScreenAsksAsQuitDoesAndKeepsTheSectionOnNo) {
    RunningSection run(edition("vanto4mx"));
    run.pressStart();
    run.tickAt(0);
    run.program.boxes.answerNext(BoxAnswer::No);
    EXPECT_FALSE(closeWindow(run.form));
    EXPECT_EQ(run.program.boxes.texts().back(), QStringLiteral("Are you sure you want to quit?"));
    EXPECT_EQ(run.program.end.ends, 0);
    EXPECT_EQ(run.m.running, 1);

    run.program.boxes.answerNext(BoxAnswer::Yes);
    closeWindow(run.form);
    EXPECT_EQ(run.program.end.ends, 1);
}

TEST(CloseWindow, TheAnswerPageAsksAndThePrintScreenCancels) {
    RunningSection run(edition("vanto4v"));
    run.pressStart();
    run.tickAt(0);
    run.program.boxes.answerNext(BoxAnswer::Yes);
    run.form.Command1.click(); // End Section
    Form3& page = run.program.screens.form3();
    ASSERT_TRUE(page.shown());

    page.Command4.click(); // Print Text Area
    Form4& print = run.program.screens.form4();
    // The print screen cancels the close by hiding itself, and nothing is printed.
    EXPECT_FALSE(closeWindow(print));
    EXPECT_FALSE(print.shown());
    EXPECT_TRUE(run.program.printer.printed.empty());

    run.program.boxes.answerNext(BoxAnswer::No);
    EXPECT_FALSE(closeWindow(page));
    EXPECT_TRUE(page.shown());
    EXPECT_EQ(run.program.end.ends, 0);
}

} // namespace
} // namespace vanto::test
