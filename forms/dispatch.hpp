#pragma once
// What both checks do after ESC on a set-up form besides their own checks:
// the opening steps (quit, return to the opening menu, notation), the closing
// steps (display mode, colour step, old or new graph, geometry and palette).
#include <optional>

#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Entry 1 and last_key "%". Then "quit?  " "yes" switches to text mode,
// clears and ends the program (Stage::ended); "Return to opening menu?  "
// "yes" is set back to "no " and restarts from the welcome screen
// (Stage::opening). Otherwise sets notation_letter and returns nothing: the
// checks come next.
std::optional<Stage> dispatch_opening_steps(ProgramContext& ctx);

// Puts the display mode into effect (display_letter and mode), steps the
// colours for "new " or "same", derives over_old_graph, clears the screen and
// selects the display geometry; in "ega" enters mode 9 again with the plot
// palette and colours 8 on 32.
void dispatch_closing_steps(ProgramContext& ctx);

}  // namespace zylo
