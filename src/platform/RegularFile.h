#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// Reading a file at a path where anything may stand: only an ordinary file is read, never a pipe,
// a device or a folder (a pipe would wait for a writer for ever, a device such as /dev/zero would
// never end), and never more than the caller's largest size.
namespace vanto {

struct FileRefusal {
    enum class Reason { Missing, NotAFile, TooLarge, Unreadable };
    Reason reason = Reason::Missing;
    qint64 size = 0;       // TooLarge: the size found
    QString systemMessage; // Unreadable: the system's reason
};

std::variant<QByteArray, FileRefusal> readRegularFile(const QString& path, qint64 largestSize);

} // namespace vanto
