#include "intro/Form1.h"

#include "intro/SkillLevel.h"
#include "platform/Navigator.h"
#include "shared/Module1.h"

namespace vanto {

// The skill options choose the Test Cadentor's pace and set the start values of the test; Press
// to Start opens the test screen.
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
