/*
 * Builds the introduction screen's three long texts as lists of pieces, each a string with a
 * number, and joins them with composePieces using the paragraph break passed in. The instructions
 * and Cadentor texts each have two versions, chosen by comparing the section kind with kQurMath:
 * lower kinds get the VANTO wording and the rest the QUR wording. The edition supplies only the
 * older-wording flag and the tests price. The answer instructions and pace descriptions come from
 * shared helpers and constants, so both versions use the same sentences there.
 */
#include "intro/IntroductionTexts.h"

#include "adaptive/InstructionPieces.h"
#include "editions/Edition.h"
#include "platform/TextPieces.h"

#include <vector>

namespace vanto {

namespace {

// Joins one of two openings, the shared sentence on finalizing and not going back, and the
// caller's closing. For example, older true with the VANTO closing gives "Fill in the circles with
// a click. To change an answer, click a different circle. To finalize answer ... without putting
// in an answer (that is how the VANTO CAT works)." The middle sentence ends in a space so the
// closing follows directly.
QString answerPiece(bool older, const char* closing) {
    const QString opening =
        older ? QStringLiteral("Fill in the circles with a click. To change an answer, click a "
                               "different circle. ")
              : QStringLiteral("Click to fill in circles. To change an answer, click on a "
                               "different circle. ");
    return opening +
           QStringLiteral(
               "To finalize answer double-click the NEXT QUESTION button. You cannot go back to earlier "
               "questions and you cannot skip questions without putting in an answer ") +
           QString::fromLatin1(closing);
}

// Shared by both Cadentor texts. Each one appends its own sentence starting with a space, because
// this constant ends on a full stop with no trailing space.
const QString kAcceleration = QStringLiteral(
    "You will learn the proper acceleration pattern so that you spend the most effort on the questions that "
    "count the most and the least effort on the questions that count the least.");
// kSlowStart, kNormalPace and kQuickEnd describe the three pace stages and are reused unchanged by
// both Cadentor texts; only the question-range headings before them differ between the versions.
const QString kSlowStart = QStringLiteral("The Cadentor will be going slowly because the questions are "
                                          "valuable. Use the Cadentor as a brake to slow "
                                          "yourself down, particularly for the all-important first 5 "
                                          "questions. Double-check yourself before answering.");
const QString kNormalPace = QStringLiteral("The Cadentor speeds up here to a \"normal\" pace. Be careful, "
                                           "but not as cautious as earlier in the test. If "
                                           "you are far ahead of pace by question #13, it may mean that you "
                                           "were not careful enough with the important "
                                           "(slow) questions at the beginning.");
const QString kQuickEnd =
    QStringLiteral("The Cadentor goes quickly because the questions have little value. Move "
                   "rapidly and guess more frequently if you are behind.");

} // namespace

// Returns the Instructions text. The VANTO version covers answering, timing, Data Sufficiency and
// grammar, and is extended with pieces from helpers in the adaptive code. The QUR version covers
// answering, timing, Quantitative Comparison and three verbal question types, and is one fixed
// list.
QString instructionsText(int sectionKind, const Edition& edition, const QString& paragraphBreak) {
    // Older wording changes only two things, in both branches: the answer opening, and whether the
    // timing sentence writes the number as 5 or as five.
    const bool older = edition.olderWording;
    // Section kinds are compared as ordered integers: every kind below kQurMath gets the VANTO
    // text here, so a kind's numeric value decides which text it receives.
    if (sectionKind < section::kQurMath) {
        // The second value of each piece follows one pattern across the file: 1 after headings and
        // most paragraphs, 2 after a section's last paragraph, and 0 on the final piece.
        // composePieces reads it together with the paragraph break. This vector is not const
        // because pieces are appended below.
        std::vector<Piece> pieces{
            {QStringLiteral("VANTO Instructions"), 1},
            {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
            {answerPiece(older, "(that is how the VANTO CAT works)."), 2},
            {QStringLiteral("TIMING"), 1},
            {QStringLiteral(
                 "You have 75 minutes to complete the Quantitative (Math) Section and 75 minutes to "
                 "complete the Verbal section. The clock on test day will not show seconds until the ") +
                 (older ? QStringLiteral("last 5 minutes.") : QStringLiteral("last five minutes.")),
             2},
            {QStringLiteral("(QUANTITATIVE) MATH HELP"), 1},
            {QStringLiteral(
                 "Data Sufficiency questions consist of a question and two statements, labeled (1) and "
                 "(2). You have to decide whether the data given in the statements are SUFFICIENT for "
                 "solving the question. Every Data Sufficiency question has five choices:"),
             1},
        };
        // The Data Sufficiency choices are appended from the shared instruction pieces, right
        // after the piece that announces five choices. That piece ends with 1 rather than 2, so
        // the choices stay in the same section.
        appendPieces(pieces, dataSufficiencyAnswerPieces(BothTogetherWording::Neither, 1));
        pieces.push_back({QStringLiteral("GRAMMAR QUESTIONS (Verbal section):"), 1});
        // The grammar piece also comes from the shared instruction pieces and closes the VANTO
        // text; its trailing number is whatever that helper gives it.
        pieces.push_back(grammarInstructionPiece(0));
        return composePieces(pieces, paragraphBreak);
    }
    // QUR branch, taken for kQurMath and every kind above it. The list is fixed, so it is const,
    // and it ends with the sentence completion piece, whose 0 closes the text; that sentence keeps
    // its trailing space as written.
    const std::vector<Piece> pieces{
        {QStringLiteral("QUR Instructions"), 1},
        {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
        {answerPiece(older, "(as is the case on test day)."), 2},
        {QStringLiteral("TIMING"), 1},
        {QStringLiteral(
             "You have 45 minutes to complete the Quantitative (Math) Section, 30 minutes to complete "
             "the Verbal section, and 60 minutes to complete the Analytical section. Note: the clock on "
             "test day will not show seconds until the ") +
             (older ? QStringLiteral("final 5 minutes.") : QStringLiteral("final five minutes.")),
         2},
        {QStringLiteral("(Quantitative) MATH HELP"), 1},
        {QStringLiteral(
             "A Quantitative Comparison question gives two quantities, one in column (A) and one in "
             "column (B). Compare them and choose one of four answers by how they relate: (1) If the "
             "quantity in column A is greater; (2) If the quantity in column B is greater, (3) If the two "
             "quantities equal; (4) If the relationship cannot be determined from the given "
             "information"),
         2},
        {QStringLiteral("(QUR-Verbal) VERBAL HELP"), 1},
        {QStringLiteral(
             "ANTONYMS consist of a single word followed by a colon and then 5 answer choices. For "
             "example, 'HOT:' would be followed by 5 answer choices; the opposite of HOT is COLD."),
         1},
        {QStringLiteral(
             "ANALOGIES consist of two words separated by a colon. Find the answer choice whose two "
             "words have the same relationship as the two given words. For example, CLOCK : TIME is "
             "analogous to SPEEDOMETER : SPEED, since each instrument measures the other word."),
         1},
        {QStringLiteral(
             "SENTENCE COMPLETION consists of a sentence with underlined spaces. You must pick the most "
             "appropriate word (or words) to fit into the sentence. "),
         0},
    };
    return composePieces(pieces, paragraphBreak);
}

// Returns the About the Test Cadentor text, chosen by section kind alone; it takes no edition, so
// every edition shows the same text for a kind. Both versions run in the same order: how it works,
// finishing on time, accelerating, three pace stages, when to quit, using a watch, and three
// hints.
QString aboutCadentorText(int sectionKind, const QString& paragraphBreak) {
    // Uses the same split as instructionsText, so a kind gets both its instructions and its
    // Cadentor text from the same exam.
    if (sectionKind < section::kQurMath) {
        // The VANTO stages are headed by question ranges 1-11, 12-24 and 25 to the end, each
        // followed by the matching shared pace constant.
        const std::vector<Piece> pieces{
            {QStringLiteral("HOW THE VANTO CADENTOR WORKS"), 1},
            {QStringLiteral(
                 "The VANTO Cadentor is Tallowmere Prep's proprietary, patent-pending training system, "
                 "made for the awkward pacing of the VANTO computer-adaptive test."),
             1},
            {QStringLiteral(
                 "The VANTO Cadentor sets a pace for you to follow based on what skill level you enter "
                 "(High: 85+ percentile, Medium: between 50 and 84 percentile, and Low: less than 50 "
                 "percentile). As you take the test, the VANTO Cadentor will display a number, such as "
                 "\"12.2\" on top with the time remaining below. That means you should be approximately "
                 "on question 12. This helps you learn the unusual pacing constraints of the VANTO CAT. "
                 "For more information, see our web page at www.example.com/cadentor."),
             1},
            {QStringLiteral(
                 "The VANTO is a computer-adaptive test: the better you do, the harder the questions "
                 "become, and the worse you do, the easier they become. You cannot set the test at hard "
                 "or easy. "),
             1},
            {QStringLiteral(
                 "In other words, if you start seeing extremely difficult questions, you are probably "
                 "doing well."),
             2},
            {QStringLiteral("FINISHING THE TEST ON TIME"), 1},
            {QStringLiteral(
                 "The Cadentor helps you answer every question before time expires, since there is a "
                 "severe penalty for unfinished questions, without racing far ahead of pace and then "
                 "spending 10 to 20 minutes on the last question. On the new VANTO you cannot go back "
                 "to earlier questions."),
             2},
            {QStringLiteral("ACCELERATING PROPERLY"), 1},
            {kAcceleration +
                 QStringLiteral(" The first few questions count much more than the later ones, so you "
                                "go slowly at the beginning and quicker at the end."),
             1},
            {QStringLiteral("Questions # 1-11"), 1},
            {kSlowStart, 1},
            {QStringLiteral("Question #12-24"), 1},
            {kNormalPace, 1},
            {QStringLiteral("Question #25-end"), 1},
            {kQuickEnd, 2},
            {QStringLiteral("KNOWING WHEN TO CALL IT QUITS"), 1},
            {QStringLiteral(
                 "If the Cadentor shows \"10.0,\" while you work on a question and \"11.5,\" a few "
                 "minutes later, you have spent 1.5 times the time assigned to that question. You know at "
                 "once whether to stay with a question or move on, remembering that you can never go "
                 "back to it."),
             2},
            {QStringLiteral("USING THE VANTO CADENTOR"), 1},
            {QStringLiteral(
                 "For tests other than these practice tests, you may purchase or rent a watch with the "
                 "cadentor built in; see www.example.com/watch."),
             2},
            {QStringLiteral("HINTS FOR USE:"), 1},
            {QStringLiteral(
                 "1. The Test Cadentor is a training wheel; with practice, you should only need to refer "
                 "to the cadentor about once every 10 minutes or during a question that you are bogged "
                 "down on."),
             1},
            {QStringLiteral(
                 "2. If you are stuck on a question and deciding if you should move on or not, remember "
                 "that some questions will respond to brute time investment and others will not."),
             1},
            {QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor."), 0},
        };
        return composePieces(pieces, paragraphBreak);
    }
    // QUR version with the same sections. Its stages are thirds of a 28-question math section,
    // headed 1 through 9, 10 through 18 and 19 through 28, which matches the 28 questions
    // applySkillLevel sets for QUR math. The watch paragraph is shorter.
    const std::vector<Piece> pieces{
        {QStringLiteral("HOW THE TEST CADENTOR WORKS"), 1},
        {QStringLiteral(
             "The Test Cadentor is Tallowmere Prep's proprietary, patent-pending training system, made "
             "for the awkward pacing of the QUR computer-adaptive test."),
         1},
        {QStringLiteral(
             "The Test Cadentor sets a pace for you to follow based on what skill level you enter (High: "
             "85+ percentile, Medium: between 50 and 84 percentile, and Low: less than 50 percentile). "
             "As you take the test, the Test Cadentor will display a number, such as \"12.0\". That "
             "means you should be approximately on question 12. This teaches you the unusual pacing of "
             "the QUR adaptive test; see www.example.com/cadentor for more."),
         1},
        {QStringLiteral(
             "The QUR adapts to you: better answers bring harder questions, and worse answers easier "
             "ones; the test cannot be set at hard or easy. In other words, if you start seeing "
             "extremely difficult questions, you are probably doing well."),
         2},
        {QStringLiteral("FINISHING THE TEST ON TIME"), 1},
        {QStringLiteral(
             "The Cadentor helps you answer every question before time expires, since there is a severe "
             "penalty for unfinished questions, without racing far ahead of pace and then spending 10 to "
             "20 minutes on the last question. On the new QUR you cannot go back to earlier questions."),
         2},
        {QStringLiteral("ACCELERATING PROPERLY"), 1},
        {kAcceleration +
             QStringLiteral(" On the QUR adaptive test the first few questions count much more than "
                            "the later ones, so you go slowly at the beginning and quicker at the end."),
         1},
        {QStringLiteral("Questions 1 through 9 on the QUR Math: (first 1/3 of questions)"), 1},
        {kSlowStart, 1},
        {QStringLiteral("Questions 10 through 18 on the QUR Math: (second 1/3 of questions)"), 1},
        {kNormalPace, 1},
        {QStringLiteral("Questions 19 through 28 on the QUR Math: (third 1/3 of questions)"), 1},
        {kQuickEnd, 2},
        {QStringLiteral("KNOWING WHEN TO CALL IT QUITS"), 1},
        {QStringLiteral(
             "If the Cadentor shows \"10\" when you begin a question and \"11.5,\" when you look again "
             "later, you have already spent 1.5 times the suggested time for that question. You know at "
             "once whether to stay with it or move on, remembering that you can never go back to it."),
         2},
        {QStringLiteral("USING THE TEST CADENTOR"), 1},
        {QStringLiteral("For other tests you can use a watch with the cadentor built in; see "
                        "www.example.com/watch."),
         2},
        {QStringLiteral("HINTS FOR USE:"), 1},
        {QStringLiteral(
             "1. The Test Cadentor is a training wheel; with practice, you should only need to refer to "
             "the watch about once every 10 minutes or else during a question that you are bogged down "
             "on."),
         1},
        {QStringLiteral(
             "2. If you are stuck on a question and deciding if you should move on or not, remember that "
             "some questions will respond to brute time investment and others do not."),
         1},
        {QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor."), 0},
    };
    return composePieces(pieces, paragraphBreak);
}

// Returns the How to buy text, which is the same for every section kind. Only the price of the
// five tests comes from the edition, filled into the %1 placeholder by QString::arg; the package
// price stays fixed. For example, a testsPriceDollars of 19 gives "Option #1: you may purchase the
// 5 tests alone for $19".
QString howToBuyText(const Edition& edition, const QString& paragraphBreak) {
    const std::vector<Piece> pieces{
        {QStringLiteral("There are two options:"), 1},
        {QStringLiteral("Option #1: you may purchase the 5 tests alone for $%1")
             .arg(edition.testsPriceDollars),
         1},
        {QStringLiteral(
             "Option #2: Complete Prep Package $29 includes 5 tests, online prep guide and online guide "
             "to the essay section."),
         1},
        {QStringLiteral("Purchase the VANTO tests on our web page: www.example.com/vanto"), 1},
        {QStringLiteral("(Buy or rent the VANTO Cadentor at www.example.com/watch)"), 0},
    };
    return composePieces(pieces, paragraphBreak);
}

} // namespace vanto
