// SPDX-License-Identifier: MIT
#pragma once
// The plot screen and its one owner: the dispatch enters it (display mode,
// palette, cleared screen), readies it for the graph once the texts are
// translated, and leaves it (back to text mode) after the key that ends the
// plot; the plotters only draw on it. Also the colour of the next 2-D curve
// and the saved picture put back.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// Puts the display mode into effect: its screen mode, a cleared screen, and
// in "ega" mode 9 entered again with the plot palette and colours 8 on 32.
void enter_plot_screen(Screen& screen, const DisplayMode& display);

// What a graph is drawn on once its texts are translated.
enum class PlotScreen {
  curve,        // a rectangular or parametric 2-D graph
  polar_curve,  // a polar 2-D graph
  view_box,     // a 3-D graph
};

// Clears the wait line away in the colours of the graph; the CGA modes are
// entered again, which clears them and restores their palette.
void ready_plot_screen(const PlotParts& plot, PlotScreen kind);

// Back to a clean 80-column text screen with the default palette.
void leave_plot_screen(Screen& screen);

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

// The old picture (when drawing over the old graph and there is one in this
// mode) or the frame of the kind of graph, on the readied screen.
void draw_old_picture_or_frame(const PlotParts& plot);

}  // namespace zylo
