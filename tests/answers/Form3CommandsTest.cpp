/*
 * Tests the answer page's commands: Command3 saves the section, Command4 hands text to the print
 * screen Form4, Command5 prints the page image, and Command1 quits. Each test drives a
 * FinishedSection and reads the results from TestProgram's recorded boxes, printer output, end
 * count and data folder. Answers to message boxes are queued with answerNext before the click that
 * shows them.
 */
#include "FinishedSection.h"
#include "answers/Form4.h"
#include "answers/SavedTestFile.h"
#include "platform/Units.h"
#include "support/ChildProcess.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

// The file must equal writeSavedTest of savedTestOf the current record, byte for byte.
TEST(SaveTest, WritesTheSectionAndMarksTheButton) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll({3, 7});
    Form3& page = section.open();
    page.Command3.click();
    EXPECT_EQ(page.Command3.caption(), QStringLiteral("Test Saved"));
    EXPECT_EQ(page.Command3.backColor(), colors::kLightYellow);
    QFile file(savedTestPath(section.program.dataFolder.path(), edition("vanto4mx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), writeSavedTest(savedTestOf(section.m)));

    page.Command3.click(); // a second save writes the same file again
    EXPECT_EQ(page.Command3.caption(), QStringLiteral("Test Saved"));
}

// Pointing the data folder at a plain file puts the save path inside a file, so the write fails.
// Exactly one box follows, and the button keeps its Save Test caption and system face colour.
TEST(SaveTest, AFailedSaveSaysWhyAndKeepsTheButton) {
    FinishedSection section(edition("vanto4v"));
    section.answerAll();
    Form3& page = section.open();
    // A file where the saved test should go: it cannot be replaced by a file in a folder below it.
    const QString blocked = section.program.dataFolder.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    section.program.services.dataFolder = blocked;
    section.program.boxes.answerNext(BoxAnswer::Ok);
    page.Command3.click();
    ASSERT_EQ(section.program.boxes.shown.size(), 1u);
    EXPECT_TRUE(section.program.boxes.texts()[0].startsWith(QStringLiteral("The test could not be saved.")));
    EXPECT_EQ(page.Command3.caption(), QStringLiteral("Save Test"));
    EXPECT_EQ(page.Command3.backColor(), kSystemButtonFace);
}

// The disk fills up during the second save: the user is told, the button does not claim a saved
// test, and the file still holds the first save.
TEST(SaveTest, AFullDiskSaysSoAndKeepsTheTestSavedBefore) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll({3, 7});
    Form3& page = section.open();
    const QString path = savedTestPath(section.program.dataFolder.path(), edition("vanto4mx"));
    const QByteArray before = writeSavedTest(savedTestOf(section.m));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    // Raising the score by half a point makes a second save's bytes differ from before, so an
    // unchanged file shows that the failed write kept the earlier save.
    section.m.score = section.m.score + Tenths{5};

    section.program.boxes.answerNext(BoxAnswer::Ok);
    // Only the click runs under the 100-byte file size limit, inside the child. The last box's
    // title, its text and the button caption come back joined by |, with empty parts if no box was
    // shown.
    const QString seen = inChildProcess([&] {
        limitFileSize(100);
        page.Command3.click();
        const auto& boxes = section.program.boxes.shown;
        return QStringList{boxes.empty() ? QString() : boxes.back().request.title,
                           boxes.empty() ? QString() : boxes.back().request.text, page.Command3.caption()}
            .join(u'|');
    });
    EXPECT_EQ(seen,
              QStringLiteral("Save Test|The test could not be saved. The file %1 could not be written (File "
                             "too large). The test saved before is kept unchanged.|Save Test")
                  .arg(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Command4 copies into printText whichever text the page shows: the column help while it is open,
// a fixed prompt once the help is closed with no explanation, or else the explanation. Each step
// ends with a Form4 button before the next one, and the final Command1 prints exactly once.
TEST(PrintTextArea, HandsOnTheColumnHelpWhileItIsOpenElseTheTextArea) {
    FinishedSection section(edition("vanto4mx"));
    section.answerAll();
    Form3& page = section.open();
    page.Command4.click();
    EXPECT_EQ(section.m.printText, page.Text2.text()) << "the page opens with the column help";
    EXPECT_TRUE(section.program.screens.form4().shown());
    EXPECT_TRUE(page.shown()) << "the answer page stays beneath the print screen";
    section.program.screens.form4().Command2.click();

    page.Command2.click(); // closes the help without an explanation shown
    page.Command4.click();
    EXPECT_EQ(section.m.printText,
              QStringLiteral("Press \"How to use this page\" for column explanations.\r\n"));
    section.program.screens.form4().Command2.click();

    page.exp(5).click();
    page.Command4.click();
    EXPECT_EQ(section.m.printText, page.expq.text());
    EXPECT_TRUE(section.m.printText.startsWith(QStringLiteral("Question # 5, your answer = ")));
    section.program.screens.form4().Command1.click();
    ASSERT_EQ(section.program.printer.printed.size(), 1u);
    EXPECT_TRUE(page.shown());
}

// The printed image must have the page image's size. With printer.failure set, the second click
// shows one box quoting that text.
TEST(PrintScreen, PrintsTheAnswerPageAsDisplayedOrSaysWhyNot) {
    FinishedSection section(edition("vanto2v"));
    section.answerAll();
    Form3& page = section.open();
    page.Command5.click();
    ASSERT_EQ(section.program.printer.printed.size(), 1u);
    EXPECT_EQ(section.program.printer.printed[0].size(), page.image().size());

    section.program.printer.failure = QStringLiteral("No printer is available.");
    section.program.boxes.answerNext(BoxAnswer::Ok);
    page.Command5.click();
    ASSERT_EQ(section.program.boxes.shown.size(), 1u);
    EXPECT_TRUE(section.program.boxes.texts()[0].contains(QStringLiteral("No printer is available.")));
}

} // namespace
} // namespace vanto::test

namespace vanto::test {
namespace {

// A No leaves the program running with the page shown, and a Yes ends it once and unloads the
// page. Each click adds one quit box, so the count grows by exactly two.
TEST(AnswerPageQuit, NoKeepsThePageAndYesEndsTheProgramWithoutAFarewellInTheShippedEditions) {
    for (const char* name : {"vanto4mx", "vanto1mx"}) {
        FinishedSection section(edition(name));
        section.answerAll();
        Form3& page = section.open();
        const std::size_t before = section.program.boxes.shown.size();
        section.program.boxes.answerNext(BoxAnswer::No);
        page.Command1.click();
        EXPECT_EQ(section.program.end.ends, 0);
        EXPECT_TRUE(page.shown());

        section.program.boxes.answerNext(BoxAnswer::Yes);
        page.Command1.click();
        EXPECT_EQ(section.program.end.ends, 1) << name;
        EXPECT_FALSE(page.loaded());
        ASSERT_EQ(section.program.boxes.shown.size(), before + 2) << "no farewell box in " << name;
        EXPECT_EQ(section.program.boxes.shown.back().request.text,
                  QStringLiteral("Are you sure you want to quit?"));
        EXPECT_EQ(section.program.boxes.shown.back().request.title, QStringLiteral("Quit?"));
    }
}

// With test number 1 the quit needs two answers: Yes to the quit question, then Ok to the
// farewell, which must be the last box before the end.
TEST(AnswerPageQuit, AFreeMathSectionInAFarewellEditionSaysGoodbyeFirst) {
    Edition farewell = edition("vanto4mx");
    farewell.testNumber = 1;
    FinishedSection section(farewell);
    section.answerAll();
    Form3& page = section.open(); // shows the test 1 notice
    section.program.boxes.answerNext(BoxAnswer::Yes);
    section.program.boxes.answerNext(BoxAnswer::Ok);
    page.Command1.click();
    ASSERT_GE(section.program.boxes.shown.size(), 2u);
    const auto& last = section.program.boxes.shown.back().request;
    EXPECT_EQ(last.title, QStringLiteral("Online Prep Course"));
    EXPECT_TRUE(
        last.text.startsWith(QStringLiteral("We hope you have found our free VANTO MATH section useful.")));
    EXPECT_EQ(section.program.end.ends, 1);
}

} // namespace
} // namespace vanto::test
