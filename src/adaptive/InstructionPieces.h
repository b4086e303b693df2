#pragma once

#include "platform/TextPieces.h"

#include <vector>

// Paragraphs that the introduction screen's instruction texts and the test screen's help share.
namespace vanto {

// How the third data-sufficiency answer ends: the instruction texts say that neither statement by
// itself is sufficient, the test screen's help that either statement by itself is not.
enum class BothTogetherWording { Neither, EitherNot };

// The five data-sufficiency answers A to E, each followed by one paragraph break but the last,
// which is followed by `breaksAfterLast`.
std::vector<Piece> dataSufficiencyAnswerPieces(BothTogetherWording wording, int breaksAfterLast);

// The explanation of grammar questions, followed by `breaks` paragraph breaks.
Piece grammarInstructionPiece(int breaks);

// Appends pieces to a text under construction.
void appendPieces(std::vector<Piece>& text, const std::vector<Piece>& more);

} // namespace vanto
