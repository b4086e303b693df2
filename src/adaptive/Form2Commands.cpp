#include "adaptive/Form2.h"
#include "shared/Quit.h"

#include "adaptive/HelpTexts.h"
#include "editions/Edition.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"

namespace vanto {

void Form2::Command2_Click() {
    Module1& m = record();
    m.timeHidden += 1;
    if (m.timeHidden == 1) {
        TIMELEFT.setVisible(false);
        pace.setVisible(false);
        Command2.setCaption(QStringLiteral("show time"));
    } else {
        m.timeHidden = 0;
        TIMELEFT.setVisible(true);
        pace.setVisible(true);
        Command2.setCaption(QStringLiteral("hide time"));
    }
}

void Form2::pause_Click() {
    Module1& m = record();
    // With the help shown the clock is already stopped, since the help opened; that stop goes on
    // under the Pause box and ends when the help closes, so it is left whole out of the test time.
    const bool ownStop = !m_helpShown;
    m.running = 0;
    pause.setBackColor(colors::kLightYellow);
    if (ownStop)
        m.pauseStart = clockReading();
    inform(m_program.services.boxes,
           QStringLiteral(
               "Test is now paused, press OK to continue. (NOTE: this feature is not available test day.)"),
           QStringLiteral("Pause"));
    pause.setBackColor(colors::kGrey);
    if (ownStop) {
        m.running = 1;
        m.clockStart += clockReading() - m.pauseStart;
    }
}

void Form2::helpbutt_Click() {
    Module1& m = record();
    if (m.running == 0) {
        m.running = 1;
        helpbutt.setBackColor(colors::kGrey);
        m.clockStart += clockReading() - m.pauseStart;
        Text2.setVisible(false);
        helpbutt.setCaption(QStringLiteral("Help"));
        pauseflash.setVisible(false);
        m.paragraphBreak = m_paragraphBreakBeforeHelp;
        m_helpShown = false;
        return;
    }
    helpbutt.setBackColor(colors::kLightYellow);
    m.pauseStart = clockReading();
    Text2.setVisible(true);
    m.running = 0;
    m_helpShown = true;
    // The help reads with blank lines between its paragraphs; the value before comes back on
    // closing, so that the questions keep the breaks they had.
    m_paragraphBreakBeforeHelp = m.paragraphBreak;
    m.paragraphBreak = QStringLiteral("\r\n\r\n");
    Text2.setText(helpText(m.sectionKind, m_program.edition.olderWording, m.paragraphBreak));
    helpbutt.setCaption(QStringLiteral("Continue?"));
    pauseflash.setVisible(true);
}

void Form2::Command1_Click() {
    if (!confirm(m_program.services.boxes, QStringLiteral("Are you sure you want to end the test section?"),
                 QStringLiteral("Quit?")))
        return;
    record().running = 0;
    endSection();
}

bool Form2::closeByUser() {
    quit_Click();
    return false;
}

void Form2::quit_Click() {
    if (confirmQuit(m_program))
        m_program.services.end.endNow();
}

} // namespace vanto
