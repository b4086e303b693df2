#include "answers/Form3.h"

#include "answers/SavedTestFile.h"
#include "platform/Navigator.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"
#include "shared/Quit.h"

namespace vanto {

// Save Test: writes the section to the edition's saved-test file. The file is replaced whole or
// not at all; a failed save says why and leaves the button as it was.
void Form3::Command3_Click() {
    const QString path = savedTestPath(m_program.services.dataFolder, m_program.edition);
    if (const auto failure = saveTestFile(path, savedTestOf(m_program.record))) {
        inform(m_program.services.boxes, QStringLiteral("The test could not be saved. %1").arg(*failure),
               QStringLiteral("Save Test"));
        return;
    }
    Command3.setBackColor(colors::kLightYellow);
    Command3.setCaption(QStringLiteral("Test Saved"));
}

// Print Text Area: hands the text on show (the column help while it is open, else the text area)
// to the print screen.
void Form3::Command4_Click() {
    m_program.record.printText = Text2.visible() ? Text2.text() : expq.text();
    m_program.screens.show(ScreenId::Form4);
}

// Print Screen: prints the answer page as it is displayed.
void Form3::Command5_Click() {
    if (const auto failure = m_program.services.printer.printImage(image()))
        inform(m_program.services.boxes, QStringLiteral("The page could not be printed. %1").arg(*failure),
               QStringLiteral("Print Screen"));
}

// Quit: after confirmation (and the farewell box where the edition shows it) the program ends at
// once; nothing is saved on the way out.
bool Form3::closeByUser() {
    Command1_Click();
    return false;
}

void Form3::Command1_Click() {
    if (!confirmQuit(m_program))
        return;
    hide();
    m_program.screens.show(ScreenId::Form1);
    unload();
    m_program.services.end.endNow();
}

} // namespace vanto
