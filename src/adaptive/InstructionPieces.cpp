/*
 * Builds the text pieces that the instruction and help screens share: the five data-sufficiency
 * answer paragraphs, the grammar explanation, and a helper that appends one list of pieces to
 * another. Each piece pairs a text with the number of paragraph breaks that follow it.
 */
#include "adaptive/InstructionPieces.h"

namespace vanto {

std::vector<Piece> dataSufficiencyAnswerPieces(BothTogetherWording wording, int breaksAfterLast) {
    // Only answer C differs between the two wordings; this clause is appended to C's fixed
    // opening.
    const QString together = wording == BothTogetherWording::Neither
                                 ? QStringLiteral("NEITHER statement BY ITSELF is sufficient.")
                                 : QStringLiteral("EITHER statement BY ITSELF is NOT sufficient.");
    // Answers A to D each carry one break, so breaksAfterLast alone sets the space between this
    // block and whatever the caller appends next.
    return {
        {QStringLiteral("A) Statement (1) ALONE is sufficient, but statement (2) alone is not sufficient to "
                        "answer the question asked;"),
         1},
        {QStringLiteral("B) Statement (2) ALONE is sufficient, but statement (1) alone is not sufficient to "
                        "answer the question asked;"),
         1},
        {QStringLiteral(
             "C) Statements (1) and (2) TAKEN TOGETHER are sufficient to answer the question, even "
             "though ") +
             together,
         1},
        {QStringLiteral("D) Either statement BY ITSELF is sufficient to answer the question."), 1},
        {QStringLiteral("E) Statements (1) and (2) TAKEN TOGETHER are NOT sufficient to answer the question, "
                        "meaning that further information would be needed to answer the question."),
         breaksAfterLast},
    };
}

Piece grammarInstructionPiece(int breaks) {
    return {
        QStringLiteral("Correct the grammatical error found between the <...> symbols. Answer (A) always is "
                       "the same as the given selection, meaning that there is no error in the selection."),
        breaks};
}

// Order is kept: the new pieces go after the existing ones, and an empty list leaves the text
// unchanged.
void appendPieces(std::vector<Piece>& text, const std::vector<Piece>& more) {
    text.insert(text.end(), more.begin(), more.end());
}

} // namespace vanto
