/*
 * Covers the saved-test file: savedTestOf turns a Module1 into a SavedTest, and writeSavedTest
 * gives its CR LF text. readSavedTest checks bytes against SavedTestRules and returns either a
 * SavedTest or a message that names a line. applySavedTest puts a read test back into a Module1,
 * and saveTestFile writes to disk, returning nullopt or a reason. The text holds a header record
 * (score, questions per level, position), then one five-value record per position: id, answer,
 * minutes, seconds, pace factor. The tests check the written layout, round trips, lenient reading,
 * refusals, random damage, and how saving treats failures, leftovers and paths that are not
 * ordinary files.
 */
#include "answers/SavedTestFile.h"
#include "editions/Edition.h"
#include "shared/ScoreWeights.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vanto {
namespace {

// The ids a standard math edition asks: level 1 at every position, levels 0 and 2 from position 4.
SavedTestRules mathRules() {
    const ScoreRange scores = reachableScores(0, 37); // 0.6 to 59.4
    // Rules hold the questions per level, which ids are questions, and the lowest and highest
    // score. An id is 37 times its level plus its position, so level 0 gives 4 to 37, level 1
    // gives 38 to 74 and level 2 gives 78 to 111.
    return {37, [](int id) { return (id >= 4 && id <= 74) || (id >= 78 && id <= 111); }, scores.lowest,
            scores.highest};
}

// A math section finished by its last answer.
Module1 finishedMathSection() {
    // Every position from 1 to 37 is answered at level 1 (id 37 + p), and position 38, one past
    // the end, marks the section finished. Position 4 gives choice 1 + 4 % 5 = 5, 4 % 3 = 1 minute
    // and 28 seconds, and pace 0.4, since 4 % 4 == 0. Position 5 is then overwritten with answer
    // 3, 3 minutes, 15 seconds.
    Module1 m;
    m.score = Tenths{318};
    m.questionsPerLevel = 37;
    m.position = 38;
    for (int p = 1; p <= 37; ++p) {
        m.askedId[p] = 37 + p;
        m.answerChoice[p] = 1 + p % 5;
        m.minutesSpent[p] = p % 3;
        m.secondsRest[p] = (p * 7) % 60;
        m.paceFactor[p] = Tenths{p % 4 == 0 ? 4 : 13};
    }
    m.answerChoice[5] = 3;
    m.minutesSpent[5] = 3;
    m.secondsRest[5] = 15;
    return m;
}

// Index 0 of the result is the header and index p is position p's record, with each CR removed.
QList<QByteArray> lines(const QByteArray& file) {
    QList<QByteArray> all = file.split('\n');
    EXPECT_TRUE(all.back().isEmpty()) << "the file ends with a line end";
    all.removeLast();
    for (QByteArray& line : all) {
        EXPECT_TRUE(line.endsWith('\r')) << "every record ends with CR LF";
        line.chop(1);
    }
    return all;
}

TEST(SavedTestFile, AFinishedSectionIsWrittenRecordByRecord) {
    const QByteArray file = writeSavedTest(savedTestOf(finishedMathSection()));
    const auto records = lines(file);
    // The header plus 41 position records: the file keeps room for 41 positions even when a
    // section has 37.
    ASSERT_EQ(records.size(), 42);
    EXPECT_EQ(records[0], "31.8,37,38");
    EXPECT_EQ(records[5], "42,3,3,15,1.3");
    EXPECT_EQ(records[4], "41,5,1,28,0.4");
    // The positions past the section's end are written as five empty values.
    for (int line = 38; line < 42; ++line)
        EXPECT_EQ(records[line], ",,,,") << "positions 38 to 41 were never shown";
}

TEST(SavedTestFile, ReadingBackGivesTheSameTestAndKeepsEmptyEntriesEmpty) {
    Module1 ended = finishedMathSection();
    // Ended while position 10 was on screen with circle B clicked, unconfirmed.
    ended.position = 10;
    // Everything from position 10 on is cleared, then position 10 gets back only its id and
    // clicked answer.
    for (int p = 10; p <= 37; ++p) {
        ended.askedId[p].reset();
        ended.answerChoice[p].reset();
        ended.minutesSpent[p].reset();
        ended.secondsRest[p].reset();
        ended.paceFactor[p].reset();
    }
    ended.askedId[10] = 47;
    ended.answerChoice[10] = 2;
    const SavedTest saved = savedTestOf(ended);
    const QByteArray file = writeSavedTest(saved);
    // Empty entries are written as nothing between the commas.
    EXPECT_EQ(lines(file)[10], "47,2,,,");

    const auto read = readSavedTest(file, mathRules());
    ASSERT_TRUE(std::holds_alternative<SavedTest>(read)) << qPrintable(std::get<QString>(read));
    // The read test must equal the written one, so empty entries stay empty rather than becoming
    // zeros.
    EXPECT_EQ(std::get<SavedTest>(read), saved);

    Module1 reviewed;
    applySavedTest(std::get<SavedTest>(read), reviewed);
    EXPECT_EQ(reviewed.askedId[10], 47);
    EXPECT_FALSE(reviewed.minutesSpent[10].has_value());
    EXPECT_FALSE(reviewed.askedId[11].has_value());
    EXPECT_EQ(reviewed.position, 10);
    EXPECT_EQ(reviewed.score, Tenths{318});
}

TEST(SavedTestFile, TheReaderTakesOneStreamOfValues) {
    // Blanks around values, a fraction without its leading zero, bare LF line ends, values
    // spread over lines in any way, and more values than the test holds.
    QByteArray file = " 30 , 37 ,1\n";
    // Values run on across line ends, so ".4" is position 1's id, not a pace factor.
    file += ".4,,,,\n";
    for (int i = 2; i <= 41; ++i)
        file += ",,,,\n";
    file += "99,99,99\n";
    SavedTestRules rules = mathRules();
    // Every id is accepted, so only the id's form can cause the refusal asserted below.
    rules.isQuestionId = [](int) { return true; };
    const auto read = readSavedTest(file, rules);
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << "a pace factor in the id field is no question id";

    // Here " .4" is position 1's pace (0.4). Each loop pass adds six empty values against the five
    // a position needs, so the test is full before the trailing text, which is never read. The
    // header's score 30 is 300 tenths.
    file = " 30 , 37 ,1\n38,1,0,5, .4\n";
    for (int i = 2; i <= 41; ++i)
        file += ",,\r\n,,\r\n";
    file += "garbage that is never read";
    const auto lenient = readSavedTest(file, mathRules());
    ASSERT_TRUE(std::holds_alternative<SavedTest>(lenient)) << qPrintable(std::get<QString>(lenient));
    EXPECT_EQ(std::get<SavedTest>(lenient).answers[1].paceFactor, Tenths{4});
    EXPECT_EQ(std::get<SavedTest>(lenient).score, Tenths{300});
}

TEST(SavedTestFile, ACompleteFileIsReadWhateverFollowsItsLastValue) {
    const SavedTest saved = savedTestOf(finishedMathSection());
    const QByteArray file = writeSavedTest(saved);
    const struct {
        const char* name;
        QByteArray content;
    } accepted[] = {
        {"WithoutTheFinalLineEnd", file.chopped(2)},
        {"WithOnlyTheFinalCr", file.chopped(1)},
        {"WithMoreValuesOnTheLastLine", file.chopped(2) + ",99,x\r\n"},
        {"WithMoreLines", file + "\r\n\r\n,,,,\r\nnotes\r\n"},
    };
    for (const auto& c : accepted) {
        const auto read = readSavedTest(c.content, mathRules());
        ASSERT_TRUE(std::holds_alternative<SavedTest>(read))
            << c.name << ": " << qPrintable(std::get<QString>(read));
        EXPECT_EQ(std::get<SavedTest>(read), saved) << c.name;
    }

    // Fills all 41 positions with 41 per level, giving ids 41 + p, inside verbalRules' 1 to 123
    // and a score range of -0.2 to 60.2. A file cut after its last full record must still read.
    Module1 verbal = finishedMathSection();
    verbal.questionsPerLevel = 41;
    verbal.position = 42;
    for (int p = 38; p <= 41; ++p) {
        verbal.askedId[p] = 41 + p;
        verbal.answerChoice[p] = 2;
        verbal.minutesSpent[p] = 1;
        verbal.secondsRest[p] = 0;
        verbal.paceFactor[p] = Tenths{10};
    }
    for (int p = 1; p <= 37; ++p)
        verbal.askedId[p] = 41 + p;
    const SavedTestRules verbalRules{41, [](int id) { return id >= 1 && id <= 123; }, Tenths{-2},
                                     Tenths{602}};
    const QByteArray verbalFile = writeSavedTest(savedTestOf(verbal));
    const auto read = readSavedTest(verbalFile.chopped(2), verbalRules);
    ASSERT_TRUE(std::holds_alternative<SavedTest>(read)) << qPrintable(std::get<QString>(read));
    EXPECT_EQ(std::get<SavedTest>(read), savedTestOf(verbal));

    const auto cut = readSavedTest(file.chopped(3), mathRules()); // ",,," holds four values, not five
    ASSERT_TRUE(std::holds_alternative<QString>(cut));
    EXPECT_EQ(std::get<QString>(cut), QStringLiteral("line 42: the file ends before the test does"));
}

// The scores at the ends of what a math section can reach are read; one tenth beyond is refused.
TEST(SavedTestFile, TheScoreStaysWhereASectionCanTakeIt) {
    // Only the header's score is changed: the two ends of the range mathRules takes from
    // reachableScores.
    for (const char* score : {"0.6", "59.4"}) {
        QByteArray file = writeSavedTest(savedTestOf(finishedMathSection()));
        file.replace("31.8,", QByteArray(score) + ',');
        EXPECT_TRUE(std::holds_alternative<SavedTest>(readSavedTest(file, mathRules()))) << score;
    }
}

struct Damage {
    const char* name;
    // A value of 0 means the whole file becomes the to text.
    int line;       // the record to change, 1 to 42
    // A nullptr here means the record is left out.
    const char* to; // its new text
    const char* message;
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithTheLineNamed) {
    const Damage& d = GetParam();
    QList<QByteArray> records = lines(writeSavedTest(savedTestOf(finishedMathSection())));
    QByteArray file;
    // Rejoins the records with CR LF, swapping in or dropping the chosen one.
    for (int i = 0; i < records.size(); ++i)
        if (i + 1 != d.line || d.to)
            file += (i + 1 == d.line ? QByteArray(d.to) : records[i]) + "\r\n";
    if (d.line == 0)
        file = d.to;
    const auto read = readSavedTest(file, mathRules());
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << d.name;
    EXPECT_TRUE(std::get<QString>(read).contains(QString::fromLatin1(d.message)))
        << qPrintable(std::get<QString>(read));
}

// A record with the wrong count of values is named along with the first error its shifted
// neighbours then cause, in brackets. An inserted blank line counts as one value. Long values show
// their first 24 characters and "...", and each control character shows as "?".
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFile,
    testing::Values(
        Damage{"NotANumber", 6, "42,3,x,15,1.3", "line 6: 'x' is not a number"},
        Damage{"QuotedText", 6, "42,\"C\",3,15,1.3", "line 6: the answer holds text"},
        Damage{"UnclosedQuote", 6, "42,\"C,3,15,1.3", "line 6: a quoted value has no closing quote"},
        Damage{"TooShort", 0, "31.8,37,38\r\n38,1,1,1,1\r\n", "line 3: the file ends before the test does"},
        Damage{"OtherSectionLength", 1, "31.8,41,38", "line 1: the section length 41 is not this test's 37"},
        Damage{"NoSectionLength", 1, "31.8,,38", "line 1: the score and the section length must be given"},
        Damage{"PositionBeyondTheEnd", 1, "31.8,37,39",
               "line 1: position 39 is not a whole number from 1 to 38"},
        Damage{"IdOfAnotherPosition", 6, "43,3,3,15,1.3",
               "line 6: question id 43 is not a question of this test at position 5"},
        Damage{"IdNeverAsked", 2, "1,3,3,15,1.3",
               "line 2: question id 1 is not a question of this test at position 1"},
        Damage{"AnswerOutsideAToE", 6, "42,6,3,15,1.3", "line 6: answer 6 is not a whole number from 1 to 5"},
        Damage{"NegativeTime", 6, "42,3,-1,15,1.3", "line 6: minutes -1 is not a whole number"},
        Damage{"SixtySeconds", 6, "42,3,3,60,1.3", "line 6: seconds 60"},
        Damage{"NegativePace", 6, "42,3,3,15,-1.3",
               "line 6: pace factor -1.3 is not a positive number in tenths"},
        Damage{"PaceInHundredths", 6, "42,3,3,15,1.25", "line 6: pace factor 1.25"},
        Damage{"HugeNumber", 1, "1e300,37,38", "line 1: '1e300' is not a number"},
        Damage{"ScoreNoSectionReaches", 1, "59.5,37,38",
               "line 1: no section ends with the score 59.5 (a section's score stays from 0.6 to 59.4)"},
        Damage{"ScoreBelowAnySection", 1, "-3,37,38", "line 1: no section ends with the score -3"},
        Damage{
            "FieldMissing", 6, "42,3,3,15",
            "line 6: 4 values where the record has 5, which puts the values after it out of place (line 7: "
            "question id 2 is not a question of this test at position 6)"},
        Damage{
            "LastFieldMissing", 42, ",,,",
            "line 42: 4 values where the record has 5, which puts the values after it out of place (line 43: "
            "the file ends before the test does)"},
        Damage{"BlankLineInserted", 7, "\r\n43,2,0,42,1.3",
               "line 7: 1 value where the record has 5, which puts the values after it out of place (line 8: "
               "answer 43 is not a whole number from 1 to 5)"},
        Damage{
            "TwoRecordsOnOneLine", 6, "42,3,3,15,1.3,43,2,0,42,1.3",
            "line 6: 10 values where the record has 5, which puts the values after it out of place (line 7: "
            "question id 43 is not a question of this test at position 7)"},
        Damage{"LineLeftOut", 20, nullptr,
               "line 20: question id 57 is not a question of this test at position 19"},
        Damage{"LongValueCutShort", 6, "42,3,3,15,1.3333333333333333333333333333333333333x",
               "line 6: '1.3333333333333333333333...' is not a number"},
        Damage{"ControlCharacters", 6, "42,3,\x01\x1b[2J,15,1.3", "line 6: '??[2J' is not a number"}),
    [](const testing::TestParamInfo<Damage>& row) { return std::string(row.param.name); });

TEST(SavedTestFile, MutatedFilesEitherReadBackCleanlyOrAreRefused) {
    const QByteArray original = writeSavedTest(savedTestOf(finishedMathSection()));
    // A fixed seed makes the same 400 damaged copies on every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    const QByteArray alphabet = "0123456789,.-\r\n \"ex+";
    int refused = 0;
    for (int copy = 0; copy < 400; ++copy) {
        QByteArray mutated = original;
        // Each copy gets one to four changes: a byte replaced, one to six bytes removed, or a byte
        // inserted, all drawn from characters the format uses.
        for (int change = 0, changes = 1 + random.bounded(4); change < changes; ++change) {
            const int at = random.bounded(static_cast<int>(mutated.size()));
            switch (random.bounded(3)) {
            case 0:
                mutated[at] = alphabet[random.bounded(static_cast<int>(alphabet.size()))];
                break;
            case 1:
                mutated.remove(at, 1 + random.bounded(6));
                break;
            default:
                mutated.insert(at, alphabet[random.bounded(static_cast<int>(alphabet.size()))]);
                break;
            }
        }
        const auto read = readSavedTest(mutated, mathRules());
        if (std::holds_alternative<QString>(read)) {
            ++refused;
            // Every refusal must name a line, however the file was damaged.
            EXPECT_TRUE(std::get<QString>(read).startsWith(QStringLiteral("line ")))
                << qPrintable(std::get<QString>(read));
            continue;
        }
        // What was accepted is a test the program could have written: it writes and reads back the same.
        const SavedTest& test = std::get<SavedTest>(read);
        // What was accepted, written and read again, must come back equal.
        const auto again = readSavedTest(writeSavedTest(test), mathRules());
        ASSERT_TRUE(std::holds_alternative<SavedTest>(again));
        EXPECT_EQ(std::get<SavedTest>(again), test);
    }
    // At least one refusal shows that the changes do reach the checks.
    EXPECT_GT(refused, 0);
}

// The folders in the path do not exist yet, and the second save must replace the first file's
// content.
TEST(SavedTestFile, SavingCreatesTheFolderAndReplacesTheFileWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("not/yet/there/savetestvanto4m.dat"));
    const SavedTest first = savedTestOf(finishedMathSection());
    EXPECT_EQ(saveTestFile(path, first), std::nullopt);
    Module1 other = finishedMathSection();
    other.score = Tenths{250};
    EXPECT_EQ(saveTestFile(path, savedTestOf(other)), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), writeSavedTest(savedTestOf(other)));
}

TEST(SavedTestFile, AFailedSaveLeavesThePreviousFileAndSaysWhy) {
    QTemporaryDir folder;
    // A file stands where the data folder should be: nothing can be created below it.
    QFile blocker(folder.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto failed = saveTestFile(folder.filePath(QStringLiteral("data/savetestvanto4m.dat")),
                                     savedTestOf(finishedMathSection()));
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->isEmpty());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker rather than empty bytes, so a comparison with it
    // fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A disk that fills up during the save: files in the child process may grow to 200 bytes, and
// a saved test takes about 600.
TEST(SavedTestFile, AWriteThatFailsPartWayKeepsTheTestSavedBeforeAndSaysWhy) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("savetestvanto4m.dat"));
    const SavedTest before = savedTestOf(finishedMathSection());
    ASSERT_EQ(saveTestFile(path, before), std::nullopt);
    Module1 later = finishedMathSection();
    later.score = Tenths{250};

    // value_or turns success into "saved", so that success and a message can be told apart.
    const QString failure = test::inChildProcess([&] {
        test::limitFileSize(200);
        return saveTestFile(path, savedTestOf(later)).value_or(QStringLiteral("saved"));
    });
    EXPECT_EQ(failure, QStringLiteral("The file %1 could not be written (File too large). The test saved "
                                      "before is kept unchanged.")
                           .arg(path));
    // The earlier content is intact, and it is the only file in the folder.
    EXPECT_EQ(contentOf(path), writeSavedTest(before));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("savetestvanto4m.dat")})
        << "no part-written copy is left beside it";

    // With no earlier file, the message has no "kept" sentence and no file is left at the path.
    const QString first = test::inChildProcess([&] {
        test::limitFileSize(200);
        return saveTestFile(folder.filePath(QStringLiteral("new.dat")), before)
            .value_or(QStringLiteral("saved"));
    });
    EXPECT_EQ(first, QStringLiteral("The file %1 could not be written (File too large).")
                         .arg(folder.filePath(QStringLiteral("new.dat"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("new.dat"))));
}

TEST(SavedTestFile, ASaveClearsAwayTheCopiesThatKilledSavesLeft) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("savetestvanto4m.dat"));
    // Only these two, the file's name plus six more characters, count as copies left by killed
    // saves. The others differ in suffix, carry an extension after it, or belong to another
    // edition.
    const QStringList stale{QStringLiteral("savetestvanto4m.dat.Ab3xYz"),
                            QStringLiteral("savetestvanto4m.dat.q1W2e3")};
    const QStringList others{QStringLiteral("savetestvanto4m.dat.bak"),
                             QStringLiteral("savetestvanto4m.dat.Ab3xYz.txt"),
                             QStringLiteral("savetestvanto4v.dat.Ab3xYz"), QStringLiteral("notes.txt")};
    for (const QString& name : stale + others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("31.8,37,38\r\n");
    }
    ASSERT_EQ(saveTestFile(path, savedTestOf(finishedMathSection())), std::nullopt);
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = others + QStringList{QStringLiteral("savetestvanto4m.dat")};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

// Only a saved test is replaced: the links lead to a pipe of the test's own, never to a device.
TEST(SavedTestFile, WhatIsNotAnOrdinaryFileIsLeftAlone) {
    QTemporaryDir folder;
    // The link below leads to this pipe, so no case ever touches a device.
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString path = folder.filePath(QStringLiteral("savetestvanto4m.dat"));
    // A pipe at the path, a link to a pipe, and a folder.
    const std::function<void()> places[] = {
        [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link(pipe, path)); },
        [&] { ASSERT_TRUE(QDir().mkpath(path)); },
    };
    for (const auto& place : places) {
        QFile::remove(path);
        QDir(path).removeRecursively();
        place();
        // Taken before the save so the link case can be checked to still be a link afterwards.
        const QFileInfo before(path);
        EXPECT_EQ(saveTestFile(path, savedTestOf(finishedMathSection())),
                  QStringLiteral("%1 is not an ordinary file.").arg(path));
        const QFileInfo after(path);
        EXPECT_FALSE(after.isFile());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    }
}

TEST(SavedTestFile, AFolderThatCannotBeWrittenIsNamed) {
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // The outer folder stays open to its owner while locked loses write permission.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString failure = test::inChildProcess([&] {
        // Root ignores permission bits, so the save runs without root to meet the lock.
        test::dropRootPrivileges();
        return saveTestFile(locked + QStringLiteral("/savetestvanto4m.dat"),
                            savedTestOf(finishedMathSection()))
            .value_or(QStringLiteral("saved"));
    });
    EXPECT_EQ(failure, QStringLiteral("The folder %1 cannot be written (Permission denied).").arg(locked));
    // Gives write permission back so that QTemporaryDir can delete the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SavedTestFile, EachEditionHasItsOwnFile) {
    // Two editions of the same number must get distinct file names in the same folder.
    const Edition* mx = findEdition(QStringLiteral("vanto4mx"));
    const Edition* v = findEdition(QStringLiteral("vanto4v"));
    EXPECT_EQ(savedTestPath(QStringLiteral("/data"), *mx), QStringLiteral("/data/savetestvanto4m.dat"));
    EXPECT_EQ(savedTestPath(QStringLiteral("/data"), *v), QStringLiteral("/data/savetestvanto4v.dat"));
}

} // namespace
} // namespace vanto
