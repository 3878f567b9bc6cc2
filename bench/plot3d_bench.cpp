// SPDX-License-Identifier: MIT
// The heaviest three-dimensional graphs, computed and drawn on the emulated
// display: an 81 x 81 hidden-line surface (or parametric mesh) with a
// 1000-point space curve, in "ega".
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "forms/context.hpp"
#include "language/translate.hpp"
#include "plot3d/parametric_surface.hpp"
#include "plot3d/space_curve.hpp"
#include "plot3d/surface_xy.hpp"
#include "plot3d/view_box.hpp"

namespace {

using namespace zylo;

void translate(ProgramContext& ctx, const std::string& text, int slot) {
  if (translate_function(ctx.functions, text + " ", slot, zylo::Notation::infix) != Translation::ok)
    throw std::runtime_error("cannot translate " + text);
}

// Fills one context for either kind of graph: limits, line counts and colours first, then the
// surface's functions, then those of the space curve. The u and v limits matter to the parametric
// mesh, the x, y and z limits to the view box in both.
void set_up(ProgramContext& ctx, CoordKind kind) {
  set_screen_mode(ctx.screen, 9, 1);
  PlotSettings& s = ctx.settings;
  s.coord_kind = kind;
  s.x_min = -3, s.x_max = 3, s.y_min = -3, s.y_max = 3, s.z_min = -1.5, s.z_max = 1.5;
  s.u_min = 0, s.u_max = 6.2832, s.v_min = -1, s.v_max = 1;
  s.t_min = 0, s.t_max = 6.2832;
  // 80 intervals each way give 81 * 81 = 6561 grid points.
  s.u_lines = 80, s.v_lines = 80, s.t_count = 1000;
  s.second_color = 14;
  s.curve_color = 11;
  const bool rectangular = kind == CoordKind::rectangular;
  if (rectangular) {
    translate(ctx, "sin(x)*cos(y)*exp(0-(x*x+y*y)/8)", 1);
  } else {
    // A Moebius strip in three texts, one per coordinate. With v from -1 to 1, x and y stay within
    // 3 and z within 1, so it fits the box set above.
    translate(ctx, "(2+v*cos(u/2))*cos(u)", 1);
    translate(ctx, "(2+v*cos(u/2))*sin(u)", 2);
    translate(ctx, "v*sin(u/2)", 3);
  }
  // The curve's slots are asked for by kind of graph, because the surface fills one slot and the
  // mesh three.
  const PointSlots slots = curve_slots(rectangular ? Graph3d::rectangular : Graph3d::parametric);
  translate(ctx, "2.5*cos(3*t)", slots.f);
  translate(ctx, "2.5*sin(2*t)", slots.g);
  translate(ctx, "sin(5*t)", slots.h);
}

void BM_HiddenLineSurfaceAndCurve(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::rectangular);
  // Each turn starts from a cleared screen and includes computing the surface as well as drawing
  // it. The front edges come last because they must lie over the surface and the curve.
  for (auto _ : state) {
    clear_screen(ctx.screen);
    draw_view_box(ctx.screen, ctx.settings, display_mode_of(DisplayKind::ega).geometry);
    plot_surface_xy(plot_parts(ctx, display_mode_of(DisplayKind::ega)), ctx.plot3d);
    plot_space_curve(plot_parts(ctx, display_mode_of(DisplayKind::ega)), Graph3d::rectangular);
    redraw_front_edges(ctx.screen, display_mode_of(DisplayKind::ega).geometry);
    benchmark::DoNotOptimize(ctx.screen.framebuffer.data());
  }
}
BENCHMARK(BM_HiddenLineSurfaceAndCurve)->Unit(benchmark::kMillisecond);

void BM_ParametricMeshAndCurve(benchmark::State& state) {
  ProgramContext ctx;
  set_up(ctx, CoordKind::parametric);
  for (auto _ : state) {
    clear_screen(ctx.screen);
    draw_view_box(ctx.screen, ctx.settings, display_mode_of(DisplayKind::ega).geometry);
    // The mesh is handed only the rows of plot3d, while the hidden-line surface above takes the
    // whole state.
    plot_parametric_surface(plot_parts(ctx, display_mode_of(DisplayKind::ega)), ctx.plot3d.rows);
    plot_space_curve(plot_parts(ctx, display_mode_of(DisplayKind::ega)), Graph3d::parametric);
    redraw_front_edges(ctx.screen, display_mode_of(DisplayKind::ega).geometry);
    benchmark::DoNotOptimize(ctx.screen.framebuffer.data());
  }
}
BENCHMARK(BM_ParametricMeshAndCurve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
