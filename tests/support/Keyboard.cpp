/*
 * Drives the keyboard through Qt's event system for widget tests. activate waits for a screen's
 * window to become active. press sends a key press and a key release to the focused widget, and
 * focusName reports where the focus is.
 */
#include "support/Keyboard.h"

#include "platform/Screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vanto::test {

void activate(Screen& screen) {
    QWidget& window = screen.widget();
    window.activateWindow();
    // At most 20 rounds of event processing, so a window that never becomes active returns without
    // hanging or failing the test.
    for (int i = 0; i < 20 && QApplication::activeWindow() != &window; ++i)
        QApplication::processEvents();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // Only Tab and Return carry text; every other key is sent with empty text.
    const QString text = key == Qt::Key_Tab      ? QStringLiteral("\t")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    // The release goes to whichever widget holds the focus after the press, since a Tab press may
    // move it. With no focus left, no release is sent.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(now, &up);
    }
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace vanto::test
