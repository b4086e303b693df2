#pragma once

#include "adaptive/Bank.h"
#include "editions/Edition.h"

// The question bank that the build compiles into an edition, read from its edition folder (the
// test's environment names the folder in VANTO_EDITIONS_DIR).
namespace vanto::test {

// The edition's bank; an empty bank of the edition's section length when it has none yet. A bank
// that breaks a rule fails the calling test.
Bank editionBank(const Edition& edition);

// Whether the edition has a bank file.
bool hasBank(const Edition& edition);

} // namespace vanto::test
