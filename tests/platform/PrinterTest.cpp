/*
 * Checks that QtPrinter writes a screen image as a one-page PDF at the path it was built with,
 * returning an empty optional on success and a value when the file cannot be written.
 */
#include "platform/QtServices.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vanto {
namespace {

TEST(QtPrinter, PrintsAScreensImageOntoAPdfPage) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter(&screen).fillRect(20, 20, 100, 50, Qt::blue);

    QtPrinter printer(pdf);
    EXPECT_EQ(printer.printImage(screen), std::nullopt);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // Counting both "/Type /Page" followed by a newline and followed by a blank catches either
    // spacing, and neither pattern matches "/Type /Pages".
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page "), 1) << "one page";
    EXPECT_TRUE(content.contains("/Subtype /Image")) << "the page holds the screen's image";
    EXPECT_TRUE(content.contains("/Width 400")) << "at its own size in pixels";
}

// The path lies under a folder that does not exist, so printImage must return a value.
TEST(QtPrinter, AFolderThatCannotHoldTheFileIsReportedNotIgnored) {
    QtPrinter printer(QStringLiteral("/nonexistent-folder/for/sure/page.pdf"));
    QImage screen(10, 10, QImage::Format_RGB32);
    screen.fill(Qt::white);
    EXPECT_TRUE(printer.printImage(screen).has_value());
}

} // namespace
} // namespace vanto
