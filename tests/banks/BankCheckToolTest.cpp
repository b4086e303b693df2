/*
 * Runs the built bank checker as a separate process, from the path VANTO_BANK_CHECK with the
 * edition vanto4mx, and checks its exit code and what it prints. runChecker collects the exit code
 * together with standard output and standard error. The tests write bank files into a temporary
 * folder and check a syntax error and the files the checker must refuse.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The bank checker as the build runs it: what it prints, and what it refuses to read.
namespace vanto::test {
namespace {

struct CheckerRun {
    // Stays −1 when the run times out and runChecker returns the default.
    int exitCode = -1;
    QString out;
    QString err;
};

CheckerRun runChecker(const QString& bank) {
    QProcess checker;
    checker.start(QStringLiteral(VANTO_BANK_CHECK),
                  {QStringLiteral("--edition"), QStringLiteral("vanto4mx"), bank});
    // A checker that waits on a pipe or reads a device for ever fails here instead of stalling.
    if (!checker.waitForFinished(20000)) {
        checker.kill();
        // Waits for the killed process to end before returning.
        checker.waitForFinished();
        ADD_FAILURE() << "the checker did not finish";
        return {};
    }
    return {checker.exitCode(), QString::fromUtf8(checker.readAllStandardOutput()),
            QString::fromUtf8(checker.readAllStandardError())};
}

TEST(BankCheckTool, ASyntaxErrorIsTheOnlyThingReported) {
    QTemporaryDir folder;
    const QString bank = folder.filePath(QStringLiteral("bank.toml"));
    QFile file(bank);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("edition = \"vanto4mx\"\n\n[[item]]\nposition = = 3\n");
    file.close();
    const CheckerRun run = runChecker(bank);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString()) << "no counts of a file that could not be read";
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << qPrintable(run.err);
    EXPECT_TRUE(lines[0].startsWith(bank + QStringLiteral(":4: not a valid TOML file")))
        << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], bank + QStringLiteral(": 1 broken rule(s)"));
}

TEST(BankCheckTool, ReadsOnlyAnOrdinaryFileOfABanksSize) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.toml"));
    // Opening a FIFO that has no writer blocks, which is what the 20-second limit in runChecker
    // guards against.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = folder.filePath(QStringLiteral("zero.toml"));
    // A link to an endless device, which is also refused as not an ordinary file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = folder.filePath(QStringLiteral("huge.toml"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(100'000'000)); // sparse: no disk is used
    file.close();

    const struct {
        QString bank;
        QString message;
    } cases[] = {
        {pipe, QStringLiteral("%1:0: cannot be read: not an ordinary file\n").arg(pipe)},
        {zero, QStringLiteral("%1:0: cannot be read: not an ordinary file\n").arg(zero)},
        {huge,
         QStringLiteral("%1:0: cannot be read: 100000000 bytes, more than a bank file can hold (4194304)\n")
             .arg(huge)},
        {folder.filePath(QStringLiteral("none.toml")),
         QStringLiteral("%1:0: cannot be read: there is no such file\n")
             .arg(folder.filePath(QStringLiteral("none.toml")))},
    };
    for (const auto& c : cases) {
        const CheckerRun run = runChecker(c.bank);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(c.bank);
        EXPECT_EQ(run.err, c.message);
    }
}

} // namespace
} // namespace vanto::test
