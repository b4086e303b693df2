/*
 * Checks the layering of the source tree: each top-level folder under src/ (a room) may include
 * headers only from itself and from the rooms listed for it in kMayInclude. The test walks every
 * .h, .cpp and .in file in each room, recursively. It takes the first folder of every quoted
 * include and fails once for each include that falls outside the allowed set. The source root
 * comes from VANTO_SOURCE_DIR.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

// The rooms of src/ stand in layers: each includes only rooms below it, so no screen reaches up
// into the program's composition (app/) and no two rooms include each other.
namespace {

// Each room's own folder is allowed by the check below, not by these sets. Each set holds every
// room listed above it, so the order of this list is the layering. A folder under src/ that is
// missing here stops the test.
const std::map<QString, std::set<QString>> kMayInclude = {
    {QStringLiteral("platform"), {}},
    {QStringLiteral("editions"), {}},
    {QStringLiteral("shared"), {QStringLiteral("platform"), QStringLiteral("editions")}},
    {QStringLiteral("adaptive"),
     {QStringLiteral("platform"), QStringLiteral("editions"), QStringLiteral("shared")}},
    {QStringLiteral("answers"),
     {QStringLiteral("platform"), QStringLiteral("editions"), QStringLiteral("shared"),
      QStringLiteral("adaptive")}},
    {QStringLiteral("intro"),
     {QStringLiteral("platform"), QStringLiteral("editions"), QStringLiteral("shared"),
      QStringLiteral("adaptive"), QStringLiteral("answers")}},
    {QStringLiteral("app"),
     {QStringLiteral("platform"), QStringLiteral("editions"), QStringLiteral("shared"),
      QStringLiteral("adaptive"), QStringLiteral("answers"), QStringLiteral("intro")}},
};

TEST(Rooms, EachRoomIncludesOnlyTheRoomsBelowIt) {
    const QDir source(qEnvironmentVariable("VANTO_SOURCE_DIR") + QStringLiteral("/src"));
    ASSERT_TRUE(source.exists()) << qPrintable(source.path());
    // In #include "shared/Module1.h" this captures shared. Angle-bracket includes and quoted
    // includes without a slash do not match, so neither is checked. MultilineOption lets ^ match
    // at every line start.
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([A-Za-z0-9_]+)/)"),
                                     QRegularExpression::MultilineOption);
    int files = 0;
    for (const QString& room : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ASSERT_TRUE(kMayInclude.contains(room))
            << "a new room, " << qPrintable(room) << ", needs its place here";
        const std::set<QString>& allowed = kMayInclude.at(room);
        QDirIterator it(source.filePath(room),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.in")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = include.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                EXPECT_TRUE(target == room || allowed.contains(target))
                    << qPrintable(source.relativeFilePath(file.fileName())) << " includes "
                    << qPrintable(target) << "/";
            }
        }
    }
    // Keeps a wrong or empty source folder from passing the test with nothing checked.
    EXPECT_GT(files, 50) << "the rooms' files were found";
}

} // namespace
