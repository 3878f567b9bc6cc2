// SPDX-License-Identifier: MIT
#pragma once
// The frames of two-dimensional graphs, drawn on a cleared screen.
#include "plot2d/plot_parts.hpp"

namespace zylo {

// Border, centre axes, six rows of 21 ticks, and the labels "Y", "X" and the
// four limits.
void draw_rectangular_frame(const PlotParts& plot);

// Border and centre axes, the coordinate circles and radial lines unless
// draw_circles is off, and the labels "Y", "X" and the maximum radius.
void draw_polar_frame(const PlotParts& plot);

}  // namespace zylo
