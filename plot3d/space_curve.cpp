#include "plot3d/space_curve.hpp"

#include <algorithm>

#include "language/evaluator.hpp"
#include "plot3d/projection.hpp"

namespace zylo {

namespace {

struct WorldPoint {
  double x, y, z;
};

// g may read x = f(t) and h may read x and y of the same t.
WorldPoint evaluate_curve_point(FunctionMachine& machine, const CurveSlots& slots, double y_min) {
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

}  // namespace

CurveSlots curve_slots(Graph3d graph) {
  return graph == Graph3d::rectangular ? CurveSlots{2, 3, 4} : CurveSlots{4, 5, 6};
}

int space_curve_color(const PlotParts& plot, Graph3d graph) {
  if (graph == Graph3d::parametric) return color_attribute(plot.settings.second_color);
  return display_of(plot.request.display_letter) == Display3d::cga_lo ? 3 : 15;
}

void plot_space_curve(const PlotParts& plot, Graph3d graph) {
  const PlotSettings& s = plot.settings;
  FunctionMachine& machine = plot.functions;
  const CurveSlots slots = curve_slots(graph);
  const int color = space_curve_color(plot, graph);
  const ViewConstants view = view_constants(plot.geometry);
  const double steps = std::min(s.t_count, kMaxCurveSteps);  // NaN stays NaN: no points
  ScreenPoint previous{};
  for (float i = 0; i <= steps; i += 1) {
    machine.vars.t = s.t_min + (s.t_max - s.t_min) * i / steps;
    const WorldPoint point = evaluate_curve_point(machine, slots, s.y_min);
    const ScreenPoint screen_point = project_point(s, view, point.x, point.y, point.z);
    if (i > 0 && inside_box(s, point))
      draw_line(plot.screen, screen_point.column, screen_point.row, previous.column, previous.row,
                color);
    previous = screen_point;
  }
}

}  // namespace zylo
