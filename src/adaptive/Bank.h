#pragma once

#include "adaptive/BankText.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// An edition's question bank as its bank file gives it: the items, each standing at one
// position on one or more difficulty levels, and the reading passages by passage group.
namespace vanto {

enum class ItemType { ProblemSolving, DataSufficiency, Reading, Grammar, Reasoning };

struct BankItem {
    int position = 0;
    std::vector<int> levels;
    ItemType type = ItemType::ProblemSolving;
    ComposedText stem;
    std::array<QString, 5> choices;
    bool numericChoices = false; // the five choices were written as numbers
    int key = 0;                 // 1 to 5 for A to E
    ComposedText explanation;
    bool figure = false;
    int line = 0; // where the item starts in its file
};

struct BankPassage {
    int group = 0;
    ComposedText text;
    int line = 0;
};

struct Bank {
    // The section length, which is also the question-id stride of one difficulty level.
    int questionsPerLevel = 0;
    std::vector<BankItem> items;
    std::vector<BankPassage> passages;
    // The data-sufficiency answers as declared, and where.
    std::array<QString, 5> dataSufficiencyChoices;
    int dataSufficiencyLine = 0;
};

} // namespace vanto
