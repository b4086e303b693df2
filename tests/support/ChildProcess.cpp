/*
 * Runs test work in a forked child and restricts only that child. inChildProcess carries the
 * child's returned text back through a pipe. limitFileSize and dropRootPrivileges are meant to be
 * called inside that work, and they end the child with codes 4 and 5 when they cannot apply their
 * change.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanto::test {

QString inChildProcess(const std::function<QString()>& work) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe for the child process";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const QByteArray text = work().toUtf8();
        for (qsizetype at = 0; at < text.size();) {
            const ssize_t step =
                write(channel[1], text.constData() + at, static_cast<size_t>(text.size() - at));
            // A failed write ends the child with code 3, which the parent then reports as an
            // abnormal end.
            if (step <= 0)
                _exit(3);
            at += step;
        }
        _exit(0); // no destructors, no test output: the parent owns both
    }
    // The parent must close its write end, or read never sees end of file and the loop below waits
    // for ever.
    close(channel[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process did not end normally";
    return QString::fromUtf8(text);
}

void limitFileSize(long long bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are set alike, so the child cannot raise the limit again.
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(4);
}

void dropRootPrivileges() {
    constexpr uid_t kNobody = 65534;
    // Only an effective root drops. The group goes before the user, because once the user is no
    // longer root the process may not change its group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(5);
}

} // namespace vanto::test
