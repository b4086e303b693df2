/*
 * Builds the print screen in its constructor and, on load, centres the two buttons from the
 * record's screen width. Printing hides both buttons and shows the record's print text in Text1,
 * so the printer service is given an image of the screen holding only that text; the buttons come
 * back whether or not printing failed. A successful print, the cancel button and a close by the
 * user all hide this screen and show the answer page again.
 */
#include "answers/Form4.h"

#include "platform/Navigator.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"

#include <cmath>

namespace vanto {

Form4::Form4(Program program)
    : Screen(QStringLiteral("Form4"))
    , m_program(program) {
    setCaption(QStringLiteral("Print Question"));
    setBackColor(kSystemHighlight);
    const Font large{QStringLiteral("MS Sans Serif"), 12, true};
    Command1.setCaption(QStringLiteral("Is printer ready?"));
    Command1.setPlace(0, 2400, 2535, 735);
    Command1.setBackColor(0x80FF80);
    Command1.setFont(large);
    Command2.setCaption(QStringLiteral("Cancel printing"));
    Command2.setPlace(0, 3360, 2535, 735);
    Command2.setBackColor(0x8080FF);
    Command2.setFont(large);
    Text1.setPlace(120, 0, 9195, 8535);
    Text1.setVisible(false);
    setStackingOrder({&Text1, &Command1, &Command2});
    setTabOrder({&Command1, &Command2, &Text1});
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

void Form4::Form_Load() {
    // The two buttons stand one above the other, their left edges 900 twips left of the middle.
    const double left = (m_program.record.screenWidth.trimmed().toDouble() - 1800) / 2;
    Command1.setLeft(static_cast<int>(std::lround(left)));
    Command2.setLeft(static_cast<int>(std::lround(left)));
}

void Form4::Command1_Click() {
    Text1.setVisible(true);
    Command1.setVisible(false);
    Command2.setVisible(false);
    Text1.setText(m_program.record.printText);
    // The image is taken while Text1 is the only visible control, which is why the buttons are
    // hidden first and restored only after this call.
    const std::optional<QString> failure = m_program.services.printer.printImage(image());
    Text1.setVisible(false);
    Command1.setVisible(true);
    Command2.setVisible(true);
    if (failure) {
        // Nothing was printed: the print screen stays, so the user can try again or cancel.
        inform(m_program.services.boxes, QStringLiteral("The page could not be printed. %1").arg(*failure),
               QStringLiteral("Print Question"));
        return;
    }
    hide();
    m_program.screens.show(ScreenId::Form3);
}

bool Form4::closeByUser() {
    // The close is handled as a cancel: Command2_Click hides this screen and shows the answer
    // page.
    Command2_Click();
    return false;
}

void Form4::Command2_Click() {
    hide();
    m_program.screens.show(ScreenId::Form3);
}

} // namespace vanto
