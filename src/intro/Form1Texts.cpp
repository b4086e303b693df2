/*
 * Backs the three text buttons. Each builds its text from the record's section kind and current
 * paragraph break, plus the edition where needed. It passes that text to showText, which puts it
 * in Text2 and gives only the chosen button the light-yellow color.
 */
#include "intro/Form1.h"

#include "intro/IntroductionTexts.h"
#include "platform/Units.h"
#include "shared/Module1.h"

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
