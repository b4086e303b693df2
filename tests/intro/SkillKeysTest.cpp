#include "intro/Form1.h"
#include "intro/SkillLevel.h"
#include "support/Keyboard.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The skill options and the introduction screen's tab order from the keyboard.
namespace vanto::test {
namespace {

// The pace schedule that a skill level sets, on a record as the start-up leaves it.
Table<int, 41> scheduleOf(const Module1& started, SkillOption level) {
    Module1 m = started;
    applySkillLevel(m, level);
    return m.paceSchedule;
}

TEST(SkillKeys, TheArrowsChooseTheLevelAndTabGoesRoundTheScreenInItsOrder) {
    TestProgram program(edition("vanto4v")); // a verbal edition: each level has its own pace
    program.startToIntroduction();
    Form1& form = program.screens.form1();
    activate(form);
    const Module1& m = program.record;
    ASSERT_EQ(focusName(), QStringLiteral("medium"));
    ASSERT_TRUE(form.medium.value());
    const QString text = form.Text2.text();

    const struct {
        Qt::Key key;
        const char* focus;
        const OptionButton* chosen;
    } steps[] = {
        {Qt::Key_Down, "low", &form.low}, // the options run high, medium, low down the screen
        {Qt::Key_Down, "high", &form.high},
        {Qt::Key_Down, "medium", &form.medium},
        {Qt::Key_Up, "high", &form.high},
        {Qt::Key_Tab, "Command4", &form.high}, // one Tab leaves the group
        {Qt::Key_Tab, "helpbutt", &form.high},
        {Qt::Key_Tab, "cadentorbutt", &form.high}, // How to buy is hidden outside the free edition
        {Qt::Key_Tab, "Text2", &form.high},
        {Qt::Key_Tab, "Command1", &form.high}, // the text box passes Tab on
        {Qt::Key_Tab, "high", &form.high},     // round to the chosen option
        {Qt::Key_Backtab, "Command1", &form.high},
        {Qt::Key_Backtab, "Text2", &form.high},
        {Qt::Key_Tab, "Command1", &form.high},
        {Qt::Key_Tab, "high", &form.high},
        {Qt::Key_Down, "medium", &form.medium},
        {Qt::Key_Down, "low", &form.low},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        press(steps[i].key, steps[i].key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(focusName(), QString::fromLatin1(steps[i].focus));
        for (const OptionButton* option : {&form.high, &form.medium, &form.low})
            EXPECT_EQ(option->value(), option == steps[i].chosen) << option->name().toStdString();
    }
    EXPECT_EQ(form.Text2.text(), text) << "no tab typed into the text";
    EXPECT_EQ(m.paceSchedule, scheduleOf(m, SkillOption::Low)) << "the chosen level's handler ran";
    EXPECT_NE(m.paceSchedule, scheduleOf(m, SkillOption::High));
}

} // namespace
} // namespace vanto::test
