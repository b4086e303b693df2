/*
 * Runs readRegularFile over a table of things placed at one path: ordinary files, links, a folder,
 * pipes, a device, a missing path and a path under a file. Each row builds its thing in a fresh
 * temporary folder. The test then reads it with a limit of kLargest bytes and checks the outcome
 * against the row. A read must yield the expected byte count. A refusal must give the expected
 * reason, the reported size for TooLarge, and a non-empty system message for Unreadable.
 */
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vanto {
namespace {

using Reason = FileRefusal::Reason;

// The limit handed to readRegularFile is inclusive: a file of exactly 1000 bytes is read, and one
// of 1001 is refused.
constexpr qint64 kLargest = 1000;

// One row of the table. Its name also becomes the gtest test name, so it must be unique and made
// only of letters, digits and underscores.
struct Place {
    const char* name;
    std::function<void(const QString& path)> make; // puts something at the path
    std::optional<Reason> refused;                 // nullopt: read
    qint64 size;                                   // of what was read, or of what was too large
};

// Creates or truncates the file and sets its length, so its content is all zero bytes. A failing
// ASSERT here returns only from this helper, not from the row's lambda or the test.
void writeBytes(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size)); // sparse: a huge file costs no disk
}

class RegularFile : public testing::TestWithParam<Place> {};

TEST_P(RegularFile, ReadsOnlyAnOrdinaryFileOfBoundedSize) {
    const Place& place = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.dat"));
    place.make(path);
    alarm(60); // a read that waits for ever ends the test run instead of hanging it
    // Opening a pipe for reading blocks under POSIX until a writer appears, so a reader that
    // opened before checking what the path is would stop here.
    const auto read = readRegularFile(path, kLargest);
    // Cancels the pending alarm so it cannot fire during a later row.
    alarm(0);
    if (!place.refused) {
        ASSERT_TRUE(std::holds_alternative<QByteArray>(read)) << place.name;
        EXPECT_EQ(std::get<QByteArray>(read).size(), place.size);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<FileRefusal>(read)) << place.name;
    const FileRefusal& refusal = std::get<FileRefusal>(read);
    EXPECT_EQ(refusal.reason, *place.refused);
    // The size is checked only for TooLarge. For example, OneByteTooLarge expects 1001, while
    // other refusals carry 0 in the table and that value goes unchecked.
    if (refusal.reason == Reason::TooLarge) {
        EXPECT_EQ(refusal.size, place.size);
    }
    if (refusal.reason == Reason::Unreadable) {
        EXPECT_FALSE(refusal.systemMessage.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegularFile,
    testing::Values(
        Place{"Ordinary", [](const QString& p) { writeBytes(p, 600); }, std::nullopt, 600},
        Place{"Empty", [](const QString& p) { writeBytes(p, 0); }, std::nullopt, 0},
        Place{"JustLargeEnough", [](const QString& p) { writeBytes(p, kLargest); }, std::nullopt, kLargest},
        Place{"LinkToAnOrdinaryFile",
              [](const QString& p) {
                  // The target file is written before the link, so the read follows the link to 5
                  // real bytes.
                  writeBytes(p + QStringLiteral(".real"), 5);
                  QFile::link(p + QStringLiteral(".real"), p);
              },
              std::nullopt, 5},
        Place{"Missing", [](const QString&) {}, Reason::Missing, 0},
        Place{"OneByteTooLarge", [](const QString& p) { writeBytes(p, kLargest + 1); }, Reason::TooLarge,
              kLargest + 1},
        Place{"HundredMegabytes", [](const QString& p) { writeBytes(p, 100'000'000); }, Reason::TooLarge,
              100'000'000},
        Place{"Folder", [](const QString& p) { QDir().mkpath(p); }, Reason::NotAFile, 0},
        Place{"Pipe", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
              Reason::NotAFile, 0},
        Place{"LinkToAPipe",
              [](const QString& p) {
                  // The pipe lies beside the path and only a symbolic link stands at it, so the
                  // refusal shows that readRegularFile judges what the link leads to.
                  ASSERT_EQ(mkfifo(QFile::encodeName(p + QStringLiteral(".fifo")).constData(), 0600), 0);
                  QFile::link(p + QStringLiteral(".fifo"), p);
              },
              Reason::NotAFile, 0},
        Place{"LinkToDevZero", [](const QString& p) { QFile::link(QStringLiteral("/dev/zero"), p); },
              Reason::NotAFile, 0},
        Place{"BelowAFile",
              [](const QString& p) {
                  // The folder of the path is a file: the path cannot be looked at at all.
                  writeBytes(p + QStringLiteral(".blocker"), 1);
                  // The link leads through saved.dat.blocker, a 1-byte file used as a folder.
                  // Resolving it fails with a system error rather than a plain absence, which is
                  // why the expected reason is Unreadable and not Missing.
                  QFile::link(p + QStringLiteral(".blocker/saved.dat"), p);
              },
              Reason::Unreadable, 0}),
    [](const testing::TestParamInfo<Place>& row) { return std::string(row.param.name); });

} // namespace
} // namespace vanto
