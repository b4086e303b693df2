/*
 * Turns a colour value into a QColor: values carrying the system bit are read from the application
 * palette, all others are split from 0xBBGGRR.
 */
#include "platform/Units.h"

#include <QApplication>
#include <QPalette>

namespace vanto {

QColor toQColor(int bgr) {
    if ((bgr & kSystemColor) != 0) {
        const QPalette palette = QApplication::palette();
        switch (bgr) {
        case kSystemWindow:
            return palette.color(QPalette::Base);
        case kSystemHighlight:
            return palette.color(QPalette::Highlight);
        case kSystemButtonFace:
            return palette.color(QPalette::Button);
        case kSystemButtonText:
            return palette.color(QPalette::ButtonText);
        default:
            // Any other system index, kSystemWindowText among them, gives the window text colour.
            return palette.color(QPalette::WindowText);
        }
    }
    // For example, colors::kLightYellow 0x80FFFF gives red 0xFF, green 0xFF, blue 0x80.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace vanto
