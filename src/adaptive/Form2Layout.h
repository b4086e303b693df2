#pragma once

#include <QString>

#include <optional>

// The test screen's layout rules that do not depend on its controls.
namespace vanto {

// Narrow below 12000 twips (a screen under 800 pixels). The width is held as caption text with
// its leading blank (" 12000") and compared as a number; an empty width counts as 0.
bool isNarrowScreen(const QString& screenWidth);

// Positions that share one reading passage, shown beside each of their questions.
struct PassageGroup {
    int first = 0;
    int last = 0;
};

// The passage group of a position in the verbal and second-exam section kinds, if any.
std::optional<PassageGroup> passageGroupAt(int sectionKind, int position);

// What the passage box shows for a group: the passage, under its heading where the kind and width
// class call for one.
QString passageBoxText(int sectionKind, bool narrow, PassageGroup group, const QString& passage,
                       const QString& paragraphBreak);

} // namespace vanto
