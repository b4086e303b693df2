#pragma once

#include "adaptive/Bank.h"

namespace vanto {

struct Edition;

// The edition's question bank, compiled into its executable. The build has checked it; an
// edition without a bank file yet gets an empty bank.
Bank loadEmbeddedBank(const Edition& edition);

} // namespace vanto
