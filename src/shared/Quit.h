#pragma once

namespace vanto {

struct Program;

// Quit's question "Are you sure you want to quit?" and, in the editions that show it, the
// farewell box of a free math section. True when the user chose to quit; the caller then ends
// the program.
bool confirmQuit(Program& program);

} // namespace vanto
