#pragma once

#include <QString>

// The text that an explanation button shows for its row: a header with the user's answer, the
// reading passage where the row belongs to a passage group, the stem, the labelled choices and
// the explanation. The rows differ only in the few ways their plan names.
namespace vanto {

struct Module1;

// What stands before the stem.
enum class Lead {
    Common,                         // header, break
    PassageFirst,                   // passage, break, header, break
    PassageFirstShortHeader,        // passage, break, "Question # N", break
    PassageFirstBlankLine,          // passage, break, header, break, break
    PassageAfterHeader,             // header, line break, passage, break
    PassageAfterHeaderBlankLine,    // header, break, passage, break, break
    PassageAfterHeaderTwoBlankLines // header, break, passage, break, break, break
};

struct ExplanationPlan {
    Lead lead = Lead::Common;
    int group = 0;            // the first position of the row's passage group
    bool wideLabelE = false;  // "E)  " with two blanks
    bool wideLabelA = false;  // "A)  " with two blanks
    bool fourChoices = false; // the choice block ends after D
    bool figure = false;      // the row may show a figure above the text area
};

// The plan of a row (1 to 41) in a section kind (0 to 4).
ExplanationPlan explanationPlan(int row, int sectionKind);

// The explanation text of the row, composed with the record's separators as they stand.
QString explanationText(const Module1& m, int row);

} // namespace vanto
