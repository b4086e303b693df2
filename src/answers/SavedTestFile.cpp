/*
 * Converts between the record and the saved test, and writes a test as the file's comma-separated
 * text. savedTestOf and applySavedTest copy the same fields in opposite directions: score, section
 * length, position, and the five values of each position from 1 to kSavedPositions. As a result, a
 * test that is written and then read back can be applied exactly as it was taken.
 */
#include "answers/SavedTestFile.h"

#include "platform/NumberText.h"

namespace vanto {

namespace {

// Converts a value to Latin-1 bytes; no quoting or escaping is added.
QByteArray csv(const QString& value) {
    return value.toLatin1();
}

} // namespace

SavedTest savedTestOf(const Module1& record) {
    SavedTest test;
    test.score = record.score;
    test.questionsPerLevel = record.questionsPerLevel;
    test.position = record.position;
    for (int i = 1; i <= kSavedPositions; ++i)
        test.answers[i] = {record.askedId[i], record.answerChoice[i], record.minutesSpent[i],
                           record.secondsRest[i], record.paceFactor[i]};
    return test;
}

QByteArray writeSavedTest(const SavedTest& test) {
    QByteArray file;
    file += csv(test.score.text()) + ',' + csv(plain(static_cast<long long>(test.questionsPerLevel))) + ',' +
            csv(plain(static_cast<long long>(test.position))) + "\r\n";
    for (int i = 1; i <= kSavedPositions; ++i) {
        const SavedAnswer& a = test.answers[i];
        // Each answer line holds five values separated by four commas; the pace factor is written
        // as its tenths text, for example 1.3.
        file += csv(plain(a.askedId)) + ',' + csv(plain(a.answerChoice)) + ',' + csv(plain(a.minutesSpent)) +
                ',' + csv(plain(a.secondsRest)) + ',' + csv(a.paceFactor ? a.paceFactor->text() : QString()) +
                "\r\n";
    }
    return file;
}

void applySavedTest(const SavedTest& test, Module1& record) {
    record.score = test.score;
    record.questionsPerLevel = test.questionsPerLevel;
    record.position = test.position;
    for (int i = 1; i <= kSavedPositions; ++i) {
        const SavedAnswer& a = test.answers[i];
        record.askedId[i] = a.askedId;
        record.answerChoice[i] = a.answerChoice;
        record.minutesSpent[i] = a.minutesSpent;
        record.secondsRest[i] = a.secondsRest;
        record.paceFactor[i] = a.paceFactor;
    }
}

} // namespace vanto
