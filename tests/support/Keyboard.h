#pragma once

#include <QString>
#include <Qt>

// The keyboard as the user works it, on real widgets under the offscreen platform.
namespace vanto {
class Screen;
}

namespace vanto::test {

// Makes the screen's window the active one, as the window system does for a shown window, so
// that the focus moves and focus events arrive.
void activate(Screen& screen);

// Presses and releases a key where the keyboard focus is. Shift+Tab is Qt::Key_Backtab.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The object name of the widget holding the focus, or "(none)".
QString focusName();

} // namespace vanto::test
