/*
 * Fills a TestProgram's record as a finished section would leave it, so that answer-page tests can
 * open Form3 on known data. The constructor writes the edition settings and, for every bank id, a
 * stem, five choices and an explanation that each carry that id, so a shown text reveals which id
 * a row used. answer, answerAll and endWhileShown then fill the per-position entries. open comes
 * last, because showing Form3 runs its load on the record.
 */
#include "FinishedSection.h"

#include "platform/NumberText.h"

namespace vanto::test {

namespace {

// Positions per section, indexed by sectionKind 0 to 4; kind 0 has 37, so its first id is 38.
constexpr int kSectionLength[] = {37, 41, 28, 30, 35};

} // namespace

// program is built from m_edition and m binds to program.record. This works because the members
// are declared in that order.
FinishedSection::FinishedSection(const Edition& edition, int screenWidthTwips)
    : m_edition(edition)
    , program(m_edition, screenWidthTwips)
    , m(program.record)
    , length(kSectionLength[edition.sectionKind]) {
    m.sectionKind = edition.sectionKind;
    m.testNumber = edition.testNumber;
    m.printEnabled = 1;
    m.screenWidth = str(screenWidthTwips);
    m.questionsPerLevel = length;
    m.position = 1;
    m.score = Tenths::whole(30);
    m.paragraphBreak = QStringLiteral("\r\n\r\n"); // as the introduction screen leaves it
    m.lineBreak = QStringLiteral("\r\n");
    for (int id = 1; id <= kLastQuestionId; ++id) {
        m.questionStem[id] = QStringLiteral("Stem %1").arg(id);
        m.choiceA[id] = QStringLiteral("a%1").arg(id);
        m.choiceB[id] = QStringLiteral("b%1").arg(id);
        m.choiceC[id] = QStringLiteral("c%1").arg(id);
        m.choiceD[id] = QStringLiteral("d%1").arg(id);
        m.choiceE[id] = QStringLiteral("e%1").arg(id);
        m.explanation[id] = QStringLiteral("Why %1").arg(id);
    }
    // Kinds 0 and 2 get no passages.
    if (edition.sectionKind != 0 && edition.sectionKind != 2)
        for (int group : {2, 8, 12, 22, 32})
            m.passage[group] = QStringLiteral("Passage %1").arg(group);
}

void FinishedSection::answer(int position, int choice, int right, int minutes, int seconds, int paceTenths) {
    const int id = questionIdAt(length, position);
    m.askedId[position] = id;
    m.correctChoice[id] = right;
    m.answerChoice[position] = choice;
    m.minutesSpent[position] = minutes;
    m.secondsRest[position] = seconds;
    m.paceFactor[position] = Tenths{paceTenths};
    m.position = position + 1;
}

void FinishedSection::answerAll(std::initializer_list<int> wrongPositions) {
    for (int position = 1; position <= length; ++position) {
        const bool wrong =
            std::find(wrongPositions.begin(), wrongPositions.end(), position) != wrongPositions.end();
        // Right choices cycle 2, 3, 4, 5, 1 from position 1. A wrong circle is the next choice,
        // wrapping 5 to 1.
        const int right = position % 5 + 1;
        answer(position, wrong ? right % 5 + 1 : right, right);
    }
}

void FinishedSection::endWhileShown(int position, int right, std::optional<int> circle) {
    const int id = questionIdAt(length, position);
    m.askedId[position] = id;
    m.correctChoice[id] = right;
    m.answerChoice[position] = circle;
}

Form3& FinishedSection::open() {
    program.screens.show(ScreenId::Form3);
    return program.screens.form3();
}

Edition dormantEdition(int sectionKind, int testNumber) {
    Edition e;
    e.name = "dormant";
    e.sectionKind = sectionKind;
    e.testNumber = testNumber;
    return e;
}

} // namespace vanto::test
