// libFuzzer target for Review Prior Test's file: the first byte of an input chooses what stands
// at the saved test's path (an ordinary file holding the rest of the input, a pipe, a link to
// /dev/zero, a folder, nothing, a file far too large, a link to the file), the rest is the file's
// content. Whatever stands there, opening it must return at once, refuse all but an ordinary
// file of a saved test's size with a short message, decide as the reader does on the content,
// and accept only a test that the writer would write back the same way.

#include "answers/SavedTestFile.h"
#include "shared/ScoreWeights.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

vanto::SavedTestRules mathRules() {
    const vanto::ScoreRange scores = vanto::reachableScores(0, 37);
    return {37, [](int id) { return (id >= 4 && id <= 74) || (id >= 78 && id <= 111); }, scores.lowest,
            scores.highest};
}

enum class Place { File, Pipe, LinkToDevZero, Folder, Nothing, HugeFile, LinkToFile, Kinds };

// A folder of this process's own, made once.
const QString& folder() {
    static const QString path = [] {
        QByteArray name = QDir::tempPath().toLocal8Bit() + "/saved_test_fuzz.XXXXXX";
        if (!mkdtemp(name.data()))
            std::abort();
        return QString::fromLocal8Bit(name);
    }();
    return path;
}

void clear(const QString& path) {
    QFile::remove(path);
    QDir(path).removeRecursively();
}

void write(const QString& path, const QByteArray& content, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.resize(size))
        std::abort();
}

bool isOrdinaryOfItsSize(Place place, qsizetype size) {
    return (place == Place::File || place == Place::LinkToFile) && size <= vanto::kLargestSavedTestFile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const vanto::SavedTestRules rules = mathRules();
    const auto place = static_cast<Place>(data[0] % static_cast<int>(Place::Kinds));
    const QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QString path = folder() + QStringLiteral("/savetestvanto4m.dat");
    const QString target = folder() + QStringLiteral("/elsewhere.dat");
    clear(path);
    clear(target);
    switch (place) {
    case Place::File:
        write(path, content, content.size());
        break;
    case Place::Pipe:
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            std::abort();
        break;
    case Place::LinkToDevZero:
        QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case Place::Folder:
        QDir().mkpath(path);
        break;
    case Place::Nothing:
        break;
    case Place::HugeFile: // sparse: past the bound by as much as the content says
        write(path, content, vanto::kLargestSavedTestFile + 1 + content.size() * 1000);
        break;
    case Place::LinkToFile:
        write(target, content, content.size());
        QFile::link(target, path);
        break;
    case Place::Kinds:
        break;
    }

    const auto opened = vanto::openSavedTest(path, rules);
    if (const auto* message = std::get_if<QString>(&opened)) {
        if (message->size() > 400 + path.size()) // a quoted value is only ever an excerpt
            std::abort();
        if (isOrdinaryOfItsSize(place, content.size()) &&
            std::holds_alternative<vanto::SavedTest>(vanto::readSavedTest(content, rules)))
            std::abort(); // the opening path refused what the reader accepts
        return 0;
    }
    if (!isOrdinaryOfItsSize(place, content.size()))
        std::abort(); // only an ordinary file of a saved test's size is ever read
    const auto& test = std::get<vanto::SavedTest>(opened);
    const auto again = vanto::readSavedTest(vanto::writeSavedTest(test), rules);
    const auto* same = std::get_if<vanto::SavedTest>(&again);
    if (!same || !(*same == test))
        std::abort();
    return 0;
}
