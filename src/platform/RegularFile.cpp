#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vanto {

namespace {

FileRefusal refusal(FileRefusal::Reason reason, qint64 size = 0) {
    return {reason, size, QString()};
}

FileRefusal unreadable(int error) {
    return {FileRefusal::Reason::Unreadable, 0, qt_error_string(error)};
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::variant<QByteArray, FileRefusal> readRegularFile(const QString& path, qint64 largestSize) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? refusal(FileRefusal::Reason::Missing) : unreadable(errno);
    if (!S_ISREG(info.st_mode))
        return refusal(FileRefusal::Reason::NotAFile);

    // Something else may stand at the path by the time it is opened: open without waiting (a pipe
    // would wait for a writer; an ordinary file never waits) and look again at what was opened.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return errno == ENOENT ? refusal(FileRefusal::Reason::Missing) : unreadable(errno);
    if (::fstat(file.fd(), &info) != 0)
        return unreadable(errno);
    if (!S_ISREG(info.st_mode))
        return refusal(FileRefusal::Reason::NotAFile);
    if (info.st_size > largestSize)
        return refusal(FileRefusal::Reason::TooLarge, static_cast<qint64>(info.st_size));

    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray content(static_cast<qsizetype>(largestSize + 1), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t step =
            ::read(file.fd(), content.data() + got, static_cast<std::size_t>(content.size() - got));
        if (step == 0)
            break;
        if (step < 0) {
            if (errno == EINTR)
                continue;
            return unreadable(errno);
        }
        got += step;
    }
    if (got > largestSize)
        return refusal(FileRefusal::Reason::TooLarge, got);
    content.truncate(got);
    return content;
}

} // namespace vanto
