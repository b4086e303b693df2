/*
 * Checks what start-up leaves in the program record and on the introduction screen for each
 * edition, then the version label, the instruction text and the screen's design values. The
 * parameterized test looks first while the splash is still up and no skill option has run. It then
 * advances 5500 ms so the introduction shows and its selected option's handler fills the start
 * values. The other tests call versionLabel and startupInstructionText directly, or build editions
 * by hand to reach section kinds the table lacks.
 */
#include "intro/Form1.h"
#include "intro/StartupTexts.h"
#include "intro/frmSplash.h"
#include "platform/Units.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// The record's line break; paragraphBreak is two of these.
const QString kCrLf = QStringLiteral("\r\n");

// One row of expected start-up results per edition name, read by the parameterized test.
struct EditionStart {
    const char* edition;
    int sectionKind;
    int testNumber;
    int freeEdition;
    const char* versionLabel;
    // The option selected once the introduction shows; only the free edition (vanto1mx) starts on
    // Low.
    SkillOption firstOption;
    // Expected questionsPerLevel and levelOffset after that option's handler: 37 for the math
    // rows, 41 for the verbal ones.
    int questionsPerLevel;
};

class StartOfEachEdition : public testing::TestWithParam<EditionStart> {};

TEST_P(StartOfEachEdition, SettingsLabelsAndFirstSkillOption) {
    const EditionStart& expected = GetParam();
    TestProgram program(edition(expected.edition));
    program.start();
    const Module1& m = program.record;
    Form1& form1 = program.screens.form1();

    EXPECT_EQ(m.sectionKind, expected.sectionKind);
    EXPECT_EQ(m.testNumber, expected.testNumber);
    EXPECT_EQ(m.freeEdition, expected.freeEdition);
    EXPECT_EQ(m.printEnabled, 1);
    EXPECT_EQ(m.paragraphBreak, kCrLf + kCrLf);
    // The width is kept as caption text, with the leading blank that str gives a non-negative
    // number.
    EXPECT_EQ(m.screenWidth, QStringLiteral(" 15360"));
    EXPECT_EQ(form1.Label1.caption(), QString::fromLatin1(expected.versionLabel));
    EXPECT_EQ(form1.hintsbutt.visible(), expected.freeEdition == 1) << "How to buy only in the free edition";
    EXPECT_EQ(form1.Text2.text(),
              startupInstructionText(m.sectionKind, edition(expected.edition), m.paragraphBreak));

    // The introduction screen stays hidden behind the splash, and no skill level has run yet.
    EXPECT_FALSE(form1.shown());
    EXPECT_TRUE(program.screens.splash().shown());
    // Still 0 here, so no skill handler has run before the splash ends.
    EXPECT_EQ(m.questionsPerLevel, 0);

    // 5500 ms is the splash timer's full interval, so this one advance reaches the introduction.
    program.timers.advance(5500);
    EXPECT_TRUE(form1.shown());
    EXPECT_FALSE(program.screens.splash().loaded());
    // The table holds only Low or Medium, so anything other than Low is checked on medium.
    const OptionButton& first = expected.firstOption == SkillOption::Low ? form1.low : form1.medium;
    EXPECT_TRUE(first.value());
    EXPECT_FALSE(form1.high.value());
    // The selected option's handler set the section and the start values.
    EXPECT_EQ(m.questionsPerLevel, expected.questionsPerLevel);
    // levelOffset starts equal to questionsPerLevel, and the score starts at 30 whole, held as
    // Tenths.
    EXPECT_EQ(m.levelOffset, expected.questionsPerLevel);
    EXPECT_EQ(m.position, 1);
    EXPECT_EQ(m.score, Tenths::whole(30));
    EXPECT_EQ(m.paceQuestion, 1);
}

// The last argument names each instance after its edition, so a failure reads as, for example,
// Editions/StartOfEachEdition.SettingsLabelsAndFirstSkillOption/vanto4mx.
INSTANTIATE_TEST_SUITE_P(
    Editions, StartOfEachEdition,
    testing::Values(
        EditionStart{"vanto4mx", 0, 4, 0, "Math Section Test  4 : V. 7.1", SkillOption::Medium, 37},
        EditionStart{"vanto3x", 0, 3, 0, "Math Section Test  3 : V. 7.1", SkillOption::Medium, 37},
        EditionStart{"vanto2mx", 0, 2, 0, "Math Section Test  2 : V. 7.1", SkillOption::Medium, 37},
        EditionStart{"vanto1mx", 0, 1, 1, "Math Section Test  1 : V. 6.6", SkillOption::Low, 37},
        EditionStart{"vanto4v", 1, 4, 0, "Verbal Section Test  4 : V. 7.0", SkillOption::Medium, 41},
        EditionStart{"vanto3v", 1, 3, 0, "Verbal Section Test  3 : V. 7.0", SkillOption::Medium, 41},
        EditionStart{"vanto2v", 1, 2, 0, "Verbal Section Test  2 : V. 7.1", SkillOption::Medium, 41},
        EditionStart{"vanto1v", 1, 1, 0, "Verbal Section Test  1 : V. 7.0", SkillOption::Medium, 41}),
    [](const testing::TestParamInfo<EditionStart>& row) { return std::string(row.param.edition); });

// Two hand-built editions set both build-version fields to 7.1 or 7.0, while the free edition
// brings its own, 6.6 for math and 6.5 for the other kinds. Spacing differs by kind: kinds 0 and 1
// put two blanks before the number and one before the colon, kind 2 has one blank before the
// number, and kinds 3 and 4 put the colon right after it.
TEST(VersionLabel, EverySectionKindAndBuild) {
    Edition current;
    current.buildVersion = current.buildVersionOtherKinds = "7.1";
    Edition older;
    older.buildVersion = older.buildVersionOtherKinds = "7.0";
    const Edition& free = edition("vanto1mx");
    const struct {
        int kind;
        const Edition& build;
        const char* label;
    } cases[] = {
        {0, current, "Math Section Test  4 : V. 7.1"},        {1, older, "Verbal Section Test  2 : V. 7.0"},
        {2, current, "QUR-Math Section Test 2 : V. 7.1"},   // no blank of its own before the number
        {3, current, "QUR-Verbal Section Test  2: V. 7.1"}, // colon right after the number
        {4, older, "QUR-Analytical Section Test  2: V. 7.0"}, {0, free, "Math Section Test  2 : V. 6.6"},
        {1, free, "Verbal Section Test  2 : V. 6.5"},         {3, free, "QUR-Verbal Section Test  2: V. 6.5"},
    };
    // Only kind 0 with the current build asks for test 4; every other row asks for test 2,
    // matching the numbers in the expected labels.
    for (const auto& c : cases)
        EXPECT_EQ(versionLabel(c.kind, c.kind == 0 && &c.build == &current ? 4 : 2, c.build),
                  QString::fromLatin1(c.label));
}

// The second TestProgram argument is the screen width, which comes back in the record as " 12000".
TEST(Startup, ScreenWidthIsHeldAsCaptionText) {
    TestProgram program(edition("vanto4v"), 12000);
    program.start();
    EXPECT_EQ(program.record.screenWidth, QStringLiteral(" 12000"));
}

// vanto1mx keeps the older wording and vanto4mx has the current one; kind 1 with vanto3v gives
// exactly the same text as kind 0 with vanto1mx.
TEST(Startup, OlderWordingInTheEditionsThatKeepIt) {
    const QString pb = kCrLf + kCrLf;
    const QString current = startupInstructionText(0, edition("vanto4mx"), pb);
    const QString older = startupInstructionText(0, edition("vanto1mx"), pb);
    EXPECT_TRUE(current.contains(QStringLiteral("(this is how the VANTO works).") + pb + pb +
                                 QStringLiteral("TIMING")));
    EXPECT_TRUE(
        older.contains(QStringLiteral("(as is the case on test day).") + pb + pb + QStringLiteral("TIMING")));
    EXPECT_TRUE(current.contains(QStringLiteral("until the final five minutes.")));
    EXPECT_TRUE(older.contains(QStringLiteral("until the final 5 minutes.")));
    EXPECT_EQ(startupInstructionText(1, edition("vanto3v"), pb), older);
    // Three breaks after the last data-sufficiency answer; the text ends without a break.
    EXPECT_TRUE(current.contains(QStringLiteral("answer the question.") + pb + pb + pb +
                                 QStringLiteral("GRAMMAR QUESTIONS: (on the verbal section)")));
    EXPECT_TRUE(current.startsWith(QStringLiteral("VANTO Instructions") + pb +
                                   QStringLiteral("HOW TO ANSWER QUESTIONS") + pb));
    EXPECT_TRUE(current.endsWith(QStringLiteral("no error in the selection.")));
}

// Kinds 3 and 4 with test number 2 have no ready-made edition, so one is built by hand; unlike the
// full text, this short one ends with a paragraph break.
TEST(Startup, SecondExamsVerbalAndAnalyticalGetTheShortText) {
    for (int kind : {3, 4}) {
        Edition dormant;
        dormant.sectionKind = kind;
        dormant.testNumber = 2;
        TestProgram program(dormant);
        program.start();
        const QString text = program.screens.form1().Text2.text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("QUR Instructions")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("the Analytical.") + kCrLf + kCrLf)) << "ends with a break";
    }
}

// Command4 is the start button: one click sets running to 1 and hides the introduction.
TEST(Startup, PressToStartRunsTheTestAndHidesTheIntroduction) {
    TestProgram program(edition("vanto4mx"));
    program.startToIntroduction();
    program.screens.form1().Command4.click();
    EXPECT_EQ(program.record.running, 1);
    EXPECT_FALSE(program.screens.form1().shown());
}

// Reads the design values right after construction, without start(). Colours are blue-green-red
// integers, so 0x80FF80 is light green and 0x8080FF light red.
TEST(Startup, IntroductionScreenDesign) {
    TestProgram program(edition("vanto4mx"));
    Form1& form1 = program.screens.form1();
    EXPECT_EQ(form1.caption(), QStringLiteral("VANTO/QUR INTRODUCTION"));
    EXPECT_EQ(form1.backColor(), colors::kGrey);
    EXPECT_EQ(form1.helpbutt.backColor(), colors::kLightYellow);
    EXPECT_EQ(form1.cadentorbutt.backColor(), kSystemButtonFace);
    EXPECT_EQ(form1.Command4.backColor(), 0x80FF80);
    EXPECT_TRUE(form1.Command4.font().bold);
    EXPECT_EQ(form1.Command1.backColor(), 0x8080FF);
    EXPECT_EQ(form1.Command1.top(), 3120);
    EXPECT_EQ(form1.low.top(), 5400);
    EXPECT_EQ(form1.Text2.left(), 2760);
    EXPECT_EQ(form1.Text2.width(), 6135);
    EXPECT_EQ(form1.Label1.font(), (Font{QStringLiteral("Arial"), 17.25, true}));
}

} // namespace
} // namespace vanto::test
