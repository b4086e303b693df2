#pragma once

#include <QString>

namespace vanto {

// The two wordings of the column help: the one the answer page opens with, and the one its
// button brings up later.
enum class ColumnHelpWording { Load, Button };

// The text that explains the columns of the results table and the pace analysis behind TC,
// composed with the paragraph break given. olderLastLine keeps the older last line in the
// button's wording (the load's wording always has it).
QString columnHelpText(ColumnHelpWording wording, bool olderLastLine, const QString& paragraphBreak);

} // namespace vanto
