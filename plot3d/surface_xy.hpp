// SPDX-License-Identifier: MIT
#pragma once
// The surface z = f(x,y) with hidden lines removed by a floating horizon.
//
// The grid of (N + 1) x (N + 1) points, N = u_lines, is walked row by row
// from the front of the box (x = x_max) to the back, each row from y_max to
// y_min. Point (i, j) belongs to strip N - i + 2j, one screen column; per strip
// the horizon keeps the lowest and the highest screen row met so far. A point
// on or below the lowest is seen from below (underside colour), on or above
// the highest seen from above (top colour), anything between is hidden. Where
// a visible point meets a hidden neighbour, half of the line between them is
// drawn.
#include "plot2d/plot_parts.hpp"
#include "plot3d/graph_kind.hpp"
#include "plot3d/plot3d_state.hpp"

namespace zylo {

struct SurfaceColors {
  int underside_color;  // mark +1
  int top_color;        // mark -1
};
SurfaceColors surface_colors(DisplayKind display);

// Draws into the prepared view box. Leaves the last line colour in
// second_color, the last grid point in the variables x and y, and
// point_valid at 1. Only is_set of the horizon is cleared first.
void plot_surface_xy(const PlotParts& plot, Plot3dState& state);

}  // namespace zylo
