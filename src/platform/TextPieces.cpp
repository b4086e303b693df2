/*
 * Joins pieces in order, each piece's text followed by its number of paragraph breaks; a count of
 * zero or less adds none.
 */
#include "platform/TextPieces.h"

namespace vanto {

QString composePieces(std::span<const Piece> pieces, const QString& paragraphBreak) {
    QString text;
    for (const Piece& piece : pieces) {
        text += piece.text;
        for (int i = 0; i < piece.breaks; ++i)
            text += paragraphBreak;
    }
    return text;
}

} // namespace vanto
