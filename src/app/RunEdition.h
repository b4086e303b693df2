#pragma once

namespace vanto {

struct Edition;

// Starts the program of one edition on the real platform and runs it until it ends.
int runEdition(const Edition& edition, int argc, char** argv);

} // namespace vanto
