// SPDX-License-Identifier: MIT
#pragma once
// A point of a 3-D graph in world coordinates: evaluated from three slots,
// and whether it lies in the box of the limits.
#include "language/function_machine.hpp"
#include "plot2d/plot_settings.hpp"

namespace zylo {

struct WorldPoint {
  double x, y, z;
};

// The slots of x, y and z.
struct PointSlots {
  int f, g, h;
};

// x from f, y from g, z from h; g may read x and h may read x and y of the
// same point. Values below y_min count as undefined.
WorldPoint evaluate_world_point(FunctionMachine& machine, const PointSlots& slots, double y_min);

// x, y and z each between their two limits, both included, whichever is larger.
bool inside_box(const PlotSettings& s, const WorldPoint& p);

}  // namespace zylo
