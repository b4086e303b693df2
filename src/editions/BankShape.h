#pragma once

#include <vector>

namespace vanto {

// What an edition's question bank must hold: the positions filled at each difficulty level (the
// ids the adaptive scoring can reach) and the structure counts of its items, counted over ids.
struct BankShape {
    struct FilledPositions {
        int level;
        int first;
        int last;
    };
    std::vector<FilledPositions> filled;
    bool verbal = false;
    int dataSufficiencyIds = 0;
    int bothLineBreak = 0;
    int bothParagraphBreak = 0;
    int bothParagraphBreakLeading = 0; // of bothParagraphBreak: the stem also begins with one
    int lineThenParagraph = 0;
    int statementsWithoutParentheses = 0; // statements labelled "1)" and "2)"
    int leadingSeparatorStems = 0;
    int leadingLineBreakStems = 0; // of leadingSeparatorStems
    int numericChoiceIds = 0;
    std::vector<int> figurePositions;
};

} // namespace vanto

namespace vanto {

// Whether the shape fills the question id, for a section of the given length.
inline bool fillsQuestionId(const BankShape& shape, int questionsPerLevel, int id) {
    for (const auto& run : shape.filled) {
        const int position = id - run.level * questionsPerLevel;
        if (position >= run.first && position <= run.last)
            return true;
    }
    return false;
}

} // namespace vanto
