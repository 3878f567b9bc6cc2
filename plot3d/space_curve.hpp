// SPDX-License-Identifier: MIT
#pragma once
// The space curve x = f(t), y = g(t), z = h(t) as a polyline in the view box.
#include "plot2d/plot_parts.hpp"
#include "plot3d/graph_kind.hpp"
#include "plot3d/world_point.hpp"

namespace zylo {

// Slots of f, g and h: 2 to 4 in a rectangular graph, 4 to 6 in a parametric one.
PointSlots curve_slots(Graph3d graph);

// Rectangular graphs: 3 in "cga lo", 15 otherwise; parametric: second_color.
int space_curve_color(const PlotParts& plot, Graph3d graph);

// t_count steps from t_min to t_max (the counter stops at the largest whole
// number not above t_count). A segment is drawn when its newer end lies in the
// box, limits included; the older end is not looked at.
void plot_space_curve(const PlotParts& plot, Graph3d graph);

}  // namespace zylo
