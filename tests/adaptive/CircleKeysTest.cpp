#include "support/Keyboard.h"
#include "support/RunningSection.h"

#include <gtest/gtest.h>

// The answer circles from the keyboard: the focus and the chosen circle always agree.
namespace vanto::test {
namespace {

struct Step {
    Qt::Key key;
    const char* focus; // the control that holds the focus after the key
    int choice;        // answerChoice of the position on screen after the key
};

struct CircleKeys : testing::Test {
    CircleKeys() {
        section.pressStart();
        section.tick();
        activate(section.form);
    }

    void walk(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            press(step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            EXPECT_EQ(focusName(), QString::fromLatin1(step.focus));
            const int position = section.m.position;
            EXPECT_EQ(orZero(section.m.answerChoice[position]), step.choice);
            // The circle with the focus is the chosen one, and no other circle is shown chosen.
            OptionButton* circles[] = {&section.form.a, &section.form.b, &section.form.C, &section.form.D,
                                       &section.form.E};
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(circles[c]->value(), step.choice == c + 1) << "circle " << c + 1;
        }
    }

    RunningSection section{edition("vanto4mx")};
};

TEST_F(CircleKeys, TabEntersAtTheChoiceAndTheArrowsMoveTheChoiceWithTheFocus) {
    ASSERT_EQ(focusName(), QStringLiteral("Nextquestion")) << "Next Question has the focus at the first show";
    walk({
        {Qt::Key_Tab, "a", 1},     // none chosen yet: Tab enters at the first circle, which is chosen
        {Qt::Key_Down, "b", 2},    // the arrows choose as they move
        {Qt::Key_Right, "C", 3},   //
        {Qt::Key_Up, "b", 2},      //
        {Qt::Key_Left, "a", 1},    //
        {Qt::Key_Up, "E", 5},      // round the group
        {Qt::Key_Down, "a", 1},    //
        {Qt::Key_Down, "b", 2},    //
        {Qt::Key_Tab, "pause", 2}, // the next Tab leaves the group
        {Qt::Key_Backtab, "b", 2}, // and Shift+Tab comes back at the chosen circle
        {Qt::Key_Backtab, "Nextquestion", 2},
        {Qt::Key_Tab, "b", 2}, // so does Tab
    });
}

TEST_F(CircleKeys, EnterConfirmsTheChoiceAndTheFocusLeavesTheClearedCircles) {
    walk({{Qt::Key_Tab, "a", 1}, {Qt::Key_Down, "b", 2}});
    press(Qt::Key_Return);
    EXPECT_EQ(section.form.Nextquestion.caption(), QStringLiteral("Confirm"));
    walk({{Qt::Key_Down, "C", 3}}); // a new choice must be confirmed anew
    EXPECT_EQ(section.form.Nextquestion.caption(), QStringLiteral("Next Question"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    section.tick();
    EXPECT_EQ(section.m.position, 2);
    EXPECT_EQ(section.m.answerChoice[1], 3) << "the circle that had the focus was confirmed";
    // The circles are cleared for the next question: no focus stays on one of them.
    EXPECT_EQ(focusName(), QStringLiteral("Nextquestion"));
    walk({{Qt::Key_Tab, "a", 1}});
}

} // namespace
} // namespace vanto::test
