#include "intro/Form1.h"

#include "adaptive/QuestionBankFill.h"
#include "answers/SavedTestFile.h"
#include "editions/Edition.h"
#include "intro/IntroductionTexts.h"
#include "intro/SkillLevel.h"
#include "intro/StartupTexts.h"
#include "platform/Navigator.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"

namespace vanto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

Form1::Form1(Program program)
    : Screen(QStringLiteral("Form1"))
    , m_program(program) {
    design();
}

void Form1::Form_Load() {
    Module1& m = m_program.record;
    const Edition& edition = m_program.edition;

    m.sectionKind = edition.sectionKind;
    m.freeEdition = 0;
    m.testNumber = edition.testNumber;
    if (m.testNumber == 1 && m.sectionKind == section::kVantoMath)
        m.freeEdition = 1;
    m.printEnabled = 1;
    if (m.freeEdition == 0)
        hintsbutt.setVisible(false);
    m.paragraphBreak = kCrLf + kCrLf;
    Text2.setText(startupInstructionText(m.sectionKind, edition, m.paragraphBreak));
    fillScoreWeightsAtStart(m, edition);
    m.screenWidth = str(m_program.services.metrics.widthTwips());
    hide();
    m_program.screens.load(ScreenId::Splash);
    Label1.setCaption(versionLabel(m.sectionKind, m.testNumber, edition));
    if (m.sectionKind == section::kQurVerbal || m.sectionKind == section::kQurAnalytical)
        Text2.setText(shortQurStartupText(m.paragraphBreak));
}

void Form1::low_Click() {
    applySkillLevel(m_program.record, SkillOption::Low);
}

void Form1::medium_Click() {
    applySkillLevel(m_program.record, SkillOption::Medium);
}

void Form1::high_Click() {
    applySkillLevel(m_program.record, SkillOption::High);
}

void Form1::Command4_Click() {
    m_program.record.running = 1;
    hide();
    m_program.screens.show(ScreenId::Form2);
}

} // namespace vanto

namespace vanto {

void Form1::helpbutt_Click() {
    const Module1& m = m_program.record;
    showText(instructionsText(m.sectionKind, m_program.edition, m.paragraphBreak), helpbutt);
}

void Form1::cadentorbutt_Click() {
    const Module1& m = m_program.record;
    showText(aboutCadentorText(m.sectionKind, m.paragraphBreak), cadentorbutt);
}

void Form1::hintsbutt_Click() {
    showText(howToBuyText(m_program.edition, m_program.record.paragraphBreak), hintsbutt);
}

// The text buttons show their text and mark the chosen button light yellow.
void Form1::showText(const QString& text, CommandButton& chosen) {
    Text2.setText(text);
    for (CommandButton* button : {&hintsbutt, &helpbutt, &cadentorbutt})
        button->setBackColor(button == &chosen ? colors::kLightYellow : kSystemButtonFace);
}

} // namespace vanto

namespace vanto {

// Review Prior Test: reads the edition's saved test back into the record, rebuilds the question
// bank and opens the answer page. A file that is missing or damaged changes nothing.
void Form1::Command1_Click() {
    MessageBoxes& boxes = m_program.services.boxes;
    if (!confirm(boxes,
                 QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"),
                 QStringLiteral("Continue?")))
        return;
    Module1& m = m_program.record;
    const int questions = questionsPerLevelOf(m.sectionKind);
    const BankShape& shape = m_program.edition.bankShape;
    const ScoreRange scores = reachableScores(m.sectionKind, questions);
    const auto read = openSavedTest(
        savedTestPath(m_program.services.dataFolder, m_program.edition),
        {questions, [&shape, questions](int id) { return fillsQuestionId(shape, questions, id); },
         scores.lowest, scores.highest});
    if (const auto* refusal = std::get_if<QString>(&read)) {
        inform(boxes, *refusal, QStringLiteral("Review Prior Test"));
        return;
    }
    m.paragraphBreak = kCrLf;
    m.lineBreak = kCrLf;
    applySavedTest(std::get<SavedTest>(read), m);
    m_program.bank.fillQuestionBank(m);
    hide();
    m_program.screens.show(ScreenId::Form3);
}

} // namespace vanto
