/*
 * Asks before quitting: returns false if the user declines, and true otherwise, after any farewell
 * box has been shown.
 */
#include "app/Quit.h"

#include "adaptive/HelpTexts.h"
#include "adaptive/Module1.h"
#include "app/Program.h"
#include "editions/Edition.h"
#include "platform/Services.h"

namespace vanto {

bool confirmQuit(Program& program) {
    MessageBoxes& boxes = program.services.boxes;
    if (!confirm(boxes, QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Quit?")))
        return false;
    const Module1& m = program.record;
    // The farewell box appears only for an edition with the farewell trait, on the record's test
    // 1, in either math section.
    if (program.edition.farewellOnQuit && m.testNumber == 1 &&
        (m.sectionKind == section::kVantoMath || m.sectionKind == section::kQurMath))
        inform(boxes, farewellText(m.sectionKind), kFarewellTitle);
    return true;
}

} // namespace vanto
