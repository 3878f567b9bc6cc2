// SPDX-License-Identifier: MIT
#include "plot3d/world_point.hpp"

#include "language/evaluator.hpp"
#include "plot3d/graph_kind.hpp"

namespace zylo {

// Evaluates a curve or surface point slot by slot, storing x and then y in the machine before the
// next slot reads them, and tests points against the box. The stored x and y remain after the
// call.
WorldPoint evaluate_world_point(FunctionMachine& machine, const PointSlots& slots, double y_min) {
  machine.undefined_floor = y_min;
  const double x = evaluate_function(machine, slots.f);
  machine.vars.x = x;
  const double y = evaluate_function(machine, slots.g);
  machine.vars.y = y;
  const double z = evaluate_function(machine, slots.h);
  return {x, y, z};
}

bool inside_box(const PlotSettings& s, const WorldPoint& p) {
  return within_limits(p.x, s.x_min, s.x_max) && within_limits(p.y, s.y_min, s.y_max) &&
         within_limits(p.z, s.z_min, s.z_max);
}

}  // namespace zylo
