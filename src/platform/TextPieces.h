#pragma once

#include <QString>

#include <span>

namespace vanto {

// Long texts are tables of pieces, each followed by a number of paragraph breaks; the value of
// the break is that of the moment the text is composed.
struct Piece {
    QString text;
    int breaks = 0;
};

QString composePieces(std::span<const Piece> pieces, const QString& paragraphBreak);

} // namespace vanto
