/*
 * Builds the introduction screen's instruction texts and the version label from fixed English
 * text. The section kind picks the exam, and the edition's olderWording flag picks a few word
 * forms. Each instruction text is a list of Piece values, each a text with a number, passed
 * together with the caller's paragraph break to composePieces, which puts out the pieces in list
 * order.
 */
#include "intro/StartupTexts.h"

#include "adaptive/InstructionPieces.h"
#include "editions/Edition.h"
#include "platform/NumberText.h"
#include "platform/TextPieces.h"

#include <vector>

namespace vanto {

namespace {

// Shared by the start-up texts of both exams.
const char* const kAnswerHowStart =
    "Fill in the circles with a click. To change an answer, click a different circle. To finalize an "
    "answer double-click the NEXT QUESTION button. You cannot go back to earlier questions, and you "
    "cannot skip questions without putting in an answer ";

// Section titles of the version label, by section kind; the second exam's math title has no
// trailing blank.
constexpr const char* kLabelPrefixes[] = {"Math Section Test ", "Verbal Section Test ",
                                          "QUR-Math Section Test", "QUR-Verbal Section Test ",
                                          "QUR-Analytical Section Test "};

// kAnswerHowStart ends in a blank, so the ending is appended directly and reads as the close of
// its last sentence.
QString answerPiece(const char* ending) {
    return QString::fromLatin1(kAnswerHowStart) + QString::fromLatin1(ending);
}

} // namespace

// Kinds below section::kQurMath get the first exam's text; every other value, out-of-range ones
// included, gets the second exam's text, because nothing here checks the range.
QString startupInstructionText(int sectionKind, const Edition& edition, const QString& paragraphBreak) {
    const bool older = edition.olderWording;
    // Older editions write the number as a numeral ("5") where newer ones spell it out. This
    // ending completes the timing sentence, which stops at "will not show seconds ".
    const QString finalMinutes = older ? QStringLiteral("until the final 5 minutes.")
                                       : QStringLiteral("until the final five minutes.");
    if (sectionKind < section::kQurMath) {
        std::vector<Piece> pieces{
            {QStringLiteral("VANTO Instructions"), 1},
            {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
            {answerPiece(older ? "(as is the case on test day)." : "(this is how the VANTO works)."), 2},
            {QStringLiteral("TIMING"), 1},
            {QStringLiteral(
                 "You have 75 minutes to complete the Quantitative (Math) Section and 75 minutes to "
                 "complete the Verbal section. Note: the clock on test day will not show seconds ") +
                 finalMinutes,
             2},
            {QStringLiteral("(QUANTITATIVE) MATH HELP"), 1},
            {QStringLiteral(
                 "A Data Sufficiency question consists of a question and two statements labeled (1) "
                 "and (2). Decide whether the data given in the statements are SUFFICIENT for solving "
                 "the question. Every Data Sufficiency question has five choices:"),
             1},
        };
        // The Data Sufficiency choices are appended right after the sentence that ends "five
        // choices:", and the grammar heading and piece follow them, so the order of these calls is
        // the order of the text.
        appendPieces(pieces, dataSufficiencyAnswerPieces(BothTogetherWording::Neither, 3));
        pieces.push_back({QStringLiteral("GRAMMAR QUESTIONS: (on the verbal section)"), 1});
        pieces.push_back(grammarInstructionPiece(0));
        return composePieces(pieces, paragraphBreak);
    }
    // The second exam always uses the "(as is the case on test day)." ending. Here olderWording
    // changes only the final-minutes wording, the count in the antonym example and the
    // sentence-completion wording.
    const std::vector<Piece> pieces{
        {QStringLiteral("QUR Instructions"), 1},
        {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
        {answerPiece("(as is the case on test day)."), 2},
        {QStringLiteral("TIMING"), 1},
        {QStringLiteral(
             "You have 45 minutes to complete the Quantitative (Math) Section, 30 minutes to complete "
             "the Verbal section, and 60 minutes to complete the Analytical section. Note: the clock "
             "on test day will not show seconds ") +
             finalMinutes,
         2},
        {QStringLiteral("(Quantitative) MATH HELP"), 1},
        {QStringLiteral(
             "Quantitative Comparison questions consist of a question and two answers in two columns: "
             "(A) and (B). Choose one of the four answer choices depending on how (A) and (B) relate "
             "to each other. (1) If the quantity in column A is greater; (2) If the quantity in "
             "column B is greater, (3) If the two quantities equal; (4) If the relationship cannot be "
             "determined from the given information"),
         2},
        {QStringLiteral("(QUR-Verbal) VERBAL HELP"), 1},
        {QStringLiteral("ANTONYMS consist of a single word and then 5 choices. All QUESTIONS WITH ONE WORD "
                        "FOLLOWED BY A COLON ARE ANTONYMS. For example, \"HOT:\" would be followed by ") +
             (older ? QStringLiteral("5") : QStringLiteral("five")) +
             QStringLiteral(" answer choices. The opposite of HOT is COLD."),
         1},
        {QStringLiteral(
             "ANALOGIES consist of two words separated by a colon, and every question of two words "
             "separated by a colon is an analogy. Identify how the two words are related, then find "
             "the answer choice whose two words are related in the same way. For example, CLOCK : "
             "TIME is analogous to SPEEDOMETER : SPEED, since a CLOCK measures TIME and a "
             "SPEEDOMETER measures SPEED. "),
         1},
        {QStringLiteral("SENTENCE COMPLETION consists of a sentence with ") +
             (older ? QStringLiteral("underlined spaces")
                    : QStringLiteral("underlined or bracketed spaces")) +
             QStringLiteral(
                 ". You must pick the most appropriate word (or words) to fit into the sentence. "),
         0},
    };
    return composePieces(pieces, paragraphBreak);
}

// Depends on no edition. Its answer sentence is written out in full rather than built from
// kAnswerHowStart, and it names the continue button instead of NEXT QUESTION.
QString shortQurStartupText(const QString& paragraphBreak) {
    const std::vector<Piece> pieces{
        {QStringLiteral("QUR Instructions"), 1},
        {QStringLiteral("HOW TO ANSWER QUESTIONS"), 1},
        {QStringLiteral("Fill in the circles with a click. To change an answer, click a different circle. To "
                        "finalize answer double-click the continue button. You cannot go back to earlier "
                        "questions and you cannot skip questions without putting in an answer."),
         1},
        {QStringLiteral("TIMING"), 1},
        {QStringLiteral(
             "You have 45 minutes to complete the Quantitative (Math) Section, 30 minutes to complete "
             "the Verbal section, and 60 minutes to complete the Analytical."),
         1},
    };
    return composePieces(pieces, paragraphBreak);
}

// The bounds check keeps sectionKind a valid index into the five entries of kLabelPrefixes; any
// kind outside it yields an empty label.
QString versionLabel(int sectionKind, int testNumber, const Edition& edition) {
    if (sectionKind < 0 || sectionKind > section::kQurAnalytical)
        return QString();
    // Only the first exam's math kind takes buildVersion; every other kind takes
    // buildVersionOtherKinds.
    const char* version =
        sectionKind == section::kVantoMath ? edition.buildVersion : edition.buildVersionOtherKinds;
    // The second exam's verbal and analytical labels put the colon right after the number.
    const QString separator =
        sectionKind > section::kQurMath ? QStringLiteral(": V. ") : QStringLiteral(" : V. ");
    // For example, kinds 0, 1 and 2 get " : V. " between the number and the version, while kinds 3
    // and 4 get ": V. ".
    return QString::fromLatin1(kLabelPrefixes[sectionKind]) + str(testNumber) + separator +
           QString::fromLatin1(version);
}

} // namespace vanto
