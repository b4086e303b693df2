/*
 * Loads an edition's question bank for tests from VANTO_EDITIONS_DIR/<name>/bank.toml, using the
 * edition's questions per level. A file that cannot be opened gives an empty bank of that length,
 * and any loading problem fails the calling test.
 */
#include "support/EditionBanks.h"

#include "adaptive/BankLoader.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vanto::test {

namespace {

QString bankPath(const Edition& edition) {
    return qEnvironmentVariable("VANTO_EDITIONS_DIR") +
           QStringLiteral("/%1/bank.toml").arg(QLatin1StringView(edition.name));
}

} // namespace

bool hasBank(const Edition& edition) {
    return QFile::exists(bankPath(edition));
}

Bank editionBank(const Edition& edition) {
    const int questions = questionsPerLevelOf(edition.sectionKind);
    QFile file(bankPath(edition));
    // A file that exists but cannot be opened also ends here and gives the empty bank.
    if (!file.open(QIODevice::ReadOnly)) {
        Bank empty; // an edition whose questions are not written yet
        empty.questionsPerLevel = questions;
        return empty;
    }
    const QByteArray text = file.readAll();
    LoadedBank loaded = loadBank(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                 file.fileName(), questions);
    // Only the first problem is shown. The streamed message is evaluated only on failure, so
    // front() is reached only when problems is not empty.
    EXPECT_TRUE(loaded.problems.empty()) << qPrintable(loaded.problems.front().text());
    return std::move(loaded.bank);
}

} // namespace vanto::test
