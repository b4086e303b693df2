#include "answers/SavedTestFile.h"

#include "editions/Edition.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

// The saved test on disk: where it lives, and saving it so that a failure never costs the test
// saved before.
namespace vanto {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Where the file system cannot make an unnamed temporary file, a save writes a named copy
// beside the file ("savetestvanto4m.dat.Ab3xYz") and renames it over the file at the end. A save
// killed on the way leaves that copy behind; the next save clears it away.
void removeStaleCopies(const QString& path) {
    const QFileInfo file(path);
    const QRegularExpression copy(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())));
    const QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList({file.fileName() + QStringLiteral(".*")},
                                                       QDir::Files | QDir::Hidden | QDir::System)) {
        if (copy.match(entry.fileName()).hasMatch() && !entry.isSymLink())
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

std::variant<SavedTest, QString> openSavedTest(const QString& path, const SavedTestRules& rules) {
    const auto file = readRegularFile(path, kLargestSavedTestFile);
    if (const auto* refusal = std::get_if<FileRefusal>(&file)) {
        switch (refusal->reason) {
        case FileRefusal::Reason::Missing:
            return QStringLiteral("No saved test was found for this test.");
        case FileRefusal::Reason::NotAFile:
            return QStringLiteral("The saved test could not be opened: %1 is not an ordinary file.")
                .arg(native(path));
        case FileRefusal::Reason::TooLarge:
            return QStringLiteral(
                       "The saved test is damaged and was not opened (the file holds %1 bytes; a saved "
                       "test never holds more than %2).")
                .arg(refusal->size)
                .arg(kLargestSavedTestFile);
        case FileRefusal::Reason::Unreadable:
            return QStringLiteral("The saved test could not be opened: %1").arg(refusal->systemMessage);
        }
    }
    auto test = readSavedTest(std::get<QByteArray>(file), rules);
    if (const auto* damage = std::get_if<QString>(&test))
        return QStringLiteral("The saved test is damaged and was not opened (%1).").arg(*damage);
    return test;
}

QString savedTestPath(const QString& dataFolder, const Edition& edition) {
    return QDir(dataFolder).filePath(QString::fromLatin1(edition.savedTestFileName));
}

std::optional<QString> saveTestFile(const QString& path, const SavedTest& test) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 could not be created.").arg(native(folder));
    // A pipe, a device or a folder at the path (or a link to one) is not a saved test to replace:
    // the save would wait on the pipe, or write into the device the link leads to.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("%1 is not an ordinary file.").arg(native(path));
    removeStaleCopies(path);
    const bool hadTest = existing.exists();
    const QString kept = hadTest ? QStringLiteral(" The test saved before is kept unchanged.") : QString();

    // Unbuffered, so that every write reaches the file at once and a full disk fails it: a
    // buffered write fails only when commit() flushes the buffer, and this Qt commits a cut file
    // all the same.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("The folder %1 cannot be written (%2).")
            .arg(native(folder), file.errorString());
    const QByteArray content = writeSavedTest(test);
    for (qint64 written = 0; written < content.size();) {
        // A short write is retried: the retry fails with the system's reason (disk full).
        const qint64 step = file.write(content.constData() + written, content.size() - written);
        if (step <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return QStringLiteral("The file %1 could not be written (%2).%3").arg(native(path), reason, kept);
        }
        written += step;
    }
    if (!file.commit())
        return QStringLiteral("The file %1 could not be written (%2).%3")
            .arg(native(path), file.errorString(), kept);

    // The last word: the whole test is on disk only if it reads back as written.
    QFile back(path);
    if (!back.open(QIODevice::ReadOnly) || back.read(content.size() + 1) != content)
        return QStringLiteral("The file %1 did not read back as it was written.").arg(native(path));
    return std::nullopt;
}

} // namespace vanto
