// SPDX-License-Identifier: MIT
#include "plot3d/parametric_surface.hpp"

#include <algorithm>

#include "language/evaluator.hpp"
#include "plot3d/graph_kind.hpp"
#include "plot3d/projection.hpp"
#include "plot3d/world_point.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

// Draws a surface as a mesh: for each u it walks v, evaluates the three slots, and projects the
// points that lie inside the box. Each such point is joined to its valid neighbours at the
// previous v and the previous u. Two rows of grid points suffice, swapping roles with the parity
// of the u step.
constexpr PointSlots kSurfaceSlots{1, 2, 3};

// The argument order matters: std::min returns its first argument when the comparison is false, so
// a NaN count stays NaN and the loops never start.
float mesh_steps(float lines) { return std::min(lines, static_cast<float>(kMostMeshLines)); }

}  // namespace

void plot_parametric_surface(const PlotParts& plot, PointRows& rows) {
  const PlotSettings& s = plot.settings;
  FunctionMachine& machine = plot.functions;
  const ViewConstants view = view_constants(plot.geometry);
  const int color = color_attribute(s.curve_color);
  const float nu = mesh_steps(s.u_lines), nv = mesh_steps(s.v_lines);  // NaN: nothing drawn
  ScreenPoint previous{};
  for (float a = 0; a <= nu; a += 1) {
    const int p = static_cast<int>(a) % 2;
    machine.vars.u = s.u_min + (s.u_max - s.u_min) * a / nu;
    for (float b = 0; b <= nv; b += 1) {
      const int index = static_cast<int>(b);
      machine.vars.v = s.v_min + (s.v_max - s.v_min) * b / nv;
      const WorldPoint point = evaluate_world_point(machine, kSurfaceSlots, s.y_min);
      GridPoint& here = rows.at(index, p);
      here.valid = 1;
      if (!inside_box(s, point)) {
        here.valid = 0;
        continue;
      }
      const ScreenPoint at = project_point(s, view, point.x, point.y, point.z);
      here.column = at.column;
      here.row = at.row;
      // A valid neighbour at index - 1 was the last point projected, so `previous` holds its
      // position.
      if (b > 0 && rows.at(index - 1, p).valid == 1)
        draw_line(plot.screen, at.column, at.row, previous.column, previous.row, color);
      const GridPoint& before = rows.at(index, 1 - p);
      if (a > 0 && before.valid == 1)
        draw_line(plot.screen, at.column, at.row, before.column, before.row, color);
      previous = at;
    }
  }
}

}  // namespace zylo
