#pragma once

#include <QString>

// The test screen's help text.
namespace vanto {

// The help that Help shows, composed anew with the paragraph break of the moment: the first
// exam's text for section kinds 0 and 1, the second exam's for kinds 2 to 4. Some editions keep
// an older wording of a few sentences.
QString helpText(int sectionKind, bool olderWording, const QString& paragraphBreak);

} // namespace vanto
