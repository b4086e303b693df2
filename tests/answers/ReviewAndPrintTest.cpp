/*
 * Drives a TestProgram through reviewing a prior saved test and through the print screen. Each
 * review test queues the answers its message boxes will get, then clicks Form1's Command1. The
 * outcome is read from the boxes shown, the program's record and which screen is visible. Before
 * the click, a test puts either a saved test or something else at the edition's saved-test path.
 * Any refusal must leave the record unchanged and Form1 on screen. The print tests show Form4
 * directly, then check what the fake printer received and how the form's controls end up.
 */
#include "answers/Form3.h"
#include "answers/Form4.h"
#include "answers/SavedTestFile.h"
#include "intro/Form1.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vanto::test {
namespace {

// Both breaks of a rebuilt bank come out as this pair, even the stem's paragraph break.
const QString kCrLf = QStringLiteral("\r\n");

// One level-1 item at position 1 with 37 questions per level, matching the saved test below, so
// the review finds its stem under id 38. The stem holds a paragraph break between two texts to
// show how breaks are rebuilt.
Bank smallMathBank() {
    Bank bank;
    bank.questionsPerLevel = 37;
    BankItem item;
    item.position = 1;
    item.levels = {1};
    item.stem = {{Segment::Kind::Text, QStringLiteral("Is x > 0?")},
                 {Segment::Kind::ParagraphBreak, {}},
                 {Segment::Kind::Text, QStringLiteral("(1) x = 2")}};
    item.choices = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e")};
    item.key = 1;
    item.explanation = {{Segment::Kind::Text, QStringLiteral("(A) Yes.")}};
    bank.items.push_back(item);
    return bank;
}

// ASSERT_TRUE in a void helper returns only from this helper, not from the calling test; the test
// then goes on and fails on what it finds.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Only position 1 is answered and position 2 is current. Position 1 becomes the record line
// "38,1,1,5,1.3", which the tests below edit by text replacement: id 38, answer 1, 1 minute, 5
// seconds, pace 1.3.
QByteArray savedMathTest() {
    Module1 m;
    m.score = Tenths{318};
    m.questionsPerLevel = 37;
    m.position = 2;
    m.askedId[1] = 38;
    m.answerChoice[1] = 1;
    m.minutesSpent[1] = 1;
    m.secondsRest[1] = 5;
    m.paceFactor[1] = Tenths{13};
    return writeSavedTest(savedTestOf(m));
}

// Whether this process holds the file open, from the kernel's list of the process's open files.
bool heldOpen(const QString& path) {
    // The descriptor links hold resolved paths, so the file's path is resolved the same way before
    // comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    // Each entry is a link named by a descriptor number. System also lists entries whose links do
    // not lead to an ordinary path, such as pipes.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

// Starts the vanto4mx edition on the introduction screen, where Command1 asks whether to review a
// saved test. The path is where that edition's saved test is looked for.
struct Review : testing::Test {
    Review()
        : program(edition("vanto4mx"), 15360, smallMathBank()) {
        program.startToIntroduction();
        path = savedTestPath(program.dataFolder.path(), edition("vanto4mx"));
    }
    // The answers are queued before the click because the boxes appear during it and take the
    // answers in the order they were queued. The first answer goes to the "Continue?" question.
    void pressReview(BoxAnswer answer = BoxAnswer::Yes) {
        program.boxes.answerNext(answer);
        program.boxes.answerNext(BoxAnswer::Ok); // for a message, if one comes
        program.screens.form1().Command1.click();
    }
    TestProgram program;
    QString path;
};

// Answering No ends the review after the question: one box, Form1 still showing and nothing read
// into the record.
TEST_F(Review, AnsweredNoOpensNothing) {
    writeFile(path, savedMathTest());
    pressReview(BoxAnswer::No);
    ASSERT_EQ(program.boxes.shown.size(), 1u);
    EXPECT_EQ(program.boxes.shown[0].request.title, QStringLiteral("Continue?"));
    EXPECT_EQ(program.boxes.shown[0].request.text,
              QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"));
    EXPECT_TRUE(program.screens.form1().shown());
    EXPECT_FALSE(program.record.askedId[1].has_value());
}

// Two boxes appear, the question and the notice. The record's break and score are compared with a
// copy taken before the click.
TEST_F(Review, WithoutASavedTestSaysSoAndChangesNothing) {
    const Module1 before = program.record;
    pressReview();
    ASSERT_EQ(program.boxes.texts().size(), 2u);
    EXPECT_EQ(program.boxes.texts()[1], QStringLiteral("No saved test was found for this test."));
    EXPECT_TRUE(program.screens.form1().shown());
    EXPECT_EQ(program.record.paragraphBreak, before.paragraphBreak);
    EXPECT_EQ(program.record.score, before.score);
}

TEST_F(Review, ADamagedFileIsRefusedWholeWithItsLine) {
    QByteArray damaged = savedMathTest();
    damaged.replace("38,1,1,5,1.3", "38,9,1,5,1.3");
    writeFile(path, damaged);
    const Module1 before = program.record;
    pressReview();
    ASSERT_EQ(program.boxes.texts().size(), 2u);
    EXPECT_TRUE(program.boxes.texts()[1].contains(QStringLiteral("line 2: answer 9")))
        << qPrintable(program.boxes.texts()[1]);
    EXPECT_FALSE(program.record.askedId[1].has_value());
    EXPECT_EQ(program.record.position, before.position);
    EXPECT_EQ(program.record.paragraphBreak, before.paragraphBreak);
    EXPECT_TRUE(program.screens.form1().shown());
}

// What may stand at the saved test's path besides a saved test. Each is refused at once with a
// short message, and the program goes on as before.
TEST_F(Review, AnythingButASavedTestFileIsRefusedAtOnceWithAShortMessage) {
    // The expected message shows only the value's first 24 characters followed by "...", whatever
    // the value's length.
    const QString longValue = QStringLiteral("<h1>") + QString(60'000, u'9');
    // Each row pairs a way of filling the path (make) with the exact message expected, and gives a
    // name for failure output.
    const struct {
        const char* name;
        std::function<void()> make;
        QString message;
    } places[] = {
        {"Pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         QStringLiteral("The saved test could not be opened: %1 is not an ordinary file.").arg(path)},
        {"LinkToDevZero", [&] { QFile::link(QStringLiteral("/dev/zero"), path); },
         QStringLiteral("The saved test could not be opened: %1 is not an ordinary file.").arg(path)},
        {"Folder", [&] { QDir().mkpath(path); },
         QStringLiteral("The saved test could not be opened: %1 is not an ordinary file.").arg(path)},
        {"HundredMegabytes",
         [&] {
             // resize gives a 100,000,000-byte file without writing it out; the message names that
             // size against the 65536-byte limit.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(100'000'000));
         },
         QStringLiteral(
             "The saved test is damaged and was not opened (the file holds 100000000 bytes; a saved test "
             "never holds more than 65536).")},
        {"AHugeValue",
         [&] { writeFile(path, savedMathTest().replace("38,1,1,5,1.3", longValue.toLatin1())); },
         QStringLiteral(
             "The saved test is damaged and was not opened (line 2: '<h1>99999999999999999999...' is not "
             "a number).")},
    };
    // A single snapshot serves every row, because each refusal must leave the record as it was.
    const Module1 before = program.record;
    for (const auto& place : places) {
        // Clears what the previous row left: remove fails on a folder, so removeRecursively
        // handles that case.
        QFile::remove(path);
        QDir(path).removeRecursively();
        place.make();
        // Earlier rows' boxes are dropped so the counts and indexes below refer to this row only.
        program.boxes.shown.clear();
        alarm(60); // a review that waits for ever ends the test run instead of hanging it
        pressReview();
        alarm(0);
        // Two boxes: the "Continue?" question and the refusal, titled "Review Prior Test".
        ASSERT_EQ(program.boxes.texts().size(), 2u) << place.name;
        EXPECT_EQ(program.boxes.shown[1].request.title, QStringLiteral("Review Prior Test"));
        EXPECT_EQ(program.boxes.texts()[1], place.message)
            << place.name << ": " << qPrintable(program.boxes.texts()[1]);
        EXPECT_TRUE(program.screens.form1().shown()) << place.name;
        EXPECT_EQ(program.record.paragraphBreak, before.paragraphBreak) << place.name;
        EXPECT_EQ(program.record.position, before.position) << place.name;
    }
}

// Accepted file: the record takes the saved values, and the bank's stem under id 38 joins its two
// texts with one CR LF where the paragraph break stood. Form1 is left, and the test screen is not
// started.
TEST_F(Review, ASavedTestComesBackWithTheBankRebuiltOnSingleBreaks) {
    writeFile(path, savedMathTest());
    pressReview();
    const Module1& m = program.record;
    EXPECT_EQ(m.score, Tenths{318});
    EXPECT_EQ(m.position, 2);
    EXPECT_EQ(m.askedId[1], 38);
    EXPECT_EQ(m.paceFactor[1], Tenths{13});
    EXPECT_EQ(m.paragraphBreak, kCrLf);
    EXPECT_EQ(m.lineBreak, kCrLf);
    EXPECT_EQ(m.questionStem[38], QStringLiteral("Is x > 0?\r\n(1) x = 2"));
    EXPECT_FALSE(program.screens.form1().shown());
    EXPECT_EQ(m.running, 0) << "the test screen never runs on this road";
}

// The first tests show a notice while the answer page loads: by then the file is closed.
TEST(ReviewInATestOneEdition, ClosesTheFileBeforeTheAnswerPageLoads) {
    TestProgram program(edition("vanto1mx"));
    program.startToIntroduction();
    const QString path = savedTestPath(program.dataFolder.path(), edition("vanto1mx"));
    writeFile(path, savedMathTest());
    {
        // Opens the file once to prove heldOpen sees an open file, so a false result later means
        // the file was truly closed. The scope closes the probe before the review starts.
        QFile probe(path);
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
        ASSERT_TRUE(heldOpen(path)) << "the check must see a file that is open";
    }
    // Starts true so that the expectation fails if the callback never runs.
    bool openDuringLoad = true;
    program.boxes.answerNext(BoxAnswer::Yes);
    // The callback runs when this box is answered, which is while the notice about the green
    // buttons shows as the answer page loads.
    program.boxes.answerNext(BoxAnswer::Ok, [&] { openDuringLoad = heldOpen(path); });
    program.screens.form1().Command1.click();

    ASSERT_EQ(program.boxes.texts().size(), 2u);
    EXPECT_EQ(program.boxes.texts()[1],
              QStringLiteral("Press the green buttons to view each question's explanation"));
    EXPECT_FALSE(openDuringLoad);
    EXPECT_TRUE(program.screens.form3().shown());
    EXPECT_EQ(program.record.askedId[1], 38);
}

// The printed image must not be null. Afterwards Text1 holds the handed text but is hidden, both
// buttons are visible again, and the form has closed.
TEST(PrintScreen, PrintsTheHandedTextAsTheScreensImageAndReturns) {
    TestProgram program(edition("vanto4mx"));
    program.start();
    program.record.printText = QStringLiteral("COLUMN Yr: your answer");
    program.screens.show(ScreenId::Form4);
    Form4& form = program.screens.form4();
    EXPECT_EQ(form.Command1.left(), 6780);
    EXPECT_EQ(form.Command2.left(), 6780);
    EXPECT_EQ(form.Command1.top(), 2400);
    EXPECT_FALSE(form.Text1.visible());

    form.Command1.click();
    ASSERT_EQ(program.printer.printed.size(), 1u);
    EXPECT_FALSE(program.printer.printed[0].isNull());
    EXPECT_EQ(form.Text1.text(), QStringLiteral("COLUMN Yr: your answer"));
    EXPECT_FALSE(form.Text1.visible());
    EXPECT_TRUE(form.Command1.visible());
    EXPECT_TRUE(form.Command2.visible());
    EXPECT_FALSE(form.shown());
}

// Command2 closes the form without printing. With the printer set to fail, Command1 shows one box
// carrying the printer's reason and leaves the form open with its buttons shown.
TEST(PrintScreen, CancelPrintsNothingAndAFailedPrintSaysWhyAndStays) {
    TestProgram program(edition("vanto4v"));
    program.start();
    program.screens.show(ScreenId::Form4);
    Form4& form = program.screens.form4();
    form.Command2.click();
    EXPECT_TRUE(program.printer.printed.empty());
    EXPECT_FALSE(form.shown());

    program.screens.show(ScreenId::Form4);
    program.printer.failure = QStringLiteral("No printer is available.");
    program.boxes.answerNext(BoxAnswer::Ok);
    form.Command1.click();
    ASSERT_EQ(program.boxes.texts().size(), 1u);
    EXPECT_TRUE(program.boxes.texts()[0].contains(QStringLiteral("No printer is available.")));
    EXPECT_TRUE(form.shown());
    EXPECT_TRUE(form.Command1.visible());
    EXPECT_FALSE(form.Text1.visible());
}

} // namespace
} // namespace vanto::test
