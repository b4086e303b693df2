#pragma once

#include <QString>

namespace vanto {

struct Edition;

// The instruction text that the introduction screen shows at start, composed with the
// paragraph break of the moment: the first exam's for section kinds 0 and 1, the second exam's
// for kinds 2 to 4.
QString startupInstructionText(int sectionKind, const Edition& edition, const QString& paragraphBreak);

// The short text that replaces it for the second exam's verbal and analytical sections.
QString shortQurStartupText(const QString& paragraphBreak);

// The version label: the section's title, the test number and the build's version.
QString versionLabel(int sectionKind, int testNumber, const Edition& edition);

} // namespace vanto
