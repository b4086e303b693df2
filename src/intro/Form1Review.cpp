#include "intro/Form1.h"

#include "adaptive/QuestionBankFill.h"
#include "answers/SavedTestFile.h"
#include "editions/Edition.h"
#include "platform/Navigator.h"
#include "platform/Services.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"

namespace vanto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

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
