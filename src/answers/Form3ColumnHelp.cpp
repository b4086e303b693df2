/*
 * Toggles the column help over the answer page's text area and keeps its open state in the
 * record's howToShown flag.
 */
#include "answers/Form3.h"

#include "answers/ColumnHelpText.h"
#include "editions/Edition.h"
#include "platform/Units.h"
#include "shared/Module1.h"

namespace vanto {

namespace {

// Closed by its own button the help leaves the button red, to show where it went.
constexpr int kClosedByButton = colors::kRed;
const QString kClosedCaption = QStringLiteral("How to use this page");

} // namespace

void Form3::Command2_Click() {
    toggleColumnHelp(ColumnHelpWording::Button);
}

void Form3::toggleColumnHelp(ColumnHelpWording wording) {
    Module1& m = m_program.record;
    // howToShown is 1 only while the help is open; any other value opens it.
    if (m.howToShown == 1) {
        m.howToShown = 0;
        Command2.setBackColor(kClosedByButton);
        Command2.setCaption(kClosedCaption);
        Text2.setVisible(false);
        return;
    }
    m.howToShown = 1;
    Command2.setBackColor(colors::kLightYellow);
    // The record's paragraph break is set before composing and stays set, so later compositions
    // from the record use it too.
    m.paragraphBreak = QStringLiteral("\r\n");
    Text2.setText(columnHelpText(wording, m_program.edition.olderWording, m.paragraphBreak));
    Text2.setVisible(true);
    Command2.setCaption(QStringLiteral("Clear Help"));
}

} // namespace vanto
