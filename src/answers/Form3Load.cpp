#include "answers/Form3.h"

#include "answers/ResultsRules.h"
#include "editions/Edition.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"

#include <algorithm>
#include <iterator>

namespace vanto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Below this width (in twips) the text areas are narrowed and their text enlarged.
constexpr int kNarrowScreen = 11000;
constexpr int kNarrowTextAreaWidth = 5000;
constexpr double kNarrowFontSize = 10;

// The last row shown for each section kind (the section length).
constexpr int kLastRowShown[] = {37, 41, 28, 30, 35};
// Rows 38-41 are filled only in the verbal section; elsewhere their time cells stay blank.
constexpr int kLastCommonRow = 37;

int lastRowShown(int sectionKind) {
    const bool known = sectionKind >= 0 && sectionKind < static_cast<int>(std::size(kLastRowShown));
    return known ? kLastRowShown[sectionKind] : kResultRows;
}

int lastRowWritten(int sectionKind) {
    return sectionKind == section::kVantoVerbal ? kResultRows : kLastCommonRow;
}

} // namespace

Form3::Form3(Program program)
    : Screen(QStringLiteral("Form3"))
    , m_program(program) {
    design();
}

void Form3::Form_Load() {
    Module1& m = m_program.record;

    m.paragraphBreak = kCrLf;
    m.lineBreak = kCrLf;
    if (m.printEnabled == 1) {
        Command4.setVisible(true);
        Command5.setVisible(true);
    }
    toggleColumnHelp(ColumnHelpWording::Load);
    if (m.testNumber == 1)
        inform(m_program.services.boxes,
               QStringLiteral("Press the green buttons to view each question's explanation"),
               QStringLiteral("Explanations"));
    writeLetters();
    fitTextAreasToScreen();
    showRowsOfSection();
    writeCells();
    judgeAnswers();
    writeSubscores();
    writeSectionScore();
}

void Form3::writeLetters() {
    Module1& m = m_program.record;
    // A damaged saved file could claim a longer section than the page has rows.
    const int last = std::min(m.questionsPerLevel, kResultRows);
    for (int i = 1; i <= last; ++i) {
        if (const QString letter = choiceLetter(orZero(m.answerChoice[i])); !letter.isEmpty())
            m.answerLetter[i] = letter;
        if (const QString letter = choiceLetter(rightChoiceAt(m, i)); !letter.isEmpty())
            m.rightLetter[i] = letter;
    }
}

void Form3::fitTextAreasToScreen() {
    if (screenWidthTwips(m_program.record) >= kNarrowScreen)
        return;
    for (TextBox* area : {&expq, &Text2}) {
        area->setWidth(kNarrowTextAreaWidth);
        area->setFontSize(kNarrowFontSize);
    }
}

void Form3::showRowsOfSection() {
    for (int row = lastRowShown(m_program.record.sectionKind) + 1; row <= kResultRows; ++row) {
        numberLabel(row).setVisible(false);
        ans(row).setVisible(false);
        rans(row).setVisible(false);
        exp(row).setVisible(false);
        // The time cells of rows 38-41 stay: blank outside the verbal section, they show nothing.
        if (row <= kLastCommonRow)
            sec(row).setVisible(false);
    }
}

void Form3::writeCells() {
    const Module1& m = m_program.record;
    const int last = lastRowWritten(m.sectionKind);
    for (int row = 1; row <= last; ++row)
        rans(row).setText(m.rightLetter[row]);
    for (int row = 1; row <= last; ++row)
        ans(row).setText(m.answerLetter[row]);
    for (int row = 1; row <= last; ++row) {
        sec(row).setText(timeText(m, row));
        if (m.paceFactor[row] && *m.paceFactor[row] > kDoublePace)
            sec(row).setForeColor(colors::kBlue);
    }
}

void Form3::judgeAnswers() {
    Module1& m = m_program.record;
    for (int n = 1; n <= kResultRows; ++n) {
        if (!isJudged(n, m.sectionKind))
            continue;
        if (orZero(m.answerChoice[n]) != rightChoiceAt(m, n)) {
            ans(n).setForeColor(colors::kRed);
        } else if (orZero(m.askedId[n]) > 0) {
            MaybeInt& counter = rightAnswerCounter(m, n);
            counter = orZero(counter) + 1;
        }
    }
}

void Form3::writeSubscores() {
    const Module1& m = m_program.record;
    if (m.sectionKind != section::kVantoVerbal)
        return;
    scoretext.setVisible(true);
    // Each line ends LF CR. The reasoning count is joined without a leading blank; when no
    // reasoning answer was right it still reads 0, as the other two lines do.
    scoretext.setCaption(QStringLiteral("Reading Comp: ") + str(orZero(m.correctReadingComp)) +
                         QStringLiteral(" of 14\n\rGrammar: ") + str(orZero(m.correctGrammar)) +
                         QStringLiteral(" of 12\n\rReasoning: ") +
                         plain(static_cast<long long>(orZero(m.correctReasoning))) +
                         QStringLiteral(" of 15"));
}

} // namespace vanto
