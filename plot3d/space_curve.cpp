// SPDX-License-Identifier: MIT
#include "plot3d/space_curve.hpp"

#include <algorithm>

#include "language/evaluator.hpp"
#include "plot3d/projection.hpp"
#include "plot3d/world_point.hpp"
#include "screen/draw.hpp"

namespace zylo {

// Walks t in equal steps, evaluates and projects a point at each, and joins it to the one before.
// The graph kind decides which slots and which colour are used.
PointSlots curve_slots(Graph3d graph) {
  return graph == Graph3d::rectangular ? PointSlots{2, 3, 4} : PointSlots{4, 5, 6};
}

int space_curve_color(const PlotParts& plot, Graph3d graph) {
  if (graph == Graph3d::parametric) return color_attribute(plot.settings.second_color);
  return plot.display.kind == DisplayKind::cga_lo ? 3 : kLastEgaCurveColor;
}

void plot_space_curve(const PlotParts& plot, Graph3d graph) {
  const PlotSettings& s = plot.settings;
  FunctionMachine& machine = plot.functions;
  const PointSlots slots = curve_slots(graph);
  const int color = space_curve_color(plot, graph);
  const ViewConstants view = view_constants(plot.geometry);
  const double steps = std::min(s.t_count, kMostTValues);  // NaN stays NaN: no points
  ScreenPoint previous{};
  for (float i = 0; i <= steps; i += 1) {
    // With t from 0 to 5 and t_count 2.5, i takes 0, 1 and 2, so the last t is 4, short of t_max.
    machine.vars.t = s.t_min + (s.t_max - s.t_min) * i / steps;
    const WorldPoint point = evaluate_world_point(machine, slots, s.y_min);
    const ScreenPoint screen_point = project_point(s, view, point.x, point.y, point.z);
    if (i > 0 && inside_box(s, point))
      draw_line(plot.screen, screen_point.column, screen_point.row, previous.column, previous.row,
                color);
    // Kept for points outside the box too, so a curve coming back in is joined to its true
    // predecessor.
    previous = screen_point;
  }
}

}  // namespace zylo
