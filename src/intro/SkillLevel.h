#pragma once

#include "editions/Edition.h"

namespace vanto {

struct Module1;

// The skill level chosen on the introduction screen: it chooses the pace schedule that the Test
// Cadentor follows and sets the section settings and start values of the test (the same for
// every level: the level sets the pace, never the difficulty).
void applySkillLevel(Module1& record, SkillOption level);

} // namespace vanto
