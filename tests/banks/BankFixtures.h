/*
 * Provides one math and one verbal bank text, each with the BankShape it fills. Tests find and
 * replace substrings in these texts, so every character matters.
 */
#pragma once

#include "editions/BankShape.h"

#include <QString>

// Small banks that keep every rule of their own small shapes; each test case breaks one rule.
namespace vanto::test {

// Three level-1 items at positions 1 to 3: one with numeric choices, a data-sufficiency item
// without its own choices, and a stem that begins with {P} and runs over two lines. key = "B"
// occurs twice, so a test that changes one of those keys must include more text.
inline const char* const kGoodMathBank = R"(edition = "vanto4mx"

[data_sufficiency]
choices = [
    "Statement (1) ALONE is sufficient, but statement (2) alone is not sufficient.",
    "Statement (2) ALONE is sufficient, but statement (1) alone is not sufficient.",
    "BOTH statements TOGETHER are sufficient, but NEITHER statement ALONE is sufficient.",
    "EACH statement ALONE is sufficient.",
    "Statements (1) and (2) TOGETHER are NOT sufficient.",
]

[[item]]
position = 1
levels = [1]
stem = 'What is 2 + 3?'
choices = [4, 5, 6, 7, 8]
key = "B"
explanation = '(B) 2 + 3 = 5.'

[[item]]
position = 2
levels = [1]
type = "data-sufficiency"
stem = 'Is x positive?{L}(1) x² = 4{L}(2) x³ = 8'
key = "B"
explanation = '(B) From (1) x could be 2 or -2; from (2) x = 2.'

[[item]]
position = 3
levels = [1]
stem = '''{P}A price of $80 rises by 25%.
    What is the new price?'''
choices = ["$90", "$95", "$100", "$105", "$110"]
key = "C"
explanation = '(C) 80 × 1.25 = 100.'
)";

inline BankShape goodMathShape() {
    BankShape shape;
    // Level 1, positions 1 to 3, which are ids 38 to 40 at 37 questions per level.
    shape.filled = {{1, 1, 3}};
    // Each count is 1, from a single item. Turning item 1's numeric choices into texts changes
    // numericChoiceIds and brings the structure-counts problem.
    shape.dataSufficiencyIds = 1;
    shape.bothLineBreak = 1;
    shape.leadingSeparatorStems = 1;
    shape.numericChoiceIds = 1;
    return shape;
}

// Passages use groups 2, 12, 22 and 32, the only groups the checker accepts. Items sit at
// positions 1, 2 and 8 on level 1.
inline const char* const kGoodVerbalBank = R"(edition = "vanto4v"

[[passage]]
group = 2
text = '''
     Bees dance.{P}
     They also hum.'''

[[passage]]
group = 12
text = '     Rivers carve valleys.'

[[passage]]
group = 22
text = '     Markets clear.'

[[passage]]
group = 32
text = '     Paint dries.'

[[item]]
position = 1
levels = [1]
type = "reasoning"
stem = 'Sales rose after the price cut.{L}Which of the following most weakens the claim that the cut caused the rise?'
choices = ["A rival closed that month.", "Prices were cut.", "Sales rose.", "The cut was small.", "The store is old."]
key = "A"
explanation = '(A) Another cause explains the rise.'

[[item]]
position = 2
levels = [1]
type = "reading"
stem = 'According to the passage, bees'
choices = ["dance", "sleep", "sing", "swim", "read"]
key = "A"
explanation = '(A) The passage says bees dance.'

[[item]]
position = 8
levels = [1]
type = "grammar"
stem = 'The list of items <are> on the desk.'
choices = ["are", "is", "were", "be", "being"]
key = "B"
explanation = '(B) The subject is list, which is singular.'
)";

inline BankShape goodVerbalShape() {
    BankShape shape;
    shape.filled = {{1, 1, 2}, {1, 8, 8}};
    shape.verbal = true;
    return shape;
}

} // namespace vanto::test
