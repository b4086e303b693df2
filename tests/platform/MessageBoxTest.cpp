/*
 * Checks that QtMessageBoxes shows its message as plain text, so a quoted string holding HTML tags
 * appears exactly as written. A zero-delay timer runs once the modal box's loop starts, reads the
 * box's standard qt_msgbox_label, and accepts it so ask returns Ok.
 */
#include "platform/QtServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace vanto {
namespace {

// A message quoting a damaged file shows the file's characters, never markup rendered from them.
TEST(QtMessageBoxes, ShowEveryTextAsPlainText) {
    const QString quoted = QStringLiteral("line 6: '<h1>Big</h1><img src=\"x.png\">' is not a number");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        box->accept();
    });
    QtMessageBoxes boxes;
    EXPECT_EQ(boxes.ask({quoted, BoxIcon::Information, BoxButtons::Ok, QStringLiteral("Review Prior Test")}),
              BoxAnswer::Ok);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, quoted);
}

} // namespace
} // namespace vanto
