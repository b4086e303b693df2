/*
 * Asks whether to quit and, when the user agrees, may show a farewell box before reporting the
 * choice. The farewell appears only when the edition enables it, testNumber is 1 and the section
 * is one of the two math kinds. Its wording names the exam that sectionKind selects.
 */
#include "shared/Quit.h"

#include "editions/Edition.h"
#include "platform/Services.h"
#include "shared/Module1.h"
#include "shared/Program.h"

namespace vanto {

namespace {

const QString kFarewellTitle = QStringLiteral("Online Prep Course");

// The farewell box of a free math section, for the first exam (kind 0) or the second (kind 2).
QString farewellText(int sectionKind) {
    // Every kind other than kQurMath gets the first exam's name and address.
    const bool qur = sectionKind == section::kQurMath;
    const QString exam = qur ? QStringLiteral("QUR") : QStringLiteral("VANTO");
    const QString address =
        qur ? QStringLiteral("qur-support@example.com") : QStringLiteral("support@example.com");
    return QStringLiteral(
               "We hope you have found our free %1 MATH section useful. If you have any questions, "
               "please write to us at %2. Tallowmere Prep offers 5 complete %1 CAT tests as part of "
               "its online prep course. For more information, visit our web site at www.example.com.")
        .arg(exam, address);
}

} // namespace

bool confirmQuit(Program& program) {
    MessageBoxes& boxes = program.services.boxes;
    // Declining returns false at once, so no farewell is shown.
    if (!confirm(boxes, QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Quit?")))
        return false;
    const Module1& m = program.record;
    if (program.edition.farewellOnQuit && m.testNumber == 1 &&
        (m.sectionKind == section::kVantoMath || m.sectionKind == section::kQurMath))
        inform(boxes, farewellText(m.sectionKind), kFarewellTitle);
    return true;
}

} // namespace vanto
