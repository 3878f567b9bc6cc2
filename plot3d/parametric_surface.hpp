// SPDX-License-Identifier: MIT
#pragma once
// The surface x = f(u,v), y = g(u,v), z = h(u,v) as a wire mesh, without
// hidden-line removal.
#include "plot2d/plot_parts.hpp"
#include "plot3d/plot3d_state.hpp"

namespace zylo {

// u_lines steps in u and v_lines steps in v (at most 80 each). A grid point is
// drawn when x, y and z each lie between their two limits, whichever is the
// larger; it joins the previous v step and the previous u step when those
// were drawn too. All lines in curve_color.
void plot_parametric_surface(const PlotParts& plot, PointRows& rows);

}  // namespace zylo
