/*
 * Builds the results page's column help: fixed headings with their descriptions, then three
 * indented pace paragraphs and a closing line, both taken from one of two wordings. The pieces,
 * each with its count of following paragraph breaks, are joined by composePieces using the
 * caller's paragraph break. The same help can therefore be laid out with different separators.
 */
#include "answers/ColumnHelpText.h"

#include "platform/TextPieces.h"

#include <vector>

namespace vanto {

namespace {

// Each pace paragraph starts with five blanks, as an indent.
const QString kIndent = QStringLiteral("     ");

// Holds one wording of the pace explanation as literal pointers, which keeps the two tables
// constexpr. They become QStrings only when the help is composed.
struct PaceWording {
    const char* firstParagraph;
    const char* secondParagraph;
    const char* thirdParagraph;
    const char* lastLine;
};

// Used when the page opens. Its lastLine is also the older last line that olderLastLine brings
// into the button wording.
constexpr PaceWording kLoadWording{
    "The TC figure measures the time you spent on a question in terms of the time allocated to it by the "
    "Test Cadentor. The ideal time is not the same for every question, because the computer-adaptive format "
    "values the early questions much more than the later ones. Early questions will have more time allocated "
    "to them and later questions will have less time allocated to them. To learn how the computer-adaptive "
    "VANTO and QUR tests work, see the Tallowmere Prep web pages.",

    "If you are a low scorer (below the 50th percentile), your best plan is to get the early, valuable "
    "questions right and then to move quickly through the later (less valuable) questions, so that you are "
    "not penalized for leaving questions unfinished. For low scorers the Test Cadentor therefore assigns a "
    "greater amount of time to the early questions and much less to the later ones. Higher skill level "
    "students get a flatter distribution of time: they should attempt all the questions, while still "
    "focusing on the important early questions.",

    "If you exceed double the allotted time for a given question, it will be shown in BLUE. The pacing "
    "pages of the Tallowmere Prep web site tell more about pacing yourself through a section. Note: you "
    "will tend to spend more than the allotted time for the first question of a reading comp passage.",

    "Press the gray button to see the question explanations.",
};

// The button wording differs from the load wording in phrasing, and its last line speaks of a
// single explanation.
constexpr PaceWording kButtonWording{
    "The TC figure measures the time you spent on a question as a fraction of the time allocated to it by "
    "the Test Cadentor. The ideal time is not the same for every question, because the computer-adaptive "
    "format values the early questions much more than the later ones. Early questions should have more time "
    "allocated to them and later questions should have less time allocated to them. To learn how the "
    "computer-adaptive VANTO and QUR tests work, see the Tallowmere Prep web pages.",

    "If you are a low scorer (below the 50th percentile), your best plan is to get the early, valuable "
    "questions right and then to move quickly through the later (less valuable questions), so that you are "
    "not penalized for leaving questions unfinished. For low scorers the Test Cadentor therefore assigns a "
    "disproportionate amount of time to the early questions and much less to the later ones. Higher "
    "skill-level students get a flatter distribution of time: they should attempt all the questions, while "
    "still focusing on the all-important early questions.",

    "If you exceed double the allotted time for a given question, it will be shown in BLUE. For more on "
    "pacing strategy, see the section on pacing in the Tallowmere Prep web pages. Note: you will tend to "
    "spend more than the allotted time for the first question of a reading comprehension passage.",

    "Press the gray button to see the question explanation.",
};

} // namespace

QString columnHelpText(ColumnHelpWording wording, bool olderLastLine, const QString& paragraphBreak) {
    // Any wording other than Load takes the button texts.
    const PaceWording& w = wording == ColumnHelpWording::Load ? kLoadWording : kButtonWording;
    // olderLastLine swaps only the last line; with the Load wording both branches give the same
    // text.
    const char* lastLine = olderLastLine ? kLoadWording.lastLine : w.lastLine;
    // Breaks per piece: 1 after a heading and 2 after its description, which leaves a blank line
    // before the next heading. The three indented pace paragraphs take single breaks, so they read
    // as one block under the TC heading. The last line takes 0, so the text ends without a
    // trailing break.
    const std::vector<Piece> pieces{
        {QStringLiteral("PRESS 'CLEAR HELP' to close this display"), 1},
        {QStringLiteral(
             "This answer/explanation page will allow you to conveniently see your full diagnostic on "
             "a single screen. This makes it easier to analyze your test performance and navigate the "
             "questions."),
         2},
        {QStringLiteral("COLUMN #"), 1},
        {QStringLiteral("This is the question number."), 2},
        {QStringLiteral("COLUMN Yr: your answer"), 1},
        {QStringLiteral("This is the answer you have given. If it is incorrect, it is shown in red."), 2},
        {QStringLiteral("COLUMN Ri: right answer"), 1},
        {QStringLiteral("This is the correct answer to the question."), 2},
        {QStringLiteral("COLUMN Ti: time elapsed"), 1},
        {QStringLiteral("This is the amount of time you spent on the given question."), 2},
        {QStringLiteral("COLUMN TC: Test Cadentor Analysis (patent-pending)"), 1},
        {kIndent + QString::fromLatin1(w.firstParagraph), 1},
        {kIndent + QString::fromLatin1(w.secondParagraph), 1},
        {kIndent + QString::fromLatin1(w.thirdParagraph), 2},
        {QStringLiteral("COLUMN Ex"), 1},
        {QString::fromLatin1(lastLine), 0},
    };
    return composePieces(pieces, paragraphBreak);
}

} // namespace vanto
