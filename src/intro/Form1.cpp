/*
 * Builds the introduction screen from its program and lays it out at once. The load step copies
 * the edition's section kind and test number into the shared record, then fills the score weights
 * and the start-up text. It then hides this screen and loads the splash.
 */
#include "intro/Form1.h"

#include "editions/Edition.h"
#include "intro/StartupTexts.h"
#include "platform/Navigator.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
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
    // Only test 1 of the math section counts as free; every other edition hides hintsbutt.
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

} // namespace vanto
