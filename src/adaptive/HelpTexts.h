#pragma once

#include <QString>

// The test screen's help text and Quit's farewell box.
namespace vanto {

// The help that Help shows, composed anew with the paragraph break of the moment: the first
// exam's text for section kinds 0 and 1, the second exam's for kinds 2 to 4. Some editions keep
// an older wording of a few sentences.
QString helpText(int sectionKind, bool olderWording, const QString& paragraphBreak);

// The farewell box of a free math section, for the first exam (kind 0) or the second (kind 2).
QString farewellText(int sectionKind);
inline const QString kFarewellTitle = QStringLiteral("Online Prep Course");

} // namespace vanto
