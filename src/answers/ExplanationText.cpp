/*
 * Builds the text that an explanation button shows for a row of results. A fixed table gives a
 * plan to each of the 41 rows in each of the five section kinds. explanationText writes the lead
 * that the plan names, which is the header and, for passage rows, the shared passage. It then
 * appends the asked question's stem, its labelled choices and its explanation from the record, all
 * joined with the record's separators as they stand.
 */
#include "answers/ExplanationText.h"

#include "shared/Module1.h"

namespace vanto {

namespace {

// kPlans is sized by these two constants, and explanationPlan checks against them before indexing.
constexpr int kRows = 41;
constexpr int kKinds = 5;

// Shorthands for the plan table below.
constexpr ExplanationPlan C{};                     // common
// X holds the same values as C, so a row shown in such a kind still gets the common layout.
constexpr ExplanationPlan X{};                     // hidden in that kind: never clicked
constexpr ExplanationPlan CE{.wideLabelE = true};  // common, label "E)  "
constexpr ExplanationPlan CF{.figure = true};      // common, figure layout
constexpr ExplanationPlan C4{.fourChoices = true}; // common, choices A to D
// Group numbers index the record's passage table, and rows of one group share a passage; in kind
// 3, for example, rows 12 to 15 all use group 12.
constexpr ExplanationPlan AH{.lead = Lead::PassageAfterHeader, .group = 2};
constexpr ExplanationPlan AH1{.lead = Lead::PassageAfterHeaderBlankLine, .group = 2};
constexpr ExplanationPlan AH2{.lead = Lead::PassageAfterHeaderTwoBlankLines, .group = 2};
constexpr ExplanationPlan P8{.lead = Lead::PassageFirst, .group = 8};
constexpr ExplanationPlan P12{.lead = Lead::PassageFirst, .group = 12};
constexpr ExplanationPlan P22{.lead = Lead::PassageFirst, .group = 22};
constexpr ExplanationPlan P32{.lead = Lead::PassageFirst, .group = 32};
constexpr ExplanationPlan S12{.lead = Lead::PassageFirstShortHeader, .group = 12};
constexpr ExplanationPlan S22{.lead = Lead::PassageFirstShortHeader, .group = 22};
constexpr ExplanationPlan B12{.lead = Lead::PassageFirstBlankLine, .group = 12, .wideLabelA = true};

// By row, the plan in section kinds 0 (VANTO math), 1 (VANTO verbal), 2 (QUR math),
// 3 (QUR verbal) and 4 (QUR analytical).
constexpr ExplanationPlan kPlans[kRows][kKinds] = {
    {CE, CE, CE, CE, CE},   // 1
    {CF, AH, CF, C, AH},    // 2
    {C, AH1, C, C, AH1},    // 3
    {C, AH2, C, C, AH1},    // 4
    {C, C, C, C, C},        // 5
    {C, C, C, C, C},        // 6
    {C, C, C, C, C},        // 7
    {C, C, C4, P8, C},      // 8
    {CF, C, CF, P8, C},     // 9
    {CE, CE, CE, P8, CE},   // 10
    {C, C, C, C, C},        // 11
    {C, B12, C, P12, P12},  // 12
    {C, P12, C, P12, P12},  // 13
    {C, S12, C, S12, S12},  // 14
    {C, S12, C, S12, S12},  // 15
    {C, C, C4, C, C},       // 16
    {C, C, C, C, C},        // 17
    {C, C, C, C, C},        // 18
    {C, C, C, C, C},        // 19
    {C, C, C, C, C},        // 20
    {C, C, C, C, C},        // 21
    {C, P22, C, P22, P22},  // 22
    {C, P22, C, P22, P22},  // 23
    {C, S22, C4, S22, S22}, // 24
    {C, P22, C, P22, P22},  // 25
    {C, C, C, C, C},        // 26
    {C, C, C, C, C},        // 27
    {C, C, C, C, C},        // 28
    {C, C, X, C, C},        // 29
    {C, C, X, C, C},        // 30
    {C, C, X, X, C},        // 31
    {C, P32, X, X, P32},    // 32
    {C, P32, X, X, P32},    // 33
    {C, P32, X, X, P32},    // 34
    {C, C, X, X, C},        // 35
    {C, C, X, X, X},        // 36
    {C, C, X, X, X},        // 37
    {X, C, X, X, X},        // 38
    {X, C, X, X, X},        // 39
    {X, C, X, X, X},        // 40
    {X, C, X, X, X},        // 41
};

} // namespace

ExplanationPlan explanationPlan(int row, int sectionKind) {
    // Rows outside 1 to 41 or kinds outside 0 to 4 fall back to the common plan instead of reading
    // past the table.
    if (row < 1 || row > kRows || sectionKind < 0 || sectionKind >= kKinds)
        return C;
    // Rows count from 1, so row 1 is table index 0.
    return kPlans[row - 1][sectionKind];
}

QString explanationText(const Module1& m, int row) {
    const ExplanationPlan plan = explanationPlan(row, m.sectionKind);
    const QString& pb = m.paragraphBreak;
    // The passage is read for every row, from group 0 when the plan has no passage, but only the
    // passage leads put it into the text.
    const QString& passage = m.passage[plan.group];
    const QString number = QString::number(row);
    const QString header =
        QStringLiteral("Question # ") + number + QStringLiteral(", your answer = ") + m.answerLetter[row];

    QString text;
    // Row 12 in kind 1 (B12) opens with passage 12, a break, the header and two breaks. In kind 3
    // (P12) the same row has a single break after the header.
    switch (plan.lead) {
    case Lead::Common:
        text = header + pb;
        break;
    case Lead::PassageFirst:
        text = passage + pb + header + pb;
        break;
    case Lead::PassageFirstShortHeader:
        text = passage + pb + QStringLiteral("Question # ") + number + pb;
        break;
    case Lead::PassageFirstBlankLine:
        text = passage + pb + header + pb + pb;
        break;
    case Lead::PassageAfterHeader:
        // This is the only lead that uses the record's line break rather than its paragraph break.
        text = header + m.lineBreak + passage + pb;
        break;
    case Lead::PassageAfterHeaderBlankLine:
        text = header + pb + passage + pb + pb;
        break;
    case Lead::PassageAfterHeaderTwoBlankLines:
        text = header + pb + passage + pb + pb + pb;
        break;
    }

    // An unreached row has no id; a damaged one reads as no question too. Id 0 holds nothing.
    int id = orZero(m.askedId[row]);
    if (id < 0 || id > kLastQuestionId)
        id = 0;
    const QString choices[] = {m.choiceA[id], m.choiceB[id], m.choiceC[id], m.choiceD[id], m.choiceE[id]};
    const QString labels[] = {plan.wideLabelA ? QStringLiteral("A)  ") : QStringLiteral("A) "),
                              QStringLiteral("B) "), QStringLiteral("C) "), QStringLiteral("D) "),
                              plan.wideLabelE ? QStringLiteral("E)  ") : QStringLiteral("E) ")};
    text += m.questionStem[id];
    // With fourChoices the loop stops after D, so choice E is never shown.
    const int shown = plan.fourChoices ? 4 : 5;
    for (int i = 0; i < shown; ++i)
        text += pb + pb + labels[i] + choices[i];
    // The explanation closes the text with no break after it.
    text += pb + pb + m.explanation[id];
    return text;
}

} // namespace vanto
