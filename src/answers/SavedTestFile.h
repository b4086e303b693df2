#pragma once

#include "shared/Module1.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <variant>

// The saved test: one header record (score, section length, position) and 41 answer records
// (question id, answer, minutes, seconds, pace factor), comma-separated values, CR LF line ends.
// A value never written in the run is written as nothing and reads back as empty.
namespace vanto {

struct Edition;

struct SavedAnswer {
    MaybeInt askedId;
    MaybeInt answerChoice;
    MaybeInt minutesSpent;
    MaybeInt secondsRest;
    MaybeTenths paceFactor;
    bool operator==(const SavedAnswer&) const = default;
};

struct SavedTest {
    Tenths score;
    int questionsPerLevel = 0;
    int position = 0;
    Table<SavedAnswer, kSavedPositions> answers{}; // by position, 1 to 41
    bool operator==(const SavedTest&) const = default;
};

// What a file must fit to be a test of the running edition.
struct SavedTestRules {
    int questionsPerLevel = 0;
    std::function<bool(int id)> isQuestionId; // the ids the edition's bank fills
    Tenths lowestScore;                       // the scores a section of the edition can reach
    Tenths highestScore;
};

SavedTest savedTestOf(const Module1& record);
QByteArray writeSavedTest(const SavedTest& test);

// The test in the file, or a message that names the line where the file is damaged.
std::variant<SavedTest, QString> readSavedTest(const QByteArray& content, const SavedTestRules& rules);

// Writes the saved fields into the record, as the reviewed test's own.
void applySavedTest(const SavedTest& test, Module1& record);

// The largest file that can hold a saved test. The program writes about 600 bytes; the bound
// leaves room for blanks and lines a hand edit may add, and stops a file that no test can be.
inline constexpr qint64 kLargestSavedTestFile = 64 * 1024;

// Reads the saved test at `path`: the test, or a message for the user that says why not.
std::variant<SavedTest, QString> openSavedTest(const QString& path, const SavedTestRules& rules);

// The edition's saved-test file in the user's data folder.
QString savedTestPath(const QString& dataFolder, const Edition& edition);

// Replaces the file whole, or leaves the previous one untouched; a message when it failed.
std::optional<QString> saveTestFile(const QString& path, const SavedTest& test);

} // namespace vanto
