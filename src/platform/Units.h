#pragma once

#include <QColor>

// Places and sizes are twips (1440 to the logical inch, 15 to a pixel at Qt's 96 logical dpi);
// colours are 24-bit values written 0xBBGGRR (red in the low byte), or a system colour.
namespace vanto {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // Round to the nearest pixel, halves away from zero, so negative places mirror positive ones.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// System colours carry the high bit, as the platform's colour values do, with the index of the
// system colour in the low byte.
inline constexpr int kSystemColor = static_cast<int>(0x80000000u);
inline constexpr int kSystemWindowText = kSystemColor | 0x08;
inline constexpr int kSystemWindow = kSystemColor | 0x05;
inline constexpr int kSystemHighlight = kSystemColor | 0x0D;
inline constexpr int kSystemButtonFace = kSystemColor | 0x0F;
inline constexpr int kSystemButtonText = kSystemColor | 0x12;

namespace colors {
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;
inline constexpr int kGrey = 0xC0C0C0;
inline constexpr int kLightYellow = 0x80FFFF;
inline constexpr int kLightGreen = 0xC0FFC0;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlue = 0xFF0000;
} // namespace colors

QColor toQColor(int bgr);

} // namespace vanto
