// SPDX-License-Identifier: MIT
#pragma once
// The graphics screen of a two-dimensional graph before its curve is drawn:
// colours, the old picture or a fresh frame with its labels, and the colour
// of the next curve.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// Steps curve_color for the next 2-D curve (10 to 15 and round again in
// "ega", 1 and 2 in "cga lo", always 1 in "cga hi") and returns it. A value
// of 16 or more, which 3-D plots can leave, is not wrapped, but a step that
// lands on a colour the mode draws in the background's attribute goes on to
// the next colour it draws visibly (32 becomes 33).
int advance_curve_color(PlotSettings& settings, const DisplayMode& display);

// Puts the saved picture back: the top band at (0, 0), the bottom band at
// its own row. A picture that is missing or was saved in another display
// mode is not shown; the result says whether anything was put back.
bool restore_saved_picture(const PlotParts& plot);

// Colours and a cleared screen, then the old picture (when drawing over the
// old graph and there is one in this mode) or the frame of the kind of graph.
void prepare_plot_screen(const PlotParts& plot);

}  // namespace zylo
