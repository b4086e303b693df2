#include "platform/QtServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace vanto {
namespace {

// The title a real box hands to the window system, read while the box is open.
QString titleShownFor(const QString& title) {
    QString shown = QStringLiteral("(no box)");
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowHandle() ? box->windowHandle()->title() : box->windowTitle();
            box->accept();
        }
    });
    QtMessageBoxes boxes;
    boxes.ask({QStringLiteral("Please enter a choice before pressing 'next question'"), BoxIcon::Information,
               BoxButtons::Ok, title});
    return shown;
}

TEST(QtMessageBoxes, AnEmptyTitleShowsNothingRatherThanTheProgramsName) {
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("vanto4mx"));
    // The window system fills an empty title with the program's name: the box must hand over a
    // title that is not empty and yet shows nothing.
    const QString empty = titleShownFor(QString());
    EXPECT_FALSE(empty.isEmpty());
    EXPECT_TRUE(empty.trimmed().isEmpty()) << qPrintable(empty);
    EXPECT_EQ(titleShownFor(QStringLiteral("Quit?")), QStringLiteral("Quit?"));
    QCoreApplication::setApplicationName(before);
}

} // namespace
} // namespace vanto
