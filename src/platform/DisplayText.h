#pragma once

#include <QString>

namespace vanto {

// The program composes its texts with CR LF (and, in one label, LF CR) as line breaks; Qt's
// widgets break lines at LF alone. Each CR LF, LF CR, lone CR or lone LF becomes one LF.
QString toDisplayText(const QString& text);

// A text typed by the user back into the program's CR LF form.
QString fromDisplayText(const QString& text);

} // namespace vanto
