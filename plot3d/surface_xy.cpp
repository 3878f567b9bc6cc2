// SPDX-License-Identifier: MIT
#include "plot3d/surface_xy.hpp"

#include <algorithm>
#include <cmath>

#include "language/evaluator.hpp"
#include "plot3d/projection.hpp"
#include "screen/draw.hpp"

namespace zylo {

namespace {

constexpr double kMarkBelow = 1;   // seen from below
constexpr double kMarkAbove = -1;  // seen from above
constexpr double kMarkHidden = 0;

// The run of one surface plot: inputs, tables and the current grid point.
struct SurfaceRun {
  const PlotParts& plot;
  PlotSettings& s;
  HorizonTable& horizon;
  PointRows& rows;
  SurfaceColors colors;
  double w, h;  // view constants
  float n;      // lines in each direction, possibly fractional
  // the current grid point
  float i = 0, j = 0;
  int p = 0, index = 0, k = 0;
  bool ok = false;
  float c = 0, r = 0;

  GridPoint& here() { return rows.at(index, p); }
  GridPoint& left_neighbour() { return rows.at(index - 1, p); }  // (i, j - 1)
  GridPoint& row_before() { return rows.at(index, 1 - p); }      // (i - 1, j)
};

void draw(SurfaceRun& run, double x1, double y1, double x2, double y2) {
  draw_line(run.plot.screen, x1, y1, x2, y2, color_attribute(run.s.second_color));
}

// Steps 1 to 4: evaluate, validity, strip, screen position.
void place_point(SurfaceRun& run) {
  FunctionMachine& machine = run.plot.functions;
  const PlotSettings& s = run.s;
  machine.vars.y = s.y_max + (s.y_min - s.y_max) * run.j / run.n;
  machine.undefined_floor = s.y_min;
  const double z = evaluate_function(machine, 1);
  run.ok = machine.point_valid == 1;
  GridPoint& here = run.here();
  here.valid = 1;
  if (z < s.z_min || z > s.z_max || !run.ok) here.valid = 0;
  // Halves round to even (the default rounding mode).
  run.k = static_cast<int>(std::nearbyint(static_cast<double>(run.n) - run.i + 2.0 * run.j));
  const double w = run.w, h = run.h, n = run.n;
  run.c = to_single(w / 2 - (w * run.j / 2) / n + (w * run.i / 4) / n);
  run.r = to_single(h - (h * run.i / 3) / n - (h * (z - s.z_min) * 2 / 3) / (s.z_max - s.z_min));
  here.row = run.r;
}

// Step 5: a strip met for the first time starts at this point; in the first
// row, whose points are two strips apart, the strip between is filled too.
void set_up_strip(SurfaceRun& run) {
  HorizonTable& t = run.horizon;
  const int k = run.k;
  if (t.is_set[k] != 0 || !run.ok) return;
  t.lowest[k] = run.r;
  t.highest[k] = run.r;
  if (k > 2 && t.is_set[k - 2] == 1 && t.is_set[k - 1] == 0) {
    const double middle = (t.lowest[k - 2] + run.r) / 2;
    t.lowest[k - 1] = middle;
    t.highest[k - 1] = middle;
    t.is_set[k - 1] = 1;
  }
  t.is_set[k] = 1;
}

// Step 6, for every point. A point on a fresh strip meets both tests and
// ends seen from above.
void classify(SurfaceRun& run) {
  HorizonTable& t = run.horizon;
  GridPoint& here = run.here();
  const int k = run.k;
  bool visible = false;
  if (t.lowest[k] <= run.r) {
    t.lowest[k] = run.r;
    here.mark = kMarkBelow;
    run.s.second_color = static_cast<float>(run.colors.underside_color);
    visible = true;
  }
  if (t.highest[k] >= run.r) {
    t.highest[k] = run.r;
    here.mark = kMarkAbove;
    run.s.second_color = static_cast<float>(run.colors.top_color);
    visible = true;
  }
  // Strictly between the horizons; also where a position could not be computed.
  if (!visible) here.mark = kMarkHidden;
}

// Step 7: the strip between this point and its neighbour in the row.
void raise_midpoint_horizon(SurfaceRun& run) {
  if (run.j <= 0) return;
  HorizonTable& t = run.horizon;
  const float m = (run.left_neighbour().row + run.r) / 2;
  if (m > t.lowest[run.k - 1]) t.lowest[run.k - 1] = m;
  if (m < t.highest[run.k - 1]) t.highest[run.k - 1] = m;
}

// Step 8: from a visible point to its neighbours (i, j - 1) and (i - 1, j),
// whole lines to visible ones, half lines to hidden ones.
void draw_from_visible(SurfaceRun& run) {
  const GridPoint& here = run.here();
  if (here.valid != 1 || here.mark == kMarkHidden) return;
  const double c = run.c, r = run.r, n = run.n, w = run.w;
  if (run.j > 0) {
    const GridPoint& left = run.left_neighbour();
    if (left.valid == 1 && left.mark != kMarkHidden) draw(run, c, r, c + (w / 2) / n, left.row);
    if (left.valid == 1 && left.mark == kMarkHidden)
      draw(run, c, r, c + (w / 4) / n, (left.row + r) / 2);
  }
  if (run.i > 0) {
    const GridPoint& before = run.row_before();
    if (before.valid == 1 && before.mark == kMarkHidden)
      draw(run, c, r, c - (w / 8) / n, (before.row + r) / 2);
    if (before.valid == 1 && before.mark != kMarkHidden)
      draw(run, c, r, c - (w / 4) / n, before.row);
  }
}

// Step 9: from a hidden point, the half lines at the ends of neighbours seen
// from below; neighbours seen from above get none.
void draw_towards_hidden(SurfaceRun& run) {
  const GridPoint& here = run.here();
  if (here.valid != 1 || run.j <= 0 || here.mark != kMarkHidden) return;
  const double c = run.c, r = run.r, n = run.n, w = run.w;
  const GridPoint& left = run.left_neighbour();
  if (left.valid == 1 && left.mark == kMarkBelow)
    draw(run, c + (w / 4) / n, (left.row + r) / 2, c + (w / 2) / n, left.row);
  // The previous row exists only from the second row on.
  const GridPoint& before = run.row_before();
  if (run.i > 0 && before.valid == 1 && before.mark == kMarkBelow)
    draw(run, c - (w / 4) / n, before.row, c - (w / 8) / n, (before.row + r) / 2);
}

void plot_grid_point(SurfaceRun& run) {
  place_point(run);
  set_up_strip(run);
  classify(run);
  raise_midpoint_horizon(run);
  draw_from_visible(run);
  draw_towards_hidden(run);
  run.plot.functions.point_valid = 1;
}

}  // namespace

SurfaceColors surface_colors(DisplayKind display) {
  switch (display) {
    case DisplayKind::cga_hi: return {1, 1};
    case DisplayKind::cga_lo: return {2, 1};
    case DisplayKind::ega: break;
  }
  return {kFirstEgaCurveColor, kFirstEgaCurveColor + 1};
}

void plot_surface_xy(const PlotParts& plot, Plot3dState& state) {
  const ViewConstants view = view_constants(plot.geometry);
  SurfaceRun run{plot,
                 plot.settings,
                 state.horizon,
                 state.rows,
                 surface_colors(plot.display.kind),
                 view.width,
                 view.height,
                 // More lines than the tables hold are taken as the most; NaN draws nothing.
                 std::min(plot.settings.u_lines, static_cast<float>(kMostMeshLines))};
  run.horizon.is_set.fill(0);
  plot.functions.point_valid = 1;
  for (run.i = 0; run.i <= run.n; run.i += 1) {
    run.p = static_cast<int>(run.i) % 2;
    plot.functions.vars.x = run.s.x_max + (run.s.x_min - run.s.x_max) * run.i / run.n;
    for (run.j = 0; run.j <= run.n; run.j += 1) {
      run.index = static_cast<int>(run.j);
      plot_grid_point(run);
    }
  }
}

}  // namespace zylo
