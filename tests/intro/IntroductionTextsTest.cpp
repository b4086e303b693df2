/*
 * Checks the introduction screen's three buttons and the text builders behind them. Each button
 * click should put its own text into Text2, paint that button light yellow and set the other two
 * to the system button face. The builders are called directly to pin each edition's wording:
 * instructionsText, aboutCadentorText and howToBuyText, for a current and an older edition and for
 * kinds 2 to 4. The last test shows that clicking another button resets the hints button's colour
 * even in an edition where that button stays hidden.
 */
#include "intro/IntroductionTexts.h"
#include "intro/Form1.h"
#include "platform/Units.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// The paragraph break handed to every builder. The expected texts are composed with this same
// break, so passing any other separator would break each equality below.
const QString kDouble = QStringLiteral("\r\n\r\n");

// The order is help, cadentor, hints. Each expectation puts light yellow at the index of the
// button last clicked.
std::vector<int> colours(const Form1& form) {
    return {form.helpbutt.backColor(), form.cadentorbutt.backColor(), form.hintsbutt.backColor()};
}

TEST(IntroductionTexts, EachButtonShowsItsTextAndTakesTheChosenColour) {
    TestProgram program(edition("vanto1mx"));
    program.startToIntroduction();
    Form1& form = program.screens.form1();
    const QString startup = form.Text2.text();
    // The help button is already highlighted at start-up, before any click.
    EXPECT_EQ(colours(form), (std::vector<int>{colors::kLightYellow, kSystemButtonFace, kSystemButtonFace}));

    form.cadentorbutt.click();
    // The shown text is exactly the builder's output for a first argument of 0.
    EXPECT_EQ(form.Text2.text(), aboutCadentorText(0, kDouble));
    EXPECT_EQ(colours(form), (std::vector<int>{kSystemButtonFace, colors::kLightYellow, kSystemButtonFace}));

    form.helpbutt.click();
    const QString instructions = form.Text2.text();
    EXPECT_NE(instructions, startup) << "Instructions replaces the start-up text with its own wording";
    EXPECT_TRUE(instructions.contains(QStringLiteral("GRAMMAR QUESTIONS (Verbal section):")));
    EXPECT_EQ(colours(form), (std::vector<int>{colors::kLightYellow, kSystemButtonFace, kSystemButtonFace}));
    // A second click keeps the same wording, so the button does not toggle between two texts.
    form.helpbutt.click();
    EXPECT_EQ(form.Text2.text(), instructions);

    form.hintsbutt.click();
    EXPECT_TRUE(
        form.Text2.text().contains(QStringLiteral("Option #1: you may purchase the 5 tests alone for $15")));
    EXPECT_EQ(colours(form), (std::vector<int>{kSystemButtonFace, kSystemButtonFace, colors::kLightYellow}));
}

TEST(IntroductionTexts, EditionWordingsAndFamilies) {
    const Edition& current = edition("vanto4mx");
    const Edition& older = edition("vanto3v");
    const QString now = instructionsText(0, current, kDouble);
    const QString old = instructionsText(1, older, kDouble);
    EXPECT_TRUE(now.contains(QStringLiteral(
        "Click to fill in circles. To change an answer, click on a different circle. To finalize answer")));
    EXPECT_TRUE(old.contains(QStringLiteral("Fill in the circles with a click. To change an answer, click a "
                                            "different circle. To finalize answer")));
    EXPECT_TRUE(now.contains(QStringLiteral("until the last five minutes.")));
    EXPECT_TRUE(old.contains(QStringLiteral("until the last 5 minutes.")));
    // One break after the last data-sufficiency answer here, where the start-up text has three.
    EXPECT_TRUE(
        now.contains(QStringLiteral("answer the question.") + kDouble + QStringLiteral("GRAMMAR QUESTIONS")));
    EXPECT_TRUE(howToBuyText(current, kDouble).contains(QStringLiteral("$19")));
    EXPECT_TRUE(howToBuyText(older, kDouble).contains(QStringLiteral("$15")));

    // Kinds 2 to 4 open both texts with their heading followed by one double break.
    for (int kind : {2, 3, 4}) {
        EXPECT_TRUE(instructionsText(kind, current, kDouble)
                        .startsWith(QStringLiteral("QUR Instructions") + kDouble));
        EXPECT_TRUE(aboutCadentorText(kind, kDouble)
                        .startsWith(QStringLiteral("HOW THE TEST CADENTOR WORKS") + kDouble));
    }
    // The older edition's kind 2 says "final", while its kind 1 text above says "last".
    EXPECT_TRUE(instructionsText(2, older, kDouble).contains(QStringLiteral("until the final 5 minutes.")));
    EXPECT_TRUE(instructionsText(2, current, kDouble)
                    .endsWith(QStringLiteral("underlined spaces. You must pick the most appropriate word (or "
                                             "words) to fit into the sentence. ")));
    EXPECT_TRUE(aboutCadentorText(0, kDouble)
                    .endsWith(QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor.")));
    EXPECT_TRUE(aboutCadentorText(0, kDouble)
                    .contains(QStringLiteral("such as \"12.2\" on top with the time remaining below.")));
}

// vanto2v never shows the hints button, yet clicking the other buttons still writes the system
// face into it.
TEST(IntroductionTexts, HowToBuyStaysHiddenOutsideTheFreeEditionYetItsColourIsReset) {
    TestProgram program(edition("vanto2v"));
    program.startToIntroduction();
    Form1& form = program.screens.form1();
    EXPECT_FALSE(form.hintsbutt.visible());
    form.cadentorbutt.click();
    form.helpbutt.click();
    EXPECT_FALSE(form.hintsbutt.visible());
    EXPECT_EQ(form.hintsbutt.backColor(), kSystemButtonFace);
}

} // namespace
} // namespace vanto::test
