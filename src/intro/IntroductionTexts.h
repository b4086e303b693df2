#pragma once

#include <QString>

namespace vanto {

struct Edition;

// The texts that the introduction screen's three text buttons show, composed with the paragraph
// break of the moment: the first exam's for section kinds 0 and 1, the second exam's for 2 to 4.
QString instructionsText(int sectionKind, const Edition& edition, const QString& paragraphBreak);
QString aboutCadentorText(int sectionKind, const QString& paragraphBreak);
QString howToBuyText(const Edition& edition, const QString& paragraphBreak);

} // namespace vanto
