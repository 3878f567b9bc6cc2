// SPDX-License-Identifier: MIT
#pragma once
// One three-dimensional graph, its texts translated and its screen readied,
// to the second key after it: old picture or fresh view box, surface, space
// curve, front edges, saved picture, captions.
#include "plot2d/plot_parts.hpp"
#include "plot3d/graph_kind.hpp"
#include "plot3d/plot3d_state.hpp"

namespace zylo {

// The saved picture of a 3-D plot is split here; both bands span columns 0
// to 3W/4, the view box with its labels.
constexpr int kBottomBandRow = 175;

// The graph of the settings' coord_kind, up to the second key after it: a
// parametric surface, or else z = f(x,y); and/or the space curve.
void run_3d_plot(const PlotParts& plot, Plot3dState& state);

// curve_color for the parametric surface and second_color for its curve. A
// colour that the display would draw in the background's attribute goes on
// to the next one it draws visibly.
void choose_parametric_colors(PlotSettings& settings, const DisplayMode& display);

// Restores the old picture or draws the view box with its labels. A picture
// saved by a 2-D plot comes back as it was drawn; with no picture of this
// display mode a fresh box is drawn.
void draw_old_picture_or_view_box(const PlotParts& plot);

// Front edges, saved picture, key, captions on rows 23 and 24, key.
void finish_3d_plot(const PlotParts& plot, Graph3d graph);

}  // namespace zylo
