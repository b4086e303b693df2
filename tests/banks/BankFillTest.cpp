#include "BankFixtures.h"
#include "adaptive/BankLoader.h"
#include "adaptive/QuestionBankFill.h"
#include "shared/Module1.h"

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct Fill : testing::Test {
    Fill()
        : fill(loadBank(R"(edition = "vanto4mx"
[data_sufficiency]
choices = ["a", "b", "c", "d", "e"]

[[item]]
position = 5
levels = [0, 2]
type = "data-sufficiency"
stem = '''{P}Is n even?{P}(1) n + 1
is odd.{P}(2) n > 4'''
key = "A"
explanation = '(A) If n + 1 is odd, n is even.{P}(2) says nothing about parity.'

[[item]]
position = 6
levels = [1]
stem = 'Values:{L}  x    y{L}  1    2'
choices = [1, 2.5, 3, 4, 5]
key = "E"
explanation = '(E) Read the table.'
)",
                        QStringLiteral("fill.toml"), 37)
                   .bank) {
        record.lineBreak = kCrLf;
        record.paragraphBreak = kCrLf + kCrLf;
    }
    Module1 record;
    QuestionBankFill fill;
};

TEST_F(Fill, WritesEveryIdOfEveryLevelWithTheSeparatorsOfTheMoment) {
    fill.fillQuestionBank(record);
    // With a blank line before each statement, and the question on the third line of its box.
    const QString doubled = QStringLiteral("\r\n\r\nIs n even?\r\n\r\n(1) n + 1 is odd.\r\n\r\n(2) n > 4");
    EXPECT_EQ(record.questionStem[5], doubled);
    EXPECT_EQ(record.questionStem[2 * 37 + 5], doubled);
    EXPECT_EQ(record.questionStem[37 + 5], QString()) << "level 1 holds no item at position 5";
    EXPECT_EQ(record.choiceA[5], QStringLiteral("a"));
    EXPECT_EQ(record.correctChoice[5], 1);
    EXPECT_EQ(record.explanation[5],
              QStringLiteral("(A) If n + 1 is odd, n is even.\r\n\r\n(2) says nothing about parity."));
    // A small table keeps its blanks; numbers show in plain form.
    EXPECT_EQ(record.questionStem[37 + 6], QStringLiteral("Values:\r\n  x    y\r\n  1    2"));
    EXPECT_EQ(record.choiceB[37 + 6], QStringLiteral("2.5"));
    EXPECT_EQ(record.correctChoice[37 + 6], 5);

    // After the paragraph break turns single, the next pass joins the statements line by line.
    record.paragraphBreak = kCrLf;
    fill.fillQuestionBank(record);
    EXPECT_EQ(record.questionStem[5], QStringLiteral("\r\nIs n even?\r\n(1) n + 1 is odd.\r\n(2) n > 4"));
}

TEST_F(Fill, SkipsAPassWhoseSeparatorsAreUnchangedButReadersSeeTheLastPass) {
    fill.fillQuestionBank(record);
    fill.fillQuestionBank(record);
    EXPECT_EQ(fill.passes(), 1);

    // Readers see the texts of the last pass, not the separators of the moment.
    record.paragraphBreak = kCrLf;
    EXPECT_TRUE(record.questionStem[5].startsWith(kCrLf + kCrLf));
    fill.fillQuestionBank(record);
    EXPECT_EQ(fill.passes(), 2);
    record.lineBreak = QStringLiteral("\r");
    fill.fillQuestionBank(record);
    EXPECT_EQ(fill.passes(), 3);
    EXPECT_EQ(record.questionStem[37 + 6], QStringLiteral("Values:\r  x    y\r  1    2"));
}

TEST(BankText, LineEndsFoldButParagraphIndentsStay) {
    const ComposedText text =
        parseBankText(QStringLiteral("     First line\n   goes on.{P}\n     Second.   \n"));
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0].text, QStringLiteral("     First line goes on."));
    EXPECT_EQ(text[1].kind, Segment::Kind::ParagraphBreak);
    EXPECT_EQ(text[2].text, QStringLiteral("     Second."));
}

} // namespace
} // namespace vanto::test
