#include "answers/Form3.h"
#include "answers/Form4.h"
#include "support/EditionBanks.h"
#include "support/RunningSection.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <algorithm>

// Print Text Area prints the print screen's box as displayed, so a text taller than the box
// would lose its end on paper without a word. Every explanation of every shipped bank, and the
// column help, must fit the box, on both roads to the answer page.
namespace vanto::test {
namespace {

// How far the box's text runs below its bottom edge, in pixels; zero or less when it fits.
double overflow(const TextBox& box) {
    const auto* edit = qobject_cast<const QPlainTextEdit*>(box.widget());
    const QTextDocument* document = edit->document();
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document->documentLayout());
    double height = 2 * document->documentMargin();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += layout->blockBoundingRect(block).height();
    return height - edit->viewport()->height();
}

// Prints what the answer page's text area shows, as the user would: Print Text Area, then Is
// printer ready?. Returns the overflow of the printed box.
double printTextArea(TestProgram& program) {
    Form3& page = program.screens.form3();
    Form4& printScreen = program.screens.form4();
    page.Command4.click();
    EXPECT_TRUE(printScreen.shown());
    printScreen.Command1.click();
    EXPECT_EQ(printScreen.Text1.text(), program.record.printText);
    program.printer.printed.clear(); // the images are not needed, only the box that was printed
    return overflow(printScreen.Text1);
}

// Prints every explanation the bank can put on each row and checks that each fits.
void expectEveryExplanationFits(TestProgram& program, const Bank& bank, const char* road) {
    Module1& m = program.record;
    Form3& page = program.screens.form3();
    ASSERT_TRUE(page.shown());
    EXPECT_LE(printTextArea(program), 0) << road << ": the column help";
    for (const BankItem& item : bank.items) {
        for (int level : item.levels) {
            const int row = item.position;
            m.askedId[row] = level * bank.questionsPerLevel + row;
            m.answerLetter[row] = QStringLiteral("E");
            page.exp(row).click();
            EXPECT_LE(printTextArea(program), 0)
                << road << ": row " << row << " at level " << level << ", " << page.expq.text().size()
                << " characters, starting: " << qPrintable(page.expq.text().left(60));
        }
    }
}

TEST(PrintTextArea, ATextTallerThanThePrintedBoxIsFound) {
    TestProgram program(edition("vanto4mx"));
    program.startToIntroduction();
    program.screens.show(ScreenId::Form3);
    EXPECT_LE(printTextArea(program), 0) << "the column help fits";
    QString tall;
    for (int line = 0; line < 60; ++line)
        tall += QStringLiteral("Line %1 of a text too tall for one printed page.\r\n").arg(line);
    program.record.printText = tall;
    program.screens.form4().Command1.click();
    EXPECT_GT(overflow(program.screens.form4().Text1), 0);
}

TEST(PrintTextArea, EveryExplanationOfEveryShippedBankFitsThePrintedBox) {
    const auto editions = allEditions();
    ASSERT_TRUE(std::any_of(editions.begin(), editions.end(), hasBank)) << "no bank found to measure";
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.name);
        const Bank bank = editionBank(e);

        // At the end of a section the bank holds the separators the test screen left.
        RunningSection run(e, 15360, bank);
        run.pressStart();
        run.tick();
        run.program.boxes.answerNext(BoxAnswer::Yes);
        run.form.Command1.click(); // End Section
        expectEveryExplanationFits(run.program, bank, "after a section");

        // A review fills the bank with single line ends before the answer page loads.
        TestProgram review(e, 15360, bank);
        review.startToIntroduction();
        review.record.paragraphBreak = kCrLf;
        review.record.lineBreak = kCrLf;
        review.screens.bank().fillQuestionBank(review.record);
        review.screens.show(ScreenId::Form3);
        expectEveryExplanationFits(review, bank, "after a review");
    }
}

} // namespace
} // namespace vanto::test
