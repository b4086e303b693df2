/*
 * Builds the help text that the Help button shows, one text for each exam. Each text is a list of
 * Piece values, each a text and a number, which composePieces joins using the paragraph break it
 * is given. Phrases that both exams share are held once here and varied by small arguments: the
 * quote mark, a comma, or the olderWording flag. The first exam's list also takes the
 * data-sufficiency and grammar pieces from the shared instruction code, so it is built up step by
 * step.
 */
#include "adaptive/HelpTexts.h"

#include "adaptive/InstructionPieces.h"
#include "editions/Edition.h"
#include "platform/TextPieces.h"

#include <vector>

namespace vanto {

namespace {

// With olderWording the fixed older sentences stand in for current; rest is appended in either
// case.
QString answeringPiece(bool olderWording, const char* current, const char* rest) {
    // The older wording replaces the first two sentences.
    return QString::fromLatin1(olderWording
                                   ? "Fill in the circles with a click. To change an answer, click a "
                                     "different circle."
                                   : current) +
           QString::fromLatin1(rest);
}

// Pacing advice that both exams' texts share.
const QString kAcceleration = QStringLiteral(
    "You will learn the proper acceleration pattern so that you spend the most effort on the "
    "questions that count the most and the least effort on the questions that count the least.");
// Shared slow-start advice, used unchanged in both help texts.
const QString kSlowStart = QStringLiteral(
    "The Cadentor will be going slowly because the questions are valuable. Use the Cadentor as a "
    "brake to slow yourself down, particularly for the all-important first 5 questions. "
    "Double-check yourself before answering.");
// Both %1 markers take the same quote, so the first exam gets 'normal' and the second exam gets
// "normal".
QString normalPace(const char* quote) {
    return QStringLiteral(
               "The Cadentor speeds up here to a %1normal%1 pace. Be careful, but not as cautious as "
               "earlier in the test. If you are far ahead of pace by question #13, it may mean that you "
               "were not careful enough with the important (slow) questions at the beginning.")
        .arg(QString::fromLatin1(quote));
}
// Shared closing-pace advice; each list follows it with a piece numbered 2.
const QString kFastEnd =
    QStringLiteral("The Cadentor goes quickly because the questions have little value. Move "
                   "rapidly and guess more frequently if you are behind.");
// The multi-argument arg fills %1 with the quote, %2 with "10.0", %3 with the comma and %4 with
// "11.5". The first exam reads '10.0' and '11.5'; the second reads "10.0," and "11.5,". The
// difference of 1.5 questions is the 1.5 times the text states.
QString callItQuits(const char* quote, const char* comma) {
    return QStringLiteral(
               "Say the Cadentor reads %1%2%3%1 when you start a question, and %1%4%3%1 a few minutes "
               "later while you are still working on it: you have spent 1.5 times the time assigned to "
               "that question. So you can tell at once whether to stay with a question or move on, "
               "knowing that you can never go back to it.")
        .arg(QString::fromLatin1(quote), QStringLiteral("10.0"), QString::fromLatin1(comma),
             QStringLiteral("11.5"));
}
// Ends in "the " because each text adds its cadentor name next, followed by "will display".
const QString kSkillLevels = QStringLiteral(
    "sets a pace for you to follow based on what skill level you enter (High: 85+ percentile, "
    "Medium: between 50 and 84 percentile, and Low: less than 50 percentile). As you take the test, "
    "the ");

// Not const: the shared data-sufficiency and grammar pieces are appended to it after the first
// pieces.
QString vantoHelp(bool older, const QString& paragraphBreak) {
    std::vector<Piece> pieces{
        {QStringLiteral("VANTO Instructions"), 1},
        {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
        {answeringPiece(
             older, "Click to fill in circles. To change an answer, click on a different circle.",
             " To finalize an answer, double-click the NEXT QUESTION button. You cannot go back to "
             "earlier questions, and you cannot skip questions without putting in an answer (that is "
             "how the VANTO CAT works)."),
         2},
        {QStringLiteral("TIMING"), 1},
        {QStringLiteral("You have 75 minutes to complete the Quantitative (Math) section and 75 minutes to "
                        "complete the Verbal section."),
         2},
        {QStringLiteral("(QUANTITATIVE) MATH HELP"), 1},
        {QStringLiteral(
             "A Data Sufficiency question asks a question and then gives two statements, labeled (1) "
             "and (2). You do not solve the question: you decide whether the data in the statements are "
             "enough to answer it. Every Data Sufficiency question has five choices:"),
         1},
    };
    // The choices continue the piece before, which ends in a colon; they come from the shared
    // instruction pieces.
    appendPieces(pieces, dataSufficiencyAnswerPieces(BothTogetherWording::EitherNot, 1));
    pieces.push_back({QStringLiteral("GRAMMAR QUESTIONS (on the Verbal Section)"), 1});
    // The grammar instructions follow their heading, ahead of the cadentor pieces that are
    // appended below.
    pieces.push_back(grammarInstructionPiece(2));
    appendPieces(
        pieces,
        {
            {QStringLiteral("HOW THE VANTO CADENTOR WORKS"), 1},
            {QStringLiteral(
                 "The VANTO Cadentor is Tallowmere Prep's training system for the pace of the adaptive "
                 "test. The cadentor ") +
                 kSkillLevels +
                 QStringLiteral(
                     "VANTO Cadentor will display a number, such as '12.0.' That means you should be "
                     "approximately on question 12 to finish the test on time."),
             2},
            {QStringLiteral("ACCELERATING PROPERLY"), 1},
            {kAcceleration, 1},
            {QStringLiteral("Questions # 1-11"), 1},
            {kSlowStart, 1},
            {QStringLiteral("Question #12-24"), 1},
            {normalPace("'"), 1},
            {QStringLiteral("Question #25-end"), 1},
            {kFastEnd, 2},
            {QStringLiteral("KNOWING WHEN TO CALL IT QUITS"), 1},
            {callItQuits("'", ""), 2},
            {QStringLiteral("USING THE VANTO CADENTOR"), 1},
            {QStringLiteral(
                 "To use the VANTO Cadentor on tests other than these practice tests, you can buy or rent "
                 "the VANTO Cadentor watch and wear it while you take the test: see "
                 "www.example.com/cadentor."),
             0},
        });
    // The same paragraph break that the caller passes in separates the pieces.
    return composePieces(pieces, paragraphBreak);
}

// All pieces are inline, so the list is const; olderWording also switches "five" to "5" and drops
// "or bracketed".
QString qurHelp(bool older, const QString& paragraphBreak) {
    const std::vector<Piece> pieces{
        {QStringLiteral("QUR Instructions"), 1},
        {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
        {answeringPiece(
             older, "Click to fill in circles. To change an answer, click on a different circle.",
             " To finalize answer double-click the NEXT QUESTION button. You cannot go back to earlier "
             "questions and you cannot skip questions without putting in an answer (that is how the QUR "
             "CAT works)."),
         2},
        {QStringLiteral("TIMING"), 1},
        {QStringLiteral(
             "You have 45 minutes to complete the Quantitative (Math) Section, 30 minutes to complete "
             "the Verbal section, and 60 minutes to complete the Analytical section. Note: the clock on "
             "test day will not show seconds until the final ") +
             (older ? QStringLiteral("5") : QStringLiteral("five")) + QStringLiteral(" minutes."),
         2},
        {QStringLiteral("(Quantitative) MATH HELP"), 1},
        {QStringLiteral(
             "A Quantitative Comparison question gives two quantities, one in column (A) and one in "
             "column (B), and you pick one of four choices by how the two relate: (1) If the quantity "
             "in column A is greater; (2) If the quantity in column B is greater, (3) If the two "
             "quantities equal; (4) If the relationship cannot be determined from the given "
             "information"),
         2},
        {QStringLiteral("(QUR-Verbal) VERBAL HELP"), 1},
        {QStringLiteral("ANTONYMS give a single word followed by a colon and 5 choices: pick the choice most "
                        "nearly opposite in meaning (for 'HOT:' the answer would be COLD)."),
         1},
        {QStringLiteral(
             "ANALOGIES give two words separated by a colon: pick the choice whose two words have the "
             "same relationship (CLOCK : TIME is analogous to SPEEDOMETER : SPEED)."),
         1},
        {QStringLiteral("SENTENCE COMPLETION consists of a sentence with ") +
             (older ? QStringLiteral("underlined") : QStringLiteral("underlined or bracketed")) +
             QStringLiteral(
                 " spaces. You must pick the most appropriate word (or words) to fit into the sentence. "),
         2},
        {QStringLiteral("HOW THE TEST CADENTOR WORKS"), 1},
        {QStringLiteral("The Test Cadentor is Tallowmere Prep's patent-pending training system, made for the "
                        "awkward pacing of the QUR computer-adaptive test."),
         1},
        {QStringLiteral("The Test Cadentor ") + kSkillLevels +
             QStringLiteral(
                 "Test Cadentor will display a number, such as \"12.0.\" That means you should be "
                 "approximately on question 12. In this way it teaches you the unusual pacing of the QUR "
                 "adaptive test; see www.example.com/cadentor for more."),
         1},
        {QStringLiteral(
             "The QUR adapts to you: the better you answer, the harder the questions become, and the "
             "worse you answer, the easier they become; nobody can set the test to hard or easy. In "
             "other words, if you start seeing extremely difficult questions, you are probably doing "
             "well."),
         2},
        {QStringLiteral("FINISHING THE TEST ON TIME"), 1},
        {QStringLiteral(
             "The cadentor lets you reach every question before time expires (unfinished questions "
             "carry a severe penalty) without running far ahead of pace and then spending 10 to 20 "
             "minutes on the last question. Remember that you cannot revisit earlier questions."),
         2},
        {QStringLiteral("ACCELERATING PROPERLY"), 1},
        {kAcceleration + QStringLiteral(" The first few questions count much more than the later ones, so go "
                                        "slowly at the beginning and quicker at the end."),
         1},
        {QStringLiteral("Questions (first 1/3)"), 1},
        {kSlowStart, 1},
        {QStringLiteral("Questions (second 1/3)"), 1},
        {normalPace("\""), 1},
        {QStringLiteral("Questions (final 1/3)"), 1},
        {kFastEnd, 2},
        {QStringLiteral("KNOWING WHEN TO CALL IT QUITS"), 1},
        {callItQuits("\"", ","), 2},
        {QStringLiteral("USING THE TEST CADENTOR"), 1},
        {QStringLiteral("For other tests you can use a watch with the cadentor built in: see "
                        "www.example.com/cadentor-watch."),
         0},
    };
    // Joined the same way as the first exam's text.
    return composePieces(pieces, paragraphBreak);
}

} // namespace

// Section kinds numbered below the second exam's math kind get the first exam's help; that kind
// and every kind after it get the second exam's help.
QString helpText(int sectionKind, bool olderWording, const QString& paragraphBreak) {
    return sectionKind < section::kQurMath ? vantoHelp(olderWording, paragraphBreak)
                                           : qurHelp(olderWording, paragraphBreak);
}

} // namespace vanto
