/*
 * Two shortcuts over MessageBoxes::ask: inform ignores the answer of an OK box, and confirm is
 * true only on Yes.
 */
#include "platform/Services.h"

namespace vanto {

void inform(MessageBoxes& boxes, const QString& text, const QString& title) {
    boxes.ask({text, BoxIcon::Information, BoxButtons::Ok, title});
}

bool confirm(MessageBoxes& boxes, const QString& text, const QString& title) {
    return boxes.ask({text, BoxIcon::Question, BoxButtons::YesNo, title}) == BoxAnswer::Yes;
}

} // namespace vanto
