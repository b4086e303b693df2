#include "adaptive/Form2.h"

#include "adaptive/Form2Layout.h"
#include "editions/Edition.h"
#include "platform/Services.h"
#include "shared/Module1.h"

namespace vanto {

Form2::Form2(Program program)
    : Screen(QStringLiteral("Form2"))
    , Timer1(*this, program.services.timers, QStringLiteral("Timer1"), [this] { Timer1_Timer(); })
    , m_program(program) {
    design();
}

double Form2::clockReading() const {
    return m_program.services.clock.secondsSinceMidnight();
}

void Form2::Form_Load() {
    Module1& m = record();
    // The main loop sets CR LF on every running tick; until then a line break is CR alone.
    m.lineBreak = QStringLiteral("\r");
    // Verbal and the second exam's other sections read their passages with single line ends, and
    // their answer texts are a little smaller.
    if (m.sectionKind == section::kVantoVerbal || m.sectionKind > section::kQurMath) {
        m.paragraphBreak = QStringLiteral("\r\n");
        for (TextBox* box : answerBoxes())
            box->setFontSize(8);
    }
    if (!isNarrowScreen(m.screenWidth)) {
        Shape1.setLeft(5140);
        Shape2.setLeft(5140);
    } else {
        for (TextBox* box : answerBoxes()) {
            box->setFontBold(false);
            box->setFontSize(6);
        }
        Questiontext.setFontBold(false);
        questiontext2.setFontBold(false);
    }
    Timer1.setInterval(1);
    Timer1.setEnabled(true);
}

} // namespace vanto
