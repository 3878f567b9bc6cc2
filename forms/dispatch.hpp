// SPDX-License-Identifier: MIT
#pragma once
// What both checks do after ESC on a set-up form besides their own checks:
// the opening steps (quit, return to the opening menu, notation), the closing
// steps (display mode, old or new graph, geometry and palette), the colour
// step, and the way back to the form after a function that cannot be read.
#include <optional>

#include "forms/context.hpp"
#include "forms/stage.hpp"

namespace zylo {

// Entry 1 and no last key. Then "quit?  " answered yes switches to text
// mode, clears and ends the program (Stage::ended); "Return to opening
// menu?  " answered yes is set back to no and restarts from the welcome
// screen (Stage::opening). Otherwise returns nothing: the checks come next.
std::optional<Stage> dispatch_opening_steps(ProgramContext& ctx);

// Derives over_old_graph and enters the plot screen of the display mode
// (plot2d/plot_screen.hpp). `display` is the row of the settings' display
// mode, looked up once for the whole dispatch.
void dispatch_closing_steps(ProgramContext& ctx, const DisplayMode& display);

// The colour step for a new or the same colour: a new one takes the other
// second colour, the same lowers curve_color so the plotter's advance gives the previous
// curve's colour again. Taken once the texts are translated, so a graph that
// is not drawn leaves the colours as they were.
void step_curve_colors(PlotSettings& settings);

// A function text could not be read and its message is on the screen: it
// stays there until a key, then the plot screen is left and `form` comes
// back with every value as it was and `entry`, the entry of that text,
// selected.
Stage back_after_function_error(ProgramContext& ctx, int entry, Stage form);

}  // namespace zylo
